/*
 * Plays a short scripted scene as a chain in which the end of one step starts the next. init
 * starts the fades and, after the fade-in time, AnimIn; that leads to showStory, whose dialog
 * posts EVENT_READ when it closes. update turns that event into close, which fades out and pops
 * the state. Callbacks hold a weak pointer, since the state may be gone when they run, and the
 * musicBack flag keeps the two ways out from restoring the volume twice.
 */
#include "screen/home/AddTowerDramaState.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/BGM.h"
#include "app/SE.h"
#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "master/MasterTowerDramaModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/QuestDialog.h"

namespace tovra {

namespace act = engine::act;

AddTowerDramaState* AddTowerDramaState::create(int dramaId) {
    return engine::twoPhaseCreate(new AddTowerDramaState(), [&](AddTowerDramaState* s) { return s->init(dramaId); });
}

bool AddTowerDramaState::init(int dramaId) {
    if (!initDialog(false)) return false;
    dramaId_ = dramaId;
    const auto drama = MasterTowerDramaModel::create(dramaId);
    text_ = drama ? drama->getText() : "";
    BGM::setVolume(0.f, MUSIC_OUT_SECONDS);
    SE::play("se_encounter", 0.5f);

    // Nothing is added to this node: the dark layer (z 1) and the picture (z 2) are children of
    // the state and fade through their own actions.
    engine::Node* window = engine::Node::create();
    if (!window) return false;
    window->setPosition(320.f, 455.f);
    addChild(window, 3);
    setWindow(window);
    if (drama && !drama->getSpritePath().empty()) {
        sprite = engine::Sprite::create(AssetPathLookup::getAssetPath(drama->getSpritePath()));
        if (sprite) {
            sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            sprite->setPosition(320.f, 540.f);
            sprite->setOpacity(0);
            addChild(sprite, 2);
        }
    }
    dark = ScreenManager::getInstance()->createLayerColor(engine::Rgba(0, 0, 0, 0));
    // close() uses the dark layer without a null test, so init fails without it, whereas the
    // picture may be missing.
    if (!dark) return false;
    addChild(dark, 1);
    dark->runAction(act::fadeTo(FADE_IN_SECONDS, DARK_OPACITY));

    // Stays locked for the 0.8 seconds of the fade; the callback below unlocks before the text
    // dialog can open.
    lockScreen(true);
    engine::Weak<AddTowerDramaState> self(this);
    runAction(act::sequence({act::delay(FADE_IN_SECONDS), act::call([self] {
                                 AddTowerDramaState* s = self.get();
                                 if (!s) return;
                                 s->lockScreen(false);
                                 s->AnimIn([self] {
                                     if (AddTowerDramaState* state = self.get()) state->showStory();
                                 });
                             })}));
    if (sprite) sprite->runAction(act::fadeTo(FADE_IN_SECONDS, PICTURE_OPACITY));
    return true;
}

void AddTowerDramaState::showStory() {
    QuestDialog* story = QuestDialog::create(text_, GRAVITY_BOTTOM, QuestDialog::SPEED_NORMAL);
    engine::Weak<AddTowerDramaState> self(this);
    if (!story) {
        // Without a dialog nothing else would post the event and the state would stay open;
        // posting it here lets update close it.
        setEvent(EVENT_READ, 0);
        return;
    }
    StateManager::getInstance()->pushState(story, [self](StateEvent) {
        if (AddTowerDramaState* s = self.get()) s->setEvent(EVENT_READ, 0);
    });
}

void AddTowerDramaState::update(float dt) {
    State::update(dt);
    // Once close() has begun, a further EVENT_READ is not popped, so the fade-out and the pop are
    // not started twice.
    if (closing) return;
    if (popEvent().event == EVENT_READ) close();
}

void AddTowerDramaState::close() {
    closing = true;
    if (sprite) sprite->runAction(act::fadeTo(FADE_OUT_SECONDS, 0));
    dark->runAction(act::fadeTo(FADE_OUT_SECONDS, 0));
    AnimOut(nullptr);
    engine::Weak<AddTowerDramaState> self(this);
    runAction(act::sequence({act::delay(FADE_OUT_SECONDS), act::call([self] {
                                 AddTowerDramaState* s = self.get();
                                 if (!s) return;
                                 s->giveMusicBack();
                                 // Only this state: someone else may have closed it already.
                                 if (StateManager::getInstance()->getCurrent() == s) StateManager::getInstance()->popState();
                             })}));
}

void AddTowerDramaState::giveMusicBack() {
    if (musicBack) return;
    musicBack = true;
    BGM::resumeVolume(MUSIC_BACK_SECONDS);
}

void AddTowerDramaState::onExit() {
    // Closed from outside before its own close ended: the music still comes back.
    giveMusicBack();
    State::onExit();
}

}  // namespace tovra
