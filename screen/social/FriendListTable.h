// tovra::FriendListTable: the scrolling list of publisher-platform friends of every screen that
// picks friends. Rows are FriendListCells drawn by the list kind; the screen gives three sets
// of social ids (already served: no tick box; ticked; comeback players: a heading and a taller
// row in kind 2) and may switch on the disabling mode, in which every row that is not ticked
// is dimmed and its tick box switched off. The id sets are plain copies; the screen refreshes
// the list after changing them. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Types.h"
#include "ui/GridViewLayer.h"

namespace tovra {

class FriendModel;

class FriendListTable : public vantor::ListViewLayer<std::shared_ptr<FriendModel>> {
public:
    enum FriendListType : int {
        TYPE_INVITE_WITH_REWARD = 0,  // tick box and the power-stone reward mark
        TYPE_INVITE = 1,              // tick box
        TYPE_GIFT = 2,                // tick box; comeback players get a heading and a taller row
        TYPE_REQUEST = 3,             // tick box
        TYPE_CONFIRM = 4,             // picture and name only
    };
    using Ids = std::vector<std::string>;

    static FriendListTable* create(const engine::Rect& rect, int type);

    virtual bool init(const engine::Rect& rect, int type);
    virtual Ids getSocialIds() const { return socialIds; }
    virtual void setSocialIds(const Ids& ids) { socialIds = ids; }
    virtual Ids getCheckSocialIds() const { return checkSocialIds; }
    virtual void setCheckSocialIds(const Ids& ids) { checkSocialIds = ids; }
    virtual Ids getComebackSocialIds() const { return comebackSocialIds; }
    virtual void setComebackSocialIds(const Ids& ids) { comebackSocialIds = ids; }
    virtual bool getDisabledWithoutSelectedToggle() const { return disabledWithoutSelected; }
    virtual void setDisabledWithoutSelectedToggle(bool on) { disabledWithoutSelected = on; }

    // Turns the disabling mode on and disables every visible row whose friend is not ticked.
    void disableWithoutSelectedToggle();
    // Every visible row and every row built later is disabled.
    void disableCells();

    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemHeight(int index) override;

    int getListType() const { return listType; }
    const engine::Rect& getClippingRect() const { return clippingRect; }

private:
    FriendListTable() = default;
    bool isTicked(const std::shared_ptr<FriendModel>& friendModel) const;

    Ids socialIds;
    Ids checkSocialIds;
    Ids comebackSocialIds;
    bool disabledWithoutSelected = false;
    engine::Rect clippingRect;
    int listType = TYPE_INVITE;
    bool allDisabled = false;
};

}  // namespace tovra
