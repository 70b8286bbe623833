// tovra::TutorialNavi: the looping swipe hint: a finger dragging a trail in one direction, once a
// second, optionally with the text "txt_navi_swipe" below it. Directions: 0 down, 1 left, 2 up,
// 3 right; any other gives no hint (create answers null). Main thread only.
#pragma once

#include "app/ViewBase.h"

namespace engine {
class Sprite;
}

namespace tovra {

class TutorialNavi : public ViewBase {
public:
    using Direction = int;
    static constexpr float CYCLE_SECONDS = 1.f;

    static TutorialNavi* create(Direction direction, bool withText);

    using ViewBase::init;
    virtual bool init(Direction direction, bool withText);

    engine::Sprite* getFinger() const { return finger; }
    engine::Sprite* getTrail() const { return trail; }
    engine::Node* getLabel() const { return label; }

protected:
    TutorialNavi() = default;

private:
    engine::Node* label = nullptr;   // child or null
    engine::Sprite* trail = nullptr;  // child
    engine::Sprite* finger = nullptr;  // child
};

}  // namespace tovra
