// tovra::ItemStrengthenPowerStonesDialog: raises one owned item by one or more levels in one
// request, paid in power stones. The stepper sets the target level; the price is the sum of
// unit + unit·lv³/5 over the levels gained, in 64 bits. While the balance covers the price the
// yes button shows, otherwise the "txt_want_power" button that opens the power-stone sharing
// screen; the counter, the remaining number (red below 0) and the buttons are read again when
// that screen closes. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/State.h"
#include "screen/items/StrengthenLevelStepper.h"

class CircleButton;
class ItemImage;
class Number;

namespace engine {
class Node;
class SlicedSprite;
class Sprite;
}  // namespace engine

namespace tovra {

class MasterItemModel;
class MoneyPanel;
class UserItemModel;

class ItemStrengthenPowerStonesDialog : public State {
public:
    static constexpr int WINDOW_HEIGHT = 460;
    static constexpr int NUMBER_TAG = 0;
    static constexpr int MAX_TAG = 1;
    static constexpr int EVENT_YES = 3;
    static constexpr int EVENT_NO = 4;
    static constexpr int EVENT_WANT_POWER = 5;
    static constexpr float PREVIEW_TOP = 156.f;

    static ItemStrengthenPowerStonesDialog* create(std::shared_ptr<UserItemModel> item, bool isGuardianItem,
                                                   std::string guardianId);
    // The sum over lv = from + 1 .. to of unit + unit x lv³ / 5 (truncating); 0 when from >= to.
    static std::int64_t getRequiredStonesToEnhance(int unit, int from, int to);

    void onEnter() override;
    void onExit() override;
    void onResume() override;
    void update(float dt) override;
    void updateTargetLevel();
    // The balance, the price, the remaining number and which of yes / "txt_want_power" shows.
    void updateStone();

    int getTargetLevel() const { return stepper.getTargetLevel(); }
    std::int64_t getPrice() const { return price; }
    const StrengthenLevelStepper& getStepper() const { return stepper; }
    CircleButton* getYesButton() const { return yesButton; }
    CircleButton* getNoButton() const { return noButton; }
    CircleButton* getWantPowerButton() const { return wantButton; }
    MoneyPanel* getStoneCounter() const { return counter; }
    Number* getRemaining() const { return remaining; }
    engine::Node* getPreviewNode() const { return previewNode; }

protected:
    ItemStrengthenPowerStonesDialog() = default;
    using State::init;
    virtual bool init(std::shared_ptr<UserItemModel> item, bool isGuardianItem, std::string guardianId);

private:
    void confirm();
    void openSharing();
    void onAnswer(int status, int levelsGained);
    void buttonsIn();
    void buttonsOut();

    std::shared_ptr<UserItemModel> item;
    bool isGuardianItem = false;
    std::string guardianId;
    std::shared_ptr<MasterItemModel> master;
    StrengthenLevelStepper stepper;
    std::int64_t price = 0;
    engine::SlicedSprite* window = nullptr;  // children
    CircleButton* yesButton = nullptr;
    CircleButton* noButton = nullptr;
    CircleButton* wantButton = nullptr;
    MoneyPanel* counter = nullptr;
    engine::Sprite* arrow = nullptr;
    Number* remaining = nullptr;
    engine::Node* previewNode = nullptr;
    ItemImage* icon = nullptr;
    bool busy = false;
};

}  // namespace tovra
