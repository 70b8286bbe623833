// tovra::LoadingState: the one modal waiting overlay. An opener pushes it while work runs in the
// background, may set an event on it, and calls done() when the work is over; the overlay then
// fades out (0.3 s) and pops itself, so the opener's pop callback runs only once it has gone and
// receives the pair the overlay holds then ((0, 0) unless the opener set one).
//
//   type 0: spinner at (320, 300), no dimming (used over the title art)
//   type 1: spinner at the centre (320, 480), the black dimmer fades to opacity 127
//   type 2: spinner at the centre, no dimming
//   other values: as type 0
//
// While it is on the stage it holds one screen lock, so the scene takes no touches; two stacked
// overlays hold two. done() takes effect at the next per-frame step in which the overlay is the
// current state (a pending done() waits while another state covers it). A done() after the
// fade-out has begun is ignored, and the overlay only ever pops itself: when another state was
// pushed above it during the fade, the pop waits until the overlay is on top again, and then it
// leaves at once (not resumed), before the covering state's callback runs.
// Main thread only.
#pragma once

#include "app/State.h"

namespace engine {
class LayerColor;
}

namespace tovra {

class LoadingSpinner;

class LoadingState : public State {
public:
    enum Type : int { TYPE_DEFAULT = 0, TYPE_CENTER_DIMMED = 1, TYPE_CENTER = 2 };

    // Tag of the full-screen dimmer (the overlay's first child).
    static constexpr int TAG_DIMMER = 1;
    static constexpr float FADE_SECONDS = 0.3f;

    // Null when the state cannot be made.
    static LoadingState* create(Type type);
    static LoadingState* create(int type) { return create(static_cast<Type>(type)); }
    virtual bool init(Type type);

    // Asks for the fade-out and the pop at the next per-frame step in which this is the
    // current state.
    void done();

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    // Uncovered again: its lock holds input off again (the leaving state's unlock let it on).
    void onResume() override;

    Type getType() const { return type_; }
    LoadingSpinner* getSpinner() const { return spinner_; }
    engine::LayerColor* getDimmer() const { return dimmer_; }
    bool isFadingOut() const { return fadingOut_; }

protected:
    LoadingState() = default;

private:
    void fadeOutDone();

    Type type_ = TYPE_DEFAULT;
    LoadingSpinner* spinner_ = nullptr;    // held by the engine's child reference
    engine::LayerColor* dimmer_ = nullptr;  // held by the engine's child reference
    bool doneRequested_ = false;
    bool fadingOut_ = false;
    bool locked_ = false;
};

}  // namespace tovra
