// LineSprite: the plain untextured rectangles the toolkit draws as separators, dividers and
// highlights: a sprite with texture rectangle (0, 0, width, height) in one colour. The anchor
// stays the sprite's default; callers that lay lines out from a corner set it.
#pragma once

#include "platform/engine/Types.h"

namespace engine {
class Sprite;
}

class LineSprite {
public:
    LineSprite() = delete;

    static engine::Sprite* create(const engine::Size& size, const engine::Rgb& colour);
    // The same, anchored at its lower left corner and placed at `at`.
    static engine::Sprite* createAt(const engine::Size& size, const engine::Rgb& colour, const engine::Vec2& at);
};
