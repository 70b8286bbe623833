/*
 * Builds the tabs, tap button and header label of a shop row and picks an offer's header text.
 * Each setter makes a new node and swaps it in through replace(), so a row can be filled again
 * without stacking old nodes. The caller keeps the slot pointers, which must be null or name a
 * node still in the row.
 */
#include "screen/shop/ShopItemListRowParts.h"

#include <cstdlib>
#include <ctime>

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "master/MasterGameTextModel.h"
#include "model/ShopItemModel.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "screen/shop/ShopRowParts.h"
#include "ui/DefaultLabel.h"
#include "ui/ScreenButton.h"
#include "ui/WindowFactory.h"

namespace tovra {

namespace {

// All seven weekday bits set; a mask from 1 to 126 leaves out at least one day.
constexpr int kEveryDay = 127;
constexpr float kTabHeight = 56.f;
constexpr float kTabMargin = 12.f;

// The row holds the node and the slot only remembers it. The slot is overwritten even when made is
// null, so a failed creation leaves it empty and the next call does not touch the removed node.
engine::Node* replace(engine::Node* row, engine::Node*& slot, engine::Node* made) {
    if (slot != nullptr) slot->removeFromParent(true);
    slot = made;
    if (made != nullptr) row->addChild(made);
    return made;
}

}  // namespace

std::string ShopItemListRowParts::currencyIcon(int paymentType) {
    switch (paymentType) {
    case 2: return "image/ui/icon_star.png";
    case 3: return "image/ui/icon_ball.png";
    case 4: return "image/ui/icon_coin.png";
    default: return "image/ui/icon_gem.png";
    }
}

engine::Node* ShopItemListRowParts::setPriceTab(engine::Node* row, engine::Node*& slot, int price, int paymentType) {
    const float width = paymentType == 1 ? 160.f : 205.f;
    engine::SlicedSprite* tab = WindowFactory::createTab(engine::Size(width, kTabHeight));
    if (tab == nullptr) return replace(row, slot, nullptr);
    // The x is counted back from the right edge so that both widths end at 598: 610 - 12 - 160 / 2
    // = 518 for gems, 610 - 12 - 205 / 2 = 495.5 for the rest.
    tab->setPosition(ROW_WIDTH - kTabMargin - width / 2.f, kTabMargin + kTabHeight / 2.f);
    engine::Sprite* icon = engine::Sprite::create(AssetPathLookup::getAssetPath(currencyIcon(paymentType)));
    icon->setScale(paymentType == 4 ? 0.6f : 0.3f);
    icon->setPosition(30.f, kTabHeight / 2.f);
    tab->addChild(icon, 0, 1);
    if (DefaultLabel* label = DefaultLabel::create(Converter::toMoney(price), 28.f)) {
        label->setColor(ColorCode::WHITE);
        label->setAnchorPoint(engine::Vec2(1.f, 0.5f));
        label->setPosition(width - 14.f, kTabHeight / 2.f);
        tab->addChild(label, 0, 2);
    }
    return replace(row, slot, tab);
}

engine::Node* ShopItemListRowParts::setCheckTab(engine::Node* row, engine::Node*& slot) {
    const float width = 160.f;
    engine::SlicedSprite* tab = WindowFactory::createTab(engine::Size(width, kTabHeight));
    if (tab == nullptr) return replace(row, slot, nullptr);
    tab->setPosition(ROW_WIDTH - kTabMargin - width / 2.f, kTabMargin + kTabHeight / 2.f);
    if (DefaultLabel* label = DefaultLabel::create(MasterGameTextModel::get("txt_shop_check"), 26.f)) {
        label->setColor(ColorCode::WHITE);
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        label->setPosition(width / 2.f, kTabHeight / 2.f);
        tab->addChild(label, 0, 2);
    }
    return replace(row, slot, tab);
}

ScreenButton* ShopItemListRowParts::setRowButton(engine::Node* row, engine::Node*& slot, const engine::Rect& clip,
                                                 float height, int event, int longPressEvent, int value) {
    const int mode =
        longPressEvent != 0 ? ScreenButton::TOUCH_MODE_TAP_AND_LONG_PRESS : ScreenButton::TOUCH_MODE_TAP;
    ScreenButton* button =
        ShopRowParts::rowButton(mode, engine::Size(ROW_WIDTH, height), event, value, longPressEvent, value);
    if (button != nullptr) button->setClippingArea(clip);
    replace(row, slot, button);
    return button;
}

DefaultLabel* ShopItemListRowParts::setHeader(engine::Node* row, DefaultLabel*& slot, const std::string& text,
                                              float bandBottom, float bandHeight) {
    // A DefaultLabel*& cannot bind to the Node*& that replace() takes, so the swap runs on a local
    // copy and slot is set by hand afterwards.
    engine::Node* node = slot;
    DefaultLabel* label = DefaultLabel::create(text, 28.f);
    if (label != nullptr) {
        label->setColor(ColorCode::WHITE);
        label->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        label->setPosition(20.f, bandBottom + bandHeight / 2.f);
    }
    replace(row, node, label);
    slot = label;
    return label;
}

std::string ShopItemListRowParts::limitedText(const std::string& endTime) {
    // Text that does not start with a number gives 0, the start of Unix time.
    const long long seconds = std::strtoll(endTime.c_str(), nullptr, 10);
    auto text = TemplateModel::create(MasterGameTextModel::get("txt_limited"));
    text->assign("#1#", Converter::getFormattedDateString(static_cast<std::time_t>(seconds)));
    return text->toString();
}

bool ShopItemListRowParts::hasHeaderBand(const ShopItemModel& offer) {
    const int weekday = offer.getWeekday();
    // An end time is enough on its own: with an end time and mask 0 the band exists although
    // offerHeader() returns an empty text.
    return !offer.getEndTime().empty() || (weekday >= 1 && weekday < kEveryDay);
}

std::string ShopItemListRowParts::offerHeader(const ShopItemModel& offer, bool daily) {
    const int weekday = offer.getWeekday();
    // The limited text needs the full mask. With an end time and mask 5, a daily row gets the
    // daily text and any other row an empty one.
    if (!offer.getEndTime().empty() && weekday == kEveryDay) return limitedText(offer.getEndTime());
    if (daily && weekday >= 1 && weekday < kEveryDay) return MasterGameTextModel::get("txt_daily_item");
    return "";
}

}  // namespace tovra
