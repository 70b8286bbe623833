#pragma once
// tovra::SwappableSource<Owner, T>: the value of type T that a higher layer installs for Owner
// and replaces at run time (a resolver, a clock, a text table), read from any thread. get()
// hands out the value installed at that moment and keeps it alive for the caller even when it
// is replaced meanwhile. One value per Owner, for the life of the process.

#include <memory>
#include <mutex>

namespace tovra {

template <class Owner, class T>
class SwappableSource {
public:
    SwappableSource() = delete;

    // Null when nothing is installed.
    static std::shared_ptr<const T> get()
    {
        Slot& slot = theSlot();
        const std::lock_guard<std::mutex> lock(slot.mutex);
        return slot.current;
    }

    // Installs `value`; null installs nothing (the owner's default applies again).
    static void set(std::shared_ptr<const T> value)
    {
        Slot& slot = theSlot();
        const std::lock_guard<std::mutex> lock(slot.mutex);
        slot.current = std::move(value);
    }

private:
    struct Slot {
        std::mutex mutex;
        std::shared_ptr<const T> current;
    };
    static Slot& theSlot()
    {
        static Slot slot;
        return slot;
    }
};

}  // namespace tovra
