// AppealGridPanel: a compact framed grid of an owned item, its top-left corner at the origin:
// rarity stars (hidden for special items) and up to two appeal values, each with the number of
// seeds planted into that status when there are any. 70 high with one value, 105 with two.
// Main thread only.
#pragma once

#include <memory>

#include "app/ViewBase.h"

namespace tovra {
class UserItemModel;
}

class AppealGridPanel : public ViewBase {
public:
    static AppealGridPanel* create(const std::shared_ptr<tovra::UserItemModel>& item);

    using ViewBase::init;
    virtual bool init(const std::shared_ptr<tovra::UserItemModel>& item);

protected:
    AppealGridPanel() = default;
};
