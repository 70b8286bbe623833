/*
 * Fills a list row in two layers: fixed children made once in init, and children of the current
 * guardian that pass through keep into filled_. Both fill methods, setListModel and
 * setSelectModel, begin with clear, which detaches the second layer, and then rebuild it with
 * showGuardian and the add helpers. The cell type and index must be set before setListModel, which
 * reads them to choose the layout and the buttons. A fill ends by dimming the row again if it is
 * inactive, because its new children know nothing of that state.
 */
#include "screen/guardians/GuardianListCell.h"

#include "Classes/Util/Animation/Recursive.h"
#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "app/ColorCode.h"
#include "manager/GuardianDeckManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterAbilityModel.h"
#include "master/MasterCharactorModel.h"
#include "master/MasterGameTextModel.h"
#include "model/GuardianDeckModel.h"
#include "model/GuardianInfoModel.h"
#include "model/GuardianRegularModel.h"
#include "model/PlayerModel.h"
#include "model/StatusModel.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/MoneyPanel.h"
#include "ui/ScreenButton.h"
#include "ui/StaminaPanel.h"
#include "ui/ToggleButton.h"
#include "ui/WindowFactory.h"
#include "view/Avatar.h"

namespace tovra {

const float GuardianListCell::REASON_X = GuardianListCell::WIDTH - 30.f;
const float GuardianListCell::REASON_Y = GuardianListCell::HEIGHT - 35.f;
const float GuardianListCell::WIN_LOSE_STAT_Y = GuardianListCell::HEIGHT / 2.f - 20.f;

namespace {
// Half of the 20 by which a deck position row is taller than a list row (170 - 150), so the raised
// contents stay centred.
constexpr float kRaise = 10.f;
constexpr int kStaminaAlign = 1;
}  // namespace

int GuardianListCell::eventValue(const std::string& guardianId) { return Converter::toInt(guardianId); }

int GuardianListCell::releasePoints(const GuardianInfoModel& guardian) {
    // The two parts add up, and a missing master record adds nothing. A type 2 guardian whose
    // character gives 30 and whose ability gives 20 yields 50; with another type and the same
    // ability it yields 20.
    int points = 0;
    if (guardian.getType() == 2) {
        if (auto character = MasterCharactorModel::create(Converter::toInt(guardian.getArchetype()))) {
            points += character->getGachaPoint();
        }
    }
    if (guardian.getAbilityId() != 0) {
        if (auto ability = MasterAbilityModel::get(guardian.getAbilityId())) points += ability->getGachaPoint();
    }
    return points;
}

GuardianListCell* GuardianListCell::create(const engine::Rect& clip) {
    return engine::twoPhaseCreate(new GuardianListCell(), [&](GuardianListCell* c) { return c->init(clip); });
}

bool GuardianListCell::init(const engine::Rect& clip) {
    if (!ViewBase::init()) return false;
    // Kept for later, because the buttons, check box and tap catcher that need it are made anew at
    // each fill.
    clip_ = clip;
    setContentSize(engine::Size(WIDTH, HEIGHT));
    topLine_ = WindowFactory::createLine(0);
    bottomLine_ = WindowFactory::createLine(static_cast<int>(HEIGHT));
    figure_ = Avatar::create();
    name_ = DefaultLabel::create("No Name", 36.f);
    attackMark_ = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/stat_atk.png"));
    attack_ = DefaultLabel::create("", 24.f);
    defenseMark_ = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/stat_def.png"));
    defense_ = DefaultLabel::create("", 24.f);
    highlight_ = engine::LayerColor::create(engine::Rgba(0, 147, 0, 100), 608.f, HEIGHT);
    // One check covers all fixed children before any of them is attached. The fill code relies on
    // it and uses these pointers without testing them.
    if (!topLine_ || !bottomLine_ || !figure_ || !name_ || !attackMark_ || !attack_ || !defenseMark_ || !defense_ ||
        !highlight_) {
        return false;
    }
    addChild(topLine_, 10);
    addChild(bottomLine_, 10);
    figure_->showShadow(false);
    figure_->setScale(0.4f);
    figure_->setPosition(engine::Vec2(70.f, 20.f));
    figure_->setState(3, false);
    addChild(figure_);
    name_->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    name_->setPosition(engine::Vec2(145.f, 118.f));
    name_->setColor(ColorCode::TEXT);
    addChild(name_);
    // Both stat lines share one layout, the mark at x 145 and its number at 173, and differ only
    // in their height.
    for (auto [mark, label, y] : {std::tuple{attackMark_, attack_, 84.f}, std::tuple{defenseMark_, defense_, 52.f}}) {
        mark->setColor(ColorCode::TEXT);
        mark->setScale(0.4f);
        mark->setPosition(engine::Vec2(145.f, y));
        addChild(mark);
        label->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        label->setPosition(engine::Vec2(173.f, y));
        label->setColor(ColorCode::TEXT);
        addChild(label);
    }
    highlight_->setVisible(false);
    // The negative order draws the highlight behind the figure and the texts.
    addChild(highlight_, -1);
    return true;
}

// Children of a fill are added through here so that removeFilled can find them again. Null passes
// straight through, which lets callers wrap a create call and test the result once.
template <class T>
T* GuardianListCell::keep(T* node, int z) {
    if (node == nullptr) return nullptr;
    addChild(node, z);
    filled_.push_back(node);
    return node;
}

void GuardianListCell::removeFilled() {
    for (engine::Node* node : filled_) node->removeFromParent();
    filled_.clear();
    // Removing a node can free it, so the typed pointers are dropped together with the list. A new
    // pointer to a per-fill child has to be reset here too: setCheck, for one, takes a non-null
    // checkBox_ as proof that the row has a box.
    stamina_ = nullptr;
    lockMark_ = nullptr;
    abilityMark_ = nullptr;
    checkBox_ = nullptr;
    coinPanel_ = nullptr;
    pointPanel_ = nullptr;
    tapCatcher_ = nullptr;
    releaseButton_ = nullptr;
    changeButton_ = nullptr;
    note_ = nullptr;
    // The highlight is a fixed child, so it is hidden here instead of removed.
    highlight_->setVisible(false);
}

void GuardianListCell::raiseOnce() {
    // The shift below is relative to the current position, so a second pass would add up: the name
    // goes from 118 to 128 once and would then go on to 138. Nothing undoes the shift, so a raised
    // row suits further deck position fills only.
    if (raised_) return;
    raised_ = true;
    // The casts give the braced list one element type, which the loop needs to deduce it.
    for (engine::Node* node : {static_cast<engine::Node*>(figure_), static_cast<engine::Node*>(name_),
                               static_cast<engine::Node*>(attackMark_), static_cast<engine::Node*>(attack_),
                               static_cast<engine::Node*>(defenseMark_), static_cast<engine::Node*>(defense_)}) {
        node->setPositionY(node->getPositionY() + kRaise);
    }
    bottomLine_->setPositionY(bottomLine_->getPositionY() + (DECK_HEIGHT - HEIGHT));
    setContentSize(engine::Size(WIDTH, DECK_HEIGHT));
}

void GuardianListCell::showGuardian(const std::shared_ptr<GuardianInfoModel>& guardian, int shownStamina,
                                    int maxStamina) {
    // The guardian must not be null; both fill methods test it before they call.
    std::shared_ptr<PlayerModel> player = guardian->getPlayerModel();
    // The status is refreshed before it is read below, so attack and defence come from the new
    // values. Without a player or a status both show 0.
    if (player) player->updateStatus();
    const auto status = player ? player->getBattleStatus() : nullptr;
    figure_->setVisible(true);
    if (player) figure_->setModel(player, true);
    name_->setString(guardian->getName());
    attack_->setString(std::to_string(status ? status->getAttack() : 0));
    defense_->setString(std::to_string(status ? status->getDefense() : 0));
    attackMark_->setVisible(true);
    defenseMark_->setVisible(true);
    stamina_ = keep(StaminaPanel::create(shownStamina, maxStamina, kStaminaAlign));
    // The panel is new at each fill and so missed the one-time raise; offset_ makes up for it,
    // giving y 30 in a deck position row and 20 elsewhere.
    if (stamina_) stamina_->setPosition(engine::Vec2(145.f, 20.f + offset_));
}

void GuardianListCell::addAbilityMark(int abilityId, float offset) {
    // An id of 0 or less stands for no ability and leaves the row without the mark.
    if (abilityId <= 0) return;
    abilityMark_ = keep(engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_ability.png")), 5);
    if (!abilityMark_) return;
    abilityMark_->setScale(0.5f);
    abilityMark_->setPosition(engine::Vec2(115.f, 120.f + offset));
}

void GuardianListCell::addLockMark() {
    lockMark_ = keep(engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_lock_2.png")), 5);
    if (lockMark_) lockMark_->setPosition(engine::Vec2(580.f, 120.f));
}

DefaultLabel* GuardianListCell::addNote(const std::string& textKey, float size, const engine::Vec2& at) {
    note_ = keep(DefaultLabel::create(MasterGameTextModel::get(textKey), size), 5);
    if (note_) {
        note_->setPosition(at);
        note_->setColor(ColorCode::GRAY_TEXT);
    }
    return note_;
}

CommonButton* GuardianListCell::addButton(const char* texture, int event, int value, const char* caption,
                                          const engine::Vec2& at) {
    CommonButton* button = keep(CommonButton::create(AssetPathLookup::getAssetPath(texture), event, value), 5);
    if (!button) return nullptr;
    // A row can be partly scrolled out of the list, and the clip limits the button to the visible
    // part.
    button->setClippingArea(clip_);
    button->setPosition(at);
    // The caption is a child of the button, so it goes away with it and needs no entry in filled_.
    // If the label can't be made, the button is still returned and works without a caption.
    if (DefaultLabel* label = DefaultLabel::create(MasterGameTextModel::get(caption), 24.f)) {
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        label->setColor(ColorCode::ITEM_OPTION_BUTTON);
        button->addChild(label, 10);
    }
    return button;
}

void GuardianListCell::addTapCatcher(int tapEvent, int tapValue, int longEvent, int longValue) {
    // The list's row size, also on a deck position row that stands 170 high: its top 20 take
    // no touch.
    tapCatcher_ = keep(ScreenButton::create(ScreenButton::TOUCH_MODE_TAP_AND_LONG_PRESS,
                                            engine::Rect(0.f, 0.f, WIDTH, HEIGHT), tapEvent, tapValue, longEvent,
                                            longValue),
                       1);
    if (!tapCatcher_) return;
    tapCatcher_->setPosition(engine::Vec2(WIDTH / 2.f, HEIGHT / 2.f));
    tapCatcher_->setIsColliderFromParentPos(true);
    // The catcher covers the row's buttons and the scrolling area, which need the same touch, so
    // it must not swallow it.
    tapCatcher_->setSwallow(false);
    tapCatcher_->setClippingArea(clip_);
}

void GuardianListCell::addSellPanels(const std::string& guardianId) {
    UserDataManager* users = UserDataManager::getInstance();
    coinPanel_ = keep(MoneyPanel::create(MoneyPanel::COIN, users->getGuardianSellingCoins(guardianId),
                                         MoneyPanel::RIGHT, false, ""),
                      5);
    if (coinPanel_) coinPanel_->setPosition(engine::Vec2(590.f, 70.f));
    // The points come from the user's own record of the guardian, looked up by id, and show 0 when
    // there is none.
    const auto record = users->getGuardianInfo(guardianId);
    pointPanel_ =
        keep(MoneyPanel::create(MoneyPanel::BALL, record ? releasePoints(*record) : 0, MoneyPanel::RIGHT, false, ""), 5);
    if (pointPanel_) pointPanel_->setPosition(engine::Vec2(590.f, 33.f));
}

void GuardianListCell::clear() {
    removeFilled();
    // The ids are emptied before a fill sets them, so a row without a guardian reports no id
    // instead of the previous one.
    guardianInfoId_.clear();
    guardianId_.clear();
    figure_->setVisible(false);
    attackMark_->setVisible(false);
    defenseMark_->setVisible(false);
    name_->setString("");
    attack_->setString("");
    defense_->setString("");
}

void GuardianListCell::setListModel(const Row& row, bool change, bool selection) {
    // The raise comes first because the helpers below place their nodes for a row that is already
    // raised.
    if (cellType_ == CELL_DECK_POSITION) raiseOnce();
    offset_ = cellType_ == CELL_DECK_POSITION ? kRaise : 0.f;
    clear();
    const std::shared_ptr<GuardianInfoModel>& guardian = std::get<0>(row);
    // A free deck position may come without a guardian or with one whose id is empty. Both leave
    // guardianId_ empty, and the figure, stats and stamina stay hidden.
    if (guardian) {
        guardianInfoId_ = guardian->getGuardianInfoId();
        guardianId_ = guardian->getGuardianId();
    }
    // The figure outlives the fill, so health and state left by an exhausted or defeated guardian
    // are reset before the next model goes in.
    figure_->setHealth(0);
    figure_->setState(3, false);
    const int id = eventValue(guardianId_);
    // Outside a battle choice the guardian's own stamina serves as both the shown value and the
    // maximum.
    if (guardian && !guardianId_.empty()) showGuardian(guardian, guardian->getStamina(), guardian->getStamina());
    const bool locked = guardian && guardian->getIsLocked();
    GuardianDeckManager* decks = GuardianDeckManager::getInstance();
    const bool inDeck = decks->isDeckGuardian(guardianId_);

    switch (cellType_) {
    case CELL_DECK_MEMBER:
        if (decks->isCurrentSelectDeckGuardian(guardianId_)) addNote("txt_equip_preset_select", 24.f, {540.f, 32.f});
        // A tap puts the guardian at the position being edited, while a long press opens its
        // sheet.
        addTapCatcher(EVENT_PUT_AT_POSITION, id, EVENT_SHEET, id);
        highlight_->setVisible(decks->isCurrentEditDeckGuardian(guardianId_));
        if (locked) addLockMark();
        break;
    case CELL_DECK_POSITION: {
        changeButton_ =
            addButton("image/ui/btn_powerup.png", EVENT_CHANGE_POSITION, index_, "txt_change_regular", {540.f, 32.f + offset_});
        const auto deck = decks->getCurrentEditDeckModel();
        // Positions fill from 1 upward: a position after a free one cannot be changed yet.
        if (changeButton_) changeButton_->setActive(!(index_ > 0 && (!deck || deck->getGuardianId(index_).empty())));
        // Event 0 makes a tap do nothing, since GuardianListState::update returns at once on it;
        // changing the position is left to the button.
        addTapCatcher(0, 0, EVENT_SHEET, id);
        break;
    }
    case CELL_PLAIN:
    default:
        if (selection) {
            if (inDeck) addNote("txt_select_in_deck", 24.f, {500.f, 32.f});
            if (locked) addLockMark();
            // A locked guardian or one in a deck can't be given up, so it gets its mark or note in
            // place of the check box and the sell panels.
            if (!locked && !inDeck && !guardianId_.empty()) {
                checkBox_ = keep(ToggleButton::create(AssetPathLookup::getAssetPath("image/ui/btn_checkbox.png"),
                                                      AssetPathLookup::getAssetPath("image/ui/icon_check.png"),
                                                      EVENT_CHECK_ON, EVENT_CHECK_OFF, id, id),
                                 5);
                if (checkBox_) {
                    // The box is new and starts unticked, so a tick from before the refill has to
                    // be given again through setCheck.
                    checkBox_->setToggle(false);
                    checkBox_->setScale(0.9f);
                    checkBox_->setPosition(engine::Vec2(575.f, 113.f));
                    checkBox_->setClippingArea(clip_);
                }
                addSellPanels(guardianId_);
            }
        } else {
            if (change) {
                changeButton_ = addButton("image/ui/btn_powerup.png", EVENT_CHANGE_REGULAR, id, "txt_change_regular",
                                          {408.f, 32.f});
            }
            if (inDeck) addNote("txt_select_in_deck", 24.f, {500.f, 32.f});
            if (locked) addLockMark();
            // The same three conditions as for the check box decide whether the release button
            // appears.
            if (!locked && !inDeck && !guardianId_.empty()) {
                releaseButton_ =
                    addButton("image/ui/btn_sell.png", EVENT_RELEASE, id, "txt_let_go_guardian", {540.f, 32.f});
            }
        }
        addTapCatcher(EVENT_SHEET, id, EVENT_SHEET, id);
        break;
    }
    if (guardian) addAbilityMark(guardian->getAbilityId(), offset_);
    // The children just added have full opacity, so an inactive row must be dimmed again.
    if (!active_) setActive(false);
}

void GuardianListCell::setSelectModel(const Row& row, const std::shared_ptr<GuardianRegularModel>& record) {
    offset_ = 0.f;
    clear();
    const std::shared_ptr<GuardianInfoModel>& guardian = std::get<0>(row);
    // Without a guardian the row stays blank and gets no tap catcher, so it posts nothing.
    if (!guardian || guardian->getGuardianId().empty()) return;
    guardianInfoId_ = guardian->getGuardianInfoId();
    guardianId_ = guardian->getGuardianId();
    addAbilityMark(guardian->getAbilityId(), 0.f);
    // Without a record the guardian can't count as exhausted, and its own stamina is shown as
    // full. With a record holding 1 and an own stamina of 3, the panel gets 1 of 3.
    const bool exhausted = record && record->getStamina() < 1;
    showGuardian(guardian, record ? record->getStamina() : guardian->getStamina(), guardian->getStamina());
    if (exhausted) {
        // Health and state are set after showGuardian, because giving the figure its model there
        // starts a stand-by that would replace them.
        figure_->setHealth(1);
        figure_->setState(3, false);
    } else {
        // A fit guardian keeps the stand-by it entered with its model; a defeated one lies down.
        figure_->setHealth(0);
        if (std::get<3>(row)) figure_->setState(10, false);
    }
    const int id = eventValue(guardianId_);
    // The second field of the row says unavailable: the tap is then dropped, the long press still
    // opens the sheet, and the third field picks which reason is shown.
    if (!std::get<1>(row)) {
        addTapCatcher(EVENT_SELECT, id, EVENT_SHEET, id);
    } else {
        note_ = keep(DefaultLabel::create(MasterGameTextModel::get(std::get<2>(row) ? "txt_selected" : "txt_used"), 30.f),
                     5);
        if (note_) {
            note_->setAnchorPoint(engine::Vec2(1.f, 0.5f));
            note_->setPosition(engine::Vec2(REASON_X, REASON_Y));
            note_->setColor(ColorCode::TEXT);
        }
        addTapCatcher(0, 0, EVENT_SHEET, id);
        highlight_->setVisible(true);
    }
    if (!active_) setActive(false);
}

void GuardianListCell::setCheck(bool on) {
    if (checkBox_) checkBox_->setToggle(on);
}

void GuardianListCell::setActive(bool active) {
    active_ = active;
    Recursive::setOpacity(this, active ? 255 : 64);
    // The recursive call also reaches the highlight and would leave it at 255 or 64. It goes back
    // to the alpha 100 it was created with, whether the row is active or not.
    if (highlight_) highlight_->setOpacity(100);
}

}  // namespace tovra
