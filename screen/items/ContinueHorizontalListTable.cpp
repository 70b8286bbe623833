#include "screen/items/ContinueHorizontalListTable.h"

#include <algorithm>

#include "model/UserItemModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/ItemImage.h"

namespace tovra {

namespace {

constexpr int kPictureTag = 1;

}  // namespace

ContinueHorizontalListTable* ContinueHorizontalListTable::create()
{
    return engine::twoPhaseCreate(new ContinueHorizontalListTable());
}

void ContinueHorizontalListTable::setModel(const std::vector<std::shared_ptr<UserItemModel>>& items)
{
    columns = std::max(1, static_cast<int>(items.size()));
    setData(items);
}

engine::Node* ContinueHorizontalListTable::getItem(engine::Node* reused, int index)
{
    engine::Node* cell = reused ? reused : engine::Node::create();
    cell->setContentSize(engine::Size(ITEM_WIDTH, ITEM_HEIGHT));
    cell->removeChildByTag(kPictureTag);
    const auto& items = getData();
    if (index >= 0 && index < static_cast<int>(items.size()) && items[static_cast<std::size_t>(index)]) {
        if (auto* picture = ItemImage::create(items[static_cast<std::size_t>(index)]->getMasterItemId())) {
            picture->setTag(kPictureTag);
            picture->setPosition(engine::Vec2(ITEM_WIDTH / 2.f, ITEM_HEIGHT / 2.f));
            cell->addChild(picture);
        }
    }
    return cell;
}

}  // namespace tovra
