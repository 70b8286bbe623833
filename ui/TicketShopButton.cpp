/*
 * Builds a fixed-size MessageButton and lays an icon and a plus sign over it, all in the ticket
 * colour. Both create forms end in the two-argument init, which sets up the base before it adds
 * anything.
 */
#include "ui/TicketShopButton.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/DefaultLabel.h"

namespace tovra {

TicketShopButton* TicketShopButton::create(int event) { return create(event, 0); }

TicketShopButton* TicketShopButton::create(int event, int param) {
    return engine::twoPhaseCreate(new TicketShopButton(), [&](TicketShopButton* b) { return b->init(event, param); });
}

bool TicketShopButton::init(int event, int param) {
    if (!MessageButton::init("", event, param, engine::Size(115.f, 50.f), true)) {
        return false;
    }
    setColor(ColorCode::TICKET);
    engine::Sprite* icon = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_ticket.png"));
    icon->setScale(0.65f);
    icon->setPosition(-15.f, 0.f);
    icon->setColor(ColorCode::TICKET);
    addChild(icon);
    auto* plus = DefaultLabel::create("+", 36.f);
    if (plus == nullptr) {
        return false;
    }
    // With a centred anchor, (23, 2) places the middle of the sign whatever size the label has.
    plus->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    plus->setPosition(23.f, 2.f);
    plus->setColor(ColorCode::TICKET);
    addChild(plus);
    return true;
}

}  // namespace tovra
