// tovra::GuardianListState: the one screen that lists the player's guardians and through which
// other screens pick guardians. A list type and a list target fixed at creation decide what is
// listed, how a row looks and what a tap does:
//   0 the plain list (home guardian menu): the sheet on a tap, release of one guardian, and a
//     selection mode that ticks several for one release;
//   1 a choice for another screen (regular management, which no screen opens);
//   2 only the title of the selection mode;
//   3 editing one deck's four positions (deck list), with the deck name and reset dialogs and
//     the automatic deck;
//   4 the choice of a guardian for the position being edited;
//   5 the choice of an ally from the current deck during a battle (select callback).
// The table type follows from (list type, target) through one mapping (tableTypeFor). The sort
// key and direction live in the settings store (KEY_GUARDIAN_SORT_KEY, default 5 by obtained
// time; KEY_GUARDIAN_SORT_ASC, default descending); one setting serves every mode.
//
// Deck saves edit a copy of the deck and send it; the stored deck changes only when a status-0
// answer replaces the decks, so a refused save leaves the deck shown as stored. Rows post
// guardian ids as integers; the screen maps a value back to the text of the one listed guardian
// that posts it (listedGuardianId) and ignores a value that names none (or several). Every
// return to the screen reloads it. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/State.h"

class CommonButton;
class MessageButton;
class Number;

namespace vantor {
class FastScrollView;
}

namespace tovra {

class DefaultLabel;
class GuardianInfoModel;
class GuardianListTable;
class SortItemModel;
class Window;

class GuardianListState : public State {
public:
    enum ListType : int {
        LIST_TYPE_LIST = 0,
        LIST_TYPE_SELECT = 1,
        LIST_TYPE_MULTI_SELL = 2,
        LIST_TYPE_DECK_EDIT = 3,
        LIST_TYPE_DECK_EDIT_TARGET = 4,
        LIST_TYPE_BATTLE_DECK = 5,
    };
    // 0 all, 1 regulars, 2 reserves, n + 3 guardian deck n.
    using ListTarget = int;
    static constexpr ListTarget TARGET_ALL = 0;
    static constexpr ListTarget TARGET_REGULAR = 1;
    static constexpr ListTarget TARGET_RESERVE = 2;
    static constexpr ListTarget TARGET_DECK_BASE = 3;

    enum Event : int {
        EVENT_CLOSE = 1,
        EVENT_SELL = 2,
        EVENT_CHANGE = 3,
        EVENT_SORT = 4,
        SORT_GET = 5,
        SORT_WINS_LOSES = 6,
        SORT_WINS = 7,
        EVENT_SELECT = 8,
        SORT_ATTACK = 9,
        SORT_DEFENSE = 10,
        EVENT_SHEET = 11,
        EVENT_AUTO_REGULAR = 12,
        SORT_RARITY = 13,
        EVENT_CHECK_ON = 14,
        EVENT_CHECK_OFF = 15,
        EVENT_MULTI_SELL_OK = 16,
        EVENT_MULTI_SELL_CANCEL = 17,
        EVENT_MULTI_SELL = 18,
        EVENT_AUTO_DECK = 19,
        EVENT_CHANGE_POSITION = 20,
        EVENT_PUT_AT_POSITION = 21,
        EVENT_DECK_NAME = 22,
        EVENT_DECK_RESET = 23,
    };
    using SelectCallback = std::function<void(std::string)>;

    static GuardianListState* createList();
    static GuardianListState* createRegularList();
    static GuardianListState* createReserveList();
    static GuardianListState* createSelectReserve();
    static GuardianListState* createBattleTower(const std::vector<std::string>& ids);
    // The battle deck choice; `ids` are the allies fighting now.
    static GuardianListState* createBattleDeck(const std::vector<std::string>& ids);
    static GuardianListState* createDeckEdit(int deckId);
    static GuardianListState* createDeckEditTarget(int target);

