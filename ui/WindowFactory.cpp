/*
 * Turns fixed image descriptions into nine-slice frames. The shorter overloads fill in a default
 * width or height, and the forms that take a size pass it to make with one Slices constant. make
 * loads the image, sizes it and applies the slice setting, so a new frame style needs only a
 * constant and a short method.
 */
#include "ui/WindowFactory.h"

#include "Classes/Util/AssetPathLookup.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "ui/LineSprite.h"

namespace {

struct Slices {
    const char* image;
    engine::Rect textureRect;
    // The part that stretches, in texture units. {25, 25, 30, 30} in an 80 x 80 image leaves a
    // border of 25 on each side, as 25 + 30 + 25 = 80; the 40 x 40 images keep 10.
    engine::Rect centre;
    bool slicesZZero;
};

constexpr Slices kWhite{"image/ui/9_btn_common.png", {0, 0, 80, 80}, {25, 25, 30, 30}, true};
constexpr Slices kGray{"image/ui/9_window1.png", {0, 0, 80, 80}, {25, 25, 30, 30}, true};
constexpr Slices kFrame{"image/ui/9_select_frame.png", {0, 0, 40, 40}, {10, 10, 20, 20}, false};
constexpr Slices kFrameBg{"image/ui/9_select_frame_bg.png", {0, 0, 40, 40}, {10, 10, 20, 20}, false};
constexpr Slices kTab{"image/ui/9_tab_off.png", {0, 0, 40, 40}, {10, 10, 20, 20}, true};

// Gives null when no sprite could be created, and the public methods hand that null on to their
// callers.
engine::SlicedSprite* make(const Slices& s, const engine::Size& size) {
    engine::SlicedSprite* frame =
        engine::SlicedSprite::create(tovra::AssetPathLookup::getAssetPath(s.image), s.textureRect, s.centre);
    if (frame == nullptr) {
        return nullptr;
    }
    frame->setPreferredSize(size);
    if (s.slicesZZero) {
        frame->setSlicesLocalZZero(true);
    }
    return frame;
}

}  // namespace

engine::SlicedSprite* WindowFactory::createWhiteWindow() { return createWhiteWindow(56); }

engine::SlicedSprite* WindowFactory::createWhiteWindow(int height) {
    return createWhiteWindow(engine::Size(DEFAULT_WIDTH, float(height)));
}

engine::SlicedSprite* WindowFactory::createWhiteWindow(const engine::Size& size) { return make(kWhite, size); }

engine::SlicedSprite* WindowFactory::createGrayWindow() { return createGrayWindow(880); }

engine::SlicedSprite* WindowFactory::createGrayWindow(int height) {
    return createGrayWindow(engine::Size(DEFAULT_WIDTH, float(height)));
}

engine::SlicedSprite* WindowFactory::createGrayWindow(const engine::Size& size) { return make(kGray, size); }

engine::SlicedSprite* WindowFactory::createFrame(const engine::Size& size) { return make(kFrame, size); }

engine::SlicedSprite* WindowFactory::createFrameBg(const engine::Size& size) { return make(kFrameBg, size); }

engine::SlicedSprite* WindowFactory::createTab(const engine::Size& size) { return make(kTab, size); }

engine::Sprite* WindowFactory::createLine(int y) {
    // 608 is the default width of 612 less 2 at each end, so the line stays inside a frame of that
    // width.
    return LineSprite::createAt(engine::Size(608.f, 2.f), engine::Rgb(96, 96, 96), engine::Vec2(2.f, float(y)));
}
