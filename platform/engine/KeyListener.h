// KeyListener: the device keys (the back and menu keys of the phone). Every key listener that
// takes part gets every key, in order of addition, with no claiming; the dispatcher's global
// switch stops keys as it stops touches.
#pragma once

#include <functional>

#include "platform/engine/EventListener.h"

namespace engine {

enum class KeyCode : int {
    None = 0,
    Back = 6,
    Menu = 15,
};

class KeyListener : public EventListener {
public:
    static KeyListener* create();

    std::function<void(KeyCode)> onKeyPressed;
    std::function<void(KeyCode)> onKeyReleased;

protected:
    KeyListener() = default;
};

}  // namespace engine
