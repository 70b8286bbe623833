// tovra::ItemListTable: the one-column list of owned or carried items of every item-picking
// screen (dungeon sack, home item box, equipment and guardian accessory choice, porter, dungeon
// buyer). Its reason, fixed at creation, picks the row class, the row height and the row's
// buttons. The table only draws and lets rows post (event, value) pairs to the current state,
// the value being the row's user item id as an int; the screen decides what they mean.
//
// The six sorts reorder the items in place (nothing is redrawn before reload()). Each is
// stable and reads its key once per item, so equal keys keep the fetched order.
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/UserItemModel.h"
#include "ui/GridViewLayer.h"

namespace tovra {

class MasterDungeonBuyerItemModel;
class PlayerModel;

enum class ItemListReason : int {
    DUNGEON = 0,     // the sack: narrow rows, remove buttons
    HOME = 1,        // the box: wide rows, power-up and sell, multi-sell
    PORTER = 2,      // narrow rows with check boxes
    EQUIP = 3,       // wide rows, lock icon only
    BUYER = 4,       // narrow rows with buyer prices and check boxes
    BUYER_VIEW = 5,  // narrow rows with buyer prices, no check boxes
};

class ItemListTable : public vantor::ListViewLayer<std::shared_ptr<UserItemModel> > {
public:
    using ItemPtr = std::shared_ptr<UserItemModel>;
    using BuyerOffers = std::unordered_map<int, std::shared_ptr<MasterDungeonBuyerItemModel> >;

    static constexpr int CELL_WIDTH = 610;
    static constexpr int CELL_HEIGHT_NORMAL = 150;
    static constexpr int CELL_HEIGHT_WIDE = 210;

    static ItemListTable* createFromDungeon(const engine::Rect& clip, bool attention);
    static ItemListTable* createFromHome(const engine::Rect& clip);
    static ItemListTable* createForPorter(const engine::Rect& clip);
    static ItemListTable* createForEquip(const engine::Rect& clip);
    // Kind 1 has check boxes; any other kind shows prices only.
    static ItemListTable* createForBuyer(const engine::Rect& clip, int kind);
    static ItemListTable* create(ItemListReason reason, const engine::Rect& clip, bool attention);

    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemHeight(int row) override;
    using vantor::ListViewLayer<ItemPtr>::init;
    virtual bool init(const engine::Rect& clip, bool attention);
    virtual ItemPtr getCurrent() const { return current; }
    virtual void setCurrent(ItemPtr item) { current = std::move(item); }
    virtual std::shared_ptr<PlayerModel> getPlayerModel() const { return player; }
    virtual void setPlayerModel(std::shared_ptr<PlayerModel> model) { player = std::move(model); }

    // Copies the items; nothing is redrawn.
    void setModel(const std::vector<ItemPtr>& list) { items = list; }
    const std::vector<ItemPtr>& getModel() const { return items; }
    // Hands a copy of the items to the list, which rebuilds the visible rows.
    void reload();
    void setMultipleSellMode(bool on);
    bool getMultipleSellMode() const { return multipleSell; }
    void setCheckedItems(const std::set<int>& ids) { checked = ids; }
    const std::set<int>& getCheckedItems() const { return checked; }
    void setDungeonBuyerItems(const BuyerOffers& offers) { buyerOffers = offers; }

    // By obtained time text, ties by user item id text in the same direction.
    void sortByGet(bool ascending);
    // By the item's spec against the player's base status, ties by album id ascending.
    void sortBySpec(bool ascending);
    // By level, ties by album id ascending.
    void sortByLevel(bool ascending);
    // By the selling coins at the item's level, ties by album id ascending.
    void sortBySell(bool ascending);
    // By album id; equal ids keep their order.
    void sortById(bool ascending);
    // By the owned item's own rarity; equal rarities keep their order.
    void sortByRarity(bool ascending);

    ItemListReason getReason() const { return reason; }
    const engine::Rect& getClipRect() const { return clip; }
    engine::Node* getThrowAnimationNode() const { return throwNode; }
    // The listed item whose id posts as `value`, or null (also when two listed ids post the same
    // value, as ids beyond the int range do).
    ItemPtr findByEventValue(int value) const;

protected:
    explicit ItemListTable(ItemListReason r) : reason(r) {}

private:
    bool wideRows() const { return reason == ItemListReason::HOME || reason == ItemListReason::EQUIP; }
    template <class Key, class Less>
    void sortByKey(Key key, Less less);
    // Ties by album id ascending in both directions when albumTies, else kept in order.
    void sortByIntKey(const std::function<int(const UserItemModel&)>& key, bool ascending, bool albumTies);

    ItemPtr current;
    std::shared_ptr<PlayerModel> player;
    ItemListReason reason;
    engine::Rect clip;
    engine::Node* throwNode = nullptr;  // child, z -1
    bool multipleSell = false;
    std::set<int> checked;
    BuyerOffers buyerOffers;
    std::vector<ItemPtr> items;
};

}  // namespace tovra
