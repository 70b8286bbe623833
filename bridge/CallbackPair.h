// CallbackPair: the stored success and failure callbacks of one kind of parent-SDK request,
// the request steps, and the answer steps every listener adapter's native methods share. Threads as CallbackSlot.
#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "bridge/CallbackSlot.h"
#include "bridge/TarnixCall.h"
#include "bridge/TarnixJniHelper.h"
#include "bridge/TarnixObjectReader.h"

namespace tarnix {

template <class Success, class Failure = CallbackSlot<int, std::string>>
struct CallbackPair {
    using SuccessCallback = typename Success::Callback;
    using FailureCallback = typename Failure::Callback;

    Success success;
    Failure failure;

    void store(SuccessCallback onSuccess, FailureCallback onFailure) {
        success.store(std::move(onSuccess));
        failure.store(std::move(onFailure));
    }
};

// The steps of a request: service, method and listener found, then `invoke(call)` makes the
// SDK call, and only after it returned are the callbacks stored. Nothing is stored (and no
// callback runs) when a step fails.
template <class Pair, class Invoke>
void request(jobject service, const char* method, const char* signature, const char* listenerClass, Pair& pair,
             typename Pair::SuccessCallback success, typename Pair::FailureCallback failure, Invoke invoke) {
    TarnixCall call(service, method, signature, listenerClass);
    if (!call) return;
    invoke(call);
    pair.store(std::move(success), std::move(failure));
}

// An answer without a value.
inline void answerSuccess(CallbackSlot<>& slot) {
    slot.answer([] { return std::tuple<>(); });
}

// A failure answer: (code, message), the message by the text rule.
template <class Slot>
void answerFailure(Slot& slot, JNIEnv* env, jint code, jstring message) {
    slot.answer([&] { return std::tuple<int, std::string>(code, jstringToString(env, message)); });
}

// An answer carrying an object array: the elements are read with `read` (TarnixObjectReader)
// and the record made with `build(elements)`; an element that cannot be read drops the answer.
template <class Element, class Slot, class Read, class Build>
void answerArray(Slot& slot, JNIEnv* env, jobjectArray array, Read read, Build build) {
    slot.answer([&]() -> std::optional<decltype(std::make_tuple(build(std::vector<Element>())))> {
        auto elements = TarnixObjectReader::readArray<Element>(env, array, read);
        if (!elements) return std::nullopt;
        return std::make_tuple(build(std::move(*elements)));
    });
}

}  // namespace tarnix
