/*
 * Builds a notice window for one schedule entry in a single pass: window, picture, text block,
 * buttons, then the opening animation. The picture's image is fetched through an asynchronous
 * handler, so the window does not wait for it. renderEventText() fills labels that init() has
 * created before, choosing the date and colours by the entry's schedule phase. The buttons only
 * post events; update() takes at most one per frame and closes the notice, opens the page or
 * pushes the list.
 */
#include "screen/home/EventNotifyDialog.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/UserEventPageManager.h"
#include "master/MasterGameTextModel.h"
#include "model/EventScheduleModel.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/home/EventScheduleListState.h"
#include "ui/AsyncSpriteHandler.h"
#include "ui/DefaultLabel.h"
#include "ui/MessageButton.h"
#include "ui/Window.h"

namespace tovra {

namespace {

// Makes an empty label with a fixed text box; the text is set later. The anchor decides which way
// the box extends from `at`: anchor x 1 at 592 with width 500 covers x 92 to 592, anchor x 0 at 50
// covers 50 to 550. The result may be null.
DefaultLabel* boxLabel(float size, const engine::Vec2& anchor, const engine::Size& box, engine::TextHAlignment align,
                       const engine::Vec2& at) {
    DefaultLabel* label = DefaultLabel::create("", size);
    if (label == nullptr) return nullptr;
    label->setAnchorPoint(anchor);
    label->setDimensions(box.width, box.height);
    label->setAlignment(align, engine::TextVAlignment::Center);
    label->setPosition(at);
    return label;
}

}  // namespace

EventNotifyDialog* EventNotifyDialog::create(const std::shared_ptr<EventScheduleModel>& entry) {
    return engine::twoPhaseCreate(new EventNotifyDialog(), [&](EventNotifyDialog* d) { return d->init(entry); });
}

// Fails only when the dialog setup or the window fails. A picture, label, icon or button that
// cannot be created is left out, so its field can be null in a finished notice. A null entry is
// accepted too: texts and picture stay empty.
bool EventNotifyDialog::init(const std::shared_ptr<EventScheduleModel>& entry) {
    if (!initDialog(true)) return false;
    entry_ = entry;
    SE::play("se_open", 0.2f);
    window_ = Window::create(engine::Size(float(Window::DEFAULT_WINDOW_WIDTH), float(windowHeight_)));
    if (window_ == nullptr) return false;
    window_->setPosition(320.f, 455.f);
    window_->addCloseButtonWithBorder(EVENT_CLOSE);
    window_->setTextHeader(MasterGameTextModel::get("txt_event_dialog_title"), Window::CENTER, true);
    addChild(window_);

    // The picture: 540 square, its top centre 25 below the header.
    const float pictureTop = float(windowHeight_ - 25 - Window::TEXT_HEADER_HEIGHT);
    // With the height of 820, pictureTop is 795 less the header height, and the picture hangs down
    // from there because its anchor is at the top.
    picture_ = engine::Sprite::create();
    if (picture_ != nullptr) {
        picture_->setAnchorPoint(engine::Vec2(0.5f, 1.f));
        picture_->setPosition(306.f, pictureTop);
        picture_->setContentSize(engine::Size(540, 540));
        window_->addChild(picture_);
        handler_ = AsyncSpriteHandler::create();
        if (handler_ != nullptr) {
            // The handler copies the picture's anchor and position so that both cover the same
            // square; place the picture before this point.
            handler_->setAnchorPoint(picture_->getAnchorPoint());
            handler_->setPosition(picture_->getPosition());
            handler_->setContentSize(engine::Size(540, 540));
            window_->addChild(handler_);
            if (entry_) {
                engine::Sprite* picture = picture_;
                // The rect is set after the texture, so the loaded image is shown through the same
                // 540 square whatever its own size.
                handler_->getAsync(entry_->getPopupImagePath(), IMAGE_CACHE_TYPE, [picture](const std::string& path) {
                    picture->setTexture(path);
                    picture->setTextureRect(engine::Rect(0, 0, 540, 540));
                });
            }
        }
    }

    // The text block: its origin on the footer, 7 above it.
    engine::Node* block = engine::Node::create();
    block->setPosition(0.f, float(Window::FOOTER_HEIGHT + 7));
    block->setContentSize(engine::Size(float(Window::DEFAULT_WINDOW_WIDTH), 120.f));
    window_->addChild(block);
    // The three boxes overlap: the name's spans the full 120 of the block, and term and phase
    // share the strip from 0 to 40. Only the alignment keeps term (left) and phase (right) apart,
    // so longer texts can meet.
    nameLabel_ = boxLabel(26.f, {0.f, 0.5f}, {500, 120}, engine::TextHAlignment::Left, {20, 60});
    termLabel_ = boxLabel(24.f, {0.f, 0.5f}, {500, 40}, engine::TextHAlignment::Left, {50, 20});
    phaseLabel_ = boxLabel(24.f, {1.f, 0.5f}, {500, 40}, engine::TextHAlignment::Right, {592, 20});
    if (termLabel_ != nullptr) termLabel_->setColor(ColorCode::GRAY_TEXT);
    for (engine::Label* label : {nameLabel_, termLabel_, phaseLabel_}) {
        if (label != nullptr) block->addChild(label);
    }
    clockIcon_ = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_clock.png"));
    if (clockIcon_ != nullptr) {
        clockIcon_->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        clockIcon_->setScale(0.9f);
        clockIcon_->setPosition(20.f, 20.f);
        block->addChild(clockIcon_);
    }
    // Runs after the clock icon is made, because it also hides or colours the icon.
    renderEventText(block, entry_);

    const std::string textId = entry_ ? entry_->getButtonTextId() : std::string();
    // An entry without a button text, or no entry at all, gets the general link caption.
    linkButton_ = MessageButton::create(MasterGameTextModel::get(textId.empty() ? "txt_mail_link_url_label" : textId),
                                        EVENT_LINK, engine::Size(280, 80));
    if (linkButton_ != nullptr) {
        linkButton_->setFontSize(28);
        // This height is fixed, while the picture's follows windowHeight_; a new window height
        // moves them apart.
        linkButton_->setPosition(306.f, 250.f);
        linkButton_->setSwallow(false);
        window_->addChild(linkButton_);
    }
    listButton_ = MessageButton::create(MasterGameTextModel::get("txt_event_list"), EVENT_LIST, engine::Size(180, 55));
    if (listButton_ != nullptr) {
        listButton_->setFontSize(20);
        listButton_->setPosition(507.f, 48.f);
        window_->addChild(listButton_);
    }
    setWindow(window_);
    AnimIn({});
    return true;
}

// Needs all three labels: if one is missing, none is filled. The clock icon is optional and
// checked on its own.
void EventNotifyDialog::renderEventText(engine::Node* node, const std::shared_ptr<EventScheduleModel>& entry) {
    (void)node;  // the labels are kept as fields
    if (!entry || nameLabel_ == nullptr || termLabel_ == nullptr || phaseLabel_ == nullptr) return;
    nameLabel_->setString(entry->getName());
    const int phase = entry->getSchedulePhase();
    // An entry in phase 1 has yet to start, so its start date is shown; every other phase,
    // including one out of range, shows the end date.
    if (phase == 1) {
        auto text = TemplateModel::create(MasterGameTextModel::get("txt_term_from"));
        text->assign("#1#", Converter::getFormattedDateString(static_cast<std::time_t>(entry->getEventStartTime())));
        termLabel_->setString(text->toString());
    } else {
        const long end = entry->getActualEndTime();
        // An end time of 0 means there is no end to show: the term and its clock are hidden, and
        // the text still written below is not seen.
        if (end == 0) {
            if (clockIcon_ != nullptr) clockIcon_->setVisible(false);
            termLabel_->setVisible(false);
        }
        auto text = TemplateModel::create(MasterGameTextModel::get("txt_trem_to"));
        text->assign("#1#", Converter::getFormattedDateString(static_cast<std::time_t>(end)));
        termLabel_->setString(text->toString());
    }
    struct Look {
        const char* phase;
        engine::Rgb name, phaseColour, term;
    };
    // One row per phase, in phase order, since the phase less 1 is the index: phase 3 takes
    // looks[2], the red "few days" row. A new phase needs a row here and a wider range check
    // below.
    static const Look looks[] = {
        {"txt_event_schedule_soon", ColorCode::WHITE, ColorCode::GRAY_TEXT, ColorCode::GRAY_TEXT},
        {"txt_event_schedule_now", ColorCode::WHITE, ColorCode::STATUS_PLUS, ColorCode::GRAY_TEXT},
        {"txt_event_schedule_few_days", ColorCode::WHITE, ColorCode::RED, ColorCode::RED},
        {"txt_event_schedule_finished", ColorCode::GRAY_TEXT, ColorCode::GRAY_TEXT, ColorCode::GRAY_TEXT},
    };
    // Keeps the index inside the table. Name and term are already set by now, so only the phase
    // text is emptied and the colours stay as they were.
    if (phase < 1 || phase > 4) {
        phaseLabel_->setString("");
        return;
    }
    const Look& look = looks[phase - 1];
    phaseLabel_->setString(MasterGameTextModel::get(look.phase));
    nameLabel_->setColor(look.name);
    phaseLabel_->setColor(look.phaseColour);
    termLabel_->setColor(look.term);
    if (clockIcon_ != nullptr) clockIcon_->setColor(look.term);
}

void EventNotifyDialog::update(float dt) {
    State::update(dt);
    switch (popEvent().event) {
        case EVENT_CLOSE:
            SE::play("se_close", 0.2f);
            // The state is popped only once the closing animation has ended.
            AnimOut([] { StateManager::getInstance()->popState(); });
            break;
        case EVENT_LINK:
            UserEventPageManager::getInstance()->openEventPage(entry_);
            break;
        case EVENT_LIST:
            // The id 0 asks for no particular entry at the top of the list. The callback ignores
            // whatever the list reports, so a result such as a chosen box leads nowhere from here.
            if (EventScheduleListState* list = EventScheduleListState::create(0)) {
                StateManager::getInstance()->pushState(list, [](StateEvent) {});
            }
            break;
        default:
            break;
    }
}

}  // namespace tovra
