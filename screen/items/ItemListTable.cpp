/*
 * Builds a list of item rows whose class, height and buttons follow from a reason fixed when the
 * table is made, and orders the items behind it. Two lists are in play: items, which setModel
 * fills and the sorts reorder, and the base list's data, which getItem draws from. A caller sets
 * the model, player, current item and checked ids, sorts, and calls reload last to hand the new
 * order over. Row events come back as ints, which findByEventValue turns into a listed item again.
 */
#include "screen/items/ItemListTable.h"

#include <algorithm>
#include <functional>
#include <cstdint>
#include <utility>

#include "Classes/Util/Animation/AnimationFactory.h"
#include "Classes/Util/Converter.h"
#include "manager/UserDataManager.h"
#include "master/MasterItemModel.h"
#include "model/PlayerModel.h"
#include "model/StatusModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/ItemListCell.h"
#include "screen/items/ItemListRowParts.h"
#include "screen/items/ItemListWideCell.h"

namespace tovra {

ItemListTable* ItemListTable::createFromDungeon(const engine::Rect& clip, bool attention) {
    return create(ItemListReason::DUNGEON, clip, attention);
}

ItemListTable* ItemListTable::createFromHome(const engine::Rect& clip) {
    return create(ItemListReason::HOME, clip, false);
}

ItemListTable* ItemListTable::createForPorter(const engine::Rect& clip) {
    return create(ItemListReason::PORTER, clip, false);
}

ItemListTable* ItemListTable::createForEquip(const engine::Rect& clip) {
    return create(ItemListReason::EQUIP, clip, false);
}

ItemListTable* ItemListTable::createForBuyer(const engine::Rect& clip, int kind) {
    return create(kind == 1 ? ItemListReason::BUYER : ItemListReason::BUYER_VIEW, clip, false);
}

// The reason goes in through the constructor, so it is settled before init runs and before a row
// is asked for.
ItemListTable* ItemListTable::create(ItemListReason reason, const engine::Rect& clip, bool attention) {
    return engine::twoPhaseCreate(new ItemListTable(reason),
                                  [&](ItemListTable* t) { return t->init(clip, attention); });
}

bool ItemListTable::init(const engine::Rect& clipArea, bool attention) {
    if (!vantor::ListViewLayer<ItemPtr>::init()) {
        return false;
    }
    clip = clipArea;
    throwNode = engine::Node::create();
    if (throwNode == nullptr) {
        return false;
    }
    // The node stays hidden below the rows; getItem hands it to the sack rows through
    // initForDungeon.
    throwNode->setVisible(false);
    addChild(throwNode, -1);
    if (attention) {
        throwNode->runAction(AnimationFactory::attention(throwNode, 0.6f, 1.8f, 1.0f));
    }
    return true;
}

// Asks the same wideRows() test as getItem, so the height fits the row class: 210 for HOME and
// EQUIP, 150 otherwise. Changing the test in one place only would make rows overlap or leave gaps.
float ItemListTable::getItemHeight(int row) {
    (void)row;
    return wideRows() ? float(CELL_HEIGHT_WIDE) : float(CELL_HEIGHT_NORMAL);
}

// Fills a recycled row or makes a new one. setModel must come before the init call for the reason,
// because the wide row's init works on the item that setModel stored. An index outside data, or a
// null entry, yields a row that gets its tag but no model.
engine::Node* ItemListTable::getItem(engine::Node* reused, int index) {
    const ItemPtr item = index >= 0 && index < int(data.size()) ? data[size_t(index)] : nullptr;
    UserDataManager* users = UserDataManager::getInstance();
    const std::string id = item != nullptr ? item->getUserItemId() : std::string();
    const bool isChecked = item != nullptr && checked.count(Converter::toInt(id)) > 0;

    if (wideRows()) {
        // The cast relies on the reason staying fixed: one table makes rows of a single class, so
        // a recycled node has that class too.
        auto* row = static_cast<ItemListWideCell*>(reused);
        if (row == nullptr && (row = ItemListWideCell::create(clip)) == nullptr) {
            return nullptr;
        }
        row->setTag(index);
        if (item == nullptr) {
            return row;
        }
        row->setModel(item, current, player);
        if (reason == ItemListReason::HOME) {
            const auto master = ItemListRowParts::masterOf(item);
            // At level 10 of 10 the level test fails and only canEnhanceByTane() can still allow a
            // power-up; accessories are refused before either test.
            const bool canPowerUp = master != nullptr && !master->isAccessory() &&
                                    (item->getLevel() < master->getMaxLevel() || item->canEnhanceByTane());
            row->initForBox(canPowerUp);
            // Must follow initForBox, which creates the buttons and the check box that this call
            // shows or hides.
            row->setMultiSellMode(multipleSell, isChecked);
        } else {
            row->initForEquip(users->isItemLocked(id));
        }
        return row;
    }

    auto* row = static_cast<ItemListCell*>(reused);
    if (row == nullptr && (row = ItemListCell::create(clip)) == nullptr) {
        return nullptr;
    }
    row->setTag(index);
    if (item == nullptr) {
        return row;
    }
    row->setModel(item, current, player);
    switch (reason) {
    case ItemListReason::DUNGEON:
        row->initForDungeon(throwNode, users->isItemLocked(id));
        break;
    case ItemListReason::PORTER:
        row->initForPorter(item->getIsUserItem(), isChecked, users->isItemLocked(id));
        break;
    // Only BUYER and BUYER_VIEW get here, since HOME and EQUIP returned above. An item without an
    // entry in buyerOffers passes a null offer, and BUYER_VIEW ignores checked ids.
    default: {
        const auto found = buyerOffers.find(item->getMasterItemId());
        const auto offer = found != buyerOffers.end() ? found->second : nullptr;
        const bool checkable = reason == ItemListReason::BUYER;
        row->initForBuyer(item->getIsUserItem(), offer, ItemListRowParts::masterOf(item), checkable,
                          checkable && isChecked);
        break;
    }
    }
    return row;
}

void ItemListTable::reload() {
    setData(items);
}

void ItemListTable::setMultipleSellMode(bool on) {
    multipleSell = on;
    refresh();
}

ItemListTable::ItemPtr ItemListTable::findByEventValue(int value) const {
    ItemPtr found;
    for (const ItemPtr& item : items) {
        if (item == nullptr || Converter::toInt(item->getUserItemId()) != value) {
            continue;
        }
        // The same id text listed twice is no conflict, and the later entry is returned.
        if (found != nullptr && found->getUserItemId() != item->getUserItemId()) {
            return nullptr;  // two ids post the same value: refuse rather than guess
        }
        found = item;
    }
    return found;
}

// Callers erase null items first, because each one is dereferenced for its key. The decltype only
// reads a type, so front() is never called on an empty list.
template <class Key, class Less>
void ItemListTable::sortByKey(Key key, Less less) {
    using Value = decltype(key(*items.front()));
    if (items.size() < 2) {
        return;
    }
    // Each key read once; the positions keep ties in fetched order under the stable sort.
    std::vector<std::pair<Value, ItemPtr> > keyed;
    keyed.reserve(items.size());
    for (ItemPtr& item : items) {
        // The cast to an rvalue moves nothing by itself: the pointer leaves items while the pair
        // is built, after key(*item) has been read.
        keyed.emplace_back(key(*item), std::move(item));
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [&less](const auto& a, const auto& b) { return less(a.first, b.first); });
    for (size_t i = 0; i < keyed.size(); ++i) {
        items[i] = std::move(keyed[i].second);
    }
}

void ItemListTable::sortByGet(bool ascending) {
    std::erase(items, nullptr);
    using Key = std::pair<std::string, std::string>;
    // Both parts compare as text, so with equal times the id "10" sorts before "9" when ascending.
    // Swapping the operands for descending reverses the id order as well.
    sortByKey([](const UserItemModel& item) { return Key(item.getObtainedAt(), item.getUserItemId()); },
              [ascending](const Key& a, const Key& b) { return ascending ? a < b : b < a; });
}

void ItemListTable::sortByIntKey(const std::function<int(const UserItemModel&)>& key, bool ascending,
                                 bool albumTies) {
    std::erase(items, nullptr);
    using Key = std::pair<int, int>;
    sortByKey([&key](const UserItemModel& item) { return Key(key(item), item.getAlbumId()); },
              [ascending, albumTies](const Key& a, const Key& b) {
                  // Descending by level, (5, album 30), (8, album 1), (5, album 12) becomes 8,
                  // then 5 with album 12, then 5 with album 30. Without albumTies equal keys
                  // compare as not less both ways, which leaves them to the stable sort.
                  if (a.first != b.first) {
                      return ascending ? a.first < b.first : a.first > b.first;
                  }
                  return albumTies && a.second < b.second;
              });
}

void ItemListTable::sortBySpec(bool ascending) {
    // Without a player every spec is taken against a zero status.
    const std::shared_ptr<StatusModel> status =
        player != nullptr && player->getBaseStatus() != nullptr ? player->getBaseStatus() : StatusModel::create();
    sortByIntKey([&status](const UserItemModel& item) { return item.getSpec(*status); }, ascending, true);
}

void ItemListTable::sortByLevel(bool ascending) {
    sortByIntKey([](const UserItemModel& item) { return item.getLevel(); }, ascending, true);
}

void ItemListTable::sortBySell(bool ascending) {
    // The price reads the master row: once per master id and level, not once per item.
    std::unordered_map<std::int64_t, int> prices;
    sortByIntKey(
        [&prices](const UserItemModel& item) {
            // The master id fills the upper 32 bits and the level the lower: id 3 at level 2 gives
            // 12884901890. The unsigned cast keeps a negative level from spreading its sign into
            // the id half.
            const std::int64_t at = (std::int64_t(item.getMasterItemId()) << 32) ^ std::uint32_t(item.getLevel());
            auto found = prices.find(at);
            if (found == prices.end()) found = prices.emplace(at, item.getSellingCoins()).first;
            return found->second;
        },
        ascending, true);
}

void ItemListTable::sortById(bool ascending) {
    // The album id is already the key here, so a tie-break on it could decide nothing.
    sortByIntKey([](const UserItemModel& item) { return item.getAlbumId(); }, ascending, false);
}

void ItemListTable::sortByRarity(bool ascending) {
    sortByIntKey([](const UserItemModel& item) { return item.getRarity(); }, ascending, false);
}

}  // namespace tovra
