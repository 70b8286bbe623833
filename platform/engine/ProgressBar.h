// ProgressBar: shows a part of its sprite by percentage (0..100, clamped). Of the bar kind:
// along each axis with change rate 1 the shown part is that fraction of the sprite, placed by
// the midpoint (0 grows from the left/bottom, 1 from the right/top, 0.5 from the middle); an
// axis with rate 0 shows whole. Midpoint (0, 0) with rate (1, 0) grows from the left. The
// sprite is owned, not a child; content size = the sprite's. Anchor (0.5, 0.5).
#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/Sprite.h"

namespace engine {

class ProgressBar : public Node {
public:
    enum class Kind { Bar };

    // Null without a sprite.
    static ProgressBar* create(Sprite* sprite);

    bool init() override;
    virtual bool initWithSprite(Sprite* sprite);

    Sprite* getSprite() const { return m_sprite.get(); }
    void setKind(Kind kind) { m_kind = kind; }
    Kind getKind() const { return m_kind; }
    void setType(Kind kind) { setKind(kind); }
    void setMidpoint(const Vec2& midpoint) { m_midpoint = midpoint; }
    const Vec2& getMidpoint() const { return m_midpoint; }
    void setBarChangeRate(const Vec2& rate) { m_rate = rate; }
    const Vec2& getBarChangeRate() const { return m_rate; }
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }

    // The shown part in the sprite's content space (0..width, 0..height).
    Rect shownRect() const;

    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    ProgressBar() = default;

private:
    RefPtr<Sprite> m_sprite;
    Kind m_kind = Kind::Bar;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_rate{1.f, 1.f};
    float m_percentage = 0.f;
};

}  // namespace engine
