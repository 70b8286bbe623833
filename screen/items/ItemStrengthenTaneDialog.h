// tovra::ItemStrengthenTaneDialog: spends owned seeds on an owned item's two seed statuses.
// Per status the player sets the count with held plus and minus buttons (plus stops where the
// owned seeds or the item's room of 100 per status end, so a status without a seed kind, such
// as "coin_mul", never takes any), sees the statuses and seed totals the seeds give, and sends
// the seed kinds with a count of at least 1, in key order. Success plays at most 20 flying
// seeds and closes; failure brings the buttons back with the counts unchanged.
// Main thread only.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/State.h"

class CircleButton;
class CounterButton;
class ItemImage;
class Number;

namespace engine {
class Node;
class SlicedSprite;
}  // namespace engine

namespace tovra {

class MasterItemModel;
class MoneyPanel;
class UserItemModel;

class ItemStrengthenTaneDialog : public State {
public:
    static constexpr int EVENT_PLUS_FIRST = 1;
    static constexpr int EVENT_MINUS_FIRST = 2;
    static constexpr int EVENT_PLUS_SECOND = 3;
    static constexpr int EVENT_MINUS_SECOND = 4;
    static constexpr int EVENT_YES = 5;
    static constexpr int EVENT_NO = 6;
    static constexpr int MAX_SEEDS_PLAYED = 20;
    static constexpr int SMALL_WINDOW_HEIGHT = 290;
    static constexpr int WINDOW_HEIGHT = 460;

    // The controls of one seed status.
    struct Group {
        engine::Node* node = nullptr;
        MoneyPanel* chosenCounter = nullptr;
        engine::Node* previewNode = nullptr;
        CounterButton* plus = nullptr;
        CounterButton* minus = nullptr;
        MoneyPanel* ownedCounter = nullptr;
        Number* remaining = nullptr;
    };

    static ItemStrengthenTaneDialog* create(std::shared_ptr<UserItemModel> item, bool isGuardianItem,
                                            std::string guardianId);

    void update(float dt) override;
    // The preview rows, the buttons' enabling and the counters.
    void updateUI();

    int getWindowHeight() const { return windowHeight; }
    const std::string& getSeedKey(int index) const { return keys[index]; }
    int getOwned(int index) const { return owned[index]; }
    int getItemSeeds(int index) const { return itemSeeds[index]; }
    int getChosen(int index) const { return chosen[index]; }
    const Group& getGroup(int index) const { return groups[index]; }
    CircleButton* getYesButton() const { return yesButton; }
    CircleButton* getNoButton() const { return noButton; }

protected:
    ItemStrengthenTaneDialog() = default;
    using State::init;
    virtual bool init(std::shared_ptr<UserItemModel> item, bool isGuardianItem, std::string guardianId);

private:
    bool buildGroup(int index, float y);
    bool canAdd(int index) const;
    void change(int index, int delta);
    void confirm();
    void onAnswer(int status, int seedsPlayed);
    void buttonsOut();
    void buttonsIn();

    std::shared_ptr<UserItemModel> item;
    bool isGuardianItem = false;
    std::string guardianId;
    std::shared_ptr<MasterItemModel> master;
    int keyCount = 0;
    std::array<std::string, 2> keys;
    int owned[2] = {0, 0};
    int itemSeeds[2] = {0, 0};
    int chosen[2] = {0, 0};
    int windowHeight = WINDOW_HEIGHT;
    Group groups[2];
    engine::SlicedSprite* window = nullptr;  // children
    CircleButton* yesButton = nullptr;
    CircleButton* noButton = nullptr;
    ItemImage* icon = nullptr;
    bool busy = false;
};

}  // namespace tovra
