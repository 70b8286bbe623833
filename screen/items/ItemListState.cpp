/*
 * Shows the player's items in a scrolling list, taken from the box or, in a dungeon, from the
 * sack, and runs what can be done with them: choose, sell, drop, inspect, strengthen, sort, filter
 * by kind and sell several at once. init builds the widgets and the table, then reload does the
 * central work: fetch, narrow, sort, count, lay out. Taps arrive as events that update takes one
 * per call and hands to a handler. An item event carries only an int, which the table turns back
 * into an item. Further dialogs are pushed as states, and their answers come back through
 * callbacks, which mostly end in another reload.
 */
#include "screen/items/ItemListState.h"

#include <algorithm>
#include <climits>

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "app/ColorCode.h"
#include "app/Config.h"
#include "app/EventManager.h"
#include "app/SE.h"
#include "app/SceneBase.h"
#include "app/StateManager.h"
#include "manager/DungeonManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "master/MasterUserQuotaPurchaseModel.h"
#include "model/PlayerModel.h"
#include "model/SortItemModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Sprite.h"
#include "screen/items/ItemDetailDialog.h"
#include "screen/items/ItemListTable.h"
#include "screen/items/ItemStrengthenSelectState.h"
#include "screen/items/ItemTrashDialog.h"
#include "screen/items/MultiSellConfirmDialog.h"
#include "screen/shop/UserQuotaBuyDialog.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/MessageButton.h"
#include "ui/MessageDialog.h"
#include "ui/Number.h"
#include "ui/ScreenButton.h"
#include "ui/SortDialog.h"
#include "ui/ToggleButton.h"
#include "ui/Window.h"
#include "ui/ScrollViewClip.h"

