/*
 * Stateless helpers that assemble a book screen's header and scroll view and later update them.
 * The parts are put into the window under fixed tags, and the show functions find them again by
 * tag, so no pointers need keeping; a part that is absent is skipped. A sort choice travels from
 * the dialog through the caller's callback, and it is up to the caller to store it and refresh the
 * header.
 */
#include "screen/items/BookScreenFrame.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/SE.h"
#include "app/State.h"
#include "app/StateManager.h"
#include "master/MasterGameTextModel.h"
#include "model/SortItemModel.h"
#include "store/UserDefaultManager.h"
#include "ui/SortDialog.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/ToggleButton.h"
#include "ui/Window.h"

namespace tovra {

Window* BookScreenFrame::createWindow(State* state, int closeEvent, int sortEvent) {
    Window* window = Window::createFullScreen();
    // On failure the state is left untouched: it gets neither a child nor a window. A missing sort
    // button, by contrast, still yields a usable window.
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
        // Event 0 means closed, so a sort option must have a nonzero event or choosing it would be
        // ignored.
        if (answer.event != 0 && chosen) {
            chosen(answer.event, answer.value == 1);
        }
    });
}

void BookScreenFrame::storeSort(const std::string& keyName, const std::string& ascendingName, int key,
                                bool ascending) {
    UserDefaultManager::getInstance()->setIntegerForKey(keyName, key);
    UserDefaultManager::getInstance()->setBoolForKey(ascendingName, ascending);
}

void BookScreenFrame::close(State* state) {
    SE::play("se_close", 0.2f);
    leave(state);
}

void BookScreenFrame::leave(State* state) {
    // The pop waits in the animation's callback, so the state stays on the stack until AnimOut
    // calls it.
    state->AnimOut([] { StateManager::getInstance()->popState(); });
}

void BookScreenFrame::addSortLabel(Window* window) {
    if (DefaultLabel* label = DefaultLabel::create("", 28)) {
        // Anchored at the right edge, so the text grows leftwards from x 480, away from the sort
        // button.
        label->setAnchorPoint(engine::Vec2(1.f, 0.5f));
        label->setHorizontalAlignment(engine::TextHAlignment::Right);
        label->setPosition(engine::Vec2(480, 824));
        window->addChild(label);
        label->setTag(TAG_SORT_LABEL);
    }
}

void BookScreenFrame::showSortText(Window* window, const std::string& text, bool shiftLong) {
    auto* label = dynamic_cast<DefaultLabel*>(window->getChildByTag(TAG_SORT_LABEL));
    if (label == nullptr) {
        return;
    }
    label->setString(text);
    int characters = 0;  // code points of the UTF-8 text
    for (unsigned char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a three-byte
        // character counts once.
        characters += (c & 0xC0) != 0x80;
    }
    // With shiftLong, 5 characters stay at 480, 6 move to 452 and 7 to 424. The x is computed
    // afresh from 480 on each call, so shifts don't add up and a shorter text returns to its
    // place.
    const float x = shiftLong && characters >= 6 ? 480.f - 28.f * static_cast<float>(characters - 5) : 480.f;
    label->setPosition(engine::Vec2(x, 824));
}

void BookScreenFrame::addToggles(Window* window, const std::vector<Toggle>& toggles, float scale) {
    for (const Toggle& t : toggles) {
        if (ToggleButton* toggle = ToggleButton::create(AssetPathLookup::getAssetPath(t.texture), t.event, t.event, 1, 0)) {
            toggle->setPosition(engine::Vec2(t.x, 824));
            toggle->setScale(scale);
            window->addChild(toggle);
            // An event of 7 gives tag 107. Events must differ within one window, because
            // showToggles finds each toggle by this tag.
            toggle->setTag(TAG_TOGGLE_BASE + t.event);
        }
    }
}

void BookScreenFrame::showToggles(Window* window, const std::vector<Toggle>& toggles, int onEvent) {
    for (const Toggle& t : toggles) {
        if (auto* toggle = dynamic_cast<ToggleButton*>(window->getChildByTag(TAG_TOGGLE_BASE + t.event))) {
            toggle->setToggle(t.event == onEvent);
        }
    }
}

void BookScreenFrame::showDirection(Window* window, bool ascending) {
    if (auto* button = dynamic_cast<CommonButton*>(window->getChildByTag(TAG_SORT_BUTTON))) {
        // Sets the flip outright instead of inverting it, so repeated calls with the same order
        // are harmless.
        button->setFlippedY(ascending);
    }
}

}  // namespace tovra
