/*
 * Lets the player set start floor, tower level and potions for a tower, prices the entry and asks
 * the dungeon manager to start it. init picks a layout, builds the rows and hides those the tower
 * kind does not use; update then turns button events into changes of the chosen values, and the
 * update... methods carry these into labels, buttons and the pay panel. confirm checks the choice,
 * startRequest sends it after the out animation and onStarted handles the answer. In skip mode no
 * window is built and the first update goes straight to the request. leaving_ marks a window on
 * its way out, after which events are no longer taken.
 */
#include "screen/home/EnterTowerState.h"

#include <algorithm>
#include <cstdio>

#include "app/BGM.h"
#include "app/ColorCode.h"
#include "app/Config.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "app/TitleScene.h"
#include "app/ViewBase.h"
#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "Classes/Util/TemplateModel.h"
#include "manager/DungeonManager.h"
#include "manager/GuardianDeckManager.h"
#include "manager/ScenarioManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterEventModel.h"
#include "master/MasterFloorEnterModel.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "master/MasterScenarioModel.h"
#include "master/MasterTicketModel.h"
#include "master/MasterTowerConfigModel.h"
#include "master/MasterTowerLevelModel.h"
#include "model/PlayerModel.h"
#include "model/TowerOwnerModel.h"
#include "model/UserTicketModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/FadeTransition.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/DungeonScene.h"
#include "screen/guardians/GuardianDeckSelectState.h"
#include "screen/home/DecorationScene.h"
#include "screen/home/EnterTowerChangeDialog.h"
#include "screen/home/HomeScene.h"
#include "screen/items/EquipmentState.h"
#include "ui/CircleButton.h"
#include "ui/CommonButton.h"
#include "ui/CounterButton.h"
#include "ui/DefaultLabel.h"
#include "ui/MessageDialog.h"
#include "ui/MoneyPanel.h"
#include "ui/Number.h"
#include "ui/PayingCoinsDialogPanel.h"
#include "ui/TicketShopButton.h"
#include "ui/Window.h"
#include "view/Avatar.h"