namespace tovra {

namespace {

constexpr const char* kQuotaType = "max_item_count";
// The options handed to the sort dialog are built in this order.
constexpr int kSortKeys[] = {ItemListState::SORT_GET,  ItemListState::SORT_SPEC,   ItemListState::SORT_LEVEL,
                             ItemListState::SORT_SELL, ItemListState::SORT_NUMBER, ItemListState::SORT_RARITY};
// Index i stands for item kind i + 1 here, in kKindX and in kindToggles, so the three must keep
// the same order.
constexpr const char* kKindPictures[] = {"image/ui/stat_atk.png", "image/ui/stat_def.png", "image/ui/stat_armor.png",
                                         "image/ui/stat_accessory.png"};
constexpr float kKindX[] = {60.f, 144.f, 228.f, 312.f};
constexpr float kHeaderY = 824.f;

// Counts characters, not bytes: UTF-8 continuation bytes have the bit form 10xxxxxx and are
// skipped. A character stored as three bytes has one lead byte and two continuation bytes, so it
// counts as 1.
size_t utf8Length(const std::string& text) {
    return size_t(std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A null item and an item without a master row both give ITEM_TYPE_NONE, so callers can compare
// the result without checking for null first.
int masterType(const std::shared_ptr<UserItemModel>& item) {
    if (item == nullptr) return MasterItemModel::ITEM_TYPE_NONE;
    auto master = MasterItemModel::create(item);
    return master != nullptr ? master->getType() : MasterItemModel::ITEM_TYPE_NONE;
}

}  // namespace

// ----- creation -----------------------------------------------------------------------------

ItemListState::ItemListState(Type t, Reason r, ItemPtr currentItem, PlayerPtr playerModel, int equipment)
    : type(t), reason(r), current(std::move(currentItem)), player(std::move(playerModel)), equipmentId(equipment) {}

ItemListState::~ItemListState() {
    // A screen taken away during the tutorial must not leave the whole engine without input.
    if (tutorialLocked) {
        // finishTutorial clears the flag after its own unlock, so the lock is undone here only
        // when the tutorial was still running.
        lockScreen(false);
    }
}

// Making the object and setting it up are separate steps because init can fail. In that case the
// half-built screen is deleted here and the caller gets null, which it has to check before pushing
// the screen.
ItemListState* ItemListState::create(Type type, Reason reason, ItemPtr current, PlayerPtr player, int equipmentId) {
    auto* state = new ItemListState(type, reason, std::move(current), std::move(player), equipmentId);
    if (!state->init()) {
        delete state;
        return nullptr;
    }
    state->releaseLater();
    return state;
}

// The -1 is only a filler: equipmentId is read in reload alone, and there only for a box opened
// for equipment.
ItemListState* ItemListState::createSack() { return create(TYPE_SACK, REASON_VIEW, nullptr, nullptr, -1); }

ItemListState* ItemListState::createSackForTrash() { return create(TYPE_SACK, REASON_TRASH, nullptr, nullptr, -1); }

ItemListState* ItemListState::createSackForEquipment(ItemPtr current, PlayerPtr player) {
    return create(TYPE_SACK, REASON_EQUIPMENT, std::move(current), std::move(player), -1);
}

ItemListState* ItemListState::createBox() { return create(TYPE_BOX, REASON_VIEW, nullptr, nullptr, -1); }

ItemListState* ItemListState::createBoxForEquipment(ItemPtr current, PlayerPtr player, int presetId) {
    return create(TYPE_BOX, REASON_EQUIPMENT, std::move(current), std::move(player), presetId);
}

ItemListState* ItemListState::createBoxForGuardian(ItemPtr current, PlayerPtr guardian) {
    return create(TYPE_BOX, REASON_GUARDIAN, std::move(current), std::move(guardian), -1);
}

// The order of the steps matters. The sort choice is read before the sort label is made from it,
// the count widgets exist before the headers that refresh them, and the table and scroll view
// exist before the first reload, which uses both without a null check.
bool ItemListState::init() {
    if (!State::initView(true)) {
        return false;
    }
    SE::play("se_open", 0.2f);
    UserDataManager* users = UserDataManager::getInstance();
    if (player == nullptr) {
        player = users->getPlayerModel(-1);
    }
    for (int key : kSortKeys) {
        sortOptions.push_back(SortItemModel::create(getSortTextBySortKey(key), key, false, true, ""));
    }
    // The stored choice has to be known here because the sort label below is created with its
    // text.
    sortKey = unarchiveSortKey();
    sortAscending = unarchiveSortAsc();

    listWindow = Window::createFullScreen();
    if (listWindow == nullptr) {
        return false;
    }
    listWindow->setPosition(engine::Vec2(320.f, 455.f));
    listWindow->addLine(776);
    listWindow->addCloseButtonWithBorder(EVENT_CLOSE);
    addChild(listWindow);

    countNumber = Number::createWithBorder(false);
    plusButton = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_plus.png"), EVENT_PLUS);
    // These two are required, unlike the header icons and toggles, because reloadItemCount uses
    // them on every reload without testing them.
    if (countNumber == nullptr || plusButton == nullptr) {
        return false;
    }
    countNumber->setAlign(Number::RIGHT);
    countNumber->setAnchorPoint(engine::Vec2(1.f, 0.f));
    countNumber->setScale(0.8f);
    countNumber->setColor(ColorCode::WHITE);
    countNumber->setTag(COUNT_TAG);
    listWindow->addChild(countNumber);
    plusButton->setScale(0.9f);
    plusButton->setName("items.plus");
    listWindow->addChild(plusButton);

    if (isBox()) {
        sortLabel = DefaultLabel::create(getSortTextBySortKey(sortKey), 28.f);
        sortButton = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_triangle.png"), EVENT_SORT);
        // reload flips sortButton after testing only sortLabel, so a box must not go on with just
        // one of the two.
        if (sortLabel == nullptr || sortButton == nullptr) {
            return false;
        }
        sortLabel->setTag(SORT_LABEL_TAG);
        sortLabel->setHorizontalAlignment(engine::TextHAlignment::Right);
        listWindow->addChild(sortLabel);
        sortButton->setColliderSize(engine::Size(250.f, 50.f));
        sortButton->setTag(SORT_BUTTON_TAG);
        sortButton->setName("items.sort");
        sortButton->setPosition(engine::Vec2(560.f, kHeaderY));
        listWindow->addChild(sortButton);
        if (current != nullptr) {
            // With an item to replace, the kind is fixed to that item's kind. reload then lists
            // only items of this kind, and the header shows plain icons in place of the filter
            // toggles.
            itemType = masterType(current);
            addBoxEquipmentHeader(itemType);
        } else {
            // The test is on the current item, not on the reason, so a box opened for equipment
            // with an empty slot also gets the filter toggles and the multi-sell buttons.
            addBoxListHeader();
        }
    } else {
        addSackHeader();
    }

    scrollView = vantor::FastScrollView::create();
    if (scrollView == nullptr) {
        return false;
    }
    scrollView->setAnchorPoint(engine::Vec2(0.f, 0.f));
    scrollView->setPosition(engine::Vec2(0.f, 96.f));
    scrollView->setContentSize(engine::Size(float(Window::DEFAULT_WINDOW_WIDTH), float(Window::DEFAULT_ITEMLIST_HEIGHT)));
    // The scroll view has its position, size and parent by now, all of which the scene rectangle
    // computed next depends on.
    listWindow->addChild(scrollView);
    // The rows' clipping area: the list's visible rectangle in scene coordinates.
    engine::Rect clip = ScrollViewClip::sceneRect(scrollView);

    // The equip rows are chosen first, so box and sack look the same when an item is being picked.
    // The trash flag matters only for a sack that was not opened for equipment.
    if (reason == REASON_EQUIPMENT || reason == REASON_GUARDIAN) {
        table = ItemListTable::createForEquip(clip);
    } else if (isBox()) {
        table = ItemListTable::createFromHome(clip);
    } else {
        table = ItemListTable::createFromDungeon(clip, reason == REASON_TRASH);
    }
    if (table == nullptr) {
        return false;
    }
    table->setPlayerModel(player);
    table->setPosition(engine::Vec2(0.f, 0.f));
    table->setScroll(scrollView);
    table->prepare();
    scrollView->getScrollLayer()->addChild(table);

    setWindow(listWindow);
    reload(true);
    AnimIn(nullptr);

    DungeonManager* dungeon = DungeonManager::getInstance();
    // The guided tap starts only when equipping is being forced and the treasure step is not
    // running. It comes last because it places its finger over a window that is already filled.
    if (!dungeon->getIsTutorialTreasureOpen() && dungeon->getIsTutorialForceEquip()) {
        startTutorial();
    }
    return true;
}

// ----- headers ------------------------------------------------------------------------------

bool ItemListState::isBoxListView() const { return isBox() && current == nullptr; }

void ItemListState::addSackHeader() {
    DefaultLabel* label = DefaultLabel::create(MasterGameTextModel::get("txt_inventory"), 28.f);
    if (label == nullptr) return;
    label->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    label->setPosition(engine::Vec2(20.f, 823.f));
    label->setColor(ColorCode::TEXT);
    label->setTag(SACK_HEADER_TAG);
    listWindow->addChild(label, 101);
}

// Finds the heading by its tag instead of a kept pointer. The cast makes the call do nothing when
// no label carries that tag.
void ItemListState::setLabel(const std::string& text) {
    if (auto* label = dynamic_cast<engine::Label*>(listWindow->getChildByTag(SACK_HEADER_TAG))) {
        label->setString(text);
    }
}

void ItemListState::addBoxEquipmentHeader(int kind) {
    for (int i = 0; i < 4; ++i) {
        engine::Sprite* icon = engine::Sprite::create(AssetPathLookup::getAssetPath(kKindPictures[i]));
        if (icon == nullptr) continue;
        icon->setPosition(engine::Vec2(kKindX[i], kHeaderY));
        icon->setScale(0.8f);
        // Kinds count from 1 and pictures from 0: kind 3 lights the picture at index 2 and dims
        // the rest. A kind outside 1 to 4 leaves all four dimmed.
        icon->setColor(kind == i + 1 ? ColorCode::YELLOW : ColorCode::DISABLE);
        listWindow->addChild(icon);
    }
}

void ItemListState::addBoxListHeader() {
    for (int i = 0; i < 4; ++i) {
        // The four filter events must be consecutive numbers, because update gets the kind back by
        // subtracting EVENT_FILTER_WEAPON.
        const int event = EVENT_FILTER_WEAPON + i;
        // Both toggle states send the same event and differ only in the value, 1 or 0. update
        // takes 1 as switched on.
        ToggleButton* toggle =
            ToggleButton::create(AssetPathLookup::getAssetPath(kKindPictures[i]), event, event, 1, 0);
        if (toggle == nullptr) continue;
        toggle->setTag(2 + i);
        toggle->setPosition(engine::Vec2(kKindX[i], kHeaderY));
        toggle->setScale(0.8f);
        listWindow->addChild(toggle);
        kindToggles[i] = toggle;
    }
    multiSellTitle = DefaultLabel::create(MasterGameTextModel::get("txt_multi_sell_dialog_title"), 28.f);
    if (multiSellTitle != nullptr) {
        multiSellTitle->setPosition(engine::Vec2(20.f, kHeaderY));
        multiSellTitle->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        listWindow->addChild(multiSellTitle);
    }
    const float w = float(Window::DEFAULT_WINDOW_WIDTH);
    const float y = float(Window::FOOTER_HEIGHT) / 2.f;
    const engine::Size size(170.f, 55.f);
    cancelButton = MessageButton::create(MasterGameTextModel::get("txt_cancel"), EVENT_MULTI_SELL_CANCEL, size);
    okButton = MessageButton::create(MasterGameTextModel::get("txt_ok"), EVENT_MULTI_SELL_OK, size);
    multiSellButton = MessageButton::create(MasterGameTextModel::get("txt_multi_sell"), EVENT_MULTI_SELL, size);
    if (cancelButton != nullptr) {
        cancelButton->setPosition(engine::Vec2(w / 2.f - 110.f, y));
        listWindow->addChild(cancelButton);
    }
    if (okButton != nullptr) {
        okButton->setPosition(engine::Vec2(w / 2.f + 110.f, y));
        listWindow->addChild(okButton);
    }
    if (multiSellButton != nullptr) {
        multiSellButton->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        multiSellButton->setPosition(engine::Vec2(w / 2.f - 200.f, y));
        listWindow->addChild(multiSellButton);
    }
    // Puts the finished header into its normal state, with the title, OK and cancel hidden. It has
    // to follow the creation of all these widgets, and of the count number and plus button, which
    // the call refreshes.
    setMultiSellMode(false);
}

// Takes a kind counted from 1, so 3 gives kindToggles[2]. Any other value gives null instead of
// reading outside the array.
ToggleButton* ItemListState::getKindToggle(int kind) const {
    return kind >= 1 && kind <= 4 ? kindToggles[kind - 1] : nullptr;
}

// Switches only the header and footer widgets and the flag. The rows have a mode of their own, so
// callers must also call setMultipleSellMode on the table or the two disagree.
void ItemListState::setMultiSellMode(bool on) {
    multiSellMode = on;
    for (ToggleButton* toggle : kindToggles) {
        if (toggle != nullptr) toggle->setVisible(!on);
    }
    // The element type is spelled out because the pointers are of different classes, and a bare
    // braced list could not settle on one type.
    for (engine::Node* node : std::initializer_list<engine::Node*>{sortButton, sortLabel, multiSellButton, countNumber,
                                                                    plusButton, listWindow->getCloseButton()}) {
        if (node != nullptr) node->setVisible(!on);
    }
    for (engine::Node* node : std::initializer_list<engine::Node*>{multiSellTitle, okButton, cancelButton}) {
        if (node != nullptr) node->setVisible(on);
    }
    // Nothing is checked when the mode begins, so OK stays off until checkItem sees a first
    // choice.
    if (on && okButton != nullptr) {
        okButton->setEnabled(false);
    }
    if (!on) {
        // The plus button's own rule (box view with a purchase row) holds again.
        reloadItemCount();
    }
}

// ----- the list -----------------------------------------------------------------------------

void ItemListState::onResume() {
    State::onResume();
    reload(false);
}

// Refreshes everything from the managers. Pass true when the rows change their order or kind, as
// on opening, sorting or filtering, and false to keep the scroll position after a single item has
// changed or gone.
void ItemListState::reload(bool scrollToTop) {
    UserDataManager* users = UserDataManager::getInstance();
    if (isBox()) {
        if (reason == REASON_EQUIPMENT) {
            allItems = users->getItemsForPresetEquipment(equipmentId);
        } else if (reason == REASON_GUARDIAN) {
            allItems = users->getFreeItems();
        } else {
            allItems = users->getCurrentItems();
        }
    } else {
        allItems = DungeonManager::getInstance()->getItems();
    }
    // Nulls go first because the count is taken from the size of allItems, and a null would be
    // counted as an item.
    std::erase(allItems, nullptr);
    filterList(itemType);

    shownItems.clear();
    // The kind narrows only the box. The sack shows all its items whatever itemType holds.
    if (!isBox() || itemType == ALL_KINDS) {
        shownItems = allItems;
    } else {
        for (const ItemPtr& item : allItems) {
            if (masterType(item) == itemType) shownItems.push_back(item);
        }
    }
    // The table needs its new model before it is sorted, and the sort has to be done before
    // table->reload() further down shows the rows.
    table->setModel(shownItems);
    if (current != nullptr) {
        table->setCurrent(current);
    }
    applySort();

    if (isBox() && sortLabel != nullptr) {
        const std::string text = getSortTextBySortKey(sortKey);
        sortLabel->setString(text);
        const size_t length = utf8Length(text);
        // Long texts move the label left by 28 for each character beyond five. Seven characters
        // give 28 * 7 - 140 = 56, so x is 424. At exactly five the formula would give 0 too, so
        // there is no jump at the limit.
        const float shift = length <= 5 ? 0.f : 28.f * float(length) - 140.f;
        sortLabel->setPosition(engine::Vec2(480.f - shift, kHeaderY));
        sortButton->setFlippedY(sortAscending);
    }
    reloadItemCount();
    table->reload();
    // The scroll range is read from the table's height, so this must come after the table has
    // reloaded its rows.
    scrollView->setScrollSize(engine::Size(scrollView->getContentSize().width, table->getContentSize().height));
    if (scrollToTop) {
        scrollView->scrollToTop();
    }
}

// Removes nothing from the list, in spite of its name: it switches off the toggles of the other
// kinds so that at most one stays lit. For kind 2 the toggles at 0, 2 and 3 go off, and the one at
// 1 is left as the tap set it.
void ItemListState::filterList(int kind) {
    if (!isBoxListView()) {
        return;
    }
    for (int i = 0; i < 4; ++i) {
        if (kindToggles[i] != nullptr && kind != i + 1) kindToggles[i]->setToggle(false);
    }
}

void ItemListState::applySort() {
    switch (sortKey) {
    case SORT_GET: table->sortByGet(sortAscending); break;
    case SORT_SPEC: table->sortBySpec(sortAscending); break;
    case SORT_LEVEL: table->sortByLevel(sortAscending); break;
    case SORT_SELL: table->sortBySell(sortAscending); break;
    case SORT_NUMBER: table->sortById(sortAscending); break;
    case SORT_RARITY: table->sortByRarity(sortAscending); break;
    default: break;  // an unknown stored key keeps the fetched order
    }
}

void ItemListState::reloadItemCount() {
    UserDataManager* users = UserDataManager::getInstance();
    const int total = users->getMaxItemCount(1);
    const int bought = users->getMaxItemCount(2);
    // Counts all fetched items and not the shown ones, so a kind filter does not change the
    // number.
    const int count = int(allItems.size());
    const int shownMax = isBox() ? total : Config::DUNGEON_ITEM_SIZE;
    countNumber->setString(std::to_string(count) + "/" + std::to_string(shownMax));
    countNumber->setColor(count < total ? ColorCode::WHITE : ColorCode::RED);

    purchaseRow = MasterUserQuotaPurchaseModel::selectByQuotaTypeAndLimit(kQuotaType, bought);
    // Asks whether one more purchase would be left after the coming one. With 20 bought and a unit
    // of 5 the second lookup uses 25. The test in front keeps getUnit from being called on null.
    furtherPurchaseRow =
        purchaseRow != nullptr &&
        MasterUserQuotaPurchaseModel::selectByQuotaTypeAndLimit(kQuotaType, bought + purchaseRow->getUnit()) != nullptr;
    if (isBox() && reason == REASON_VIEW) {
        countNumber->setPosition(engine::Vec2(543.f, 55.f));
        plusButton->setPosition(engine::Vec2(574.f, 48.f));
        plusButton->setActive(purchaseRow != nullptr);
        plusButton->setEnabled(purchaseRow != nullptr);
        // A reload can happen while several items are being chosen, and it must not bring the plus
        // button back in that mode.
        plusButton->setVisible(!multiSellMode);
    } else {
        countNumber->setPosition(engine::Vec2(590.f, 55.f));
        plusButton->setVisible(false);
    }
}

// ----- events -------------------------------------------------------------------------------

void ItemListState::update(float dt) {
    (void)dt;
    // Takes one event per call; others that are waiting are handled in later calls.
    const StateEvent pending = popEvent();
    switch (pending.event) {
    case EVENT_CLOSE: eventClose(); break;
    case EVENT_SELECT: selectItem(pending.value); break;
    case EVENT_REMOVE: removeFromSack(pending.value); break;
    case EVENT_SELL: sellOne(pending.value); break;
    case EVENT_POWER_UP:
        // The item may have gone since its row was drawn. In that case the list is refreshed and
        // no screen is opened.
        if (ItemPtr item = lookUp(pending.value)) {
            if (State* next = ItemStrengthenSelectState::create(item, false, "")) {
                StateManager::getInstance()->pushState(next, nullptr);
            }
        } else {
            reload(false);
        }
        break;
    case EVENT_SORT: openSortDialog(); break;
    case EVENT_FILTER_WEAPON:
    case EVENT_FILTER_SHIELD:
    case EVENT_FILTER_ARMOR:
    // Turns the event back into a kind: the third filter event is EVENT_FILTER_WEAPON + 2, which
    // gives 2 + 1 = 3.
    case EVENT_FILTER_ACCESSORY: setKindFilter(pending.event - EVENT_FILTER_WEAPON + 1, pending.value == 1); break;
    case EVENT_DETAIL: openDetail(pending.value); break;
    case EVENT_CHECK_ON: checkItem(pending.value, true); break;
    case EVENT_CHECK_OFF: checkItem(pending.value, false); break;
    case EVENT_MULTI_SELL_OK: openMultiSellConfirm(); break;
    case EVENT_MULTI_SELL_CANCEL: leaveMultiSell(); break;
    case EVENT_MULTI_SELL:
        // The multi-sell widgets are made only for this view. The old checks are cleared and
        // passed to the table before the mode starts, so no row begins as checked.
        if (isBoxListView()) {
            checkedItems.clear();
            table->setCheckedItems(checkedItems);
            setMultiSellMode(true);
            table->setMultipleSellMode(true);
        }
        break;
    case EVENT_TUTORIAL: finishTutorial(); break;
    case EVENT_PLUS: openCapacityPurchase(); break;
    default: break;
    }
}

void ItemListState::eventClose() {
    // The state is popped in the callback of the closing animation, not at once, so the window can
    // still be seen while it moves out.
    AnimOut([] { StateManager::getInstance()->popState(); });
}

// Searches only what reload last gave the table, so an item hidden by the kind filter is not
// found.
ItemListState::ItemPtr ItemListState::resolveListed(int value) const {
    return table->findByEventValue(value);
}

// Works in two steps: the table turns the int into a listed item, then that item's text id is
// looked up in the manager that owns it. The second step gives the current model rather than the
// listed one, and callers treat null as a stale row and reload.
ItemListState::ItemPtr ItemListState::lookUp(int value) const {
    const ItemPtr listed = resolveListed(value);
    if (listed == nullptr) {
        return nullptr;
    }
    const std::string id = listed->getUserItemId();
    return isBox() ? UserDataManager::getInstance()->getUserItem(id) : DungeonManager::getInstance()->getItem(id);
}

void ItemListState::selectItem(int value) {
    if (!isBox()) {
        SE::play("se_click", 0.3f);
    }
    const ItemPtr item = lookUp(value);
    if (item == nullptr) {
        reload(false);
        return;
    }
    if (onSelect) {
        onSelect(this, item);
    }
    // When picking for equipment, the sack closes itself after the callback, while the box only
    // plays the sound and stays open. The sack's sound was already played at the top, before the
    // item was looked up.
    if (reason == REASON_EQUIPMENT || reason == REASON_GUARDIAN) {
        if (isBox()) {
            SE::play("se_click", 0.3f);
        } else {
            eventClose();
        }
    }
}

void ItemListState::removeFromSack(int value) {
    const ItemPtr item = lookUp(value);
    if (item == nullptr || isBox()) {
        reload(false);
        return;
    }
    UserDataManager* users = UserDataManager::getInstance();
    const std::string id = item->getUserItemId();
    const int currentPreset = users->getCurrentEquipmentId();
    // An item worn in another preset cannot be dropped, and a message says so. The current preset
    // is left out of the test, so an item worn only there goes on to the dialog. Presets count
    // from 1.
    for (int preset = 1; preset <= Config::EQUIPMENT_PRESET_COUNT; ++preset) {
        if (preset != currentPreset && users->isEquipmentAt(id, preset)) {
            if (State* message = MessageDialog::create(MasterGameTextModel::get("txt_item_trash_locked_by_preset"),
                                                       GRAVITY_DEFAULT)) {
                StateManager::getInstance()->pushState(message, nullptr);
            }
            return;
        }
    }
    ItemTrashDialog* dialog = ItemTrashDialog::createTrash(item);
    if (dialog == nullptr) {
        return;
    }
    StateManager::getInstance()->pushState(dialog, [this, id](StateEvent answer) {
        if (answer.event != 1) {
            return;
        }
        // The queue is emptied before the new event is set; the other way round, the new event
        // would be lost as well.
        EventManager::getInstance()->clear();
        DungeonManager::getInstance()->removeItem(id);
        EventManager::getInstance()->setEvent(10, 0);
        // A sack opened for dropping has done its job after one item and closes. Otherwise the
        // screen stays and shows the shorter list.
        if (reason == REASON_TRASH) {
            eventClose();
        } else {
            reload(false);
        }
    });
}

void ItemListState::sellOne(int value) {
    // Selling works only from the box. For a sack the item is forced to null, so the event just
    // refreshes the list.
    const ItemPtr item = isBox() ? lookUp(value) : nullptr;
    if (item == nullptr) {
        reload(false);
        return;
    }
    ItemTrashDialog* dialog = ItemTrashDialog::createSell(item);
    if (dialog == nullptr) {
        return;
    }
    const std::string id = item->getUserItemId();
    auto master = MasterItemModel::create(item);
    // The price is worked out before the dialog opens and is passed to the sale by value. An item
    // without a master row sells for 0.
    const std::int64_t coins = master != nullptr ? master->getSellingCoins() : 0;
    // The sale finishes later, when this screen may already be gone. The weak pointer lets the
    // final callback test for that before it reloads.
    engine::Weak<ItemListState> self(this);
    StateManager::getInstance()->pushState(dialog, [self, id, coins](StateEvent answer) {
        if (answer.event != 1) {
            return;
        }
        UserDataManager::getInstance()->sellItemsAsync({id}, coins, [self](int status) {
            if (status == 0 && self) {
                self->reload(false);
            }
        });
    });
}

void ItemListState::openDetail(int value) {
    // Clears the scroll view's touch state before another screen goes on top, and does so even
    // when the item turns out to be missing.
    scrollView->resetTouch();
    const ItemPtr item = lookUp(value);
    if (item == nullptr) {
        reload(false);
        return;
    }
    ItemDetailDialog* detail = ItemDetailDialog::create(item);
    if (detail == nullptr) {
        return;
    }
    StateManager::getInstance()->pushState(detail, nullptr);
    // The lock control is offered only for box items seen in plain viewing or when equipping, not
    // for a guardian, the sack or multi-sell. It is added after the dialog has been pushed.
    if ((reason == REASON_VIEW || reason == REASON_EQUIPMENT) && isBox() && !multiSellMode) {
        detail->addLockView(item->getUserItemId());
    }
}

void ItemListState::openSortDialog() {
    // The dialog gets a copy of the vector, so the member keeps its order and length for the next
    // opening. The option objects themselves are shared.
    std::vector<std::shared_ptr<SortItemModel> > options = sortOptions;
    SortDialog* dialog = SortDialog::create(options);
    if (dialog == nullptr) {
        return;
    }
    StateManager::getInstance()->pushState(dialog, [this](StateEvent answer) {
        // An answer event of 0 leaves the sorting as it was. Any other event is itself the sort
        // key, and the value 1 means ascending.
        if (answer.event == 0) {
            return;
        }
        sortKey = answer.event;
        sortAscending = answer.value == 1;
        reload(true);
        archiveSortKey(sortKey, sortAscending);
    });
}

void ItemListState::setKindFilter(int kind, bool on) {
    // Switching the lit toggle off brings back the full list. Switching another one on replaces
    // the kind, and filterList then puts out the old toggle during the reload.
    itemType = on ? kind : ALL_KINDS;
    reload(true);
}

// checkedItems holds the rows' int values, not items. Each change is passed on to the table, and
// OK is enabled only while at least one value is left.
void ItemListState::checkItem(int value, bool on) {
    if (!multiSellMode) {
        return;
    }
    const ItemPtr listed = resolveListed(value);
    if (on) {
        // Only a listed item may be checked; anything else just refreshes the rows.
        if (listed == nullptr) {
            reload(false);
            return;
        }
        checkedItems.insert(value);
    } else {
        // Taking a check away needs no listed item, so the value of an item that has gone can
        // still be removed.
        checkedItems.erase(value);
    }
    table->setCheckedItems(checkedItems);
    if (okButton != nullptr) {
        okButton->setEnabled(!checkedItems.empty());
    }
}

// The checks are emptied before the table gets them, so no row keeps its mark when normal mode
// returns. Cancelling and a finished sale both end here.
void ItemListState::leaveMultiSell() {
    checkedItems.clear();
    if (okButton != nullptr) okButton->setEnabled(false);
    table->setCheckedItems(checkedItems);
    setMultiSellMode(false);
    table->setMultipleSellMode(false);
}

void ItemListState::openMultiSellConfirm() {
    if (checkedItems.empty()) {
        return;
    }
    // The checked values name listed items; the sale goes out with their id texts.
    std::vector<std::string> ids;
    for (int value : checkedItems) {
        // A checked value whose item is no longer listed is left out of the sale.
        if (ItemPtr listed = resolveListed(value)) ids.push_back(listed->getUserItemId());
    }
    MultiSellConfirmDialog* dialog = MultiSellConfirmDialog::create(ids);
    if (dialog == nullptr) {
        return;
    }
    StateManager::getInstance()->pushState(dialog, [this](StateEvent answer) {
        // Any other answer returns to the list with the mode and the checks untouched, so the
        // choice can be changed.
        if (answer.event != MultiSellConfirmDialog::EVENT_SOLD) {
            return;
        }
        reload(false);
        leaveMultiSell();
    });
}

void ItemListState::openCapacityPurchase() {
    // Only the box view shows the plus button, and only with a purchase row left.
    if (purchaseRow == nullptr || !isBox() || reason != REASON_VIEW || multiSellMode) {
        return;
    }
    // purchaseRow and furtherPurchaseRow come from the last reloadItemCount, so the dialog offers
    // the step that followed the purchases known then.
    UserQuotaBuyDialog* dialog = UserQuotaBuyDialog::create(purchaseRow, furtherPurchaseRow);
    if (dialog == nullptr) {
        return;
    }
    StateManager::getInstance()->pushState(dialog, [this](StateEvent answer) {
        if (answer.event == UserQuotaBuyDialog::EVENT_BOUGHT) {
            // The reload reads the new maximum and looks up the next purchase row, which also
            // decides whether the plus button stays active.
            reload(false);
        }
    });
}

// ----- tutorial -----------------------------------------------------------------------------

void ItemListState::startTutorial() {
    lockScreen(true);
    // Records that this screen holds the lock. The destructor and finishTutorial both rely on the
    // flag to release it.
    tutorialLocked = true;
    tutorialFinger = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/navi_finger.png"));
    if (tutorialFinger != nullptr) {
        namespace act = engine::act;
        tutorialFinger->setAnchorPoint(engine::Vec2(0.22f, 0.87f));
        tutorialFinger->setScale(0.7f);
        tutorialFinger->setPosition(engine::Vec2(320.f, 680.f));
        listWindow->addChild(tutorialFinger, INT_MAX);
        // Each round glides by (5, -10) in half a second and jumps back by (-5, 10) in no time.
        // The two moves cancel out, so the finger does not drift away from (320, 680) however long
        // it repeats.
        tutorialFinger->runAction(act::repeatForever(act::sequence(
            {act::ease(engine::EaseKind::QuadOut, act::moveBy(0.5f, engine::Vec2(5.f, -10.f))),
             act::moveBy(0.f, engine::Vec2(-5.f, 10.f))})));
    }
    tutorialTapArea =
        ScreenButton::create(ScreenButton::TOUCH_MODE_TAP, ScreenButton::SCREEN_BUTTON_DEFAULT_RECT, EVENT_TUTORIAL, 0);
    if (tutorialTapArea != nullptr) {
        tutorialTapArea->setIsColliderFromParentPos(true);
        tutorialTapArea->setColliderSize(engine::Size(620.f, 170.f));
        tutorialTapArea->setPosition(engine::Vec2(320.f, 710.f));
        // Above the lock's blocker, which keeps every other touch away.
        addChild(tutorialTapArea, INT_MAX);
        tutorialTapArea->eventDispatcher()->setEnabled(true);
    }
}

void ItemListState::finishTutorial() {
    // A second tutorial event, or one that comes when no tutorial is running, ends here, so the
    // choice and the closing happen once.
    if (!tutorialLocked) {
        return;
    }
    SE::play("se_click", 0.3f);
    if (tutorialFinger != nullptr) tutorialFinger->removeFromParent();
    if (tutorialTapArea != nullptr) tutorialTapArea->removeFromParent();
    // Both nodes have just been taken off their parents, so the pointers are cleared and cannot be
    // used again.
    tutorialFinger = nullptr;
    tutorialTapArea = nullptr;
    lockScreen(false);
    tutorialLocked = false;
    DungeonManager* dungeon = DungeonManager::getInstance();
    // Passes the first armor in the sack to the callback, as if the player had tapped it. Without
    // any armor nothing is chosen, but the tutorial still ends and the screen closes.
    for (const ItemPtr& item : dungeon->getItems()) {
        if (masterType(item) == MasterItemModel::ITEM_TYPE_ARMOR) {
            if (onSelect) onSelect(this, item);
            break;
        }
    }
    if (dungeon->getIsTutorialForceEquip()) {
        // init tests this flag, so clearing it keeps the next opening from starting the guided tap
        // again.
        dungeon->setIsTutorialForceEquip(false);
    }
    eventClose();
}

// ----- sort choice --------------------------------------------------------------------------

std::string ItemListState::getSortTextBySortKey(int key) {
    switch (key) {
    case SORT_GET: return MasterGameTextModel::get("txt_sort_get");
    case SORT_SPEC: return MasterGameTextModel::get("txt_sort_spec");
    case SORT_LEVEL: return MasterGameTextModel::get("txt_sort_level");
    case SORT_SELL: return MasterGameTextModel::get("txt_sort_sell");
    case SORT_NUMBER: return MasterGameTextModel::get("txt_sort_number");
    case SORT_RARITY: return MasterGameTextModel::get("txt_sort_rarity");
    default: return "";
    }
}

// Until a choice has been saved, this gives SORT_GET, and unarchiveSortAsc gives descending.
int ItemListState::unarchiveSortKey() {
    return UserDefaultManager::getInstance()->getIntegerForKey(UserDefaultKeys::KEY_ITEM_SORT_KEY, SORT_GET);
}

bool ItemListState::unarchiveSortAsc() {
    return UserDefaultManager::getInstance()->getBoolForKey(UserDefaultKeys::KEY_ITEM_SORT_ASC, false);
}

// Key and direction are saved together, since init reads both back as one choice when the list is
// next opened.
void ItemListState::archiveSortKey(int key, bool ascending) {
    UserDefaultManager* settings = UserDefaultManager::getInstance();
    settings->setIntegerForKey(UserDefaultKeys::KEY_ITEM_SORT_KEY, key);
    settings->setBoolForKey(UserDefaultKeys::KEY_ITEM_SORT_ASC, ascending);
}

}  // namespace tovra
