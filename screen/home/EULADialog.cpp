/*
 * Asks the player to accept the terms of use, with side ways to read them or to enter a migration
 * code. The buttons post events that update polls; the terms page and the code entry are pushed on
 * top while this dialog waits beneath. OK fades the contents, then consentDidClick records the
 * consent with the title state, shrinks the dialog and announces the acceptance through the event
 * manager.
 */
#include "screen/home/EULADialog.h"

#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "app/EventManager.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "app/WebViewState.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/home/InputMigrationCodeState.h"
#include "screen/home/TitleState.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/MessageButton.h"
#include "ui/WindowFactory.h"

namespace tovra {

namespace {
constexpr int kPulseTag = 7;
}  // namespace

EULADialog* EULADialog::create() { return engine::twoPhaseCreate(new EULADialog()); }

bool EULADialog::init() {
    if (!initView(false)) return false;
    contents_ = engine::Node::create();
    if (contents_ == nullptr) return false;
    contents_->setTag(TAG_CONTENTS);
    // Children are placed relative to this point: the OK button at (0, -410) stands at (320, 70)
    // and the left link at (-210, 440) at (110, 920).
    contents_->setPosition(320.f, 480.f);
    // Lets the fades on `contents_` reach the window, text and buttons inside it.
    contents_->setCascadeOpacityEnabled(true);
    addChild(contents_);

    if (engine::SlicedSprite* window = WindowFactory::createWhiteWindow(250)) {
        window->setPosition(0.f, -210.f);
        contents_->addChild(window);
        const engine::Size size = window->getContentSize();
        if (DefaultLabel* text = DefaultLabel::create(MasterGameTextModel::get("txt_confirm_eula"), 28.f)) {
            text->setDimensions(size.width - 40.f, 230.f);
            text->setAlignment(engine::TextHAlignment::Left, engine::TextVAlignment::Top);
            // The text box is 40 narrower than the window. In a window 250 high its centre lies at
            // 120, so the 230 high box spans 5 to 235.
            text->setPosition(size.width / 2.f, size.height - 130.f);
            window->addChild(text);
        }
    }
    const struct {
        const char* text;
        int event;
        float x;
    } buttons[] = {{"txt_eula", EVENT_OPEN_EULA, -210.f}, {"txt_migrate2", EVENT_MIGRATION, 210.f}};
    for (const auto& b : buttons) {
        MessageButton* button = MessageButton::create(MasterGameTextModel::get(b.text), b.event, engine::Size(200, 50));
        if (button == nullptr) return false;
        button->setFontSize(24);
        button->setColor(ColorCode::TEXT);
        button->setPosition(b.x, 440.f);
        contents_->addChild(button);
    }
    okButton_ = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_ok.png"), EVENT_OK);
    if (okButton_ == nullptr) return false;
    okButton_->setTag(TAG_OK);
    okButton_->setPosition(0.f, -410.f);
    contents_->addChild(okButton_);
    // One round takes 0.8 s, 0.4 s down to normal size and 0.4 s up to 1.15. The tag lets the OK
    // handler stop the pulse alone.
    engine::Action* pulse = engine::act::repeatForever(engine::act::sequence(
        {engine::act::ease(engine::EaseKind::QuartOut, engine::act::scaleTo(0.4f, 1.0f)),
         engine::act::ease(engine::EaseKind::QuartIn, engine::act::scaleTo(0.4f, 1.15f))}));
    pulse->setTag(kPulseTag);
    okButton_->runAction(pulse);

    contents_->setOpacity(0);
    contents_->runAction(Between::to(contents_, "alpha:1", 0.3f, 12));
    AnimIn(nullptr);
    scheduleUpdate();
    return true;
}

void EULADialog::update(float dt) {
    (void)dt;
    switch (popEvent().event) {
    case EVENT_OPEN_EULA:
        openEulaDidClick();
        break;
    case EVENT_MIGRATION:
        migrationDidClick();
        break;
    case EVENT_OK: {
        SE::play("se_yes", 0.5f);
        okButton_->stopActionByTag(kPulseTag);
        engine::Weak<EULADialog> self(this);
        // Consent is handled at the end of the 0.3 s fade, not at the tap, and only if the dialog
        // still exists. AnimOut runs beside it and needs no callback of its own.
        contents_->runAction(engine::act::sequence({Between::to(contents_, "alpha:0", 0.3f, 12), engine::act::call([self] {
                                                        if (EULADialog* d = self.get()) d->consentDidClick();
                                                    })}));
        AnimOut(nullptr);
        break;
    }
    default:
        break;
    }
}

// Runs after the contents have faded. The run is recorded first and the event is posted once the
// 0.3 s shrink ends, about 0.6 s after the tap, so listeners find the title state already updated.
void EULADialog::consentDidClick() {
    TitleState::setRunAlready();
    runAction(engine::act::sequence({engine::act::ease(engine::EaseKind::RateIn, engine::act::scaleTo(0.3f, 0.f), 0.5f),
                                     engine::act::call([] {
                                         EventManager::getInstance()->setEvent(EVENT_TERMS_ACCEPTED, 0);
                                     })}));
}

void EULADialog::openEulaDidClick() {
    WebViewState::pushWebViewState(WebViewState::CONTENT_TYPE_TERMS);
}

void EULADialog::migrationDidClick() {
    InputMigrationCodeState* entry = InputMigrationCodeState::create();
    // Tested before the OK button is hidden, so a failed creation leaves the dialog usable.
    if (entry == nullptr) return;
    okButton_->setVisible(false);
    engine::Weak<EULADialog> self(this);
    // OK comes back whatever event the code entry ends with; the weak reference covers a dialog
    // removed in the meantime.
    StateManager::getInstance()->pushState(entry, [self](StateEvent) {
        if (EULADialog* d = self.get()) d->okButton_->setVisible(true);
    });
}

}  // namespace tovra
