// The home scene's frame step (wallet, gems, the wallet-help and buy-gems global events, the
// time-of-day sky), its story update, the balloons, the tutorial's finger guides and the
// invitation-reward guardian.
#include <climits>

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "app/EventManager.h"
#include "app/StateManager.h"
#include "manager/EventScheduleManager.h"
#include "manager/ScenarioManager.h"
#include "manager/UserDataManager.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "screen/guardians/UnlockGuardianSummonDialog.h"
#include "screen/home/AddTowerDramaState.h"
#include "screen/home/HomeMainState.h"
#include "screen/home/HomeScene.h"
#include "screen/shop/GemListState.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "master/MasterGameTextModel.h"
#include "ui/CommonButton.h"
#include "ui/MessageDialog.h"
#include "ui/ScreenButton.h"
#include "ui/UseGemPanel.h"
#include "view/Avatar.h"
#include "view/Balloon.h"
#include "view/NoticeBoard.h"
#include "view/Shop.h"
#include "view/Warpzone.h"

namespace tovra {

namespace act = engine::act;

namespace {

constexpr int GLOBAL_BUY_GEMS = 49;
constexpr int GLOBAL_BALLOON_GUIDE = 52;
constexpr int EVENT_SHOP = 6;
constexpr int EVENT_MAIL_BALLOON = 3;
constexpr int EVENT_ACHIEVEMENT_BALLOON = 14;
// Guides sit above the screen lock's blocker.
constexpr int GUIDE_Z = INT_MAX - 10;

constexpr int AVATAR_STAND_BY = 4;
constexpr int AVATAR_HELLO = 6;
constexpr int AVATAR_WALK = 17;
// Both places share y -280, so the guardian walks level: 220 units between x -450 and x -230, in
// the one second each walk's moveTo takes.
const engine::Vec2 GUARDIAN_PLACE(-230.f, -280.f);
const engine::Vec2 GUARDIAN_OUTSIDE(-450.f, -280.f);

ScenarioManager* story() { return ScenarioManager::getInstance(); }

// Starts fully transparent, so a caller must run a fadeIn or the finger never shows. Returns null
// when the sprite can't be created.
engine::Sprite* guideFinger() {
    engine::Sprite* finger = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/navi_finger.png"));
    if (finger) {
        finger->setAnchorPoint(engine::Vec2(0.22f, 0.87f));
        finger->setScale(0.7f);
        finger->setOpacity(0);
    }
    return finger;
}

void removeNode(engine::Node* node) {
    if (node) node->removeFromParent();
}

}  // namespace

// Polls rather than being notified: the wallet and gem figures are compared with the user data
// every frame and set again only when they differ. The sky timer comes last, so its early returns
// skip nothing but the tint.
void HomeScene::update(float dt) {
    SceneBase::update(dt);
    StateManager::getInstance()->update(dt);

    UserDataManager* user = UserDataManager::getInstance();
    // setCoin takes both numbers, so a change of the limit alone counts too: 500 of 1000 becoming
    // 500 of 2000 refreshes the wallet.
    if (coins_ != user->getCoins() || maxCoins_ != user->getMaxWalletCoins()) setCoin(user->getCoins(), user->getMaxWalletCoins());
    if (gems_ != user->getTotalGems()) setGem(user->getTotalGems());

    EventManager* mailbox = EventManager::getInstance();
    const int global = int(mailbox->getEvent().event);
    if (global == EVENT_WALLET_HELP) {
        // Cleared first, or the same event would still be there next frame and open a second
        // dialog.
        mailbox->clear();
        setEnableWalletAndGemButton(false);
        engine::Weak<HomeScene> self(this);
        if (MessageDialog* dialog = MessageDialog::create(MasterGameTextModel::get("txt_max_wallet_info"), true, GRAVITY_DEFAULT)) {
            StateManager::getInstance()->pushState(dialog, [self](State::StateEvent) {
                if (HomeScene* s = self.get()) s->setEnableWalletAndGemButton(true);
            });
        } else {
            // Without a dialog there is no closing callback, so the buttons disabled above must be
            // enabled here or they stay off.
            setEnableWalletAndGemButton(true);
        }
    } else if (global == GLOBAL_BUY_GEMS) {
        mailbox->clear();
        GemListState::showBuyGemsFromHomeScene(this);
    }

    if (!isFadeHome_) return;
    // Time adds up only while isFadeHome_ is set. The timer restarts at zero and drops the excess:
    // frames of 0.4 s give 0.4, 0.8 and 1.2, so the third one tints the sky and 0.2 s is lost.
    skyTimer_ += dt;
    if (skyTimer_ <= 1.f) return;
    skyTimer_ = 0.f;
    tintSky();
}

// One timestamp feeds all three lookups, so the opacity, the fade colour and the sky colour belong
// to the same moment.
void HomeScene::tintSky() {
    const int64_t now = UserDataManager::getInstance()->getCurrentTimestamp();
    const uint8_t opacity = ColorCode::getFadeOpacityByTime(now);
    const engine::Rgb fade = ColorCode::getFadeColorByTime(now);
    for (engine::Node* node : {static_cast<engine::Node*>(skyFade_), skyTint_}) {
        if (!node) continue;
        node->setOpacity(opacity);
        node->setColor(fade);
    }
    if (skyNode_) skyNode_->setColor(ColorCode::getSkyColorByTime(now));
}

// Brings what depends on story progress up to date: the board's mark, the buttons, shop, warpzone,
// balloon and guardian, then a dialog or drama that has come due.
void HomeScene::updateScenario() {
    ScenarioManager* s = story();
    switch (int(type_)) {
        case TOWER_TYPE_PLAYER:
            isUpdateScenario_ = !otherTower_ && s->isUpScenarioNumFromPrevious(TOWER_TYPE_PLAYER);
            break;
        case TOWER_TYPE_UNDERGROUND:
            isUpdateScenario_ = s->checkFireAttentionUndergroundBoard();
            break;
        case TOWER_TYPE_CENTRAL:
            isUpdateScenario_ = s->checkFireAttentionCentralBoard();
            break;
        case TOWER_TYPE_DUEL:
            isUpdateScenario_ = s->checkFireAttentionBattleBoard();
            break;
        // These two leave isUpdateScenario_ at its earlier value, unlike the default case, which
        // clears it.
        case TOWER_TYPE_EVENT:
        case TOWER_TYPE_GOLDEN:
            break;
        default:
            isUpdateScenario_ = false;
            break;
    }
    if (NoticeBoard* board = getNoticeBoard()) {
        board->showUpdateMark(isUpdateScenario_);
        board->refreshNoticeBoard();
    }
    s->checkFireEventMail();
    engine::Node* field = getFieldNode();
    if (isMyTower()) {
        initAddButtonPosition();
        if (engine::Node* add = field->getChildByTag(TAG_ADD_FLOOR)) add->setVisible(s->checkExpandTowerHeight());
    }
    if (engine::Node* menu = getChildByTag(TAG_MENU_BUTTON)) menu->setVisible(s->checkVisibleMenu());
    if (engine::Node* event = getChildByTag(TAG_EVENT_BUTTON)) {
        event->setVisible(s->checkVisibleEventPopupIcon() && EventScheduleManager::getInstance()->getPopupModel() != nullptr);
    }
    // Asked once and kept. While it is true, the own tower's shop, shop base and warpzone stay
    // hidden even if the story allows them, and the balloon is left alone.
    const bool fogDue = s->checkFireClearingFogAndComingShop();
    if (isMyTower()) {
        const bool shopShown = s->checkVisibleShop() && !fogDue;
        if (engine::Node* shop = getShop()) shop->setVisible(shopShown);
        if (engine::Node* base = getShopBase()) base->setVisible(shopShown);
        if (engine::Node* warp = getWarpzone()) warp->setVisible(s->checkVisibleWarpzone() && !fogDue);
    }
    if (!fogDue) updateBalloon();
    updateInvitationRewardGuardian();

    if (s->checkVisibleGuardianSummonSuggestDialog()) {
        if (UnlockGuardianSummonDialog* dialog = UnlockGuardianSummonDialog::create()) {
            isUIShown_ = false;
            StateManager::getInstance()->pushState(dialog, [](State::StateEvent closed) {
                if (closed.event != UnlockGuardianSummonDialog::EVENT_CLOSE) return;
                if (State* current = StateManager::getInstance()->getCurrent()) current->setEvent(EVENT_SHOP, 0);
            });
            isUIShown_ = true;
        }
    }
    const int dramaId = s->fetchAddTowerDramaId();
    // An id below 1 starts no drama. The UI is hidden only once the state exists, because the
    // callback given to pushState is what shows it again.
    if (dramaId >= 1) {
        if (AddTowerDramaState* drama = AddTowerDramaState::create(dramaId)) {
            showUI(false);
            engine::Weak<HomeScene> self(this);
            StateManager::getInstance()->pushState(drama, [self](State::StateEvent) {
                if (HomeScene* scene = self.get()) scene->showUI(true);
            });
        }
    }
    // Has to stay last: the player tower's check at the top asks for a rise over the previous
    // scenario, and updating that sooner would hide the rise.
    s->updatePreviousScenario(type_);
}

// Red goes before blue: the letter balloon needs the own tower and the user data's consent, and
// otherwise the blue one gets its turn. Both use the same Balloon node, so colour, hanging picture
// and event must be set together.
void HomeScene::updateBalloon() {
    UserDataManager* user = UserDataManager::getInstance();
    Balloon* balloon = getBalloon();
    if (!isMyTower() || !user->shouldShowBalloon()) {
        updateBlueBalloon();
        return;
    }
    const bool visible = story()->checkVisibleBalloon();
    showBalloon(visible);
    if (!visible || !balloon) return;
    // The guide locks the screen, so it waits until HomeMainState is the current state and no
    // login bonus is reported.
    if (story()->checkVisibleForceBalloonGuide() && dynamic_cast<HomeMainState*>(StateManager::getInstance()->getCurrent()) &&
        !user->getHasLoginBonus()) {
        addForceBalloonTapGuide();
    }
    balloon->setBalloonColor(Balloon::BALLOON_COLOR_RED);
    balloon->setHangedObject(AssetPathLookup::getAssetPath("image/home/common/balloon_letter.png"), 0.f, 1.f);
    balloon->setEventAndParam(EVENT_MAIL_BALLOON, 0);
}

// Also runs for towers other than the own one, since updateBalloon comes here whenever its red
// conditions fail.
void HomeScene::updateBlueBalloon() {
    if (!story()->checkVisibleAchievement() || UserDataManager::getInstance()->getHaveRewardAchievementList().empty()) return;
    const bool visible = story()->checkVisibleAchievementBalloon();
    showBalloon(visible);
    Balloon* balloon = getBalloon();
    if (!visible || !balloon) return;
    balloon->setBalloonColor(Balloon::BALLOON_COLOR_BLUE);
    balloon->setHangedObject(AssetPathLookup::getAssetPath("image/ui/btn_achievement.png"), -55.f, 0.72f);
    balloon->setEventAndParam(EVENT_ACHIEVEMENT_BALLOON, 0);
}

// The enabled flag doubles as the mark that the balloon has arrived: it is off during both flights
// and goes on only when the fly-in ends.
void HomeScene::showBalloon(bool show) {
    Balloon* balloon = getBalloon();
    if (!balloon) return;
    // Ends a flight still under way; otherwise its last steps could enable a balloon that is now
    // leaving, or hide one that is now coming.
    balloon->stopAllActions();
    if (!show) {
        balloon->setEnabled(false);
        engine::Weak<Balloon> weak(balloon);
        balloon->runAction(act::sequence({act::ease(engine::EaseKind::QuadIn, act::moveTo(1.f, engine::Vec2(-500.f, 140.f))),
                                          act::hide(), act::call([weak] {
                                              if (Balloon* b = weak.get()) b->stopAction();
                                          })}));
        return;
    }
    // A balloon that is not enabled starts its flight from x -500. An enabled one keeps its place:
    // resting at x -230 it has no distance to cover and is just disabled for the second the action
    // takes.
    if (!balloon->getEnabled()) balloon->setPositionX(-500.f);
    balloon->setEnabled(false);
    balloon->runIdleAction(direction_);
    balloon->setVisible(true);
    engine::Weak<Balloon> weak(balloon);
    balloon->runAction(act::sequence({act::ease(engine::EaseKind::QuadOut, act::moveTo(1.f, engine::Vec2(-230.f, 140.f))),
                                      act::call([weak] {
                                          if (Balloon* b = weak.get()) b->setEnabled(true);
                                      })}));
}

void HomeScene::addForceBalloonTapGuide() {
    lockScreen(true);
    removeForceBalloonTapGuide();
    // Notes that this guide holds a screen lock, so that the removal releases it once and not when
    // no guide was up.
    balloonGuideLocked_ = true;
    engine::Sprite* finger = guideFinger();
    if (finger) {
        finger->setColor(ColorCode::DISABLE);
        finger->setPosition(engine::Vec2(130.f, 620.f));
        finger->runAction(act::fadeIn(1.f));
        bob(finger, 5.f, -10.f);
        addChild(finger, GUIDE_Z);
        balloonGuideFinger_ = finger;
    }
    if (ScreenButton* button = ScreenButton::create(ScreenButton::TOUCH_MODE_TAP, ScreenButton::SCREEN_BUTTON_DEFAULT_RECT,
                                                    GLOBAL_BALLOON_GUIDE, 0)) {
        button->setGlobal(true);
        button->setIsColliderFromParentPos(true);
        button->setColliderSize(engine::Size(170.f, 200.f));
        button->setPosition(engine::Vec2(100.f, 640.f));
        addChild(button, GUIDE_Z);
        balloonGuideButton_ = button;
    }
    // The lock's blocker keeps every other node from taps; the one dispatcher switch goes back
    // on so that this button, above the blocker, takes them.
    recursiveLock(this, true);
}

// Puts the guide aside while the scene is covered and brings it back afterwards. A second covered
// call finds no lock and leaves the waiting flag as it is; uncovering with no guide waiting does
// nothing.
void HomeScene::setBalloonGuideCovered(bool covered) {
    if (covered) {
        if (!balloonGuideLocked_) return;
        removeForceBalloonTapGuide();
        // Must follow the removal, which clears this flag; set before it, the guide would not come
        // back.
        balloonGuideWaiting_ = true;
        return;
    }
    if (!balloonGuideWaiting_) return;
    balloonGuideWaiting_ = false;
    addForceBalloonTapGuide();
}

void HomeScene::removeForceBalloonTapGuide() {
    // A plain removal also cancels a guide put aside by setBalloonGuideCovered, so uncovering
    // later doesn't revive it.
    balloonGuideWaiting_ = false;
    if (balloonGuideLocked_) {
        balloonGuideLocked_ = false;
        lockScreen(false);
    }
    removeNode(balloonGuideButton_.get());
    removeNode(balloonGuideFinger_.get());
    balloonGuideButton_ = nullptr;
    balloonGuideFinger_ = nullptr;
}

void HomeScene::addForceAddTowerGuide() {
    removeForceAddTowerGuide();
    engine::Node* add = getFieldNode()->getChildByTag(TAG_ADD_FLOOR);
    if (!add) return;
    addTowerGuide_ = true;
    if (engine::Sprite* finger = guideFinger()) {
        finger->setPosition(engine::Vec2(25.f, -20.f));
        finger->runAction(act::fadeIn(0.3f));
        bob(finger, 5.f, -10.f);
        // As a child of the add-floor node, the finger is placed relative to it and hides together
        // with it.
        add->addChild(finger, GUIDE_Z);
        addTowerGuideFinger_ = finger;
    }
}

void HomeScene::removeForceAddTowerGuide() {
    removeNode(addTowerGuideFinger_.get());
    addTowerGuideFinger_ = nullptr;
}

void HomeScene::removeBackToHomeGuide() {
    if (!isShowingBackToHome_) return;
    removeNode(backToHomeFinger_.get());
    backToHomeFinger_ = nullptr;
}

void HomeScene::updateInvitationRewardGuardian() {
    engine::Node* field = getFieldNode();
    auto* avatar = dynamic_cast<Avatar*>(field->getChildByTag(TAG_INVITATION_AVATAR));
    engine::Node* button = field->getChildByTag(TAG_INVITATION_BUTTON);
    auto setShown = [avatar, button](bool shown) {
        if (avatar) avatar->setVisible(shown);
        if (button) button->setVisible(shown);
    };
    UserDataManager* user = UserDataManager::getInstance();
    ScenarioManager* s = story();
    if (!isMyTower() || !s->checkUnlockInvitation() || user->isInviteMax()) {
        setShown(false);
        return;
    }
    const bool scheduled = s->checkVisibleEventSchedule() && EventScheduleManager::getInstance()->showInvitationAvatar();
    // A schedule that shows the invitation avatar overrides the reward rules. Without one, a
    // missing reward, an earlier tap or the story's hide check is each enough to hide avatar and
    // button.
    if (!scheduled && (!user->hasInviteRewards() || user->getIsAvatarAlreadyTapped() || s->checkHideInviteRewardGuardian())) {
        setShown(false);
        return;
    }
    // The walk-in has been started before, so the guardian is put straight at its place instead of
    // walking in again.
    if (user->getIsAvatarAlreadyShown()) {
        if (avatar) {
            avatar->setPosition(GUARDIAN_PLACE);
            avatar->setState(AVATAR_STAND_BY, false);
        }
        setShown(true);
        return;
    }
    // The default of true makes a player with no stored value count as a first time. It is read
    // here because walkInGuardian overwrites it at once.
    walkInGuardian(UserDefaultManager::getInstance()->getBoolForKey(UserDefaultKeys::IS_FIRST_SHOW_INVITATION_AVATAR, true));
}

// Both flags are set before the walk starts, so the next update takes the standing branch rather
// than starting a second walk.
void HomeScene::walkInGuardian(bool firstTime) {
    UserDefaultManager::getInstance()->setBoolForKey(UserDefaultKeys::IS_FIRST_SHOW_INVITATION_AVATAR, false);
    UserDataManager::getInstance()->setIsAvatarAlreadyShown(true);
    engine::Node* field = getFieldNode();
    auto* avatar = dynamic_cast<Avatar*>(field->getChildByTag(TAG_INVITATION_AVATAR));
    if (!avatar) return;
    avatar->stopAllActions();
    avatar->setPosition(GUARDIAN_OUTSIDE);
    avatar->setVisible(true);
    avatar->setState(AVATAR_WALK, false);
    engine::Weak<HomeScene> self(this);
    engine::Weak<Avatar> weak(avatar);
    // The first time it takes 0.5 + 1 + 0.5 = 2 seconds until the greeting, later 0 + 1 + 0.5 =
    // 1.5 seconds until standing by. The button appears in the last step, once the guardian has
    // arrived.
    avatar->runAction(act::sequence({act::delay(firstTime ? 0.5f : 0.f), act::moveTo(1.f, GUARDIAN_PLACE), act::delay(0.5f),
                                     act::call([self, weak, firstTime] {
                                         if (Avatar* a = weak.get()) a->setState(firstTime ? AVATAR_HELLO : AVATAR_STAND_BY, false);
                                         HomeScene* scene = self.get();
                                         engine::Node* b = scene ? scene->getFieldNode()->getChildByTag(TAG_INVITATION_BUTTON) : nullptr;
                                         if (b) b->setVisible(true);
                                     })}));
}

void HomeScene::walkOutGuardian() {
    ScenarioManager* s = story();
    if (isMyTower() && s->checkUnlockInvitation() && s->checkVisibleEventSchedule() &&
        EventScheduleManager::getInstance()->showInvitationAvatar()) {
        return;
    }
    engine::Node* field = getFieldNode();
    if (engine::Node* button = field->getChildByTag(TAG_INVITATION_BUTTON)) button->setVisible(false);
    auto* avatar = dynamic_cast<Avatar*>(field->getChildByTag(TAG_INVITATION_AVATAR));
    if (!avatar) return;
    // Also cancels a walk-in still under way, whose last step would show the button just hidden
    // above.
    avatar->stopAllActions();
    avatar->setState(AVATAR_WALK, false);
    avatar->runAction(act::sequence({act::moveTo(1.f, GUARDIAN_OUTSIDE), act::hide(), act::call([] {
                                         // Set only when the walk has ended; from then on
                                         // updateInvitationRewardGuardian keeps the guardian
                                         // hidden unless a schedule shows it.
                                         UserDataManager::getInstance()->setIsAvatarAlreadyTapped(true);
                                     })}));
}

}  // namespace tovra
