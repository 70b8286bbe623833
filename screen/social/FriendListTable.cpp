/*
 * Supplies the rows of a friend list and decides from the list kind and three id sets how each is
 * drawn. State lives in the table, not in the rows: getItem builds a new cell each time and
 * applies the ids and both disabling flags to it. The disabling methods therefore set a flag for
 * rows built later and also walk the rows now on screen.
 */
#include "screen/social/FriendListTable.h"

#include <algorithm>

#include "model/FriendModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/social/FriendListCell.h"

namespace tovra {

namespace {

bool contains(const FriendListTable::Ids& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

FriendListTable* FriendListTable::create(const engine::Rect& rect, int type) {
    return engine::twoPhaseCreate(new FriendListTable(), [&](FriendListTable* t) { return t->init(rect, type); });
}

bool FriendListTable::init(const engine::Rect& rect, int type) {
    if (!ListViewLayer::init()) return false;
    clippingRect = rect;
    listType = type;
    setContentSize(rect.size);
    return true;
}

// A null friend counts as not ticked, so its row is disabled in the disabling mode.
bool FriendListTable::isTicked(const std::shared_ptr<FriendModel>& friendModel) const {
    return friendModel != nullptr && contains(checkSocialIds, friendModel->getSocialId());
}

float FriendListTable::getItemHeight(int index) {
    // This must agree with the comeback choice in getItem: a comeback friend in kind 2 gets 116,
    // and everything else, including a bad index or a null friend, gets 96.
    if (listType == TYPE_GIFT && index >= 0 && index < int(data.size()) && data[size_t(index)] != nullptr &&
        contains(comebackSocialIds, data[size_t(index)]->getSocialId())) {
        return FriendListCell::COMEBACK_HEIGHT;
    }
    return FriendListCell::HEIGHT;
}

engine::Node* FriendListTable::getItem(engine::Node* reused, int index) {
    // Rows differ too much by kind and state to be rebound; a new one is always built.
    if (reused != nullptr) {
        // The node leaves the pool before it is removed from its parent, since the removal may
        // destroy it and the pool would keep a dead pointer.
        std::erase(reusePool, reused);
        reused->removeFromParent();
    }
    FriendListCell* row = FriendListCell::create(clippingRect, FriendListCell::TYPE_DEFAULT);
    if (row == nullptr) return nullptr;
    std::shared_ptr<FriendModel> friendModel =
        index >= 0 && index < int(data.size()) ? data[size_t(index)] : std::shared_ptr<FriendModel>();
    if (friendModel != nullptr) {
        const std::string id = friendModel->getSocialId();
        const bool served = contains(socialIds, id);
        const bool ticked = contains(checkSocialIds, id);
        switch (listType) {
        case TYPE_INVITE_WITH_REWARD: row->setModelWithGift(friendModel, index, false, ticked, served, true); break;
        case TYPE_INVITE:
        case TYPE_REQUEST: row->setModelWithGift(friendModel, index, false, ticked, served, false); break;
        case TYPE_GIFT:
            row->setModelWithGift(friendModel, index, contains(comebackSocialIds, id), ticked, served, false);
            break;
        case TYPE_CONFIRM: row->setModel(friendModel); break;
        default: break;  // an unknown kind leaves the row empty
        }
        // Kinds 0 to 3 have tick boxes; the confirm kind has none and is left out.
        if (listType >= TYPE_INVITE_WITH_REWARD && listType <= TYPE_REQUEST && disabledWithoutSelected && !ticked) {
            row->setDisabled(true);
        }
    }
    row->setTag(index);
    if (allDisabled) row->setDisabled(true);
    return row;
}

void FriendListTable::disableWithoutSelectedToggle() {
    // Clearing this flag later affects only rows built afterwards; rows already disabled stay so
    // until they are rebuilt.
    disabledWithoutSelected = true;
    for (auto& [index, node] : visibleCells) {
        auto* row = dynamic_cast<FriendListCell*>(node);
        if (row != nullptr && !isTicked(row->getModel())) row->setDisabled(true);
    }
}

void FriendListTable::disableCells() {
    // Nothing sets this back to false, so it holds for the rest of the table's life.
    allDisabled = true;
    for (auto& [index, node] : visibleCells) {
        if (auto* row = dynamic_cast<FriendListCell*>(node)) row->setDisabled(true);
    }
}

}  // namespace tovra
