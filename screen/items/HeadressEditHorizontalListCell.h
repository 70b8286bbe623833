// tovra::HeadressEditHorizontalListCell: one cell (180 x 220) of the headdress picker: the
// player's own face wearing the headdress (tag 2; an uploaded face is fetched through the image
// cache), the new badge of an unread headdress, and the item's first status bonus centred
// under the face by its width. Main thread only.
#pragma once

#include <memory>

#include "app/ViewBase.h"

class AsyncSpriteHandler;

namespace tovra {

class UserHeaddressesModel;

class HeadressEditHorizontalListCell : public ViewBase {
public:
    static constexpr float WIDTH = 180.f;
    static constexpr float HEIGHT = 220.f;
    static constexpr int TAG_FACE = 2;
    static constexpr int TAG_NEW = 4;
    static constexpr int TAG_BONUS_ICON = 5;
    static constexpr int TAG_BONUS_LABEL = 6;

    static HeadressEditHorizontalListCell* create();

    bool init() override;
    void setModel(const std::shared_ptr<UserHeaddressesModel>& headdress);

    AsyncSpriteHandler* getPictureLoader() const { return loader; }

protected:
    HeadressEditHorizontalListCell() = default;

private:
    void dropLoader();

    AsyncSpriteHandler* loader = nullptr;  // child while a binding owns it
};

}  // namespace tovra
