// tovra::PurchaseNoticeForMinorDialog: the notice on the monthly gem spending limits of young
// buyers: an explanation, then the limit for buyers aged 15 and under and for those aged 16 to
// 19, as prices in the store country's currency. The two amounts are added only once the
// dialog has come in and the store country is known (asked again only when the last answer is
// over 12 hours old). OK (501) pops the dialog with no event; the terms link (502) opens the
// terms page over it. Main thread only.
#pragma once

#include "app/State.h"

namespace engine {
class Label;
}

namespace tovra {

class Window;

class PurchaseNoticeForMinorDialog : public State {
public:
    enum Event : int { EVENT_OK = 501, EVENT_TERMS = 502 };
    enum Tag : int { TAG_LIMIT_UNDER_16 = 301, TAG_LIMIT_UNDER_20 = 302 };
    // The ages whose limits the two amounts show.
    static constexpr int LIMIT_AGES[2] = {15, 19};

    // The dialog, or null when it cannot be built.
    static PurchaseNoticeForMinorDialog* create();
    bool init() override;
    void onEnter() override;
    void update(float dt) override;

    Window* getNoticeWindow() const { return window_; }
    // The amount of row 0 (15 and under) or 1 (16 to 19); null until it has been filled.
    engine::Label* getLimitLabel(int row) const;

protected:
    PurchaseNoticeForMinorDialog() = default;

private:
    void queryCurrencySign();
    void showLimits();

    Window* window_ = nullptr;  // child
};

}  // namespace tovra
