// tovra::TicketListTable: the list of available event, golden and duel towers with the player's
// tickets, one recycled TicketListCell per tower, 150 high. The visible rectangle given at
// creation becomes each new row's button clipping area. Taps are the host's, through the touch
// callback. Main thread only.
#pragma once

#include <memory>

#include "model/EventTowerTicketStruct.h"
#include "ui/GridViewLayer.h"

namespace tovra {

class TicketListTable : public vantor::ListViewLayer<std::shared_ptr<EventTowerTicketStruct>> {
public:
    static TicketListTable* create(const engine::Rect& rect);
    using vantor::ListViewLayer<std::shared_ptr<EventTowerTicketStruct>>::init;
    virtual bool init(const engine::Rect& rect);

    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemHeight(int row) override;
    const engine::Rect& getRect() const { return rect; }

protected:
    TicketListTable() = default;

private:
    engine::Rect rect;
};

}  // namespace tovra