namespace tovra {

namespace act = engine::act;

namespace {

constexpr Easing kBackOut = 42;
constexpr engine::Rgb kPotionBorder{0, 100, 0};

std::string text(const char* key) { return MasterGameTextModel::get(key); }

int asNumber(const std::string& id) { return Converter::toInt(id); }

// Null when the running scene is not a HomeScene, so callers test the result and have a path
// without the home's zoom and wallet buttons.
HomeScene* homeScene() { return dynamic_cast<HomeScene*>(StateManager::getInstance()->getScene()); }

// Adds a centred caption 65 units above the row's own origin. The row must not be null; the result
// is null when the label could not be made.
DefaultLabel* caption(ViewBase* row, const std::string& words) {
    DefaultLabel* label = DefaultLabel::create(words, 28.f);
    if (!label) return nullptr;
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(engine::Vec2(0.f, 65.f));
    label->setColor(ColorCode::TEXT);
    row->addChild(label);
    return label;
}

CommonButton* button(engine::Node* parent, const char* texture, int event, float x, float y) {
    CommonButton* b = CommonButton::create(AssetPathLookup::getAssetPath(texture), event);
    if (!b) return nullptr;
    b->setPosition(engine::Vec2(x, y));
    parent->addChild(b);
    return b;
}

// Scale pulse of a refreshed number: from `from` back to `to` over 0.2 s.
void pulse(engine::Node* node, float from, float to) {
    if (!node) return;
    // A quick second tap would otherwise leave two scale actions working on the same node.
    node->stopAllActions();
    node->setScale(from);
    // The target goes to Between as text, for example "scale:1.900000" for 1.9. It has to be the
    // size the view was given when it was built, or the view would stay at another size after its
    // first pulse.
    char spec[32];
    std::snprintf(spec, sizeof spec, "scale:%f", to);
    node->runAction(Between::to(node, spec, 0.2f, kBackOut));
}

}  // namespace

EnterTowerState* EnterTowerState::create(std::shared_ptr<PlayerModel> player, TowerType towerType, int towerHeight,
                                         int enterCoins, int potionCoins, int startFloor, bool skipWindow,
                                         const std::string& towerId) {
    // The lambda captures the parameters by reference and moves player out of them, so it must run
    // before create returns and no more than once.
    return engine::twoPhaseCreate(new EnterTowerState(), [&](EnterTowerState* s) {
        return s->init(std::move(player), towerType, towerHeight, enterCoins, potionCoins, startFloor, skipWindow,
                       towerId);
    });
}

bool EnterTowerState::init(std::shared_ptr<PlayerModel> player, TowerType towerType, int towerHeight, int enterCoins,
                           int potionCoins, int startFloor, bool skipWindow, const std::string& towerId) {
    if (!initDialog(true)) return false;
    player_ = std::move(player);
    towerType_ = towerType;
    towerHeight_ = towerHeight;
    enterCoins_ = enterCoins;
    potionCoins_ = potionCoins;
    startFloor_ = startFloor;
    skipWindow_ = skipWindow;
    towerId_ = towerId;
    towerLevel_ = 1;
    potionCount_ = 0;
    requiredLevel_ = 1;
    // Skip mode needs no more than the values stored so far. panel_, window_ and the row views
    // stay null, which is why methods reached in both modes test for them.
    if (skipWindow_) return true;

    ticketTower_ = towerType_ == TOWER_TYPE_EVENT || towerType_ == TOWER_TYPE_DUEL || towerType_ == TOWER_TYPE_GOLDEN;
    // Reads the tower kind, start floor and tower id from the members, so it has to follow their
    // assignment above.
    if (ticketTower_) ticketsNeeded_ = ticketsNeededAt();

    UserDataManager* user = UserDataManager::getInstance();
    event_ = MasterEventModel::create(asNumber(towerId_));
    // The configuration of this tower, keyed as the home controller keys it: (player, kind, tower).
    config_ = MasterTowerConfigModel::get(asNumber(user->getUid()), towerType_, asNumber(towerId_));
    // An event tower uses the level pattern of its event; other kinds, and an event tower whose
    // event was not found, use the default pattern.
    levels_ = MasterTowerLevelModel::create(towerType_ == TOWER_TYPE_EVENT && event_ ? event_->getTowerLevelPatternId()
                                                                                     : DEFAULT_LEVEL_PATTERN);
    // The level can be chosen once the event has at least two levels and the player's cleared
    // height equals the event's full height. With a height of 50, a cleared height of 49 still
    // leaves the level at 1.
    levelSelectable_ = towerType_ == TOWER_TYPE_EVENT && event_ && event_->getMaxTowerLevel() >= 2 &&
                       user->getClearedHeight(TOWER_TYPE_EVENT, towerId_) == event_->getMaxTowerHeight();
    // The order matters from here: the level row gives the potion limit used by the potion row,
    // and chooseLayout reads levelSelectable_ and potionsUnlocked_.
    selectLevelRow();
    potionsUnlocked_ = ScenarioManager::getInstance()->checkVisblePotion();
    chooseLayout();

    const int height = getPreferedWindowHeight();
    initPayCoinPanel(height);
    // window_ belongs to the panel, so both are missing when the panel could not be created, and
    // nothing below can be built without them.
    if (!panel_ || !window_) return false;
    const float width = window_->getSize().width;

    decoButton_ = button(window_, "image/ui/btn_deco.png", EVENT_DECORATION, 42.f, float(height - 35));
    if (decoButton_) decoButton_->setVisible(isVisibleDecoButton());
    if (decoButton_) decoButton_->setName("entry.decoration");
    presetButton_ = button(window_, "image/ui/btn_set.png", EVENT_PRESET, 570.f, float(height - 35));
    if (presetButton_) {
        presetFigure_ = Avatar::create();
        if (presetFigure_) {
            presetFigure_->setModel(user->getPlayerModel(-1), false);
            presetFigure_->setScale(0.35f);
            presetFigure_->showShadow(false);
            presetFigure_->setPosition(engine::Vec2(0.f, -40.f));
            presetButton_->addChild(presetFigure_);
        }
    }
    updatePresetButton();

    // Both notices sit at the same spot near the bottom edge, so whoever shows one has to hide the
    // other. They are made before the rows because initTicketFare already runs updateTicket, which
    // shows or hides the ticket notice.
    for (DefaultLabel** notice : {&ticketNotice_, &scenarioNotice_}) {
        *notice = DefaultLabel::create(notice == &ticketNotice_ ? text("txt_enter_tower_ticket_less") : "", 24.f);
        if (!*notice) return false;
        (*notice)->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        (*notice)->setPosition(engine::Vec2(width / 2.f, 50.f));
        (*notice)->setColor(ColorCode::RED);
        (*notice)->setVisible(false);
        window_->addChild(*notice, 5);
    }
    initWindowHeader();

    // Row heights per layout and kind: ticket fare, enter fare, floor, level, potions.
    struct Heights {
        int at[ROW_COUNT];
    };
    // Ticket fare and enter fare share one height in layouts 2 to 4, as ticketTower_ hides one of
    // them below. In layout 1 the ticket row and the floor row share 80: a duel shows its tickets
    // there, the player's own tower its floor.
    Heights h{};
    const bool own = isOwnTower();
    switch (layout_) {
    case 4: h = {{590, 590, 450, 290, 150}}; break;
    case 3: h = {{450, 450, 310, ROW_OUT_OF_SIGHT, 150}}; break;
    case 2:
        // Enter fare and floor overlap at 310 here. The own tower hides the fare and keeps the
        // floor, while the golden tower hides both and shows its tickets at that height.
        if ((towerType_ == TOWER_TYPE_PLAYER && own) || towerType_ == TOWER_TYPE_GOLDEN) {
            h = {{310, 310, 310, ROW_OUT_OF_SIGHT, 150}};
        } else if (towerType_ == TOWER_TYPE_UNDERGROUND) {
            h = {{310, 310, ROW_OUT_OF_SIGHT, ROW_OUT_OF_SIGHT, 160}};
        } else {
            h = {{310, 310, 170, ROW_OUT_OF_SIGHT, ROW_OUT_OF_SIGHT}};
        }
        break;
    default: h = {{80, ROW_OUT_OF_SIGHT, 80, ROW_OUT_OF_SIGHT, ROW_OUT_OF_SIGHT}}; break;
    }
    // Rows are built for every kind, also those hidden just below, so the refreshers find the same
    // views whatever the layout.
    initTicketFare(h.at[ROW_TICKET]);
    initEnterFare(h.at[ROW_ENTER]);
    initFloorSelector(h.at[ROW_FLOOR]);
    initTowerLevel(h.at[ROW_LEVEL]);
    initPotionSelector(h.at[ROW_POTION]);

    // Rows a kind does not use.
    if (ticketTower_) {
        hideEnterFeeNode();
    } else {
        hideTicketNode();
    }
    if (!levelSelectable_) hideTowerLvNode();
    if (!potionsUnlocked_) hidePotionNode();
    // Hiding by layout comes on top of the hiding by kind above; a row may be hidden twice, which
    // changes nothing further.
    if (layout_ == 2) {
        if ((towerType_ == TOWER_TYPE_PLAYER && own) || towerType_ == TOWER_TYPE_GOLDEN) hideEnterFeeNode();
        if (towerType_ == TOWER_TYPE_UNDERGROUND || towerType_ == TOWER_TYPE_GOLDEN) hideFloorNode();
    } else if (layout_ == 1) {
        // Layout 1 has a single row and no price: it serves the duel and the own tower before
        // potions are unlocked.
        hidePotionNode();
        hideEnterFeeNode();
        if (MoneyPanel* price = panel_->getPriceMoney()) price->setVisible(false);
        if (engine::Sprite* line = panel_->getSeparator()) line->setVisible(false);
        if (engine::Node* shortage = panel_->getShortageNode()) shortage->setVisible(false);
        if (ticketTower_) hideFloorNode();
    }
    if (levelSelectable_) updateTowerLvNum(false);
    // Has to come after initTicketFare: with enough tickets updateTicket switches payment on, and
    // a scenario refusal must have the last word.
    updateEnterScenario();
    setWindow(window_);
    return true;
}

// A missing player counts as someone else's tower.
bool EnterTowerState::isOwnTower() const {
    return towerType_ == TOWER_TYPE_PLAYER && player_ && player_->getId() == UserDataManager::getInstance()->getUid();
}

void EnterTowerState::chooseLayout() {
    switch (towerType_) {
    case TOWER_TYPE_PLAYER:
        // Unlocked potions add one row. The own tower shows the floor alone (1) or floor and
        // potions (2); another player's tower also has the fare, which gives 2 or 3.
        layout_ = isOwnTower() ? (potionsUnlocked_ ? 2 : 1) : (potionsUnlocked_ ? 3 : 2);
        break;
    case TOWER_TYPE_UNDERGROUND: layout_ = 2; break;
    case TOWER_TYPE_CENTRAL: layout_ = potionsUnlocked_ ? 3 : 2; break;
    // Level choice takes layout 4 whether or not potions are unlocked; init then hides the potion
    // row by itself.
    case TOWER_TYPE_EVENT: layout_ = levelSelectable_ ? 4 : (potionsUnlocked_ ? 3 : 2); break;
    case TOWER_TYPE_DUEL: layout_ = 1; break;
    case TOWER_TYPE_GOLDEN: layout_ = 2; break;
    default: layout_ = 2; break;
    }
}

// These heights belong to the row heights in init. Layout 3 is 600 high and its top row at 450 has
// its line at 540, so a change here needs a look at both.
int EnterTowerState::getPreferedWindowHeight() const {
    switch (layout_) {
    case 1: return 230;
    case 2: return 460;
    case 3: return 600;
    case 4: return 740;
    default: return 600;
    }
}

std::string EnterTowerState::getTowerName() const {
    switch (towerType_) {
    case TOWER_TYPE_UNDERGROUND: {
        const std::string name = text("txt_tower_underground");
        const int level = ScenarioManager::getInstance()->getTowerLevel(TOWER_TYPE_UNDERGROUND);
        // The first level is shown without a suffix; level 3 gives the name followed by " Lv.3".
        // snprintf cuts a name that does not fit the buffer.
        if (level < 2) return name;
        char buffer[256];
        std::snprintf(buffer, sizeof buffer, "%s Lv.%d", name.c_str(), level);
        return buffer;
    }
    case TOWER_TYPE_CENTRAL: return text("txt_tower_central");
    case TOWER_TYPE_EVENT: return event_ ? event_->getName() : "";
    case TOWER_TYPE_DUEL: return text("txt_tower_duel");
    case TOWER_TYPE_GOLDEN: return text("txt_tower_golden");
    default: {
        auto words = TemplateModel::create(text("txt_tower_other"));
        words->assign("#1#", player_ ? player_->getName() : "");
        return words->toString();
    }
    }
}

void EnterTowerState::selectLevelRow() {
    // Cleared first, so a level without a row leaves level_ null rather than on the previous
    // level. Null then means no potions in updatePotionNum and no allowed equipment in confirm.
    level_.reset();
    for (const auto& row : levels_) {
        if (row && row->getLevel() == towerLevel_) {
            level_ = row;
            return;
        }
    }
}

std::shared_ptr<MasterFloorEnterModel> EnterTowerState::floorEnterRow() const {
    // The row depends on the block of the start floor, so callers ask again after a floor change
    // instead of keeping the result.
    return MasterFloorEnterModel::get(towerType_, blockIndexOf(startFloor_), 0, asNumber(towerId_));
}

int EnterTowerState::ticketsNeededAt() const {
    auto row = floorEnterRow();
    // Without a row the entry needs no tickets, and updateTicket then counts even an empty stock
    // as enough.
    return row ? row->getTicketCount() : 0;
}

// --- views ---

void EnterTowerState::initPayCoinPanel(int height) {
    panel_ = PayingCoinsDialogPanel::create(engine::Size(Window::DEFAULT_WINDOW_WIDTH, float(height)), "");
    if (!panel_) return;
    // Half the height goes into the position: 230 gives a y of 290, 740 gives 545.
    panel_->setPosition(engine::Vec2(320.f, float(height) / 2.f + 175.f));
    addChild(panel_);
    window_ = panel_->getWindow();
    if (towerType_ == TOWER_TYPE_DUEL) {
        if (MoneyPanel* price = panel_->getPriceMoney()) price->setVisible(false);
        if (engine::Sprite* line = panel_->getSeparator()) line->setVisible(false);
        if (engine::Node* shortage = panel_->getShortageNode()) shortage->setVisible(false);
    } else {
        // This is the fare alone; setPrice replaces it by fare plus potions as soon as
        // updatePotionNum runs.
        panel_->setPrice(enterCoins_);
    }
}

void EnterTowerState::initWindowHeader() {
    if (window_) window_->setTextHeader(getTowerName(), Window::CENTER, true);
}

// Places a row and its separator line, 90 above the row's origin: a row at 310 has its line at
// 400. Both are kept under the row's index so that hideRow finds them. On null the init methods
// return early and their views stay null, hence the tests in the refreshers.
ViewBase* EnterTowerState::addRow(Row row, int y) {
    ViewBase* node = ViewBase::create();
    if (!node || !window_) return nullptr;
    node->setPosition(engine::Vec2(window_->getSize().width / 2.f, float(y)));
    window_->addChild(node, 2);
    rows_[row] = node;
    rowLines_[row] = window_->addLine(y + 90);
    return node;
}

// The line goes with its row, or a stray separator would stay in the window. The row's views are
// kept, so refreshers go on writing to them while it is hidden.
void EnterTowerState::hideRow(Row row) {
    if (ViewBase* node = rows_[row]) {
        node->setVisible(false);
        node->setOperable(false);
    }
    if (engine::Sprite* line = rowLines_[row]) line->setVisible(false);
}

void EnterTowerState::initTicketFare(int y) {
    ViewBase* row = addRow(ROW_TICKET, y);
    if (!row) return;
    const bool duel = towerType_ == TOWER_TYPE_DUEL;
    caption(row, text(duel ? "txt_enter_tower_duel" : "txt_enter_tower_needs"));
    ticketArrow_ = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_arrow.png"));
    if (ticketArrow_) {
        ticketArrow_->setScale(0.3f);
        ticketArrow_->setRotation(90.f);
        ticketArrow_->setPosition(engine::Vec2(0.f, 10.f));
        row->addChild(ticketArrow_);
    }
    // The two counts stand on either side of the arrow: the held number grows to the left from
    // -40, the number left after entry grows to the right from 40.
    heldTickets_ = Number::create();
    afterTickets_ = Number::create();
    if (heldTickets_) {
        heldTickets_->setAlign(Number::RIGHT);
        heldTickets_->setPosition(engine::Vec2(-40.f, 10.f));
        row->addChild(heldTickets_);
    }
    if (afterTickets_) {
        afterTickets_->setAlign(Number::LEFT);
        afterTickets_->setPosition(engine::Vec2(40.f, 10.f));
        row->addChild(afterTickets_);
    }
    ticketIcon_ = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_ticket.png"));
    if (ticketIcon_) {
        ticketIcon_->setColor(ColorCode::TICKET);
        ticketIcon_->setScale(0.7f);
        row->addChild(ticketIcon_);
    }
    ticketShop_ = TicketShopButton::create(EVENT_TICKET_SHOP);
    if (ticketShop_) {
        ticketShop_->setColor(ColorCode::TICKET);
        ticketShop_->setPosition(engine::Vec2(220.f, 10.f));
        row->addChild(ticketShop_);
    }
    ticketNote_ = DefaultLabel::create(duel ? text("txt_duel_reward_time") : "", 22.f);
    if (ticketNote_) {
        ticketNote_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        ticketNote_->setPosition(engine::Vec2(0.f, -45.f));
        ticketNote_->setColor(ColorCode::YELLOW);
        row->addChild(ticketNote_);
    }
    // Comes last because it fills and moves the views made above. For kinds without tickets it
    // returns at once.
    updateTicket();
}

void EnterTowerState::initEnterFare(int y) {
    ViewBase* row = addRow(ROW_ENTER, y);
    if (!row) return;
    caption(row, text("txt_enter_tower_needs"));
    enterFare_ = MoneyPanel::create(MoneyPanel::COIN, enterCoins_, MoneyPanel::CENTER, false, "");
    if (enterFare_) {
        enterFare_->setPosition(engine::Vec2(0.f, 25.f));
        row->addChild(enterFare_);
    }
    // The warning exists in underground towers alone; elsewhere ugWarning_ stays null.
    if (towerType_ == TOWER_TYPE_UNDERGROUND) {
        ugWarning_ = DefaultLabel::create(text("txt_enter_ug_warning"), 22.f);
        if (ugWarning_) {
            ugWarning_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            ugWarning_->setPosition(engine::Vec2(0.f, -25.f));
            ugWarning_->setColor(ColorCode::COIN);
            row->addChild(ugWarning_);
        }
    }
}

void EnterTowerState::setEnterFare(int coins) {
    if (enterFare_) enterFare_->setMoney(coins);
}

void EnterTowerState::initFloorSelector(int y) {
    ViewBase* row = addRow(ROW_FLOOR, y);
    if (!row) return;
    caption(row, text("txt_start_which"));
    requiredLevelLabel_ = DefaultLabel::create(text("txt_enter_tower_lv"), 24.f);
    if (requiredLevelLabel_) {
        requiredLevelLabel_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        requiredLevelLabel_->setPosition(engine::Vec2(0.f, -45.f));
        requiredLevelLabel_->setColor(ColorCode::TEXT);
        row->addChild(requiredLevelLabel_);
    }
    floorNumber_ = Number::createWithBorder(true);
    if (floorNumber_) {
        floorNumber_->setPosition(engine::Vec2(10.f, 30.f));
        floorNumber_->setScale(1.9f);
        row->addChild(floorNumber_);
    }
    floorUp_ = button(row, "image/ui/btn_floor.png", EVENT_FLOOR_UP, 200.f, 0.f);
    // One texture serves both directions: the up button is the down button's picture flipped.
    if (floorUp_) floorUp_->setFlippedY(true);
    floorDown_ = button(row, "image/ui/btn_floor.png", EVENT_FLOOR_DOWN, -200.f, 0.f);
}

void EnterTowerState::initTowerLevel(int y) {
    ViewBase* row = addRow(ROW_LEVEL, y);
    if (!row) return;
    caption(row, text("txt_tower_enter_tower_level"));
    levelText_ = DefaultLabel::create("", 35.f);
    if (levelText_) {
        levelText_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        row->addChild(levelText_);
    }
    levelPlus_ = CounterButton::create(AssetPathLookup::getAssetPath("image/ui/btn_plus.png"), EVENT_LEVEL_PLUS, 0);
    levelMinus_ = CounterButton::create(AssetPathLookup::getAssetPath("image/ui/btn_minus.png"), EVENT_LEVEL_MINUS, 0);
    if (levelPlus_) {
        levelPlus_->setPosition(engine::Vec2(200.f, 0.f));
        row->addChild(levelPlus_);
    }
    if (levelMinus_) {
        levelMinus_->setPosition(engine::Vec2(-200.f, 0.f));
        // The level starts at 1, so there is nothing below it. updateTowerLvNum takes over both
        // buttons when the level can be chosen.
        levelMinus_->setEnabled(false);
        row->addChild(levelMinus_);
    }
}

void EnterTowerState::initPotionSelector(int y) {
    ViewBase* row = addRow(ROW_POTION, y);
    if (!row) return;
    auto words = TemplateModel::create(text("txt_potions"));
    // The limit comes from the level row selected earlier in init; without a row the caption is
    // filled with 0 until updatePotionNum replaces it.
    words->assign("#1#", level_ ? level_->getMaxPotionCount() : 0);
    potionCaption_ = caption(row, words->toString());
    potionIcon_ = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_drink.png"));
    if (potionIcon_) {
        potionIcon_->setScale(0.8f);
        potionIcon_->setPosition(engine::Vec2(2.f, 4.f));
        row->addChild(potionIcon_);
    }
    potionNumber_ = Number::createWithBorder(true);
    if (potionNumber_) {
        potionNumber_->setColor(ColorCode::WHITE, kPotionBorder);
        potionNumber_->setScale(1.2f);
        row->addChild(potionNumber_);
    }
    potionPlus_ = button(row, "image/ui/btn_plus.png", EVENT_POTION_PLUS, 200.f, 0.f);
    potionMinus_ = button(row, "image/ui/btn_minus.png", EVENT_POTION_MINUS, -200.f, 0.f);
    if (potionPlus_) potionPlus_->setName("entry.potion.plus");
    // Also sets the first full price, as updatePotionNum ends in setPrice.
    updatePotionNum(false);
}

// --- refreshers ---

void EnterTowerState::updateTicket() {
    // The kinds that pay in coins stop here, so their payment state is not touched by ticket
    // counts.
    if (!ticketTower_ || !panel_) return;
    UserDataManager* user = UserDataManager::getInstance();
    int held = 0;
    int ticketId = 0;
    // A player who never had such a ticket may have no record: the count is then 0, and the id
    // comes from the master data so that the shop button still knows which ticket to offer.
    if (auto ticket = user->getUserTicket(towerType_, asNumber(towerId_))) {
        held = ticket->getQuantity();
        ticketId = ticket->getTicketId();
    } else if (auto master = MasterTicketModel::getFromTower(towerType_, asNumber(towerId_))) {
        ticketId = master->getId();
    }
    // Holding exactly the needed number is enough. With 3 held and 5 needed the second number
    // shows -2 in red, the shop button is enabled and payment is switched off.
    ticketsEnough_ = held - ticketsNeeded_ >= 0;
    if (heldTickets_) heldTickets_->setNumber(held);
    if (afterTickets_) {
        afterTickets_->setNumber(held - ticketsNeeded_);
        afterTickets_->setColor(ticketsEnough_ ? ColorCode::WHITE : ColorCode::RED);
    }
    if (ticketIcon_ && heldTickets_) {
        // The held number is right-aligned, so its left edge is its position minus its width: at
        // -40 with a width of 50 the icon lands at -120. The number must be set first, as the
        // width changes with its digits.
        ticketIcon_->setPosition(engine::Vec2(heldTickets_->getPositionX() - heldTickets_->getContentSize().width - 30.f,
                                              heldTickets_->getPositionY()));
    }
    if (ticketShop_) {
        ticketShop_->setParam(ticketId);
        ticketShop_->setEnabled(!ticketsEnough_);
        bool visible = true;
        if (event_ && event_->getEndTime() != 0) {
            // Both times are widened before the subtraction, so a finished event gives a negative
            // rest instead of wrapping around. The shop button disappears when the rest reaches
            // CLOSING_TICKET_SHOP_SECONDS or less; an end time of 0 means no such limit.
            const std::int64_t left = std::int64_t(event_->getEndTime()) - std::int64_t(user->getCurrentTimestamp());
            visible = left > Config::CLOSING_TICKET_SHOP_SECONDS;
        }
        ticketShop_->setVisible(visible && towerType_ != TOWER_TYPE_DUEL);
    }
    // A short row lifts its counts to make room for the notice.
    const float countY = ticketsEnough_ ? 10.f : 20.f;
    // Sets the height of the icon again too, because its placement above took over the number's
    // height from before this change.
    for (engine::Node* node : {static_cast<engine::Node*>(ticketArrow_), static_cast<engine::Node*>(heldTickets_),
                               static_cast<engine::Node*>(afterTickets_), static_cast<engine::Node*>(ticketIcon_)}) {
        if (node) node->setPositionY(countY);
    }
    if (ticketNote_) ticketNote_->setPositionY(ticketsEnough_ ? -45.f : -50.f);
    if (ticketsEnough_) {
        panel_->setNecessaryPay(true);
        if (MoneyPanel* price = panel_->getPriceMoney()) price->setVisible(towerType_ != TOWER_TYPE_DUEL);
        if (ticketNotice_) ticketNotice_->setVisible(false);
        setPrice();
    } else {
        panel_->setNecessaryPay(false);
        // Runs the panel's update at once with no time passed, instead of leaving the new payment
        // state to the next frame. The price is hidden after that call.
        panel_->update(0.f);
        if (MoneyPanel* price = panel_->getPriceMoney()) price->setVisible(false);
        if (ticketNotice_) {
            ticketNotice_->setVisible(true);
            // A duel window is the low one-row layout, so its notice moves up from 50 to 60.
            if (towerType_ == TOWER_TYPE_DUEL) ticketNotice_->setPositionY(60.f);
        }
    }
}

// Leaves the panel as updateTicket does on a shortage: payment off, price hidden. The caller must
// have checked panel_ and shows the notice that gives the reason.
void EnterTowerState::refuseEntry() {
    panel_->setNecessaryPay(false);
    panel_->update(0.f);
    if (MoneyPanel* price = panel_->getPriceMoney()) price->setVisible(false);
}

void EnterTowerState::updateEnterScenario() {
    if (towerType_ != TOWER_TYPE_EVENT || !panel_) return;
    auto row = floorEnterRow();
    if (!row) return;
    const int required = row->getRequiredScenaioId();
    // A required id below 1 means no condition. Otherwise the player's current scenario number has
    // to reach it: with 12 required, 11 is refused and 12 may enter.
    if (required >= 1 && ScenarioManager::getInstance()->getCurrentScenarioNumber(TOWER_TYPE_PLAYER, false) < required) {
        refuseEntry();
        // The two notices share one position, and the scenario condition takes precedence over
        // missing tickets.
        if (ticketNotice_) ticketNotice_->setVisible(false);
        if (scenarioNotice_) {
            auto words = TemplateModel::create(text("txt_event_tower_scenario_limit_enter"));
            auto scenario = MasterScenarioModel::create(required);
            words->assign("#1#", scenario ? scenario->getConditionsParam() : 0);
            scenarioNotice_->setString(words->toString());
            scenarioNotice_->setVisible(true);
        }
    } else if (scenarioNotice_) {
        // Touches its own notice alone; whether the ticket notice shows and payment is on remains
        // as updateTicket left it.
        scenarioNotice_->setVisible(false);
    }
}

void EnterTowerState::updateStartFloorNum(bool animate) {
    if (floorNumber_) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, towerType_ == TOWER_TYPE_UNDERGROUND ? "B%dF" : "%dF", startFloor_);
        floorNumber_->setString(buffer);
        if (animate) pulse(floorNumber_, 2.28f, 1.9f);
    }
    if (floorDown_) floorDown_->setActive(startFloor_ >= 2);
    // Strictly below the tower's height, so a start floor equal to the height is not offered. The
    // handlers in update repeat both limits for events that are already waiting.
    if (floorUp_) floorUp_->setActive(startFloor_ + FLOOR_STEP < towerHeight_);
    // Unlike floorEnterRow this lookup passes the tower id for event towers alone and 0 for the
    // other kinds.
    auto row = MasterFloorEnterModel::get(towerType_, blockIndexOf(startFloor_), 0,
                                          towerType_ == TOWER_TYPE_EVENT ? asNumber(towerId_) : 0);
    // Kept as a member because startRequest sends it with the entry; without a row the level is 1.
    requiredLevel_ = row ? row->getLevellingLimit() : 1;
    if (requiredLevelLabel_) {
        auto words = TemplateModel::create(text("txt_tower_enter_player_level"));
        words->assign("#1#", requiredLevel_);
        requiredLevelLabel_->setString(words->toString());
    }
}

