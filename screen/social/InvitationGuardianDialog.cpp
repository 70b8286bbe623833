/*
 * Resolves the tier's guardian to a character, names it in the panel text and adds a figure with a
 * label above the panel's position. The base class supplies the panel and the entrance, and open()
 * comes after the extra nodes.
 */
#include "screen/social/InvitationGuardianDialog.h"

#include "Classes/Util/AssetPathLookup.h"
#include "master/MasterCharactorModel.h"
#include "master/MasterInvitationRewardModel.h"
#include "model/PlayerModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/social/FriendPickerState.h"
#include "ui/Dialog.h"
#include "ui/ExpandedSprite.h"
#include "view/Avatar.h"

namespace tovra {

InvitationGuardianDialog* InvitationGuardianDialog::create(const Tier& tier) {
    return engine::twoPhaseCreate(new InvitationGuardianDialog(),
                                  [&](InvitationGuardianDialog* d) { return d->init(tier); });
}

bool InvitationGuardianDialog::init(const Tier& tier) {
    // A null tier gives id 0 here, so this lookup is reached without dereferencing it; build()
    // then refuses the null tier. A character that is not found leaves the name empty and the
    // dialog without a figure.
    std::shared_ptr<MasterCharactorModel> character = MasterCharactorModel::create(guardianIdOf(tier));
    const std::string name = character != nullptr ? character->getName() : std::string();
    const engine::Vec2 at(320.f, 300.f);
    if (!build(tier, FriendPickerState::filledText("txt_invite_reward_guardian_body", name), at, false)) return false;
    if (character != nullptr) {
        Avatar* figure = Avatar::create();
        if (figure != nullptr) {
            figure->setModel(PlayerModel::createFromCharactorModel(character), true);
            // With the panel at (320, 300) the figure stands at y 490 and the label at 479.5.
            figure->setPosition(engine::Vec2(at.x, at.y + 190.f));
            addChild(figure);
            if (ExpandedSprite* label = ExpandedSprite::create(AssetPathLookup::getAssetPath("image/ui/label_special.png"))) {
                label->setPosition(engine::Vec2(figure->getPositionX(), figure->getPositionY() - 10.5f));
                label->setScale(0.5f);
                addChild(label);
            }
        }
    }
    open();
    return true;
}

}  // namespace tovra
