// AppealDiffPanel: one row comparing two items of the same kind for a player: an arrow, then the
// status changes that wearing the item in place of the compared one brings ("+5" in the plus
// colour, "−2" with U+2212 in the minus colour, "%" on coin changes), or "txt_same". Items of
// different kinds draw nothing. Main thread only.
#pragma once

#include <memory>

#include "app/ViewBase.h"

namespace tovra {
class PlayerModel;
class UserItemModel;
}  // namespace tovra

class AppealDiffPanel : public ViewBase {
public:
    static AppealDiffPanel* create();

    bool init() override;
    void setModel(const std::shared_ptr<tovra::UserItemModel>& item,
                  const std::shared_ptr<tovra::UserItemModel>& compared,
                  const std::shared_ptr<tovra::PlayerModel>& player);
    engine::Node* getContent() const { return content; }

protected:
    AppealDiffPanel() = default;

private:
    engine::Node* content = nullptr;  // child
};
