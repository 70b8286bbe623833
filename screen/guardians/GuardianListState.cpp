/*
 * Runs the guardian list screen in its variants, which differ by list type and target: plain
 * lists, choices for a battle or a swap, and deck editing. init builds the window, table and
 * footer, and the opening animation then triggers reload, which collects guardians, turns them
 * into rows, sorts and redraws. Row and button taps arrive as queued events; update takes one per
 * call, maps its number back to a guardian id and runs the handler. Handlers open other states or
 * send requests, and most of their callbacks hold the screen weakly, as it may be gone when the
 * answer comes.
 */
#include "screen/guardians/GuardianListState.h"

#include <algorithm>

#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/BattleManager.h"
#include "manager/DungeonManager.h"
#include "manager/GuardianDeckManager.h"
#include "manager/GuardiansRegularManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "model/GuardianDeckModel.h"
#include "model/GuardianInfoModel.h"
#include "model/GuardianRegularModel.h"
#include "model/PlayerModel.h"
#include "model/SortItemModel.h"
#include "model/StatusModel.h"
#include "model/UserInfoModel.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/guardians/EditDeckNameDialog.h"
#include "screen/guardians/GuardianAutoRegularConfirmDialog.h"
#include "screen/guardians/GuardianDeckResetDialog.h"
#include "screen/guardians/GuardianListTable.h"
#include "screen/guardians/GuardianSellDialog.h"
#include "screen/guardians/MultiGuardianSellConfirmDialog.h"
#include "screen/items/BookScreenFrame.h"
#include "screen/items/EquipmentState.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/MessageButton.h"
#include "ui/MessageDialog.h"
#include "ui/Number.h"
#include "ui/Window.h"
#include "ui/ScrollViewClip.h"
#include "Classes/Util/AssetPathLookup.h"

