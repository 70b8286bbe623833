// tovra::ShareState: the small window at the bottom of the screen from which the player shares a
// result, a ranking, a photo, a decoration or the equipment: one button per service (Facebook,
// Twitter, mail) and, when a picture comes with the share, a button that saves it to the
// device. When the opener offers a star reward, star counters stand above the Facebook and
// Twitter buttons and the first successful post to a service that counts (Facebook, Twitter,
// the messenger) pays it out once (the run is then marked shared).
//
// A share runs under the screen's own loading overlay; events that arrive meanwhile are
// dropped. Facebook without a picture and Twitter first open the text input screen above the
// overlay. The overlay is ended once per share (a second stop is ignored, so it can never take
// down another flow's overlay); a share whose plug-in never answers leaves it on top.
//
// Closes only through its close button (event 101): the opener gets (101, 1) when the reward
// was paid in this screen, else (101, 0). Main thread only.
#pragma once

#include <functional>
#include <string>

#include "app/State.h"
#include "manager/SocialManager.h"

namespace tovra {

class LoadingState;
class MoneyPanel;
class Window;

class ShareState : public State {
public:
    enum Style : int { STYLE_IMAGE = 0, STYLE_TEXT = 1 };
    enum Event : int {
        EVENT_CLOSE = 101,
        EVENT_FACEBOOK = 102,
        EVENT_TWITTER = 103,
        EVENT_MAIL = 104,
        EVENT_KIVO = 105,
        EVENT_SAVE = 106,
    };
    // Children of the window: each button under its event; the star counters under these.
    static constexpr int TAG_FACEBOOK_STARS = 202;
    static constexpr int TAG_TWITTER_STARS = 203;
    // The star counter added to the result dialog.
    static constexpr int TAG_DIALOG_STARS = 301;

    static constexpr const char* FACEBOOK_ICON = "image/ui/btn_facebook.png";
    static constexpr const char* TWITTER_ICON = "image/ui/btn_twitter.png";

    using InputAnswer = std::function<void(const std::string& text)>;

    // Style 0 (picture): Facebook, Twitter, mail and save.
    static ShareState* create(ShareType type, const std::string& text, const std::string& imagePath, int starReward);
    static ShareState* create(ShareType type, const std::string& imagePath, int starReward);
    // Style 1 (text only): Facebook, Twitter and mail.
    static ShareState* createText(ShareType type, const std::string& text, int starReward);

    using State::init;
    virtual bool init(ShareType type, const std::string& text, const std::string& imagePath, int starReward,
                      Style style);
    ~ShareState() override;

    const std::string& getImagePath() const { return imagePath_; }
    const std::string& getShareText() const { return shareText_; }
    int getStarReward() const { return starReward_; }
    bool getRewarded() const { return rewarded_; }
    bool isSharing() const { return sharing_; }
    int getLastEvent() const { return lastEvent_; }
    Window* getWindowNode() const { return window_; }

    void update(float dt) override;

    // Star counters visible while a reward is offered and the run was not shared yet.
    void updateStarPoint();
    // Pushes this screen's loading overlay; sharing on.
    void startSharing();
    // Ends this screen's overlay once; sharing off. A second call does nothing.
    void stopSharing();
    // Opens the text input screen; its answer is the typed text after OK, else "".
    void showInputState(const std::string& titleText, const std::string& body, const std::string& iconPath,
                        InputAnswer answer);
    // The same with the message split at its first "\n" into the edit text and the fixed text.
    void showInputState(const std::string& message, const std::string& iconPath, InputAnswer answer);

protected:
    ShareState() = default;

private:
    void share(int event);
    void onShareResult(int event, bool counts, int code, const std::string& message);
    // The result callback of a share; it does nothing once this screen is gone.
    SocialManager::ShareCallback resultCallback();

    Window* window_ = nullptr;  // held by the engine's child reference
    ShareType shareType_ = SHARE_TYPE_EQUIPMENT;
    std::string imagePath_;
    std::string shareText_;
    bool sharing_ = false;
    int starReward_ = 0;
    bool rewarded_ = false;
    bool serviceCounts_ = false;
    int lastEvent_ = 0;
    MoneyPanel* facebookStars_ = nullptr;  // in the window
    MoneyPanel* twitterStars_ = nullptr;   // in the window
    LoadingState* overlay_ = nullptr;      // retained while this screen's share runs under it
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tovra
