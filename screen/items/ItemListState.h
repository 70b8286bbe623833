// tovra::ItemListState: the screen listing the player's items: the sack (carried in the current
// dungeon run) or the box (owned at home), opened to look at and manage them, to choose a piece
// of equipment or a guardian accessory, or to discard from a full sack. It shows the item
// table, a header by kind of list, the count against the capacity, and in the box the sort
// chooser, the kind filters, the capacity purchase and the multi-sell mode.
//
// Rows post their user item id as an int; the screen takes it back to the listed item's id text
// through one checked lookup, so an id beyond the int range or an item gone meanwhile never
// reaches a dialog, a request or the select callback (the list only reloads). The opener learns
// of a choice only through the select callback; the screen sets no event of its own on closing.
// The sort choice is kept in the settings store, the kind filter is not. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/State.h"

class CommonButton;
class MessageButton;
class Number;

namespace engine {
class Sprite;
}

namespace vantor {
class FastScrollView;
}

namespace tovra {

class DefaultLabel;
class ItemListTable;
class MasterUserQuotaPurchaseModel;
class PlayerModel;
class ScreenButton;
class SortItemModel;
class ToggleButton;
class UserItemModel;
class Window;

class ItemListState : public State {
public:
    enum Type : int { TYPE_SACK = 0, TYPE_BOX = 1 };
    enum Reason : int { REASON_VIEW = 0, REASON_EQUIPMENT = 1, REASON_GUARDIAN = 2, REASON_TRASH = 3 };
    enum Event : int {
        EVENT_CLOSE = 1,
        EVENT_SELECT = 2,
        EVENT_REMOVE = 3,
        EVENT_SELL = 4,
        EVENT_POWER_UP = 5,
        EVENT_SORT = 6,
        EVENT_FILTER_WEAPON = 7,
        EVENT_FILTER_SHIELD = 8,
        EVENT_FILTER_ARMOR = 9,
        EVENT_FILTER_ACCESSORY = 10,
        SORT_GET = 11,
        SORT_SPEC = 12,
        SORT_LEVEL = 13,
        SORT_SELL = 14,
        SORT_NUMBER = 15,
        EVENT_DETAIL = 16,
        EVENT_CHECK_ON = 17,
        EVENT_CHECK_OFF = 18,
        EVENT_MULTI_SELL_OK = 19,
        EVENT_MULTI_SELL_CANCEL = 20,
        EVENT_MULTI_SELL = 21,
        EVENT_TUTORIAL = 22,
        EVENT_PLUS = 23,
        SORT_RARITY = 24,
    };
    // The kind filter meaning every kind.
    static constexpr int ALL_KINDS = -9;
    // Child tags on the window.
    static constexpr int SACK_HEADER_TAG = 1;
    static constexpr int SORT_LABEL_TAG = 6;
    static constexpr int SORT_BUTTON_TAG = 7;
    static constexpr int COUNT_TAG = 8;

    using ItemPtr = std::shared_ptr<UserItemModel>;
    using PlayerPtr = std::shared_ptr<PlayerModel>;
    using SelectCallback = std::function<void(ItemListState* screen, ItemPtr item)>;

    static ItemListState* create(Type type, Reason reason, ItemPtr current, PlayerPtr player, int equipmentId);
    static ItemListState* createSack();
    static ItemListState* createSackForTrash();
    static ItemListState* createSackForEquipment(ItemPtr current, PlayerPtr player);
    static ItemListState* createBox();
    static ItemListState* createBoxForEquipment(ItemPtr current, PlayerPtr player, int presetId);
    static ItemListState* createBoxForGuardian(ItemPtr current, PlayerPtr guardian);

    ~ItemListState() override;

    void onResume() override;
    virtual SelectCallback getOnSelectCallback() const { return onSelect; }
    virtual void setOnSelectCallback(SelectCallback callback) { onSelect = std::move(callback); }
    virtual Type getType() const { return type; }
    virtual Reason getReason() const { return reason; }
    virtual ItemPtr getCurrent() const { return current; }
    virtual PlayerPtr getPlayerModel() const { return player; }
    virtual int getItemType() const { return itemType; }
    virtual int getEqiupmentId() const { return equipmentId; }

    bool init() override;
    void update(float dt) override;

    // The sack header's text (only sack lists have the header).
    void setLabel(const std::string& text);
    // Out animation, then pop.
    void eventClose();
    // Fetch, filter, sort, refill; with scrollToTop the list starts at its top again.
    void reload(bool scrollToTop);

