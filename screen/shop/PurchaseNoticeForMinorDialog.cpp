/*
 * Shows the notice in two steps. init builds the window with its fixed texts and buttons and
 * starts the opening animation; when that ends, queryCurrencySign asks for the store country's
 * currency, and its answer leads to showLimits, which adds the two amounts. Both waits hold the
 * dialog by a weak reference, since it can be closed before either is over. Button events are
 * handled in update.
 */
#include "screen/shop/PurchaseNoticeForMinorDialog.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "app/WebViewState.h"
#include "master/MasterGameTextModel.h"
#include "model/PurchaseLimitationModel.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/shop/CountryManager.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/MessageButton.h"
#include "ui/Window.h"

namespace tovra {

namespace {

constexpr float kWidth = 590.f;
constexpr float kHeight = 680.f;
constexpr float kCentreX = kWidth / 2.f;

// Makes a centred line of text at height y of the window. The caller adds it to the window and has
// to check for null.
DefaultLabel* textLabel(const std::string& text, float y) {
    DefaultLabel* label = DefaultLabel::create(text, 28.f);
    if (label == nullptr) return nullptr;
    label->setColor(ColorCode::TEXT);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(engine::Vec2(kCentreX, y));
    return label;
}

}  // namespace

PurchaseNoticeForMinorDialog* PurchaseNoticeForMinorDialog::create() {
    return engine::twoPhaseCreate(new PurchaseNoticeForMinorDialog());
}

bool PurchaseNoticeForMinorDialog::init() {
    if (!State::init()) return false;
    window_ = Window::create(engine::Size(kWidth, kHeight));
    if (window_ == nullptr) return false;
    window_->setPosition(engine::Vec2(320.f, 455.f));
    window_->setTextHeader(MasterGameTextModel::get("s_pay_gem_list_notice_for_minor"), Window::CENTER, true);
    addChild(window_);

    if (DefaultLabel* body = DefaultLabel::create(MasterGameTextModel::get("s_pay_gem_list_notice_for_minor_body"), 28.f)) {
        // A width of 570 in the 590 wide window leaves a margin of 10 on each side. The anchor is
        // at the top edge, so longer text grows downwards from y 590.
        body->setDimensions(570.f, 250.f);
        body->setAlignment(engine::TextHAlignment::Left);
        body->setAnchorPoint(engine::Vec2(0.5f, 1.f));
        body->setPosition(engine::Vec2(kCentreX, 590.f));
        window_->addChild(body);
    }
    if (DefaultLabel* title = textLabel(MasterGameTextModel::get("s_pay_gem_list_limitation_month"), 375.f)) {
        window_->addChild(title);
    }
    // This line and the one at 130 enclose the age block: headings at 310 and 205, with the
    // amounts that showLimits adds later at 270 and 170.
    window_->addLine(350);
    if (DefaultLabel* young = textLabel(MasterGameTextModel::get("s_pay_gem_list_under_15"), 310.f)) {
        window_->addChild(young);
    }
    if (DefaultLabel* older = textLabel(MasterGameTextModel::get("s_pay_gem_list_16_19"), 205.f)) {
        window_->addChild(older);
    }
    window_->addLine(130);

    if (CommonButton* ok = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_ok.png"), EVENT_OK)) {
        ok->setPosition(engine::Vec2(kCentreX, 65.f));
        window_->addChild(ok);
    }
    if (MessageButton* terms = MessageButton::create(MasterGameTextModel::get("s_pay_gem_list_agreement"), EVENT_TERMS,
                                                     engine::Size(300.f, 80.f))) {
        terms->setFontSize(36);
        // The label is laid out large and then halved: font 36 appears as 18, and the 300 x 80
        // button as 150 x 40.
        terms->setScale(0.5f);
        if (terms->getLabel() != nullptr) terms->getLabel()->setColor(ColorCode::GRAY_TEXT);
        terms->setPosition(engine::Vec2(90.f, 35.f));
        window_->addChild(terms);
    }

    setWindow(window_);
    engine::Weak<PurchaseNoticeForMinorDialog> self(this);
    AnimIn([self] {
        if (PurchaseNoticeForMinorDialog* dialog = self.get()) dialog->queryCurrencySign();
    });
    return true;
}

void PurchaseNoticeForMinorDialog::onEnter() {
    State::onEnter();
    SE::play("se_click", 0.3f);
}

void PurchaseNoticeForMinorDialog::queryCurrencySign() {
    engine::Weak<PurchaseNoticeForMinorDialog> self(this);
    // The sign itself is ignored. The answer is needed as the signal that the currency is known,
    // because showLimits formats its prices through the same CountryManager.
    CountryManager::getInstance()->getCurrencySign([self](std::string) {
        if (PurchaseNoticeForMinorDialog* dialog = self.get()) dialog->showLimits();
    });
}

// Row i ties together rows[i], LIMIT_AGES[i] and getLimitLabel(i), so all three have to stay in
// the same order. Row 0, for example, takes the limit for age 15, puts its price in place of "#1#"
// and shows it at y 270 under tag 301. Labels are looked up by tag first, so a second call updates
// the amounts without adding new labels.
void PurchaseNoticeForMinorDialog::showLimits() {
    const struct {
        const char* textId;
        float y;
        int tag;
    } rows[2] = {{"s_pay_gem_list_limitation_month_under_15", 270.f, TAG_LIMIT_UNDER_16},
                 {"s_pay_gem_list_limitation_month_16_19", 170.f, TAG_LIMIT_UNDER_20}};
    for (int i = 0; i < 2; ++i) {
        auto text = TemplateModel::create(MasterGameTextModel::get(rows[i].textId));
        text->assign("#1#", CountryManager::getInstance()->formattedPrice(
                                PurchaseLimitationModel::getInstance()->getLimitation(LIMIT_AGES[i])));
        engine::Label* label = getLimitLabel(i);
        if (label == nullptr) {
            DefaultLabel* made = textLabel("", rows[i].y);
            // A label that cannot be made skips its own row only; the other amount is still shown.
            if (made == nullptr) continue;
            made->setTag(rows[i].tag);
            window_->addChild(made);
            label = made;
        }
        label->setString(text->toString());
    }
}

// Finds the label by its tag, not through a stored pointer. Until showLimits has added it, the
// lookup finds nothing and the result is null, as it is for a row other than 0 or 1.
engine::Label* PurchaseNoticeForMinorDialog::getLimitLabel(int row) const {
    if (window_ == nullptr || row < 0 || row > 1) return nullptr;
    return dynamic_cast<engine::Label*>(window_->getChildByTag(row == 0 ? TAG_LIMIT_UNDER_16 : TAG_LIMIT_UNDER_20));
}

void PurchaseNoticeForMinorDialog::update(float dt) {
    (void)dt;
    switch (popEvent().event) {
    case EVENT_TERMS:
        // The terms page is pushed on top, so the notice is still there when the page closes.
        WebViewState::pushWebViewState(WebViewState::CONTENT_TYPE_TERMS);
        break;
    case EVENT_OK:
        SE::play("se_yes", 0.5f);
        StateManager::getInstance()->popState();
        break;
    default:
        break;
    }
}

}  // namespace tovra
