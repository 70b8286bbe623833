// CallbackSlot<Args...>: the stored callback of one kind of answer from the parent SDK.
//
// A request stores the caller's callback, replacing the one before. An answer from Java
// checks the slot first: while it holds no callback (or an empty one) the answer is dropped
// without reading its arguments. Otherwise its values are converted at once (the Java
// references are only valid during the native call) and handed to the main-thread queue; the
// task calls the callback stored when it runs, so every callback runs on the main thread,
// after the request call has returned, and a newer request of the kind takes over answers
// still waiting. Nothing is ever thrown back into the Java frame.
//
// Threads: store() on the main thread; answer() from any thread (the Java side's). A crash
// loses nothing but the answers still waiting in the main queue.
#pragma once

#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/base/Log.h"
#include "platform/dispatch/Queue.h"

namespace tarnix {

template <class... Args>
class CallbackSlot {
public:
    using Callback = std::function<void(Args...)>;

    void store(Callback callback) {
        std::lock_guard lock(mutex_);
        callback_ = std::move(callback);
    }

    bool isSet() const {
        std::lock_guard lock(mutex_);
        return static_cast<bool>(callback_);
    }

    // `convert()` returns the values as a std::tuple, or a std::optional of one that is empty
    // when the answer must be dropped; it runs only when a callback is set.
    template <class Convert>
    void answer(Convert&& convert) noexcept {
        try {
            if (!isSet()) return;
            auto converted = convert();
            if constexpr (IsOptional<decltype(converted)>::value) {
                if (converted) post(std::move(*converted));
            } else {
                post(std::move(converted));
            }
        } catch (const std::exception& e) {
            platform::log(platform::Priority::Error, "tarnix", "answer dropped: %s", e.what());
        } catch (...) {
            platform::log(platform::Priority::Error, "tarnix", "answer dropped");
        }
    }

private:
    template <class T>
    struct IsOptional : std::false_type {};
    template <class T>
    struct IsOptional<std::optional<T>> : std::true_type {};

    template <class Values>
    void post(Values values) {
        dispatch::main().async([this, values = std::move(values)]() mutable {
            Callback callback;
            {
                std::lock_guard lock(mutex_);
                callback = callback_;
            }
            if (callback) std::apply(callback, std::move(values));
        });
    }

    mutable std::mutex mutex_;
    Callback callback_;
};

}  // namespace tarnix
