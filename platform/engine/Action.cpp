/*
 * Keeps the clock of a running action and turns it into calls of update(). step() adds dt to the
 * elapsed time and hands seconds to updateTime(), which divides by the duration; instant actions
 * replace that division with a flag that start() clears, so start() has to run before each new
 * pass.
 */
#include "platform/engine/Action.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/Log.h"

namespace engine {

namespace testing {
std::vector<std::string>& assertLogStore() {
    static std::vector<std::string> s_entries;
    return s_entries;
}
}  // namespace testing

Action::Action(float duration) : m_duration(std::max(0.f, duration)) {}

Action::~Action() = default;

void Action::start(Node* target) {
    m_target = target;
    if (!m_originalTarget) m_originalTarget = target;
    m_elapsed = 0.0;
    m_stopped = false;
}

void Action::stop() { m_stopped = true; }

bool Action::isDone() const { return m_elapsed >= static_cast<double>(m_duration) - kTimeEpsilon; }

Action* Action::reverse() const { return nullptr; }

void Action::step(float dt) {
    m_elapsed += dt;
    const double d = m_duration;
    // Past the end the duration itself is passed on: with a duration of 0.5 and steps of 0.2, the
    // third step reaches 0.6 but still ends on update(1).
    updateTime(m_elapsed >= d - kTimeEpsilon ? d : m_elapsed);
}

void Action::updateTime(double localTime) {
    const double d = m_duration;
    if (d <= 0.0) {
        update(1.f);
        return;
    }
    // Within 1 µs of the end counts as the end, so chained members complete exactly.
    if (std::abs(localTime - d) < kTimeEpsilon) {
        update(1.f);
        return;
    }
    update(static_cast<float>(localTime / d));
}

TimedAction::TimedAction(float duration) : Action(duration) {}

InstantAction::InstantAction() : Action(0.f) {}

void InstantAction::start(Node* target) {
    Action::start(target);
    m_fired = false;
}

void InstantAction::step(float) { updateTime(0.0); }

void InstantAction::updateTime(double) {
    if (m_fired) return;
    // Set before update(), so a nested call from inside it cannot fire a second time.
    m_fired = true;
    update(1.f);
}

void assertLog(const char* text) {
    platform::log(platform::Priority::Error, "engine", "Assert failed: %s", text ? text : "");
    testing::assertLogStore().emplace_back(text ? text : "");
}

}  // namespace engine
