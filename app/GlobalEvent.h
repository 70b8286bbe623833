// Codes of the global event mailbox (tovra::EventManager).
// A code means whatever the screen that posts it and the scene that polls it agree on; the
// mailbox only carries it. 0 is reserved: it means "no event". Buttons made global post their
// own event code, so any int is a valid code.
#pragma once

namespace tovra {

class GlobalEvent {
public:
    enum Event : int {
        NONE = 0,
    };
};

}  // namespace tovra
