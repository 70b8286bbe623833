// tovra::InvitationRewardPanel: one invitation reward as a round badge: gems (icon and count),
// a guardian (its figure with the "special" label; a tap posts event 11 with the character id)
// or an item. setDisableColor greys an earned reward. A guardian id that is not a number or
// has no character row draws no figure and logs the id once. Main thread only.
#pragma once

#include <memory>

#include "app/ViewBase.h"

class ExpandedSprite;
class ItemImage;
class Number;

namespace tovra {

class MasterInvitationRewardModel;

class InvitationRewardPanel : public ViewBase {
public:
    enum Type : int { GEMS = 0, GUARDIAN = 1, ITEM = 2 };
    static constexpr int GUARDIAN_TAP_EVENT = 11;

    static InvitationRewardPanel* create(int type, const std::shared_ptr<MasterInvitationRewardModel>& reward);

    using ViewBase::init;
    virtual bool init(int type, const std::shared_ptr<MasterInvitationRewardModel>& reward);
    void setDisableColor();

    int getType() const { return type; }
    ExpandedSprite* getBackground() const { return background; }
    ExpandedSprite* getGemIcon() const { return gemIcon; }
    Number* getNumber() const { return number; }
    ItemImage* getItemImage() const { return itemImage; }

protected:
    InvitationRewardPanel() = default;

private:
    Number* number = nullptr;  // children, those the type draws
    ExpandedSprite* gemIcon = nullptr;
    ExpandedSprite* background = nullptr;
    ItemImage* itemImage = nullptr;
    int type = GEMS;
};

}  // namespace tovra
