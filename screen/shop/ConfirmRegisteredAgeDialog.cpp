/*
 * Shows the monthly spending limit of three age groups and the group the player is registered in,
 * and lets an unregistered player register. init lays out the fixed parts, and once the window is
 * in, queryAge fetches the store country, fills in the limits and then asks for the registered
 * age. Registration runs through further dialogs and comes back to queryAge, so the notice follows
 * the service's answer rather than what was entered. Callbacks hold the dialog and the loading
 * screen weakly, because either may be gone when an answer arrives.
 */
#include "screen/shop/ConfirmRegisteredAgeDialog.h"

#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/LoadingState.h"
#include "app/StateManager.h"
#include "bridge/Payment.h"
#include "master/MasterGameTextModel.h"
#include "model/PurchaseLimitationModel.h"
#include "platform/engine/Label.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/shop/ConfirmAgeDialog.h"
#include "screen/shop/CountryManager.h"
#include "screen/shop/InputBirthdateDialog.h"
#include "ui/DefaultLabel.h"
#include "ui/MessageButton.h"
#include "ui/Window.h"

namespace tovra {

namespace {

constexpr float kWidth = Window::DEFAULT_WINDOW_WIDTH;
constexpr float kHeight = Window::DEFAULT_WINDOW_HEIGHT;
constexpr float kRowHeight = 110.f;

// Indexed by age group minus one, so the order must match the group values 1 to 3.
constexpr const char* kGroupNames[3] = {"s_pay_gem_list_under_15", "s_pay_gem_list_16_19", "s_pay_gem_list_20_over"};
// Same order as kGroupNames: one row index serves the names, these keys, LIMIT_AGES and rowY.
constexpr const char* kLimitKeys[3] = {"s_pay_gem_list_limitation_month_under_15",
                                       "s_pay_gem_list_limitation_month_16_19",
                                       "s_pay_gem_list_limitation_month_20_over"};

DefaultLabel* textLabel(const std::string& text, const engine::Vec2& anchor, const engine::Vec2& at) {
    DefaultLabel* label = DefaultLabel::create(text, 29.f);
    label->setColor(ColorCode::TEXT);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    return label;
}

// Returns null when the loading screen cannot be made; nothing is pushed then and `closed` does
// not run.
LoadingState* pushLoading(State::Callback closed) {
    LoadingState* loading = LoadingState::create(LoadingState::TYPE_CENTER_DIMMED);
    if (loading != nullptr) StateManager::getInstance()->pushState(loading, std::move(closed));
    return loading;
}

}  // namespace

ConfirmRegisteredAgeDialog* ConfirmRegisteredAgeDialog::create() {
    return engine::twoPhaseCreate(new ConfirmRegisteredAgeDialog());
}

std::string ConfirmRegisteredAgeDialog::ageGroupToString(tarnix::AgeGroup group) {
    // isRegistered is tested first because it guards the index: group 1 reads entry 0, while an
    // unregistered group has no entry and gets the "unsubmitted" text.
    return MasterGameTextModel::get(isRegistered(group) ? kGroupNames[group - 1] : "s_pay_gem_list_unsubmitted");
}

bool ConfirmRegisteredAgeDialog::init() {
    if (!initDialog(true)) return false;
    ageWindow = Window::createFullScreen();
    if (ageWindow == nullptr) return false;
    ageWindow->setPosition(320.f, 480.f);
    ageWindow->setTextHeader(MasterGameTextModel::get("s_confirm_registered_age"), Window::CENTER, true);
    addChild(ageWindow);
    setWindow(ageWindow);

    // y is a cursor moving down the window from just below the header; each block subtracts its
    // own height.
    float y = kHeight - Window::TEXT_HEADER_HEIGHT - 10.f;
    if (DefaultLabel* body = textLabel(MasterGameTextModel::get("s_confirm_registered_age_notice_body"),
                                       engine::Vec2(0.5f, 1.f), engine::Vec2(kWidth / 2.f, y))) {
        body->setDimensions(570.f, 250.f);
        ageWindow->addChild(body);
    }
    y -= 260.f;
    ageWindow->addLine(static_cast<int>(y));
    for (int i = 0; i < 3; ++i) {
        // Kept for layout, which adds the limit texts later. With the line above a row at y, the
        // name sits at y - 30, the limit at y - 75 and the next line at y - 110.
        rowY[i] = y - 30.f;
        ageWindow->addChild(textLabel(MasterGameTextModel::get(kGroupNames[i]), engine::Vec2(0.f, 0.5f),
                                      engine::Vec2(30.f, rowY[i])));
        y -= kRowHeight;
        ageWindow->addLine(static_cast<int>(y));
    }
    // Remembered because the notice label is not made until the first age answer arrives.
    noticeY = y - 20.f;

    if (MessageButton* button = MessageButton::create(MasterGameTextModel::get("s_confirm_registered_age"),
                                                      EVENT_REGISTER, engine::Size(300, 80))) {
        button->setScale(0.8f);
        button->setPosition(kWidth - 150.f, Window::FOOTER_HEIGHT + 60.f);
        button->setTag(TAG_REGISTER_BUTTON);
        ageWindow->addChild(button);
    }
    ageWindow->addCloseButtonWithBorder(EVENT_CLOSE);

    engine::Weak<ConfirmRegisteredAgeDialog> self(this);
    // The query waits for the opening animation, since it pushes a loading screen over this
    // dialog.
    AnimIn([self] {
        if (ConfirmRegisteredAgeDialog* dialog = self.get()) dialog->queryAge();
    });
    return true;
}

// Null until updateNotice has run once, and also if the window was never made.
engine::Label* ConfirmRegisteredAgeDialog::getNoticeLabel() const {
    return ageWindow != nullptr ? dynamic_cast<engine::Label*>(ageWindow->getChildByTag(TAG_NOTICE)) : nullptr;
}

engine::Node* ConfirmRegisteredAgeDialog::getRegisterButton() const {
    return ageWindow != nullptr ? ageWindow->getChildByTag(TAG_REGISTER_BUTTON) : nullptr;
}

// Can run repeatedly: after the opening and again after a registration attempt. One loading screen
// covers both requests, so each way out of the callbacks has to close it.
void ConfirmRegisteredAgeDialog::queryAge() {
    // No closing callback here: the answers below do the follow-up work, and starting a query from
    // the closing would loop.
    engine::Weak<LoadingState> loading(pushLoading(nullptr));
    engine::Weak<ConfirmRegisteredAgeDialog> self(this);
    // The sign itself is not needed: asking makes sure the store country is known for prices.
    CountryManager::getInstance()->getCurrencySign([self, loading](std::string) {
        ConfirmRegisteredAgeDialog* dialog = self.get();
        if (dialog == nullptr) {
            // The dialog is gone, but the loading screen may still be up and nothing else would
            // close it.
            if (LoadingState* l = loading.get()) l->done();
            return;
        }
        // Limits are filled in before the age request, so they show even when that request fails.
        dialog->layout();
        tarnix::Payment::getInstance()->verifyAge(
            [self, loading](tarnix::AgeVerification verification) {
                if (LoadingState* l = loading.get()) l->done();
                if (ConfirmRegisteredAgeDialog* d = self.get()) d->updateNotice(verification);
            },
            [loading](int, std::string) {
                // On failure the notice and the register button stay as they were.
                if (LoadingState* l = loading.get()) l->done();
            });
    });
}

void ConfirmRegisteredAgeDialog::layout() {
    for (int i = 0; i < 3; ++i) {
        auto text = TemplateModel::create(MasterGameTextModel::get(kLimitKeys[i]));
        text->assign("#1#", CountryManager::getInstance()->formattedPrice(
                                PurchaseLimitationModel::getInstance()->getLimitation(LIMIT_AGES[i])));
        // Labels are made on the first pass and reused afterwards, so a repeated query rewrites
        // the text instead of stacking a second label on the first.
        if (limitLabels[i] == nullptr) {
            limitLabels[i] = textLabel("", engine::Vec2(0.f, 0.5f), engine::Vec2(30.f, rowY[i] - 45.f));
            ageWindow->addChild(limitLabels[i]);
        }
        limitLabels[i]->setString(text->toString());
    }
}

void ConfirmRegisteredAgeDialog::updateNotice(tarnix::AgeVerification verification) {
    const tarnix::AgeGroup group = verification.group();
    std::string notice;
    if (isRegistered(group)) {
        auto text = TemplateModel::create(MasterGameTextModel::get("s_pay_gem_confirm_registered_age_format"));
        text->assign("#1#", ageGroupToString(group));
        notice = text->toString();
        // A registered player has nothing left to register, so the button is both disabled and
        // hidden; nothing here brings it back.
        if (auto* button = dynamic_cast<MessageButton*>(getRegisterButton())) {
            button->setEnabled(false);
            button->setVisible(false);
        }
    } else {
        auto text = TemplateModel::create(MasterGameTextModel::get("s_pay_gem_confirm_unregistered_age_format"));
        // An unregistered player is told about the under-15 group, the first of the three.
        text->assign("#1#", MasterGameTextModel::get("s_pay_gem_list_under_15"));
        notice = text->toString();
    }
    // Looked up by tag so that a later answer replaces the text of the existing label.
    engine::Label* label = getNoticeLabel();
    if (label == nullptr) {
        label = textLabel("", engine::Vec2(0.5f, 1.f), engine::Vec2(kWidth / 2.f, noticeY));
        label->setTag(TAG_NOTICE);
        ageWindow->addChild(label);
    }
    label->setString(notice);
}

// Yes registers the player as 20 or over at once; no leads to the birth date entry. Closing with
// another event changes nothing.
void ConfirmRegisteredAgeDialog::startRegistration() {
    ConfirmAgeDialog* question = ConfirmAgeDialog::create();
    if (question == nullptr) return;
    engine::Weak<ConfirmRegisteredAgeDialog> self(this);
    StateManager::getInstance()->pushState(question, [self](StateEvent answer) {
        ConfirmRegisteredAgeDialog* dialog = self.get();
        if (dialog == nullptr) return;
        if (answer.event == ConfirmAgeDialog::EVENT_YES) {
            dialog->registerOver20();
        } else if (answer.event == ConfirmAgeDialog::EVENT_NO) {
            if (InputBirthdateDialog* entry = InputBirthdateDialog::create()) {
                // The entry's own event is ignored: whether a date was registered or the entry was
                // cancelled, the new query finds out.
                StateManager::getInstance()->pushState(entry, [self](StateEvent) {
                    if (ConfirmRegisteredAgeDialog* d = self.get()) d->queryAge();
                });
            }
        }
    });
}

void ConfirmRegisteredAgeDialog::registerOver20() {
    engine::Weak<ConfirmRegisteredAgeDialog> self(this);
    // The query hangs on the closing of this loading screen, so it starts after the screen has
    // ended and can push its own.
    engine::Weak<LoadingState> loading(pushLoading([self](StateEvent) {
        if (ConfirmRegisteredAgeDialog* dialog = self.get()) dialog->queryAge();
    }));
    // Either answer only closes the loading screen; the query after it shows the result.
    auto finish = [loading] {
        if (LoadingState* l = loading.get()) l->done();
    };
    // Success and failure share finish; a failed registration therefore shows up as an unchanged
    // notice after the query.
    tarnix::Payment::getInstance()->registerAge("", false, finish, [finish](int, std::string) { finish(); });
}

void ConfirmRegisteredAgeDialog::update(float dt) {
    (void)dt;
    switch (popEvent().event) {
    case EVENT_CLOSE:
        // The pop waits for the window to animate out, so the screen below does not return too
        // early.
        AnimOut([] { StateManager::getInstance()->popState(); });
        break;
    case EVENT_REGISTER: startRegistration(); break;
    default: break;
    }
}

}  // namespace tovra
