// tovra::PayingCoinsDialogPanel: the price block of purchase confirmations: a window with the
// price in coins and, when the player's coins fall short, the shortfall and the gems covering
// it (one gem per Config::GEM_RATE coins, rounded up exactly in integers), with yes (5000), no
// (5001) and pay-with-gems buttons; with too few gems the gem button opens the gem shop
// (global 49). A price above the int range cannot be paid: yes shows inactive, nothing else.
// While active it follows the wallet every frame through UserDataManager's plain getters.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "app/ViewBase.h"

class CircleButton;
class Number;

namespace engine {
class Sprite;
}

namespace tovra {

class MoneyPanel;
class Window;

class PayingCoinsDialogPanel : public ViewBase {
public:
    static constexpr int PAY_EVENT = 5000;
    static constexpr int NO_EVENT = 5001;
    static constexpr int GEM_SHOP_EVENT = 49;

    static PayingCoinsDialogPanel* create(const engine::Size& size, const std::string& header);

    using ViewBase::init;
    virtual bool init(const engine::Size& size, const std::string& header);
    void update(float dt) override;

    void setPrice(std::int64_t coins);
    void setNecessaryPay(bool necessary);
    void animIn();
    void animOut();
    Window* getWindow() const { return window; }
    int getPayingCoins() const { return payingCoins; }
    int getPayingGems() const { return payingGems; }
    bool getCanPay() const { return canPay; }

    CircleButton* getYesButton() const { return yesButton; }
    CircleButton* getNoButton() const { return noButton; }
    CircleButton* getGemButton() const { return gemButton; }
    engine::Node* getShortageNode() const { return shortageNode; }
    MoneyPanel* getPriceMoney() const { return priceMoney; }
    engine::Sprite* getSeparator() const { return separator; }

protected:
    PayingCoinsDialogPanel() = default;

private:
    void initShortage();
    void updatePaying();
    void updateNode();

    CircleButton* noButton = nullptr;  // children
    CircleButton* yesButton = nullptr;
    CircleButton* gemButton = nullptr;
    engine::Node* shortageNode = nullptr;
    MoneyPanel* priceMoney = nullptr;
    engine::Sprite* separator = nullptr;
    std::int64_t price = 0;
    int coins = -1;
    int gems = -1;
    int payingCoins = 0;
    int payingGems = 0;
    bool canPay = false;
    bool necessaryPay = true;
    bool dirty = false;
    bool active = true;
    Window* window = nullptr;
};

}  // namespace tovra
