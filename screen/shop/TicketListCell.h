// tovra::TicketListCell: one row of the event-tower list (612 x 150): the tower's icon (an
// event's thumbnail from the image cache), its title, the player's tickets against the hold
// limit, the time left with a clock (red under a day; a dark overlay with the closed text once
// over), a drop-rate campaign running now, a new mark and, while more tickets can be bought,
// the ticket-shop button (event 2 with the ticket id). The row may be recycled: setModel sets
// everything again and drops a pending image request, so a late picture of an earlier row
// never lands. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/ViewBase.h"
#include "platform/engine/Types.h"

class AsyncSpriteHandler;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace tovra {

class DefaultLabel;
class TicketShopButton;
struct EventTowerTicketStruct;

class TicketListCell : public ViewBase {
public:
    static constexpr int WIDTH = 612;
    static constexpr int HEIGHT = 150;
    // The ticket-shop button's event; its value is the ticket id.
    static constexpr int EVENT_TICKET_SHOP = 2;
    // Kept 70 days in the image cache.
    static constexpr int THUMBNAIL_CACHE_TYPE = 5;
    static constexpr int DEFAULT_LIMIT = 99;

    // `clip`: the list's visible rectangle, outside which the shop button ignores touches.
    static TicketListCell* create(const engine::Rect& clip);
    using ViewBase::init;
    virtual bool init(const engine::Rect& clip);

    void setModel(const std::shared_ptr<EventTowerTicketStruct>& row);
    void setTicketNumber(int quantity, int limit);
    void setEndDate(bool show, unsigned long long endTime);

    // The multiplier of a drop-rate campaign in hundredths as shown: 150 "1.5", 200 "2",
    // 110 "1" (a tenth of 1 or less is dropped).
    static std::string multiplierText(int hundredths);

    engine::Sprite* getTowerIcon() const { return towerIcon; }
    engine::Sprite* getNewLabel() const { return newLabel; }
    engine::Sprite* getTicketIcon() const { return ticketIcon; }
    engine::Sprite* getClockIcon() const { return clockIcon; }
    engine::Sprite* getClosedOverlay() const { return closedOverlay; }
    engine::Label* getTitleLabel() const { return titleLabel; }
    engine::Label* getCountLabel() const { return countLabel; }
    engine::Label* getDateLabel() const { return dateLabel; }
    engine::Label* getDropRateLabel() const { return dropRateLabel; }
    AsyncSpriteHandler* getImageRequest() const { return imageRequest; }
    TicketShopButton* getShopButton() const { return shopButton; }
    // The picture the tower icon shows (a default one until an event's picture arrives).
    const std::string& getTowerIconPath() const { return towerIconPath; }

protected:
    TicketListCell() = default;

private:
    void setTowerIcon(const std::string& path);

    engine::Sprite* towerIcon = nullptr;  // children
    engine::Sprite* newLabel = nullptr;
    engine::Sprite* ticketIcon = nullptr;
    engine::Sprite* clockIcon = nullptr;
    engine::Sprite* closedOverlay = nullptr;
    engine::Label* titleLabel = nullptr;
    engine::Label* countLabel = nullptr;
    engine::Label* dateLabel = nullptr;
    engine::Label* dropRateLabel = nullptr;
    AsyncSpriteHandler* imageRequest = nullptr;  // child while a request may be out, else null
    TicketShopButton* shopButton = nullptr;
    std::string towerIconPath;
};

}  // namespace tovra
