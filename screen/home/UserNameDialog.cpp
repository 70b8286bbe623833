/*
 * Carries a name from typing to the profile request, one step per callback. Every edit enters
 * through textChanged, which refreshes the subtitle and the submit control; a submit picked up in
 * update runs eventChangeName, onVerdict and onConfirmed in that order. Input is switched off when
 * a submit starts, so a path that ends without closing has to switch it on again. pricePanel_
 * exists only in change mode, and its null checks are what let both modes share these steps. The
 * callbacks reach the dialog through weak references, because it may be gone when an answer
 * arrives.
 */
#include "screen/home/UserNameDialog.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/StringUtil.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/EventManager.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "bridge/KeywordFilter.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterPriceModel.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/home/TitleState.h"
#include "ui/CommonButton.h"
#include "ui/ConfirmDialog.h"
#include "ui/DefaultLabel.h"
#include "ui/EditBoxExtend.h"
#include "ui/MessageDialog.h"
#include "ui/PayingCoinsDialogPanel.h"
#include "ui/Window.h"

namespace tovra {

namespace {
constexpr int kNameSetEvent = 29;
constexpr int kFilterAccepted = 2;
constexpr const char* kEditFont = "fonts/rounded-x-mplus-1c-medium.ttf";
}  // namespace

UserNameDialog* UserNameDialog::create() {
    return engine::twoPhaseCreate(new UserNameDialog());
}

// newPlayer_ has to be set before the two-phase creation, because init reads it to choose which
// window to build.
UserNameDialog* UserNameDialog::createNewPlayer() {
    auto* dialog = new UserNameDialog();
    dialog->newPlayer_ = true;
    return engine::twoPhaseCreate(dialog);
}

UserNameDialog::~UserNameDialog() {
    // The box calls its delegate through a plain pointer, so it must not keep this one after the
    // dialog is gone. The comparison leaves a delegate set by someone else in place.
    if (editBox_ != nullptr && editBox_->getDelegate() == this) editBox_->setDelegate(nullptr);
}

// The order matters: initWindow fills contents_, which initContents uses without a null check, and
// the subtitle can be updated only once the label and the box exist.
bool UserNameDialog::init() {
    if (!initDialog(true)) return false;
    if (!initWindow()) return false;
    initContents();
    // initContents returns nothing, so a box or subtitle that could not be created is caught here.
    // A missing heading is tolerated.
    if (editBox_ == nullptr || subtitle_ == nullptr) return false;
    // The box is still empty here, so a new player starts with the grey hint and change mode with
    // a blank line.
    updateSubtitle(subtitle_, editBox_->getText(), NAME_MAX_WIDTH, NAME_MAX_WIDE_CHARS, newPlayer_);
    currentName_.clear();
    setWindow(contents_);
    AnimIn(nullptr);
    return true;
}

// Leaves the window of the chosen mode in contents_. Only the new-player window gets its own OK
// button; in change mode the price panel takes that role and owns the window.
bool UserNameDialog::initWindow() {
    if (newPlayer_) {
        Window* window = Window::create(engine::Size(584, 360));
        if (window == nullptr) return false;
        window->setTag(TAG_WINDOW);
        window->setPosition(320.f, 480.f);
        CommonButton* ok = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_ok.png"), EVENT_OK);
        if (ok == nullptr) return false;
        ok->setPosition(window->getSize().width / 2.f, 72.f);
        ok->setTag(TAG_OK);
        // The name is empty at first; textChanged activates the button through updateOKButton once
        // a valid one is typed.
        ok->setActive(false);
        window->addChild(ok);
        addChild(window);
        contents_ = window;
        return true;
    }
    // Reached in change mode only, so the new-player dialog opens without this sound.
    SE::play("se_open", 0.2f);
    pricePanel_ = PayingCoinsDialogPanel::create(engine::Size(584, 360), "");
    if (pricePanel_ == nullptr) return false;
    pricePanel_->setTag(TAG_PRICE_PANEL);
    pricePanel_->setPrice(MasterPriceModel::get("change_name"));
    // Nothing to pay for yet: the panel stays disabled until textChanged sees a valid, different
    // name.
    pricePanel_->setNecessaryPay(false);
    pricePanel_->setPosition(320.f, 560.f);
    addChild(pricePanel_);
    contents_ = pricePanel_->getWindow();
    return contents_ != nullptr;
}

// Needs contents_ to point to a Window, which both branches of initWindow ensure. All positions
// below are relative to that window.
void UserNameDialog::initContents() {
    auto* window = static_cast<Window*>(contents_);
    const float width = window->getSize().width;

    DefaultLabel* heading = DefaultLabel::create(MasterGameTextModel::get("txt_input_name"), 36.f);
    if (heading != nullptr) {
        heading->setAnchorPoint(engine::Vec2(0.f, 0.f));
        heading->setPosition(24.f, 282.f);
        heading->setColor(ColorCode::TEXT);
        heading->setTag(TAG_HEADING);
        window->addChild(heading);
    }
    DefaultLabel* subtitle = DefaultLabel::create("", 24.f);
    if (subtitle != nullptr) {
        subtitle->setAnchorPoint(engine::Vec2(0.f, 0.f));
        subtitle->setPosition(24.f, 250.f);
        subtitle->setColor(ColorCode::GRAY_TEXT);
        subtitle->setTag(TAG_SUBTITLE);
        window->addChild(subtitle);
        subtitle_ = subtitle;
    }
    engine::SlicedSprite* field =
        engine::SlicedSprite::create(AssetPathLookup::getAssetPath("image/ui/9_text_field.png"));
    // Without the field sprite there is no box, and init then fails on the null editBox_.
    editBox_ = field ? EditBoxExtend::create(engine::Size(536, 82), field) : nullptr;
    if (editBox_ != nullptr) {
        editBox_->setPosition(width / 2.f, 192.f);
        editBox_->setTag(TAG_EDIT_BOX);
        editBox_->setFont(AssetPathLookup::getAssetPath(kEditFont), 46);
        editBox_->setFontColor(engine::Rgba(0, 0, 0, 255));
        editBox_->setText("");
        editBox_->setMaxLength(NAME_MAX_WIDTH);
        editBox_->setInputMode(engine::TextField::InputMode::SingleLine);
        editBox_->setReturnType(engine::TextField::ReturnType::Done);
        editBox_->setDelegate(this);
        window->addChild(editBox_);
    }
}

void UserNameDialog::setName(const std::string& name) {
    if (editBox_ != nullptr) editBox_->setText(name);
    // In new-player mode currentName_ stays empty, so a prefilled name is not mistaken for an
    // unchanged one when it is submitted.
    if (!newPlayer_) currentName_ = name;
}

void UserNameDialog::updateOKButton(const std::string& name) {
    if (!newPlayer_) return;
    if (CommonButton* ok = getOkButton()) ok->setActive(isValidName(name, NAME_MAX_WIDTH));
}

// Finds the button by tag and checks its type, so callers must be ready for null.
CommonButton* UserNameDialog::getOkButton() const {
    auto* window = dynamic_cast<Window*>(contents_);
    return window ? dynamic_cast<CommonButton*>(window->getChildByTag(TAG_OK)) : nullptr;
}

std::string UserNameDialog::trimmedText() const {
    return editBox_ ? StringUtil::trim(editBox_->getText(), TRIM_CHARACTERS) : std::string();
}

void UserNameDialog::textChanged(engine::TextField* field, const std::string& text) {
    (void)field;
    const std::string trimmed = StringUtil::trim(text, TRIM_CHARACTERS);
    // The subtitle measures the text as typed, outer spaces included, while the submit control
    // below is judged by the trimmed text that would be sent.
    updateSubtitle(subtitle_, text, NAME_MAX_WIDTH, NAME_MAX_WIDE_CHARS, newPlayer_);
    if (newPlayer_) {
        updateOKButton(trimmed);
    } else if (pricePanel_ != nullptr) {
        // The comparison with currentName_ keeps the player from paying for the name they already
        // have.
        pricePanel_->setNecessaryPay(isValidName(trimmed, NAME_MAX_WIDTH) && trimmed != currentName_);
    }
}

void UserNameDialog::update(float dt) {
    (void)dt;
    // The event is taken off the queue before the keyboard check on purpose: returning first would
    // leave the tap queued and act on it once the keyboard is up.
    const StateEvent e = popEvent();
    // Taps that arrive while the keyboard comes up are dropped.
    if (editBox_ != nullptr && editBox_->getLoadingKeyboard()) return;
    // One switch serves both modes because the panel's events, 5000 and 5001, cannot collide with
    // EVENT_OK, which is 1.
    switch (e.event) {
    case PayingCoinsDialogPanel::NO_EVENT:
        eventClose();
        break;
    case PayingCoinsDialogPanel::PAY_EVENT:
        eventChangeName();
        break;
    case EVENT_OK:
        SE::play("se_yes", 0.5f);
        eventChangeName();
        break;
    default:
        break;
    }
}

// Undoes what eventChangeName did before the filter call. Refusals that come earlier call
// setOperable alone, since the panel has not moved out yet.
void UserNameDialog::resumeInput() {
    if (pricePanel_ != nullptr) pricePanel_->animIn();
    setOperable(true);
}

// Tests only for empty, unchanged, blank and undrawable names. Width and newlines are held back
// earlier by the submit control, so a new caller has to check them with isValidName itself.
void UserNameDialog::eventChangeName() {
    setOperable(false);
    const std::string name = trimmedText();
    // The blank test is not covered by the trimming: TRIM_CHARACTERS lacks the ideographic space,
    // so a name made only of U+3000 arrives here untrimmed and is stopped by checkBlankString.
    if (name.empty() || name == currentName_ || checkBlankString(name)) {
        setOperable(true);
        return;
    }
    // This label is never added to the scene; it only measures the name. Zero width means that
    // nothing of it can be drawn, while a single drawable character is enough to pass.
    DefaultLabel* probe = DefaultLabel::create(name, 24.f);
    if (probe == nullptr || probe->getContentSize().width <= 0.f) {
        engine::Weak<UserNameDialog> self(this);
        StateManager::getInstance()->pushState(
            MessageDialog::create(MasterGameTextModel::get("txt_invalid_name_message"), true, GRAVITY_DEFAULT),
            [self](StateEvent) {
                if (UserNameDialog* d = self.get()) d->setOperable(true);
            });
        return;
    }
    if (pricePanel_ != nullptr) pricePanel_->animOut();
    lockScreen(true);
    // Remembers that this dialog took the lock, so that onVerdict releases it exactly once.
    screenLocked_ = true;
    engine::Weak<UserNameDialog> self(this);
    // The name is captured by value, so the text that was checked is the text later confirmed and
    // sent, whatever the box holds by then.
    checkName(name, [self, name](bool accepted) {
        if (UserNameDialog* d = self.get()) d->onVerdict(name, accepted);
    });
}

void UserNameDialog::onVerdict(const std::string& name, bool accepted) {
    // The lock is released before either branch, so it is not held while the message or the
    // confirmation waits for the player.
    if (screenLocked_) {
        screenLocked_ = false;
        lockScreen(false);
    }
    engine::Weak<UserNameDialog> self(this);
    if (!accepted) {
        StateManager::getInstance()->pushState(
            MessageDialog::create(MasterGameTextModel::get("txt_err_rename"), true, GRAVITY_DEFAULT),
            [self](StateEvent) {
                if (UserNameDialog* d = self.get()) d->resumeInput();
            });
        return;
    }
    // The split between coins and gems is read once, before the confirmation opens, and travels
    // with the callback to the request. A new player has no panel and sends 0 for both.
    const int coins = pricePanel_ ? pricePanel_->getPayingCoins() : 0;
    const int gems = pricePanel_ ? pricePanel_->getPayingGems() : 0;
    showConfirmChangeName(name, [self, name, coins, gems](StateEvent answer) {
        if (UserNameDialog* d = self.get()) d->onConfirmed(name, coins, gems, answer);
    });
}

void UserNameDialog::onConfirmed(const std::string& name, int payingCoins, int payingGems, StateEvent answer) {
    // Any answer other than yes counts as a refusal and returns to editing with the typed name
    // intact.
    if (answer.event != ConfirmDialog::EVENT_CONFIRM_YES) {
        resumeInput();
        return;
    }
    engine::Weak<UserNameDialog> self(this);
    UserDataManager::getInstance()->changeProfileAsync(
        PROFILE_TYPE_NAME, name, "", 0, payingCoins, payingGems, newPlayer_, [self](int status) {
            UserNameDialog* d = self.get();
            if (d == nullptr) return;
            if (status == 0) {
                // Runs only after the request has succeeded with status 0, in both modes, and
                // before the dialog starts to close.
                TitleState::setUserNameAlready();
                d->eventClose();
            } else {
                // The request sender has shown the error; the typed name stays.
                d->resumeInput();
            }
        });
}

void UserNameDialog::eventClose() {
    if (pricePanel_ != nullptr) pricePanel_->animOut();
    // Copied to a local so that the callback needs nothing from the dialog, which popState may
    // destroy before the event is posted.
    const bool postEvent = newPlayer_;
    AnimOut([postEvent] {
        StateManager::getInstance()->popState();
        if (postEvent) EventManager::getInstance()->setEvent(kNameSetEvent, 0);
    });
}

// Pairs with onResume: from here until the dialog resumes, the box reports no edits to it and its
// event dispatcher is off.
void UserNameDialog::onExit() {
    if (editBox_ != nullptr && editBox_->getDelegate() == this) editBox_->setDelegate(nullptr);
    State::onExit();
    eventDispatcher()->setEnabled(false);
}

void UserNameDialog::onResume() {
    State::onResume();
    if (editBox_ != nullptr) editBox_->setDelegate(this);
    eventDispatcher()->setEnabled(true);
}

// --- name rules ---

bool UserNameDialog::isValidName(const std::string& name, int maxWidth) {
    if (name.empty() || checkBlankString(name)) return false;
    // The limit itself is allowed. With maxWidth 12, six wide characters count 12 and pass, while
    // seven count 14 and fail.
    if (StringUtil::lengthByUsingZengaku(name) > maxWidth) return false;
    return name.find('\n') == std::string::npos;
}

bool UserNameDialog::checkBlankString(const std::string& name) {
    // Read as unsigned bytes, since a signed char could never equal 0xE3. The ideographic space is
    // the UTF-8 sequence E3 80 80, and the && chain stops at a terminating NUL, so a cut-off
    // sequence is not read past its end. Example: a space followed by U+3000 advances by 1, then
    // by 3, reaches the NUL and is blank.
    const auto* p = reinterpret_cast<const unsigned char*>(name.c_str());
    while (*p != 0) {
        if (*p == ' ' || (*p >= '\t' && *p <= '\r')) {
            ++p;
        } else if (p[0] == 0xE3 && p[1] == 0x80 && p[2] == 0x80) {
            p += 3;
        } else {
            return false;
        }
    }
    return true;
}

std::string UserNameDialog::getValidatedName(const std::string& name) {
    // The limit is given in wide characters: 6 of them make up the display width of 12.
    return StringUtil::safeSubString(name, NAME_MAX_WIDE_CHARS);
}

void UserNameDialog::updateSubtitle(engine::Label* label, const std::string& text, int maxWidth, int maxWideChars,
                                    bool editable) {
    if (label == nullptr) return;
    if (StringUtil::lengthByUsingZengaku(text) > maxWidth) {
        auto warning = TemplateModel::create(MasterGameTextModel::get("txt_warning_wide_char_length"));
        // The player is told the limit in wide characters, so a maxWidth of 12 is shown as 6.
        // Callers must pass the two values as a matching pair.
        warning->assign("#1#", maxWideChars);
        label->setString(warning->toString());
        label->setColor(ColorCode::RED);
    } else if (editable) {
        label->setString(MasterGameTextModel::get("txt_editable"));
        // Sets the colour again because an earlier warning may have left the label red.
        label->setColor(ColorCode::GRAY_TEXT);
    } else {
        label->setString("");
    }
}

void UserNameDialog::checkName(const std::string& name, std::function<void(bool)> callback) {
    tarnix::KeywordFilter::getInstance()->filter(name, [callback = std::move(callback)](tarnix::ResultType result) {
        // An empty callback is allowed; the verdict is then dropped.
        if (callback) callback(result == kFilterAccepted);
    });
}

void UserNameDialog::showConfirmChangeName(const std::string& name, State::Callback callback) {
    auto text = TemplateModel::create(MasterGameTextModel::get("txt_confirm_change_name"));
    text->assign("#1#", name);
    StateManager::getInstance()->pushState(ConfirmDialog::create(text->toString(), true, GRAVITY_DEFAULT),
                                           std::move(callback));
}

}  // namespace tovra
