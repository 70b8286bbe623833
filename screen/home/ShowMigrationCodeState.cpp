/*
 * Builds one window holding a notice and two caption-and-value rows, then waits in update() for
 * the close button. init() fills the window first, then adds it to the state and registers it
 * through setWindow() before AnimIn() starts. The event raised by the close button comes back
 * through popEvent(), and the state is popped only in the callback of AnimOut().
 */
#include "screen/home/ShowMigrationCodeState.h"

#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/DefaultLabel.h"
#include "ui/Window.h"

namespace tovra {

ShowMigrationCodeState* ShowMigrationCodeState::create(const std::pair<std::string, std::string>& issued) {
    return engine::twoPhaseCreate(new ShowMigrationCodeState(),
                                  [&](ShowMigrationCodeState* s) { return s->init(issued); });
}

bool ShowMigrationCodeState::init(const std::pair<std::string, std::string>& issued) {
    if (!State::init()) return false;
    window_ = Window::create(engine::Size(612.f, 500.f));
    if (window_ == nullptr) return false;
    window_->setPosition(320.f, 480.f);
    window_->addCloseButton(EVENT_CLOSE);
    const float w = window_->getSize().width;
    const float h = window_->getSize().height;

    // Only the window is required: a label that can't be made is left out and init() still
    // succeeds.
    if (DefaultLabel* notice = DefaultLabel::create(MasterGameTextModel::get("txt_notice_data_export"), 28.f)) {
        notice->setColor(ColorCode::TEXT);
        notice->setDimensions(550.f, 200.f);
        notice->setAlignment(engine::TextHAlignment::Left);
        notice->setPosition(w / 2.f, h - 140.f);
        window_->addChild(notice);
    }
    // A row is a caption centred on y with its value 40 below. With h = 500 the code's caption is
    // at 250 and its value at 210; the password's are at 150 and 110.
    auto row = [this](const std::string& caption, const std::string& value, float y, int tag) {
        if (DefaultLabel* label = DefaultLabel::create(caption, 30.f)) {
            label->setColor(ColorCode::TEXT);
            label->setDimensions(300.f, 0.f);
            label->setAlignment(engine::TextHAlignment::Left);
            label->setAnchorPoint(engine::Vec2(0.f, 0.5f));
            label->setPosition(20.f, y);
            window_->addChild(label);
        }
        if (DefaultLabel* label = DefaultLabel::create(value, 30.f)) {
            label->setColor(ColorCode::WHITE);
            label->setAnchorPoint(engine::Vec2(0.f, 0.5f));
            label->setPosition(25.f, y - 40.f);
            label->setTag(tag);
            window_->addChild(label);
        }
    };
    row(MasterGameTextModel::get("txt_id"), issued.first, h - 250.f, CODE_TAG);
    row(MasterGameTextModel::get("txt_password"), issued.second, h - 350.f, PASSWORD_TAG);

    addChild(window_);
    setWindow(window_);
    SE::play("se_open", 0.2f);
    AnimIn(nullptr);
    return true;
}

void ShowMigrationCodeState::update(float dt) {
    State::update(dt);
    // popEvent() runs before closing_ is tested, so taps made during the closing animation are
    // still consumed. Without closing_ a second one would start another AnimOut() and pop one
    // state too many.
    if (popEvent().event != EVENT_CLOSE || closing_) return;
    closing_ = true;
    SE::play("se_close", 0.2f);
    AnimOut([] { StateManager::getInstance()->popState(); });
}

}  // namespace tovra
