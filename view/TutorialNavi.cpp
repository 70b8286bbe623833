/*
 * Places a finger and a trail sprite and moves both with one endless action run on the node
 * itself. The direction picks a row of a table holding the start point, the tween target and the
 * trail's rotation, so all four directions share the same code. The hint starts as soon as init
 * succeeds.
 */
#include "view/TutorialNavi.h"

#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/MasterTextLookup.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/DefaultLabel.h"

namespace tovra {

namespace {

struct Swipe {
    float rotation;
    engine::Vec2 start;
    const char* spec;
};

// Indexed by Direction, so the row order is fixed. Each swipe crosses the origin along one axis:
// row 1 starts at x 200 and runs to x -200 with y left at 0. The rotation turns the trail to
// stretch out behind the finger.
constexpr Swipe kSwipes[] = {
    {-90.f, {0.f, 200.f}, "y:-200"},
    {0.f, {200.f, 0.f}, "x:-200"},
    {90.f, {0.f, -200.f}, "y:200"},
    {180.f, {-200.f, 0.f}, "x:200"},
};

}  // namespace

TutorialNavi* TutorialNavi::create(Direction direction, bool withText) {
    return engine::twoPhaseCreate(new TutorialNavi(), [&](TutorialNavi* n) { return n->init(direction, withText); });
}

bool TutorialNavi::init(Direction direction, bool withText) {
    // The range is checked first because direction indexes the table below.
    if (direction < 0 || direction > 3 || !ViewBase::init()) {
        return false;
    }
    const Swipe& swipe = kSwipes[direction];
    if (withText) {
        DefaultLabel* text = DefaultLabel::create(MasterTextLookup::gameText("txt_navi_swipe"), 30.f);
        // The text is optional: if no label can be made, the hint still runs and label stays null.
        if (text != nullptr) {
            text->setColor(engine::Rgb(255, 255, 255));
            text->setPosition(0.f, -60.f);
            addChild(text);
            label = text;
        }
    }
    trail = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/navi_gesture.png"));
    trail->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    trail->setRotation(swipe.rotation);
    trail->setOpacity(Between::alphaToOpacity(0.4f));
    addChild(trail);
    finger = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/navi_finger.png"));
    finger->setAnchorPoint(engine::Vec2(0.22f, 0.87f));
    finger->setOpacity(Between::alphaToOpacity(0.8f));
    addChild(finger);

    engine::Sprite* f = finger;
    engine::Sprite* t = trail;
    const engine::Vec2 start = swipe.start;
    // Every cycle has to begin with this, since the tweens leave both sprites at the far end. The
    // trail restarts at zero width and is drawn out to scale 2 as it moves.
    auto reset = engine::act::call([f, t, start]() {
        f->setPosition(start);
        t->setPosition(start);
        t->setScale(0.f, 2.f);
    });
    // The longest branch sets the cycle: the finger's 0.2 + 0.4 + 0.4 = 1 s. Movement ends at 0.7
    // s, so the finger fades out at rest for the last 0.3 s. Keep the sum equal to CYCLE_SECONDS
    // when changing a time.
    runAction(engine::act::repeatForever(engine::act::parallel({
        engine::act::sequence({reset, engine::act::parallel({Between::to(f, swipe.spec, 0.7f, 13),
                                                             Between::to(t, swipe.spec, 0.7f, 13),
                                                             Between::to(t, "scaleX:2,scaleY:2", 0.7f, 13)})}),
        engine::act::sequence({Between::to(f, "alpha:0.8", 0.2f, 0), engine::act::delay(0.4f),
                               Between::to(f, "alpha:0", 0.4f, 11)}),
        engine::act::sequence({Between::to(t, "alpha:0.4", 0.3f, 0), Between::to(t, "alpha:0", 0.4f, 11)}),
    })));
    return true;
}

}  // namespace tovra
