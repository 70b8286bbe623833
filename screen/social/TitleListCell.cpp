/*
 * Builds a list row once and then only refills it. init creates the children and fixes their
 * places, colours and touch areas; setData afterwards changes just texts, button events, colour
 * and visibility for the title the row currently stands for. The buttons carry the title id as
 * their event parameter, so a tap can be handled without knowing the row.
 */
#include "screen/social/TitleListCell.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterTitleModel.h"
#include "model/UserTitleModel.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/ScreenButton.h"
#include "ui/WindowFactory.h"

namespace tovra {

TitleListCell* TitleListCell::create(const engine::Rect& clippingArea) {
    return engine::twoPhaseCreate(new TitleListCell(), [&](TitleListCell* c) { return c->init(clippingArea); });
}

bool TitleListCell::init(const engine::Rect& clippingArea) {
    if (!ViewBase::init()) return false;
    clippingArea_ = clippingArea;
    setContentSize(engine::Size(612.f, CELL_HEIGHT));
    if (engine::Sprite* line = WindowFactory::createLine(0)) addChild(line);
    if (engine::Sprite* line = WindowFactory::createLine(90)) addChild(line);
    number_ = DefaultLabel::create("No.----", 24.f);
    name_ = DefaultLabel::create("-", 30.f);
    newLabel_ = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/label_new.png"));
    detail_ = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/icon_detail.png"), 0);
    row_ = ScreenButton::create(0, engine::Rect(0, 0, 610, 90), EVENT_WEAR, 0);
    highlight_ = engine::Sprite::create();
    // The two divider lines are optional, but setData uses these six pointers without a test, so a
    // single missing one has to fail the whole cell.
    if (!number_ || !name_ || !newLabel_ || !detail_ || !row_ || !highlight_) return false;
    detail_->setName("title.detail");
    // Number and name are anchored at their left edge, so texts of different length line up at x
    // 16 and x 192.
    number_->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    number_->setPosition(16.f, 45.f);
    number_->setColor(ColorCode::GRAY_TEXT);
    addChild(number_);
    name_->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    name_->setPosition(192.f, 45.f);
    name_->setColor(ColorCode::TEXT);
    addChild(name_);
    newLabel_->setScale(0.56f);
    newLabel_->setAnchorPoint(engine::Vec2(1.f, 1.f));
    newLabel_->setPosition(600.f, 90.f);
    newLabel_->setVisible(false);
    addChild(newLabel_);
    detail_->setColor(ColorCode::TEXT);
    detail_->setAnchorPoint(engine::Vec2(1.f, 0.5f));
    detail_->setPosition(600.f, 45.f);
    detail_->setScale(0.5f);
    detail_->setColliderSize(engine::Size(100, 100));
    detail_->setClippingArea(clippingArea_);
    // The icon lies inside the row button's area, so it gets the higher order 1 against the row's
    // 0; the highlight goes to -1, behind both.
    addChild(detail_, 1);
    row_->setIsColliderFromParentPos(true);
    row_->setPosition(305.f, 45.f);
    row_->setColliderSize(engine::Size(610, 90));
    row_->setSwallow(false);
    row_->setClippingArea(clippingArea_);
    addChild(row_, 0, TAG_ROW_BUTTON);
    highlight_->setTextureRect(engine::Rect(0, 0, 606, 90));
    highlight_->setColor(engine::Rgb(0, 147, 0));
    highlight_->setOpacity(90);
    highlight_->setPosition(305.f, 45.f);
    addChild(highlight_, -1);
    return true;
}

void TitleListCell::setData(const std::shared_ptr<UserTitleModel>& title, bool current) {
    // Without a title the cell keeps whatever it showed before.
    if (!title) return;
    const int id = title->getTitleId();
    // Both branches set the same properties, because a reused cell may come from the other kind of
    // row: one that last showed id 0 has its number and detail button hidden and needs them back.
    if (id == 0) {
        newLabel_->setVisible(false);
        row_->setEvent(EVENT_WEAR);
        row_->setParam(0);
        row_->setVisible(true);
        // Overwritten although the button is hidden, so that it does not keep the id of the title
        // shown here earlier.
        detail_->setEventAndParam(EVENT_WEAR, 0);
        detail_->setVisible(false);
        number_->setString("");
        number_->setVisible(false);
        name_->setString(MasterGameTextModel::get("txt_title_default_button"));
        name_->setColor(ColorCode::TEXT);
    } else {
        auto master = MasterTitleModel::create(id);
        // An id unknown to the master data still gives a usable row: for id 7 without a record the
        // buttons post 7, the number reads "No.0" and the name is empty.
        const int masterId = master ? master->getId() : id;
        newLabel_->setVisible(!title->getIsRead());
        row_->setEvent(EVENT_WEAR);
        row_->setParam(masterId);
        row_->setVisible(true);
        detail_->setEventAndParam(EVENT_DETAIL, masterId);
        detail_->setVisible(true);
        number_->setString("No." + std::to_string(master ? master->getAlbumId() : 0));
        number_->setVisible(true);
        name_->setString(master ? master->getName() : "");
        name_->setColor(ColorCode::TEXT);
    }
    // Applies to the row of id 0 too, which is the current one when no title is worn.
    highlight_->setVisible(current);
}

}  // namespace tovra
