/*
 * Counts quiet frames for one screen at a time and finds the button that answers a notice. The
 * count in still_ belongs to the screen held in seen_, and quiet decides whether a frame adds to
 * it. The button searches are static and leave the count alone.
 */
#include "road/ScreenSettle.h"

#include <functional>
#include <string>

#include "app/SceneBase.h"
#include "app/State.h"
#include "app/StateManager.h"
#include "road/HostFinger.h"
#include "road/RoadTap.h"
#include "screen/home/NoticeBoardState.h"
#include "ui/Button.h"
#include "ui/CircleButton.h"
#include "ui/CommonButton.h"
#include "ui/ScreenButton.h"

namespace tovra::host_road {

bool ScreenSettle::settled(State* top) {
    // The first look at a screen only records it, so a screen that is quiet from the start settles
    // on look kFrames + 1, the 31st.
    if (top == nullptr || seen_.get() != top) {
        seen_ = top;
        still_ = 0;
        return false;
    }
    if (!quiet(top)) {
        still_ = 0;
        return false;
    }
    return ++still_ >= kFrames;
}

void ScreenSettle::restart() {
    seen_ = nullptr;
    still_ = 0;
}

bool ScreenSettle::quiet(const State* top) {
    const SceneBase* layer = StateManager::getInstance()->getScene();
    return top != nullptr && !top->isAnimating() && top->getLockCount() == 0 &&
           (layer == nullptr || layer->getLockCount() == 0);
}

State* ScreenSettle::rootOf(SceneBase* layer) {
    if (!layer) return nullptr;
    return layer->getStack().empty() ? layer->getCurrentState() : layer->getStack().front();
}

Button* ScreenSettle::closeButton(State* top) {
    // The order is the priority: the screen is searched for one kind before the next is tried, so
    // a yes wins over a close picture.
    const std::function<bool(Button*)> kinds[] = {
        [](Button* b) {
            auto* c = dynamic_cast<CircleButton*>(b);
            return c && c->getType() == CircleButton::YES;
        },
        [](Button* b) {
            const std::string picture = HostFinger::pictureOf(dynamic_cast<CommonButton*>(b));
            return picture == "btn_close" || picture == "btn_back" || picture == "btn_ok";
        },
        [](Button* b) { return dynamic_cast<ScreenButton*>(b) != nullptr; },
    };
    for (const auto& kind : kinds) {
        if (Button* b = RoadTap::findButton(top, kind)) return b;
    }
    return nullptr;
}

Button* ScreenSettle::storyButton(State* top) {
    // On a notice board a failed search gives null, without falling back to closeButton.
    if (dynamic_cast<NoticeBoardState*>(top)) {
        return RoadTap::findButton(top, [](Button* b) {
            auto* c = dynamic_cast<CommonButton*>(b);
            return c && c->getEvent() == NoticeBoardState::EVENT_CLOSE;
        });
    }
    return closeButton(top);
}

}  // namespace tovra::host_road
