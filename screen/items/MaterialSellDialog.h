// tovra::MaterialSellDialog: sells a chosen count of one material or seed. Shows the big icon,
// "txt_sell_materials_count" naming the material, "x" and the count, the coins of the sale and
// plus (1) and minus (2) buttons that repeat while held; the count runs from 0 to the quantity.
// Yes sends "item/material/sell"; on success the dialog closes, on a failure (whose text the
// request layer has shown) it stays with its count and can send again. The dialog never sets an
// event: the opener's callback gets (0, 0) either way and reloads from the player data.
//
// The coins are the per-piece selling coins times the count, computed in 64 bits, so what is
// shown is what is sent even for a count the int range cannot multiply. The screen is locked
// while the request runs. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/YesNoDialog.h"

class CounterButton;
class ItemImage;

namespace tovra {

class DefaultLabel;
class MasterItemModel;
class MoneyPanel;
class UserMaterialModel;

class MaterialSellDialog : public YesNoDialog {
public:
    static constexpr int EVENT_PLUS = 1;
    static constexpr int EVENT_MINUS = 2;

    // None for no material or when the dialog cannot be built.
    static MaterialSellDialog* create(std::shared_ptr<UserMaterialModel> material);

    using YesNoDialog::init;
    virtual bool init(std::shared_ptr<UserMaterialModel> material);
    void update(float dt) override;
    void yes() override;
    void no() override;

    // The coins of the chosen count.
    std::int64_t getSellingCoins() const;

    // Inspection.
    int getCount() const { return count; }
    bool isSending() const { return sending; }
    ItemImage* getIcon() const { return icon; }
    MoneyPanel* getCoinCounter() const { return coinCounter; }
    CounterButton* getPlusButton() const { return plusButton; }
    CounterButton* getMinusButton() const { return minusButton; }
    DefaultLabel* getCountLabel() const { return countLabel; }

protected:
    MaterialSellDialog() = default;

private:
    void updateButtons();

    std::shared_ptr<UserMaterialModel> material;
    std::shared_ptr<MasterItemModel> master;
    ItemImage* icon = nullptr;  // children
    MoneyPanel* coinCounter = nullptr;
    CounterButton* plusButton = nullptr;
    CounterButton* minusButton = nullptr;
    DefaultLabel* countLabel = nullptr;
    int count = 0;
    bool sending = false;
    bool closing = false;
};

}  // namespace tovra
