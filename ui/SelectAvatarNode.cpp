/*
 * Builds the two ally cards and keeps a selected flag for each side, shown through the card's
 * colour. init() refreshes the guardians' status, then creates both cards, and succeeds only if
 * both exist, which the later colouring relies on. Taps are only posted as events by the buttons;
 * the selection changes when the owner calls selectAvatar() or toggleAvatar().
 */
#include "ui/SelectAvatarNode.h"

#include "Classes/Util/AssetPathLookup.h"
#include "manager/DungeonManager.h"
#include "model/GuardianRegularModel.h"
#include "model/PlayerModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/MessageButton.h"
#include "view/Avatar.h"

namespace tovra {

namespace {

// A guardian without a party entry in the run counts as not tired; only a stamina of exactly 0
// does.
bool tiredIn(AllyIndex index) {
    auto party = DungeonManager::getInstance()->getGuardianParty(index);
    return party && party->getStamina() == 0;
}

}  // namespace

SelectAvatarNode* SelectAvatarNode::create(const std::shared_ptr<PlayerModel>& left,
                                           const std::shared_ptr<PlayerModel>& right) {
    return engine::twoPhaseCreate(new SelectAvatarNode(), [&](SelectAvatarNode* n) { return n->init(left, right); });
}

bool SelectAvatarNode::init(const std::shared_ptr<PlayerModel>& left, const std::shared_ptr<PlayerModel>& right) {
    if (!ViewBase::init()) {
        return false;
    }
    // The status is brought up to the player's experience before the cards are made, because they
    // read the guardian's model while being built. Without a player this step is skipped and the
    // cards are still made.
    if (auto player = DungeonManager::getInstance()->getPlayer()) {
        for (const auto& guardian : {left, right}) {
            if (guardian) {
                guardian->updateGuardianStatus(player->getExp());
            }
        }
    }
    leftButton = createAvatarButton(left, LEFT_EVENT, tiredIn(ALLY_INDEX_LEFT));
    rightButton = createAvatarButton(right, RIGHT_EVENT, tiredIn(ALLY_INDEX_RIGHT));
    if (leftButton == nullptr || rightButton == nullptr) {
        return false;
    }
    leftButton->setPosition(-150.f, 0.f);
    rightButton->setPosition(150.f, 0.f);
    addChild(leftButton, 0, LEFT);
    addChild(rightButton, 0, RIGHT);
    deselectAll();
    return true;
}

// Null means only that the card itself could not be created, which makes init() fail. A missing
// guardian still gives a card, so the node keeps two buttons. The figure and the detail button are
// optional: if either cannot be created, the card goes without it.
MessageButton* SelectAvatarNode::createAvatarButton(const std::shared_ptr<PlayerModel>& guardian, int event, bool tired) {
    MessageButton* card = MessageButton::create("", event, engine::Size(280.f, 310.f));
    if (card == nullptr) {
        return nullptr;
    }
    if (!guardian) {
        card->setEnabled(false);
        return card;
    }
    if (Avatar* figure = Avatar::create()) {
        figure->setModel(guardian, true);
        figure->setPosition(0.f, -135.f);
        figure->setHealth(tired ? 1 : 0);
        figure->setState(tired ? 3 : 4, false);
        card->addChild(figure);
    }
    // The detail code is derived from the card's own: 201 gives 203 and 202 gives 204.
    if (CommonButton* detail = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_detail.png"), event + 2)) {
        detail->setPosition(130.f, 120.f);
        card->addChild(detail);
    }
    auto* name = DefaultLabel::create(guardian->getName(), 24.f);
    name->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    name->setPosition(0.f, -165.f);
    card->addChild(name);
    return card;
}

void SelectAvatarNode::selectAvatar(int index, bool on) {
    MessageButton* card = getButton(index);
    // This also guards the flag below: an index other than LEFT or RIGHT has no button and stops
    // here, where it would otherwise be written to the right side's flag.
    if (card == nullptr) {
        return;
    }
    (index == LEFT ? leftSelected : rightSelected) = on;
    card->setColor(on ? engine::Rgb::White : engine::Rgb::Black);
}

void SelectAvatarNode::toggleAvatar(int index) {
    if (index == LEFT || index == RIGHT) {
        selectAvatar(index, !selected(index));
    }
}

void SelectAvatarNode::deselectAll() {
    leftButton->setColor(engine::Rgb::Black);
    rightButton->setColor(engine::Rgb::Black);
}

bool SelectAvatarNode::selected(int index) const {
    return index == LEFT ? leftSelected : index == RIGHT ? rightSelected : false;
}

}  // namespace tovra
