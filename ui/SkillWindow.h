// SkillWindow: a one-line white window (tag 100, 610 x 80, hidden until opened) with its text
// (tag 2). The show and hide animations are built for the caller to run.
#pragma once

#include <string>

#include "app/ViewBase.h"

namespace engine {
class Action;
}

class SkillWindow : public ViewBase {
public:
    static constexpr int WINDOW_TAG = 100;
    static constexpr int TEXT_TAG = 2;

    static SkillWindow* create(const std::string& text);

    using ViewBase::init;
    virtual bool init(const std::string& text);
    void setText(const std::string& text);
    // Puts the window at y 50, transparent, at once; the action shows it and brings it to
    // (0, 0) at full opacity in 0.3 s.
    engine::Action* getOpenAction();
    // To y 50, transparent, in 0.2 s; then hidden.
    engine::Action* getCloseAction();

    engine::Node* getWindow() const { return getChildByTag(WINDOW_TAG); }

protected:
    SkillWindow() = default;
};