void EnterTowerState::updateTowerLvNum(bool animate) {
    // The new level's row has to be selected before the rest, since the level text and, through
    // updatePotionNum, the potion limit and price are read from it.
    selectLevelRow();
    if (levelText_) {
        levelText_->setString(level_ ? level_->getLevelText() : "");
        if (animate) pulse(levelText_, 1.1f, 1.0f);
    }
    // Without an event the range is 1 to 1, so plus stays disabled.
    const int maxLevel = event_ ? event_->getMaxTowerLevel() : 1;
    if (levelMinus_) levelMinus_->setEnabled(levelSelectable_ && towerLevel_ >= 2);
    if (levelPlus_) levelPlus_->setEnabled(levelSelectable_ && towerLevel_ < maxLevel);
    updatePotionNum(false);
}

void EnterTowerState::updatePotionNum(bool animate) {
    const int maxPotions = level_ ? level_->getMaxPotionCount() : 0;
    if (maxPotions >= 1) {
        // A lower tower level may allow fewer potions than already chosen. With 5 chosen and a new
        // limit of 3 the count drops to 3, and the number pulses even if the caller asked for no
        // animation, so the change is noticed.
        if (potionCount_ > maxPotions) {
            potionCount_ = maxPotions;
            animate = true;
        }
        auto words = TemplateModel::create(text("txt_potions"));
        words->assign("#1#", maxPotions);
        if (potionCaption_) potionCaption_->setString(words->toString());
        if (potionNumber_) potionNumber_->setColor(ColorCode::WHITE, kPotionBorder);
        if (potionIcon_) potionIcon_->setColor(ColorCode::WHITE);
        if (animate) {
            pulse(potionNumber_, 1.56f, 1.2f);
            pulse(potionIcon_, 1.0f, 0.8f);
        }
    } else {
        // A limit of 0 is a ban: the choice is dropped, so no potion coins are charged, and number
        // and icon are greyed. Both buttons turn inactive below, as 0 is neither at least 1 nor
        // less than 0.
        potionCount_ = 0;
        if (potionCaption_) potionCaption_->setString(text("txt_potion_ban"));
        if (potionNumber_) potionNumber_->setColor(ColorCode::DISABLE, kPotionBorder);
        if (potionIcon_) potionIcon_->setColor(ColorCode::DISABLE);
    }
    if (potionNumber_) potionNumber_->setNumber(potionCount_);
    if (potionMinus_) potionMinus_->setActive(potionCount_ >= 1);
    if (potionPlus_) potionPlus_->setActive(potionCount_ < maxPotions);
    setPrice();
}

