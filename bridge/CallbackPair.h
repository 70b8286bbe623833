// CallbackPair: the stored success and failure callbacks of one kind of parent-SDK request,
// and the answer steps every listener adapter's native methods share. Threads as CallbackSlot.
#pragma once

#include <jni.h>

#include <string>
#include <tuple>
#include <utility>

#include "bridge/CallbackSlot.h"
#include "bridge/TarnixJniHelper.h"

namespace tarnix {

template <class Success, class Failure = CallbackSlot<int, std::string>>
struct CallbackPair {
    Success success;
    Failure failure;

    void store(typename Success::Callback onSuccess, typename Failure::Callback onFailure) {
        success.store(std::move(onSuccess));
        failure.store(std::move(onFailure));
    }
};

// An answer without a value.
inline void answerSuccess(CallbackSlot<>& slot) {
    slot.answer([] { return std::tuple<>(); });
}

// A failure answer: (code, message), the message by the text rule.
template <class Slot>
void answerFailure(Slot& slot, JNIEnv* env, jint code, jstring message) {
    slot.answer([&] { return std::tuple<int, std::string>(code, jstringToString(env, message)); });
}

}  // namespace tarnix
