#include "screen/social/TowerCodeInputDialog.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "bridge/device/BridgeAndroid.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "model/PlayerModel.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/social/TowerCodeSuccessDialog.h"
#include "ui/CircleButton.h"
#include "ui/DefaultLabel.h"
#include "ui/Dialog.h"
#include "ui/EditBoxExtend.h"
#include "ui/MessageButton.h"

namespace tovra {

TowerCodeInputDialog* TowerCodeInputDialog::create(InputType type) {
    return engine::twoPhaseCreate(new TowerCodeInputDialog(), [&](TowerCodeInputDialog* d) { return d->init(type); });
}

TowerCodeInputDialog::~TowerCodeInputDialog() {
    *alive_ = false;
    if (field_ != nullptr && field_->getDelegate() == this) field_->setDelegate(nullptr);
}

bool TowerCodeInputDialog::init(InputType type) {
    inputType_ = type;
    std::string question;
    std::string caption;
    if (type == INPUT_TYPE_REGISTER) {
        question = MasterGameTextModel::get("txt_tower_code_dialog");
        caption = MasterGameTextModel::get("txt_tower_code_copy");
        auto warning = TemplateModel::create(MasterGameTextModel::get("txt_warning_char_length"));
        warning->assign("#1#", MAX_CODE_BYTES);
        warningText_ = warning->toString();
    }
    if (!YesNoDialog::init(true, question, true, GRAVITY_DEFAULT)) return false;
    for (engine::Node* n : {static_cast<engine::Node*>(dialog), static_cast<engine::Node*>(yesButton),
                            static_cast<engine::Node*>(noButton)}) {
        if (n != nullptr) n->setPositionY(n->getPositionY() + 50.f);
    }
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
        field_->setMaxLength(FIELD_MAX_LENGTH);
        field_->setInputMode(engine::TextField::InputMode::SingleLine);
        field_->setReturnType(engine::TextField::ReturnType::Done);
        field_->setDelegate(this);
        field_->setTag(TAG_FIELD);
        dialog->addChild(field_);
    }
    warning_ = DefaultLabel::create("", 24.f);
    if (warning_ != nullptr) {
        warning_->setHorizontalAlignment(engine::TextHAlignment::Center);
        warning_->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        // Centred like the field it warns about.
        warning_->setPosition(width * 0.5f, -70.f + 60.f);
        warning_->setColor(ColorCode::RED);
        warning_->setTag(TAG_WARNING);
        dialog->addChild(warning_);
    }
    if (DefaultLabel* label = DefaultLabel::create(caption, 22.f)) {
        label->setColor(ColorCode::GRAY_TEXT);
        label->setPosition(width * 0.5f, -380.f);
        label->setTag(TAG_CAPTION);
        dialog->addChild(label, 10);
    }
    if (MessageButton* own = MessageButton::create(UserDataManager::getInstance()->getTowerCode(), EVENT_COPY,
                                                   engine::Size(220, 80))) {
        own->setPosition(width * 0.5f, -450.f);
        own->setTag(TAG_OWN_CODE);
        dialog->addChild(own, 10);
    }
    AnimIn({});
    return true;
}

bool TowerCodeInputDialog::keyboardMoving() const { return field_ != nullptr && field_->getLoadingKeyboard(); }

void TowerCodeInputDialog::textChanged(engine::TextField*, const std::string& text) {
    // Counted in bytes, as the server limits the code.
    const size_t n = text.size();
    if (yesButton != nullptr) yesButton->setEnabled(n >= 1 && n <= MAX_CODE_BYTES);
    if (warning_ != nullptr) warning_->setString(n > MAX_CODE_BYTES ? warningText_ : "");
}

void TowerCodeInputDialog::update(float dt) {
    YesNoDialog::update(dt);
    if (takePending(*this, EVENT_COPY)) {
        BridgeAndroid::getInstance()->copyToPasteBoard(UserDataManager::getInstance()->getTowerCode());
    }
}

void TowerCodeInputDialog::yes() {
    if (keyboardMoving() || waiting_ || field_ == nullptr) return;
    const std::string code = field_->getText();
    if (code.empty() || code.size() > MAX_CODE_BYTES) return;
    if (yesButton != nullptr) yesButton->animOut();
    if (noButton != nullptr) noButton->animOut();
    if (inputType_ != INPUT_TYPE_REGISTER) return;
    waiting_ = true;
    std::weak_ptr<bool> alive = alive_;
    engine::RefPtr<TowerCodeInputDialog> keep(this);
    UserDataManager::getInstance()->registerTowerCodeAsync(
        code, [this, alive, keep](int status, std::shared_ptr<PlayerModel> owner) {
            if (alive.expired()) return;
            if (status == 0 && owner) {
                AnimOut([this, owner] {
                    TowerCodeSuccessDialog* success = TowerCodeSuccessDialog::create(owner);
                    if (success != nullptr) {
                        StateManager::getInstance()->setState(success, getCallback());
                    } else {
                        StateManager::getInstance()->popState();
                    }
                });
                return;
            }
            // The request layer has shown the error; the code stays for correction.
            waiting_ = false;
            if (yesButton != nullptr) yesButton->animIn();
            if (noButton != nullptr) noButton->animIn();
        });
}

void TowerCodeInputDialog::no() {
    if (keyboardMoving() || waiting_) return;
    if (yesButton != nullptr) yesButton->animOut();
    if (noButton != nullptr) noButton->animOut();
    AnimOut([] { StateManager::getInstance()->popState(); });
}

void TowerCodeInputDialog::onExit() {
    if (field_ != nullptr && field_->getDelegate() == this) field_->setDelegate(nullptr);
    eventDispatcher()->setEnabled(false);
    YesNoDialog::onExit();
}

void TowerCodeInputDialog::onResume() {
    if (field_ != nullptr) field_->setDelegate(this);
    eventDispatcher()->setEnabled(true);
    YesNoDialog::onResume();
}

}  // namespace tovra
