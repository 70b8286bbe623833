// tovra::MessageWindow: a short-lived notice that slides down from the top edge of the screen
// and goes away by itself. Over a duration d: it waits 0.1 d, slides 30 down and fades in over
// 0.2 d, stays 0.8 d (the callback, if any, runs halfway), slides back and fades out over
// 0.2 d, and its window is removed: 1.3 d in all. The MessageWindow node itself stays in its
// parent, empty.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Node.h"

namespace tovra {

class Window;

class MessageWindow : public engine::Node {
public:
    using Callback = std::function<void()>;

    static MessageWindow* create(const std::string& text, float duration, Callback callback);

    using engine::Node::init;
    virtual bool init(const std::string& text, float duration, Callback callback);

    Window* getWindow() const { return window; }

protected:
    MessageWindow() = default;

private:
    Callback callback;
    Window* window = nullptr;  // child until its animation removes it
};

}  // namespace tovra
