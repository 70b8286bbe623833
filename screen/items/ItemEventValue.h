// tovra::ItemEventValue: owned items travel through (event, value) pairs as their id text read
// as an int (out of range ids saturate). This maps such a value back to one listed item, and
// refuses (null) when no listed item or two different ids post the value, so a wrapped or
// saturated value never names the wrong item. Stateless; any thread.
#pragma once

#include <memory>
#include <vector>

namespace tovra {

class UserItemModel;

class ItemEventValue {
public:
    using ItemPtr = std::shared_ptr<UserItemModel>;

    // The value a cell of the item posts.
    static int of(const UserItemModel& item);
    // The listed item whose id posts `value`, or null.
    static ItemPtr find(const std::vector<ItemPtr>& items, int value);
};

}  // namespace tovra
