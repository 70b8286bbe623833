/*
 * Announces an item reward by putting the item's name and the caller's suffix into the base panel,
 * then adding the picture and a shine beside the panel. Both are children of the dialog, and
 * open() runs after them.
 */
#include "screen/social/InvitationItemDialog.h"

#include "master/MasterInvitationRewardModel.h"
#include "master/MasterItemModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/social/FriendPickerState.h"
#include "ui/Dialog.h"
#include "ui/ItemImage.h"
#include "view/ShineEffect.h"

namespace tovra {

InvitationItemDialog* InvitationItemDialog::create(const Tier& tier, const std::string& suffix) {
    return engine::twoPhaseCreate(new InvitationItemDialog(),
                                  [&](InvitationItemDialog* d) { return d->init(tier, suffix); });
}

bool InvitationItemDialog::init(const Tier& tier, const std::string& suffix) {
    // A null tier becomes item id 0 for the lookup, and build() rejects it afterwards.
    const int itemId = tier != nullptr ? tier->getItemId() : 0;
    std::shared_ptr<MasterItemModel> item = MasterItemModel::create(itemId);
    const std::string name = item != nullptr ? item->getName() : std::string();
    if (!build(tier, FriendPickerState::filledText("txt_invite_reward_item_body", name) + suffix,
               engine::Vec2(320.f, 300.f), false)) {
        return false;
    }
    if (ItemImage* image = ItemImage::create(itemId)) {
        image->setPosition(engine::Vec2(320.f, 600.f));
        // Scale zero is the starting point from which animIn brings the picture up. The shine is a
        // sibling, not a child, so this scale does not shrink it.
        image->setScale(0.f);
        addChild(image);
        image->animIn(8.f, false);
        if (ShineEffect* shine = ShineEffect::create(1)) {
            shine->setPosition(image->getPosition());
            addChild(shine, 100);
        }
    }
    open();
    return true;
}

}  // namespace tovra
