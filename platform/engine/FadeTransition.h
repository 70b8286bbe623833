// FadeTransition: a scene that cross-fades through a colour, passed to replaceScene.
//
// At the switch point where the replace is applied the fade becomes the running scene: the
// outgoing scene gets onExitTransitionDidStart and keeps running (updates, actions), and the
// incoming scene gets onEnter at once. The fade's clock then advances at the switch point of
// each following frame: in the first half a colour overlay over the outgoing scene rises from
// 0 to 255, in the second half the incoming scene shows under the overlay falling from 255 to
// 0. At the switch point where the clock reaches the duration: outgoing onExit and cleanup,
// incoming onEnterTransitionDidFinish, and the incoming scene becomes the running scene.
// Input is dropped by the director during the fade (the dispatcher's switch is not touched).
#pragma once

#include "platform/engine/RefCounted.h"
#include "platform/engine/Scene.h"

namespace engine {

class LayerColor;

class FadeTransition : public Scene {
public:
    static FadeTransition* create(float duration, Scene* incoming, const Rgb& colour = Rgb::Black);
    ~FadeTransition() override;

    Scene* incomingScene() const { return m_incoming.get(); }
    Scene* outgoingScene() const { return m_outgoing.get(); }
    float duration() const { return m_duration; }
    double elapsed() const { return m_elapsed; }
    // The overlay's present opacity (0..255).
    uint8_t overlayOpacity() const;
    // True in the second half (the incoming scene is the one shown).
    bool showsIncoming() const;
    bool isFinished() const { return m_finished; }

    void visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t flags) override;

private:
    friend class Director;
    FadeTransition() = default;
    bool initWithDuration(float duration, Scene* incoming, const Rgb& colour);

    // Called by the director at the switch point.
    void begin(Scene* outgoing);
    // Advances the clock; true once the duration is reached.
    bool advance(float dt);
    // Outgoing exit and cleanup, incoming enter-finished. Returns the incoming scene.
    Scene* finish();

    RefPtr<Scene> m_incoming;
    RefPtr<Scene> m_outgoing;
    RefPtr<LayerColor> m_overlay;
    float m_duration = 0.f;
    double m_elapsed = 0.0;
    bool m_finished = false;
};

}  // namespace engine
