/*
 * Runs a deck rename as a chain of steps, each started by the one before. Typing reaches reload
 * through textChanged, which records the last acceptable text in newName and switches the yes
 * button. Button events are picked up in update, where yes leads through submit and onVerdict to a
 * confirm dialog and then the rename request. The steps after submit run in callbacks that hold a
 * weak handle, so an answer that arrives once the dialog is gone does nothing. The closing flag
 * ends event handling once the dialog starts to leave.
 */
#include "screen/guardians/EditDeckNameDialog.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/GuardianDeckManager.h"
#include "master/MasterGameTextModel.h"
#include "model/GuardianDeckModel.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/home/UserNameDialog.h"
#include "ui/CommonButton.h"
#include "ui/ConfirmDialog.h"
#include "ui/DefaultLabel.h"
#include "ui/EditBoxExtend.h"
#include "ui/MessageDialog.h"
#include "ui/Window.h"

namespace tovra {

namespace {
constexpr const char* kEditFont = "fonts/rounded-x-mplus-1c-medium.ttf";
}  // namespace

EditDeckNameDialog* EditDeckNameDialog::create() { return engine::twoPhaseCreate(new EditDeckNameDialog()); }

bool EditDeckNameDialog::init() {
    if (!initDialog(true)) return false;
    const auto deck = GuardianDeckManager::getInstance()->getCurrentEditDeckModel();
    // With no deck being edited the dialog still opens, with an empty name to start from.
    startName = deck ? deck->getName() : std::string();
    newName = startName;
    dialogWindow = Window::create(engine::Size(584.f, 250.f));
    title = DefaultLabel::create(MasterGameTextModel::get("txt_set_deck_name"), 36.f);
    subtitle = DefaultLabel::create("", 24.f);
    engine::SlicedSprite* field = engine::SlicedSprite::create(AssetPathLookup::getAssetPath("image/ui/9_text_field.png"));
    editBox = field ? EditBoxExtend::create(engine::Size(536.f, 82.f), field) : nullptr;
    noButton = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_no.png"), EVENT_NO, 0, false);
    yesButton = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_yes.png"), EVENT_YES, 0, false);
    // One check covers the parts created above, so the layout below can use them without testing
    // each. A missing text field sprite also ends here, because editBox is then null.
    if (!dialogWindow || !title || !subtitle || !editBox || !noButton || !yesButton) return false;
    noButton->setName("no");
    yesButton->setName("yes");
    dialogWindow->setPosition(engine::Vec2(320.f, 480.f));
    addChild(dialogWindow);
    const float width = dialogWindow->getSize().width;
    title->setAnchorPoint(engine::Vec2(0.f, 0.f));
    title->setPosition(engine::Vec2(24.f, 170.f));
    title->setColor(ColorCode::TEXT);
    dialogWindow->addChild(title);
    subtitle->setAnchorPoint(engine::Vec2(0.f, 0.f));
    subtitle->setPosition(engine::Vec2(24.f, 140.f));
    subtitle->setColor(ColorCode::RED);
    dialogWindow->addChild(subtitle);
    editBox->setPosition(width / 2.f, 80.f);
    editBox->setFont(AssetPathLookup::getAssetPath(kEditFont), 46);
    editBox->setFontColor(engine::Rgba(0, 0, 0, 255));
    editBox->setMaxLength(NAME_MAX_WIDTH);
    editBox->setInputMode(engine::TextField::InputMode::SingleLine);
    editBox->setReturnType(engine::TextField::ReturnType::Done);
    editBox->setDelegate(this);
    // The box opens with the present name. That text equals startName, which reload refuses as
    // unchanged, so it matches the inactive yes button set below.
    editBox->setText(startName);
    dialogWindow->addChild(editBox);
    noButton->setPosition(engine::Vec2(width * 0.33f, -90.f));
    yesButton->setPosition(engine::Vec2(width * 0.66f, -90.f));
    yesButton->setActive(false);
    dialogWindow->addChild(noButton);
    dialogWindow->addChild(yesButton);
    setWindow(dialogWindow);
    AnimIn(nullptr);
    return true;
}

void EditDeckNameDialog::textChanged(engine::TextField* field, const std::string& text) {
    (void)field;
    reload(text);
}

// Text is accepted when it is valid and differs from startName. With a deck called "Alpha", typing
// "Alph" turns yes on and stores "Alph"; typing the last "a" again turns yes off and leaves
// newName at "Alph". So newName may lag behind the box, and it matches the typed text only while
// yes is active.
void EditDeckNameDialog::reload(const std::string& text) {
    if (UserNameDialog::isValidName(text, NAME_MAX_WIDTH) && text != startName) {
        yesButton->setActive(true);
        newName = text;
    } else {
        yesButton->setActive(false);
    }
    UserNameDialog::updateSubtitle(subtitle, text, NAME_MAX_WIDTH, NAME_MAX_WIDE_CHARS, false);
}

void EditDeckNameDialog::update(float dt) {
    (void)dt;
    // The event is taken before the closing test, so a tap made during the closing animation is
    // consumed and dropped.
    const StateEvent pending = popEvent();
    if (closing) return;
    switch (pending.event) {
    case EVENT_YES:
        // Besides an inactive button, a keyboard still loading blocks yes, since the text may not
        // be settled yet.
        if (editBox->getLoadingKeyboard() || !yesButton->getActive()) break;
        SE::play("se_yes", 0.5f);
        submit();
        break;
    case EVENT_NO:
        SE::play("se_no", 0.5f);
        close();
        break;
    default: break;
    }
}

void EditDeckNameDialog::submit() {
    // The lock stops further input while the name check is pending. screenLocked records it so
    // that onVerdict releases it exactly once.
    lockScreen(true);
    screenLocked = true;
    engine::Weak<EditDeckNameDialog> self(this);
    UserNameDialog::checkName(newName, [self](bool accepted) {
        if (EditDeckNameDialog* dialog = self.get()) dialog->onVerdict(accepted);
    });
}

// Unlocks first, on every path, because each outcome either shows another dialog or needs input
// here. The two refusals push a message and leave this dialog open with the typed text intact.
void EditDeckNameDialog::onVerdict(bool accepted) {
    if (screenLocked) {
        screenLocked = false;
        lockScreen(false);
    }
    engine::Weak<EditDeckNameDialog> self(this);
    // Undoes the setOperable(false) made before each message, once that message is dismissed.
    auto reopen = [self](StateEvent) {
        if (EditDeckNameDialog* dialog = self.get()) dialog->setOperable(true);
    };
    if (!accepted) {
        setOperable(false);
        StateManager::getInstance()->pushState(
            MessageDialog::create(MasterGameTextModel::get("txt_err_rename"), true, GRAVITY_DEFAULT), reopen);
        return;
    }
    // The label is a measuring probe and is not added to the dialog. A width of zero means the
    // text produced nothing visible at this size, although it passed the earlier checks.
    DefaultLabel* probe = DefaultLabel::create(newName, 24.f);
    if (!probe || probe->getContentSize().width <= 0.f) {
        setOperable(false);
        StateManager::getInstance()->pushState(
            MessageDialog::create(MasterGameTextModel::get("txt_invalid_name_message"), true, GRAVITY_DEFAULT), reopen);
        return;
    }
    // A copy, so the name shown for confirmation is the one sent, whatever newName holds later.
    const std::string name = newName;
    UserNameDialog::showConfirmChangeName(name, [self, name](StateEvent answer) {
        EditDeckNameDialog* dialog = self.get();
        if (!dialog || answer.event != ConfirmDialog::EVENT_CONFIRM_YES) return;
        GuardianDeckManager* decks = GuardianDeckManager::getInstance();
        // The deck is looked up again at the time of the answer, since it may have gone while the
        // question was open. In that case there is nothing to rename and the dialog just closes.
        const auto edited = decks->getCurrentEditDeckModel();
        if (!edited) {
            dialog->close();
            return;
        }
        // A renamed copy: the stored deck changes only through the server's answer.
        const auto renamed = edited->createCopy();
        renamed->setName(name);
        dialog->lockScreen(true);
        decks->requestGuardianDeckName(renamed, [self] {
            if (EditDeckNameDialog* d = self.get()) {
                d->lockScreen(false);
                d->close();
            }
        });
    });
}

void EditDeckNameDialog::close() {
    // A second call would start another closing animation and pop one more state, taking away the
    // screen underneath.
    if (closing) return;
    closing = true;
    AnimOut([] { StateManager::getInstance()->popState(); });
}

void EditDeckNameDialog::onExit() {
    // The delegate is cleared only if it is still this dialog, so a delegate set by other code
    // survives. onResume sets it again and re-enables the event dispatcher.
    if (editBox && editBox->getDelegate() == this) editBox->setDelegate(nullptr);
    State::onExit();
    eventDispatcher()->setEnabled(false);
}

void EditDeckNameDialog::onResume() {
    if (editBox) editBox->setDelegate(this);
    eventDispatcher()->setEnabled(true);
    State::onResume();
}

}  // namespace tovra
