/*
 * Takes a password from a text field, has a migration code issued for it and hands both to the
 * screen that shows them. Typing goes through textChanged, which switches the OK button; OK leads
 * to processMigration, which puts up a spinner, requests the code and then registers the password.
 * The SDK callbacks do not change the window themselves but post EVENT_ISSUED or EVENT_FAILED,
 * which update handles. A failure leaves the window open, so the player can try again.
 */
#include "screen/home/SetMigrationPasswordState.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/StringUtil.h"
#include "app/ColorCode.h"
#include "app/LoadingState.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "bridge/Payment.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/home/InputMigrationCodeState.h"
#include "screen/home/ShowMigrationCodeState.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/EditBoxExtend.h"
#include "ui/MessageDialog.h"
#include "ui/Window.h"

namespace tovra {

namespace {
// Both bounds come from the screen where the code and password are typed in, so a password
// accepted here also fits the limits there.
constexpr int kMinimum = InputMigrationCodeState::MINIMUM_MIGRATION_PASSWORD;
constexpr int kMaximum = InputMigrationCodeState::PASSWORD_LENGTH;
}  // namespace

SetMigrationPasswordState* SetMigrationPasswordState::create() {
    return engine::twoPhaseCreate(new SetMigrationPasswordState());
}

SetMigrationPasswordState::~SetMigrationPasswordState() { setDelegate(false); }

bool SetMigrationPasswordState::init() {
    if (!State::init()) return false;
    window_ = Window::create(engine::Size(584.f, 400.f));
    if (window_ == nullptr) return false;
    window_->setPosition(320.f, 480.f);
    const float w = window_->getSize().width;
    const float h = window_->getSize().height;

    CommonButton* close = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_close.png"), EVENT_CLOSE);
    if (close == nullptr) return false;
    close->setPosition(w - 20.f, h);
    window_->addChild(close);

    // The message is optional and is left out when its label cannot be created, while a missing
    // close button, text field or OK button makes init fail.
    if (DefaultLabel* message = DefaultLabel::create(MasterGameTextModel::get("txt_message_set_migration_code"), 28.f)) {
        message->setDimensions(540.f, 100.f);
        message->setAlignment(engine::TextHAlignment::Left);
        message->setPosition(w / 2.f, h - 80.f);
        window_->addChild(message);
    }

    engine::SlicedSprite* field = engine::SlicedSprite::create(AssetPathLookup::getAssetPath("image/ui/9_text_field.png"));
    // A missing background picture gives a null box as well, so the one test below covers both.
    box_ = field ? EditBoxExtend::create(engine::Size(500.f, 82.f), field) : nullptr;
    if (box_ == nullptr) return false;
    box_->setPosition(w / 2.f, h - 200.f);
    box_->setFont(AssetPathLookup::getAssetPath("fonts/rounded-x-mplus-1c-medium.ttf"), 30);
    box_->setFontColor(engine::Rgba(0, 0, 0, 255));
    box_->setInputMode(engine::TextField::InputMode::SingleLine);
    box_->setTag(BOX_TAG);
    box_->setDelegate(this);
    window_->addChild(box_);

    ok_ = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_ok.png"), EVENT_OK, 0, false);
    if (ok_ == nullptr) return false;
    ok_->setPosition(w / 2.f, h - 320.f);
    // The button starts switched off and waits for textChanged to report a text of allowed width.
    ok_->setActive(false);
    window_->addChild(ok_);

    addChild(window_);
    setWindow(window_);
    SE::play("se_open", 0.2f);
    AnimIn(nullptr);
    return true;
}

// Both ends are allowed. The width is the one StringUtil counts, which can differ from the number
// of bytes; processMigration tests the bytes on its own.
bool SetMigrationPasswordState::isPasswordWidthAllowed(const std::string& password) {
    const int width = StringUtil::lengthByUsingZengaku(password);
    return width >= kMinimum && width <= kMaximum;
}

void SetMigrationPasswordState::textChanged(engine::TextField* field, const std::string& text) {
    (void)field;
    // The field gets its delegate in init before the OK button is created, so ok_ can still be
    // null here.
    if (ok_ != nullptr) ok_->setActive(isPasswordWidthAllowed(text));
}

void SetMigrationPasswordState::update(float dt) {
    State::update(dt);
    const StateEvent e = popEvent();
    switch (e.event) {
        case EVENT_CLOSE:
            // Close is ignored while the field reports that its keyboard is loading, and after the
            // first close, so the pop is asked for only once.
            if (closing_ || box_->getLoadingKeyboard()) break;
            closing_ = true;
            SE::play("se_close", 0.2f);
            AnimOut([] { StateManager::getInstance()->popState(); });
            break;
        case EVENT_OK:
            if (box_->getLoadingKeyboard()) break;
            SE::play("se_yes", 0.5f);
            processMigration();
            break;
        case EVENT_FAILED:
            if (MessageDialog* error =
                    MessageDialog::create(MasterGameTextModel::get("txt_error_migration"), true, GRAVITY_DEFAULT))
                StateManager::getInstance()->pushState(error, nullptr);
            break;
        case EVENT_ISSUED: {
            if (closing_) break;
            closing_ = true;
            SE::play("se_close", 0.2f);
            // The pair is copied into the closing callback, which then needs nothing from this
            // state when it creates the next screen.
            const auto pair = issued_;
            AnimOut([pair] {
                if (ShowMigrationCodeState* result = ShowMigrationCodeState::create(pair))
                    StateManager::getInstance()->setState(result, nullptr);
            });
            break;
        }
        default:
            break;
    }
}

// Starts the two server steps, or returns without a request when the text is empty or its byte
// count is out of bounds. As an example of the byte test, 4 characters of 3 bytes each count as 12
// bytes, whatever their width.
void SetMigrationPasswordState::processMigration() {
    const std::string password = box_->getText();
    if (password.empty()) return;
    // The byte bounds as well: a wide text of allowed width may still be too long to register.
    if (password.size() < static_cast<size_t>(kMinimum) || password.size() > static_cast<size_t>(kMaximum)) return;
    StateManager::getInstance()->pushState(LoadingState::create(LoadingState::TYPE_CENTER_DIMMED), nullptr);
    engine::Weak<SetMigrationPasswordState> self(this);
    // Shared by both steps, since either can fail. The spinner is popped first, so that the error
    // dialog opened later by update is pushed over this state and not over the spinner.
    auto failed = [self](int, std::string) {
        // Whatever the SDK says; its code and message are not shown.
        StateManager::getInstance()->popState();  // the spinner
        if (SetMigrationPasswordState* s = self.get()) s->setEvent(EVENT_FAILED, 0);
    };
    tarnix::Payment::getInstance()->requestMigrationCode(
        0,
        [self, password, failed](std::string code) {
            if (self.get() == nullptr) return;
            // The password is captured by value when OK is handled, so the text registered and the
            // text shown later are the same even if the field has changed.
            tarnix::Payment::getInstance()->registerMigrationPassword(
                password,
                [self, code, password] {
                    StateManager::getInstance()->popState();  // the spinner
                    if (SetMigrationPasswordState* s = self.get()) {
                        // Stored before the event is posted, because update reads issued_ when it
                        // handles EVENT_ISSUED.
                        s->issued_ = {code, password};
                        s->setEvent(EVENT_ISSUED, 0);
                    }
                },
                failed);
        },
        failed);
}

void SetMigrationPasswordState::setDelegate(bool on) { InputMigrationCodeState::attachDelegate(this, {box_}, on); }

// The field's delegate is this object, so it is detached on exit and again in the destructor,
// which also covers a state destroyed without an exit. onResume attaches it again; without that,
// typing would no longer switch the OK button after a child screen closes.
void SetMigrationPasswordState::onExit() {
    setDelegate(false);
    State::onExit();
    eventDispatcher()->setEnabled(false);
}

void SetMigrationPasswordState::onResume() {
    State::onResume();
    setDelegate(true);
    eventDispatcher()->setEnabled(true);
}

}  // namespace tovra
