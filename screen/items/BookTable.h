// tovra::BookTable<Model, Cell>: the grid that the item book and the monster book share: five
// picture cells to a row over a display list of (book model, new flag) entries that the screen
// hands over. The grid keeps its own display list (the one source of its cells, sorts and
// flags), sorts it in place on request (stable, on one key, equal keys keep their order), and
// redraws only on reload(). It reads no player data and writes nothing to storage.
//
// Every change of the display list (setModel, a sort) must be followed by reload() before the
// next frame: the template binds cells only from the data it was last given.
// Main thread only.
#pragma once

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/engine/Types.h"
#include "screen/items/CellRecycler.h"
#include "ui/GridViewLayer.h"

namespace tovra {

template <class Model, class Cell>
class BookTable : public vantor::GridViewLayer<std::tuple<std::shared_ptr<Model>, bool>> {
public:
    using Entry = std::tuple<std::shared_ptr<Model>, bool>;
    using Base = vantor::GridViewLayer<Entry>;
    static constexpr int COLUMN_LENGTH = 5;

    engine::Node* getItem(engine::Node* reused, int index) override {
        return CellRecycler::reuse<Cell>(reused, index, displayList, [] { return Cell::create(); },
                                         [this](Cell* cell, const Entry& entry) {
                                             const int masterId = std::get<0>(entry)->getMaster()->getId();
                                             cell->setModel(entry, clipRect, [this, masterId] { return clearNewFlag(masterId); });
                                         });
    }
    float getItemWidth() override { return Cell::WIDTH; }
    float getItemHeight(int) override { return Cell::HEIGHT; }
    int getColumnCount() override { return COLUMN_LENGTH; }

    using Base::init;
    virtual bool init(const std::vector<Entry>& entries, const engine::Rect& rect) {
        if (!Base::init()) {
            return false;
        }
        displayList = entries;
        clipRect = rect;
        return true;
    }

    // Replaces the display list; nothing is redrawn until reload.
    void setModel(const std::vector<Entry>& entries) { displayList = entries; }
    // Hands a copy of the display list to the template, which sizes the rows and redraws.
    void reload() { Base::setData(displayList); }
    // A copy of the display list in its present order.
    std::vector<Entry> getSortedItems() const { return displayList; }

    void sortById(bool asc) {
        sortBy(asc, [](const Model& m) { return m.getMaster()->getId(); });
    }
    void sortByAlbumId(bool asc) {
        sortBy(asc, [](const Model& m) { return m.getMaster()->getAlbumId(); });
    }

    // Clears the new flag of the entry of that master id; the label goes at the next reload.
    void updateNewIcon(int masterId) { clearNewFlag(masterId); }

protected:
    BookTable() = default;

    template <class Key>
    void sortBy(bool asc, Key key) {
        std::stable_sort(displayList.begin(), displayList.end(), [&](const Entry& a, const Entry& b) {
            const auto ka = key(*std::get<0>(a));
            const auto kb = key(*std::get<0>(b));
            return asc ? ka < kb : ka > kb;
        });
    }

    bool clearNewFlag(int masterId) {
        for (Entry& entry : displayList) {
            if (std::get<1>(entry) && std::get<0>(entry)->getMaster()->getId() == masterId) {
                std::get<1>(entry) = false;
                return true;
            }
        }
        return false;
    }

    std::vector<Entry> displayList;
    engine::Rect clipRect;
};

}  // namespace tovra
