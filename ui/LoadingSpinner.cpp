/*
 * Animates one sprite with frames cut from a single strip image. init cuts the frames, keeps
 * references to them and starts the endless spin; setPerformanceAnimation replaces that spin with
 * a last turn made from the kept frames, whose final action starts the closing swing on the same
 * sprite. It needs a successful init, since it uses the sprite unchecked.
 */
#include "ui/LoadingSpinner.h"

#include "Classes/Util/AssetPathLookup.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Director.h"
#include "platform/engine/FrameSequence.h"
#include "platform/engine/ImageFrame.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TextureCache.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

namespace {
// The closing swing: frames and the time each shows.
struct Step {
    std::vector<int> frames;
    float seconds;
};
// The seconds apply to each frame of a step, so the third step lasts 4 * 0.3 = 1.2 s and the whole
// swing 3.42 s. With the turn before it, 8 * 0.12 = 0.96 s, that makes 4.38 s.
const Step kEnding[] = {{{0}, 0.18f}, {{1}, 0.24f}, {{2, 3, 4, 3}, 0.3f}, {{2}, 0.36f}, {{1}, 0.6f}, {{0}, 0.84f}};
}  // namespace

LoadingSpinner* LoadingSpinner::create() { return engine::twoPhaseCreate(new LoadingSpinner()); }

// Frames lie in one row, so index 3 is cut at x 330. The index is not checked against FRAME_COUNT.
engine::ImageFrame* LoadingSpinner::frameAt(int index) const {
    engine::Texture* texture = engine::Director::instance()->textureCache()->load(path);
    if (texture == nullptr) {
        return nullptr;
    }
    return engine::ImageFrame::create(texture, engine::Rect(FRAME_WIDTH * float(index), 0.f, FRAME_WIDTH, FRAME_HEIGHT));
}

bool LoadingSpinner::init() {
    if (!ViewBase::init()) {
        return false;
    }
    path = AssetPathLookup::getAssetPath("image/ui/loading.png");
    sprite = engine::Sprite::create(path, engine::Rect(0.f, 0.f, FRAME_WIDTH, FRAME_HEIGHT));
    if (sprite == nullptr) {
        return false;
    }
    std::vector<engine::ImageFrame*> list;
    for (int i = 0; i < FRAME_COUNT; ++i) {
        engine::ImageFrame* frame = frameAt(i);
        // The member holds a counted reference, which keeps the frame available for
        // setPerformanceAnimation after the spin is stopped.
        frames.emplace_back(frame);
        list.push_back(frame);
    }
    sprite->runAction(engine::act::repeatForever(engine::act::playFrames(engine::FrameSequence::create(list, FRAME_SECONDS))));
    addChild(sprite);
    return true;
}

void LoadingSpinner::setPerformanceAnimation(std::function<void()> callback) {
    // The spin repeats forever and would otherwise go on beside the new sequence. A second call
    // before the end also drops the earlier sequence, and with it the earlier callback.
    sprite->stopAllActions();
    std::vector<engine::ImageFrame*> turn;
    for (const auto& frame : frames) {
        turn.push_back(frame.get());
    }
    engine::Sprite* target = sprite;
    // The ending is cut when the turn has finished, from the kept strip path.
    auto ending = [this, target, callback = std::move(callback)] {
        std::vector<engine::Action*> steps;
        for (const Step& step : kEnding) {
            std::vector<engine::ImageFrame*> cut;
            for (int index : step.frames) {
                cut.push_back(frameAt(index));
            }
            steps.push_back(engine::act::playFrames(engine::FrameSequence::create(cut, step.seconds)));
        }
        // An empty callback is replaced by one that does nothing, so the sequence has the same
        // shape in both cases.
        steps.push_back(engine::act::call(callback ? callback : [] {}));
        target->runAction(engine::act::sequence(steps));
    };
    sprite->runAction(engine::act::sequence(
        {engine::act::playFrames(engine::FrameSequence::create(turn, FRAME_SECONDS)), engine::act::call(ending)}));
}

}  // namespace tovra
