// tovra::FaceEditHorizontalListCell: one cell (132 x 160) of the face picker. The face sprite
// (tag 2) is made once and rebound: a preset face, the gallery entry (folder picture and the
// caption, tag 3) or an uploaded picture fetched through the image cache, grey until it
// arrives. A rebinding drops the picture loader of the binding before, so a late picture never
// lands on a cell that shows something else. Main thread only.
#pragma once

#include <string>

#include "app/ViewBase.h"

class AsyncSpriteHandler;

namespace engine {
class Sprite;
}

namespace tovra {

class FaceEditHorizontalListCell : public ViewBase {
public:
    static constexpr float WIDTH = 132.f;
    static constexpr float HEIGHT = 160.f;
    static constexpr int TAG_PICTURE = 2;
    static constexpr int TAG_CAPTION = 3;

    static FaceEditHorizontalListCell* create();

    bool init() override;
    // Type 3: preset face id + 1; otherwise id > 0: preset face id; id 0: the gallery entry
    // (type 1) or the uploaded picture at `path` (type 2).
    void setModel(int type, int id, const std::string& path);

    engine::Sprite* getFaceSprite() const { return face; }
    AsyncSpriteHandler* getPictureLoader() const { return loader; }

protected:
    FaceEditHorizontalListCell() = default;

private:
    void setPresetItem(int faceId);
    void setSelectItem();
    void setUploadedFace(const std::string& path);
    void dropLoader();

    engine::Sprite* face = nullptr;        // child, tag 2
    AsyncSpriteHandler* loader = nullptr;  // child while a binding owns it
};

}  // namespace tovra
