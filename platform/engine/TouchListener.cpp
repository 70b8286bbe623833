#include "platform/engine/TouchListener.h"

namespace engine {

TouchListener* TouchListener::create() {
    auto* listener = new TouchListener();
    listener->releaseLater();
    return listener;
}

}  // namespace engine
