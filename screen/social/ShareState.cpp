/*
 * Shows a window of share buttons and carries each tap through to a result dialog. update() takes
 * one event at a time and hands it to share(), which raises the overlay, notes the event and calls
 * the service, in some cases after a text input. The outcome comes back through resultCallback()
 * to onShareResult(), which lowers the overlay, settles the star reward and pushes the dialog.
 * Callbacks hold a weak reference to alive_, so an answer that arrives after the screen is
 * destroyed is ignored. That works only while alive_ has no other lasting owner.
 */
#include "screen/social/ShareState.h"

#include "app/LoadingState.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "Classes/Util/AssetPathLookup.h"
#include "bridge/device/ShareMedia.h"
#include "manager/DungeonManager.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/social/InputTextState.h"
#include "ui/CommonButton.h"
#include "ui/MessageDialog.h"
#include "ui/MoneyPanel.h"
#include "ui/Window.h"

namespace tovra {

namespace {

constexpr float kButtonStep = 145.f;
constexpr float kButtonY = 160.f;
constexpr float kStarsY = 224.f;

}  // namespace

ShareState* ShareState::create(ShareType type, const std::string& text, const std::string& imagePath,
                               int starReward) {
    return engine::twoPhaseCreate(new ShareState(),
                                  [&](ShareState* s) { return s->init(type, text, imagePath, starReward, STYLE_IMAGE); });
}

// The single string here is the image path, not the text; for a share with text alone use
// createText.
ShareState* ShareState::create(ShareType type, const std::string& imagePath, int starReward) {
    return create(type, "", imagePath, starReward);
}

ShareState* ShareState::createText(ShareType type, const std::string& text, int starReward) {
    return engine::twoPhaseCreate(new ShareState(),
                                  [&](ShareState* s) { return s->init(type, text, "", starReward, STYLE_TEXT); });
}

ShareState::~ShareState() {
    *alive_ = false;
    // Still set only when the screen goes away during a share; this gives back the reference taken
    // in startSharing().
    if (overlay_ != nullptr) overlay_->release();
}

bool ShareState::init(ShareType type, const std::string& text, const std::string& imagePath, int starReward,
                      Style style) {
    if (!State::initView(false)) return false;
    shareType_ = type;
    shareText_ = text;
    imagePath_ = imagePath;
    starReward_ = starReward;
    sharing_ = false;
    rewarded_ = false;
    serviceCounts_ = false;
    lastEvent_ = 0;

    window_ = Window::create(engine::Size(Window::DEFAULT_WINDOW_WIDTH, 240));
    if (window_ == nullptr) return false;
    window_->setPosition(320.f, 135.f);
    window_->addCloseButtonWithBorder(EVENT_CLOSE);
    addChild(window_);
    setWindow(window_);

    // Both layouts are centred on x 302.5: four buttons stand at 85, 230, 375 and 520, three at
    // 157.5, 302.5 and 447.5.
    const float baseX = style == STYLE_IMAGE ? 85.f : 157.5f;
    auto addButton = [this](const char* texture, int event, float x) {
        if (CommonButton* b = CommonButton::create(AssetPathLookup::getAssetPath(texture), event)) {
            b->setPosition(x, kButtonY);
            b->setTag(event);
            window_->addChild(b);
        }
    };
    auto addStars = [this](int tag, float x) -> MoneyPanel* {
        MoneyPanel* stars = MoneyPanel::create(2, starReward_, 1, true, "");
        if (stars == nullptr) return nullptr;
        stars->setPosition(x, kStarsY);
        stars->setScale(0.8f);
        stars->setTag(tag);
        window_->addChild(stars);
        return stars;
    };
    addButton(FACEBOOK_ICON, EVENT_FACEBOOK, baseX);
    facebookStars_ = addStars(TAG_FACEBOOK_STARS, baseX);
    addButton(TWITTER_ICON, EVENT_TWITTER, baseX + kButtonStep);
    twitterStars_ = addStars(TAG_TWITTER_STARS, baseX + kButtonStep);
    addButton("image/ui/btn_mail.png", EVENT_MAIL, baseX + 2 * kButtonStep);
    if (style == STYLE_IMAGE) addButton("image/ui/btn_folder.png", EVENT_SAVE, baseX + 3 * kButtonStep);
    updateStarPoint();

    SE::play("se_open", 0.2f, 0);
    AnimIn({});
    return true;
}

// Has to run again whenever starReward_ or the shared mark changes, as nothing else updates the
// counters' visibility. A missing counter is skipped.
void ShareState::updateStarPoint() {
    const bool visible = starReward_ > 0 && !DungeonManager::getInstance()->getIsSocialShared();
    if (facebookStars_ != nullptr) facebookStars_->setVisible(visible);
    if (twitterStars_ != nullptr) twitterStars_->setVisible(visible);
}

void ShareState::update(float) {
    // The event is taken off before the sharing check, so a tap during a share is lost rather than
    // replayed afterwards.
    const StateEvent e = popEvent();
    if (e.event == 0) return;
    if (sharing_) return;  // a share is under way: dropped
    switch (e.event) {
        case EVENT_CLOSE:
            SE::play("se_close", 0.2f, 0);
            AnimOut([this] {
                // The reward flag is read when the closing animation ends, and the event is set
                // before this screen is popped.
                setEvent(EVENT_CLOSE, rewarded_ ? 1 : 0);
                StateManager::getInstance()->popState();
            });
            break;
        case EVENT_FACEBOOK:
        case EVENT_TWITTER:
        case EVENT_MAIL:
        case EVENT_KIVO:
        case EVENT_SAVE:
            share(e.event);
            break;
        default:
            break;
    }
}

// Copies the event and its reward flag at the time of the call, so a later share cannot change how
// this result is judged. Call it only after share() has set lastEvent_ and serviceCounts_.
SocialManager::ShareCallback ShareState::resultCallback() {
    std::weak_ptr<bool> alive = alive_;
    const int event = lastEvent_;
    const bool counts = serviceCounts_;
    return [this, alive, event, counts](int code, std::string message) {
        if (alive.expired()) return;
        onShareResult(event, counts, code, message);
    };
}

void ShareState::share(int event) {
    SocialManager* social = SocialManager::getInstance();
    // The overlay goes up first, so that a text input pushed later lies above it.
    startSharing();
    lastEvent_ = event;
    // Mail and saving to the device never earn the stars.
    serviceCounts_ = event == EVENT_FACEBOOK || event == EVENT_TWITTER || event == EVENT_KIVO;
    std::weak_ptr<bool> alive = alive_;
    switch (event) {
        case EVENT_FACEBOOK: {
            const std::string message = shareText_ + social->getAppLinks();
            // With a picture the post goes out directly; without one the player edits the message
            // first, and the text that comes back is what gets posted.
            if (!imagePath_.empty()) {
                social->shareMessage(shareType_, SocialManager::SERVICE_FACEBOOK, message, imagePath_,
                                     resultCallback());
                break;
            }
            auto result = resultCallback();
            showInputState("", message, FACEBOOK_ICON, [this, alive, result](const std::string& text) {
                if (alive.expired()) return;
                if (!text.empty()) {
                    SocialManager::getInstance()->shareMessage(shareType_, SocialManager::SERVICE_FACEBOOK, text,
                                                               "", result);
                }
                // An empty answer starts no share, so no result would follow to end this one.
                // Without this call sharing_ would stay true and update() would drop every later
                // event, the close button included.
                stopSharing();
            });
            break;
        }
        case EVENT_TWITTER: {
            const std::string message = shareText_ + social->getShortAppURL();
            auto result = resultCallback();
            showInputState(message, TWITTER_ICON, [this, alive, result](const std::string& text) {
                if (alive.expired()) return;
                if (!text.empty()) {
                    SocialManager::getInstance()->shareMessage(shareType_, SocialManager::SERVICE_TWITTER, text,
                                                               imagePath_, result);
                }
                stopSharing();
            });
            break;
        }
        case EVENT_MAIL:
            social->shareMessage(shareType_, SocialManager::SERVICE_MAIL, shareText_ + social->getShortAppURL(),
                                 imagePath_, resultCallback());
            break;
        case EVENT_KIVO:
            social->shareMessage(shareType_, SocialManager::SERVICE_KIVO, shareText_ + social->getShortAppURL(),
                                 imagePath_, resultCallback());
            break;
        case EVENT_SAVE: {
            auto result = resultCallback();
            ShareMedia::shareImageFile(imagePath_,
                                       [result](int code, const std::string& message) { result(code, message); });
            break;
        }
        default:
            break;
    }
}

void ShareState::startSharing() {
    // An overlay still held is reused, so two are never stacked. The extra reference keeps the
    // pointer valid for the comparison in stopSharing(), even if the state stack has let go of it.
    if (overlay_ == nullptr) {
        overlay_ = LoadingState::create(LoadingState::TYPE_CENTER_DIMMED);
        if (overlay_ != nullptr) {
            overlay_->retain();
            StateManager::getInstance()->pushState(overlay_, nullptr);
        }
    }
    // Set even when no overlay could be created, so that events are still dropped during the
    // share.
    sharing_ = true;
}

void ShareState::stopSharing() {
    if (overlay_ != nullptr) {
        StateManager* states = StateManager::getInstance();
        if (states->getCurrent() == overlay_) {
            // On top: it goes at once, so a result dialog pushed next is not shown over it.
            states->popState();
        } else {
            overlay_->done();  // covered (by the text input): it leaves once on top again
        }
        // Clearing the pointer with the release is what makes a second call harmless.
        overlay_->release();
        overlay_ = nullptr;
    }
    sharing_ = false;
}

void ShareState::showInputState(const std::string& titleText, const std::string& body, const std::string& iconPath,
                                InputAnswer answer) {
    InputTextState* input = InputTextState::create(iconPath, titleText, body, titleText.empty());
    if (input == nullptr) {
        // Answers as if the player had cancelled, so the caller still ends its share.
        if (answer) answer("");
        return;
    }
    // Held until the callback has read the typed text, which is why the text is copied before the
    // release. OK with nothing typed gives the same empty answer as leaving the input.
    input->retain();
    StateManager::getInstance()->pushState(input, [input, answer](StateEvent e) {
        const std::string text = e.event == InputTextState::EVENT_OK ? input->getInputText() : std::string();
        input->release();
        if (answer) answer(text);
    });
}

// Only the first newline splits and it is dropped: "A\nB\nC" gives the title "A" and the body
// "B\nC". Without a newline the whole message becomes the title and the body stays empty.
void ShareState::showInputState(const std::string& message, const std::string& iconPath, InputAnswer answer) {
    const size_t newline = message.find('\n');
    if (newline == std::string::npos) {
        showInputState(message, "", iconPath, std::move(answer));
    } else {
        showInputState(message.substr(0, newline), message.substr(newline + 1), iconPath, std::move(answer));
    }
}

// Code 0 is success, 2 ends without a dialog, and any other code shows the failure text. The
// overlay is ended before these checks, so each outcome unlocks the screen.
void ShareState::onShareResult(int event, bool counts, int code, const std::string& /*message*/) {
    stopSharing();
    if (code == 2) return;  // cancelled
    // Mail reports through its own screen: no dialog (and no screen lock to give back).
    if (event == EVENT_MAIL) return;
    const bool save = event == EVENT_SAVE;
    std::string text;
    MoneyPanel* stars = nullptr;
    if (code == 0) {
        text = MasterGameTextModel::get(save ? "txt_save_completed" : "txt_social_share_completed");
        if (starReward_ > 0 && counts) {
            rewarded_ = true;
            // Created before the reward is zeroed, because the panel shows the amount. With a
            // reward of 3, the first counted success shows 3 in the dialog, sets starReward_ to 0
            // and hides both counters; a second success finds 0 and shows no stars.
            stars = MoneyPanel::create(2, starReward_, 1, true, "");
            DungeonManager::getInstance()->setIsSocialShared(true);
            starReward_ = 0;
            updateStarPoint();
        }
    } else {
        text = MasterGameTextModel::get(save ? "txt_save_failed" : "txt_social_share_failed");
    }
    MessageDialog* dialog = MessageDialog::create(text, GRAVITY_DEFAULT);
    if (dialog == nullptr) return;
    if (stars != nullptr) {
        stars->setIconSize(0.45f, -14, 0);
        stars->addTwinkle();
        stars->setPosition(320.f, 330.f);
        stars->setTag(TAG_DIALOG_STARS);
        dialog->addChild(stars);
    }
    StateManager::getInstance()->pushState(dialog, nullptr);
}

}  // namespace tovra
