/*
 * Lets a player enter an ID and password, has them verified, and leads on to confirming the import
 * of that account. The OK button follows the text in both boxes; pressing it runs a chain of a
 * warning dialog, a spinner, the verification and a profile request, each step started from the
 * callback of the one before. The verification result is kept in the state because the last step
 * needs it together with the profile. The callbacks that use the state hold it weakly and stop
 * when it is gone.
 */
#include "screen/home/InputMigrationCodeState.h"

#include <tuple>

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/StringUtil.h"
#include "app/ColorCode.h"
#include "app/LoadingState.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "bridge/Payment.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/home/ConfirmImportDataState.h"
#include "ui/CommonButton.h"
#include "ui/ConfirmDialog.h"
#include "ui/DefaultLabel.h"
#include "ui/EditBoxExtend.h"
#include "ui/MessageDialog.h"
#include "ui/Window.h"

namespace tovra {

InputMigrationCodeState* InputMigrationCodeState::create() {
    return engine::twoPhaseCreate(new InputMigrationCodeState());
}

// Takes this state out of the boxes so that they don't keep a delegate that no longer exists. It
// also runs after a failed init, when a box may be null.
InputMigrationCodeState::~InputMigrationCodeState() { setDelegates(false); }

// The window, both boxes and both buttons are required, and init fails without any one of them. A
// label that can't be created is just left out.
bool InputMigrationCodeState::init() {
    if (!State::init()) return false;
    contents_ = Window::create(engine::Size(584, 530));
    if (contents_ == nullptr) return false;
    contents_->setPosition(320.f, 480.f);
    addChild(contents_);
    const float w = contents_->getSize().width;
    const float h = contents_->getSize().height;
    auto label = [&](const char* key, float x, float y, float height) {
        if (DefaultLabel* l = DefaultLabel::create(MasterGameTextModel::get(key), 28.f)) {
            l->setColor(ColorCode::TEXT);
            l->setDimensions(w - 40.f, height);
            l->setAlignment(engine::TextHAlignment::Left);
            l->setPosition(x, y);
            contents_->addChild(l);
        }
    };
    label("txt_notice_input_migration_code", w / 2.f, h - 80.f, 100.f);
    label("txt_id", w / 2.f + 10.f, h - 170.f, 0.f);
    idBox_ = makeBox(MAX_ID_LENGTH, h - 220.f);
    label("txt_password", w / 2.f + 10.f, h - 290.f, 0.f);
    passwordBox_ = makeBox(PASSWORD_LENGTH, h - 340.f);
    // Later methods use both boxes without a null check, so init must not succeed without them.
    if (idBox_ == nullptr || passwordBox_ == nullptr) return false;

    CommonButton* ok = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_ok.png"), EVENT_OK, 0, false);
    CommonButton* close = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_close.png"), EVENT_CLOSE);
    if (ok == nullptr || close == nullptr) return false;
    ok->setPosition(w / 2.f, 70.f);
    ok->setTag(TAG_OK);
    // The boxes start without an entry, so OK is off until textChanged finds both texts
    // acceptable.
    ok->setActive(false);
    contents_->addChild(ok);
    close->setPosition(w - 30.f, h + 10.f);
    contents_->addChild(close);

    setWindow(contents_);
    SE::play("se_open", 0.2f);
    AnimIn(nullptr);
    return true;
}

// Returns null when either the background sprite or the box can't be created. The new box reports
// to this state at once, and textChanged reads both boxes, so no text may be changed before init
// has stored the two of them.
EditBoxExtend* InputMigrationCodeState::makeBox(int maxLength, float y) {
    engine::SlicedSprite* field =
        engine::SlicedSprite::create(AssetPathLookup::getAssetPath("image/ui/9_text_field.png"));
    EditBoxExtend* box = field ? EditBoxExtend::create(engine::Size(contents_->getSize().width - 40.f, 60.f), field) : nullptr;
    if (box == nullptr) return nullptr;
    box->setPosition(contents_->getSize().width / 2.f, y);
    box->setFont(AssetPathLookup::getAssetPath("fonts/rounded-x-mplus-1c-medium.ttf"), 28);
    box->setFontColor(engine::Rgba(0, 0, 0, 255));
    box->setMaxLength(maxLength);
    box->setInputMode(engine::TextField::InputMode::SingleLine);
    box->setDelegate(this);
    contents_->addChild(box);
    return box;
}

// Checks lengths only; whether the pair is right is decided by the verification. The limits are
// inclusive and compare the width StringUtil counts, not the number of bytes. An empty ID fails,
// as does a password shorter than the minimum.
bool InputMigrationCodeState::isEntryComplete(const std::string& id, const std::string& password) {
    const int idWidth = StringUtil::lengthByUsingZengaku(id);
    const int passwordWidth = StringUtil::lengthByUsingZengaku(password);
    return idWidth >= 1 && idWidth <= MAX_ID_LENGTH && passwordWidth >= MINIMUM_MIGRATION_PASSWORD &&
           passwordWidth <= PASSWORD_LENGTH;
}

void InputMigrationCodeState::textChanged(engine::TextField* field, const std::string& text) {
    (void)field;
    (void)text;
    // Either box may have changed, so both are read again instead of using the text passed in.
    if (auto* ok = dynamic_cast<CommonButton*>(contents_->getChildByTag(TAG_OK)))
        ok->setActive(isEntryComplete(idBox_->getText(), passwordBox_->getText()));
}

bool InputMigrationCodeState::keyboardOpening() const {
    return idBox_->getLoadingKeyboard() || passwordBox_->getLoadingKeyboard();
}

void InputMigrationCodeState::update(float dt) {
    (void)dt;
    // The event is taken off before the keyboard check, so a tap on OK or close while a keyboard
    // is opening is dropped, not carried out later.
    const StateEvent e = popEvent();
    if (e.event != EVENT_CLOSE && e.event != EVENT_OK) return;
    if (keyboardOpening()) return;
    if (e.event == EVENT_CLOSE) {
        SE::play("se_close", 0.2f);
        // The state is popped from AnimOut's callback, not right away, so the window can play its
        // closing animation.
        AnimOut([] { StateManager::getInstance()->popState(); });
        return;
    }
    SE::play("se_yes", 0.5f);
    engine::Weak<InputMigrationCodeState> self(this);
    StateManager::getInstance()->pushState(
        ConfirmDialog::create(MasterGameTextModel::get("txt_warning_import_data"), true, GRAVITY_DEFAULT),
        [self](StateEvent answer) {
            InputMigrationCodeState* s = self.get();
            // Any answer but yes goes back to the entry with both texts as they were.
            if (s == nullptr || answer.event != ConfirmDialog::EVENT_CONFIRM_YES) return;
            // The spinner goes up before the request starts, because both outcomes act on the top
            // state: success pops it and failure replaces it.
            StateManager::getInstance()->pushState(LoadingState::create(LoadingState::TYPE_CENTER_DIMMED), nullptr);
            s->eventVerifyMigrationCode();
        });
}

void InputMigrationCodeState::eventVerifyMigrationCode() {
    engine::Weak<InputMigrationCodeState> self(this);
    tarnix::Payment::getInstance()->verifyMigrationCode(
        idBox_->getText(), passwordBox_->getText(),
        [self](tarnix::MigrationCodeVerifyResult result) {
            InputMigrationCodeState* s = self.get();
            if (s == nullptr) return;
            // Stored because requestUserInfo's callback, which runs later, passes it on to
            // ConfirmImportDataState.
            s->verified_ = result;
            StateManager::getInstance()->popState();  // the spinner
            s->requestUserInfo(s->verified_.sourceXUID());
        },
        [](int, std::string) {
            // Whatever the SDK says: the entries are wrong; the spinner makes way for the message.
            StateManager::getInstance()->setState(
                MessageDialog::create(MasterGameTextModel::get("txt_msg_wrong_id_password"), true, GRAVITY_DEFAULT),
                nullptr);
        });
}

// Percent-encodes the ID byte by byte, so a character such as & can't start another query
// parameter. Letters, digits and - _ . ~ stay as they are; "a b" becomes "a%20b", as a space is
// 0x20 and gives the digits 2 and 0.
std::string InputMigrationCodeState::getUserProfileUrl(const std::string& userId) {
    static const char* kHex = "0123456789ABCDEF";
    std::string encoded;
    // The bytes must be unsigned: 0xE3 then gives 14 and 3, "%E3", where a signed char would shift
    // to a negative index into kHex.
    for (unsigned char c : userId) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 15];
        }
    }
    return "gameweb/profile/summary/get?user_id=" + encoded;
}

