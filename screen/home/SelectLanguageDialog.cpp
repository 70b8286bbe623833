/*
 * Shows a two-row menu in a window and turns the chosen row's event into a locale number. The rows
 * carry the same event numbers that update tests, so a new language needs both a row in init and a
 * branch in update. A choice is passed to the settings first, and then takes the same way out as
 * the close button.
 */
#include "screen/home/SelectLanguageDialog.h"

#include "app/StateManager.h"
#include "master/MasterGameTextModel.h"
#include "model/SortItemModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/home/TextMenuWindow.h"
#include "store/UserSettingManager.h"
#include "ui/Window.h"

namespace tovra {

SelectLanguageDialog* SelectLanguageDialog::create() { return engine::twoPhaseCreate(new SelectLanguageDialog()); }

bool SelectLanguageDialog::init() {
    if (!initDialog(true)) return false;
    const TextMenuWindow::Rows rows = {
        SortItemModel::create("日本語", EVENT_JAPANESE, false, true, ""),
        SortItemModel::create("English", EVENT_ENGLISH, false, true, ""),
    };
    window_ = Window::create(engine::Size(Window::DEFAULT_WINDOW_WIDTH2 - 32, 444));
    if (window_ == nullptr) return false;
    window_->setPosition(320.f, 460.f);
    window_->addCloseButtonWithBorder(EVENT_CLOSE);
    window_->setTextHeader(MasterGameTextModel::get("txt_select_language"), Window::LEFT, true);
    addChild(window_);
    const TextMenuWindow::Menu menu =
        TextMenuWindow::attach(window_, engine::Vec2(0, 96), engine::Size(552, 288), rows, -1, true);
    if (menu.table == nullptr) return false;
    menu_ = menu.table;
    setWindow(window_);
    AnimIn(nullptr);
    return true;
}

void SelectLanguageDialog::update(float dt) {
    (void)dt;
    // Once leaving, no further event is read, so a second tap during the closing animation can
    // neither change the locale again nor pop another state.
    if (leaving_) return;
    const int event = popEvent().event;
    if (event == EVENT_JAPANESE) UserSettingManager::getInstance()->setLocale(0);
    if (event == EVENT_ENGLISH) UserSettingManager::getInstance()->setLocale(1);
    if (event == EVENT_CLOSE || event == EVENT_JAPANESE || event == EVENT_ENGLISH) {
        leaving_ = true;
        AnimOut([] { StateManager::getInstance()->popState(); });
    }
}

}  // namespace tovra