    // The master text of a sort key; "" for any other value.
    static std::string getSortTextBySortKey(int key);
    // The stored sort key (11 when none) and direction (descending when none).
    static int unarchiveSortKey();
    static bool unarchiveSortAsc();
    static void archiveSortKey(int key, bool ascending);

    // Inspection (tests and the host).
    ItemListTable* getTable() const { return table; }
    vantor::FastScrollView* getScrollView() const { return scrollView; }
    Window* getListWindow() const { return listWindow; }
    Number* getCountNumber() const { return countNumber; }
    CommonButton* getPlusButton() const { return plusButton; }
    CommonButton* getSortButton() const { return sortButton; }
    DefaultLabel* getSortLabel() const { return sortLabel; }
    ToggleButton* getKindToggle(int kind) const;
    MessageButton* getOkButton() const { return okButton; }
    MessageButton* getCancelButton() const { return cancelButton; }
    MessageButton* getMultiSellButton() const { return multiSellButton; }
    DefaultLabel* getMultiSellTitle() const { return multiSellTitle; }
    const std::vector<ItemPtr>& getAllItems() const { return allItems; }
    const std::vector<ItemPtr>& getShownItems() const { return shownItems; }
    const std::set<int>& getCheckedItems() const { return checkedItems; }
    bool getMultiSellMode() const { return multiSellMode; }
    int getSortKey() const { return sortKey; }
    bool getSortAscending() const { return sortAscending; }
    std::shared_ptr<MasterUserQuotaPurchaseModel> getPurchaseRow() const { return purchaseRow; }
    bool getHasFurtherPurchaseRow() const { return furtherPurchaseRow; }
    engine::Sprite* getTutorialFinger() const { return tutorialFinger; }
    ScreenButton* getTutorialTapArea() const { return tutorialTapArea; }

protected:
    ItemListState(Type t, Reason r, ItemPtr currentItem, PlayerPtr playerModel, int equipment);

private:
    bool isBox() const { return type == TYPE_BOX; }
    // The box view of all kinds: the only one with filters and multi-sell.
    bool isBoxListView() const;
    void addSackHeader();
    void addBoxEquipmentHeader(int kind);
    void addBoxListHeader();
    void setMultiSellMode(bool on);
    void filterList(int kind);
    void reloadItemCount();
    void applySort();
    void startTutorial();

    // The listed item that a row's event value names, or null.
    ItemPtr resolveListed(int value) const;
    // The item of the event value from the player's data (box) or the run (sack), or null.
    ItemPtr lookUp(int value) const;
    void selectItem(int value);
    void removeFromSack(int value);
    void sellOne(int value);
    void openDetail(int value);
    void openSortDialog();
    void setKindFilter(int kind, bool on);
    void checkItem(int value, bool on);
    void leaveMultiSell();
    void openMultiSellConfirm();
    void finishTutorial();
    void openCapacityPurchase();

    SelectCallback onSelect;
    Type type;
    Reason reason;
    ItemPtr current;
    PlayerPtr player;
    int itemType = ALL_KINDS;
    int equipmentId = -1;
    int sortKey = SORT_GET;
    bool sortAscending = false;
    std::vector<ItemPtr> allItems;
    std::vector<ItemPtr> shownItems;
    std::shared_ptr<MasterUserQuotaPurchaseModel> purchaseRow;
    bool furtherPurchaseRow = false;
    std::vector<std::shared_ptr<SortItemModel> > sortOptions;
    bool multiSellMode = false;
    std::set<int> checkedItems;

    // Nodes, held by the engine's child references.
    Window* listWindow = nullptr;
    vantor::FastScrollView* scrollView = nullptr;
    ItemListTable* table = nullptr;
    Number* countNumber = nullptr;
    CommonButton* plusButton = nullptr;
    DefaultLabel* sortLabel = nullptr;
    CommonButton* sortButton = nullptr;
    ToggleButton* kindToggles[4] = {nullptr, nullptr, nullptr, nullptr};
    DefaultLabel* multiSellTitle = nullptr;
    MessageButton* okButton = nullptr;
    MessageButton* cancelButton = nullptr;
    MessageButton* multiSellButton = nullptr;
    engine::Sprite* tutorialFinger = nullptr;
    ScreenButton* tutorialTapArea = nullptr;
    bool tutorialLocked = false;
};

}  // namespace tovra
