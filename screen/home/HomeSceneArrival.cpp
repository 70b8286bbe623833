// The home scene's arrival: music and fog per tower kind, the title fade or the warp landing,
// the story events due on arrival (the fog clearing with the shop's first flight, earthquakes,
// tower growth, the opened event, the duel fireworks), the forced board and back-to-home
// guides, and the login bonus with the event popup.
#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/TemplateModel.h"
#include "app/BGM.h"
#include "app/ColorCode.h"
#include "app/EventManager.h"
#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "manager/EventScheduleManager.h"
#include "manager/ScenarioManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterEventModel.h"
#include "master/MasterGameTextModel.h"
#include "model/EventScheduleModel.h"
#include "model/PlayerModel.h"
#include "model/TowerOwnerModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Director.h"
#include "platform/engine/FrameCache.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TextureCache.h"
#include "screen/home/AddTowerDramaState.h"
#include "screen/home/HomeMainState.h"
#include "screen/home/HomeScene.h"
#include "screen/home/TutorialLoginBonusState.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "ui/AsyncSpriteHandler.h"
#include "ui/CircleButton.h"
#include "ui/MessageDialog.h"
#include "view/FireWorksEffect.h"
#include "view/Shop.h"
#include "view/TowerNameBarEffect.h"
#include "view/Warpzone.h"

