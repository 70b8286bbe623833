/*
 * Builds the code dialog on top of YesNoDialog, keeps yes in step with the typed text and lets one
 * request run at a time. The field reports each change to textChanged, and takeCodeToSend hands
 * the code to the subclass and sets the waiting flag. While that flag is set, both sending and
 * closing are refused, until restoreButtons clears it.
 */
#include "ui/CodeInputDialog.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/SlicedSprite.h"
#include "ui/CircleButton.h"
#include "ui/DefaultLabel.h"
#include "ui/Dialog.h"
#include "ui/EditBoxExtend.h"

namespace tovra {

// A callback that has already locked the token keeps the bool alive past this point, so it must
// read false here and not rely on expiry alone.
CodeInputDialog::~CodeInputDialog() {
    *alive_ = false;
    if (field_ != nullptr && field_->getDelegate() == this) field_->setDelegate(nullptr);
}

bool CodeInputDialog::initCodeInput(const std::string& question, int maxBytes, int fieldLength) {
    maxBytes_ = maxBytes;
    if (!YesNoDialog::init(true, question, true, GRAVITY_DEFAULT)) return false;
    for (engine::Node* n : {static_cast<engine::Node*>(dialog), static_cast<engine::Node*>(yesButton),
                            static_cast<engine::Node*>(noButton)}) {
        if (n != nullptr) n->setPositionY(n->getPositionY() + 50.f);
    }
    // The field starts empty, so yes stays off until textChanged sees a usable length.
    if (yesButton != nullptr) yesButton->setEnabled(false);
    SE::play("se_open", 0.2f, 0);
    if (dialog == nullptr) return false;
    const float width = dialog->getContentSize().width;

    engine::SlicedSprite* frame =
        engine::SlicedSprite::create(AssetPathLookup::getAssetPath("image/ui/9_text_field.png"));
    field_ = frame ? EditBoxExtend::create(engine::Size(536, 82), frame) : nullptr;
    if (field_ != nullptr) {
        field_->setPosition(width * 0.5f, -70.f);
        field_->setFontColor(engine::Rgba(0, 0, 0, 255));
        field_->setFont(AssetPathLookup::getAssetPath("fonts/rounded-x-mplus-1c-medium.ttf"), 46);
        field_->setText("");
        field_->setMaxLength(fieldLength);
        field_->setInputMode(engine::TextField::InputMode::SingleLine);
        field_->setReturnType(engine::TextField::ReturnType::Done);
        field_->setDelegate(this);
        field_->setTag(TAG_FIELD);
        dialog->addChild(field_);
    }
    warning_ = DefaultLabel::create("", 24.f);
    if (warning_ != nullptr) {
        warning_->setHorizontalAlignment(engine::TextHAlignment::Center);
        // Anchored at its lower edge, which stays at y -10, so a taller text grows upwards, away
        // from the field.
        warning_->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        // Centred like the field it warns about.
        warning_->setPosition(width * 0.5f, -70.f + 60.f);
        warning_->setColor(ColorCode::RED);
        warning_->setTag(TAG_WARNING);
        dialog->addChild(warning_);
    }
    auto warning = TemplateModel::create(MasterGameTextModel::get("txt_warning_char_length"));
    warning->assign("#1#", maxBytes);
    warningText_ = warning->toString();
    return true;
}

bool CodeInputDialog::keyboardMoving() const { return field_ != nullptr && field_->getLoadingKeyboard(); }

void CodeInputDialog::textChanged(engine::TextField*, const std::string& text) {
    // size() counts bytes, not characters: with a limit of 10, four characters of three bytes each
    // make 12, so yes goes off and the warning shows. Empty text also turns yes off, but without a
    // warning.
    const size_t n = text.size();
    if (yesButton != nullptr) yesButton->setEnabled(n >= 1 && n <= size_t(maxBytes_));
    if (warning_ != nullptr) warning_->setString(n > size_t(maxBytes_) ? warningText_ : "");
}

std::string CodeInputDialog::takeCodeToSend() {
    // The tests come before any change, so an empty result leaves the buttons and the flag as they
    // were.
    if (keyboardMoving() || waiting_ || field_ == nullptr) return "";
    const std::string code = field_->getText();
    // An empty or over-long code is never sent.
    if (code.empty() || code.size() > size_t(maxBytes_)) return "";
    if (yesButton != nullptr) yesButton->animOut();
    if (noButton != nullptr) noButton->animOut();
    waiting_ = true;
    return code;
}

void CodeInputDialog::restoreButtons() {
    waiting_ = false;
    if (yesButton != nullptr) yesButton->animIn();
    if (noButton != nullptr) noButton->animIn();
}

void CodeInputDialog::no() {
    if (keyboardMoving() || waiting_) return;
    if (yesButton != nullptr) yesButton->animOut();
    if (noButton != nullptr) noButton->animOut();
    // The state is popped in the callback given to AnimOut, and the lambda captures nothing, so it
    // holds no pointer to this dialog.
    AnimOut([] { StateManager::getInstance()->popState(); });
}

void CodeInputDialog::onExit() {
    if (field_ != nullptr && field_->getDelegate() == this) field_->setDelegate(nullptr);
    eventDispatcher()->setEnabled(false);
    YesNoDialog::onExit();
}

void CodeInputDialog::onResume() {
    // Takes back the delegate role that onExit gave up; without it typing would no longer update
    // yes or the warning.
    if (field_ != nullptr) field_->setDelegate(this);
    eventDispatcher()->setEnabled(true);
    YesNoDialog::onResume();
}

}  // namespace tovra
