// tovra::KeyDetailDialog: shown when the player walks into a locked door without its key: which
// key opens the door ("txt_door_need" with the key's name) and the key's icon. A tap anywhere
// closes it. Main thread only.
#pragma once

#include "app/State.h"

namespace tovra {

class KeyDetailDialog : public State {
public:
    static constexpr int TAG_TEXT = 2;
    static constexpr int TAG_ICON = 3;
    // The icon's out-animation, before the window's.
    static constexpr float ICON_OUT_SECONDS = 0.2f;

    // keyItemId: the master item id of the key (the locked room's "key_id").
    static KeyDetailDialog* create(int keyItemId);

    using State::init;
    virtual bool init(int keyItemId);
    void update(float dt) override;

    int getKeyItemId() const { return keyItemId; }

protected:
    KeyDetailDialog() = default;

private:
    int keyItemId = 0;
    bool closing = false;
};

}  // namespace tovra