void InputMigrationCodeState::requestUserInfo(const std::string& userId) {
    engine::Weak<InputMigrationCodeState> self(this);
    UserDataManager::getInstance()->requestGameServerAsyncFullAction(
        getUserProfileUrl(userId), 1, nullptr,
        [self](int status, std::shared_ptr<json_t> json) {
            InputMigrationCodeState* s = self.get();
            if (s == nullptr || status != 0) return;
            // A missing body, a missing summary or one that is not an object all end as null here,
            // and the type check below turns them into the same error message. A number sent as
            // 12.0 is a real in Jansson, not an integer, and fails too.
            json_t* summary = json ? json_object_get(json.get(), "profile_summary") : nullptr;
            json_t* name = json_is_object(summary) ? json_object_get(summary, "name") : nullptr;
            json_t* floor = json_is_object(summary) ? json_object_get(summary, "max_cleared_floor") : nullptr;
            json_t* coins = json_is_object(summary) ? json_object_get(summary, "coins") : nullptr;
            if (!json_is_string(name) || !json_is_integer(floor) || !json_is_integer(coins)) {
                // No account to confirm: the player stays on the entry and may try again.
                if (MessageDialog* error = MessageDialog::create(
                        MasterGameTextModel::get("txt_network_error_common"), true, GRAVITY_DEFAULT))
                    StateManager::getInstance()->pushState(error, nullptr);
                return;
            }
            // Copies the name, since json_string_value points into the JSON object. Floor and
            // coins are both int, so swapping them would still compile; keep the order that
            // ConfirmImportDataState expects.
            const auto profile = std::make_tuple(std::string(json_string_value(name)),
                                                 static_cast<int>(json_integer_value(floor)),
                                                 static_cast<int>(json_integer_value(coins)));
            StateManager::getInstance()->pushState(ConfirmImportDataState::create(s->verified_, profile), nullptr);
        },
        true, true, true);
}

void InputMigrationCodeState::setDelegates(bool on) { attachDelegate(this, {idBox_, passwordBox_}, on); }

void InputMigrationCodeState::attachDelegate(engine::TextFieldDelegate* delegate,
                                             std::initializer_list<EditBoxExtend*> boxes, bool on) {
    for (EditBoxExtend* box : boxes) {
        if (box == nullptr) continue;
        if (on) {
            box->setDelegate(delegate);
        } else if (box->getDelegate() == delegate) {
            box->setDelegate(nullptr);
        }
    }
}

void InputMigrationCodeState::onExit() {
    // Paired with onResume, which attaches the boxes again. Without that, typing would no longer
    // reach textChanged and OK would stay in its last state.
    setDelegates(false);
    State::onExit();
    eventDispatcher()->setEnabled(false);
}

void InputMigrationCodeState::onResume() {
    State::onResume();
    setDelegates(true);
    eventDispatcher()->setEnabled(true);
}

}  // namespace tovra
