/*
 * Builds a tower's notice board and fills it from the game's managers. init creates just the
 * labels and buttons that the board type needs and leaves the other pointers null; onEnter then
 * calls refreshNoticeBoard, which writes the texts for that type, and leaves the buttons switched
 * off until setEnableTap(true). The grouping helpers at the top decide which labels exist, and the
 * refresh methods use those labels unchecked, so the two must be changed together. Unread flags
 * are kept in the user defaults, one for each board type.
 */
#include "view/NoticeBoard.h"

#include "Classes/Util/Animation/AnimationFactory.h"
#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/Config.h"
#include "app/SE.h"
#include "manager/ScenarioManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterEventModel.h"
#include "master/MasterFloorEnterModel.h"
#include "master/MasterGameTextModel.h"
#include "model/PlayerModel.h"
#include "model/TowerOwnerModel.h"
#include "model/UserTowersModel.h"
#include "model/VisitorSummaryModel.h"
#include "platform/base/Log.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/home/HomeScene.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "view/CoinBarrel.h"
#include "view/CoinCrowd.h"
#include "view/TwinkleEffect.h"

namespace tovra {

namespace act = engine::act;
using engine::EaseKind;
using engine::TextHAlignment;
using engine::TextVAlignment;

namespace {

std::string text(const char* key) { return MasterGameTextModel::get(key); }

std::string assetPath(const char* name) { return AssetPathLookup::getAssetPath(name); }

// These types get message, sender and note. The refresh code for the own, battle and duel boards
// writes to these labels without a null check, so a type taken out here must lose its refresh code
// too.
bool isMessageBoard(int type) {
    return type == NoticeBoard::BOARD_TYPE_OWN || type == NoticeBoard::BOARD_TYPE_BATTLE ||
           type == NoticeBoard::BOARD_TYPE_ROOM || type == NoticeBoard::BOARD_TYPE_DUEL;
}

// These types get the title, the admission and ungained rows and the coin icon, which their
// refresh code uses unchecked. No type is in both groups.
bool isTowerBoard(int type) {
    return type == NoticeBoard::BOARD_TYPE_OTHER || type == NoticeBoard::BOARD_TYPE_CENTRAL ||
           type == NoticeBoard::BOARD_TYPE_EVENT || type == NoticeBoard::BOARD_TYPE_GOLDEN ||
           type == NoticeBoard::BOARD_TYPE_UNDERGROUND;
}

// Null means that the board gets neither floorCaption nor floorValue. The battle board is the one
// message board with a caption, so its refresh may set floorValue while the duel refresh must not.
const char* floorCaptionKey(int type) {
    switch (type) {
    case NoticeBoard::BOARD_TYPE_OTHER: return "txt_visitors_num";
    case NoticeBoard::BOARD_TYPE_CENTRAL: return "txt_max_floor";
    case NoticeBoard::BOARD_TYPE_BATTLE: return "txt_addable_floor";
    case NoticeBoard::BOARD_TYPE_EVENT: return "txt_event_schedule";
    case NoticeBoard::BOARD_TYPE_GOLDEN: return "txt_addable_floor";
    case NoticeBoard::BOARD_TYPE_UNDERGROUND: return "txt_dungeon_level";
    default: return nullptr;
    }
}

// The event an event-tower board shows; null when there is no such row.
std::shared_ptr<MasterEventModel> shownEvent(HomeScene* scene) {
    // Without a scene the lookup uses id 0. A row whose own id is 0 also counts as no event, so
    // callers need to test for null only.
    auto event = MasterEventModel::create(scene ? scene->getEventTowerId() : 0);
    if (!event || event->getId() == 0) return nullptr;
    return event;
}

// The admission coins of a floor; 0 without a floor-entry row.
int enterCoins(TowerType type, const std::string& towerId, int floor) {
    auto row = ScenarioManager::getInstance()->getCurrentFloorEnterModel(type, towerId, floor);
    if (!row) {
        platform::log(platform::Priority::Warn, "NoticeBoard", "no floor-entry row for tower %d/%s floor %d",
                      int(type), towerId.c_str(), floor);
        return 0;
    }
    return row->getEnterCoins();
}

std::string floorText(int floors) { return Converter::toString(floors) + "F"; }

// Sets the same global z on the node and, by recursion, on its whole subtree. Children added later
// are not covered until the next call.
void liftTree(engine::Node* node, float z) {
    node->setGlobalZOrder(z);
    for (engine::Node* child : node->getChildren()) liftTree(child, z);
}

}  // namespace

NoticeBoard::BoardType NoticeBoard::boardTypeOf(TowerType type, bool* keepsScene) {
    bool keeps = true;
    BoardType board = BOARD_TYPE_OWN;
    switch (type) {
    case TOWER_TYPE_PLAYER: board = BOARD_TYPE_OWN; break;
    case TOWER_TYPE_UNDERGROUND: board = BOARD_TYPE_UNDERGROUND; break;
    case TOWER_TYPE_CENTRAL: board = BOARD_TYPE_CENTRAL; break;
    case TOWER_TYPE_EVENT: board = BOARD_TYPE_EVENT; break;
    case TOWER_TYPE_DUEL: board = BOARD_TYPE_DUEL; break;
    case TOWER_TYPE_GOLDEN: board = BOARD_TYPE_GOLDEN; break;
    // An unlisted tower type still gets the own-tower board, but reports through keepsScene that
    // the scene is not to be used.
    default: keeps = false; break;
    }
    // The out parameter is optional, so callers that need just the board type may pass null.
    if (keepsScene) *keepsScene = keeps;
    return board;
}

NoticeBoard* NoticeBoard::create(TowerType type, HomeScene* scene) {
    bool keeps = true;
    const BoardType board = boardTypeOf(type, &keeps);
    // For an unlisted type the scene is dropped here, so the board works with a null homeScene;
    // the refresh methods check for that.
    return create(board, keeps ? scene : nullptr);
}

NoticeBoard* NoticeBoard::create(BoardType type, HomeScene* scene) {
    return engine::twoPhaseCreate(new NoticeBoard(), [&](NoticeBoard* b) { return b->init(type, scene); });
}

bool NoticeBoard::init(BoardType type, HomeScene* scene) {
    if (!ViewBase::init()) return false;
    boardType = type;
    // Must be set before the list button is decided below, as shownEvent reads the event id from
    // homeScene.
    homeScene = scene;

    engine::Sprite* base = engine::Sprite::create(assetPath("image/home/common/board_base.png"));
    base->setPosition(320, 480);
    addChild(base);
    contentHolder = ViewBase::create();
    contentHolder->setPosition(320, 480);
    addChild(contentHolder);

    // Makes a label inside contentHolder, so the positions passed in are relative to the holder
    // and not to the board. A wrap above 0 fixes the line width and leaves the height open; 0
    // keeps the text unwrapped.
    auto label = [this](const std::string& initial, float size, engine::Vec2 anchor, TextHAlignment h,
                        TextVAlignment v, engine::Vec2 at, float wrap) {
        DefaultLabel* l = DefaultLabel::create(initial, size);
        l->setColor(ColorCode::NOTICE_BOARD_TEXT);
        l->setAnchorPoint(anchor);
        l->setAlignment(h, v);
        l->setPosition(at);
        if (wrap > 0) l->setDimensions(wrap, 0);
        contentHolder->addChild(l);
        return l;
    };
    const auto centre = TextHAlignment::Center;
    const auto top = TextVAlignment::Top;
    if (isMessageBoard(type)) {
        message = label("", 30, {0, 1}, TextHAlignment::Left, top, {-230, 250}, 450);
        sender = label("", 24, {1, 0}, TextHAlignment::Right, TextVAlignment::Bottom, {220, -70}, 0);
        note = label("", 24, {0, 0}, TextHAlignment::Left, TextVAlignment::Bottom, {-230, -40}, 450);
    }
    if (isTowerBoard(type)) {
        title = label("", 28, {0.5f, 1}, centre, top, {0, 250}, 0);
        admissionCaption = label(text("txt_admission"), 28, {0.5f, 1}, centre, top, {0, 200}, 0);
        admissionValue = label("", 28, {0.5f, 0.5f}, centre, TextVAlignment::Center, {0, 140}, 0);
        ungainedCaption = label(text("txt_ungain"), 28, {0.5f, 1}, centre, top, {0, 115}, 0);
        ungainedCount = label("0", 28, {0.5f, 1}, centre, top, {0, 80}, 0);
        coinIcon = engine::Sprite::create(assetPath("image/ui/icon_coin.png"));
        coinIcon->setAnchorPoint({0.65f, 0.45f});
        coinIcon->setScale(0.45f);
        coinIcon->setOpacity(150);
        // The height is fixed once here, while the horizontal position depends on the width of the
        // number and is set by showAdmissionCoins.
        coinIcon->setPositionY(admissionValue->getPositionY());
        contentHolder->addChild(coinIcon);
    }
    if (const char* caption = floorCaptionKey(type)) {
        floorCaption = label(text(caption), 28, {0.5f, 1}, centre, top, {0, 30}, 0);
        floorValue = label("", 28, {0.5f, 1}, centre, top, {0, -5}, 0);
    }

    if (type == BOARD_TYPE_OWN) {
        coinBarrel = CoinBarrel::create();
        // Starts hidden and without taps; onEnter decides whether it shows and setEnableTap
        // whether it reacts.
        coinBarrel->setVisible(false);
        coinBarrel->setOperable(false);
        coinBarrel->setPosition(490, 180);
        coinBarrel->setName("board.coin-barrel");
        addChild(coinBarrel);

        powerStoneButton = CommonButton::create(assetPath("image/ui/icon_power.png"), POWER_STONE_BUTTON_EVENT);
        powerStoneButton->setScale(0.65f);
        powerStoneButton->setName("board.power-stone");
        powerStoneButton->setAnchorPoint({0.5f, 0.f});
        powerStoneButton->setPosition(550, 777);
        powerStoneButton->runAction(act::repeatForever(act::sequence({
            act::ease(EaseKind::QuadInOut, act::rotateTo(0.6f, 5.f)),
            act::ease(EaseKind::QuadInOut, act::rotateTo(0.6f, -10.f)),
        })));
        addChild(powerStoneButton);

        powerStoneUnreadIcon = engine::Sprite::create(assetPath("image/ui/icon_update.png"));
        powerStoneUnreadIcon->setPosition(590, 850);
        powerStoneUnreadIcon->setAnchorPoint({0.348f, 0.289f});
        powerStoneUnreadIcon->runAction(AnimationFactory::notify());
        powerStoneUnreadIcon->setVisible(false);
        addChild(powerStoneUnreadIcon);
    }

    // Exists on every board type. It starts transparent instead of hidden because showUpdateMark
    // and actionForHideUpdateMark work through its opacity.
    updateMark = engine::Sprite::create(assetPath("image/ui/icon_update.png"));
    updateMark->setPosition(500, 600);
    updateMark->setOpacity(0);
    updateMark->setAnchorPoint({0.348f, 0.289f});
    updateMark->setScale(5);
    addChild(updateMark, 3);

    bool withList = type == BOARD_TYPE_OWN || type == BOARD_TYPE_CENTRAL || type == BOARD_TYPE_BATTLE ||
                    type == BOARD_TYPE_GOLDEN || type == BOARD_TYPE_UNDERGROUND || type == BOARD_TYPE_DUEL;
    // An event board gets a list button only if its event has a ranking. This is decided once, so
    // the scene must already know its event tower when the board is created.
    if (type == BOARD_TYPE_EVENT) {
        auto event = shownEvent(homeScene);
        withList = event && event->getRankingType() != MasterEventModel::DUNGEON_RANKING_TYPE_NONE;
    }
    if (withList) {
        listButton = CommonButton::create(assetPath("image/home/common/board_list.png"), LIST_BUTTON_EVENT);
        listButton->setAnchorPoint({0.5f, 0.95f});
        listButton->setName("board.list");
        listButton->setPosition(130, 430);
        // Stays hidden until a refresh finds that board lists may be shown.
        listButton->setVisible(false);
        listButton->runAction(act::repeatForever(act::sequence({
            act::ease(EaseKind::QuadOut, act::rotateTo(0.3f, 7.f)),
            act::ease(EaseKind::ElasticOut, act::rotateTo(3.0f, 0.f)),
            act::delay(1.0f),
        })));
        addChild(listButton);
    }
    return true;
}

void NoticeBoard::onEnter() {
    ViewBase::onEnter();
    // Runs on each entry, so a board that is shown again picks up changed data.
    refreshNoticeBoard();
    if (boardType == BOARD_TYPE_OWN && coinBarrel) {
        auto* scenario = ScenarioManager::getInstance();
        auto* user = UserDataManager::getInstance();
        // Shows the barrel open first; the check below replaces that state when there are coins to
        // collect. The state can also be set while the barrel is still hidden.
        if (scenario->checkVisibleCoinBarrel()) {
            coinBarrel->setVisible(true);
            coinBarrel->setState(CoinBarrel::STATE_OPEN);
        }
        const auto summary = user->getVisitorSummary();
        if (user->shouldShowCoinBarrel() && summary && summary->getGetCoins() >= 1 &&
            scenario->checkVisibleWarpzoneOther()) {
            // Full means more than nine tenths of the capacity: with a capacity of 1000 the limit
            // is 900, so 901 coins show a full barrel and 900 a normal one. With a capacity of 0,
            // a single coin is enough.
            const int max = user->getMaxBarrelCoins();
            // No stored capacity (negative) shows the barrel holding coins, not full.
            const bool full = max >= 0 && summary->getGetCoins() > int(max * 0.9);
            coinBarrel->setState(full ? CoinBarrel::STATE_FULL : CoinBarrel::STATE_NORMAL);
        }
    }
    // Comes after the setup so that each entry ends with the buttons switched off, even if taps
    // were enabled before.
    setEnableTap(false);
}

void NoticeBoard::refreshNoticeBoard() {
    auto* scenario = ScenarioManager::getInstance();
    auto* user = UserDataManager::getInstance();
    switch (boardType) {
    case BOARD_TYPE_OWN: refreshOwnTower(); break;
    case BOARD_TYPE_OTHER: refreshOtherTower(); break;
    case BOARD_TYPE_CENTRAL: {
        // The same height selects the entry price, the ungained items and the floor shown, so the
        // three rows agree.
        const int height = scenario->getCentralTowerHeight();
        title->setString(text("txt_tower_central"));
        showAdmissionCoins(enterCoins(TOWER_TYPE_CENTRAL, "0", height));
        ungainedCount->setString(Converter::toString(user->getUngainedItemsNum(TOWER_TYPE_CENTRAL, "0", height)));
        floorValue->setString(floorText(height));
        break;
    }
    case BOARD_TYPE_BATTLE:
        sender->setString("");
        note->setString("");
        message->setString(text("txt_board_battle_tower"));
        floorValue->setString(floorText(scenario->getBattleTowerHeight()));
        break;
    case BOARD_TYPE_EVENT: refreshEventTower(); break;
    case BOARD_TYPE_GOLDEN: {
        const int height = scenario->getGoldenTowerHeight();
        title->setString(text("txt_tower_golden"));
        admissionValue->setString(text("txt_enter_tower_ticket"));
        // Entry costs a ticket here, so the row holds text instead of a number and the coin icon
        // would not fit it.
        coinIcon->setVisible(false);
        ungainedCount->setString(Converter::toString(user->getUngainedItemsNum(TOWER_TYPE_GOLDEN, "0", height)));
        floorValue->setString(floorText(height));
        break;
    }
    case BOARD_TYPE_UNDERGROUND: {
        const int level = scenario->getTowerLevel(TOWER_TYPE_UNDERGROUND);
        title->setString(text("txt_tower_underground"));
        // The price is looked up for floor 0 whatever the level is; the level counts only for the
        // ungained items and the value shown, which has no \"F\" because it is not a floor.
        showAdmissionCoins(enterCoins(TOWER_TYPE_UNDERGROUND, "0", 0));
        ungainedCount->setString(Converter::toString(user->getUngainedItemOfUnderground(level)));
        floorValue->setString(Converter::toString(level));
        break;
    }
    case BOARD_TYPE_DUEL:
        sender->setString("");
        note->setString("");
        message->setString(text("txt_board_duel_tower"));
        break;
    default: break;  // room boards are filled by setDataForRoom
    }
    // This only switches things on: a later refresh does not hide them again if the check turns
    // false. The null checks cover boards without a list or a note.
    if (scenario->checkVisibleBoardList()) {
        if (listButton) listButton->setVisible(true);
        if (note) note->setVisible(true);
    }
}

void NoticeBoard::refreshOwnTower() {
    auto* scenario = ScenarioManager::getInstance();
    // Must come before updatePowerStoneTwinkle, which makes no twinkle while the button is hidden.
    powerStoneButton->setVisible(scenario->checkVisiblePowerStoneInvite());
    updatePowerStoneTwinkle();

    note->setString("");
    auto from = TemplateModel::create(text("txt_from"));
    from->assign("#1#", text("txt_tower_name"));
    sender->setString(from->toString());

    // With a height of 12, the add text gets 13 as its first number and 12 plus
    // FLOOR_SEPARATE_NORMAL as its second, and the boss text gets 12.
    const int height = UserDataManager::getInstance()->getTowerHeight();
    auto add = TemplateModel::create(text("txt_scenario_add"));
    add->assign("#1#", height + 1);
    add->assign("#2#", height + Config::FLOOR_SEPARATE_NORMAL);
    auto boss = TemplateModel::create(text("txt_scenario_boss"));
    boss->assign("#1#", height);
    // The scenario message may hold the finished add and boss texts as parts, so those two are
    // built first. Master data is replaced last, after all parts have been assigned.
    auto story = TemplateModel::create(scenario->getCurrentScenarioMessage(TOWER_TYPE_PLAYER));
    story->assign("#add#", add->toString());
    story->assign("#boss#", boss->toString());
    story->assign("#current_tower_height#", height);
    story->replaceMasterDataAll();
    message->setString(story->toString());
}

// Reads the flag with true as its default, so an invitation with nothing stored counts as new. The
// flag is not changed here.
void NoticeBoard::updatePowerStoneTwinkle() {
    // Made once, while the invitation is new; a twinkle once made stays with the board.
    if (twinkle || !powerStoneButton->isVisible() ||
        !UserDefaultManager::getInstance()->getBoolForKey(UserDefaultKeys::KEY_NOTICEBOARD_IS_POWER_STONE_FIEST_SHOW,
                                                          true)) {
        return;
    }
    twinkle = TwinkleEffect::create();
    const engine::Size size = powerStoneButton->getMainTextureSize();
    // The texture size is unscaled, so it is multiplied by the button's scale to match what is on
    // screen.
    const float width = size.width * powerStoneButton->getScaleX();
    const float height = size.height * powerStoneButton->getScaleY();
    twinkle->reset(int(width), int(height), 2, 0.8f, 0.6f);
    // The button is anchored at its bottom edge, so half the height is added to reach its middle:
    // a button at 777 that is 130 high on screen puts the twinkle at 842.
    twinkle->setPosition(powerStoneButton->getPositionX(), powerStoneButton->getPositionY() + height * 0.5f);
    addChild(twinkle);
    twinkle->play();
}

void NoticeBoard::refreshOtherTower() {
    auto owner = homeScene ? homeScene->getTowerOwnerInfo() : nullptr;
    // Without an owner each row is given a neutral value, so no text from an earlier refresh stays
    // on the board.
    if (!owner) {
        platform::log(platform::Priority::Warn, "NoticeBoard", "visited tower without an owner");
        title->setString("");
        showAdmissionCoins(0);
        ungainedCount->setString("0");
        floorValue->setString("");
        return;
    }
    auto player = owner->getPlayer();
    // An owner without a player record is shown as anonymous and looked up under tower id \"0\".
    const std::string towerId = player ? player->getId() : "0";
    const std::string name = player ? player->getName() : text("txt_anonymous");
    auto heading = TemplateModel::create(text("txt_tower"));
    heading->assign("#1#", name);
    title->setString(heading->toString());
    showAdmissionCoins(enterCoins(TOWER_TYPE_PLAYER, towerId, owner->getMaxHeight()));
    ungainedCount->setString(Converter::toString(
        UserDataManager::getInstance()->getUngainedItemsNum(TOWER_TYPE_PLAYER, towerId, owner->getMaxHeight())));
    // On this board the floor row holds the number of guests, matching its visitors caption; the
    // owner's greatest height is used just for the price and the ungained items.
    floorValue->setString(Converter::toString(owner->getGuestCount()));
}

void NoticeBoard::refreshEventTower() {
    auto event = shownEvent(homeScene);
    // Set before the event is checked, so the ticket text and the hidden coin also hold for a
    // board without an event.
    admissionValue->setString(text("txt_enter_tower_ticket"));
    coinIcon->setVisible(false);
    if (!event) {
        platform::log(platform::Priority::Warn, "NoticeBoard", "event tower %d has no event row",
                      homeScene ? homeScene->getEventTowerId() : 0);
        title->setString("");
        ungainedCount->setString("0");
        floorCaption->setVisible(false);
        floorValue->setVisible(false);
        return;
    }
    auto* user = UserDataManager::getInstance();
    title->setString(event->getName());
    // A player with no record for this event tower is treated as having reached height 0.
    auto towers = user->getUserTowersModel(TOWER_TYPE_EVENT, event->getId());
    ungainedCount->setString(Converter::toString(user->getUngainedItemsNum(
        TOWER_TYPE_EVENT, Converter::toString(event->getId()), towers ? towers->getMaxHeight() : 0)));
    // An end time of 0 means there is no date to show, so caption and value are hidden together.
    // Setting visibility in both directions also brings the row back after a refresh that found no
    // event.
    const auto end = event->getActualEndTime();
    floorValue->setString(end == 0 ? "" : Converter::getFormattedDateString(end));
    floorCaption->setVisible(end != 0);
    floorValue->setVisible(end != 0);
}

void NoticeBoard::showAdmissionCoins(int coins) {
    admissionValue->setString(Converter::toString(coins));
    // Must follow setString, because the width is that of the new text. The label is centred on
    // its position, so half the width leads to its left edge: at position 0 a number 60 wide puts
    // the icon at -30.
    coinIcon->setPositionX(admissionValue->getPositionX() - admissionValue->getContentSize().width / 2);
}

// Replaces master ids in both texts by names before showing them. A room board keeps these texts
// when it is entered, as its refresh writes none; boards without message labels ignore the call.
void NoticeBoard::setDataForRoom(const std::string& from, const std::string& body) {
    if (sender) sender->setString(Converter::convertMasterIdToName(from));
    if (message) message->setString(Converter::convertMasterIdToName(body));
}

// Taps and drawing order change together: enabled buttons are raised to LIFTED_GLOBAL_Z and
// disabled ones return to 0. Each button is checked because most board types lack some of them.
void NoticeBoard::setEnableTap(bool enable) {
    const float z = enable ? LIFTED_GLOBAL_Z : 0.f;
    if (listButton) {
        listButton->setOperable(enable);
        liftTree(listButton, z);
    }
    if (coinBarrel) {
        coinBarrel->setOperable(enable);
        liftTree(coinBarrel, z);
    }
    if (powerStoneButton) {
        powerStoneButton->setOperable(enable);
        liftTree(powerStoneButton, z);
    }
}

// The key ends in the number of the board type, so boards of one type share a flag, and
// renumbering the types would detach the flags already stored.
std::string NoticeBoard::unreadKey() const {
    return UserDefaultKeys::KEY_NOTICEBOARD_UNREAD_PREFIX + Converter::toString(boardType);
}

// A board type with nothing stored counts as unread.
bool NoticeBoard::isUnRead() const { return UserDefaultManager::getInstance()->getBoolForKey(unreadKey(), true); }

// Stores the flag, despite its name: true marks the board unread, false read.
void NoticeBoard::checkUnRead(bool unread) { UserDefaultManager::getInstance()->setBoolForKey(unreadKey(), unread); }

void NoticeBoard::showUpdateMark(bool force) {
    // Ends a running pulse or fade first, so that it cannot work against the opacity set below.
    updateMark->stopAllActions();
    if (force || isUnRead()) {
        updateMark->setOpacity(255);
        updateMark->runAction(AnimationFactory::notify());
        // A forced mark is also stored as unread, so later calls without force keep showing it
        // until checkUnRead(false).
        checkUnRead(true);
    } else {
        updateMark->runAction(act::fadeTo(0.2f, 0));
    }
}

// The action is bound to the mark, so any node can run it, for example within a longer sequence.
// It leaves the stored unread flag alone.
engine::Action* NoticeBoard::actionForHideUpdateMark() { return act::onTarget(updateMark, act::fadeTo(0.2f, 0)); }

void NoticeBoard::takeCoins(int x, int y, std::function<void()> done) {
    SE::play("se_treasure", 0.5f);
    if (coinBarrel) coinBarrel->setState(CoinBarrel::STATE_OPEN);
    runAction(act::sequence({act::delay(0.2f), act::call([this, x, y, done] {
                                 // The summary is read after the 0.2 second delay, not when the
                                 // method is called, so the payout uses the coins held at that
                                 // moment. Without a summary the crowd is created with 0 coins.
                                 const auto summary = UserDataManager::getInstance()->getVisitorSummary();
                                 if (!summary) {
                                     platform::log(platform::Priority::Warn, "NoticeBoard",
                                                   "no visitor summary; paying out no coins");
                                 }
                                 const int coins = summary ? summary->getGetCoins() : 0;
                                 CoinCrowd* crowd = CoinCrowd::create(coins, x - 100, y - 100, 0, -200, [done] {
                                     if (done) done();
                                 });
                                 if (!crowd) return;
                                 crowd->setPosition(100, 200);
                                 addChild(crowd, 5);
                             })}));
}

void NoticeBoard::showPowerStoneUnreadIcon() {
    // The icon is not a child of the button and would show without it, so the button's visibility
    // is checked. Call this after a refresh, which sets that visibility.
    if (powerStoneUnreadIcon && powerStoneButton && powerStoneButton->isVisible()) powerStoneUnreadIcon->setVisible(true);
}

void NoticeBoard::hidePowerStoneUnreadIcon() {
    if (powerStoneUnreadIcon) powerStoneUnreadIcon->setVisible(false);
}

void NoticeBoard::awakeCoinBarrel() {
    // Only the own-tower board has a barrel; on the others this call and sleepCoinBarrel do
    // nothing.
    if (coinBarrel) coinBarrel->awakeState();
}

void NoticeBoard::sleepCoinBarrel() {
    if (coinBarrel) coinBarrel->sleepState();
}

}  // namespace tovra
