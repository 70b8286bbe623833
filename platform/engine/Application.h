// Application: the base of the game's application object. Constructing an instance registers
// it as the one running application (instance()); destroying it unregisters it. The host
// calls onLaunch once the view exists, then onEnterBackground / onEnterForeground, which
// always alternate.
#pragma once

#include <string>

namespace engine {

enum class Platform { Android, IOS };

enum class LanguageType { English, Japanese, French, Chinese, Korean, Other };

class Application {
public:
    static constexpr double kDefaultAnimationInterval = 1.0 / 60.0;

    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The registered application, or null.
    static Application* instance();
    static Application* getInstance() { return instance(); }

    virtual bool onLaunch();
    virtual void onEnterBackground();
    virtual void onEnterForeground();

    // Frame interval in seconds; a change takes effect at the next frame.
    virtual void setAnimationInterval(double seconds);
    virtual double animationInterval() const;
    virtual LanguageType currentLanguage() const;
    // Two-letter code of the device language ("en", "ja", ...).
    virtual std::string currentLanguageCode() const;
    virtual Platform targetPlatform() const { return Platform::Android; }
    // The device surface changed size (pixels): the view's frame size follows.
    virtual void onScreenSizeChanged(int width, int height);
};

namespace testing {
// The device language the stand-in reports (default English, "en").
void setDeviceLanguage(LanguageType language, const std::string& code);
}  // namespace testing

}  // namespace engine
