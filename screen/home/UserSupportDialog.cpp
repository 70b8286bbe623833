#include "screen/home/UserSupportDialog.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/TitleScene.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CommonButton.h"
#include "ui/Window.h"

namespace tovra {

UserSupportDialog* UserSupportDialog::create() { return engine::twoPhaseCreate(new UserSupportDialog()); }

bool UserSupportDialog::init() {
    if (!initDialog(true)) return false;
    Window* window = Window::create(engine::Size(500.f, 300.f));
    if (!window) return false;
    window->setPosition(320.f, 480.f);
    addChild(window);
    window->addCloseButton(EVENT_CLOSE);
    setWindow(window);
    AnimIn(nullptr);
    return true;
}

void UserSupportDialog::update(float) {
    if (popEvent().event != EVENT_CLOSE || closing_) return;
    closing_ = true;
    TitleScene::restart(RESTART_FADE_SECONDS);
}

}  // namespace tovra
