// ExpSlider: an experience bar, 530 wide for the player (type 0) or 350 for an avatar (type 1).
// Main thread only.
#pragma once

#include "app/ViewBase.h"

namespace engine {
class ProgressBar;
}

// A plain int serves as the type, so init accepts other values too; whatever is not PLAYER gets
// the avatar width.
class ExpSlider : public ViewBase {
public:
    using Type = int;
    static constexpr Type PLAYER = 0;
    static constexpr Type AVATAR = 1;
    // getFill casts the child with this tag without a check, so no other child may use it.
    static constexpr int FILL_TAG = 1;
    static constexpr int FRAME_TAG = 2;

    static ExpSlider* create(Type type);
    static ExpSlider* createPlayer() { return create(PLAYER); }
    static ExpSlider* createAvatar() { return create(AVATAR); }

    using ViewBase::init;
    virtual bool init(Type type);
    virtual void setPercentage(float percentage);
    int getPercentage() const { return percentage; }
    engine::ProgressBar* getFill() const;
    void onEnter() override { ViewBase::onEnter(); }
    void onExit() override { ViewBase::onExit(); }

protected:
    ExpSlider() = default;

private:
    // Set once in init, where it sizes the frame, fill and strip.
    float width = 0.f;
    // Whole percent as last set, 0 before that.
    int percentage = 0;
};
