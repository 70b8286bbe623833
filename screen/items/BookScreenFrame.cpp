#include "screen/items/BookScreenFrame.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/State.h"
#include "app/StateManager.h"
#include "master/MasterGameTextModel.h"
#include "model/SortItemModel.h"
#include "ui/SortDialog.h"
#include "ui/CommonButton.h"
#include "ui/Window.h"

namespace tovra {

Window* BookScreenFrame::createWindow(State* state, int closeEvent, int sortEvent) {
    Window* window = Window::createFullScreen();
    if (window == nullptr) {
        return nullptr;
    }
    window->setPosition(engine::Vec2(320, 455));
    window->addLine(776);
    window->addCloseButtonWithBorder(closeEvent);
    state->addChild(window);
    state->setWindow(window);
    if (CommonButton* button = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_triangle.png"), sortEvent)) {
        button->setPosition(engine::Vec2(560, 824));
        button->setColliderSize(engine::Size(250, 50));
        window->addChild(button);
        button->setTag(TAG_SORT_BUTTON);
    }
    return window;
}

vantor::FastScrollView* BookScreenFrame::createScrollView(Window* window) {
    vantor::FastScrollView* view = vantor::FastScrollView::create();
    if (view == nullptr) {
        return nullptr;
    }
    view->setAnchorPoint(engine::Vec2(0, 0));
    view->setPosition(engine::Vec2(0, 96));
    view->setContentSize(engine::Size(Window::DEFAULT_WINDOW_WIDTH, Window::DEFAULT_ITEMLIST_HEIGHT));
    window->addChild(view);
    return view;
}

std::shared_ptr<SortItemModel> BookScreenFrame::sortOption(const char* textKey, int event) {
    return SortItemModel::create(MasterGameTextModel::get(textKey), event, false, true, "");
}

void BookScreenFrame::openSortDialog(const std::vector<std::shared_ptr<SortItemModel>>& options,
                                     std::function<void(int key, bool ascending)> chosen) {
    SortDialog* dialog = SortDialog::create(options);
    if (dialog == nullptr) {
        return;
    }
    // The dialog answers (key, 1 ascending or 0 descending), or (0, 0) when closed.
    StateManager::getInstance()->pushState(dialog, [chosen = std::move(chosen)](State::StateEvent answer) {
        if (answer.event != 0 && chosen) {
            chosen(answer.event, answer.value == 1);
        }
    });
}

void BookScreenFrame::showDirection(Window* window, bool ascending) {
    if (auto* button = dynamic_cast<CommonButton*>(window->getChildByTag(TAG_SORT_BUTTON))) {
        button->setFlippedY(ascending);
    }
}

}  // namespace tovra
