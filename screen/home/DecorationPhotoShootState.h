// tovra::DecorationPhotoShootState: the last screen of the decoration editor. It shows the
// finished room with the block's floors ("4-6F" for block 2) for a commemorative screenshot:
// the camera button (1) hides the buttons, shows the title logo, captures the screen into
// "qm_deco_<date with hour>.png" and pushes the share screen (decoration, no star reward); the
// file is deleted when the share screen closes, and a failed capture only brings the buttons
// back. No (2) goes back to the own home (move type 1). Main thread only.
#pragma once

#include <string>

#include "app/State.h"

class CircleButton;
class ViewBase;

namespace engine {
class Sprite;
}

namespace tovra {

class DecorationPhotoShootState : public State {
public:
    enum Event : int { EVENT_CAMERA = 1, EVENT_NO = 2 };
    static constexpr const char* FILE_PREFIX = "qm_deco_";

    static DecorationPhotoShootState* create(int floorBlockIndex);
    using State::init;
    virtual bool init(int floorBlockIndex);
    void update(float dt) override;
    std::string getName() const override { return "tovra::DecorationPhotoShootState"; }

    // The share text of the decoration with the block's first and last floor.
    std::string getShareText() const;
    // "<3n - 2>-<3n>F".
    static std::string floorCaption(int floorBlockIndex);

    CircleButton* getCameraButton() const { return cameraButton; }
    CircleButton* getNoButton() const { return noButton; }
    ViewBase* getCaptionView() const { return captionView; }
    engine::Sprite* getTitleLogo() const { return titleLogo; }
    int getFloorIndex() const { return floorIndex; }
    bool isCapturing() const { return capturing; }

protected:
    DecorationPhotoShootState() = default;

private:
    void shoot();
    void onCaptured(bool ok, const std::string& path);
    void restoreLayout();
    void leave();

    CircleButton* cameraButton = nullptr;  // children
    CircleButton* noButton = nullptr;
    ViewBase* captionView = nullptr;
    int floorIndex = 0;
    engine::Sprite* titleLogo = nullptr;
    bool capturing = false;
    bool closing = false;
};

}  // namespace tovra
