// tovra::GemListState: the gem purchase screen (gem products and pack banners from the publisher
// platform's store, bought for real money). This form records how it was opened and closes on a
// tap with the screen's own close (201); the list and the purchases are built over it. Main
// thread only.
#pragma once

#include <functional>

#include "app/State.h"

namespace tovra {

class HomeScene;

class GemListState : public State {
public:
    // The close button's event.
    static constexpr int EVENT_CLOSE = 201;

    // The screen, or null when it cannot be built.
    static GemListState* create();
    // Pushes the screen; `after` runs when it is popped.
    static void showBuyGem(std::function<void()> after);
    // Pushes the screen over the home scene with its wallet and gem buttons disabled until the
    // screen is popped (a scene gone by then is left alone).
    static void showBuyGemsFromHomeScene(HomeScene* scene);

    bool init() override;
    void update(float dt) override;

    // How the screen was opened: 0 by create alone, 1 by showBuyGem, 2 from the home scene.
    int getOpenedBy() const { return openedBy_; }

protected:
    GemListState() = default;

private:
    int openedBy_ = 0;
};

}  // namespace tovra
