/*
 * Builds a window with one row per sort item, then waits for one of its buttons. Presses arrive as
 * events that update polls; a sort choice is stored as the dialog's result before the state is
 * popped, while closing pops it without storing one. Both play the closing animation first. An
 * item's event must be neither 0 nor EVENT_CLOSE, because update reads those as no press and as a
 * close.
 */
#include "ui/SortDialog.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/MasterTextLookup.h"
#include "app/StateManager.h"
#include "model/SortItemModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/Window.h"

namespace tovra {

SortDialog* SortDialog::create(const std::vector<std::shared_ptr<SortItemModel>>& items) {
    return engine::twoPhaseCreate(new SortDialog(), [&](SortDialog* d) { return d->init(items); });
}

bool SortDialog::init(std::vector<std::shared_ptr<SortItemModel>> items) {
    if (!initDialog(true)) {
        return false;
    }
    const int n = static_cast<int>(items.size());
    // Null items are counted too, since the loop below leaves an empty row for them.
    const int height = n * COLUMN_HEIGHT + Window::TEXT_HEADER_HEIGHT + Window::FOOTER_HEIGHT;
    sortWindow = Window::create(engine::Size(float(WIDTH), float(height)));
    if (sortWindow == nullptr) {
        return false;
    }
    sortWindow->setTag(WINDOW_TAG);
    sortWindow->setPosition(engine::Vec2(320.f, 480.f));
    sortWindow->setTextHeader(MasterTextLookup::gameText("txt_sort"), Window::LEFT, true);
    sortWindow->addCloseButtonWithBorder(EVENT_CLOSE);
    const std::string triangle = AssetPathLookup::getAssetPath("image/ui/btn_triangle.png");
    // Centre of the top row; rows then go down by 110. With three items it is 330 - 55 = 275 above
    // the footer, and the last row's centre is 55 above it.
    float y = float(n * COLUMN_HEIGHT + Window::FOOTER_HEIGHT - COLUMN_HEIGHT / 2);
    for (const auto& item : items) {
        sortWindow->addLine(static_cast<int>(y + COLUMN_HEIGHT / 2));
        if (item == nullptr) {
            y -= float(COLUMN_HEIGHT);
            continue;
        }
        DefaultLabel* label = DefaultLabel::create(item->getView(), 30.f);
        CommonButton* descending = CommonButton::create(triangle, item->getEvent(), 0, true);
        CommonButton* ascending = CommonButton::create(triangle, item->getEvent(), 1, true);
        if (label == nullptr || descending == nullptr || ascending == nullptr) {
            return false;
        }
        label->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        label->setPosition(engine::Vec2(20.f, y));
        sortWindow->addChild(label);
        descending->setPosition(engine::Vec2(420.f, y));
        sortWindow->addChild(descending);
        ascending->setFlippedY(true);  // the picture points down
        ascending->setPosition(engine::Vec2(520.f, y));
        sortWindow->addChild(ascending);
        y -= float(COLUMN_HEIGHT);
    }
    addChild(sortWindow);
    setWindow(sortWindow);
    AnimIn(nullptr);
    return true;
}

void SortDialog::update(float dt) {
    (void)dt;
    const StateEvent chosen = popEvent();
    if (chosen.event == 0) {
        return;
    }
    if (chosen.event == EVENT_CLOSE) {
        eventClose();
        return;
    }
    // The choice is captured by value because the local is gone once update returns, and setEvent
    // comes before popState so that the result is in place when the dialog leaves.
    AnimOut([this, chosen] {
        setEvent(chosen.event, chosen.value);
        StateManager::getInstance()->popState();
    });
}

void SortDialog::eventClose() {
    AnimOut([] { StateManager::getInstance()->popState(); });
}

}  // namespace tovra