std::int64_t EnterTowerState::getPrice() const {
    // Widened before the multiplication so that the product cannot overflow an int. A fare of 1000
    // with 3 potions at 200 gives 1600.
    return std::int64_t(enterCoins_) + std::int64_t(potionCoins_) * potionCount_;
}

void EnterTowerState::setPrice() {
    // The duel has no coin price, and its price views were hidden in initPayCoinPanel.
    if (panel_ && towerType_ != TOWER_TYPE_DUEL) panel_->setPrice(getPrice());
}

bool EnterTowerState::isVisibleDecoButton() const {
    return ScenarioManager::getInstance()->checkVisibleDeco() && isOwnTower();
}

// Shows the button when there is something to switch: more than one active guardian deck in a
// tower that allows guardians, or unlocked equipment presets. changeEquipmentOrGuardians tests the
// same conditions again, so a change to one belongs in both. Without a configuration the button
// stays hidden.
void EnterTowerState::updatePresetButton() {
    if (!presetButton_) return;
    bool visible = false;
    if (config_) {
        UserDataManager* user = UserDataManager::getInstance();
        const bool decks = config_->getIsGuardianAlly() && GuardianDeckManager::getInstance()->getActiveDeckCount() > 1;
        const bool presets = user->hasEquipmentPreset() && ScenarioManager::getInstance()->checkUnlockEquipmentPreset();
        visible = decks || presets;
    }
    presetButton_->setVisible(visible);
}

