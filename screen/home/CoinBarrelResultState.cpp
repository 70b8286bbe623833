/*
 * Builds the income summary in one pass and then only waits for a button. init reads the visitor
 * summary held by UserDataManager, lays out the texts on a full-screen window, and lets meterFor
 * turn the raw barrel figures into what the slider, gain label and buttons show. The full flag of
 * that result decides which buttons the player can press. Their events come back through popEvent
 * in update, which either opens the item list on top or animates the window out and pops the
 * state.
 */
#include "screen/home/CoinBarrelResultState.h"

#include <cstdio>
#include <ctime>

#include "Classes/Util/Converter.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "model/VisitorSummaryModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/home/CoinBarrelItemListDialog.h"
#include "ui/CoinBarrelSlider.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/EdgeLabel.h"
#include "ui/MessageButton.h"
#include "ui/Number.h"
#include "ui/Window.h"

namespace tovra {

namespace {

// Centre column of the window: the texts and the slider are placed on it, and meterFor measures
// the gain label's x from it, so moving it shifts them together.
constexpr float kCentreX = 305.f;
constexpr float kWideNumber = 268.f;
constexpr float kMeterWidth = 500.f;
constexpr float kLeast = 0.05f;
constexpr float kMostWhileFilling = 0.95f;

// Adds a label on the centre column and returns it, or null when it could not be created, so
// callers that go on to adjust the label test it first. The parent gets the label as a child.
DefaultLabel* centred(engine::Node* parent, const std::string& text, float size, const engine::Rgb& colour, float y) {
    DefaultLabel* label = DefaultLabel::create(text, size);
    if (label == nullptr) return nullptr;
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setAlignment(engine::TextHAlignment::Center);
    label->setColor(colour);
    label->setPosition(kCentreX, y);
    parent->addChild(label);
    return label;
}

Number* number(engine::Node* parent, const std::string& text, const engine::Rgb& colour, float y, float scale,
               float limit) {
    Number* n = Number::create();
    if (n == nullptr) return nullptr;
    n->setAlign(Number::CENTER);
    n->setString(text);
    n->setColor(colour);
    // The width depends on the digits, so the string has to be set before the scale is worked out.
    n->setScale(CoinBarrelResultState::numberScale(n->getContentSize().width, scale, limit));
    n->setPosition(kCentreX, y);
    parent->addChild(n);
    return n;
}

// Takes seconds since the epoch and shows them in the device's time zone. A stamp of 0, used when
// there is no summary, gives the epoch's own date.
std::string lastUpdateText(std::int64_t updatedAt) {
    const std::time_t t = static_cast<std::time_t>(updatedAt);
    std::tm local{};
    localtime_r(&t, &local);
    // Pads to two digits, so 7 becomes "07"; the buffer has room for any int.
    auto two = [](int v) {
        char text[16];
        std::snprintf(text, sizeof text, "%02d", v);
        return std::string(text);
    };
    auto text = TemplateModel::create(MasterGameTextModel::get("txt_last_update"));
    text->assign("#year#", std::to_string(local.tm_year + 1900));
    // tm_mon counts from 0 and tm_year from 1900, so 124 and 0 become "2024" and "01".
    text->assign("#month#", two(local.tm_mon + 1));
    text->assign("#day#", two(local.tm_mday));
    text->assign("#hour#", two(local.tm_hour));
    text->assign("#minute#", two(local.tm_min));
    return text->toString();
}

}  // namespace

// Pure calculation with no nodes involved. For max 200, previous 50 and current 100 it gives front
// 0.25, back 0.5, gain "25.0" and gainX 242: the middle of the two fills is 0.375, times 500 is
// 187.5, minus 250 plus 305 is 242.5, cut to an int.
CoinBarrelResultState::Meter CoinBarrelResultState::meterFor(int max, int current, int previous) {
    Meter m;
    // An empty barrel with a maximum of 0 also has current equal to max; the second test keeps it
    // from counting as full, which would hide the close button.
    m.full = current == max && current != 0;
    if (max <= 0) {
        // No meter to fill: nothing is divided by the maximum.
        m.front = m.back = kLeast;
        m.gain = "0.1";
        // The left end of the meter: -250 + 305 = 55.
        m.gainX = int(-kMeterWidth / 2.f + kCentreX);
        return m;
    }
    // Keeps a bar between 0.05 and 0.95 until the barrel is really full, so 98 of 100 is drawn as
    // 0.95 and cannot be mistaken for a full one. Once full, the upper bound is lifted for both
    // bars. It reads m.full, which must be set before the first call.
    auto shown = [&](float v) {
        if (!m.full && v > kMostWhileFilling) v = kMostWhileFilling;
        return v < kLeast ? kLeast : v;
    };
    m.front = shown(float(previous) / float(max));
    m.back = shown(float(current) / float(max));
    // Percentage points of the maximum, computed in double. A gain of 0.1 or less, including none
    // at all or a drop, is shown as "0.1".
    const double g = double(current - previous) / double(max) * 100.0;
    if (g > 0.1) {
        char text[32];
        std::snprintf(text, sizeof text, "%3.1f", g);
        m.gain = text;
    } else {
        m.gain = "0.1";
    }
    // Uses the unclamped fills, so the label stands over the true middle of the gain even where
    // the bars are held at their bounds.
    m.gainX = int(double(previous + current) / 2.0 / double(max) * kMeterWidth - kMeterWidth / 2.0 + kCentreX);
    return m;
}

// With scale 2.4 and limit 643.2, a width of 200 keeps 2.4, while 400 gets 1.608 and ends up
// exactly 643.2 wide. At 268 both branches give 2.4.
float CoinBarrelResultState::numberScale(float width, float scale, float limit) {
    return width > kWideNumber ? limit / width : scale;
}

CoinBarrelResultState* CoinBarrelResultState::create(int level, int max, int current, int previous, int runningDays,
                                                     int wonItemId) {
    return engine::twoPhaseCreate(new CoinBarrelResultState(), [&](CoinBarrelResultState* s) {
        return s->init(level, max, current, previous, runningDays, wonItemId);
    });
}

// Only a failing base view or window makes this return false; a label, slider or button that could
// not be created is left out and the rest is still shown.
bool CoinBarrelResultState::init(int level, int max, int current, int previous, int runningDays, int wonItemIdArg) {
    if (!initView(true)) return false;
    barrelLevel = level;
    wonItemId = wonItemIdArg;
    // May be null; each figure read from it below then falls back to 0.
    const std::shared_ptr<VisitorSummaryModel> summary = UserDataManager::getInstance()->getVisitorSummary();

    window_ = Window::createFullScreen();
    if (window_ == nullptr) return false;
    window_->setPosition(320.f, 455.f);
    window_->addCloseButton(EVENT_CLOSE);
    for (int y : {790, 625, 485, 370, 95}) window_->addLine(y);
    addChild(window_);

    if (DefaultLabel* header = DefaultLabel::create(MasterGameTextModel::get("txt_coin_summary"), 28.f)) {
        header->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        header->setColor(ColorCode::TEXT);
        header->setPosition(kCentreX, 845.f);
        window_->addChild(header, 101);
    }
    lastUpdate_ = centred(window_, lastUpdateText(summary ? summary->getUpdatedAt() : 0), 22.f, ColorCode::GRAY_TEXT,
                          810.f);

    engine::Node* group = engine::Node::create();
    window_->addChild(group, 101);
    coins_ = number(group, Converter::toMoney(summary ? summary->getGetCoins() : 0), ColorCode::YELLOW, 755.f, 2.4f,
                    643.2f);
    fee_ = centred(group,
                   MasterGameTextModel::get("txt_entrance_fee") + ":" +
                       Converter::toMoney(summary ? summary->getEntryFee() : 0),
                   22.f, ColorCode::GRAY_TEXT, 659.f);
    centred(group, MasterGameTextModel::get("txt_visitors_num"), 24.f, ColorCode::GRAY_TEXT, 601.f);
    number(group, std::to_string(summary ? summary->getTotalVisitors() : 0), ColorCode::TEXT, 566.f, 1.3f, 348.4f);
    centred(group, "+" + Converter::toMoney(summary ? summary->getVisitors() : 0), 22.f, ColorCode::GRAY_TEXT, 511.f);
    centred(group, MasterGameTextModel::get("txt_guardian_summary"), 24.f, ColorCode::GRAY_TEXT, 459.f);
    number(group, std::to_string(summary ? summary->getSummonedCount() : 0), ColorCode::TEXT, 426.f, 1.3f, 348.4f);
    if (EdgeLabel* title = EdgeLabel::create(MasterGameTextModel::get("txt_coinbarrel_item_title"), 30.f)) {
        title->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        title->setMainColor(engine::Rgb(255, 241, 67));
        title->setEdgeColor(engine::Rgb(255, 119, 68));
        title->setPosition(kCentreX, 330.f);
        group->addChild(title);
    }
    if (DefaultLabel* detail =
            centred(group, MasterGameTextModel::get("txt_coinbarrel_item_detail"), 24.f, ColorCode::GRAY_TEXT, 265.f)) {
        detail->setMaxLineWidth(550.f);
    }
    // 714 scaled by 0.7 is 499.8, in step with kMeterWidth, and the slider is centred on kCentreX.
    // The gain label's x relies on both.
    slider_ = CoinBarrelSlider::create(714);
    if (slider_ != nullptr) {
        slider_->setScale(0.7f);
        slider_->setPosition(kCentreX, 168.f);
        group->addChild(slider_);
    }
    {
        auto caption = TemplateModel::create(MasterGameTextModel::get("txt_coinbarrel_runningday_slider_caption"));
        caption->assign("#1#", runningDays);
        caption_ = centred(group, caption->toString(), 24.f, ColorCode::WHITE, 125.f);
    }

    const Meter meter = meterFor(max, current, previous);
    if (slider_ != nullptr) {
        slider_->setValueFront(meter.front);
        slider_->setValueBack(meter.back);
        slider_->setTikaTika(meter.full);
    }
    {
        auto gain = TemplateModel::create(MasterGameTextModel::get("txt_coinbarrel_runningday_percentage"));
        gain->assign("#1#", meter.gain);
        gainLabel_ = centred(group, gain->toString(), 18.f, ColorCode::YELLOW, 197.f);
        // centred() put the label on the centre column; this moves it over the gained part of the
        // meter.
        if (gainLabel_ != nullptr) gainLabel_->setPositionX(float(meter.gainX));
    }

    listButton_ =
        MessageButton::create(MasterGameTextModel::get("txt_coinbarrel_item_list"), EVENT_LIST, engine::Size(190, 56));
    if (listButton_ != nullptr) {
        listButton_->setName("barrel.list");  // found by the host's tour
        listButton_->setFontSize(22);
        listButton_->setPosition(480.f, 50.f);
        window_->addChild(listButton_);
    }
    getButton_ = MessageButton::create(MasterGameTextModel::get("txt_coinbarrel_item_get_button"), EVENT_GET,
                                       engine::Size(300, 70));
    if (getButton_ != nullptr) {
        getButton_->setFontSize(26);
        getButton_->setPosition(kCentreX, 50.f);
        window_->addChild(getButton_);
    }
    // Exactly one way out is offered: close and list while the barrel is filling, get once it is
    // full.
    if (CommonButton* close = window_->getCloseButton()) close->setVisible(!meter.full);
    if (listButton_ != nullptr) listButton_->setVisible(!meter.full);
    if (getButton_ != nullptr) getButton_->setVisible(meter.full);

    setWindow(window_);
    AnimIn({});
    return true;
}

// Handles at most one event per call. The list is pushed without animating this window out, so the
// summary is still there when the list closes.
void CoinBarrelResultState::update(float dt) {
    State::update(dt);
    switch (popEvent().event) {
        case EVENT_CLOSE:
            AnimOut([] { StateManager::getInstance()->popState(); });
            break;
        case EVENT_LIST:
            if (CoinBarrelItemListDialog* list = CoinBarrelItemListDialog::create(barrelLevel)) {
                StateManager::getInstance()->pushState(list, nullptr);
            }
            break;
        case EVENT_GET:
            // The result is set only in the closing callback, right before the pop.
            // RESULT_GET_ITEM has the same value as EVENT_GET, so set any earlier it could be
            // taken by popEvent above as another press of the get button.
            AnimOut([this] {
                if (wonItemId > 0) setEvent(RESULT_GET_ITEM, 0);
                StateManager::getInstance()->popState();
            });
            break;
        default:
            break;
    }
}

}  // namespace tovra
