/*
 * Builds one tower row and refills it for each entry it is given. init places the children at
 * fixed spots on a 612 x 150 cell; setModel then sets the title, the ticket count, the shop
 * button, the end date, the campaign line and last the icon. The order in setModel matters: the
 * ticket lookup feeds both the button's parameter and its visibility, and the campaign step
 * overrides the new mark set before it. An event thumbnail arrives later through a callback into
 * setTowerIcon, so the default picture is put in place first.
 */
#include "screen/shop/TicketListCell.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/Config.h"
#include "manager/UserDataManager.h"
#include "master/MasterDropMulSettingModel.h"
#include "master/MasterEventModel.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterTicketModel.h"
#include "model/EventTowerTicketStruct.h"
#include "model/UserTicketModel.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/AsyncSpriteHandler.h"
#include "ui/DefaultLabel.h"
#include "ui/TicketShopButton.h"
#include "ui/WindowFactory.h"

namespace tovra {

namespace {

constexpr const char* kDefaultIcon = "image/ui/icon_dungeon_default.png";
// Tower types as setModel tells them apart: only type 5 takes its title, thumbnail and end date
// from the event, while 10 and 100 use fixed texts and pictures.
constexpr int kTowerEvent = 5;
constexpr int kTowerDuel = 10;
constexpr int kTowerGolden = 100;

engine::Sprite* picture(const char* path) { return engine::Sprite::create(AssetPathLookup::getAssetPath(path)); }

// Anchored at the left middle, so text set later grows to the right from `at`.
DefaultLabel* leftLabel(float size, const engine::Rgb& colour, const engine::Vec2& at) {
    DefaultLabel* label = DefaultLabel::create("", size);
    label->setAlignment(engine::TextHAlignment::Left, engine::TextVAlignment::Center);
    label->setColor(colour);
    label->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    label->setPosition(at);
    return label;
}

}  // namespace

TicketListCell* TicketListCell::create(const engine::Rect& clip) {
    return engine::twoPhaseCreate(new TicketListCell(), [&](TicketListCell* c) { return c->init(clip); });
}

bool TicketListCell::init(const engine::Rect& clip) {
    if (!ViewBase::init()) return false;
    setContentSize(engine::Size(WIDTH, HEIGHT));
    if (engine::Sprite* separator = WindowFactory::createLine(0)) addChild(separator);

    // Set directly and not through setTowerIcon, so towerIconPath stays empty until the first
    // setModel.
    towerIcon = picture(kDefaultIcon);
    towerIcon->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    towerIcon->setPosition(65.f, 30.f);
    addChild(towerIcon);

    newLabel = picture("image/ui/label_new.png");
    newLabel->setScale(0.6f);
    newLabel->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    // Nearly the same spot as the drop-rate label at (132, 120); setModel shows at most one of the
    // two.
    newLabel->setPosition(130.f, 120.f);
    newLabel->setVisible(false);
    addChild(newLabel, 5);

    titleLabel = leftLabel(32.f, ColorCode::WHITE, engine::Vec2(130.f, 75.f));
    addChild(titleLabel);

    ticketIcon = picture("image/ui/icon_ticket.png");
    ticketIcon->setColor(ColorCode::TICKET);
    ticketIcon->setScale(0.7f);
    ticketIcon->setPosition(520.f, 115.f);
    addChild(ticketIcon);

    countLabel = DefaultLabel::create("0", 32.f);
    countLabel->setColor(ColorCode::TICKET);
    // The right edge is fixed at x 590 and the number grows to the left, which is why
    // setTicketNumber has to move the icon.
    countLabel->setAnchorPoint(engine::Vec2(1.f, 0.5f));
    countLabel->setPosition(590.f, 115.f);
    addChild(countLabel);

    clockIcon = picture("image/ui/icon_clock.png");
    clockIcon->setScale(0.85f);
    clockIcon->setColor(ColorCode::GRAY_TEXT);
    clockIcon->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    clockIcon->setPosition(132.f, 37.f);
    addChild(clockIcon);

    dateLabel = leftLabel(24.f, ColorCode::GRAY_TEXT, engine::Vec2(157.f, 37.f));
    addChild(dateLabel);

    dropRateLabel = leftLabel(24.f, ColorCode::YELLOW, engine::Vec2(132.f, 120.f));
    addChild(dropRateLabel);

    shopButton = TicketShopButton::create(EVENT_TICKET_SHOP);
    // setModel uses the button without a check, so a row that could not make one is refused here.
    if (shopButton == nullptr) return false;
    shopButton->setClippingArea(clip);
    shopButton->setPosition(544.f, 70.f);
    shopButton->setVisible(false);
    addChild(shopButton);

    closedOverlay = engine::Sprite::create();
    closedOverlay->setTextureRect(engine::Rect(0, 0, 604, 148));
    closedOverlay->setColor(ColorCode::BLACK);
    closedOverlay->setOpacity(130);
    closedOverlay->setPosition(305.f, 75.f);
    // Order 100 puts the shade over the other children, the new mark at 5 included; setEndDate
    // decides whether it shows.
    addChild(closedOverlay, 100);
    return true;
}

std::string TicketListCell::multiplierText(int m) {
    // The part above a whole multiple, taken in tenths, decides the form. 250 leaves 50, which is
    // 5.0, and prints "2.5"; 310 leaves 10, exactly 1.0 and so not above the threshold, and prints
    // "3".
    if (static_cast<float>(m % 100) / 10.f > 1.0f) {
        char text[32];
        std::snprintf(text, sizeof text, "%3.1f", static_cast<double>(m) / 100.0);
        return text;
    }
    return std::to_string(m / 100);
}

// The cell may still hold an earlier row's values, so the steps below write the hidden or empty
// case too; a new step must do the same. A null row returns before anything changes.
void TicketListCell::setModel(const std::shared_ptr<EventTowerTicketStruct>& row) {
    if (row == nullptr) return;
    const int towerType = row->towerType;
    const auto& event = row->masterEvent;

    // An event tower without its event record falls through to the empty title.
    if (towerType == kTowerEvent && event != nullptr) {
        titleLabel->setString(event->getName());
    } else if (towerType == kTowerGolden) {
        titleLabel->setString(MasterGameTextModel::get("txt_tower_golden"));
    } else if (towerType == kTowerDuel) {
        titleLabel->setString(MasterGameTextModel::get("txt_tower_duel"));
    } else {
        titleLabel->setString("");
    }

    int quantity = 0;
    int limit = DEFAULT_LIMIT;
    // A reused row never keeps the ticket of the entry it showed before.
    int ticketId = 0;
    // The player's own ticket record comes first. Without one the ticket is looked up by the event
    // and the quantity stays 0, so the shop button still gets a ticket id. If neither is found,
    // the id is 0 and the limit 99.
    if (row->userTicket != nullptr) {
        quantity = row->userTicket->getQuantity();
        const auto master = MasterTicketModel::create(row->userTicket->getTicketId());
        // A master record with id 0 counts as none, and the default limit stays.
        if (master != nullptr && master->getId() != 0) limit = master->getHoldLimit();
        ticketId = row->userTicket->getTicketId();
    } else if (event != nullptr) {
        if (const auto master = MasterTicketModel::getFromTowerId(event->getId())) {
            limit = master->getHoldLimit();
            ticketId = master->getId();
        }
    }
    shopButton->setParam(ticketId);

    const std::int64_t now = UserDataManager::getInstance()->getCurrentTimestamp();
    const std::int64_t end = event != nullptr ? static_cast<std::int64_t>(event->getEndTime()) : 0;
    // All four conditions must hold: 5 tickets against a limit of 5 hide the button, and so does
    // an end time of 0. It disappears CLOSING_TICKET_SHOP_SECONDS before getEndTime, whereas the
    // date shown below is taken from getActualEndTime.
    shopButton->setVisible(towerType == kTowerEvent && quantity < limit && end != 0 &&
                           now < end - Config::CLOSING_TICKET_SHOP_SECONDS);

    setTicketNumber(quantity, limit);
    newLabel->setVisible(row->isNew);

    if (towerType == kTowerEvent && event != nullptr) {
        setEndDate(true, static_cast<unsigned long long>(static_cast<std::int64_t>(event->getActualEndTime())));
    } else {
        setEndDate(false, 0);
    }

    dropRateLabel->setVisible(false);
    if (const auto campaign = MasterDropMulSettingModel::get(towerType, event != nullptr ? event->getId() : 0)) {
        const auto start = static_cast<std::int64_t>(campaign->getStartTime());
        const auto stop = static_cast<std::int64_t>(campaign->getEndTime());
        // Both bounds are exclusive: in the very second of the start or the stop the line stays
        // hidden.
        if (start < now && now < stop) {
            const char* key = campaign->getDropType() == 1   ? "txt_drop_rate_coin"
                              : campaign->getDropType() == 2 ? "txt_drop_rate_item"
                                                             : "";
            auto text = TemplateModel::create(MasterGameTextModel::get(key));
            text->assign("#1#", multiplierText(campaign->getMultiplier()));
            dropRateLabel->setString(text->toString());
            dropRateLabel->setVisible(true);
            newLabel->setVisible(false);
        }
    }

    // The icon: an earlier row's request goes, whatever this row shows.
    if (imageRequest != nullptr) {
        imageRequest->removeFromParent(true);
        // The removal may destroy the handler, and the next setModel tests this pointer.
        imageRequest = nullptr;
    }
    // Covers the wait for a thumbnail and the events that have none; without it the earlier row's
    // picture would stay.
    setTowerIcon(AssetPathLookup::getAssetPath(kDefaultIcon));
    if (towerType == kTowerEvent) {
        if (event != nullptr && !event->getThumbnailPath().empty()) {
            imageRequest = AsyncSpriteHandler::create();
            addChild(imageRequest);
            // The weak handle covers a cell destroyed before the picture arrives. It does not tell
            // which row the cell shows by then, so a reused cell relies on the removal above.
            engine::Weak<TicketListCell> self(this);
            imageRequest->getAsync(event->getThumbnailPath(), THUMBNAIL_CACHE_TYPE, [self](const std::string& path) {
                if (TicketListCell* cell = self.get()) cell->setTowerIcon(path);
            });
        }
    } else if (towerType == kTowerGolden) {
        setTowerIcon(AssetPathLookup::getAssetPath("image/ui/icon_dungeon_golden.png"));
    } else if (towerType == kTowerDuel) {
        setTowerIcon(AssetPathLookup::getAssetPath("image/ui/icon_dungeon_battle2.png"));
    }
}

void TicketListCell::setTowerIcon(const std::string& path) {
    towerIcon->setTexture(path);
    towerIconPath = path;
}

void TicketListCell::setTicketNumber(int quantity, int limit) {
    auto text = TemplateModel::create("#quantity#/#limit#");
    text->assign("#quantity#", quantity);
    text->assign("#limit#", limit);
    // The text goes in first, because the width read below must be that of the new count.
    countLabel->setString(text->toString());
    // The icon sits just left of the count, however wide the count is.
    const float left = countLabel->getPositionX() - countLabel->getContentSize().width * countLabel->getScaleX();
    // With a count 80 wide at scale 1 the left edge is 590 - 80 = 510, and an icon 60 wide goes to
    // 510 - (30 - 5) = 485. The icon's width is taken before its 0.7 scale.
    ticketIcon->setPositionX(left - (ticketIcon->getContentSize().width / 2.f - 5.f));
}

void TicketListCell::setEndDate(bool show, unsigned long long endTime) {
    closedOverlay->setVisible(false);
    if (!show || endTime == 0) {
        clockIcon->setVisible(false);
        dateLabel->setVisible(false);
        return;
    }
    const std::int64_t now = UserDataManager::getInstance()->getCurrentTimestamp();
    const auto end = static_cast<std::int64_t>(endTime);
    // An end equal to now is not over yet: the date is still shown.
    if (end < now) {
        closedOverlay->setVisible(true);
        dateLabel->setString(MasterGameTextModel::get("txt_closed_event_date"));
    } else {
        dateLabel->setString(Converter::getEventByString(static_cast<std::time_t>(end)));
    }
    const std::int64_t left = end - now;
    // The lower bound keeps a finished event gray: one that ended 10 seconds ago gives -10, which
    // is also below the warning limit and would turn red without it.
    const engine::Rgb colour = left >= 1 && left < Config::WARN_CLOSE_EVENT_SECONDS ? ColorCode::RED : ColorCode::GRAY_TEXT;
    dateLabel->setColor(colour);
    clockIcon->setColor(colour);
    dateLabel->setVisible(true);
    clockIcon->setVisible(true);
}

}  // namespace tovra