// --- lifecycle ---

void EnterTowerState::onEnter() {
    State::onEnter();
    if (skipWindow_ || !window_) return;
    updateStartFloorNum(false);
    SE::play("se_open", 0.2f);
    // A weak reference: if the window is destroyed during its opening animation, the callback
    // finds null and does nothing.
    engine::Weak<EnterTowerState> self(this);
    AnimIn([self] {
        if (EnterTowerState* s = self.get()) {
            s->updateStartFloorNum(false);
            s->setPrice();
        }
    });
}

// Runs when a covering screen has gone, for instance the equipment or guardian choice opened from
// here. The figure is loaded again to show what was chosen, and the button is checked again.
void EnterTowerState::onResume() {
    State::onResume();
    if (presetFigure_) presetFigure_->setModel(UserDataManager::getInstance()->getPlayerModel(-1), false);
    updatePresetButton();
}

void EnterTowerState::setWalletButtons(bool enabled) const {
    if (HomeScene* home = homeScene()) home->setEnableWalletAndGemButton(enabled);
}

void EnterTowerState::popSelf() {
    // The home's zoom, the exit or the server's answer ends this screen: it closes itself, also
    // when a notice opened meanwhile covers it (it then leaves once the notice has gone).
    StateManager::getInstance()->closeState(this);
}

