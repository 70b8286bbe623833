// AvatarFace: the head of an avatar: the face base, the face picture inside the face mask and
// the headdress picture (pixel art at scale 4, nearest filtering). setColor tints only the
// face picture. Main thread only.
#pragma once

#include "platform/engine/Node.h"

namespace engine {
class Sprite;
}

class AvatarFace : public engine::Node {
public:
    static constexpr int TAG_FACE_BASE = 0;
    static constexpr int TAG_CLIPPING = 19;

    // A preset face id ("image/avatar/face/f%d.png") and a headdress item id.
    static AvatarFace* create(int presetFaceId, int headdressItemId);

    using engine::Node::init;
    virtual bool init(int presetFaceId, int headdressItemId);
    void setColor(const engine::Rgb& colour) override;

    // The headdress shows the item's picture.
    virtual void changeHeaddress(int itemId);

    engine::Sprite* getFaceSprite() const { return face_; }
    engine::Sprite* getHeaddressSprite() const { return headdress_; }

protected:
    AvatarFace() = default;

private:
    engine::Sprite* face_ = nullptr;       // inside the clipping node
    engine::Sprite* headdress_ = nullptr;  // child
};
