/*
 * Converts an item's id text to the int its cell posts, and looks that int up by scanning the
 * whole list, so that a later clash still counts.
 */
#include "screen/items/ItemEventValue.h"

#include "Classes/Util/Converter.h"
#include "model/UserItemModel.h"

namespace tovra {

int ItemEventValue::of(const UserItemModel& item) { return Converter::toInt(item.getUserItemId()); }

ItemEventValue::ItemPtr ItemEventValue::find(const std::vector<ItemPtr>& items, int value) {
    ItemPtr found;
    for (const ItemPtr& item : items) {
        if (item == nullptr || of(*item) != value) {
            continue;
        }
        // The same id listed twice is no clash; the later entry is returned.
        if (found != nullptr && found->getUserItemId() != item->getUserItemId()) {
            return nullptr;  // two ids post the same value: refuse rather than guess
        }
        found = item;
    }
    return found;
}

}  // namespace tovra
