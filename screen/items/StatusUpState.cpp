/*
 * The player shares a pool of points among five statuses and sees the result before accepting it.
 * The opener supplies the pool through setDealPoint and the shown values through setBattleStatus;
 * init does neither. Button events reach update, which moves points between dealPoint and
 * dealStatus, and each such move ends in updateButton, which refreshes buttons and previews. The
 * points left plus the points placed should always equal totalDealPoint. The player's base status
 * gets the points only in commit.
 */
#include "screen/items/StatusUpState.h"

#include <cmath>

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Animation/AnimationFactory.h"
#include "app/ColorCode.h"
#include "app/Config.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/DuelManager.h"
#include "manager/DungeonManager.h"
#include "manager/ScenarioManager.h"
#include "master/MasterAbilityModel.h"
#include "master/MasterFloorStatusLockModel.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "model/PlayerModel.h"
#include "model/StatusModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "rules/TowerType.h"
#include "ui/CommonButton.h"
#include "ui/CounterButton.h"
#include "ui/DefaultLabel.h"
#include "ui/EdgeLabel.h"
#include "ui/MessageButton.h"
#include "ui/Number.h"
#include "ui/StatusIcon.h"
#include "ui/WindowFactory.h"

namespace tovra {

namespace {
constexpr float kMaxLabelWidth = 160.f;
// These three tables and rows share one index: hp, attack, defense, speed, luck. Reordering one
// alone would put a wrong name, help text or highlight on a row.
constexpr const char* kNames[] = {"txt_hp", "txt_attack", "txt_defense", "txt_speed", "txt_luck"};
constexpr const char* kHelps[] = {"txt_about_hp", "txt_about_attack", "txt_about_defense", "txt_about_speed",
                                  "txt_about_luck"};
constexpr const char* kKeys[] = {"hp", "attack", "defense", "speed", "luck"};

// Row 0 is at 645 and row 4 at 205; the dividing line, the help text and the buttons of a row are
// all placed from this value.
float rowY(int index) { return 645.f - 110.f * float(index); }

// Shrinks a label that is too wide: 200 becomes scale 0.8. The scale goes back to 1 first, so a
// label that held a long number returns to full size when its text gets short.
void fitWidth(DefaultLabel* label) {
    if (label == nullptr) return;
    label->setScale(1.f);
    const float width = label->getContentSize().width;
    if (width > kMaxLabelWidth) label->setScale(kMaxLabelWidth / width);
}

// Gives null when the label cannot be created, and then nothing is added; callers that need the
// label must check.
DefaultLabel* addLabel(engine::Node* parent, const std::string& text, float size, float x, float y) {
    DefaultLabel* label = DefaultLabel::create(text, size);
    if (label != nullptr) {
        label->setPosition(x, y);
        parent->addChild(label);
    }
    return label;
}

// Two crossed bars over a forbidden control.
void addCross(engine::Node* parent, float x, float y) {
    for (float angle : {45.f, -45.f}) {
        if (engine::Sprite* bar = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/line.png"))) {
            bar->setPosition(x, y);
            bar->setRotation(angle);
            parent->addChild(bar, 5);
        }
    }
}
}  // namespace

StatusUpState* StatusUpState::create(std::shared_ptr<MasterFloorStatusLockModel> lock) {
    return engine::twoPhaseCreate(new StatusUpState(), [&](StatusUpState* s) { return s->init(lock); });
}

// One press moves 3% of the whole pool, rounded up: 50 points give 1.5 and so 2, and 10 points
// give 0.3 and so 1. Any positive pool gives at least 1, so a press never moves nothing for lack
// of points in the step.
int StatusUpState::stepFor(int totalPoints) { return int(std::ceil(double(totalPoints) * 0.03)); }

// Rows 0 to 4 read config keys 8 to 12, so those keys must stay together and in row order.
int StatusUpState::weightOf(int index) { return Config::getInt(Config::ConfigKey(8 + index)); }

bool StatusUpState::isStatusLocked(int index) const { return PlayerModel::isLockStatus(lockModel, index); }

bool StatusUpState::init(std::shared_ptr<MasterFloorStatusLockModel> lock) {
    if (!initView(true)) return false;
    // A null lock is replaced by the default one, so the rest of the class can use lockModel
    // without a check.
    lockModel = lock ? std::move(lock) : MasterFloorStatusLockModel::createDefault();
    DungeonManager* dungeon = DungeonManager::getInstance();
    const DungeonManager::PlayerPtr player = dungeon->getPlayer();
    if (player == nullptr || lockModel == nullptr) return false;
    const PlayerModel::Abilities abilities = dungeon->getAbilities();
    // The player is brought up to date before the copies below, because the previews are
    // differences from the battle status as it stands here.
    player->updateStatus();
    player->updateAbilityEffect(abilities);
    // A copy: the player's battle status is recomputed in place.
    openedBattleStatus = StatusModel::create();
    for (int i = 0; i < STATUS_COUNT; ++i) openedBattleStatus->setFromIndex(i, player->getBattleStatus()->getFromIndex(i));
    equipmentIncStatus = player->getEquipmentIncValue();
    equipmentMulStatus = player->getEquipmentMulValue();
    dealStatus = StatusModel::create();

    isUnlockDealStatus = ScenarioManager::getInstance()->checkUnlockDealStatus();
    // In the tutorial, or when the lock forbids the automatic split, the points must be placed by
    // hand. Plus and minus are therefore unlocked as well, otherwise neither way of placing them
    // would be open.
    if (dungeon->isDazideveTutorial() || lockModel->getIsLockAuto()) {
        isLockAutoDeal = true;
        isUnlockDealStatus = true;
    }
    // With no open status no point can be placed. OK is then allowed with points left, and commit
    // adds nothing.
    allLocked = lockModel->getUnlockStatusSize() <= 0;

    // Rows whose status the weapon's abilities raise are highlighted.
    if (const auto hand = player->getRightHand()) {
        if (const auto master = MasterItemModel::create(hand)) {
            PlayerModel::Abilities forWeapon;
            // Only abilities aimed at the equip type of the weapon in the right hand count for the
            // highlight. The flags must be set before buildRow, which picks the colours from them.
            for (const auto& pair : abilities) {
                if (pair.second && pair.second->getTargetEquipType() == master->getEquipType()) {
                    forWeapon.push_back(pair);
                }
            }
            for (int i = 0; i < STATUS_COUNT; ++i) {
                abilityTarget[i] = !MasterAbilityModel::getMulArray(forWeapon, kKeys[i]).empty();
            }
        }
    }

    auto* frame = WindowFactory::createGrayWindow(engine::Size(612.f, 920.f));
    mainPage = engine::Node::create();
    helpPage = engine::Node::create();
    poolNumber = Number::create();
    if (frame == nullptr || mainPage == nullptr || helpPage == nullptr || poolNumber == nullptr) return false;
    frame->setPosition(320.f, 480.f);
    addChild(frame);
    // Both pages lie on the same frame, and only one is visible at a time. What is added to the
    // frame itself, such as the icons, the names, the pool number and the auto button, stays
    // visible on both.
    frame->addChild(mainPage, 1);
    frame->addChild(helpPage, 1);
    helpPage->setVisible(false);

    addLabel(frame, MasterGameTextModel::get("txt_status_boost"), 30.f, 306.f, 880.f);
    poolNumber->setScale(3.f);
    poolNumber->setPosition(306.f, 835.f);
    frame->addChild(poolNumber);
    if (!isUnlockDealStatus && !isLockAutoDeal) {
        addLabel(frame, MasterGameTextModel::get("txt_tutorial_status_up_auto"), 30.f, 306.f, 775.f);
        if (DefaultLabel* sub = addLabel(frame, MasterGameTextModel::get("txt_tutorial_status_up_sub"), 24.f,
                                         306.f, 740.f)) {
            sub->setColor(ColorCode::GRAY_TEXT);
        }
    } else {
        guide = addLabel(frame,
                         MasterGameTextModel::get(lockModel->isLockStatusSomeone() ? "txt_lock_status_up"
                                                                                   : "txt_assign_points"),
                         26.f, 306.f, 760.f);
        if (guide != nullptr) {
            guide->setHorizontalAlignment(engine::TextHAlignment::Center);
            guide->setLineHeight(29.f);
        }
    }
    if (engine::Sprite* line = WindowFactory::createLine(695)) frame->addChild(line);

    for (int i = 0; i < STATUS_COUNT; ++i) {
        if (!buildRow(i)) return false;
        if (engine::Sprite* line = WindowFactory::createLine(int(rowY(i) - 60.f))) frame->addChild(line);
        addLabel(helpPage, MasterGameTextModel::get(kHelps[i]), 30.f, 108.f, rowY(i) - 5.f);
    }

    helpButton = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_help.png"), EVENT_HELP);
    okButton = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_ok.png"), EVENT_OK);
    autoButton = MessageButton::create(MasterGameTextModel::get("txt_auto"), EVENT_AUTO, engine::Size(170.f, 60.f));
    resetButton = MessageButton::create(MasterGameTextModel::get("txt_reset"), EVENT_RESET, engine::Size(170.f, 60.f));
    helpClose = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_close.png"), EVENT_HELP_CLOSE);
    if (helpButton == nullptr || okButton == nullptr || autoButton == nullptr || resetButton == nullptr ||
        helpClose == nullptr) {
        return false;
    }
    okButton->setName("status.ok");
    autoButton->setName("status.auto");
    helpButton->setPosition(570.f, 880.f);
    mainPage->addChild(helpButton);
    okButton->setPosition(306.f, 72.f);
    mainPage->addChild(okButton);
    resetButton->setPosition(498.f, 72.f);
    mainPage->addChild(resetButton);
    autoButton->setPosition(114.f, 72.f);
    frame->addChild(autoButton, 2);
    helpClose->setPosition(306.f, 72.f);
    helpPage->addChild(helpClose, 3);
    // The close lies over OK: only the shown page's button takes the finger.
    helpClose->setEnabled(false);

    // Draws attention to the help button at the start of the scenario; showHelp stops the
    // animation when the help is opened.
    if (ScenarioManager::getInstance()->getCurrentScenarioNumber(TowerType(1), false) <= 1) {
        helpButton->runAction(AnimationFactory::attention(helpButton, 0.6f, 1.5f, 1.0f));
    }
    okButton->setActive(false);
    // Auto is decided here once. updateButton does not touch this button, so it stays as set, with
    // a cross over it when forbidden.
    const bool autoAllowed = !isLockAutoDeal && !allLocked;
    autoButton->setEnabled(autoAllowed);
    if (!autoAllowed) addCross(frame, 114.f, 72.f);
    // Sets the first state of the buttons and previews; it needs all five rows and both buttons to
    // exist.
    updateButton();

    setWindow(frame);
    AnimIn(nullptr);
    return true;
}

// Fills rows[i] and adds its parts. The frame is found as the parent of mainPage, so mainPage must
// have been added to it before. The value, preview and buttons go on mainPage and vanish while the
// help text takes their place.
bool StatusUpState::buildRow(int i) {
    const float y = rowY(i);
    const bool locked = isStatusLocked(i);
    Row& row = rows[i];
    engine::Node* frame = mainPage->getParent();
    // Statuses 0..4 of the icon kinds are hp, attack, defense, speed and luck, as the rows.
    row.icon = StatusIcon::create(i, 0, !locked);
    if (row.icon == nullptr) return false;
    row.icon->setPosition(50.f, y);
    frame->addChild(row.icon);
    row.name = EdgeLabel::create(MasterGameTextModel::get(kNames[i]), 24.f);
    if (row.name != nullptr) {
        row.name->setPosition(50.f, y - 40.f);
        frame->addChild(row.name);
    }
    row.value = addLabel(mainPage, "", 36.f, 100.f, y - 5.f);
    row.preview = addLabel(mainPage, "", 36.f, 260.f, y - 5.f);
    // Both buttons carry the row index as the event's value, which update passes on to minus or
    // plus.
    row.minus = CounterButton::create(AssetPathLookup::getAssetPath("image/ui/btn_minus.png"), EVENT_MINUS, i);
    row.plus = CounterButton::create(AssetPathLookup::getAssetPath("image/ui/btn_plus.png"), EVENT_PLUS, i);
    // The names count from 1: row 0 is "status.plus.1".
    if (row.plus) row.plus->setName("status.plus." + std::to_string(i + 1));
    if (row.name == nullptr || row.value == nullptr || row.preview == nullptr || row.minus == nullptr ||
        row.plus == nullptr) {
        return false;
    }
    row.value->setColor(abilityTarget[i] ? ColorCode::YELLOW : ColorCode::TEXT);
    row.preview->setColor(abilityTarget[i] ? ColorCode::YELLOW : ColorCode::WHITE);
    // Comes after the highlight colours, so a locked row looks disabled even when the weapon's
    // abilities raise its status.
    if (locked) {
        row.name->setMainColor(ColorCode::DISABLE);
        row.value->setColor(ColorCode::DISABLE);
        addCross(mainPage, 500.f, y - 5.f);
    }
    row.minus->setColor(engine::Rgb{255, 0, 0});
    row.minus->setPosition(450.f, y - 5.f);
    mainPage->addChild(row.minus);
    row.plus->setColor(engine::Rgb{102, 255, 0});
    row.plus->setPosition(550.f, y - 5.f);
    mainPage->addChild(row.plus);

    const int inc = equipmentIncStatus->getFromIndex(i);
    const int mul = equipmentMulStatus->getFromIndex(i);
    // The multiplier is a percentage in which 100 means no change. An increase of 5 with a
    // multiplier of 100 adds only " +5" to the note; with 0 and 100 there is no note at all.
    if (inc >= 1 || mul != 100) {
        std::string note = MasterGameTextModel::get("txt_equipped");
        if (inc >= 1) note += " +" + std::to_string(inc);
        if (mul != 100) note += " \xC3\x97" + std::to_string(mul) + "%";
        if (DefaultLabel* label = addLabel(mainPage, note, 24.f, 100.f, y - 40.f)) label->setColor(ColorCode::GRAY_TEXT);
    }
    return true;
}

// Sets the pool and the total together; a negative number counts as 0. Points already placed are
// not cleared, so call it before any are.
void StatusUpState::setDealPoint(int points) {
    dealPoint = points < 0 ? 0 : points;
    totalDealPoint = dealPoint;
    showPool();
    updateButton();
}

// Changes only the value labels. The previews compare with the status copied in init, not with
// this one. A null status leaves the old texts standing.
void StatusUpState::setBattleStatus(std::shared_ptr<StatusModel> status) {
    battleStatus = std::move(status);
    if (battleStatus == nullptr) return;
    for (int i = 0; i < STATUS_COUNT; ++i) {
        rows[i].value->setString(std::to_string(battleStatus->getFromIndex(i)));
        fitWidth(rows[i].value);
    }
}

std::string StatusUpState::getPreviewText(int index) const {
    return index >= 0 && index < STATUS_COUNT ? previews[index] : std::string();
}

void StatusUpState::showPool() {
    if (poolNumber != nullptr) poolNumber->setNumber(dealPoint);
}

// The step comes from the whole pool, not from what is left, so its size stays the same from press
// to press. The last press takes the remainder: with a total of 100 the step is 3, and with 2
// points left it moves 2.
void StatusUpState::plus(int i) {
    if (dealPoint == 0 || isStatusLocked(i) || !isUnlockDealStatus) return;
    const int step = stepFor(totalDealPoint);
    const int moved = step < dealPoint ? step : dealPoint;
    dealPoint -= moved;
    dealStatus->setFromIndex(i, dealStatus->getFromIndex(i) + moved);
    showPool();
    updateButton();
}

// Returns to the pool the amount decrementFromIndex reports, which can differ from the step when
// the row holds less. No lock check is needed: a locked row never gets points, so it leaves at the
// first test.
void StatusUpState::minus(int i) {
    if (dealStatus->getFromIndex(i) == 0 || !isUnlockDealStatus) return;
    dealPoint += dealStatus->decrementFromIndex(i, stepFor(totalDealPoint));
    showPool();
    updateButton();
}

// Shares the whole pool evenly among the open rows and overwrites what was placed by hand. The
// remainder goes one point each to the first open rows: 17 points over three rows give q = 5 and r
// = 2, so 6, 6 and 5.
void StatusUpState::dealAuto() {
    const int n = lockModel->getUnlockStatusSize();
    if (n <= 0 || isLockAutoDeal) return;  // nothing to give points to, or the split is forbidden
    const int q = totalDealPoint / n;
    int r = totalDealPoint % n;
    for (int i = 0; i < STATUS_COUNT; ++i) {
        // Locked rows are set to 0 and do not use up the remainder, so the sum still matches the
        // total that is then taken from the pool.
        if (isStatusLocked(i)) {
            dealStatus->setFromIndex(i, 0);
        } else if (r > 0) {
            dealStatus->setFromIndex(i, q + 1);
            --r;
        } else {
            dealStatus->setFromIndex(i, q);
        }
    }
    dealPoint = 0;
    showPool();
    updateButton();
}

void StatusUpState::dealReset() {
    dealPoint = totalDealPoint;
    for (int i = 0; i < STATUS_COUNT; ++i) dealStatus->setFromIndex(i, 0);
    showPool();
    updateButton();
}

// Brings the buttons and previews in line with dealPoint and dealStatus; every method that changes
// them must end here. Until init has made the OK button it returns at once, which lets
// setDealPoint reach it early.
void StatusUpState::updateButton() {
    if (okButton == nullptr) return;
    // OK needs the pool to be used up, unless every status is locked. Only the active flag is set
    // here; showHelp controls the enabled flag, so the two do not overwrite each other.
    okButton->setActive(dealPoint == 0 || allLocked);
    resetButton->setEnabled(dealPoint != totalDealPoint);
    for (int i = 0; i < STATUS_COUNT; ++i) {
        const bool locked = isStatusLocked(i);
        rows[i].minus->setEnabled(!locked && isUnlockDealStatus && dealStatus->getFromIndex(i) >= 1);
        rows[i].plus->setEnabled(!locked && isUnlockDealStatus && dealPoint != 0);
    }

    const DungeonManager::PlayerPtr player = DungeonManager::getInstance()->getPlayer();
    if (player == nullptr) return;
    // The preview works on a new status object, so the player's base status is not written. Each
    // placed point counts with its row's weight: base 10 with 4 points of weight 3 gives 22.
    auto base = StatusModel::create();
    const auto current = player->getBaseStatus();
    for (int i = 0; i < STATUS_COUNT; ++i) {
        base->setFromIndex(i, current->getFromIndex(i) + dealStatus->getFromIndex(i) * weightOf(i));
    }
    // Equipment and abilities act on the raised base, so the preview can grow by more than the
    // points times the weight.
    const auto preview =
        player->calculateAbilityEffect(player->calculateStatus(base), DungeonManager::getInstance()->getAbilities());
    for (int i = 0; i < STATUS_COUNT; ++i) {
        const int increase = preview->getFromIndex(i) - openedBattleStatus->getFromIndex(i);
        // No difference gives an empty text; 57 against 50 at opening gives "+7".
        previews[i] = increase == 0 ? std::string() : "+" + std::to_string(increase);
        rows[i].preview->setString(previews[i]);
        fitWidth(rows[i].preview);
    }
}

// Close and OK lie at the same place, so their enabled flags are always switched in opposite
// directions.
void StatusUpState::showHelp(bool show) {
    helpShown = show;
    mainPage->setVisible(!show);
    helpPage->setVisible(show);
    if (helpClose != nullptr) helpClose->setEnabled(show);
    if (okButton != nullptr) okButton->setEnabled(!show);
    if (show && helpButton != nullptr) {
        // Stopping the animation can leave the button at any size it passed through, so the scale
        // is set back.
        helpButton->stopAllActions();
        helpButton->setScale(1.f);
    }
}

void StatusUpState::commit() {
    // A second OK during the out animation would otherwise add the same points again.
    if (closing) return;
    closing = true;
    SE::play("se_yes", 0.5f);
    DungeonManager* dungeon = DungeonManager::getInstance();
    if (!allLocked) {
        // The player receives the points placed, not the weighted values. In a duel tower the same
        // points also go to DuelManager.
        if (const auto player = dungeon->getPlayer()) player->addBaseStatusPoint(dealStatus);
        if (dungeon->getTowerType() == TOWER_TYPE_DUEL) DuelManager::getInstance()->setStatus(dealStatus);
    }
    AnimOut([] { StateManager::getInstance()->popState(); });
}

void StatusUpState::update(float dt) {
    (void)dt;
    const StateEvent e = popEvent();
    switch (e.event) {
    case EVENT_OK:
        // The event alone is not enough: the active flag tells whether the pool is used up or
        // everything is locked.
        if (okButton->getActive()) commit();
        break;
    case EVENT_AUTO:
        // The auto button stays on the frame while the help is shown, so the main page is brought
        // back first to let the player see the split.
        showHelp(false);
        dealAuto();
        break;
    case EVENT_RESET:
        dealReset();
        break;
    case EVENT_HELP:
        SE::play("se_click", 0.3f);
        showHelp(true);
        break;
    case EVENT_HELP_CLOSE:
        SE::play("se_click", 0.3f);
        showHelp(false);
        break;
    case EVENT_PLUS:
        // The value becomes an index into the rows, so anything outside 0 to STATUS_COUNT - 1 is
        // dropped here; plus and minus do not check it themselves.
        if (e.value >= 0 && e.value < STATUS_COUNT) plus(e.value);
        break;
    case EVENT_MINUS:
        if (e.value >= 0 && e.value < STATUS_COUNT) minus(e.value);
        break;
    default:
        break;
    }
}

}  // namespace tovra