namespace tovra {

namespace {

constexpr float kFooterY = Window::FOOTER_HEIGHT / 2.f;
constexpr float kCentreX = Window::DEFAULT_WINDOW_WIDTH / 2.f;
const engine::Size kFooterSize(170.f, 55.f);

// (list type, target) -> table type: the first entry whose type matches and whose target is
// the row's or any (-1).
struct TableChoice {
    int listType;
    int target;
    int tableType;
};
// The order decides, since the first match wins. The battle tower choice (select, regular) passes
// the three list type entries and takes the regular table; the reserve list matches nothing until
// the last entry, which accepts everything.
constexpr TableChoice kTableChoices[] = {
    {GuardianListState::LIST_TYPE_BATTLE_DECK, -1, GuardianListTable::TYPE_PARTY_SELECT},
    {GuardianListState::LIST_TYPE_DECK_EDIT_TARGET, -1, GuardianListTable::TYPE_ALL_LIST},
    {GuardianListState::LIST_TYPE_DECK_EDIT, -1, GuardianListTable::TYPE_DECK_CHANGE},
    {-1, GuardianListState::TARGET_REGULAR, GuardianListTable::TYPE_REGULAR_LIST},
    {-1, -1, GuardianListTable::TYPE_LIST},
};

int runAvatarExp() {
    const auto player = DungeonManager::getInstance()->getPlayer();
    // Without a running player the experience counts as 0.
    return player ? player->getExp() : 0;
}

// The run's stamina of a guardian; its own stamina when the run keeps no record of it.
int runStamina(const std::string& guardianId, const GuardianInfoModel& guardian) {
    const auto regular = DungeonManager::getInstance()->getGuardianRegular(guardianId);
    return regular ? regular->getStamina() : guardian.getStamina();
}

int currentDeckId() {
    const auto info = UserDataManager::getInstance()->getUserInfo();
    // 0 stands in for the deck id while there is no user info.
    return info ? info->getCurrentGuardianDeckId() : 0;
}

}  // namespace

template <class Init>
GuardianListState* GuardianListState::make(Init init) {
    // Shared by the factories below, which differ only in the init call they pass in.
    return engine::twoPhaseCreate(new GuardianListState(), init);
}

GuardianListState* GuardianListState::createList() {
    return make([](GuardianListState* s) { return s->init(LIST_TYPE_LIST, TARGET_ALL); });
}
GuardianListState* GuardianListState::createRegularList() {
    return make([](GuardianListState* s) { return s->init(LIST_TYPE_LIST, TARGET_REGULAR); });
}
GuardianListState* GuardianListState::createReserveList() {
    return make([](GuardianListState* s) { return s->init(LIST_TYPE_LIST, TARGET_RESERVE); });
}
GuardianListState* GuardianListState::createSelectReserve() {
    return make([](GuardianListState* s) { return s->init(LIST_TYPE_SELECT, TARGET_RESERVE); });
}
GuardianListState* GuardianListState::createBattleTower(const std::vector<std::string>& ids) {
    return make([&](GuardianListState* s) { return s->init(LIST_TYPE_SELECT, TARGET_REGULAR, ids); });
}
GuardianListState* GuardianListState::createBattleDeck(const std::vector<std::string>& ids) {
    return make([&](GuardianListState* s) {
        // The target is given the current deck's id, yet reload asks for the current deck again,
        // so the rows follow a change of deck.
        return s->init(LIST_TYPE_BATTLE_DECK, currentDeckId() + TARGET_DECK_BASE, ids);
    });
}
GuardianListState* GuardianListState::createDeckEdit(int deckId) {
    // The target carries the deck id shifted by TARGET_DECK_BASE, and users of a deck edit target
    // subtract the base again. Deck 2 travels as base + 2 and comes back as 2.
    return make([&](GuardianListState* s) { return s->init(LIST_TYPE_DECK_EDIT, deckId + TARGET_DECK_BASE); });
}
GuardianListState* GuardianListState::createDeckEditTarget(int target) {
    // This target is already shifted: the deck edit screen passes on its own listTarget, so adding
    // the base here would name another deck.
    return make([&](GuardianListState* s) { return s->init(LIST_TYPE_DECK_EDIT_TARGET, target); });
}

int GuardianListState::tableTypeFor(ListType type, ListTarget target) {
    for (const TableChoice& choice : kTableChoices) {
        if ((choice.listType < 0 || choice.listType == type) && (choice.target < 0 || choice.target == target)) {
            return choice.tableType;
        }
    }
    return GuardianListTable::TYPE_LIST;
}

std::string GuardianListState::getTitleString(ListType type, ListTarget target) {
    // The result is a text key, not the text. The order matters: the battle tower choice is a
    // select list with the regular target and must get the change title, not the regular one.
    if (type == LIST_TYPE_SELECT) return "txt_guardian_change";
    if (target == TARGET_REGULAR) return "txt_regular";
    // enableMultiSellMode passes this type in for the title alone; the screen's own listType stays
    // as it was.
    if (type == LIST_TYPE_MULTI_SELL) return "txt_multi_guardian_sell_dialog_title";
    if (type == LIST_TYPE_DECK_EDIT_TARGET || type == LIST_TYPE_BATTLE_DECK) return "txt_change_deck_guardian";
    return "txt_guardian_list";
}

std::string GuardianListState::getSortTextBySortKey(int key) {
    switch (key) {
    case SORT_GET: return MasterGameTextModel::get("txt_sort_get");
    case SORT_WINS_LOSES: return MasterGameTextModel::get("txt_sort_battles");
    case SORT_WINS: return MasterGameTextModel::get("txt_sort_wins");
    case SORT_ATTACK: return MasterGameTextModel::get("txt_sort_attack");
    case SORT_DEFENSE: return MasterGameTextModel::get("txt_sort_defense");
    case SORT_RARITY: return MasterGameTextModel::get("txt_sort_rarity");
    // An unknown key gives an empty text, and sortRows leaves the order alone for it as well.
    default: return "";
    }
}

bool GuardianListState::getGuardianCountString(ListType type, ListTarget target, std::string& out) {
    (void)type;
    (void)target;
    UserDataManager* users = UserDataManager::getInstance();
    const int owned = users->getGuardianCount();
    const int maximum = users->getMaxGuardianCount();
    out = std::to_string(owned) + "/" + std::to_string(maximum);
    // The return value tells whether the storage is full, which showCounter turns into red. With
    // 30 owned of 30 the text is 30/30 and the result true; with 29 it is false.
    return owned >= maximum;
}

void GuardianListState::archiveSortKey(int key, bool ascending) {
    BookScreenFrame::storeSort(UserDefaultKeys::KEY_GUARDIAN_SORT_KEY, UserDefaultKeys::KEY_GUARDIAN_SORT_ASC, key,
                               ascending);
}
int GuardianListState::unarchiveSortKey() {
    // With nothing stored yet, the list sorts by SORT_GET, descending.
    return UserDefaultManager::getInstance()->getIntegerForKey(UserDefaultKeys::KEY_GUARDIAN_SORT_KEY, SORT_GET);
}
bool GuardianListState::unarchiveSortAsc() {
    return UserDefaultManager::getInstance()->getBoolForKey(UserDefaultKeys::KEY_GUARDIAN_SORT_ASC, false);
}

bool GuardianListState::init(ListType type, ListTarget target, std::vector<std::string> ids) {
    // The ids are stored first because the common init leads to a reload, which marks the rows
    // found among them.
    partyIds = std::move(ids);
    return init(type, target);
}

MessageButton* GuardianListState::footerButton(const std::string& textKey, int event, float x, const engine::Size& size) {
    MessageButton* button = MessageButton::create(MasterGameTextModel::get(textKey), event, size);
    if (!button) return nullptr;
    button->setPosition(engine::Vec2(x, kFooterY));
    // The button becomes a child of the window, so listWindow must exist before the first call.
    // The result may be null, and callers test it.
    listWindow->addChild(button, 5);
    return button;
}

bool GuardianListState::init(ListType type, ListTarget target) {
    if (!initView(true)) return false;
    SE::play("se_open", 0.2f);
    listType = type;
    listTarget = target;
    // The dialog offers four keys, while sortRows and the label also handle the two battle counts,
    // so a stored key of that kind still works.
    for (int key : {SORT_GET, SORT_ATTACK, SORT_DEFENSE, SORT_RARITY}) {
        sortItems.push_back(SortItemModel::create(getSortTextBySortKey(key), key, false, true, ""));
    }
    sortKey = unarchiveSortKey();
    sortAscending = unarchiveSortAsc();

    listWindow = BookScreenFrame::createWindow(this, EVENT_CLOSE, EVENT_SORT);
    if (!listWindow) return false;
    counter = Number::createWithBorder(false);
    titleLabel = DefaultLabel::create(MasterGameTextModel::get(getTitleString(type, target)), 28.f);
    // The counter and the title are used later without a test, so the screen does not open if
    // either is missing.
    if (!counter || !titleLabel) return false;
    counter->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    counter->setPosition(engine::Vec2(550.f, 54.f));
    counter->setScale(0.8f);
    counter->setColor(ColorCode::WHITE);
    listWindow->addChild(counter, 5);
    titleLabel->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    titleLabel->setPosition(engine::Vec2(20.f, 823.f));
    titleLabel->setColor(ColorCode::TEXT);
    listWindow->addChild(titleLabel);
    BookScreenFrame::addSortLabel(listWindow);
    scrollView = BookScreenFrame::createScrollView(listWindow);
    if (!scrollView) return false;

    const int tableType = tableTypeFor(type, target);
    // The regular list is told whether a reserve guardian exists, because a swap needs one to
    // bring in: eventChange opens a choice from the reserve.
    table = tableType == GuardianListTable::TYPE_REGULAR_LIST
                ? GuardianListTable::createRegularList(UserDataManager::getInstance()->getReserveGuardianCount() >= 1)
                : GuardianListTable::create(static_cast<GuardianListTable::Type>(tableType), tableType ==
                                                                                                 GuardianListTable::TYPE_DECK_CHANGE);
    if (!table) return false;
    engine::Node* sortLabel = listWindow->getChildByTag(BookScreenFrame::TAG_SORT_LABEL);
    engine::Node* sortButton = listWindow->getChildByTag(BookScreenFrame::TAG_SORT_BUTTON);
    // The battle deck keeps its title. Deck editing hides it as well, until refreshDeckHeader puts
    // in the deck's name and shows it.
    auto hideHeader = [&](bool title) {
        if (title) titleLabel->setVisible(false);
        counter->setVisible(false);
        if (sortLabel) sortLabel->setVisible(false);
        if (sortButton) sortButton->setVisible(false);
    };
    if (type == LIST_TYPE_BATTLE_DECK) hideHeader(false);
    if (type == LIST_TYPE_DECK_EDIT) {
        hideHeader(true);
        deckNameButton = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_edit.png"), EVENT_DECK_NAME);
        if (deckNameButton) {
            deckNameButton->setPosition(engine::Vec2(564.f, 832.f));
            deckNameButton->setName("deck.name");
            listWindow->addChild(deckNameButton, 5);
        }
        // The reset button exists in deck editing alone; refreshDeckHeader takes a missing one as
        // a sign to stop early.
        resetButton = footerButton("txt_equip_preset_reset", EVENT_DECK_RESET, kCentreX + 200.f, engine::Size(170.f, 50.f));
    }
    // Rows take the clipping rectangle when they are created, so the table has to know it before
    // it builds any.
    table->setClippingArea(ScrollViewClip::sceneRect(scrollView));
    BookScreenFrame::attach(table, scrollView);

    const bool regularList = type == LIST_TYPE_LIST && target == TARGET_REGULAR;
    // One button serves two screens: it fills the regulars in the regular list and the deck in
    // deck editing. Elsewhere it exists but is hidden two lines below, so its close event is not
    // reached by a tap.
    autoButton = footerButton("txt_auto", regularList ? EVENT_AUTO_REGULAR : type == LIST_TYPE_DECK_EDIT ? EVENT_AUTO_DECK : EVENT_CLOSE,
                              kCentreX - 200.f, kFooterSize);
    if (!autoButton) return false;
    autoButton->setVisible(regularList || type == LIST_TYPE_DECK_EDIT);
    // Automatic filling draws on the reserve, so the button is disabled when that is empty.
    autoButton->setEnabled(UserDataManager::getInstance()->getReserveGuardianCount() > 0);

    // This call comes after the table, the title and the counter, which it uses, and it also
    // creates the three multi-sell buttons where the target allows them.
    enableMultiSellMode(false);
    engine::Weak<GuardianListState> self(this);
    AnimIn([self] {
        // The first rows come from the animation's callback, so the table stays without them until
        // then. The weak reference covers a screen that is gone by that time.
        if (GuardianListState* screen = self.get()) screen->reload(true);
    });
    return true;
}

void GuardianListState::enableMultiSellMode(bool on) {
    multiSellMode = on;
    // Leaving the mode drops the ticks in the screen and in the table together. Entering it keeps
    // them, which lets the user return from an unconfirmed sale with the same choice.
    if (!on) {
        checkedIds.clear();
        table->setCheckItems({});
    }
    // Only lists of all guardians offer the mode. The ticks are cleared before this return, so the
    // other screens still begin with none.
    if (listType == LIST_TYPE_DECK_EDIT || listTarget != TARGET_ALL) return;
    table->enableMultiSellMode(on);
    setLabel(MasterGameTextModel::get(getTitleString(on ? LIST_TYPE_MULTI_SELL : listType, listTarget)));
    titleLabel->setVisible(true);
    for (int tag : {BookScreenFrame::TAG_SORT_LABEL, BookScreenFrame::TAG_SORT_BUTTON}) {
        // Sorting, the counter and the close button are hidden during the mode, which leaves
        // cancel and OK as the ways on.
        if (engine::Node* node = listWindow->getChildByTag(tag)) node->setVisible(!on);
    }
    if (listType != LIST_TYPE_BATTLE_DECK) counter->setVisible(!on);
    if (listWindow->getCloseButton()) listWindow->getCloseButton()->setVisible(!on);
    // The buttons are made on the first call, which comes from init, and later calls merely switch
    // them. Creating them again would stack new buttons on the old ones.
    if (!multiSellButton) multiSellButton = footerButton("txt_multi_sell_guardian", EVENT_MULTI_SELL, kCentreX - 200.f, kFooterSize);
    if (!cancelButton) cancelButton = footerButton("txt_cancel", EVENT_MULTI_SELL_CANCEL, kCentreX - 110.f, kFooterSize);
    if (!okButton) okButton = footerButton("txt_ok", EVENT_MULTI_SELL_OK, kCentreX + 110.f, kFooterSize);
    if (multiSellButton) multiSellButton->setVisible(!on);
    if (cancelButton) cancelButton->setVisible(on);
    if (okButton) {
        okButton->setVisible(on);
        // OK needs at least one tick; tick keeps this state up to date afterwards.
        okButton->setEnabled(!checkedIds.empty());
    }
}

void GuardianListState::refreshDeckHeader() {
    const int deckId = listTarget - TARGET_DECK_BASE;
    GuardianDeckManager* decks = GuardianDeckManager::getInstance();
    // This makes the shown deck the manager's current edit deck. Deck position rows read it to
    // decide which change buttons are active, so it must happen before the table is redrawn.
    decks->setCurrentEditDeckModel(deckId);
    const auto deck = decks->getGuardianDeckModel(deckId);
    titleLabel->setString(deck ? deck->getName() : std::string());
    titleLabel->setVisible(true);
    if (!resetButton) return;
    bool enabled = deck != nullptr;
    // The default deck and the deck in use can't be reset. With deck 3 in use, the button is off
    // on deck 3 and may be on for deck 2.
    if (deck && (deck->isDefaultDeck() || deck->getGuardianDeckId() == currentDeckId())) {
        enabled = false;
    } else if (deck && deck->isEmpty() && GuardianDeckModel::isDefaultName(deck->getName(), deckId)) {
        enabled = false;
    }
    resetButton->setEnabled(enabled);
}

void GuardianListState::reload(bool scrollToTop) {
    GuardianDeckManager* decks = GuardianDeckManager::getInstance();
    if (listType == LIST_TYPE_BATTLE_DECK) {
        guardians = decks->getGuardianInfoModelsAtDeck(currentDeckId());
    } else if (listType == LIST_TYPE_DECK_EDIT) {
        guardians = decks->getGuardianInfoModelsAtDeck(listTarget - TARGET_DECK_BASE);
        // The header is refreshed before the rows are built, because it also selects the deck they
        // refer to.
        refreshDeckHeader();
    } else {
        guardians = UserDataManager::getInstance()->getGuardiansInfo(true);
    }

    std::vector<GuardianListTable::Row> rows;
    const auto runAvatar = DungeonManager::getInstance()->getPlayer();
    // The run's experience counts for the battle deck alone; the other types update their
    // guardians with 0.
    const int exp = listType == LIST_TYPE_BATTLE_DECK ? runAvatarExp() : 0;
    for (const auto& guardian : guardians) {
        if (!guardian) continue;
        // The plain list needs none of the battle or party flags, so the status work below is
        // skipped for it.
        if (listType == LIST_TYPE_LIST) {
            rows.emplace_back(guardian, false, false, false);
            continue;
        }
        bool defeated = false;
        if (listType == LIST_TYPE_BATTLE_DECK && runAvatar && runAvatar->getBattleStatus()) {
            const int hp = runAvatar->getBattleStatus()->getHp();
            // Defeat is judged from the stored hit points and only while a run has a player with a
            // battle status; otherwise the guardian counts as standing.
            defeated = BattleManager::getInstance()->loadGuardianCurrentHps(guardian->getGuardianId(), hp) == 0;
        }
        if (auto figure = guardian->getPlayerModel()) figure->updateGuardianStatus(exp);
        // The test for an empty id keeps free deck positions from being marked as party members if
        // the list of ids holds an empty one.
        const bool inParty = std::find(partyIds.begin(), partyIds.end(), guardian->getGuardianId()) != partyIds.end() &&
                             !guardian->getGuardianId().empty();
        // Deck editing keeps free positions as rows, since they are where a guardian is to be put.
        // The other types drop entries without an info id.
        if (listType == LIST_TYPE_DECK_EDIT || !guardian->getGuardianInfoId().empty()) {
            // A party member is both unavailable and chosen, so in a select row its reason reads
            // as selected, not as used.
            rows.emplace_back(guardian, inParty, inParty, defeated);
        }
    }
    if (listType == LIST_TYPE_DECK_EDIT_TARGET) {
        const auto edited = std::find_if(rows.begin(), rows.end(), [decks](const GuardianListTable::Row& row) {
            return decks->isCurrentEditDeckGuardian(std::get<0>(row)->getGuardianId());
        });
        // The rotation moves the deck's guardian to the front and keeps the order of the rest: A,
        // B, C, D with C found becomes C, A, B, D. The row's guardian needs no null test, as null
        // ones were skipped above.
        if (edited != rows.end()) std::rotate(rows.begin(), edited, edited + 1);
    }
    table->setModel(rows);
    // Sorting works on the rows the table holds, so it follows setModel and precedes the redraw.
    sortRows();
    BookScreenFrame::showSortText(listWindow, getSortTextBySortKey(sortKey), true);
    BookScreenFrame::showDirection(listWindow, sortAscending);
    showCounter();
    BookScreenFrame::redraw(table, scrollView, scrollToTop);
}

void GuardianListState::sortRows() {
    switch (sortKey) {
    case SORT_GET: table->sortByGet(sortAscending); break;
    case SORT_WINS_LOSES: table->sortByWinsLoses(sortAscending); break;
    case SORT_WINS: table->sortByWins(sortAscending); break;
    case SORT_ATTACK: table->sortByAttackPoints(sortAscending); break;
    case SORT_DEFENSE: table->sortByDefensePoints(sortAscending); break;
    case SORT_RARITY: table->sortByRarity(sortAscending); break;
    default: break;
    }
}

void GuardianListState::showCounter() {
    std::string text;
    const bool full = getGuardianCountString(listType, listTarget, text);
    counter->setString(text);
    counter->setColor(full ? ColorCode::RED : ColorCode::WHITE);
    // A reload can happen in multi-sell mode too, so visibility is worked out from the mode and
    // type here instead of being left as it was.
    counter->setVisible(!multiSellMode && listType != LIST_TYPE_DECK_EDIT && listType != LIST_TYPE_BATTLE_DECK);
}

void GuardianListState::setLabel(const std::string& text) {
    if (titleLabel) titleLabel->setString(text);
}

void GuardianListState::onResume() {
    State::onResume();
    // A state that was on top may have sold, swapped or renamed something, so the list is rebuilt,
    // but without jumping to the top.
    reload(false);
}

std::string GuardianListState::listedGuardianId(int value) const {
    std::string found;
    for (const auto& row : table->getModel()) {
        const auto& guardian = std::get<0>(row);
        if (!guardian || guardian->getGuardianId().empty()) continue;
        if (GuardianListCell::eventValue(guardian->getGuardianId()) != value) continue;
        // Events carry an int while ids are text, and two long ids can both saturate to
        // 2147483647. An empty answer is then better than acting on the wrong guardian. The same
        // id listed twice is no conflict.
        if (!found.empty() && found != guardian->getGuardianId()) return "";  // ambiguous
        found = guardian->getGuardianId();
    }
    return found;
}

void GuardianListState::update(float dt) {
    (void)dt;
    const StateEvent pending = popEvent();
    // Event 0 means that nothing was waiting.
    if (pending.event == 0) return;
    // The id is looked up for all events, including those whose value is something else, such as a
    // position index. Their cases ignore it, and the check at the end names just the events that
    // carry a guardian.
    const std::string id = listedGuardianId(pending.value);
    switch (pending.event) {
    case EVENT_CLOSE: eventClose(); break;
    case EVENT_SELL:
        if (!id.empty()) eventSell(id);
        break;
    case EVENT_CHANGE:
        if (!id.empty()) eventChange(id);
        break;
    case EVENT_SORT:
        BookScreenFrame::openSortDialog(sortItems, [this](int key, bool ascending) {
            sortKey = key;
            sortAscending = ascending;
            // The list is redrawn in the new order first, and the choice is stored afterwards for
            // the next opening.
            reload(true);
            archiveSortKey(key, ascending);
        });
        break;
    case EVENT_SELECT:
        if (!id.empty()) eventSelect(id);
        break;
    case EVENT_SHEET:
        if (pending.value != 0 && !id.empty()) eventSheet(id);
        break;
    case EVENT_AUTO_REGULAR: eventAutoRegular(); break;
    case EVENT_CHECK_ON:
    case EVENT_CHECK_OFF:
        if (!id.empty()) tick(id, pending.event == EVENT_CHECK_ON);
        break;
    case EVENT_MULTI_SELL_OK: openMultiSellConfirm(); break;
    case EVENT_MULTI_SELL_CANCEL: enableMultiSellMode(false); break;
    case EVENT_MULTI_SELL: enableMultiSellMode(true); break;
    case EVENT_AUTO_DECK: eventAutoDeck(); break;
    case EVENT_CHANGE_POSITION: {
        // The value is a row index from 0 to 3 and becomes position 1 to 4, so index 2 edits
        // position 3. Anything else is ignored.
        if (pending.value < 0 || pending.value > 3) break;
        GuardianDeckManager* decks = GuardianDeckManager::getInstance();
        decks->setCurrentEditDeckPosition(pending.value + 1);
        // The position and the deck are both set before the choice opens, because its rows and
        // eventPutAtPosition read them from the manager, not from the screen.
        decks->setCurrentEditDeckModel(listTarget - TARGET_DECK_BASE);
        if (GuardianListState* choice = createDeckEditTarget(listTarget)) {
            StateManager::getInstance()->pushState(choice, [](StateEvent) {});
        }
        break;
    }
    case EVENT_PUT_AT_POSITION:
        if (!id.empty()) eventPutAtPosition(id);
        break;
    case EVENT_DECK_NAME:
        if (EditDeckNameDialog* dialog = EditDeckNameDialog::create()) {
            StateManager::getInstance()->pushState(dialog, [](StateEvent) {});
        }
        break;
    case EVENT_DECK_RESET: {
        const auto deck = GuardianDeckManager::getInstance()->getCurrentEditDeckModel();
        if (GuardianDeckResetDialog* dialog = GuardianDeckResetDialog::create(deck ? deck->getName() : std::string())) {
            StateManager::getInstance()->pushState(dialog, nullptr);
        }
        break;
    }
    default:
        // A row's value that names no listed guardian: the list is shown afresh.
        break;
    }
    // A value that matches no listed guardian, or more than one, suggests that the rows are out of
    // date, so they are rebuilt in place. A value of 0 is left out and causes no reload.
    if (id.empty() && (pending.event == EVENT_SELL || pending.event == EVENT_SELECT || pending.event == EVENT_SHEET ||
                       pending.event == EVENT_CHECK_ON || pending.event == EVENT_CHECK_OFF ||
                       pending.event == EVENT_PUT_AT_POSITION || pending.event == EVENT_CHANGE) &&
        pending.value != 0) {
        reload(false);
    }
}

void GuardianListState::eventClose() {
    // The exit's own pop (StateManager::runClosing): when a state was pushed over the list
    // meanwhile, the list leaves once it is on top again instead of standing inert under it.
    AnimOut([] { StateManager::getInstance()->popState(); });
}

void GuardianListState::eventSell(const std::string& guardianId) {
    GuardianSellDialog* dialog = GuardianSellDialog::createSell(guardianId);
    if (!dialog) return;
    engine::Weak<GuardianListState> self(this);
    StateManager::getInstance()->pushState(dialog, [self, guardianId](StateEvent answer) {
        // Any other answer, such as closing the dialog, leaves the guardian alone.
        if (answer.event != GuardianSellDialog::EVENT_CONFIRMED) return;
        UserDataManager* users = UserDataManager::getInstance();
        users->sellGuardianAsync(guardianId, users->getGuardianSellingCoins(guardianId), [self](int status) {
            if (status != 0) return;
            // The sold guardian may have been a regular, so the regulars are matched with the
            // remaining guardians before the redraw. This goes through the managers and happens
            // even if the screen is gone; a status other than 0 skips both.
            GuardiansRegularManager::getInstance()->sync(UserDataManager::getInstance()->getGuardiansInfo(false));
            if (GuardianListState* screen = self.get()) screen->reload(false);
        });
    });
}

void GuardianListState::eventChange(const std::string& guardianId) {
    GuardianListState* choice = createSelectReserve();
    if (!choice) return;
    engine::Weak<GuardianListState> self(this);
    // The callback is set before the choice is shown and gets the reserve guardian picked there;
    // guardianId is the regular that makes room for it. The swap doesn't depend on this screen,
    // only the redraw does.
    choice->setOnSelectCallback([self, guardianId](std::string chosen) {
        GuardiansRegularManager::getInstance()->changeRegular(chosen, guardianId);
        if (GuardianListState* screen = self.get()) screen->reload(false);
    });
    StateManager::getInstance()->pushState(choice, [](StateEvent) {});
}

void GuardianListState::eventSheet(const std::string& guardianId) {
    // A long press opens the sheet while the finger is still down, so the scroll view gives up the
    // touch before another state covers it.
    scrollView->resetTouch();
    SE::play("se_click", 0.3f);
    UserDataManager* users = UserDataManager::getInstance();
    const auto figure = users->getPlayerGuardianModel(guardianId);
    const auto record = users->getGuardianInfo(guardianId);
    // The sheet needs both the figure and the user's record; if either is missing, nothing opens.
    if (!figure || !record) return;
    EquipmentState* sheet = nullptr;
    // In the battle tower choice the figure gets its status from the run's experience, and the
    // sheet shows the stamina left in the run.
    if (listType == LIST_TYPE_SELECT && listTarget == TARGET_REGULAR) {
        figure->updateGuardianStatus(runAvatarExp());
        sheet = EquipmentState::createDungeonGuardian(figure, runStamina(guardianId, *record), record->getUniqueId());
    } else {
        // Elsewhere the figure uses its own status; the battle deck still shows the run's stamina.
        figure->updateStatus();
        if (listType == LIST_TYPE_BATTLE_DECK) {
            sheet = EquipmentState::createDungeonGuardian(figure, runStamina(guardianId, *record), record->getUniqueId());
        } else {
            // Editing is allowed from the plain lists and the deck screen, not while a guardian is
            // being picked for a swap or a deck position.
            const bool edit = listType == LIST_TYPE_LIST || listType == LIST_TYPE_DECK_EDIT;
            sheet = EquipmentState::createGuardian(figure, edit, edit, record->getUniqueId(), multiSellMode);
        }
    }
    if (sheet) StateManager::getInstance()->pushState(sheet, nullptr);
}

void GuardianListState::eventSelect(const std::string& guardianId) {
    SE::play("se_click", 0.3f);
    // The callback runs before the screen starts to close, so the opener has the choice by the
    // time the list leaves.
    if (onSelect) onSelect(guardianId);
    eventClose();
}

void GuardianListState::tick(const std::string& guardianId, bool on) {
    if (on) {
        checkedIds.push_back(guardianId);
    } else if (auto found = std::find(checkedIds.begin(), checkedIds.end(), guardianId); found != checkedIds.end()) {
        checkedIds.erase(found);
    }
    // OK follows the number of ticks, and the table receives the whole list after each change, not
    // the difference.
    if (okButton) okButton->setEnabled(!checkedIds.empty());
    table->setCheckItems(checkedIds);
}

void GuardianListState::openMultiSellConfirm() {
    // OK is disabled without ticks, but its event could already be waiting, so the list is tested
    // again here.
    if (checkedIds.empty()) return;
    MultiGuardianSellConfirmDialog* dialog = MultiGuardianSellConfirmDialog::create(checkedIds);
    if (!dialog) return;
    engine::Weak<GuardianListState> self(this);
    StateManager::getInstance()->pushState(dialog, [self](StateEvent answer) {
        GuardianListState* screen = self.get();
        if (!screen) return;
        if (answer.event == MultiGuardianSellConfirmDialog::EVENT_RELEASED) {
            screen->reload(false);
            // Turning the mode off also clears the ticks, which name guardians that were just
            // released.
            screen->enableMultiSellMode(false);
        } else {
            screen->reload(true);
            // After any other answer the mode goes on. Switching it on doesn't touch the ticks, so
            // the user can change the choice and confirm again.
            screen->enableMultiSellMode(true);
        }
    });
}

void GuardianListState::eventPutAtPosition(const std::string& guardianId) {
    GuardianDeckManager* decks = GuardianDeckManager::getInstance();
    const auto edited = decks->getCurrentEditDeckModel();
    // The position was stored by the deck screen when its change button was tapped, and counts
    // from 1.
    const int position = decks->getCurrentEditPosition();
    if (!edited) return;
    // A refused position shows a message and leaves the list open for another choice; nothing is
    // sent.
    if (!edited->canSetGuardian(position, guardianId)) {
        if (MessageDialog* message = MessageDialog::create(MasterGameTextModel::get("txt_error_deck_blank_deck"),
                                                           GRAVITY_DEFAULT)) {
            message->setScreenButtonGlobalZOrder(1);
            StateManager::getInstance()->pushState(message, nullptr);
        }
        return;
    }
    // The stored deck changes only through the server's answer.
    const auto deck = edited->createCopy();
    deck->setGuardianId(position, guardianId);
    // The lock keeps further taps out while the request runs. The callback lifts it before it
    // starts the closing.
    lockScreen(true);
    engine::Weak<GuardianListState> self(this);
    decks->requestGuardianDeckSet(deck, [self] {
        GuardianListState* screen = self.get();
        if (!screen) return;
        screen->lockScreen(false);
        screen->eventClose();
    });
}

void GuardianListState::eventAutoDeck() {
    GuardianDeckManager* decks = GuardianDeckManager::getInstance();
    // The manager holds a single edit deck shared by the screens, so this one's deck is selected
    // again right before it is read.
    decks->setCurrentEditDeckModel(listTarget - TARGET_DECK_BASE);
    const auto edited = decks->getCurrentEditDeckModel();
    if (!edited) return;
    auto all = UserDataManager::getInstance()->getGuardiansInfo(true);
    // The list is a local copy, so sorting it by moreParameter doesn't disturb the order of the
    // user's guardians.
    std::sort(all.begin(), all.end(), GuardianInfoModel::moreParameter);
    const auto deck = edited->createCopy();
    // The whole sorted list goes in, and setGuardians decides how much of it the deck takes. It
    // works on a copy, so the edited deck stays as it was until the request is answered.
    deck->setGuardians(all);
    lockScreen(true);
    engine::Weak<GuardianListState> self(this);
    decks->requestGuardianDeckSet(deck, [self] {
        if (GuardianListState* screen = self.get()) {
            screen->lockScreen(false);
            // The deck screen stays open after an automatic fill and shows the new members from
            // the top.
            screen->reload(true);
        }
    });
}

void GuardianListState::eventAutoRegular() {
    GuardianAutoRegularConfirmDialog* dialog = GuardianAutoRegularConfirmDialog::create();
    if (!dialog) return;
    engine::Weak<GuardianListState> self(this);
    StateManager::getInstance()->pushState(dialog, [self](StateEvent answer) {
        if (answer.event != GuardianAutoRegularConfirmDialog::EVENT_YES) return;
        auto all = UserDataManager::getInstance()->getGuardiansInfo(true);
        // The regulars are chosen from all guardians once the user agrees. The update runs even if
        // the list has gone meanwhile, and only the redraw needs the screen.
        GuardiansRegularManager::getInstance()->updateRecommendRegulars(all);
        if (GuardianListState* screen = self.get()) screen->reload(false);
    });
}

}  // namespace tovra
