// WindowFactory: the bare nine-slice frames of the game at any size (white, gray, selection
// frame and its background, tab) and the grey separator line. Image names are assets.
#pragma once

#include "platform/engine/Types.h"

namespace engine {
class SlicedSprite;
class Sprite;
}  // namespace engine

class WindowFactory {
public:
    WindowFactory() = delete;

    static constexpr float DEFAULT_WIDTH = 612.f;

    // 612 x 56; the int form 612 x height.
    static engine::SlicedSprite* createWhiteWindow();
    static engine::SlicedSprite* createWhiteWindow(int height);
    static engine::SlicedSprite* createWhiteWindow(const engine::Size& size);
    // 612 x 880; the int form 612 x height.
    static engine::SlicedSprite* createGrayWindow();
    static engine::SlicedSprite* createGrayWindow(int height);
    static engine::SlicedSprite* createGrayWindow(const engine::Size& size);
    static engine::SlicedSprite* createFrame(const engine::Size& size);
    static engine::SlicedSprite* createFrameBg(const engine::Size& size);
    static engine::SlicedSprite* createTab(const engine::Size& size);
    // A 608 x 2 grey (96, 96, 96) line anchored at its lower left, at (2, y).
    static engine::Sprite* createLine(int y);
};
