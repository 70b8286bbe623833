// tovra::MonsterBookCell: one cell (120 x 124) of the monster book: the monster's thumbnail as
// a button (tag 1, at its natural size, the standard touch rectangle) posting (3, master
// monster id), and the new label (tag 2). Main thread only.
#pragma once

#include <memory>
#include <tuple>

#include "screen/items/BookCell.h"

namespace tovra {

class BookedMonsterModel;

class MonsterBookCell : public BookCell {
public:
    static constexpr float WIDTH = 120.f;
    static constexpr float HEIGHT = 124.f;
    static constexpr float THUMBNAIL_MARGIN = 4.f;
    static constexpr int EVENT_TAP = 3;

    static MonsterBookCell* create();

    void setModel(const std::tuple<std::shared_ptr<BookedMonsterModel>, bool>& entry, const engine::Rect& rect,
                  ClearNewFlag clearNewFlag);

protected:
    MonsterBookCell() = default;
};

}  // namespace tovra
