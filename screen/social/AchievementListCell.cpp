/*
 * Lays out one achievement row from its progress and its master record, all within init. The
 * progress state picks the layout: 3 is a completed row with just number, text and medal, 2 shows
 * the present with a twinkle, and other states can show the new mark. heightOf works out a row's
 * height without building the cell, by the same conditions as init, so the two must be changed
 * together. Most parts carry a tag by which they can be found among the children.
 */
#include "screen/social/AchievementListCell.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "manager/UserDataManager.h"
#include "master/MasterAchievementModel.h"
#include "master/MasterEventModel.h"
#include "master/MasterGameTextModel.h"
#include "model/AchievementProgressModel.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/AchievementSlider.h"
#include "ui/DefaultLabel.h"
#include "ui/FractionNumber.h"
#include "ui/WindowFactory.h"
#include "view/TwinkleEffect.h"

namespace tovra {

namespace {

// Either value is enough: an end time of 0 with an event id of 12 counts as a period, both 0 do
// not. A missing master record has none.
bool hasPeriod(const std::shared_ptr<MasterAchievementModel>& master) {
    return master && (master->getEndTime() != 0 || master->getEventId() != 0);
}

}  // namespace

// The completed table is tested first, so there even a null progress gets the completed height.
// Elsewhere a row in state 1 with a period is PERIOD_HEIGHT high, and the same row in state 2
// drops back to HEIGHT.
float AchievementListCell::heightOf(const std::shared_ptr<AchievementProgressModel>& progress, bool completedTable) {
    if (completedTable) return COMPLETED_HEIGHT;
    if (!progress) return HEIGHT;
    return hasPeriod(MasterAchievementModel::create(progress->getId())) && progress->getProgress() != 2 ? PERIOD_HEIGHT
                                                                                                         : HEIGHT;
}

AchievementListCell* AchievementListCell::create(const std::shared_ptr<AchievementProgressModel>& progress) {
    return engine::twoPhaseCreate(new AchievementListCell(), [&](AchievementListCell* c) { return c->init(progress); });
}

bool AchievementListCell::init(const std::shared_ptr<AchievementProgressModel>& progress) {
    if (!ViewBase::init() || !progress) return false;
    auto master = MasterAchievementModel::create(progress->getId());
    // Completion is read from the state here but passed to heightOf as a flag, so the heights
    // agree when completedTable is true for rows in state 3 and for no others.
    completed_ = progress->getProgress() == 3;
    const bool period = !completed_ && progress->getProgress() != 2 && hasPeriod(master);
    const float h = completed_ ? COMPLETED_HEIGHT : (period ? PERIOD_HEIGHT : HEIGHT);
    // The period sits in the extra top band; the rest of the row is laid out as a 180 row.
    const float base = completed_ ? COMPLETED_HEIGHT : HEIGHT;
    setContentSize(engine::Size(612.f, h));
    if (engine::Sprite* line = WindowFactory::createLine(0)) addChild(line);
    // The dashes here and in the description stay when there is no master record.
    if (DefaultLabel* number = DefaultLabel::create("No.----", 24.f)) {
        number->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        number->setPosition(16.f, base - 32.f);
        number->setColor(ColorCode::TEXT);
        if (master) number->setString("No." + std::to_string(master->getAlbumId()));
        addChild(number, 0, TAG_NUMBER);
    }
    if (DefaultLabel* description = DefaultLabel::create("-", 28.f)) {
        description->setAnchorPoint(engine::Vec2(0.f, 1.f));
        description->setPosition(16.f, base - 45.f);
        description->setColor(ColorCode::TEXT);
        // On a base of 180 the box reaches from 135 down to 45, which keeps it above the bar at
        // 32.
        description->setDimensions(480.f, 90.f);
        if (master) description->setString(Converter::convertMasterIdToName(master->getDescription()));
        addChild(description, 0, TAG_DESCRIPTION);
    }
    if (completed_) {
        if (engine::Sprite* medal = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_medal.png"))) {
            medal->setAnchorPoint(engine::Vec2(1.f, 1.f));
            medal->setPosition(600.f, h - 12.f);
            medal->setScale(0.3f);
            addChild(medal, 0, TAG_MEDAL);
        }
        // A completed row ends here, without bar, count, present, new mark, reward tab or period.
        return true;
    }
    // Without a master record the goal is 0, for the bar and the count alike.
    const int norm = master ? master->getNorm() : 0;
    if (AchievementSlider* bar = AchievementSlider::create(400)) {
        bar->setScale(0.7f);
        bar->setPosition(150.f, 32.f);
        bar->setNorm(norm);
        bar->setProgress(progress->getCount());
        addChild(bar, 0, TAG_BAR);
    }
    if (FractionNumber* count = FractionNumber::create()) {
        count->setScale(0.67f);
        count->setPosition(280.f, 28.f);
        count->setMax(norm);
        count->setCountImmidiately(progress->getCount());
        addChild(count, 0, TAG_COUNT);
    }
    const bool waiting = progress->getProgress() == 2;
    if (engine::Sprite* present = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_present.png"))) {
        present->setPosition(556.f, 120.f);
        // Hidden and not left out, so TAG_PRESENT can be looked up on rows that are not waiting
        // too; the twinkle is made for waiting rows only.
        present->setVisible(waiting);
        addChild(present, 0, TAG_PRESENT);
        if (waiting) {
            if (TwinkleEffect* twinkle = TwinkleEffect::create()) {
                // The effect covers the present as it appears on screen, so its size is multiplied
                // by the scale.
                const engine::Size size = present->getContentSize();
                twinkle->reset(static_cast<int>(size.width * present->getScaleX()),
                               static_cast<int>(size.height * present->getScaleY()), 2, 0.67f, 0.6f);
                twinkle->setPosition(present->getPosition());
                addChild(twinkle);
                twinkle->play();
            }
        }
    }
    if (engine::Sprite* fresh = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/label_new.png"))) {
        fresh->setAnchorPoint(engine::Vec2(1.f, 1.f));
        fresh->setPosition(600.f, base - 15.f);
        fresh->setScale(0.6f);
        // The present takes precedence: a new row that is already waiting shows no new mark.
        fresh->setVisible(progress->getIsNew() && !waiting);
        addChild(fresh, 0, TAG_NEW);
    }
    if (engine::Node* tab = WindowFactory::createTab(engine::Size(190, 44))) {
        tab->setAnchorPoint(engine::Vec2(0.f, 0.f));
        tab->setPosition(411.f, 12.f);
        if (DefaultLabel* look = DefaultLabel::create(MasterGameTextModel::get("txt_achievement_reward_look"), 24.f)) {
            // The middle of the 190 x 44 tab, which itself spans x 411 to 601 and y 12 to 56.
            look->setPosition(95.f, 22.f);
            tab->addChild(look);
        }
        addChild(tab, 0, TAG_TAB);
    }
    // period is true only if hasPeriod found a master record, so master can be used below without
    // a check.
    if (period) {
        if (DefaultLabel* label = DefaultLabel::create("", 24.f)) {
            label->setAnchorPoint(engine::Vec2(0.f, 1.f));
            // The top edge at 205 lies in the band above the 180 of the ordinary layout.
            label->setPosition(16.f, 205.f);
            label->setColor(engine::Rgb(255, 255, 0));
            label->setAlignment(engine::TextHAlignment::Left, engine::TextVAlignment::Top);
            const std::int32_t end = MasterEventModel::getEndTimeFromSession(
                UserDataManager::getInstance()->getCurrentTimestamp(), static_cast<std::int32_t>(master->getStartTime()),
                static_cast<std::int32_t>(master->getEndTime()), master->getEventId());
            // With an end of 0 the label is still added, but empty, and the row keeps its extra
            // height.
            if (end != 0) {
                auto text = TemplateModel::create(MasterGameTextModel::get("txt_term_to_verbose"));
                text->assign("#1#", Converter::getFormattedDateString(static_cast<std::time_t>(end)));
                label->setString(text->toString());
            }
            addChild(label, 0, TAG_PERIOD);
        }
    }
    return true;
}

}  // namespace tovra
