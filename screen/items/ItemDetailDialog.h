// tovra::ItemDetailDialog: the one item inspector. A large picture of the item (tag 1, a child
// of the dialog, standing above the window) over a window with its book number, name, rarity,
// description or status bonuses (with their values at the maximum level and the seeds of an
// owned item), attack type, element, skill rows (each opens the skill detail), and the coins an
// enhancement costs and the item sells for.
//
// It shows an owned item (lock buttons when the opener calls addLockView) or a master item
// alone; made with createFlickable it pages through a list with horizontal flicks (6543 next,
// 6544 previous), rebuilding the window for each item. The opener pushes it with
// StateManager::pushState; it sets no event of its own for the opener's callback.
//
// Easily missed:
//   - create gives no dialog for a missing item (none, or a master item without a row).
//   - The lock buttons flip only after the server answered 0; the shown state is always the
//     one held in the player's data. The owned item's id is kept as its decimal text, so ids
//     beyond 31 bits lock the right item.
//   - Taps made during an in or out animation stay pending and are handled after it.
//   - Paging locks the screen from the start of a page change until the new window has come
//     in; only the first picture can be a grey silhouette.
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/State.h"
#include "screen/items/SkillDetailDialog.h"

class CommonButton;
class ItemImage;

namespace tovra {

class MasterConditionAttackSkillModel;
class MasterItemModel;
class MasterSkillModel;
class UserItemModel;
class Window;

class ItemDetailDialog : public State {
public:
    enum Event : int {
        EVENT_CLOSE = 1,
        EVENT_UNLOCK = 2,         // the yellow lock-on button, shown while locked
        EVENT_LOCK = 3,           // the grey lock-off button, shown while unlocked
        EVENT_BLOOD_ATTACK = 4,
        EVENT_BLOOD_DEFENSE = 5,
        EVENT_SKILL = 6,
        EVENT_POISON_DEFENSE = 7,
        EVENT_SLEEP_DEFENSE = 8,
        EVENT_SILENCE_DEFENSE = 9,
    };
    enum SwipeDirection : int {
        SWIPE_NEXT = 1,
        SWIPE_PREVIOUS = 2,
    };

    // One skill row of the window, as the skill detail gets it.
    struct SkillEntry {
        int event = 0;
        SkillDetailDialog::IconType iconType = SkillDetailDialog::ICON_SKILL;
        std::string name;
        std::string description;
        std::shared_ptr<MasterConditionAttackSkillModel> conditionSkill;
    };

    static constexpr int TAG_ITEM_IMAGE = 1;
    static constexpr int WINDOW_HEIGHT = 598;
    // Tags of the window's parts (inside the window).
    static constexpr int TAG_RARITY = 10;
    static constexpr int TAG_DESCRIPTION = 11;
    static constexpr int TAG_STATUS_ICON = 20;   // + row (0, 1)
    static constexpr int TAG_STATUS_NAME = 22;   // + row
    static constexpr int TAG_STATUS_VALUE = 24;  // + row
    static constexpr int TAG_SEED_ICON = 26;     // + row
    static constexpr int TAG_SEED_COUNT = 28;    // + row
    static constexpr int TAG_MAX_LEVEL = 30;
    static constexpr int TAG_ATTACK_TYPE = 31;
    static constexpr int TAG_ELEMENT = 32;
    static constexpr int TAG_POWER_UP_COST = 33;
    static constexpr int TAG_PRICE = 34;
    static constexpr int TAG_SKILL_LABEL = 40;   // + row index
    static constexpr int TAG_SKILL_BUTTON = 50;  // + row index
    static constexpr int TAG_LOCK_ON = 60;
    static constexpr int TAG_LOCK_OFF = 61;

    using FlickedCallback = std::function<void(int masterItemId)>;

    // The owned item at its level with its seeds; none for none or an item without a master row.
    static ItemDetailDialog* create(std::shared_ptr<UserItemModel> userItem);
    // A master item alone; gray shows the first picture as a grey silhouette.
    static ItemDetailDialog* create(std::shared_ptr<MasterItemModel> item, bool gray);
    // Pages through `items` from the entry of the item's id (from index 0 when it is absent).
    static ItemDetailDialog* createFlickable(std::shared_ptr<MasterItemModel> item,
                                             std::vector<std::shared_ptr<MasterItemModel>> items);
    // The full form; none when the item is missing or the state cannot be initialised.
    static ItemDetailDialog* create(std::shared_ptr<MasterItemModel> item, bool gray, bool flickable,
                                    std::shared_ptr<UserItemModel> userItem,
                                    std::vector<std::shared_ptr<MasterItemModel>> items);

    using State::init;
    virtual bool init(std::shared_ptr<MasterItemModel> item, bool gray, bool flickable,
                      std::shared_ptr<UserItemModel> userItem, std::vector<std::shared_ptr<MasterItemModel>> items);
    virtual FlickedCallback getOnFlickedCallback() const { return onFlickedCallback; }
    virtual void setOnFlickedCallback(FlickedCallback callback) { onFlickedCallback = std::move(callback); }

    void update(float dt) override;

    // Adds the lock buttons for the owned item with that id (decimal text).
    void addLockView(const std::string& userItemId);
    void reloadLockView();
    // Builds the content window for the item, replacing the skill entries.
    void createWindow(const std::shared_ptr<MasterItemModel>& item, const std::string& name);
    void createItemImage(int itemId, bool gray);
    void eventClose();
    void swipe(SwipeDirection direction);

    // The text of a skill's row detail: element, target, effect, bonuses, trigger rate, combo.
    static std::string skillSummary(const MasterItemModel& item, const MasterSkillModel& skill);

    // Inspection.
    Window* getDetailWindow() const { return detailWindow; }
    ItemImage* getItemImage() const { return itemImage; }
    const std::vector<SkillEntry>& getSkillEntries() const { return skillEntries; }
    int getCurrentIndex() const { return currentIndex; }
    const std::string& getUserItemId() const { return userItemId; }
    CommonButton* getLockOnButton() const { return lockOnButton; }
    CommonButton* getLockOffButton() const { return lockOffButton; }
    bool isCompactLayout() const { return compactLayout; }
    int getRowBase() const { return rowBase; }

protected:
    ItemDetailDialog() = default;

private:
    void addStatusRows(const MasterItemModel& item);
    void addSkillRows(const MasterItemModel& item);
    void addSkillRow(float& cursor, bool lowersCursor, SkillEntry entry);
    void sendLock(bool lock);

    FlickedCallback onFlickedCallback;
    std::shared_ptr<UserItemModel> userItem;
    std::string userItemId;  // empty until addLockView
    int currentIndex = 0;
    std::vector<std::shared_ptr<MasterItemModel>> items;
    Window* detailWindow = nullptr;  // child
    ItemImage* itemImage = nullptr;  // child, tag 1
    ItemImage* leavingImage = nullptr;
    CommonButton* lockOnButton = nullptr;   // in the window
    CommonButton* lockOffButton = nullptr;  // in the window
    std::vector<SkillEntry> skillEntries;
    bool compactLayout = false;
    int rowBase = 200;
};

}  // namespace tovra
