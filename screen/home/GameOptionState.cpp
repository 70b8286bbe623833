/*
 * Shows the option rows and applies each change as its event arrives. assign() builds a row whose
 * tick box posts the row's event with 1 for on or 0 for off; update() takes one event per call,
 * stores the new value and applies it. The row index doubles as the box's tag, which is how
 * getToggle() finds it again after a login. Closing sets leaving_, after which no further event is
 * read.
 */
#include "screen/home/GameOptionState.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/BGM.h"
#include "app/ColorCode.h"
#include "app/LoadingState.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/ScenarioManager.h"
#include "manager/SocialManager.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/Director.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/home/SelectLanguageDialog.h"
#include "store/UserSettingManager.h"
#include "ui/DefaultLabel.h"
#include "ui/MessageButton.h"
#include "ui/ToggleButton.h"
#include "ui/Window.h"

namespace tovra {

namespace {
constexpr float kWindowHeight = 636.f;

// The interval is in seconds per frame: 1/60 when fast, otherwise 1/30, so switching the option
// off halves the frame rate.
void setFrameInterval(bool fast) { engine::Director::instance()->setAnimationInterval(fast ? 1.0 / 60.0 : 1.0 / 30.0); }
}  // namespace

GameOptionState* GameOptionState::create() { return engine::twoPhaseCreate(new GameOptionState()); }

bool GameOptionState::init() {
    if (!initView(true)) return false;
    const float width = static_cast<float>(Window::DEFAULT_WINDOW_WIDTH2);
    window_ = Window::create(engine::Size(width, kWindowHeight));
    if (window_ == nullptr) return false;
    window_->setPosition(320.f, 405.f);
    window_->addCloseButton(EVENT_CLOSE);
    addChild(window_);
    UserSettingManager* options = UserSettingManager::getInstance();
    assign(window_, ROW_FPS, "image/ui/icon_clock.png", MasterGameTextModel::get("txt_60_fps"), EVENT_FPS,
           options->getfastFPS());
    assign(window_, ROW_SOCIAL, "image/ui/btn_facebook.png", "Facebook", EVENT_SOCIAL,
           SocialManager::getInstance()->isLogin(SocialManager::SERVICE_FACEBOOK));
    assign(window_, ROW_BGM, "image/ui/icon_bgm.png", "BGM", EVENT_BGM, options->getBGM());
    assign(window_, ROW_SE, "image/ui/icon_sound.png", "SE", EVENT_SE, options->getSE());
    // assign() returns nothing and skips a box it could not create; this check turns such a gap
    // into a failed init().
    for (int row = ROW_FPS; row <= ROW_SE; ++row) {
        if (getToggle(row) == nullptr) return false;
    }
    // The language choice is not offered: the button shows the language and stays disabled.
    languageButton_ = MessageButton::create("no language", EVENT_LANGUAGE, engine::Size(width - 48.f, 80.f));
    if (languageButton_ == nullptr) return false;
    languageButton_->setPosition(width / 2.f, static_cast<float>(Window::FOOTER_HEIGHT + 72));
    languageButton_->setEnabled(false);
    window_->addChild(languageButton_);
    setWindow(window_);
    AnimIn(nullptr);
    return true;
}

void GameOptionState::assign(engine::Node* node, int index, const std::string& icon, const std::string& label,
                             int event, bool ticked) {
    // Rows go downwards in steps of 96: row 0 lies at 556, row 1 at 460 and row 3 at 556 - 288 =
    // 268.
    const float y = static_cast<float>(556 - 96 * index);
    if (engine::Sprite* sprite = engine::Sprite::create(AssetPathLookup::getAssetPath(icon))) {
        sprite->setPosition(80.f, y);
        if (index == ROW_SOCIAL) sprite->setScale(0.67f);
        node->addChild(sprite);
    }
    if (DefaultLabel* text = DefaultLabel::create(label, 36)) {
        text->setAnchorPoint(engine::Vec2(0, 0.5f));
        text->setColor(ColorCode::TEXT);
        text->setPosition(130.f, y);
        node->addChild(text);
    }
    // Both positions of the box post the same event, and the value tells them apart: update()
    // reads 1 as switched on.
    ToggleButton* box = ToggleButton::create(AssetPathLookup::getAssetPath("image/ui/btn_checkbox.png"),
                                             AssetPathLookup::getAssetPath("image/ui/icon_check.png"), event, event,
                                             1, 0);
    if (box == nullptr) return;
    box->setPosition(508.f, y);
    box->setToggle(ticked);
    box->setTag(index);
    // The sound-effects box gives no tap sound of its own; update() plays one when effects are
    // switched on, so switching them off stays silent.
    if (index == ROW_SE) box->setIsSound(false);
    node->addChild(box);
}

ToggleButton* GameOptionState::getToggle(int row) const {
    // Gives null before the window exists, when no child has this tag, or when the child is not a
    // tick box.
    return window_ ? dynamic_cast<ToggleButton*>(window_->getChildByTag(row)) : nullptr;
}

void GameOptionState::refreshLanguage() {
    if (languageButton_ != nullptr) {
        // Locale 0 shows Japanese; every other value shows English. The text set at creation is a
        // placeholder that onEnter() replaces.
        languageButton_->setText(UserSettingManager::getInstance()->getLocale() == 0 ? "日本語" : "English");
    }
}

void GameOptionState::onEnter() {
    State::onEnter();
    refreshLanguage();
}

void GameOptionState::onExit() { State::onExit(); }

void GameOptionState::onResume() {
    State::onResume();
    refreshLanguage();
}

// Covers the screen with a loading state while the login runs. The answer may come after either
// state has gone, so both are held weakly.
void GameOptionState::loginSocial() {
    LoadingState* loading = LoadingState::create(1);
    if (loading != nullptr) StateManager::getInstance()->pushState(loading, nullptr);
    engine::Weak<GameOptionState> self(this);
    engine::Weak<LoadingState> spinner(loading);
    SocialManager::getInstance()->login(SocialManager::SERVICE_FACEBOOK, [self, spinner](int status, std::string) {
        if (GameOptionState* s = self.get()) {
            // The tap has already ticked the box; the result decides what it finally shows, so a
            // failed or cancelled login (any status but 0) unticks it.
            if (ToggleButton* box = s->getToggle(ROW_SOCIAL)) box->setToggle(status == 0);
        }
        // The spinner goes in either case: now, or once a state pushed over it has closed.
        StateManager::getInstance()->closeState(spinner.get());
    });
}

void GameOptionState::update(float dt) {
    (void)dt;
    if (leaving_) return;
    UserSettingManager* options = UserSettingManager::getInstance();
    const StateEvent e = popEvent();
    switch (e.event) {
        case EVENT_FPS:
            options->setfastFPS(e.value == 1);
            // Storing the option does not change the running frame rate, so the interval is set
            // here as well.
            setFrameInterval(e.value == 1);
            break;
        case EVENT_SOCIAL:
            if (e.value == 1) {
                loginSocial();
            } else {
                SocialManager::getInstance()->logout(SocialManager::SERVICE_FACEBOOK);
            }
            break;
        case EVENT_BGM:
            options->setBGM(e.value == 1);
            if (e.value == 1) {
                // Muting is a volume of 0; the volume set here lifts it.
                BGM::play(ScenarioManager::getInstance()->checkHearableBgmHomeMain() ? "bgm_home" : "bgm_home_ambient");
                BGM::setVolume(MUSIC_VOLUME, 0);
            } else {
                // Switching off mutes the track rather than stopping it, so it can be heard again
                // at once; the stop waits for the close.
                BGM::setMute(true);
            }
            break;
        case EVENT_SE:
            options->setSE(e.value == 1);
            if (e.value == 1) SE::play("se_count", 0.15f);
            break;
        case EVENT_LANGUAGE:
            if (SelectLanguageDialog* dialog = SelectLanguageDialog::create()) {
                StateManager::getInstance()->pushState(dialog, nullptr);
            }
            break;
        case EVENT_CLOSE:
            // Keeps a second close event during the animation from popping another state.
            leaving_ = true;
            options->save();
            if (!options->getBGM()) BGM::stop(0);
            AnimOut([] { StateManager::getInstance()->popState(); });
            break;
        default:
            break;
    }
}

}  // namespace tovra
