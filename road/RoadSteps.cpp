#include "road/RoadSteps.h"

#include <cctype>
#include <chrono>

#include "app/State.h"
#include "app/StateManager.h"
#include "platform/dispatch/DispatchTesting.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "road/HostFinger.h"
#include "road/RoadTap.h"
#include "road/ScreenSettle.h"
#include "screen/home/HomeMainState.h"
#include "ui/Button.h"
#include "ui/CircleButton.h"
#include "ui/CommonButton.h"

namespace tovra::host_road {

void RoadSteps::stepFrame() {
    dispatch::testing::waitBackgroundIdle(std::chrono::seconds(5));
    engine::testing::stepFrames(1, static_cast<float>(engine::Director::getInstance()->animationInterval()));
    dispatch::testing::waitBackgroundIdle(std::chrono::seconds(5));
}

bool RoadSteps::waitFor(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        stepFrame();
    }
    return done();
}

State* RoadSteps::top() { return StateManager::getInstance()->getCurrent(); }

State* RoadSteps::settledTop(const std::function<bool(State*)>& accept, int frames) {
    ScreenSettle settle;
    for (int i = 0; i < frames; ++i) {
        State* now = top();
        if (settle.settled(now != nullptr && accept(now) ? now : nullptr)) return now;
        stepFrame();
    }
    return nullptr;
}

std::string RoadSteps::press(Button* button, const std::string& what) {
    if (button == nullptr) return "cannot find " + what;
    std::string why;
    if (!RoadTap::press(button, why)) return "cannot press " + what + ": " + why;
    return "";
}

Button* RoadSteps::named(const std::string& name, engine::Node* root) {
    if (root == nullptr) root = engine::Director::getInstance()->runningScene();
    return RoadTap::findButton(root, [&name](Button* b) { return b->getName() == name; });
}

Button* RoadSteps::yes(engine::Node* root) {
    return RoadTap::findButton(root, [](Button* b) {
        auto* c = dynamic_cast<CircleButton*>(b);
        return c != nullptr && c->getType() == CircleButton::YES;
    });
}

bool RoadSteps::swipe(const engine::Node* node, float dx, float dy) {
    const engine::Rect seen = node != nullptr ? engine::testing::visibleWorldRect(node) : engine::Rect();
    if (seen.size.width <= 0.f || seen.size.height <= 0.f) return false;
    constexpr int kMoves = 8;
    const engine::Vec2 from(seen.midX(), seen.midY());
    engine::testing::touchDown(0, from);
    stepFrame();
    for (int i = 1; i <= kMoves; ++i) {
        engine::testing::touchMove(0, engine::Vec2(from.x + dx * float(i) / kMoves, from.y + dy * float(i) / kMoves));
        stepFrame();
    }
    engine::testing::touchUp(0, engine::Vec2(from.x + dx, from.y + dy));
    for (int i = 0; i < 60; ++i) stepFrame();  // the list's fling runs out
    return true;
}

std::string RoadSteps::backHome() {
    // A screen's way back, as a player leaves it: its close or back picture, an OK, a no.
    auto wayBack = [](State* screen) -> Button* {
        return RoadTap::findButton(screen, [](Button* b) {
            const std::string picture = HostFinger::pictureOf(dynamic_cast<CommonButton*>(b));
            if (picture == "btn_close" || picture == "btn_back" || picture == "btn_ok") return true;
            auto* c = dynamic_cast<CircleButton*>(b);
            return c != nullptr && (c->getType() == CircleButton::NO || c->getType() == CircleButton::ARROW_BACK);
        });
    };
    for (int presses = 0; presses < 20; ++presses) {
        State* screen = settledTop([](State*) { return true; });
        if (screen == nullptr) return "no screen settled on the way home";
        if (dynamic_cast<HomeMainState*>(screen) != nullptr) return "";
        Button* button = wayBack(screen);
        if (button == nullptr) button = ScreenSettle::closeButton(screen);
        if (const std::string why = press(button, "the way back from " + screen->getName()); !why.empty()) return why;
    }
    return "the home did not come back after 20 presses";
}

std::string RoadSteps::labelText(const engine::Node* node) {
    if (node == nullptr) return "";
    if (const auto* label = dynamic_cast<const engine::Label*>(node)) return label->getString();
    for (const engine::Node* child : node->getChildren()) {
        if (std::string text = labelText(child); !text.empty()) return text;
    }
    return "";
}

bool RoadSteps::shownNumber(const engine::Node* node, long long& value) {
    const std::string text = labelText(node);
    bool digits = false;
    bool negative = false;
    long long number = 0;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            number = number * 10 + (c - '0');
            digits = true;
        } else if (c == '-' && !digits) {
            negative = true;
        }
    }
    if (!digits) return false;
    value = negative ? -number : number;
    return true;
}

}  // namespace tovra::host_road
