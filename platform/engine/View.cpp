/*
 * Keeps the design size and scale in step with the frame. Both setters store their input and call
 * refit, so they may be called in either order, and pixelToWorld uses the results.
 */
#include "platform/engine/View.h"

#include <cmath>
#include "platform/engine/TwoPhaseCreate.h"

namespace engine {

View* View::create(const std::string& title) {
    return twoPhaseCreate(new View(title), [](View*) { return true; });
}

View::View(const std::string& title) : m_title(title) {}

void View::setFrameSize(const Size& pixels) {
    m_frameSize = pixels;
    refit();
}

void View::setDesignResolution(float width, float height, FitPolicy policy) {
    m_requested = Size(width, height);
    m_policy = policy;
    m_hasDesign = true;
    refit();
}

// Works from m_requested, never from the earlier m_design, so repeated frame changes do not add up
// rounding.
void View::refit() {
    const float W = m_frameSize.width;
    const float H = m_frameSize.height;
    if (!m_hasDesign || W <= 0.f || H <= 0.f) {
        m_design = m_frameSize;
        m_scale = 1.f;
        return;
    }
    // The adjusted side is rounded up to a whole unit; computed in double so that exact
    // quotients (640·960/640) do not round up by a float error.
    if (m_policy == FitPolicy::FixedWidth) {
        const float w = m_requested.width;
        const double h = std::ceil(static_cast<double>(H) * w / W - 1e-9);
        m_design = Size(w, static_cast<float>(h));
        m_scale = W / w;
    } else {
        const float h = m_requested.height;
        const double w = std::ceil(static_cast<double>(W) * h / H - 1e-9);
        m_design = Size(static_cast<float>(w), h);
        m_scale = H / h;
    }
}

Vec2 View::pixelToWorld(const Vec2& pixel) const {
    const Vec2 v = pixelToView(pixel);
    // Flips y with the rounded height: at 1080x1920 with a 640x1138 design the scale is 1.6875, so
    // pixel y 960 becomes 568.9 and then 569.1.
    return {v.x, m_design.height - v.y};
}

}  // namespace engine