void EnterTowerState::leaveHome(bool restore) {
    // Keeps a second cancel, or the end of the equipment message, from starting the exit twice.
    if (leaving_) return;
    leaving_ = true;
    if (panel_) panel_->animOut();
    // A strong reference, as popSelf must still find this object when the animation ends.
    engine::RefPtr<EnterTowerState> self(this);
    if (HomeScene* home = homeScene()) {
        // Exactly one of the two animations closes the window: the home's zoom if there is a home,
        // otherwise the window's own. Passing popSelf to both would close it twice.
        home->zoomOutRunIn([self] { self->popSelf(); }, restore);
        AnimOut(nullptr);
    } else {
        AnimOut([self] { self->popSelf(); });
    }
}

void EnterTowerState::update(float dt) {
    State::update(dt);
    if (skipWindow_) {
        // update goes on being called while the request is under way, so the flag limits the start
        // to the first call.
        if (skipStarted_) return;
        skipStarted_ = true;
        setWalletButtons(false);
        engine::Weak<EnterTowerState> self(this);
        AnimOut([self] {
            if (EnterTowerState* s = self.get()) s->startRequest(true);
        });
        return;
    }
    // Events stay untaken from here on, so a late tap cannot change the values while they are
    // being sent or open a screen over the exit.
    if (leaving_) return;
    const StateEvent pending = popEvent();
    switch (pending.event) {
    case EVENT_POTION_PLUS:
        // Clamped here although the button is inactive at the limit: with a limit of 3, a count of
        // 3 stays 3. A missing level row or a negative limit gives 0.
        potionCount_ = std::min(potionCount_ + 1, level_ ? std::max(level_->getMaxPotionCount(), 0) : 0);
        updatePotionNum(true);
        break;
    case EVENT_POTION_MINUS:
        potionCount_ = std::max(potionCount_ - 1, 0);
        updatePotionNum(true);
        break;
    case EVENT_LEVEL_PLUS:
        towerLevel_ = std::min(towerLevel_ + 1, event_ ? std::max(event_->getMaxTowerLevel(), 1) : 1);
        updateTowerLvNum(true);
        break;
    case EVENT_LEVEL_MINUS:
        towerLevel_ = std::max(towerLevel_ - 1, 1);
        updateTowerLvNum(true);
        break;
    case EVENT_FLOOR_UP:
        // The same limit as for the button in updateStartFloorNum. The step down below is not
        // clamped to 1, so the start floor is expected to be 1 plus a multiple of FLOOR_STEP.
        if (startFloor_ + FLOOR_STEP >= towerHeight_) break;
        startFloor_ += FLOOR_STEP;
        onFloorChanged();
        break;
    case EVENT_FLOOR_DOWN:
        if (startFloor_ < 2) break;
        startFloor_ -= FLOOR_STEP;
        onFloorChanged();
        break;
    case EVENT_DECORATION: {
        // Set before the scene change, as update may still run during the one-second fade.
        leaving_ = true;
        if (HomeScene* home = homeScene()) home->lockScreen(true);
        lockScreen(true);
        setWalletButtons(false);
        if (engine::Scene* deco = DecorationScene::createScene(blockNumberOf(startFloor_))) {
            engine::Director::instance()->replaceScene(engine::FadeTransition::create(1.0f, deco));
        }
        break;
    }
    case EVENT_TICKET_SHOP: {
        leaving_ = true;
        if (panel_) panel_->animOut();
        // Copied before the exit starts, since the callback below runs long after this event is
        // gone.
        const int ticketId = pending.value;
        // The ask goes to the screen below once this window has left, also when a notice that
        // covered it meanwhile closes first: the window's close hands it on, with the opener's
        // own callback, when the screen below is current again.
        setCallback([opener = getCallback(), ticketId](StateEvent closing) {
            // The opener's callback goes first, then the shop event goes to whichever screen is
            // current by then.
            if (opener) opener(closing);
            if (State* below = StateManager::getInstance()->getCurrent()) below->setEvent(HOME_EVENT_TICKET_SHOP, ticketId);
        });
        engine::RefPtr<EnterTowerState> self(this);
        // Closing this window is what triggers the callback above, so the pop is tied to the end
        // of the zoom or, without a home, of the window's own animation.
        auto popAndAsk = [self] { self->popSelf(); };
        if (HomeScene* home = homeScene()) {
            home->zoomOutRunIn(popAndAsk, false);
            AnimOut(nullptr);
        } else {
            AnimOut(popAndAsk);
        }
        break;
    }
    case EVENT_PRESET: changeEquipmentOrGuardians(); break;
    case EVENT_OK: confirm(); break;
    case EVENT_CANCEL: leaveHome(true); break;
    default: break;
    }
}

