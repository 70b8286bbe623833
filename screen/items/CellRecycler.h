// tovra::CellRecycler: the cell factory step every table of these screens shares: take the
// pooled cell the recycling list hands in (or make a new one), bind it to the element at the
// index when the index lies inside the data, and tag it with the index. Main thread only.
#pragma once

#include <vector>

#include "platform/engine/Node.h"

namespace tovra {

class CellRecycler {
public:
    CellRecycler() = delete;

    // `make()` gives a new cell or none; `bind(cell, element)` fills it.
    template <class Cell, class Element, class Make, class Bind>
    static engine::Node* reuse(engine::Node* reused, int index, const std::vector<Element>& data, Make make, Bind bind) {
        Cell* cell = dynamic_cast<Cell*>(reused);
        if (cell == nullptr) {
            cell = make();
            if (cell == nullptr) {
                return nullptr;
            }
        }
        if (index >= 0 && index < static_cast<int>(data.size())) {
            bind(cell, data[static_cast<size_t>(index)]);
        }
        cell->setTag(index);
        return cell;
    }
};

}  // namespace tovra
