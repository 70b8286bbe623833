/*
 * Builds one cell of a horizontal guardian strip and fills it for a given guardian. init() creates
 * the parts in a fixed layout, with the selection frame and the dimmer hidden; setModel() then
 * switches them and gives the button the guardian's id, and may be called again to reuse the cell.
 * The release-list variant has a larger figure and no level line.
 */
#include "screen/guardians/GuardianHorizontalListCell.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "model/GuardianInfoModel.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/guardians/GuardianListCell.h"
#include "ui/DefaultLabel.h"
#include "ui/ScreenButton.h"
#include "ui/WindowFactory.h"
#include "view/Avatar.h"

namespace tovra {

GuardianHorizontalListCell* GuardianHorizontalListCell::create(bool forReleaseList) {
    return engine::twoPhaseCreate(new GuardianHorizontalListCell(),
                                  [&](GuardianHorizontalListCell* c) { return c->init(forReleaseList); });
}

bool GuardianHorizontalListCell::init(bool forReleaseList) {
    if (!ViewBase::init()) return false;
    forReleaseList_ = forReleaseList;
    setContentSize(engine::Size(WIDTH, HEIGHT));
    engine::SlicedSprite* frame = WindowFactory::createFrame(engine::Size(108.f, 108.f));
    figure_ = Avatar::create();
    // Both event values are 0 for now; setModel() puts in the guardian's.
    tapButton_ = ScreenButton::create(ScreenButton::TOUCH_MODE_TAP_AND_LONG_PRESS, engine::Rect(0.f, 0.f, WIDTH, HEIGHT),
                                      EVENT_TAP, 0, EVENT_LONG_PRESS, 0);
    dimmer_ = engine::Sprite::create();
    // The parts are checked together before any is added, so setModel() can use them without
    // tests.
    if (!frame || !figure_ || !tapButton_ || !dimmer_) return false;
    frame_ = frame;
    frame->setColor(ColorCode::WHITE);
    frame->setOpacity(255);
    frame->setPosition(engine::Vec2(66.f, 85.f));
    frame->setVisible(false);
    addChild(frame);
    figure_->showShadow(false);
    figure_->setScale(forReleaseList ? 0.4f : 0.32f);
    figure_->setPosition(engine::Vec2(66.f, 37.f));
    figure_->setState(3, false);
    addChild(figure_);
    tapButton_->setPosition(engine::Vec2(66.f, 80.f));
    tapButton_->setIsColliderFromParentPos(true);
    tapButton_->setColliderSize(engine::Size(WIDTH, HEIGHT));
    // Touches are passed on as well, so a list around the cell can still be dragged from here.
    tapButton_->setSwallow(false);
    addChild(tapButton_);
    dimmer_->setTextureRect(engine::Rect(0.f, 0.f, 132.f, 125.f));
    dimmer_->setColor(engine::Rgb(0, 0, 0));
    dimmer_->setOpacity(130);
    dimmer_->setPosition(engine::Vec2(66.f, 80.f));
    dimmer_->setVisible(false);
    addChild(dimmer_);
    // The level label and icon exist only outside the release list and stay null in it, so code
    // that uses them must test the same flag.
    if (!forReleaseList) {
        level_ = DefaultLabel::create("", 20.f);
        abilityIcon_ = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_ability.png"));
        if (!level_ || !abilityIcon_) return false;
        level_->setColor(ColorCode::WHITE);
        level_->setPosition(engine::Vec2(66.f, 16.f));
        // Order 5 puts the level above the dimmer, which has the default order, so it stays bright
        // on a locked cell.
        addChild(level_, 5);
        abilityIcon_->setScale(0.37f);
        addChild(abilityIcon_, 5);
    }
    return true;
}

void GuardianHorizontalListCell::setModel(const std::shared_ptr<GuardianInfoModel>& guardian, bool selected,
                                          bool locked) {
    // Without a guardian the cell is left exactly as it was.
    if (!guardian) return;
    if (!forReleaseList_) {
        level_->setString("Lv." + std::to_string(guardian->getAbilityLevel()));
        // Measured after the text is set, since the width depends on it. A label 60 wide centred
        // at 66 starts at 36, which puts the icon's centre at 23.
        const float left = level_->getPositionX() - level_->getContentSize().width / 2.f;
        abilityIcon_->setPosition(engine::Vec2(left - 13.f, level_->getPositionY()));
    }
    if (auto player = guardian->getPlayerModel()) figure_->setModel(player, false);
    frame_->setVisible(selected);
    // A locked guardian is still shown, but dimmed and with its button disabled.
    tapButton_->setEnabled(!locked);
    dimmer_->setVisible(locked);
    // Tap and long press carry the same number, made from the text id; the event alone tells them
    // apart.
    const int id = GuardianListCell::eventValue(guardian->getGuardianId());
    tapButton_->setParam(id);
    tapButton_->setLongPressParam(id);
}

}  // namespace tovra
