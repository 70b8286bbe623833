// tovra::Treasure: the treasure box of a room: box, closed and open lids, flash and two beams,
// and its drop, tap, open and close animations. A tap on a box that is not opened yet opens it
// once: global event 27, the opening and the sound "se_treasure"; an opened box ignores taps
// until setState(STATE_CLOSE) makes it tappable again. The hit area reaches 100 unscaled pixels
// above the box. Main thread only.
#pragma once

#include "view/ClickableNode.h"

namespace engine {
class Sprite;
}

namespace tovra {

class Treasure : public ClickableNode {
public:
    using State = int;
    static constexpr State STATE_IDLE = 0;
    static constexpr State STATE_TAP = 1;
    static constexpr State STATE_OPEN = 2;
    static constexpr State STATE_OPENED = 3;
    static constexpr State STATE_DROP = 4;
    static constexpr State STATE_CLOSE = 5;

    static constexpr int BOX_TAG = 1;
    static constexpr int LID_CLOSE_TAG = 2;
    static constexpr int FLASH_TAG = 3;
    static constexpr int BEAM_LEFT_TAG = 4;
    static constexpr int BEAM_RIGHT_TAG = 5;
    static constexpr int LID_OPEN_TAG = 6;
    static constexpr float BOX_SCALE = 0.7f;
    static constexpr int OPENED_EVENT = 27;

    static Treasure* create();
    bool init() override;

    engine::Rect getCollider() const override;
    void onPress(bool pressed) override;

    void setState(State state);
    void animDrop();
    void animIdle();
    void animOpen();
    void animOpened();
    void animTap();
    void animClose();

    bool getOpened() const { return opened; }

protected:
    Treasure() = default;

private:
    engine::Sprite* part(int tag) const;

    bool opened = false;
};

}  // namespace tovra
