// tovra::Room: the doors sliding open and shut, the old room leaving and the new one arriving,
// and the bump against a wall or a locked door.
#include <cstdio>

#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/Animation/Recursive.h"
#include "Classes/Util/AssetPathLookup.h"
#include "app/EventManager.h"
#include "app/SE.h"
#include "platform/base/Log.h"
#include "platform/engine/Actions.h"
#include "platform/engine/ClipNode.h"
#include "platform/engine/Easing.h"
#include "platform/engine/Sprite.h"
#include "view/Gate.h"
#include "view/Room.h"

namespace tovra {

namespace act = engine::act;
using engine::EaseKind;

namespace {

// The tag of the arrival's action, so that a second arrival replaces the first (one event 23).
constexpr int kArrivalTag = 0x2301;
// The room is "slide margin + screen width" away while it slides in or out.
constexpr float kScreenWidth = 640.f;

// Builds the spec string that Between::to reads for a relative vertical move: 210 gives "+y:210"
// and -160 gives "+y:-160", since %g writes the minus sign itself and drops trailing zeros.
std::string relativeY(float pixels) {
    char spec[32];
    std::snprintf(spec, sizeof spec, "+y:%g", pixels);
    return spec;
}

// Returns the same action it was given, so the call can wrap a sequence right inside runAction.
// animIn finds the action again by this tag.
engine::Action* tagged(engine::Action* action) {
    action->setTag(kArrivalTag);
    return action;
}

// Removes `node` from its parent (with clean-up), then runs `done` when it is set.
engine::Action* removeThen(engine::Node* node, std::function<void()> done) {
    return act::call([node, done]() {
        // Removal may drop the last other reference to the node, so this one keeps it alive until
        // the callback ends. `done` runs after the removal and can count on the node being out of
        // the tree.
        engine::RefPtr<engine::Node> keep(node);
        node->removeFromParent(true);
        if (done) done();
    });
}

void postArrived() {
    EventManager::getInstance()->setEvent(Room::EVENT_ARRIVED, 0);
}

}  // namespace

// The way out of updateDoor when there is nothing to move. The message is the same whether the
// gate itself or only its door is missing.
void Room::doneNextFrame(const char* what, int direction, std::function<void()> done) {
    platform::log(platform::Priority::Warn, "room", "%s: no door on the gate of direction %d", what, direction);
    if (!done) return;
    // `done` goes through an action on the room instead of a direct call, as it does at the end of
    // a real door movement.
    runAction(act::call(std::move(done)));
}

// Gives back two results: the door as return value and the gate through `gate`, which is written
// in every case and may be null. A null door with a valid gate means the doorway has no door at
// present.
engine::Sprite* Room::doorOf(int direction, Gate** gate) {
    *gate = getGate(gateFor(direction));
    return *gate != nullptr ? (*gate)->getDoor() : nullptr;
}

void Room::openSesame(int direction, std::function<void()> done) {
    updateDoor(true, direction, std::move(done));
}

void Room::closeDoor(int direction, std::function<void()> done) {
    updateDoor(false, direction, std::move(done));
}

// Both door movements share this code. Opening moves the door up from where it is; closing first
// puts a door at the raised position and moves it down by the same distance, so it ends at y 0.
// `done` runs once the whole movement is over.
void Room::updateDoor(bool open, int direction, std::function<void()> done) {
    Gate* gate = nullptr;
    engine::Sprite* door = doorOf(direction, &gate);
    // Opening needs an existing door, while closing needs only the gate, because it adds the door
    // itself further down.
    if (gate == nullptr || (open && door == nullptr)) {
        doneNextFrame(open ? "openSesame" : "closeDoor", direction, std::move(done));
        return;
    }
    const bool nearWall = gate->getDirection() == Gate::DIRECTION_NEAR;
    const bool farWall = gate->getDirection() == Gate::DIRECTION_FAR;
    if (open) {
        SE::play("se_door_open", 0.6f);
    } else {
        // The pointer from doorOf was read before this call, so the door has to be fetched again
        // afterwards.
        gate->addDoor(0);
        door = gate->getDoor();
        // The start height equals the full travel below: 320 on the far and near walls, 420 on the
        // side walls.
        door->setPositionY(farWall || nearWall ? 320.f : 420.f);
        if (nearWall) door->setOpacity(0);
    }
    // The sequence runs on the view, or on the room when there is no view, while each Between
    // names the door as its own target. Stopping the runner's actions therefore stops the door as
    // well, and `done` is then not called.
    engine::Node* runner = getView() != nullptr ? getView() : this;
    auto finish = act::call([done]() {
        if (done) done();
    });
    // The near door also fades as it moves. The fade takes 1.2 s and the two moves 1.4 s, so
    // `finish` waits for the moves. The spec counts alpha from 0 to 1, whereas setOpacity counts
    // from 0 to 255.
    if (nearWall) {
        const float s = open ? 160.f : -160.f;
        runner->runAction(act::sequence({
            act::parallel({Between::to(door, open ? "alpha:0" : "alpha:1", 1.2f, 31),
                           act::sequence({Between::to(door, relativeY(s), 0.7f, 12), Between::to(door, relativeY(s), 0.7f, 11)})}),
            finish,
        }));
        return;
    }
    // The travel is split into two equal moves of 0.7 s with different easings. A side door that
    // closes has r = -420: it starts at 420, passes 210 and stops at 0.
    const float r = (farWall ? 320.f : 420.f) * (open ? 1.f : -1.f);
    runner->runAction(act::sequence({Between::to(door, relativeY(r / 2.f), 0.7f, 12),
                                     Between::to(door, relativeY(r / 2.f), 0.7f, 11), finish}));
}

// Clears an unfinished arrival, then starts the one for `direction`. UP and DOWN zoom the art,
// LEFT and RIGHT slide the view, which is why the tag is cleared on both nodes. A value outside
// the four starts nothing and posts no event.
void Room::animIn(int direction) {
    // The zooming arrival tints only the art, so its children must take over the colour to darken
    // and brighten with it.
    Recursive::setCascadeColorEnabled(this, true);
    // An earlier arrival of this room ends here: its event 23 is never posted.
    if (art) art->stopActionByTag(kArrivalTag);
    if (engine::Node* view = getView()) view->stopActionByTag(kArrivalTag);
    switch (direction) {
    case DIRECTION_UP:
        animInFront();
        break;
    case DIRECTION_RIGHT:
        animInRight();
        break;
    case DIRECTION_DOWN:
        animInBack();
        break;
    case DIRECTION_LEFT:
        animInLeft();
        break;
    default:
        break;
    }
}

void Room::animOut(int direction, std::function<void()> done) {
    Recursive::setCascadeColorEnabled(this, true);
    switch (direction) {
    case DIRECTION_UP:
        animOutFront(std::move(done));
        break;
    case DIRECTION_RIGHT:
        animOutRight(std::move(done));
        break;
    case DIRECTION_DOWN:
        animOutBack(std::move(done));
        break;
    case DIRECTION_LEFT:
        animOutLeft(std::move(done));
        break;
    default:
        break;
    }
}

// `door` selects only the sound; the movement depends on the direction alone. A bump posts no
// event and takes no callback.
void Room::animCollide(int direction, bool door) {
    if (door) {
        SE::play("se_door_close", 0.6f);
    } else {
        SE::play("se_wall", 0.2f);
    }
    switch (direction) {
    case DIRECTION_UP:
        animCollideFront();
        break;
    case DIRECTION_RIGHT:
        animCollideRight();
        break;
    case DIRECTION_DOWN:
        animCollideBack();
        break;
    case DIRECTION_LEFT:
        animCollideLeft();
        break;
    default:
        break;
    }
}

namespace {

// The zooming arrival: the art from `fromScale`, transparent (and black unless `keepColour`),
// to the art scale, white and opaque in the transition's time; then event 23.
void zoomIn(engine::Sprite* art, float fromScale, float toScale, float duration, bool keepColour) {
    // The start state is set at once, before the action runs, so the art does not show at its
    // final size first. With `keepColour` the tint to white still runs, but an art that is already
    // white does not change.
    art->setOpacity(0);
    art->setScale(fromScale);
    if (!keepColour) art->setColor(engine::Rgb(0, 0, 0));
    art->runAction(tagged(act::sequence({
        act::parallel({act::ease(EaseKind::QuadIn, act::scaleTo(duration, toScale)),
                       act::ease(EaseKind::QuadIn, act::tintTo(duration, engine::Rgb(255, 255, 255))),
                       act::ease(EaseKind::ExpoOut, act::fadeTo(duration, 255))}),
        act::call(postArrived),
    })));
}

// Brings the view from `fromX` to the origin. A view that is already at the origin is placed
// outside the screen first.
void slideIn(engine::Node* view, float fromX, float duration) {
    // Ends everything on the view, not just a tagged arrival: a bump would otherwise compete for
    // the position. A door movement run by updateDoor on this view ends here too.
    view->stopAllActions();
    view->setPosition(fromX, 0.f);
    view->runAction(tagged(act::sequence({act::ease(EaseKind::QuadInOut, act::moveTo(duration, engine::Vec2(0.f, 0.f))),
                                          act::call(postArrived)})));
}

}  // namespace

// `lastFloor` serves as `keepColour`, so on the last floor the art does not start black. Without
// art nothing runs and event 23 is not posted.
void Room::animInFront() {
    if (!art) return;
    zoomIn(art.get(), 0.5f, artScale, transitionDuration, lastFloor);
}

void Room::animInBack() {
    if (!art) return;
    // animIn has stopped only the tagged arrival. This also ends untagged actions of the art, such
    // as the spring of a bump, which sets the scale as well.
    art->stopAllActions();
    zoomIn(art.get(), 3.0f, artScale, transitionDuration, lastFloor);
}

// Going left, the new room comes in from the left edge. With a slide margin of 40 it would start
// at x = -680, and animOutLeft would send the old one to +680, so both travel the same distance
// side by side.
void Room::animInLeft() {
    if (engine::Node* view = getView()) slideIn(view, -(slideMargin + kScreenWidth), transitionDuration);
}

void Room::animInRight() {
    if (engine::Node* view = getView()) slideIn(view, slideMargin + kScreenWidth, transitionDuration);
}

// Leaves through the far gate: several nodes animate independently, and only the action on the art
// removes the art and calls `done`.
void Room::animOutFront(std::function<void()> done) {
    engine::Node* view = getView();
    // An art without a parent has already left, so a second call does not animate it again. `done`
    // still runs, so the caller is not left waiting.
    if (!art || view == nullptr || art->getParent() == nullptr) {
        if (done) runAction(act::call(std::move(done)));
        return;
    }
    const float t = transitionDuration;
    // A copy of the far gate flies at the viewer.
    if (!lastFloor) {
        // The copy is a child of the view and not of the art, so the art's fade and scale do not
        // affect it. It removes itself at the end.
        engine::Sprite* copy =
            engine::Sprite::create(AssetPathLookup::getAssetPath("image/dungeon/room/gate_c_" + std::to_string(imageType) + ".png"));
        copy->setPosition(384.f, 432.f);
        view->addChild(copy, 0);
        copy->runAction(act::sequence({act::ease(EaseKind::QuadIn, act::scaleTo(t, 2.8f)), act::removeNode()}));
    } else {
        engine::Sprite* copy = engine::Sprite::create(AssetPathLookup::getAssetPath("image/dungeon/last/floor/gate.png"));
        copy->setPosition(383.f, 406.f);
        view->addChild(copy, 0);
        // On the last floor the copy also fades out while it grows.
        copy->runAction(act::sequence({act::parallel({act::ease(EaseKind::QuadIn, act::scaleTo(t, 2.8f)),
                                                      Between::to(copy, "alpha:0", t, 61)}),
                                       act::removeNode()}));
    }
    // The event object passes in front of the fading room.
    if (engine::Node* event = art->getChildByTag(EVENT_TAG)) {
        // The order is set on the event and on its direct children one by one; deeper descendants
        // are not touched.
        event->setGlobalZOrder(1.f);
        for (engine::Node* child : event->getChildren()) child->setGlobalZOrder(1.f);
    }
    if (farGate != nullptr) {
        // For the first 0.1 s the gate's parts are cut off from its opacity while the floor fades
        // by itself. Then cascading is switched on again for the whole gate, and it fades in 0.2
        // s.
        farGate->setCascadeOpacityEnabled(false);
        for (engine::Node* child : farGate->getChildren()) child->setCascadeOpacityEnabled(false);
        if (farGate->getFrame() != nullptr) farGate->getFrame()->setCascadeOpacityEnabled(true);
        if (farGate->getFloor() != nullptr) farGate->getFloor()->runAction(act::fadeOut(0.1f));
        Gate* gate = farGate;
        farGate->runAction(act::sequence({act::delay(0.1f), act::call([gate]() { Recursive::setCascadeOpacityEnabled(gate, true); }),
                                          act::ease(EaseKind::ExpoOut, act::fadeTo(0.2f, 0))}));
    }
    if (wallpaper != nullptr) {
        wallpaper->runAction(act::sequence({act::parallel({act::fadeOut(0.1f), act::tintTo(0.05f, engine::Rgb(0, 0, 0))}),
                                            act::removeNode()}));
        // The node removes itself when its fade ends, so the pointer is dropped now and no later
        // call can reach it.
        wallpaper = nullptr;
    }
    // The room's own reference in `art` stays after the removal; only the parent is gone, which
    // the check at the top relies on.
    engine::Sprite* leaving = art.get();
    art->runAction(act::sequence({act::parallel({act::ease(EaseKind::QuadIn, act::scaleTo(t, 3.0f)),
                                                 act::ease(EaseKind::ExpoOut, act::fadeOut(t))}),
                                  removeThen(leaving, std::move(done))}));
}

// Needs no view, as it adds no gate copy: the art just shrinks and fades, and the wallpaper turns
// black in 0.05 s of its 0.2 s fade.
void Room::animOutBack(std::function<void()> done) {
    if (!art || art->getParent() == nullptr) {
        if (done) runAction(act::call(std::move(done)));
        return;
    }
    const float t = transitionDuration;
    if (wallpaper != nullptr) {
        wallpaper->runAction(act::sequence({act::parallel({act::fadeOut(0.2f), act::tintTo(0.05f, engine::Rgb(0, 0, 0))}),
                                            act::removeNode()}));
        wallpaper = nullptr;
    }
    engine::Sprite* leaving = art.get();
    art->runAction(act::sequence({act::parallel({act::ease(EaseKind::QuadOut, act::scaleTo(t, 0.5f)),
                                                 act::ease(EaseKind::QuadOut, act::fadeOut(t))}),
                                  removeThen(leaving, std::move(done))}));
}

namespace {

// Takes the whole view out of its parent at the end, not only the art. The action carries no
// arrival tag, so stopping an arrival by tag leaves it running.
void slideOut(engine::Node* view, float toX, float duration, std::function<void()> done) {
    view->runAction(act::sequence({act::ease(EaseKind::QuadInOut, act::moveTo(duration, engine::Vec2(toX, 0.f))),
                                   removeThen(view, std::move(done))}));
}

// The bump: the node jumps off and springs back in 0.6 s.
void springScale(engine::Node* node, float from, float to) {
    // The jump is immediate and only the way back is animated. Every bump starts from a fixed
    // value, so repeated bumps do not add up.
    node->setScale(from);
    node->runAction(act::ease(EaseKind::ElasticOut, act::scaleTo(0.6f, to), 0.6f));
}

void springPosition(engine::Node* node, float fromX) {
    node->setPosition(fromX, 0.f);
    node->runAction(act::ease(EaseKind::ElasticOut, act::moveTo(0.6f, engine::Vec2(0.f, 0.f)), 0.6f));
}

}  // namespace

void Room::animOutLeft(std::function<void()> done) {
    animOutSide(slideMargin + kScreenWidth, std::move(done));
}

void Room::animOutRight(std::function<void()> done) {
    animOutSide(-(slideMargin + kScreenWidth), std::move(done));
}

// Shared by both side exits, which differ only in the sign of `toX`. Without a view `done` still
// runs, through an action on the room.
void Room::animOutSide(float toX, std::function<void()> done) {
    engine::Node* view = getView();
    if (view == nullptr) {
        if (done) runAction(act::call(std::move(done)));
        return;
    }
    slideOut(view, toX, transitionDuration, std::move(done));
}

void Room::animCollideFront() {
    if (art) springScale(art.get(), artScale + 0.2f, artScale);
}

void Room::animCollideBack() {
    if (art) springScale(art.get(), artScale - 0.2f, artScale);
}

// Springs the view and not the art, so everything in the view shakes along.
void Room::animCollideLeft() {
    if (engine::Node* view = getView()) springPosition(view, 60.f);
}

void Room::animCollideRight() {
    if (engine::Node* view = getView()) springPosition(view, -60.f);
}

}  // namespace tovra
