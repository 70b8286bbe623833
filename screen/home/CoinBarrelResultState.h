// tovra::CoinBarrelResultState: the full-screen summary of the coin barrel's income, pushed by
// the notice board once "history/summary/confirm" has answered: the coins got, the entry fee,
// visitors and summoned guardians of the visitor summary, and the barrel meter (previous and
// current fill of the meter's maximum, with the gain over it). A full meter replaces the close
// and list buttons by the get button and blinks. The list button opens the items a barrel of
// this level can yield.
//
// The opener receives (3, 0) when the player takes the won item (won item id above 0); any
// other close hands no event. Nothing is sent to the server from here. Main thread only.
#pragma once

#include <string>

#include "app/State.h"

class CoinBarrelSlider;
class MessageButton;
class Number;

namespace engine {
class Label;
}

namespace tovra {

class Window;

class CoinBarrelResultState : public State {
public:
    enum Event : int { EVENT_CLOSE = 1, EVENT_LIST = 2, EVENT_GET = 3 };
    static constexpr int RESULT_GET_ITEM = 3;

    // What the meter shows for a summary: the two fills, whether it is full, the gain text and
    // the gain label's x. A maximum of 0 or less shows empty bars and the least gain.
    struct Meter {
        float front = 0.f;
        float back = 0.f;
        bool full = false;
        std::string gain;
        int gainX = 0;
    };
    static Meter meterFor(int max, int current, int previous);
    // The scale of a number `width` wide unscaled: `scale`, or `limit` / width when wider than
    // 268, so it never gets wider than `limit`.
    static float numberScale(float width, float scale, float limit);

    static CoinBarrelResultState* create(int level, int max, int current, int previous, int runningDays,
                                         int wonItemId);
    using State::init;
    virtual bool init(int level, int max, int current, int previous, int runningDays, int wonItemId);
    void update(float dt) override;

    int getBarrelLevel() const { return barrelLevel; }
    int getWonItemId() const { return wonItemId; }
    Window* getWindowNode() const { return window_; }
    CoinBarrelSlider* getSlider() const { return slider_; }
    MessageButton* getListButton() const { return listButton_; }
    MessageButton* getGetButton() const { return getButton_; }
    Number* getCoinsNumber() const { return coins_; }
    engine::Label* getLastUpdateLabel() const { return lastUpdate_; }
    engine::Label* getGainLabel() const { return gainLabel_; }
    engine::Label* getCaptionLabel() const { return caption_; }
    engine::Label* getFeeLabel() const { return fee_; }

protected:
    CoinBarrelResultState() = default;

private:
    int barrelLevel = 0;
    int wonItemId = 0;

    Window* window_ = nullptr;
    CoinBarrelSlider* slider_ = nullptr;
    MessageButton* listButton_ = nullptr;
    MessageButton* getButton_ = nullptr;
    Number* coins_ = nullptr;
    engine::Label* lastUpdate_ = nullptr;
    engine::Label* gainLabel_ = nullptr;
    engine::Label* caption_ = nullptr;
    engine::Label* fee_ = nullptr;
};

}  // namespace tovra