    // The table type of a (list type, target).
    static int tableTypeFor(ListType type, ListTarget target);

    using State::init;
    virtual bool init(ListType type, ListTarget target);
    virtual bool init(ListType type, ListTarget target, std::vector<std::string> partyIds);
    void update(float dt) override;
    void onResume() override;

    void reload(bool scrollToTop);
    void enableMultiSellMode(bool on);
    void setOnSelectCallback(SelectCallback callback) { onSelect = std::move(callback); }
    const SelectCallback& getOnSelectCallback() const { return onSelect; }

    static std::string getTitleString(ListType type, ListTarget target);
    static std::string getSortTextBySortKey(int key);
    // "%d/%d" of owned and maximum guardians; true when at or over the maximum.
    static bool getGuardianCountString(ListType type, ListTarget target, std::string& out);
    static void archiveSortKey(int key, bool ascending);
    static int unarchiveSortKey();
    static bool unarchiveSortAsc();
    void setLabel(const std::string& text);

    void eventClose();
    void eventSell(const std::string& guardianId);
    void eventChange(const std::string& guardianId);
    // The text id of the one listed guardian whose rows post `value`; "" for none or several.
    std::string listedGuardianId(int value) const;

    // Inspection.
    ListType getListType() const { return listType; }
    ListTarget getListTarget() const { return listTarget; }
    const std::vector<std::string>& getAllyIds() const { return partyIds; }
    const std::vector<std::string>& getCheckedIds() const { return checkedIds; }
    bool getMultiSellMode() const { return multiSellMode; }
    int getSortKey() const { return sortKey; }
    bool getSortAscending() const { return sortAscending; }
    GuardianListTable* getTable() const { return table; }
    vantor::FastScrollView* getScrollView() const { return scrollView; }
    Window* getListWindow() const { return listWindow; }
    DefaultLabel* getTitleLabel() const { return titleLabel; }
    Number* getCounter() const { return counter; }
    MessageButton* getAutoButton() const { return autoButton; }
    MessageButton* getMultiSellButton() const { return multiSellButton; }
    MessageButton* getOkButton() const { return okButton; }
    MessageButton* getCancelButton() const { return cancelButton; }
    MessageButton* getResetButton() const { return resetButton; }
    CommonButton* getDeckNameButton() const { return deckNameButton; }

protected:
    GuardianListState() = default;

private:
    template <class Init>
    static GuardianListState* make(Init init);
    void eventSheet(const std::string& guardianId);
    void eventSelect(const std::string& guardianId);
    void eventPutAtPosition(const std::string& guardianId);
    void eventAutoDeck();
    void eventAutoRegular();
    void openMultiSellConfirm();
    void tick(const std::string& guardianId, bool on);
    void sortRows();
    void showCounter();
    void refreshDeckHeader();
    MessageButton* footerButton(const std::string& textKey, int event, float x, const engine::Size& size);

    ListType listType = LIST_TYPE_LIST;
    ListTarget listTarget = TARGET_ALL;
    int sortKey = SORT_GET;
    bool sortAscending = false;
    std::vector<std::string> partyIds;
    std::vector<std::shared_ptr<GuardianInfoModel>> guardians;
    std::vector<std::string> checkedIds;
    Window* listWindow = nullptr;                  // child
    vantor::FastScrollView* scrollView = nullptr;  // in the window
    GuardianListTable* table = nullptr;            // in the scroll layer
    DefaultLabel* titleLabel = nullptr;            // in the window
    Number* counter = nullptr;
    MessageButton* autoButton = nullptr;
    MessageButton* multiSellButton = nullptr;
    MessageButton* okButton = nullptr;
    MessageButton* cancelButton = nullptr;
    MessageButton* resetButton = nullptr;
    CommonButton* deckNameButton = nullptr;
    bool multiSellMode = false;
    std::vector<std::shared_ptr<SortItemModel>> sortItems;
    SelectCallback onSelect;
};

}  // namespace tovra