void EnterTowerState::onFloorChanged() {
    updateStartFloorNum(true);
    if (ticketTower_) {
        // Another block may cost another number of tickets. updateTicket must come before
        // updateEnterScenario, because it can switch payment back on for a floor whose scenario
        // condition is not met.
        ticketsNeeded_ = ticketsNeededAt();
        updateTicket();
    }
    updateEnterScenario();
    // The underground tower has no zoom to the chosen floor in the home view, so the screen need
    // not be locked.
    if (towerType_ == TOWER_TYPE_UNDERGROUND) return;
    HomeScene* home = homeScene();
    if (!home) return;
    // Locked for the 0.2 s zoom, so a second floor step cannot start another zoom on top of it.
    // The call at the end of the sequence unlocks it.
    lockScreen(true);
    engine::Weak<EnterTowerState> self(this);
    runAction(act::sequence({home->getZoomInTowerAction(blockNumberOf(startFloor_), 0.2f), act::call([self] {
                                 if (EnterTowerState* s = self.get()) s->lockScreen(false);
                             })}));
}

void EnterTowerState::changeEquipmentOrGuardians() {
    if (!config_) return;
    UserDataManager* user = UserDataManager::getInstance();
    const bool presets = user->hasEquipmentPreset() && ScenarioManager::getInstance()->checkUnlockEquipmentPreset();
    const bool decks = config_->getIsGuardianAlly() && GuardianDeckManager::getInstance()->getActiveDeckCount() >= 2;
    State* next = nullptr;
    // Where guardians are not allowed, decks are ignored and the equipment sheet is the one
    // possible choice. Otherwise both options lead to the small choice dialog and a single one
    // opens its screen directly.
    if (!config_->getIsGuardianAlly()) {
        if (presets) next = EquipmentState::createHomePlayer(user->getPlayerModel(-1));
    } else if (decks && presets) {
        next = EnterTowerChangeDialog::create();
    } else if (decks) {
        next = GuardianDeckSelectState::create();
    } else if (presets) {
        next = EquipmentState::createHomePlayer(user->getPlayerModel(-1));
    }
    if (presetButton_) presetButton_->setVisible(presets || decks);
    // The callback is empty because the return is handled in onResume.
    if (next) StateManager::getInstance()->pushState(next, [](StateEvent) {});
}

void EnterTowerState::showBlockEnterFloorDialog() {
    auto words = TemplateModel::create(text("txt_tutorial_block_enter_floor"));
    words->assign("#current#", startFloor_);
    words->assign("#maxfloor#", towerHeight_);
    if (MessageDialog* dialog = MessageDialog::create(words->toString(), true, GRAVITY_DEFAULT)) {
        StateManager::getInstance()->pushState(dialog, [](StateEvent) {});
    }
}

