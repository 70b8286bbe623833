/*
 * Formats the screen geometry and the state stack as one line of text each. Each function rewrites
 * its own string and returns that string's buffer, so calling one leaves the other's text as it
 * was.
 */
#include "road/AppHostHooks.h"

#include <cstdio>
#include <string>

#include "app/SceneBase.h"
#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "platform/engine/EngineTesting.h"

namespace {

std::string screenText;
std::string stackText;

}  // namespace

const char* tovra_host_describe_screen() {
    const tovra::ScreenManager* screen = tovra::ScreenManager::getInstance();
    // Adding 0 turns a negative zero into zero, so the text reads "0.0", not "-0.0".
    const engine::Vec2 origin = screen->getOrigin() + engine::Vec2(0.f, 0.f);
    const engine::Vec2 device = screen->getDeviceOrigin() + engine::Vec2(0.f, 0.f);
    const engine::Rect full = screen->getFullScreenRect();
    char line[200];
    // snprintf stops at 199 characters and the terminator, so very large numbers shorten the text
    // instead of running past the buffer.
    std::snprintf(line, sizeof line, "origin (%.1f, %.1f), device origin (%.1f, %.1f), full screen (%.1f, %.1f, %.1f x %.1f)",
                  origin.x, origin.y, device.x, device.y, full.origin.x + 0.f, full.origin.y + 0.f, full.size.width,
                  full.size.height);
    screenText = line;
    return screenText.c_str();
}

const char* tovra_host_describe_state_stack() {
    const StateManager* states = StateManager::getInstance();
    // The current state is asked for only when a scene drives the stack; no scene and no current
    // state both give the empty text.
    const State* current = states->getScene() ? states->getCurrent() : nullptr;
    if (!current) {
        stackText.clear();
    } else {
        stackText = engine::testing::kindOf(states->getScene()) + ": " + engine::testing::kindOf(current) +
                    " covering " + std::to_string(states->getDepth());
    }
    return stackText.c_str();
}
