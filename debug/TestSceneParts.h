// tovra::TestSceneParts: what the developer test scenes and states share: the engine scene that
// holds a test layer wrapped for the design screen, the room view placed behind a test's
// content, and the global close button of the scenes without a state stack of their own (its
// tap goes to the global mailbox as event 57). Main thread only.
#pragma once

#include <initializer_list>

#include "platform/engine/Types.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

class CommonButton;
class SceneBase;
class State;

namespace tovra {

class Room;

class TestSceneParts {
public:
    static constexpr int EVENT_CLOSE_SCENE = 57;
    static constexpr int CLOSE_BUTTON_TAG = 1;
    static constexpr int CLOSE_BUTTON_Z = 110;

    // A new engine scene holding `layer` wrapped by ScreenManager::createLayer; null (and the
    // layer dropped) when either is missing.
    static engine::Scene* wrap(engine::Node* layer);
    // A room view of room art 1 with all four flags off, at (-64, 220), added to `parent`
    // beneath its other children; null when it cannot be made.
    static Room* addRoomView(engine::Node* parent);
    // Makes `root` the root of the scene's state stack at z order 1 and schedules the scene's
    // per-frame step; false when there is no root.
    static bool attachRoot(SceneBase* scene, State* root);
    // A row of text buttons of one size at one height, each posting (event, 0) to the state,
    // or to the global mailbox when `global`; false when one cannot be made.
    struct TextButton {
        const char* label;
        int event;
        float x;
    };
    static bool addTextButtons(engine::Node* parent, std::initializer_list<TextButton> buttons, const engine::Size& size,
                               float y, bool global);
    // The global close button (event 57) at (576, 896), tag 1, z order 110.
    static CommonButton* addGlobalCloseButton(engine::Node* parent);
    // The per-frame step of a scene with a state stack and the global close button: reads the
    // global mailbox without clearing it; event 57 pops the running scene and clears the
    // mailbox, any other event stays for the state; then steps the state stack.
    static void closeOnGlobalEvent(float dt);
};

}  // namespace tovra
