// tovra::ItemListCell: the narrow (610 x 150) row of the item list, used by the dungeon sack,
// the porter and the dungeon buyer. setModel fills the shared parts (icon, name, skill icon,
// kind icon, rarity stars, appeal panel, tap area); initForDungeon, initForPorter and
// initForBuyer then add the buttons and notes of their list. Every per-item child is made
// again on each fill, so a recycled row keeps nothing of the item it showed before.
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "app/ViewBase.h"
#include "platform/engine/RefCounted.h"
#include "screen/items/ItemListRowParts.h"

class AppealPanel;
class CommonButton;

namespace tovra {

class MasterDungeonBuyerItemModel;
class MasterItemModel;
class PlayerModel;
class ToggleButton;
class UserItemModel;

class ItemListCell : public ViewBase {
public:
    static constexpr float HEIGHT = 150.f;

    static ItemListCell* create(const engine::Rect& clip);

    using ViewBase::init;
    virtual bool init(const engine::Rect& clip);
    // Each frame after initForDungeon: the remove button takes the throw node's scale.
    virtual void updateThrowAnimation(float dt);
    virtual std::string getUserItemId() const { return parts.userItemId; }
    virtual void setUserItemId(std::string id) { parts.userItemId = std::move(id); }
    virtual engine::Rect getClippingArea() const { return parts.clip; }
    virtual void setClippingArea(engine::Rect clip) { parts.clip = clip; }

    void setModel(const std::shared_ptr<UserItemModel>& item, const std::shared_ptr<UserItemModel>& current,
                  const std::shared_ptr<PlayerModel>& player);
    // The appeal panel against the compared item.
    void updateDescription(const std::shared_ptr<UserItemModel>& item, const std::shared_ptr<UserItemModel>& current,
                           const std::shared_ptr<PlayerModel>& player);
    void setActive(bool active) { parts.setActive(this, active); }
    bool isActive() const { return parts.active; }

    // A remove button (event 3) unless the item is locked; the lock icon exactly when locked.
    void initForDungeon(engine::Node* throwNode, bool locked);
    // A check box (3 on, 4 off) and a long press (5); a note on the player's own items.
    void initForPorter(bool isUserItem, bool checked, bool locked);
    // The buyer's price and rate note, a check box (4 on, 5 off) when checkable, a long press (6).
    void initForBuyer(bool isUserItem, const std::shared_ptr<MasterDungeonBuyerItemModel>& offer,
                      const std::shared_ptr<MasterItemModel>& master, bool checkable, bool checked);

    // Inspection (screens and tests).
    const ItemListRowParts& getParts() const { return parts; }
    CommonButton* getRemoveButton() const { return removeButton; }
    ToggleButton* getCheckBox() const { return checkBox; }
    engine::Node* getRarityPanel() const { return rarity; }
    engine::Node* getNote() const { return note; }
    engine::Node* getRateNote() const { return rateNote; }
    engine::Node* getPrice() const { return price; }
    AppealPanel* getAppealPanel() const { return appeal; }

protected:
    ItemListCell() = default;

private:
    void dropExtras();

    ItemListRowParts parts;
    AppealPanel* appeal = nullptr;         // fixed child
    engine::Node* rarity = nullptr;        // per-item children (see ItemListRowParts)
    CommonButton* removeButton = nullptr;
    ToggleButton* checkBox = nullptr;
    engine::Node* note = nullptr;
    engine::Node* rateNote = nullptr;
    engine::Node* price = nullptr;
    engine::Weak<engine::Node> throwNode;
    bool throwScheduled = false;
};

}  // namespace tovra
