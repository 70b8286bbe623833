/*
 * Supplies a one-column grid with friend rows. setModel stores the friends and reload hands them
 * to the grid, whose data getItem then binds to new or reused rows.
 */
#include "screen/social/InvitationListTable.h"

#include "app/ScreenManager.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/social/FriendListCell.h"

namespace tovra {

InvitationListTable* InvitationListTable::create() {
    return engine::twoPhaseCreate(new InvitationListTable(),
                                  [](InvitationListTable* t) { return t->init(engine::Size(610.f, 716.f)); });
}

bool InvitationListTable::init(const engine::Size& size) {
    // Set before the grid's init so that the area is already valid for rows created from then on.
    clippingArea = ScreenManager::getInstance()->getFullScreenRect();
    if (!GridViewLayer::init()) return false;
    setContentSize(size);
    return true;
}

float InvitationListTable::getItemHeight(int index) {
    (void)index;
    return ROW_HEIGHT;
}

engine::Node* InvitationListTable::getItem(engine::Node* reused, int index) {
    auto* row = dynamic_cast<FriendListCell*>(reused);
    if (row == nullptr) row = FriendListCell::create(clippingArea, FriendListCell::TYPE_INVITATION);
    if (row == nullptr) return nullptr;
    if (index >= 0 && index < int(data.size())) {
        // A reused row may still be dimmed from its previous friend, so it is enabled before the
        // new one is bound. An index outside the data leaves the contents alone and just sets the
        // tag.
        row->setDisabled(false);
        row->setModelWithInvite(data[size_t(index)], index, true);
    }
    row->setTag(index);
    return row;
}

}  // namespace tovra
