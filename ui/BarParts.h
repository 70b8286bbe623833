// BarParts: the pieces every horizontal gauge is built from: the nine-patch frame
// ("image/ui/9_bar_frame.png"), a black background strip and progress-bar fills that grow from
// the left edge. A bar of width W has a strip and fills cut to W - 6 x 20. Main thread only.
#pragma once

#include <string>

namespace engine {
class Node;
class ProgressBar;
class SlicedSprite;
class Sprite;
}  // namespace engine

class BarParts {
public:
    BarParts() = delete;

    static constexpr float BAR_HEIGHT = 20.f;

    // The frame of a bar `width` wide and `height` high, centred at (0, 0).
    static engine::SlicedSprite* createFrame(float width, float height = 42.f);
    // The picture (an asset name) cut to (0, 0, width - 6, 20), tinted black, centred at (2, 0).
    static engine::Sprite* createStrip(const std::string& picture, float width);
    // A fill of the picture cut like the strip, growing from the left, at (2, 0) and 0 %.
    static engine::ProgressBar* createFill(const std::string& picture, float width);
    // The plain bar most gauges are: a frame (z 2), a strip (z 0) and one fill (z 1) of
    // "image/ui/bar_1.png" added to `gauge` under the given tags; the fill, or null.
    static engine::ProgressBar* addPlainBar(engine::Node* gauge, float width, int frameTag, int fillTag,
                                            int stripTag = -1);
};
