/*
 * Shows the source account's data in a window and, on yes, runs the migration. init copies the
 * verification result and the profile summary into members, which the text helpers read while the
 * window is built and requestMigration reads later. update turns the two buttons into either a pop
 * or, after the window has animated out, the migration request. From then on the state stack
 * carries the flow: a spinner lies over this state, and the answer's message takes the spinner's
 * place.
 */
#include "screen/home/ConfirmImportDataState.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/LoadingState.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "app/TitleScene.h"
#include "bridge/Payment.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/Director.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/home/TitleState.h"
#include "ui/CircleButton.h"
#include "ui/DefaultLabel.h"
#include "ui/MessageDialog.h"
#include "ui/MoneyPanel.h"
#include "ui/Number.h"
#include "ui/Window.h"

namespace tovra {

ConfirmImportDataState* ConfirmImportDataState::create(const tarnix::MigrationCodeVerifyResult& verifyResult,
                                                       const ProfileSummary& profileSummary) {
    return engine::twoPhaseCreate(new ConfirmImportDataState(),
                                  [&](ConfirmImportDataState* s) { return s->init(verifyResult, profileSummary); });
}

// Reads verifyResult_, so it is meaningful only after init has stored it.
std::string ConfirmImportDataState::getUID() const {
    auto text = TemplateModel::create("#1#: #2#");
    text->assign("#1#", MasterGameTextModel::get("txt_id"));
    text->assign("#2#", verifyResult_.sourceXUID());
    return text->toString();
}

// Fills the floor, the second element of the summary tuple, into the localized format; like getUID
// it needs init to have run.
std::string ConfirmImportDataState::getFloors() const {
    auto text = TemplateModel::create(MasterGameTextModel::get("txt_floor_format"));
    text->assign("#1#", std::get<1>(profileSummary_));
    return text->toString();
}

bool ConfirmImportDataState::init(const tarnix::MigrationCodeVerifyResult& verifyResult,
                                  const ProfileSummary& profileSummary) {
    if (!State::init()) return false;
    // Stored before any label is made, because getUID and getFloors below read the members and not
    // the parameters.
    verifyResult_ = verifyResult;
    profileSummary_ = profileSummary;
    contents_ = Window::create(engine::Size(612, 470));
    if (contents_ == nullptr) return false;
    contents_->setPosition(320.f, 550.f);
    contents_->setTextHeader(MasterGameTextModel::get("txt_confirm_msg_data_import"), Window::LEFT, true);
    addChild(contents_);
    // Vertical positions are counted down from the top edge through h, so the rows keep their
    // distance from the header if the window's height changes.
    const float w = contents_->getSize().width;
    const float h = contents_->getSize().height;

    // A tag of 0 means that the label gets none, as for the user id line; a label that cannot be
    // created is skipped.
    auto centred = [&](const std::string& text, float y, int tag) {
        if (DefaultLabel* label = DefaultLabel::create(text, 28.f)) {
            label->setColor(ColorCode::TEXT);
            label->setPosition(w / 2.f, y);
            if (tag != 0) label->setTag(tag);
            contents_->addChild(label);
        }
    };
    centred(std::get<0>(profileSummary_), h - 100.f, TAG_NAME);
    centred(getUID(), h - 150.f, 0);
    contents_->addLine(static_cast<int>(h - 190.f));

    if (engine::Sprite* tower = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_tower.png"))) {
        tower->setPosition(50.f, h - 240.f);
        tower->setScale(0.7f);
        tower->setColor(ColorCode::TEXT);
        contents_->addChild(tower);
    }
    if (Number* floors = Number::create()) {
        floors->setAlign(Number::LEFT);
        floors->setString(getFloors());
        floors->setPosition(75.f, h - 235.f);
        floors->setScale(0.8f);
        floors->setTag(TAG_FLOORS);
        contents_->addChild(floors);
    }
    contents_->addLine(static_cast<int>(h - 290.f));
    if (MoneyPanel* gems = MoneyPanel::create(MoneyPanel::GEM, verifyResult_.balance().total(), MoneyPanel::LEFT, false, "")) {
        gems->setPosition(25.f, h - 335.f);
        contents_->addChild(gems);
    }
    contents_->addLine(static_cast<int>(h - 380.f));
    if (MoneyPanel* coins = MoneyPanel::create(MoneyPanel::COIN, std::get<2>(profileSummary_), MoneyPanel::LEFT, false, "")) {
        coins->setPosition(25.f, h - 415.f);
        coins->setTag(TAG_COINS);
        // The panel's number is reached through its tag because it is a child of the panel; the
        // test covers a panel without one.
        if (engine::Node* number = coins->getChildByTag(MoneyPanel::NUMBER_TAG)) number->setColor(ColorCode::WHITE);
        contents_->addChild(coins);
    }
    CircleButton* no = CircleButton::create(CircleButton::NO, EVENT_NO);
    CircleButton* yes = CircleButton::create(CircleButton::YES, EVENT_YES);
    // Unlike the decorations above, both buttons are required: without them the player could
    // neither confirm nor go back.
    if (no == nullptr || yes == nullptr) return false;
    // A negative y puts the buttons below the window's bottom edge. They are still its children,
    // so they move with it when it animates; at a width of 612 they stand at x 216 and 396.
    no->setPosition(w / 2.f - 90.f, -90.f);
    no->setTag(TAG_NO);
    yes->setPosition(w / 2.f + 90.f, -90.f);
    yes->setTag(TAG_YES);
    contents_->addChild(no);
    contents_->addChild(yes);

    setWindow(contents_);
    SE::play("se_open", 0.2f);
    AnimIn(nullptr);
    return true;
}

void ConfirmImportDataState::update(float dt) {
    (void)dt;
    switch (popEvent().event) {
    case EVENT_NO:
        SE::play("se_no", 0.5f);
        AnimOut([] { StateManager::getInstance()->popState(); });
        break;
    case EVENT_YES: {
        SE::play("se_yes", 0.5f);
        // The callback runs after the animation, when this state may be gone. The weak reference
        // turns that case into doing nothing, so no request is sent.
        engine::Weak<ConfirmImportDataState> self(this);
        AnimOut([self] {
            if (ConfirmImportDataState* s = self.get()) s->requestMigration();
        });
        break;
    }
    default:
        break;
    }
}

// The spinner is pushed before the request goes out, so both answers find it on top and replace it
// with setState. This state stays beneath it, which the failure path relies on.
void ConfirmImportDataState::requestMigration() {
    StateManager::getInstance()->pushState(LoadingState::create(LoadingState::TYPE_CENTER_DIMMED), nullptr);
    tarnix::Payment::getInstance()->requestMigration(
        verifyResult_,
        [] {
            MessageDialog* done =
                MessageDialog::create(MasterGameTextModel::get("txt_import_data_completed"), true, GRAVITY_DEFAULT);
            // Written before the message is shown, so they are in place by the time the title
            // scene is created.
            TitleState::setUserNameAlready();
            TitleState::setNeedFirstSetFaceAlready();
            TitleState::setRunAlready();
            // The imported account signs in from the beginning.
            StateManager::getInstance()->setState(done, [](StateEvent) {
                engine::Director::instance()->replaceScene(TitleScene::createScene());
            });
        },
        [self = engine::Weak<ConfirmImportDataState>(this)](int, std::string) {
            StateManager::getInstance()->setState(
                MessageDialog::create(MasterGameTextModel::get("txt_error_migration"), true, GRAVITY_DEFAULT),
                [self](StateEvent) {
                    // The confirmation's window is already out: back to the code entry.
                    if (self.get() == StateManager::getInstance()->getCurrent()) StateManager::getInstance()->popState();
                });
        });
}

}  // namespace tovra
