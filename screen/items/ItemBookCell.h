// tovra::ItemBookCell: one cell (120 x 124) of the item book: the item's picture as a button
// (tag 1, scale 3.5, an 80 x 80 touch square, sharp pixels) posting (7, master item id), and
// the new label (tag 2). Main thread only.
#pragma once

#include <memory>
#include <tuple>

#include "screen/items/BookCell.h"

namespace tovra {

class BookedItemModel;

class ItemBookCell : public BookCell {
public:
    static constexpr float WIDTH = 120.f;
    static constexpr float HEIGHT = 124.f;
    static constexpr float THUMBNAIL_SCALE = 3.5f;
    static constexpr float COLLIDER_SIZE = 80.f / 3.5f;
    static constexpr int EVENT_TAP = 7;

    static ItemBookCell* create();

    void setModel(const std::tuple<std::shared_ptr<BookedItemModel>, bool>& entry, const engine::Rect& rect,
                  ClearNewFlag clearNewFlag);

protected:
    ItemBookCell() = default;
};

}  // namespace tovra
