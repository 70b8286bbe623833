// tovra::PackLotteryListCell: a good of a pack that is a lottery ticket, 612 x 150: the
// ticket's item name with its amount and the lottery icon. No button. Main thread only.
#pragma once

#include <memory>

#include "app/ViewBase.h"
#include "platform/engine/Types.h"

namespace tovra {

class DefaultLabel;
class MasterLotteryTicketModel;

class PackLotteryListCell : public ViewBase {
public:
    static constexpr int HEIGHT = 150;

    static PackLotteryListCell* create(const engine::Rect& clip);
    using ViewBase::init;
    virtual bool init(const engine::Rect& clip);
    void setModel(const std::shared_ptr<MasterLotteryTicketModel>& ticket, int amount, int index);

    DefaultLabel* getNameLabel() const { return nameLabel; }

protected:
    PackLotteryListCell() = default;

private:
    DefaultLabel* nameLabel = nullptr;  // child once set
};

}  // namespace tovra
