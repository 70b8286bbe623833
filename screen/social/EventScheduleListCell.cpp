/*
 * Builds one schedule row and fills it from an event entry. Both init calls go to one build step
 * that creates the child nodes, asks for the picture and finishes with updateView, which sets the
 * texts, colours and marks. updateView can run again later on the same row to follow a change of
 * phase or time; it leaves the picture request and the detail and arrow icons as build made them.
 * The init calls add children without removing earlier ones, so a cell is meant to get just one of
 * them, once.
 */
#include "screen/social/EventScheduleListCell.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "model/EventScheduleModel.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/AsyncSpriteHandler.h"
#include "ui/DefaultLabel.h"
#include "ui/Window.h"
#include "ui/WindowFactory.h"

namespace tovra {

EventScheduleListCell* EventScheduleListCell::create() { return engine::twoPhaseCreate(new EventScheduleListCell()); }

void EventScheduleListCell::initView(const std::shared_ptr<EventScheduleModel>& entry, std::int64_t lastView) {
    build(entry, lastView, false);
}

void EventScheduleListCell::initViewForPopup(const std::shared_ptr<EventScheduleModel>& entry, std::int64_t lastView) {
    build(entry, lastView, true);
}

// With a null entry the row still gets its children and its size, but the labels stay empty and no
// picture is asked for. The order inside matters: the new mark reads the name's position, the
// handler copies the image's placing, and updateView needs all the labels and sprites to exist.
void EventScheduleListCell::build(const std::shared_ptr<EventScheduleModel>& entry, std::int64_t lastView,
                                  bool popup) {
    const float width = Window::DEFAULT_WINDOW_WIDTH;
    if (engine::Sprite* line = WindowFactory::createLine(0)) {
        line->setTextureRect(engine::Rect(0, 0, width, 2));
        addChild(line);
    }
    const float termY = 26.f;
    term_ = DefaultLabel::create("", 24.f);
    term_->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    term_->setPosition(45.f, termY);
    term_->setDimensions(500.f, 60.f);
    term_->setAlignment(engine::TextHAlignment::Left, engine::TextVAlignment::Center);
    term_->setColor(ColorCode::GRAY_TEXT);
    addChild(term_);

    name_ = DefaultLabel::create("", 25.f);
    name_->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    name_->setAlignment(engine::TextHAlignment::Left, engine::TextVAlignment::Top);
    if (popup) {
        name_->setDimensions(570.f, 165.f);
        // The popup picture hangs from y 530 and is 430 high, so it ends at y 100. The name box,
        // 165 high and centred on 0, starts at 82.5, just below it.
        name_->setPosition(UI_SIDE_PADDING, 0.f);
    } else {
        name_->setDimensions(442.f, 165.f);
        // The thumbnail covers x 15 to 115, so the name starts to its right at 130.
        name_->setPosition(130.f, 41.f);
    }
    addChild(name_);

    status_ = DefaultLabel::create("", 24.f);
    status_->setAnchorPoint(engine::Vec2(1.f, 0.5f));
    status_->setPosition(width - UI_SIDE_PADDING, termY);
    status_->setDimensions(500.f, 63.f);
    status_->setAlignment(engine::TextHAlignment::Right, engine::TextVAlignment::Center);
    addChild(status_);

    clock_ = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_clock.png"));
    clock_->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    clock_->setPosition(UI_SIDE_PADDING, termY);
    clock_->setScale(0.9f);
    addChild(clock_);

    newMark_ = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/label_new.png"));
    newMark_->setAnchorPoint(engine::Vec2(0.f, 1.f));
    // The mark follows the name's left edge: x is 15 - 2 = 13 in a popup row and 130 - 2 = 128 in
    // a list row.
    newMark_->setPosition(name_->getPositionX() - 2.f, 155.f);
    newMark_->setScale(0.52f);
    addChild(newMark_);

    image_ = engine::Sprite::create();
    const engine::Size imageSize = popup ? engine::Size(540, 430) : engine::Size(100, 100);
    image_->setAnchorPoint(popup ? engine::Vec2(0.5f, 1.f) : engine::Vec2(0.f, 1.f));
    image_->setPosition(popup ? engine::Vec2(306.f, 530.f) : engine::Vec2(15.f, 154.f));
    image_->setContentSize(imageSize);
    addChild(image_);
    handler_ = AsyncSpriteHandler::create();
    // The handler gets the same anchor, position and size as the image, so it covers the area
    // where the picture will appear.
    handler_->setAnchorPoint(image_->getAnchorPoint());
    handler_->setPosition(image_->getPosition());
    handler_->setContentSize(imageSize);
    addChild(handler_);

    const float iconY = popup ? 65.f : 135.f;
    // Action type 0 shows the detail icon and every other type the arrow; a null entry counts as
    // "other". Both icons are created at the same spot and exactly one is visible.
    const bool opensPage = entry && entry->getActionType() == 0;
    if (engine::Sprite* detail = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_detail.png"))) {
        detail->setPosition(580.f, iconY);
        detail->setScale(0.4f);
        detail->setVisible(opensPage);
        addChild(detail, 0, TAG_DETAIL);
    }
    if (engine::Sprite* arrow =
            engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_arrow_circle.png"))) {
        arrow->setPosition(580.f, iconY);
        arrow->setScale(0.7f);
        arrow->setVisible(!opensPage);
        addChild(arrow, 0, TAG_ARROW);
    }

    if (entry) {
        // The callbacks below capture this local pointer and so need neither the cell nor the
        // entry when the path arrives.
        engine::Sprite* image = image_;
        if (popup) {
            handler_->getAsync(entry->getPopupImagePath(), IMAGE_CACHE_TYPE, [image](const std::string& path) {
                image->setTexture(path);
                // The popup picture is shown as a 540 by 430 area of its texture and is not
                // scaled, unlike the thumbnail.
                image->setTextureRect(engine::Rect(0, 0, 540, 430));
            });
        } else {
            handler_->getAsync(entry->getThumbnailPath(), IMAGE_CACHE_TYPE, [image](const std::string& path) {
                image->setTexture(path);
                // Thumbnails of different sizes are brought to a width of 100: one 200 wide gets
                // scale 0.5, and its height shrinks by the same factor. A width of 0 is skipped to
                // avoid dividing by it.
                const float w = image->getContentSize().width;
                if (w > 0.f) image->setScale(100.f / w);
            });
        }
        updateView(entry, lastView);
    }
    setContentSize(engine::Size(width, popup ? POPUP_HEIGHT : HEIGHT));
}

void EventScheduleListCell::updateView(const std::shared_ptr<EventScheduleModel>& entry, std::int64_t lastView) {
    // A null name_ means that build has not run yet, in which case the other labels and sprites
    // used below are missing too.
    if (!entry || name_ == nullptr) return;
    const std::int64_t now = UserDataManager::getInstance()->getCurrentTimestamp();
    name_->setString(entry->getName());
    const int phase = entry->getSchedulePhase();
    const long end = entry->getActualEndTime();
    // Phase 1 prints the start time and every other phase the end time. With an end of 0 the text
    // is still formatted, but the visibility test below hides it.
    if (phase == 1) {
        auto text = TemplateModel::create(MasterGameTextModel::get("txt_term_from"));
        text->assign("#1#", Converter::getFormattedDateString(static_cast<std::time_t>(entry->getEventStartTime())));
        term_->setString(text->toString());
    } else {
        auto text = TemplateModel::create(MasterGameTextModel::get("txt_trem_to"));
        text->assign("#1#", Converter::getFormattedDateString(static_cast<std::time_t>(end)));
        term_->setString(text->toString());
    }
    // An event with no end shows no term once it runs; before it starts it shows its start.
    const bool showsTerm = end != 0 || phase == 1;
    clock_->setVisible(showsTerm);
    term_->setVisible(showsTerm);

    struct Look {
        const char* status;
        engine::Rgb name, statusColour, term, image;
    };
    // The rows are in phase order, 1 to 4, and are picked by position, so a new or moved row must
    // keep to the phase numbers.
    static const Look looks[] = {
        {"txt_event_schedule_soon", ColorCode::WHITE, ColorCode::GRAY_TEXT, ColorCode::GRAY_TEXT, ColorCode::WHITE},
        {"txt_event_schedule_now", ColorCode::WHITE, ColorCode::STATUS_PLUS, ColorCode::GRAY_TEXT, ColorCode::WHITE},
        {"txt_event_schedule_few_days", ColorCode::WHITE, ColorCode::RED, ColorCode::RED, ColorCode::WHITE},
        {"txt_event_schedule_finished", ColorCode::GRAY_TEXT, ColorCode::GRAY_TEXT, ColorCode::GRAY_TEXT,
         engine::Rgb(64, 64, 64)},
    };
    // Phase 1 reads index 0 and phase 4 index 3. Any other phase would read outside the table, so
    // it just clears the status word and leaves the colours as they were.
    if (phase >= 1 && phase <= 4) {
        const Look& look = looks[phase - 1];
        status_->setString(MasterGameTextModel::get(look.status));
        name_->setColor(look.name);
        status_->setColor(look.statusColour);
        clock_->setColor(look.term);
        term_->setColor(look.term);
        image_->setColor(look.image);
    } else {
        status_->setString("");
    }
    const std::int64_t listStart = static_cast<std::int64_t>(entry->getListStartTime());
    // Both tests must hold. The age limit is 3 * 86400 = 259200 seconds: with now at 1000000, a
    // list start of 800000 passes because it is above 740800, and the mark then shows for a last
    // view of 700000 but not for 900000. Both comparisons are strict, so a start equal to either
    // limit shows no mark.
    newMark_->setVisible(listStart > now - NEW_ICON_DISPLAY_DAY * 86400LL && listStart > lastView);
}

}  // namespace tovra
