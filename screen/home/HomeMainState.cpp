// The home controller's creation, lifecycle, mailbox and pending-event handling, bookmarks and
// the day-change reload.
#include "screen/home/HomeMainState.h"

#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/AssetPathLookup.h"
#include "app/BGM.h"
#include "app/EventManager.h"
#include "app/StateManager.h"
#include "app/TitleScene.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "model/PlayerModel.h"
#include "model/TowerOwnerModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Director.h"
#include "platform/engine/FadeTransition.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CommonButton.h"
#include "ui/MessageDialog.h"
#include "view/Avatar.h"
#include "view/Balloon.h"
#include "view/NoticeBoard.h"

namespace tovra {

namespace act = engine::act;

namespace {
constexpr Easing QUAD_OUT = 12;
// The covering states under which the music keeps its volume (they play their own).
bool keepsMusic(const State* covering) {
    if (!covering) return false;
    const std::string name = covering->getName();
    return name == "tovra::WarpzoneState" || name == "tovra::AddTowerDramaState";
}
}  // namespace

HomeMainState* HomeMainState::create(LayerBase* layer, TowerType type, std::shared_ptr<TowerOwnerModel> owner,
                                     HomeScene::MoveType moveType, int eventId) {
    return engine::twoPhaseCreate(new HomeMainState(), [&](HomeMainState* s) {
        return s->init(layer, type, std::move(owner), moveType, eventId);
    });
}

HomeMainState* HomeMainState::createMyTower(LayerBase* layer, HomeScene::MoveType moveType) {
    return create(layer, TOWER_TYPE_PLAYER, nullptr, moveType, 0);
}
HomeMainState* HomeMainState::createOthersTower(std::shared_ptr<TowerOwnerModel> owner, HomeScene::MoveType moveType) {
    return create(nullptr, TOWER_TYPE_PLAYER, std::move(owner), moveType, 0);
}
HomeMainState* HomeMainState::createUnderground(HomeScene::MoveType moveType) {
    return create(nullptr, TOWER_TYPE_UNDERGROUND, nullptr, moveType, 0);
}
HomeMainState* HomeMainState::createCentralTower(HomeScene::MoveType moveType) {
    return create(nullptr, TOWER_TYPE_CENTRAL, nullptr, moveType, 0);
}
HomeMainState* HomeMainState::createEventTower(int eventId, HomeScene::MoveType moveType) {
    return create(nullptr, TOWER_TYPE_EVENT, nullptr, moveType, eventId);
}
HomeMainState* HomeMainState::createDuelTower(HomeScene::MoveType moveType) {
    return create(nullptr, TOWER_TYPE_DUEL, nullptr, moveType, 0);
}
HomeMainState* HomeMainState::createBonusTower(TowerType type, HomeScene::MoveType moveType) {
    return create(nullptr, type, nullptr, moveType, 0);
}

bool HomeMainState::init(LayerBase* layer, TowerType type, std::shared_ptr<TowerOwnerModel> owner,
                         HomeScene::MoveType moveType, int eventId) {
    (void)layer;
    if (!initView(false)) return false;
    eventId_ = eventId;
    type_ = type;
    if (owner) {
        // An owner record without a player leaves the owner id empty.
        auto player = owner->getPlayer();
        ownerUserId_ = player ? player->getId() : "";
        visiting_ = true;
    } else {
        ownerUserId_ = "";
    }
    towerOwner_ = std::move(owner);
    moveType_ = moveType;
    if (visiting_) {
        const bool bookmarked = UserDataManager::getInstance()->getBookmarkPlayer(ownerUserId_) != nullptr;
        addBookmarkButton_ = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_heart0.png"), EVENT_ADD_BOOKMARK);
        if (addBookmarkButton_) {
            addBookmarkButton_->setPosition(engine::Vec2(HEART_X, 810.f));
            addBookmarkButton_->setVisible(!bookmarked);
            addBookmarkButton_->setScale(0.8f);
            addChild(addBookmarkButton_);
        }
        removeBookmarkButton_ =
            CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_heart1.png"), EVENT_REMOVE_BOOKMARK);
        if (removeBookmarkButton_) {
            removeBookmarkButton_->setPosition(engine::Vec2(HEART_X, 810.f));
            removeBookmarkButton_->setVisible(bookmarked);
            removeBookmarkButton_->setScale(0.8f);
            addChild(removeBookmarkButton_);
        }
    }
    return true;
}

HomeScene* HomeMainState::homeScene() { return dynamic_cast<HomeScene*>(StateManager::getInstance()->getScene()); }

void HomeMainState::runIn() {
    HomeScene* scene = homeScene();
    if (!scene) return;
    lockScreen(true);
    engine::Weak<HomeMainState> self(this);
    runAction(act::sequence({scene->getRunInAction(), act::call([self] {
                                 if (HomeMainState* s = self.get()) s->lockScreen(false);
                             })}));
}

void HomeMainState::onEnter() {
    State::onEnter();
    // A warp arrival animates the buttons itself.
    if (moveType_ != HomeScene::MOVE_TYPE_WARP) runIn();
    ResetSwallowTouch(false);
}

void HomeMainState::onExit() { State::onExit(); }

void HomeMainState::onPause(State* coveringState) {
    State::onPause(coveringState);
    if (!keepsMusic(coveringState)) BGM::setVolume(0.25f, 0.3f);
    if (HomeScene* scene = homeScene()) {
        scene->setPropellerVolume(0.f);
        scene->runOutAction();
    }
}

void HomeMainState::onResume() {
    if (addFloorPending_) return;
    State::onResume();
    BGM::resumeVolume(0.3f);
    if (HomeScene* scene = homeScene()) {
        scene->setPropellerVolume(0.01f);
        scene->setMenuUpdateIconVisibility();
    }
    runIn();
    if (!visiting_) return;
    showBookmarkState();
    engine::Weak<HomeMainState> self(this);
    runAction(act::sequence({act::parallel({Between::to(addBookmarkButton_, "x:60", 0.3f, QUAD_OUT),
                                            Between::to(removeBookmarkButton_, "x:60", 0.3f, QUAD_OUT)}),
                             act::call([self] {
                                 HomeMainState* s = self.get();
                                 if (!s) return;
                                 if (s->addBookmarkButton_) s->addBookmarkButton_->setPositionX(HEART_X);
                                 if (s->removeBookmarkButton_) s->removeBookmarkButton_->setPositionX(HEART_X);
                             })}));
}

void HomeMainState::showBookmarkState() {
    const bool bookmarked = UserDataManager::getInstance()->getBookmarkPlayer(ownerUserId_) != nullptr;
    if (addBookmarkButton_) addBookmarkButton_->setVisible(!bookmarked);
    if (removeBookmarkButton_) removeBookmarkButton_->setVisible(bookmarked);
}

void HomeMainState::update(float dt) {
    State::update(dt);
    handleGlobalEvent();
    handleEvent(popEvent());
}

void HomeMainState::handleGlobalEvent() {
    EventManager* mailbox = EventManager::getInstance();
    const int code = int(mailbox->getEvent().event);
    if (code == GLOBAL_REFRESH_BOARD) {
        HomeScene* scene = homeScene();
        if (NoticeBoard* board = scene ? scene->getNoticeBoard() : nullptr) board->refreshNoticeBoard();
        mailbox->clear();
    }
    // Codes 1, 52 and 53 open screens built with the notice board and mail screens; every other
    // code stays in the mailbox for the other pollers.
}

void HomeMainState::handleEvent(StateEvent event) {
    switch (event.event) {
        case EVENT_ADD_BOOKMARK:
            eventAddBookmark();
            break;
        case EVENT_REMOVE_BOOKMARK:
            eventRemoveBookmark();
            break;
        default:
            break;
    }
}

bool HomeMainState::reloadOnDateChange() {
    if (!UserDataManager::getInstance()->shouldReload()) return false;
    MessageDialog* dialog = MessageDialog::create(MasterGameTextModel::get("txt_date_changed"), true, GRAVITY_DEFAULT);
    if (!dialog) return false;
    dialog->setScreenButtonGlobalZOrder(1);
    StateManager::getInstance()->pushState(dialog, [](StateEvent) {
        if (HomeScene* scene = homeScene()) {
            scene->showUI(false);
            scene->lockScreen(true);
        }
        if (engine::Scene* title = TitleScene::createScene()) {
            engine::Director::instance()->replaceScene(engine::FadeTransition::create(1.0f, title));
        }
    });
    return true;
}

void HomeMainState::hideBookMarkButton() {
    if (!visiting_) return;
    engine::Weak<HomeMainState> self(this);
    runAction(act::sequence({act::parallel({Between::to(addBookmarkButton_, "x:-160", 0.3f, QUAD_OUT),
                                            Between::to(removeBookmarkButton_, "x:-160", 0.3f, QUAD_OUT)}),
                             act::call([self] {
                                 HomeMainState* s = self.get();
                                 if (!s) return;
                                 if (s->addBookmarkButton_) s->addBookmarkButton_->setVisible(false);
                                 if (s->removeBookmarkButton_) s->removeBookmarkButton_->setVisible(false);
                             })}));
}

void HomeMainState::eventAddBookmark() {
    engine::Weak<HomeMainState> self(this);
    UserDataManager::getInstance()->addBookmarkUserAsync(ownerUserId_, [self](int status) {
        HomeMainState* s = self.get();
        if (!s || status != 0) return;
        if (s->addBookmarkButton_) s->addBookmarkButton_->setVisible(false);
        if (s->removeBookmarkButton_) s->removeBookmarkButton_->setVisible(true);
        HomeScene* scene = homeScene();
        if (Avatar* avatar = scene ? scene->getTowerAvatar() : nullptr) avatar->setState(16, false);
    });
}

void HomeMainState::eventRemoveBookmark() {
    engine::Weak<HomeMainState> self(this);
    UserDataManager::getInstance()->removeBookmarkUserAsync(ownerUserId_, [self](int status) {
        HomeMainState* s = self.get();
        if (!s || status != 0) return;
        if (s->addBookmarkButton_) s->addBookmarkButton_->setVisible(true);
        if (s->removeBookmarkButton_) s->removeBookmarkButton_->setVisible(false);
    });
}

void HomeMainState::eventBalloon(engine::Action* after) {
    HomeScene* scene = homeScene();
    Balloon* balloon = scene ? scene->getBalloon() : nullptr;
    lockScreen(true);
    runAction(act::sequence({balloon ? balloon->getExplosionAction() : act::delay(0.f), after ? after : act::delay(0.f)}));
}

}  // namespace tovra
