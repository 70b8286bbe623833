// What the two guardian presentations (the plain and the rich one) share: a game text with the
// guardian's name put in for "#1#", and the full-screen tap catcher that closes them. Main
// thread only.
#pragma once

#include <string>

#include "Classes/Util/TemplateModel.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/Node.h"
#include "ui/ScreenButton.h"

namespace tovra::guardian_presentation {

// The avatar state both presentations greet with.
constexpr int AVATAR_HELLO = 6;

inline std::string withName(const char* key, const std::string& name) {
    auto text = TemplateModel::create(MasterGameTextModel::get(key));
    text->assign("#1#", name);
    return text->toString();
}

// Adds the catcher over `parent`'s children, posting (closeEvent, 0); null when it cannot be made.
inline ScreenButton* addCatcher(engine::Node* parent, int closeEvent) {
    ScreenButton* catcher =
        ScreenButton::create(ScreenButton::TOUCH_MODE_TAP, ScreenButton::SCREEN_BUTTON_DEFAULT_RECT, closeEvent, 0);
    if (catcher != nullptr) parent->addChild(catcher, 99);
    return catcher;
}

}  // namespace tovra::guardian_presentation
