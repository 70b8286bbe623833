// tovra::ItemListWideCell: the wide (610 x 210) row of the item list, used by the home item box
// and the equipment choice. setModel fills the shared parts, the comparison panel and the
// appeal grid; initForBox adds the power-up and sell buttons, the multi-sell check box and
// prices and the preset note; initForEquip shows only the lock. A row whose item cannot be
// sold (locked, held by another preset, or without a master row) never offers its check box.
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "app/ViewBase.h"
#include "screen/items/ItemListRowParts.h"

class AppealDiffPanel;
class CommonButton;

namespace tovra {

class MoneyPanel;
class PlayerModel;
class ToggleButton;
class UserItemModel;

class ItemListWideCell : public ViewBase {
public:
    static constexpr float HEIGHT = 210.f;

    static ItemListWideCell* create(const engine::Rect& clip);

    using ViewBase::init;
    virtual bool init(const engine::Rect& clip);
    // The wide row has no remove button: nothing to follow.
    virtual void updateThrowAnimation(float dt) { (void)dt; }
    virtual std::string getUserItemId() const { return parts.userItemId; }
    virtual void setUserItemId(std::string id) { parts.userItemId = std::move(id); }
    virtual engine::Rect getClippingArea() const { return parts.clip; }
    virtual void setClippingArea(engine::Rect clip) { parts.clip = clip; }

    void setModel(const std::shared_ptr<UserItemModel>& item, const std::shared_ptr<UserItemModel>& current,
                  const std::shared_ptr<PlayerModel>& player);
    void setActive(bool active) { parts.setActive(this, active); }
    bool isActive() const { return parts.active; }

    void initForBox(bool canPowerUp);
    void initForEquip(bool locked);
    void setMultiSellMode(bool on, bool checked);

    // Inspection (screens and tests).
    const ItemListRowParts& getParts() const { return parts; }
    int getSellingCoins() const { return sellingCoins; }
    int getSellingGachaPoints() const { return sellingGachaPoints; }
    bool getCanPowerUp() const { return canPowerUp; }
    CommonButton* getPowerUpButton() const { return powerUpButton; }
    CommonButton* getSellButton() const { return sellButton; }
    ToggleButton* getCheckBox() const { return checkBox; }
    MoneyPanel* getCoinPrice() const { return coinPrice; }
    MoneyPanel* getPointPrice() const { return pointPrice; }
    engine::Node* getPresetNote() const { return presetNote; }
    AppealDiffPanel* getComparisonPanel() const { return comparison; }
    engine::Node* getAppealGrid() const { return grid; }

protected:
    ItemListWideCell() = default;

private:
    CommonButton* optionButton(const char* picture, int event, const char* caption, float x);
    // Locked, held by another preset, or without a master row.
    bool unsellable() const { return locked || reserved || !hasMaster; }

    ItemListRowParts parts;
    AppealDiffPanel* comparison = nullptr;  // fixed child
    engine::Node* grid = nullptr;           // per-item children (see ItemListRowParts)
    CommonButton* powerUpButton = nullptr;
    CommonButton* sellButton = nullptr;
    ToggleButton* checkBox = nullptr;
    MoneyPanel* coinPrice = nullptr;
    MoneyPanel* pointPrice = nullptr;
    engine::Node* presetNote = nullptr;
    int sellingCoins = 0;
    int sellingGachaPoints = 0;
    bool canPowerUp = false;
    bool hasMaster = false;
    bool locked = false;
    bool reserved = false;
};

}  // namespace tovra
