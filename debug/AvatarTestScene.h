// AvatarTestScene: the developer test scene of the player avatar: a room view, a placeholder
// player's avatar (tag 2) and fourteen global buttons that set its animation states (the hellos
// and the hop with a shine above the avatar) and its two health tints. It has no state stack:
// each frame it takes the global mailbox's event, clears it when set, and acts on it; event 57
// (the global close button) pops the scene, unknown events are dropped. Main thread only.
#pragma once

#include <vector>

#include "app/LayerBase.h"

namespace engine {
class Scene;
}

class AvatarTestScene : public LayerBase {
public:
    static constexpr int TAG_AVATAR = 2;
    static constexpr int EVENT_CLOSE = 57;
    static constexpr float HEALTH_SECONDS = 0.2f;

    // One button: its label, event and place, the avatar state it sets (-1: none), the shine
    // kind it adds (0: none) and how far above the avatar, the health tint it sets (-1: none).
    struct Button {
        const char* label;
        int event;
        float x, y;
        int state;
        int shineKind;
        float shineAbove;
        int health;
    };
    static const std::vector<Button>& buttons();

    static engine::Scene* createScene();
    static AvatarTestScene* create();
    bool init() override;
    void update(float dt) override;

protected:
    AvatarTestScene() = default;
};
