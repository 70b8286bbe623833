#include "screen/home/CouponCodeInputDialog.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/StringUtil.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterCouponModel.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CircleButton.h"
#include "ui/DefaultLabel.h"
#include "ui/Dialog.h"
#include "ui/EditBoxExtend.h"
#include "ui/MessageDialog.h"

namespace tovra {

CouponCodeInputDialog* CouponCodeInputDialog::create() { return engine::twoPhaseCreate(new CouponCodeInputDialog()); }

CouponCodeInputDialog::~CouponCodeInputDialog() {
    *alive_ = false;
    if (field_ != nullptr && field_->getDelegate() == this) field_->setDelegate(nullptr);
}

bool CouponCodeInputDialog::init() {
    if (!YesNoDialog::init(true, MasterGameTextModel::get("txt_input_coupon_message"), true, GRAVITY_DEFAULT)) {
        return false;
    }
    for (engine::Node* n : {static_cast<engine::Node*>(dialog), static_cast<engine::Node*>(yesButton),
                            static_cast<engine::Node*>(noButton)}) {
        if (n != nullptr) n->setPositionY(n->getPositionY() + 50.f);
    }
    if (yesButton != nullptr) yesButton->setEnabled(false);
    SE::play("se_open", 0.2f);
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
        dialog->addChild(field_);
    }
    warning_ = DefaultLabel::create("", 24.f);
    if (warning_ != nullptr) {
        warning_->setHorizontalAlignment(engine::TextHAlignment::Center);
        warning_->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        warning_->setPosition(0.f, -70.f + 60.f);
        warning_->setColor(ColorCode::RED);
        dialog->addChild(warning_);
    }
    auto warning = TemplateModel::create(MasterGameTextModel::get("txt_warning_char_length"));
    warning->assign("#1#", MAX_CODE_BYTES);
    warningText_ = warning->toString();
    AnimIn({});
    return true;
}

bool CouponCodeInputDialog::keyboardMoving() const { return field_ != nullptr && field_->getLoadingKeyboard(); }

void CouponCodeInputDialog::textChanged(engine::TextField*, const std::string& text) {
    // Counted in bytes, as the server limits the code.
    const size_t n = text.size();
    if (yesButton != nullptr) yesButton->setEnabled(n >= 1 && n <= MAX_CODE_BYTES);
    if (warning_ != nullptr) warning_->setString(n > MAX_CODE_BYTES ? warningText_ : "");
}

void CouponCodeInputDialog::yes() {
    if (keyboardMoving() || waiting_ || field_ == nullptr) return;
    const std::string code = field_->getText();
    // An empty or over-long code is never sent.
    if (code.empty() || code.size() > MAX_CODE_BYTES) return;
    if (yesButton != nullptr) yesButton->animOut();
    if (noButton != nullptr) noButton->animOut();
    waiting_ = true;
    std::weak_ptr<bool> alive = alive_;
    engine::RefPtr<CouponCodeInputDialog> keep(this);
    UserDataManager::getInstance()->registerCouponCodeAsync(couponId_, code, [this, alive, keep](int status) {
        if (alive.expired()) return;
        if (status != 0) {
            // The request layer has shown the error; the code stays for correction.
            waiting_ = false;
            if (yesButton != nullptr) yesButton->animIn();
            if (noButton != nullptr) noButton->animIn();
            return;
        }
        if (yesButton != nullptr) yesButton->animOut();
        if (noButton != nullptr) noButton->animOut();
        AnimOut([this] {
            auto coupon = MasterCouponModel::create(couponId_);
            auto text = TemplateModel::create(MasterGameTextModel::get("txt_completed_coupon"));
            text->assign("#1#", StringUtil::truncate(coupon ? coupon->getName() : "", NAME_WIDTH, ".."));
            if (MessageDialog* done = MessageDialog::create(text->toString(), true, GRAVITY_DEFAULT)) {
                StateManager::getInstance()->setState(done, getCallback());
            } else {
                StateManager::getInstance()->popState();
            }
        });
    });
}

void CouponCodeInputDialog::no() {
    if (keyboardMoving() || waiting_) return;
    if (yesButton != nullptr) yesButton->animOut();
    if (noButton != nullptr) noButton->animOut();
    AnimOut([] { StateManager::getInstance()->popState(); });
}

void CouponCodeInputDialog::onExit() {
    if (field_ != nullptr && field_->getDelegate() == this) field_->setDelegate(nullptr);
    eventDispatcher()->setEnabled(false);
    YesNoDialog::onExit();
}

void CouponCodeInputDialog::onResume() {
    if (field_ != nullptr) field_->setDelegate(this);
    eventDispatcher()->setEnabled(true);
    YesNoDialog::onResume();
}

}  // namespace tovra
