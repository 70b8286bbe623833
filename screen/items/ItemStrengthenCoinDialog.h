// tovra::ItemStrengthenCoinDialog: raises one owned item by one or more levels in one request,
// paid in coins (the shortfall in gems, as the price panel reckons it). The target level moves
// with the stepper between level + 1 and the max level; the price is the coin unit times the
// sum of k² over the levels gained, in 64 bits, and a price beyond the int range cannot be
// paid. Confirming sends the player's or the guardian's action; success plays one level-up
// pulse per level and closes, failure brings the panel back with everything unchanged.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/State.h"
#include "screen/items/StrengthenLevelStepper.h"

class ItemImage;

namespace engine {
class Node;
}

namespace tovra {

class MasterItemModel;
class PayingCoinsDialogPanel;
class UserItemModel;

class ItemStrengthenCoinDialog : public State {
public:
    static constexpr int WINDOW_HEIGHT = 460;
    static constexpr int NUMBER_TAG = 0;
    static constexpr int MAX_TAG = 1;
    static constexpr float PREVIEW_TOP = 156.f;

    static ItemStrengthenCoinDialog* create(std::shared_ptr<UserItemModel> item, bool isGuardianItem,
                                            std::string guardianId);
    // unit x (sum of k² for k = from + 1 .. to); 0 when from >= to.
    static std::int64_t getRequiredCoinsToEnhance(int unit, int from, int to);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    // The stepper, the price and the preview rows.
    void updateTargetLevel();

    int getTargetLevel() const { return stepper.getTargetLevel(); }
    std::int64_t getPrice() const { return price; }
    const StrengthenLevelStepper& getStepper() const { return stepper; }
    PayingCoinsDialogPanel* getPanel() const { return panel; }
    engine::Node* getPreviewNode() const { return previewNode; }
    ItemImage* getIcon() const { return icon; }

protected:
    ItemStrengthenCoinDialog() = default;
    using State::init;
    virtual bool init(std::shared_ptr<UserItemModel> item, bool isGuardianItem, std::string guardianId);

private:
    void confirm();
    void onAnswer(int status, int levelsGained);

    std::shared_ptr<UserItemModel> item;
    bool isGuardianItem = false;
    std::string guardianId;
    std::shared_ptr<MasterItemModel> master;
    StrengthenLevelStepper stepper;
    std::int64_t price = 0;
    PayingCoinsDialogPanel* panel = nullptr;  // children
    engine::Node* previewNode = nullptr;
    ItemImage* icon = nullptr;
    bool busy = false;  // a request or the closing is under way
};

}  // namespace tovra
