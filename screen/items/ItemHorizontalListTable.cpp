/*
 * Keeps a row of light slots and gives real cells only to those near the visible band. setModel
 * stores the items and reload passes them to the base grid, which gets its slots from getItem;
 * after that updateCells runs each frame and builds or drops cells as nearView decides. Cells are
 * made in fillSlot alone, so check marks, greying and clipping are applied there. The items are
 * held twice: model gives the column count, the base's data fills the cells.
 */
#include "screen/items/ItemHorizontalListTable.h"

#include <algorithm>

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/ItemHorizontalListCell.h"
#include "ui/FastScrollView.h"
#include "ui/ScrollViewClip.h"

namespace tovra {

namespace {
// The slot's only child, when built.
constexpr int kCellTag = 1;
}  // namespace

ItemHorizontalListTable* ItemHorizontalListTable::create() {
    return engine::twoPhaseCreate(new ItemHorizontalListTable());
}

bool ItemHorizontalListTable::init() {
    if (!vantor::GridViewLayer<ItemPtr>::init()) {
        return false;
    }
    model.clear();
    checkItems.clear();
    disableCells = false;
    // Registered after the template's band update, so it sees this frame's slots.
    schedule([this](float dt) { updateCells(dt); }, 0.f, "ItemHorizontalListTable::updateCells");
    return true;
}

float ItemHorizontalListTable::getItemHeight(int row) {
    (void)row;
    return CELL_HEIGHT;
}

void ItemHorizontalListTable::setModel(const std::vector<ItemPtr>& items) {
    // getColumnCount answers from model, so the new items must be in place before reload hands
    // them to the grid.
    model = items;
    reload();
}

void ItemHorizontalListTable::reload() {
    setData(model);
    // The list template sizes the height only; the strip is as wide as its items.
    setContentSize(engine::Size(CELL_WIDTH * float(model.size()), getContentSize().height));
}

engine::Node* ItemHorizontalListTable::getItem(engine::Node* reused, int index) {
    engine::Node* slot = reused;
    if (slot == nullptr) {
        slot = engine::Node::create();
        if (slot == nullptr) {
            return nullptr;
        }
        slot->setContentSize(engine::Size(CELL_WIDTH, CELL_HEIGHT));
    }
    // A slot never keeps the cell it had: the next fill builds a new one.
    slot->removeAllChildren();
    slot->setTag(index);
    if (index >= 0 && index < int(data.size()) && nearView(index)) {
        fillSlot(slot, index);
    }
    return slot;
}

// Compares the slot's left and right edges with the visible band, widened by one cell on both
// sides. With a view 600 wide, scrollX -300 and all offsets 0, the band is 168 to 1032: index 0
// ends at 132 and is out, index 1 ends at 264 and is in, index 7 starts at 924 and is in, index 8
// starts at 1056 and is out. Without a scroll view every slot counts as near.
bool ItemHorizontalListTable::nearView(int index) const {
    vantor::FastScrollView* view = getScroll();
    if (view == nullptr) {
        return true;
    }
    engine::Layer* layer = view->getScrollLayer();
    const float scrollX = layer != nullptr ? layer->getPositionX() : 0.f;
    const float lo = -scrollX - getPositionX() - CELL_WIDTH;
    const float hi = -scrollX - getPositionX() + view->getContentSize().width + CELL_WIDTH;
    const float left = offsetX + float(index + offsetIndex) * CELL_WIDTH;
    return left + CELL_WIDTH > lo && left < hi;
}

void ItemHorizontalListTable::fillSlot(engine::Node* slot, int index) {
    ItemHorizontalListCell* cell = ItemHorizontalListCell::create();
    // The slot stays empty on failure, and updateCells tries again each frame while the slot is
    // near.
    if (cell == nullptr) {
        return;
    }
    const ItemPtr& item = data[size_t(index)];
    cell->setModel(item);
    const bool checked = std::find(checkItems.begin(), checkItems.end(), item) != checkItems.end();
    cell->setToggle(checked, disableCells);
    cell->setTag(index);
    // Clipping comes after setModel, because that call creates the cell's button.
    if (hasClippingArea) ScrollViewClip::clipButtons(cell, clippingArea);
    slot->addChild(cell, 0, kCellTag);
}

void ItemHorizontalListTable::updateCells(float dt) {
    (void)dt;
    for (const auto& [index, slot] : visibleCells) {
        if (slot == nullptr || index < 0 || index >= int(data.size())) {
            continue;
        }
        // A child under kCellTag is the only record that a slot is filled, so fillSlot has to add
        // the cell with that tag.
        const bool built = slot->getChildByTag(kCellTag) != nullptr;
        const bool wanted = nearView(index);
        if (wanted && !built) {
            fillSlot(slot, index);
        } else if (!wanted && built) {
            slot->removeAllChildren();
        }
    }
}

ItemHorizontalListCell* ItemHorizontalListTable::getCell(int index) const {
    engine::Node* slot = getVisibleCell(index);
    return slot != nullptr ? static_cast<ItemHorizontalListCell*>(slot->getChildByTag(kCellTag)) : nullptr;
}

int ItemHorizontalListTable::getLiveCellCount() const {
    int count = 0;
    for (const auto& [index, slot] : visibleCells) {
        (void)index;
        if (slot != nullptr && slot->getChildByTag(kCellTag) != nullptr) ++count;
    }
    return count;
}

}  // namespace tovra
