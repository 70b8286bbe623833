// Two-phase creation of engine objects: the object is made with `new`, then initialised; when
// initialisation fails it is deleted and null is answered, otherwise the creator's reference
// goes to the release pool (dropped at the end of the frame unless someone retains it).
// Every `create` of the stand-in and of the game is written with it. Main thread only.
#pragma once

#include <utility>

namespace engine {

// `init(object)` answers whether initialisation succeeded.
template <class T, class Init>
T* twoPhaseCreate(T* object, Init&& init) {
    if (!object || !std::forward<Init>(init)(object)) {
        delete object;
        return nullptr;
    }
    object->releaseLater();
    return object;
}

// The common form: the object's own init().
template <class T>
T* twoPhaseCreate(T* object) {
    return twoPhaseCreate(object, [](T* o) { return o->init(); });
}

}  // namespace engine