namespace tovra {

namespace act = engine::act;

namespace {

// The easing handed to Between::to for the warp's black cover; the fades built from engine actions
// name theirs through engine::EaseKind instead.
constexpr Easing QUAD_OUT = 12;
// The image cache kind of event thumbnails.
constexpr int CACHE_TYPE_THUMBNAIL = 4;

// The two GLOBAL_ numbers are posted through EventManager. EVENT_POPUP goes to the home controller
// directly or through the event button, and shares its value with HomeScene::EVENT_SCHEDULE, so
// the two have to change together.
constexpr int GLOBAL_FIRST_LAUNCH = 1;
constexpr int GLOBAL_FORCE_BOARD = 53;
constexpr int EVENT_POPUP = 2;

ScenarioManager* story() { return ScenarioManager::getInstance(); }

// Null when the top of the state stack is some other state, for example a dialog or the login
// bonus, so callers test the result before posting to it.
HomeMainState* currentController() { return dynamic_cast<HomeMainState*>(StateManager::getInstance()->getCurrent()); }

// A null state is not pushed, and its callback is then dropped without being run.
void push(State* state, State::Callback callback) {
    if (state) StateManager::getInstance()->pushState(state, std::move(callback));
}

// The endless bob of a guide finger: a move by (dx, dy) and the jump back.
engine::Action* bobbing(float dx, float dy) {
    // The second move has no duration and undoes the first exactly, so the finger starts each
    // round from the same spot and never drifts: (5, -10) over half a second, then (-5, 10) at
    // once.
    return act::repeatForever(act::sequence(
        {act::ease(engine::EaseKind::QuadOut, act::moveBy(0.5f, engine::Vec2(dx, dy))), act::moveBy(0.f, engine::Vec2(-dx, -dy))}));
}

}  // namespace

void HomeScene::bob(engine::Node* finger, float dx, float dy) {
    if (finger) finger->runAction(bobbing(dx, dy));
}

// Runs the arrival in a fixed order: read the story, update it, set music and fog, play the
// transition for the move type, then start guides and popups. The later steps depend on the
// snapshot taken in arrival_, because the story update changes what the same checks would answer.
void HomeScene::onEnter() {
    if (engine::Director* director = engine::Director::existing()) {
        if (director->textureCache()) director->textureCache()->removeUnused();
        if (director->frameCache()) director->frameCache()->removeUnused();
    }
    SceneBase::onEnter();
    // The cache cleanup and the base call above happen on every entry; everything below happens on
    // the first one only.
    if (arrived_) return;
    arrived_ = true;

    if (engine::Node* gems = getUINode() ? getUINode()->getChildByTag(TAG_GEM_PANEL) : nullptr) {
        gems->setVisible(story()->checkVisibleGems());
    }
    initAddButtonPosition();

    // The one-shot checks hold only until the story update stores the story number.
    arrival_.moveType = moveType_;
    arrival_.fogClearingDue = story()->checkFireClearingFogAndComingShop();
    // Fog clearing wins over home music. With both checks true this is false, so the player-tower
    // branches here and in afterArrival take the fog path, and fogClearing starts the music
    // itself.
    arrival_.playHomeMusic = story()->checkHearableBgmHomeMain() && !arrival_.fogClearingDue;
    arrival_.earthquakeDue = story()->checkFireEventEarthQuake();
    arrival_.firstEarthquake = story()->isFirstEarthQuake();
    updateScenario();

    // The transition may call afterArrival at once (a dungeon return) or from a later action (a
    // fade or a warp), so music and fog must be settled before it.
    arrivalMusicAndFog();
    arrivalByMoveType();
    arrivalGuidesAndPopup();
    // Cleared last because the transition and the guides still read it. Steps that run later, such
    // as afterArrival behind a fade, use arrival_.moveType, which keeps its value.
    moveType_ = MOVE_TYPE_NONE;
}

// Chooses music and fog by tower kind and by the story snapshot. A type without a case leaves both
// as they are.
void HomeScene::arrivalMusicAndFog() {
    // Silence and a hidden UI for a story scene about to play. The scene that follows brings both
    // back: fogClearing at its end, or the earthquake once its message is closed.
    auto stopForStory = [this] {
        BGM::stop(0.3f);
        hideMenuUI();
        showUI(false);
    };
    switch (int(type_)) {
        case TOWER_TYPE_PLAYER:
            // In a visited tower the player's own story progress has no say: there is no fog, and
            // the home music plays.
            if (otherTower_) {
                clearFog();
                BGM::play("bgm_home");
            } else if (arrival_.playHomeMusic) {
                BGM::play("bgm_home");
            } else {
                // The fog is laid even when its clearing is due, since fogClearing needs it on
                // screen to take it away. With no clearing due it stays, under the ambient track.
                resetFog();
                if (arrival_.fogClearingDue) {
                    stopForStory();
                } else {
                    BGM::play("bgm_home_ambient");
                }
            }
            break;
        case TOWER_TYPE_UNDERGROUND:
        case TOWER_TYPE_DUEL:
            clearFog();
            BGM::play("bgm_home");
            break;
        case TOWER_TYPE_CENTRAL:
            clearFog();
            // With an earthquake due, the home music waits until the message after the quake is
            // closed.
            if (arrival_.earthquakeDue) {
                stopForStory();
            } else {
                BGM::play("bgm_home", true, 0.5f);
            }
            break;
        case TOWER_TYPE_EVENT:
        case TOWER_TYPE_GOLDEN:
            clearFog();
            BGM::play("bgm_home", true, 0.5f);
            break;
        default:
            break;
    }
}

// Plays the transition and decides when afterArrival runs: after the landing for a warp, after the
// black fade for a sign-in, at once for other move types. On a first launch it is not called from
// here; a global event is posted in its place.
void HomeScene::arrivalByMoveType() {
    // The delayed steps hold the scene weakly and test it, so a step that fires after the scene is
    // gone does nothing.
    engine::Weak<HomeScene> self(this);
    if (moveType_ == MOVE_TYPE_WARP) {
        isUIShown_ = true;
        runOutAction();
        // Hidden while the camera lands; afterArrival brings the shop back for the tower kinds and
        // story stages that show it.
        if (engine::Node* shop = getShop()) shop->setVisible(false);
        if (engine::Node* base = getShopBase()) base->setVisible(false);
        const engine::Rect full = ScreenManager::getInstance()->getFullScreenRect();
        engine::Sprite* black = engine::Sprite::create();
        // Covers the whole screen at the centre of the 640 by 960 design area. Its order of 1000
        // keeps it over the field, and the name bar goes one above it at 1001.
        if (black) {
            black->setTextureRect(engine::Rect(0.f, 0.f, full.size.width, full.size.height));
            black->setColor(ColorCode::BLACK);
            black->setPosition(engine::Vec2(320.f, 480.f));
            addChild(black, 1000);
        }
        // Drops any stored scroll height, so a later zoomOutRunIn returns to the resting place and
        // not to a height from before the warp.
        scrollMemorized_ = false;
        // Held through the landing, the run-in and a further 1.4 seconds, then given back by the
        // innermost callback below.
        lockScreen(true);
        getFieldNode()->setPositionY(-1400.f);
        Warpzone* warp = getWarpzone();
        // onTarget lets the gate play its own action inside the scene's sequence. Without a gate
        // an empty delay takes its place, so the sequence still completes.
        engine::Action* gateEnd = warp ? act::onTarget(warp, warp->getEndAction()) : act::delay(0.f);
        engine::Action* camera = act::sequence({act::delay(0.3f), getWarpEndAction(), act::call([self] {
                                                    HomeScene* scene = self.get();
                                                    if (!scene) return;
                                                    if (auto* bar = TowerNameBarEffect::create(scene->towerName(), nullptr)) {
                                                        bar->setPosition(engine::Vec2(320.f, 480.f));
                                                        scene->addChild(bar, 1001);
                                                    }
                                                }),
                                                act::delay(0.5f), getZoomOutAction(0)});
        // Three tracks start together: the cover fades from 0 to 0.3 s, the gate closes from 0.6
        // s, and the camera starts at 0.3 s, shows the name bar, rests for 0.5 s and zooms out.
        // The next step waits for the longest track. A missing cover is replaced by a delay of
        // equal length.
        engine::Action* landing = act::parallel({black ? Between::to(black, "alpha:0", 0.3f, QUAD_OUT) : act::delay(0.3f),
                                                 act::sequence({act::delay(0.6f), gateEnd}), camera});
        // The run-in is made when it starts, after the after-arrival step may have moved the UI.
        runAction(act::sequence({landing, act::call([self] {
                                     HomeScene* scene = self.get();
                                     if (!scene) return;
                                     scene->afterArrival();
                                     scene->runAction(act::sequence({scene->getRunInAction(), act::delay(1.4f), act::call([self] {
                                                                         if (HomeScene* s = self.get()) s->lockScreen(false);
                                                                     })}));
                                 })}));
        return;
    }
    // The title picture exists only for a plain arrival's fade; it removes itself when the fade
    // ends. An arrival after the prior notices skips this and uses just the black cover.
    if (moveType_ == MOVE_TYPE_LOGIN) {
        if (engine::Node* title = getChildByTag(TAG_TITLE_PICTURE)) {
            title->runAction(act::sequence({act::ease(engine::EaseKind::QuadOut, act::fadeOut(0.6f)), act::removeNode()}));
        }
    }
    if (moveType_ == MOVE_TYPE_LOGIN || moveType_ == MOVE_TYPE_PRIOR_NOTICE) {
        engine::Node* cover = getChildByTag(TAG_BLACK_COVER);
        lockScreen(true);
        if (cover) {
            cover->setVisible(true);
            cover->setOpacity(255);
        }
        // Without a cover the same 0.3 s passes as a plain delay, so the callback that releases
        // the lock still runs.
        engine::Action* fade = cover ? act::onTarget(cover, act::fadeOut(0.3f)) : act::delay(0.3f);
        // Looks the cover up again by tag when it runs, as a pointer kept from now could be stale
        // by then.
        auto hideCover = [self] {
            HomeScene* scene = self.get();
            if (engine::Node* c = scene ? scene->getChildByTag(TAG_BLACK_COVER) : nullptr) c->setVisible(false);
        };
        // First launch in the player's own tower: after 0.3 s of fade and 1 s of rest the global
        // event hands over to the story. arrivalGuidesAndPopup makes the same check and holds back
        // the bonus and the popup.
        if (isMyTower() && story()->checkFirstLaunchFocusOnSenario()) {
            runAction(act::sequence({fade, act::delay(1.0f), act::call([self, hideCover] {
                                         HomeScene* scene = self.get();
                                         if (!scene) return;
                                         EventManager::getInstance()->setEvent(GLOBAL_FIRST_LAUNCH, 0);
                                         scene->lockScreen(false);
                                         hideCover();
                                     })}));
        } else {
            // afterArrival comes before the unlock on purpose. If it takes a lock of its own, as
            // for the fog clearing, that lock is already in place when this one is released, and
            // no tap slips in between.
            runAction(act::sequence({fade, act::call([self, hideCover] {
                                         HomeScene* scene = self.get();
                                         if (!scene) return;
                                         hideCover();
                                         scene->afterArrival();
                                         scene->lockScreen(false);
                                     })}));
        }
        return;
    }
    afterArrival();
}

// Starts the guides, the login bonus and the event popup. It runs in the same call as the
// transition, so fades may still be playing; the delays below leave them time. It must run before
// moveType_ is cleared.
void HomeScene::arrivalGuidesAndPopup() {
    engine::Weak<HomeScene> self(this);
    // Keeps taps away for 1.6 s, then unlocks before posting, so the board zoom starts without
    // this lock.
    if (story()->checkForceZoomBoard()) {
        lockScreen(true);
        runAction(act::sequence({act::delay(1.6f), act::call([self] {
                                     HomeScene* scene = self.get();
                                     if (!scene) return;
                                     scene->lockScreen(false);
                                     EventManager::getInstance()->setEvent(GLOBAL_FORCE_BOARD, 0);
                                 })}));
    }

    UserDefaultManager* settings = UserDefaultManager::getInstance();
    // Shown once, on return to another player's tower after a run there. The stored flag is what
    // keeps later arrivals from repeating it.
    if (type_ == TOWER_TYPE_PLAYER && otherTower_ && moveType_ == MOVE_TYPE_DUNGEON && moveEvent_ == MOVE_EVENT_BACK_TO_HOME &&
        !settings->getBoolForKey(UserDefaultKeys::IS_SHOW_BACK_TO_HOME_GUIDE, false) && story()->checkVisibleNaviToHome()) {
        settings->setBoolForKey(UserDefaultKeys::IS_SHOW_BACK_TO_HOME_GUIDE, true);
        setIsShowingBackToHome(true);
        Warpzone* warp = getWarpzone();
        engine::Sprite* finger = warp ? engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/navi_finger.png")) : nullptr;
        if (finger) {
            // Position and rotation apply to this anchor point of the picture, so the finger turns
            // about it and not about its centre.
            finger->setAnchorPoint(engine::Vec2(0.22f, 0.87f));
            finger->setScale(0.7f);
            finger->setPosition(engine::Vec2(30.f, 30.f));
            finger->setRotation(240.f);
            warp->addChild(finger, 10);
            // The move is in the gate's coordinates, so the finger's 240 degree turn does not
            // change its direction.
            bob(finger, -5.f, -10.f);
            backToHomeFinger_ = finger;
        }
    }

    // A story scene takes precedence over bonus and popup. The fog flag comes from the snapshot
    // because the story update has run since.
    const bool storyFirst = arrival_.fogClearingDue || story()->checkFirstLaunchFocusOnSenario();
    const bool signInArrival = moveType_ == MOVE_TYPE_LOGIN || moveType_ == MOVE_TYPE_PRIOR_NOTICE;
    UserDataManager* user = UserDataManager::getInstance();
    auto popup = EventScheduleManager::getInstance()->getPopupModel();
    bool bonusRequested = false;
    // The bonus is asked for only on a sign-in arrival at the player's own side, with the home
    // controller on top. bonusRequested then holds back the direct popup further down, so the two
    // don't open over each other.
    if (!storyFirst && currentController() && !otherTower_ && signInArrival && user->getHasLoginBonus()) {
        bonusRequested = true;
        user->getLoginBonusAsync([self](int status, int value) {
            // On failure the login bonus flag stays set, so a later sign-in arrival can ask again.
            if (status != 0) return;  // the request layer has reported the failure
            UserDataManager::getInstance()->setHasLoginBonus(false);
            push(TutorialLoginBonusState::create(value), [self](State::StateEvent) {
                HomeScene* scene = self.get();
                HomeMainState* controller = currentController();
                // Everything is tested afresh here, since the request and the bonus screen take
                // time and the scene, the controller or the popup may have changed meanwhile.
                if (!scene || !controller || scene->alreadyShownEventPopup_ || scene->otherTower_) return;
                if (story()->checkVisibleEventPopupIcon() && EventScheduleManager::getInstance()->getPopupModel()) {
                    controller->setEvent(EVENT_POPUP, 0);
                }
            });
        });
    }

    // Past this point only the event button and the direct popup remain; the bonus request above
    // does not depend on either condition.
    if (!story()->checkVisibleEventPopupIcon() || !popup) return;
    if (auto* button = dynamic_cast<CircleButton*>(getChildByTag(TAG_EVENT_BUTTON))) {
        button->setEvent(EVENT_POPUP);
        button->setParam(popup->getId());
        if (engine::Sprite* masked = button->getMaskedImage()) {
            if (AsyncSpriteHandler* handler = AsyncSpriteHandler::create()) {
                button->addChild(handler);
                // The thumbnail may arrive after the button has gone, so the image is held weakly.
                // An empty path leaves the present picture in place.
                engine::Weak<engine::Sprite> image(masked);
                handler->getAsync(popup->getThumbnailPath(), CACHE_TYPE_THUMBNAIL, [image](const std::string& path) {
                    engine::Sprite* sprite = image.get();
                    if (!sprite || path.empty()) return;
                    sprite->setTexture(path);
                    const float width = sprite->getContentSize().width;
                    // Scales by width to 150 units: a 300 wide thumbnail gets 0.5, a 100 wide one
                    // 1.5. The test keeps a zero width from being divided by.
                    if (width > 0.f) sprite->setScale(150.f / width);
                });
            }
        }
    }
    HomeMainState* controller = currentController();
    // alreadyShownEventPopup_ starts out true, so the popup opens by itself only in a scene where
    // setAlreadyShownEventPopup(false) was called beforehand.
    if (storyFirst || !controller || alreadyShownEventPopup_ || otherTower_ || !signInArrival || bonusRequested) return;
    alreadyShownEventPopup_ = true;
    lockScreen(true);
    engine::Weak<HomeMainState> target(controller);
    // Posts to the controller found above, not to whichever state is on top 0.8 s later; if that
    // controller is gone, only the unlock happens.
    runAction(act::sequence({act::delay(0.8f), act::call([self, target] {
                                 if (HomeScene* scene = self.get()) scene->lockScreen(false);
                                 if (HomeMainState* c = target.get()) c->setEvent(EVENT_POPUP, 0);
                             })}));
}

// Starts what the tower kind and the story call for once the transition is over: shop phase, fog
// clearing, earthquake, growth or fireworks. It reads the move type from arrival_, because
// moveType_ is already cleared when a fade or warp has delayed the call.
void HomeScene::afterArrival() {
    const bool warp = arrival_.moveType == MOVE_TYPE_WARP;
    auto showShop = [this] {
        if (engine::Node* shop = getShop()) shop->setVisible(true);
    };
    // After a warp the shop flies in to land; on other arrivals it is already parked.
    auto standby = [this, warp] { shopStandby(warp ? SHOP_STATE_LANDING : SHOP_STATE_PARKED); };
    engine::Weak<HomeScene> self(this);
    // The story update waits until the new block has grown, so story screens don't open over the
    // growth.
    auto growThenUpdate = [this, self] {
        addTower(type_, [self] {
            if (HomeScene* s = self.get()) s->updateScenario();
        });
    };
    switch (int(type_)) {
        case TOWER_TYPE_PLAYER:
            if (otherTower_) {
                showShop();
                if (warp) shopStandby(SHOP_STATE_LANDING);
            } else if (arrival_.playHomeMusic) {
                // Three cases for the player's own tower: home music means the fog is over and the
                // shop is shown; a due clearing plays the scene; otherwise fog and shop stay as
                // they are.
                clearFog();
                showShop();
                standby();
            } else if (arrival_.fogClearingDue) {
                // This lock spans the whole scene and is released at the end of fogClearing, after
                // the flight, the gate and the run-in.
                lockScreen(true);
                runAction(act::sequence({act::delay(1.5f), act::call([self] {
                                             if (HomeScene* s = self.get()) s->fogClearing();
                                         })}));
            }
            break;
        case TOWER_TYPE_UNDERGROUND:
            showShop();
            standby();
            break;
        case TOWER_TYPE_CENTRAL:
            // The finger points the way until the player has entered the central towers.
            if (!story()->checkAlreadyEntryCentralTowers()) {
                if (engine::Node* finger = getNaviFinger()) {
                    finger->setVisible(true);
                    bob(finger, 5.f, -10.f);
                }
            }
            if (!arrival_.earthquakeDue) {
                shopStandby(SHOP_STATE_HOVERING);
                break;
            }
            runOutAction();
            lockScreen(true);
            if (engine::Node* shop = getShop()) shop->setVisible(false);
            // The first-quake flag is copied from the snapshot, as the story has moved on by now.
            // The lock is released before the message opens, because the message is closed by a
            // tap.
            quake([self, first = arrival_.firstEarthquake] {
                HomeScene* scene = self.get();
                if (!scene) return;
                scene->lockScreen(false);
                push(MessageDialog::create(MasterGameTextModel::get(first ? "txt_earthquake_1" : "txt_earthquake_2"), GRAVITY_DEFAULT),
                     [self](State::StateEvent) {
                         HomeScene* s = self.get();
                         if (!s) return;
                         BGM::play("bgm_home");
                         s->updateScenario();
                         s->showUI(true);
                         if (engine::Node* shop = s->getShop()) shop->setVisible(true);
                         s->shopStandby(SHOP_STATE_HOVERING);
                     });
            });
            break;
        case TOWER_TYPE_EVENT:
            showShop();
            standby();
            if (moveEvent_ == MOVE_EVENT_TOWER_GROWN) {
                addTower(type_, [self] {
                    HomeScene* scene = self.get();
                    if (!scene) return;
                    scene->updateScenario();
                    auto event = MasterEventModel::create(scene->eventTowerId_);
                    // The boss appears only when the growth has just reached the event's full
                    // height and the event has a character: with a maximum of 20, a tower grown to
                    // 20 gets it and one grown to 19 does not.
                    if (event && event->getMaxTowerHeight() == scene->towerHeight_ && event->getCharacterId() >= 1) {
                        scene->addEventTowerBossAvatar(true);
                    }
                });
            } else if (moveEvent_ == MOVE_EVENT_EVENT_TOWER_OPENED) {
                openedEvent();
            }
            break;
        case TOWER_TYPE_DUEL:
            showShop();
            standby();
            if (moveEvent_ == MOVE_EVENT_TOWER_GROWN) {
                growThenUpdate();
            } else if (moveEvent_ == MOVE_EVENT_DUEL_CLEARED) {
                // When the fireworks end, new clouds enter from the edge. The effect is a child of
                // the field node, so it moves with the camera.
                if (auto* fireworks = FireWorksEffect::create(towerHeight_, [self] {
                        if (HomeScene* s = self.get()) s->resetClouds(false);
                    })) {
                    fireworks->setPosition(engine::Vec2(0.f, 180.f));
                    getFieldNode()->addChild(fireworks, 29);
                }
            }
            break;
        case TOWER_TYPE_GOLDEN:
            showShop();
            standby();
            if (moveEvent_ == MOVE_EVENT_TOWER_GROWN) growThenUpdate();
            break;
        default:
            break;
    }
}

// A chain of callbacks: the shop's flight, then the gate's appearance, then the menu run-in, each
// started by the end of the one before. The caller holds the screen lock, and the last step gives
// it back.
void HomeScene::fogClearing() {
    isUIShown_ = true;
    runOutAction();
    clearFog();
    if (Shop* shop = getShop()) {
        shop->setVisible(true);
        // Not usable during its flight; turned on again in the last step.
        shop->setOperable(false);
    }
    engine::Weak<HomeScene> self(this);
    shopFirst([self] {
        HomeScene* scene = self.get();
        if (!scene) return;
        scene->warpzoneFirst([self] {
            HomeScene* s = self.get();
            if (!s) return;
            BGM::play("bgm_home");
            s->runAction(act::sequence({s->getRunInAction(), act::call([self] {
                                            HomeScene* h = self.get();
                                            if (!h) return;
                                            // Story and balloon are brought up to date while the
                                            // lock still holds, so the first tap meets a finished
                                            // scene.
                                            h->updateScenario();
                                            h->updateBalloon();
                                            h->showUI(true);
                                            h->lockScreen(false);
                                            if (Shop* shop = h->getShop()) shop->setOperable(true);
                                        })}));
        });
    });
    // Accompanies the flight until the gate has appeared and the home music takes over.
    BGM::play("bgm_home_intro", false);
}

// The shared ending of both openedEvent paths: the message, then the home music and the UI when it
// is closed.
void HomeScene::finishStoryDialog(const std::string& message) {
    engine::Weak<HomeScene> self(this);
    push(MessageDialog::create(message, GRAVITY_DEFAULT), [self](State::StateEvent) {
        BGM::play("bgm_home");
        if (HomeScene* s = self.get()) s->showUI(true);
    });
}

// Announces the event that requires the one just finished. With a tower drama the drama plays
// first; without one, or with no such event, the field quakes. Both end in the same message.
void HomeScene::openedEvent() {
    auto next = MasterEventModel::getByRequiredEventId(eventTowerId_);
    const std::string name = next ? next->getName() : "";
    auto text = TemplateModel::create(MasterGameTextModel::get("txt_event_tower_open_by_event_tower"));
    // Both placeholders take the same name, which is empty when no event follows.
    text->assign("#1#", name);
    text->assign("#2#", name);
    const std::string message = text->toString();
    engine::Weak<HomeScene> self(this);
    if (next && next->getTowerDramaId() >= 1) {
        showUI(false);
        // No lock here: the drama's story is read by taps, which a locked scene's blocker would
        // take. The unlock on its close stays; the arrival holds no lock by then, so it only
        // counts as a surplus unlock.
        push(AddTowerDramaState::create(next->getTowerDramaId()), [self, message](State::StateEvent) {
            HomeScene* s = self.get();
            if (!s) return;
            s->lockScreen(false);
            s->finishStoryDialog(message);
        });
        return;
    }
    runOutAction();
    lockScreen(true);
    quake([self, message] {
        HomeScene* s = self.get();
        if (!s) return;
        s->lockScreen(false);
        s->finishStoryDialog(message);
    });
}

// The text for the name bar of the warp landing. The player's own tower and a visited one share a
// template and differ only in the name filled in.
std::string HomeScene::towerName() const {
    auto fill = [](const char* key, const std::string& name) {
        auto text = TemplateModel::create(MasterGameTextModel::get(key));
        text->assign("#1#", name);
        return text->toString();
    };
    switch (int(type_)) {
        case TOWER_TYPE_PLAYER: {
            if (!otherTower_) return fill("txt_tower_other", UserDataManager::getInstance()->getName());
            // A visited tower without owner data still gets the template, with an empty name.
            auto player = towerOwnerInfo_ ? towerOwnerInfo_->getPlayer() : nullptr;
            return fill("txt_tower_other", player ? player->getName() : "");
        }
        case TOWER_TYPE_UNDERGROUND:
            return MasterGameTextModel::get("txt_tower_underground");
        case TOWER_TYPE_CENTRAL:
            return MasterGameTextModel::get("txt_tower_central");
        case TOWER_TYPE_EVENT: {
            auto event = MasterEventModel::create(eventTowerId_);
            return event ? event->getName() : "";
        }
        case TOWER_TYPE_DUEL:
            return MasterGameTextModel::get("txt_tower_duel");
        case TOWER_TYPE_GOLDEN:
            return MasterGameTextModel::get("txt_tower_golden");
        default:
            return "";
    }
}

}  // namespace tovra
