/*
 * Holds a single line of text in a window that starts hidden, and builds the actions that slide
 * and fade it in and out. The window and its label are found again by tag, not kept in fields, so
 * the tags set in init() must stay in step with the lookups.
 */
#include "ui/SkillWindow.h"

#include "Classes/Util/Animation/Between.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Label.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/DefaultLabel.h"
#include "ui/WindowFactory.h"

SkillWindow* SkillWindow::create(const std::string& text) {
    return engine::twoPhaseCreate(new SkillWindow(), [&](SkillWindow* w) { return w->init(text); });
}

bool SkillWindow::init(const std::string& text) {
    if (!ViewBase::init()) {
        return false;
    }
    engine::SlicedSprite* window = WindowFactory::createWhiteWindow(engine::Size(610.f, 80.f));
    tovra::DefaultLabel* label = tovra::DefaultLabel::create(text, 30.f);
    if (window == nullptr || label == nullptr) {
        return false;
    }
    window->setVisible(false);
    // Lets the label fade together with the window, since the animations change only the window's
    // opacity.
    window->setCascadeOpacityEnabled(true);
    addChild(window, 0, WINDOW_TAG);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The centre of the 610 x 80 window.
    label->setPosition(engine::Vec2(305.f, 40.f));
    window->addChild(label, 0, TEXT_TAG);
    return true;
}

void SkillWindow::setText(const std::string& text) {
    engine::Node* window = getWindow();
    // If the window or the label is not found, the text is left as it is.
    if (auto* label = window != nullptr ? dynamic_cast<engine::Label*>(window->getChildByTag(TEXT_TAG)) : nullptr) {
        label->setString(text);
    }
}

engine::Action* SkillWindow::getOpenAction() {
    engine::Node* window = getWindow();
    // The first string is the end of the movement and the second its start. The tween is made
    // before the sequence, so the window already stands at its start when it is shown.
    engine::Action* tween = Between::tween(window, "x:0, y:0, alpha:1", "y:50, alpha:0", 0.3f, 12);
    return engine::act::sequence({Between::show(window), tween});
}

engine::Action* SkillWindow::getCloseAction() {
    engine::Node* window = getWindow();
    // Hiding comes last; done earlier, it would cut off the fade.
    return engine::act::sequence({Between::to(window, "x:0, y:50, alpha:0", 0.2f, 12), Between::hide(window)});
}
