// tovra::FieldScrollNode: the vertical drag-scroll of the home field. The first finger drags
// the target within [base y + 960 - height, base y]; lifting after a last step of 15 px or
// more throws it ten times that step further (clamped) over 0.8 s. Other fingers are refused;
// touches are not swallowed, so buttons under the finger still work. A field no taller than
// the screen never moves. Finger positions are view coordinates (y down). Main thread only.
#pragma once

#include "app/ViewBase.h"
#include "platform/engine/Types.h"

namespace engine {
class Action;
class Touch;
class TouchListener;
}  // namespace engine

namespace tovra {

class FieldScrollNode : public ViewBase {
public:
    static constexpr int FLICK_ACTION_TAG = 1;
    static constexpr float FLICK_MIN_STEP = 15.f;
    static constexpr float FLICK_FACTOR = 10.f;
    static constexpr float FLICK_SECONDS = 0.8f;

    static FieldScrollNode* create();
    bool init() override;
    void onExit() override;

    virtual int getHeight() const { return height; }
    virtual void setHeight(int value) { height = value; }
    virtual engine::Vec2 getOldTouchPos() const { return oldTouchPos; }
    virtual void setOldTouchPos(const engine::Vec2& position) { oldTouchPos = position; }
    virtual float getCurrentY() const { return currentY; }
    virtual void setCurrentY(float y) { currentY = y; }

    // The node moved (the field layer); base and current y become its present y.
    void setTarget(engine::Node* node);
    engine::Node* getTarget() const { return target; }
    float getBaseY() const { return baseY; }
    // Current y back to base y (the target is not moved).
    void resetPosition();
    void stopScrollAction();
    // The flick by `delta`, clamped to the range, or null for a field that cannot scroll.
    engine::Action* getVerticalScrollAction(float delta);
    bool canScroll() const;

protected:
    FieldScrollNode() = default;

private:
    bool onTouchBegan(engine::Touch& touch);
    void onTouchMoved(engine::Touch& touch);
    void onTouchEnded(engine::Touch& touch);

    int height = 0;
    engine::Vec2 oldTouchPos;
    float currentY = 0;
    engine::TouchListener* touchListener = nullptr;  // retained by the event dispatcher
    float touchStartY = 0;
    float baseY = 0;
    engine::Node* target = nullptr;  // not owned: the scene's field layer outlives the scroll
};

}  // namespace tovra
