/*
 * Times a scene change and draws it. begin must come first, as it resets the clock and enters the
 * incoming scene; advance then runs until it returns true, and finish hands over the incoming
 * scene. What visit draws follows from the elapsed time alone.
 */
#include "platform/engine/FadeTransition.h"

#include <algorithm>

#include "platform/engine/Action.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace engine {

FadeTransition* FadeTransition::create(float duration, Scene* incoming, const Rgb& colour) {
    return twoPhaseCreate(new FadeTransition(),
                          [&](FadeTransition* f) { return f->initWithDuration(duration, incoming, colour); });
}

FadeTransition::~FadeTransition() = default;

bool FadeTransition::initWithDuration(float duration, Scene* incoming, const Rgb& colour) {
    if (!incoming || !Scene::init()) return false;
    // A negative duration becomes 0: the overlay stays transparent and the first advance with a
    // non-negative step completes the fade.
    m_duration = std::max(0.f, duration);
    m_incoming = incoming;
    m_overlay = LayerColor::create(Rgba(colour, 0));
    return m_overlay != nullptr;
}

void FadeTransition::begin(Scene* outgoing) {
    m_outgoing = outgoing;
    m_elapsed = 0.0;
    if (m_outgoing) m_outgoing->onExitTransitionDidStart();
    m_incoming->onEnter();
}

bool FadeTransition::advance(float dt) {
    m_elapsed += dt;
    // The tolerance absorbs rounding in the summed frame times, which could otherwise cost one
    // extra frame.
    return m_elapsed >= m_duration - Action::kTimeEpsilon;
}

uint8_t FadeTransition::overlayOpacity() const {
    if (m_duration <= 0.f) return 0;
    const double f = std::clamp(m_elapsed / m_duration, 0.0, 1.0);
    // With a duration of 2, elapsed 0.5 gives f 0.25 and opacity 128, elapsed 1 gives 255, and 1.5
    // gives 128 again.
    const double rising = f < 0.5 ? f * 2.0 : (1.0 - f) * 2.0;
    return static_cast<uint8_t>(std::lround(255.0 * rising));
}

bool FadeTransition::showsIncoming() const {
    return m_duration <= 0.f || m_elapsed >= m_duration * 0.5 - Action::kTimeEpsilon;
}

Scene* FadeTransition::finish() {
    m_finished = true;
    if (m_outgoing) {
        // The local reference keeps the scene alive until its cleanup has returned.
        RefPtr<Scene> outgoing = std::move(m_outgoing);
        outgoing->onExit();
        outgoing->cleanup();
    }
    m_incoming->onEnterTransitionDidFinish();
    return m_incoming.get();
}

void FadeTransition::visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t flags) {
    Scene* shown = showsIncoming() ? m_incoming.get() : m_outgoing.get();
    if (shown) shown->visit(renderer, parentTransform, flags);
    m_overlay->setOpacity(overlayOpacity());
    m_overlay->visit(renderer, parentTransform, flags);
}

}  // namespace engine