std::string EnterTowerState::getBlockEquipmentLimitText(const std::vector<EquipType>& types) {
    std::string out = text("txt_equipment_limit_begin");
    for (size_t i = 0; i < types.size(); ++i) {
        const char* key = nullptr;
        switch (types[i]) {
        case EQUIP_TYPE_BLOW: key = "txt_equipment_hit"; break;
        case EQUIP_TYPE_SLASH: key = "txt_equipment_slash"; break;
        case EQUIP_TYPE_SORCERY: key = "txt_equipment_magic"; break;
        default: break;
        }
        // A type without a word of its own, or with an empty text, is left out of the sentence.
        if (!key) continue;
        const std::string name = text(key);
        if (name.empty()) continue;
        out += name;
        if (i + 1 < types.size()) out += text("txt_equipment_limit_joint");
    }
    return out + text("txt_equipment_limit_end");
}

// The checks run from the general to the particular: start floor, gems, then equipment. The window
// stays open and usable after the first two, while a refused weapon closes it.
void EnterTowerState::confirm() {
    ScenarioManager* scenario = ScenarioManager::getInstance();
    // Starting above the first floor needs both unlocks; floor 1 is open without them.
    if (startFloor_ >= 2 &&
        !(scenario->checkUnlock1stFloorEnterLimitVer1() && scenario->checkUnlock1stFloorEnterLimitVer2())) {
        showBlockEnterFloorDialog();
        return;
    }
    // Paying exactly the last gems is allowed: 5 owned and 5 to pay leaves 0 and goes on. With too
    // few nothing happens and the window stays as it is.
    if (!panel_ || UserDataManager::getInstance()->getTotalGems() - panel_->getPayingGems() < 0) return;

    // No level row allows nothing, as an empty list does; an empty hand has no equip type.
    const std::vector<EquipType> allowed = level_ ? level_->getAllowEquipType() : std::vector<EquipType>{};
    // Stays EQUIP_TYPE_NONE for an empty right hand or an unknown item, which passes only if the
    // level's list names that type.
    int equipType = EQUIP_TYPE_NONE;
    if (player_ && player_->getRightHand()) {
        if (auto item = MasterItemModel::create(player_->getRightHand())) equipType = item->getEquipType();
    }
    if (std::find(allowed.begin(), allowed.end(), equipType) == allowed.end()) {
        if (MessageDialog* dialog = MessageDialog::create(getBlockEquipmentLimitText(allowed), true, GRAVITY_DEFAULT)) {
            engine::RefPtr<EnterTowerState> self(this);
            // The strong reference holds this state until the message is closed, and then the
            // whole window leaves with the home view restored.
            StateManager::getInstance()->pushState(dialog, [self](StateEvent) { self->leaveHome(true); });
        }
        return;
    }

    // Set before the animation, so a second OK cannot send a second request. The chosen values
    // stay fixed until startRequest reads them.
    leaving_ = true;
    setWalletButtons(false);
    panel_->animOut();
    engine::Weak<EnterTowerState> self(this);
    AnimOut([self] {
        if (EnterTowerState* s = self.get()) s->startRequest(false);
    });
}

void EnterTowerState::startRequest(bool skipped) {
    BGM::stop(0.3f);
    UserDataManager* user = UserDataManager::getInstance();
    // The owner's data, when present, takes precedence over the user's own record for this tower.
    const int reached = towerOwner_ ? towerOwner_->getReachedFloor() : user->getReachedHeight(towerType_, towerId_);
    HomeScene* home = homeScene();
    const auto decorations = home ? home->getOtherTowerDecorations() : std::vector<std::shared_ptr<DecorationModel>>{};
    // Skip mode has no panel or selectors, so it enters at level 1 without potions, pays the plain
    // fare in coins and no gems, and sends a required level of 1.
    const int level = skipped ? 1 : towerLevel_;
    const int potions = skipped ? 0 : potionCount_;
    const int coins = skipped ? enterCoins_ : (panel_ ? panel_->getPayingCoins() : 0);
    const int gems = skipped ? 0 : (panel_ ? panel_->getPayingGems() : 0);
    const int enterLevel = skipped ? 1 : requiredLevel_;
    // Strong, as the answer may come after this state would otherwise have been released, and
    // onStarted still needs its members.
    engine::RefPtr<EnterTowerState> self(this);
    DungeonManager::getInstance()->startAsync(
        towerType_, towerId_, level, startFloor_, towerHeight_, potions, coins, gems, reached,
        player_ ? player_->getName() : "", decorations, player_, enterLevel,
        [self, skipped](int status, int floor) { self->onStarted(status, floor, skipped); });
}

// Three outcomes: -1 goes to the title scene, 0 enters the dungeon, and any other status returns
// to the home screen.
void EnterTowerState::onStarted(int status, int floor, bool skipped) {
    HomeScene* home = homeScene();
    if (status == -1) {
        if (home) home->lockScreen(true);
        if (engine::Scene* title = TitleScene::createScene()) {
            engine::Director::instance()->replaceScene(engine::FadeTransition::create(1.0f, title));
        }
        return;
    }
    if (status == 0) {
        UserDataManager* user = UserDataManager::getInstance();
        // Another player's tower entered through the window goes into the history; the own tower
        // and a skipped window do not.
        if (!skipped && towerType_ == TOWER_TYPE_PLAYER && towerId_ != user->getUid() && player_) {
            user->addUserTowerHistory(player_);
        }
        // Captures nothing and looks up the home scene again, because it may run later, at the end
        // of the home's action.
        auto enterDungeon = [] {
            if (HomeScene* scene = homeScene()) {
                scene->lockScreen(true);
                scene->setEnableWalletAndGemButton(false);
            }
            if (engine::Scene* dungeon = DungeonScene::createScene()) {
                engine::Director::instance()->replaceScene(engine::FadeTransition::create(0.4f, dungeon));
            }
        };
        if (!home) {
            enterDungeon();
            return;
        }
        // Locked before the action starts, so that no tap reaches the home screen while it moves
        // towards the floor.
        home->lockScreen(true);
        home->runAction(act::sequence({home->getDungeonInAction(floor), act::call(enterDungeon)}));
        return;
    }
    // Undoes what the start did: startRequest stopped the music, and the wallet buttons were
    // disabled before it. leaving_ is not reset, because this window closes and has to be opened
    // anew for another try.
    BGM::play(ScenarioManager::getInstance()->checkHearableBgmHomeMain() ? "bgm_home" : "bgm_home_ambient");
    setWalletButtons(true);
    engine::RefPtr<EnterTowerState> self(this);
    if (home) {
        // As in leaveHome the window closes when the zoom has ended, but without an AnimOut, since
        // that already ran before the request.
        home->zoomOutRunIn([self] { self->popSelf(); }, false);
    } else {
        popSelf();
    }
}

}  // namespace tovra
