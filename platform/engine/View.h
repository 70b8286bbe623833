// View: the (headless) drawing surface. frameSize() is the device size in pixels, set by the
// host. setDesignResolution fits the design size to the frame, rounding the adjusted side up:
//   FixedWidth:  (w, ceil(H·w/W))   e.g. 640x960 on 1080x1920 gives 640x1138
//   FixedHeight: (ceil(W·h/H), h)   e.g. 640x960 on 1536x2048 gives 720x960
// The visible size is that size, the visible origin (0,0). Touch pixels (y down) map to design
// units by division by the scale.
#pragma once

#include <string>

#include "platform/engine/RefCounted.h"
#include "platform/engine/Types.h"

namespace engine {

enum class FitPolicy { FixedWidth, FixedHeight };

class View : public RefCounted {
public:
    static constexpr float kDefaultFrameWidth = 640.f;
    static constexpr float kDefaultFrameHeight = 960.f;

    static View* create(const std::string& title);

    const std::string& title() const { return m_title; }
    Size frameSize() const { return m_frameSize; }
    // Re-fits the design resolution when one is set.
    void setFrameSize(const Size& pixels);
    void setFrameSize(float width, float height) { setFrameSize(Size(width, height)); }

    void setDesignResolution(float width, float height, FitPolicy policy);
    // The adjusted design size (the frame size before any design resolution is set).
    Size designResolution() const { return m_design; }
    FitPolicy fitPolicy() const { return m_policy; }
    Size visibleSize() const { return m_design; }
    Vec2 visibleOrigin() const { return Vec2::Zero; }
    // Pixels per design unit.
    float scale() const { return m_scale; }

    // A device pixel (y down) in view coordinates (design units, y down).
    Vec2 pixelToView(const Vec2& pixel) const { return pixel / m_scale; }
    // A device pixel (y down) in world coordinates (design units, y up).
    Vec2 pixelToWorld(const Vec2& pixel) const;

private:
    explicit View(const std::string& title);
    void refit();

    std::string m_title;
    Size m_frameSize{kDefaultFrameWidth, kDefaultFrameHeight};
    Size m_requested;
    bool m_hasDesign = false;
    FitPolicy m_policy = FitPolicy::FixedWidth;
    Size m_design{kDefaultFrameWidth, kDefaultFrameHeight};
    float m_scale = 1.f;
};

}  // namespace engine
