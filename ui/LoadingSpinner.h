// tovra::LoadingSpinner: the waiting indicator cut from the strip "image/ui/loading.png" (eight
// 110 x 60 frames side by side). It spins forever at 0.12 s a frame; setPerformanceAnimation
// plays one more turn, then swings to frame 4 and back, slower at each step, rests on frame 0
// and calls back 4.38 s after the call. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/ViewBase.h"
#include "platform/engine/RefCounted.h"

namespace engine {
class ImageFrame;
class Sprite;
}  // namespace engine

namespace tovra {

class LoadingSpinner : public ViewBase {
public:
    static constexpr int FRAME_COUNT = 8;
    static constexpr float FRAME_WIDTH = 110.f;
    static constexpr float FRAME_HEIGHT = 60.f;
    static constexpr float FRAME_SECONDS = 0.12f;

    static LoadingSpinner* create();

    bool init() override;
    void setPerformanceAnimation(std::function<void()> callback);

    engine::Sprite* getSprite() const { return sprite; }

protected:
    LoadingSpinner() = default;

private:
    engine::ImageFrame* frameAt(int index) const;

    std::string path;
    engine::Sprite* sprite = nullptr;  // child
    std::vector<engine::RefPtr<engine::ImageFrame>> frames;
};

}  // namespace tovra
