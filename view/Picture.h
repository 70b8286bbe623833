// tovra::Picture: a framed picture hung on a room wall (a player's decoration picture): the
// image (or a black 150 x 150 placeholder) on a black background of its size, at least 70 x 70,
// inside a nine-patch frame 25 px larger each way. Main thread only.
#pragma once

#include <string>

#include "app/ViewBase.h"
#include "platform/engine/Types.h"

namespace engine {
class SlicedSprite;
class Sprite;
}  // namespace engine

namespace tovra {

class Picture : public ViewBase {
public:
    static constexpr float PLACEHOLDER_SIZE = 150.f;
    static constexpr float MIN_SIZE = 70.f;
    static constexpr float FRAME_MARGIN = 25.f;

    // An empty frame (the placeholder).
    static Picture* create();
    bool init() override;

    virtual bool getIsSet() const { return isSet; }
    // Shows the image file at `path`.
    void setPicture(const std::string& path);
    // Back to the black placeholder.
    void removePicture();
    // The background's size: the picture's, at least 70 x 70.
    engine::Size getPictureSize() const;
    void animIn();
    void animOut();
    // Refits the background and the frame to the picture.
    void adjustWaku();

    engine::Sprite* getPictureSprite() const { return picture; }
    engine::SlicedSprite* getFrame() const { return frame; }

protected:
    Picture() = default;

private:
    void replacePicture(engine::Sprite* sprite, bool set);

    bool isSet = false;
    engine::Sprite* picture = nullptr;     // child, z 2
    engine::Sprite* background = nullptr;  // child, z 1
    engine::SlicedSprite* frame = nullptr;  // child, z 10
};

}  // namespace tovra
