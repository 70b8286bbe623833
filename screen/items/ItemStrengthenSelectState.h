// tovra::ItemStrengthenSelectState: the screen where the player picks how to strengthen one
// owned item (the player's own or one a guardian wears): coins, power stones, other copies of
// the same item, or seeds, with the power-stone balance and its plus button (the sharing
// screen). Each method is offered only where it can do something: coins and power stones below
// the max level (power stones also only while invitations are on), items with at least one
// free copy to fuse while the level or the seeds have room, seeds while a seed status has room
// (and, once tapped, only after the story unlocked them). An item without a master row offers
// none. A method replaces the screen by its dialog; every way out pops with (0, 0), so the
// opener resumes and reads the item again. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/State.h"

class CommonButton;
class ItemImage;
class MessageButton;

namespace engine {
class SlicedSprite;
}

namespace tovra {

class MoneyPanel;
class UserItemModel;

class ItemStrengthenSelectState : public State {
public:
    static constexpr int EVENT_CLOSE = 1;
    static constexpr int EVENT_COINS = 2;
    static constexpr int EVENT_STONES = 3;
    static constexpr int EVENT_ITEMS = 4;
    static constexpr int EVENT_SEEDS = 5;
    static constexpr int EVENT_SHARING = 6;
    static constexpr int WINDOW_TAG = 1;
    static constexpr int ICON_TAG = 2;
    static constexpr int STONE_COUNTER_TAG = 3;

    static ItemStrengthenSelectState* create(std::shared_ptr<UserItemModel> item, bool isGuardianItem,
                                             std::string guardianId);

    void update(float dt) override;
    // Reads the power-stone balance again (after the sharing screen).
    void onResume() override;

    std::shared_ptr<UserItemModel> getItem() const { return item; }
    bool getIsGuardianItem() const { return isGuardianItem; }
    const std::string& getGuardianId() const { return guardianId; }
    const std::vector<std::shared_ptr<UserItemModel>>& getCandidates() const { return candidates; }
    // The method buttons by event (2 coins, 3 stones, 4 items, 5 seeds); null otherwise.
    MessageButton* getMethodButton(int event) const;
    CommonButton* getPlusButton() const { return plusButton; }
    MoneyPanel* getStoneCounter() const { return stoneCounter; }

protected:
    ItemStrengthenSelectState() = default;
    using State::init;
    virtual bool init(std::shared_ptr<UserItemModel> item, bool isGuardianItem, std::string guardianId);

private:
    void addMethodButtons(const engine::Size& size);
    void collectCandidates();
    void applyAvailability();
    // Icon and window out, then the pop and the push of what `make` gives (made before the pop
    // when `makeFirst`, else after it; nothing pushed when it gives none).
    void leave(bool makeFirst, std::function<State*()> make);

    std::shared_ptr<UserItemModel> item;
    bool isGuardianItem = false;
    std::string guardianId;
    std::vector<std::shared_ptr<UserItemModel>> candidates;
    engine::SlicedSprite* window = nullptr;  // children
    ItemImage* icon = nullptr;
    MoneyPanel* stoneCounter = nullptr;
    CommonButton* plusButton = nullptr;
    MessageButton* methodButtons[4] = {nullptr, nullptr, nullptr, nullptr};
    bool closing = false;
};

}  // namespace tovra
