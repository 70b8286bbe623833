/*
 * Holds the pointer to the one live application object and the device language that the getters
 * report, both as file-level state shared by all functions here. Frame interval calls pass
 * straight to the director, and a new surface size goes on to the director's view.
 */
#include "platform/engine/Application.h"

#include <cassert>

#include "platform/engine/Director.h"
#include "platform/engine/View.h"

namespace engine {

namespace {
Application* g_application = nullptr;
LanguageType g_language = LanguageType::English;
std::string g_languageCode = "en";
}  // namespace

Application::Application() {
    assert(!g_application && "one application at a time");
    g_application = this;
}

Application::~Application() {
    // The check matters when the object being destroyed is not the registered one: the
    // registration of the other then stays.
    if (g_application == this) g_application = nullptr;
}

Application* Application::instance() { return g_application; }

bool Application::onLaunch() { return true; }
void Application::onEnterBackground() {}
void Application::onEnterForeground() {}

void Application::setAnimationInterval(double seconds) { Director::instance()->setAnimationInterval(seconds); }

double Application::animationInterval() const { return Director::instance()->animationInterval(); }

LanguageType Application::currentLanguage() const { return g_language; }

std::string Application::currentLanguageCode() const { return g_languageCode; }

void Application::onScreenSizeChanged(int width, int height) {
    // Without a view the size is dropped, not kept for a view set later.
    if (View* view = Director::instance()->view()) view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
}

namespace testing {
void setDeviceLanguage(LanguageType language, const std::string& code) {
    g_language = language;
    g_languageCode = code;
}
}  // namespace testing

}  // namespace engine
