// AvatarFace: the head of an avatar: the face base (tag 0), the face picture inside a clipping
// node cut by the face mask (tag 19; alpha threshold 0.01) and the headdress picture (pixel art
// at scale 4, nearest filtering, z 3). The node keeps the texture of the present face picture,
// so that switching the mask off and on rebuilds the face from it. setColor tints only the face
// picture. Opacity cascades to every part (so the figure can vanish), colour does not. Main
// thread only.
#pragma once

#include <string>

#include "platform/engine/Node.h"
#include "platform/engine/RefCounted.h"

namespace engine {
class Action;
class Sprite;
class Texture;
}  // namespace engine

class AvatarFace : public engine::Node {
public:
    static constexpr int TAG_FACE_BASE = 0;
    static constexpr int TAG_CLIPPING = 19;
    static constexpr const char* FACE_BASE = "image/avatar/common/avatar_face_base.png";
    static constexpr const char* FACE_MASK = "image/avatar/common/avatar_face_mask.png";

    // A preset face id ("image/avatar/face/f%d.png") and a headdress item id.
    static AvatarFace* create(int presetFaceId, int headdressItemId);

    using engine::Node::init;
    virtual bool init(int presetFaceId, int headdressItemId);
    void setColor(const engine::Rgb& colour) override;

    // The preset face (face 1 when it has no picture).
    virtual void changeFace(int presetFaceId);
    // The picture file at `path` (an empty face when it cannot be loaded).
    virtual void changeFace(const std::string& path);
    // The headdress shows the item's picture.
    virtual void changeHeaddress(int itemId);
    // Rebuilds the face from the kept texture, inside the mask or (not masked) directly over a
    // hidden face base. Turning the mask on leaves the face base as it is.
    virtual void changeFaceMask(bool masked);
    // A tint of the face picture to `colour` over `seconds` (not run).
    engine::Action* getUpdateFaceColorAction(float seconds, const engine::Rgb& colour);

    engine::Sprite* getFaceSprite() const { return face_; }
    engine::Sprite* getHeaddressSprite() const { return headdress_; }
    engine::Texture* getFaceTexture() const { return faceTexture_.get(); }

protected:
    AvatarFace() = default;

private:
    void addMaskedFace();

    engine::Sprite* face_ = nullptr;       // inside the clipping node, or a child when unmasked
    engine::Sprite* headdress_ = nullptr;  // child
    engine::RefPtr<engine::Texture> faceTexture_;
};
