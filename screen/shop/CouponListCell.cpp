/*
 * Builds the fixed parts of a coupon row once in init, with both labels empty, and lets setModel
 * change only the label contents, so one cell can stand for different coupons in turn. init must
 * have succeeded before setModel, which uses the labels without a check.
 */
#include "screen/shop/CouponListCell.h"

#include <ctime>

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "Classes/Util/StringUtil.h"
#include "app/ColorCode.h"
#include "master/MasterCouponModel.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/DefaultLabel.h"
#include "ui/WindowFactory.h"

namespace tovra {

CouponListCell* CouponListCell::create() { return engine::twoPhaseCreate(new CouponListCell()); }

bool CouponListCell::init() {
    if (!ViewBase::init()) return false;
    setContentSize(engine::Size(WIDTH, HEIGHT));
    if (engine::Sprite* separator = WindowFactory::createLine(0)) addChild(separator);
    nameLabel = DefaultLabel::create("", 32.f);
    // Anchored at the left middle, so names of different lengths start at the same x.
    nameLabel->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    nameLabel->setPosition(20.f, 88.f);
    addChild(nameLabel);
    engine::Sprite* clock = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_clock.png"));
    clock->setColor(ColorCode::GRAY_TEXT);
    clock->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    clock->setPosition(20.f, 30.f);
    addChild(clock);
    dateLabel = DefaultLabel::create("", 24.f);
    dateLabel->setColor(ColorCode::GRAY_TEXT);
    dateLabel->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    dateLabel->setPosition(50.f, 30.f);
    addChild(dateLabel);
    return true;
}

void CouponListCell::setModel(const std::shared_ptr<MasterCouponModel>& coupon) {
    // Null empties both texts, otherwise a recycled row would go on showing its previous coupon.
    // CouponListTable passes null for an index outside its data.
    if (coupon == nullptr) {
        nameLabel->setString("");
        dateLabel->setString("");
        return;
    }
    // Counted as the header describes, 36 columns hold 18 full-width characters.
    nameLabel->setString(StringUtil::truncate(coupon->getName(), NAME_COLUMNS, ".."));
    nameLabel->setColor(ColorCode::WHITE);
    dateLabel->setString(Converter::getFormattedDateStringForTicket(static_cast<std::time_t>(coupon->getEndTime())));
}

}  // namespace tovra
