/*
 * Creates the pieces of horizontal gauges and assembles the common three-layer bar from them.
 * Single pieces come back without a parent for the caller to add, while addPlainBar attaches them
 * to the gauge and returns the fill, which starts empty. Strip and fill share one cut and one
 * offset, so the fill lies exactly over the black strip.
 */
#include "ui/BarParts.h"

#include "Classes/Util/AssetPathLookup.h"
#include "platform/engine/ProgressBar.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"

engine::SlicedSprite* BarParts::createFrame(float width, float height) {
    // The centre patch starts at 14 and is 14 wide, which leaves a border of 14 on each side of
    // the 42 picture; those borders keep their thickness when the frame is stretched.
    engine::SlicedSprite* frame =
        engine::SlicedSprite::create(tovra::AssetPathLookup::getAssetPath("image/ui/9_bar_frame.png"),
                                     engine::Rect(0.f, 0.f, 42.f, 42.f), engine::Rect(14.f, 14.f, 14.f, 14.f));
    if (frame != nullptr) {
        frame->setPreferredSize(engine::Size(width, height));
        frame->setPosition(0.f, 0.f);
    }
    return frame;
}

engine::Sprite* BarParts::createStrip(const std::string& picture, float width) {
    engine::Sprite* strip = engine::Sprite::create(tovra::AssetPathLookup::getAssetPath(picture),
                                                   engine::Rect(0.f, 0.f, width - 6.f, BAR_HEIGHT));
    strip->setColor(engine::Rgb::Black);
    strip->setPosition(2.f, 0.f);
    return strip;
}

engine::ProgressBar* BarParts::createFill(const std::string& picture, float width) {
    engine::Sprite* sprite = engine::Sprite::create(tovra::AssetPathLookup::getAssetPath(picture),
                                                    engine::Rect(0.f, 0.f, width - 6.f, BAR_HEIGHT));
    engine::ProgressBar* fill = engine::ProgressBar::create(sprite);
    if (fill != nullptr) {
        fill->setType(engine::ProgressBar::Kind::Bar);
        // Midpoint x 0 pins the left edge, and the change rate (1, 0) varies only the width: at 50
        // % a fill 344 wide shows its left 172.
        fill->setMidpoint(engine::Vec2(0.f, 0.f));
        fill->setBarChangeRate(engine::Vec2(1.f, 0.f));
        fill->setPercentage(0.f);
        fill->setPosition(2.f, 0.f);
    }
    return fill;
}

engine::ProgressBar* BarParts::addPlainBar(engine::Node* gauge, float width, int frameTag, int fillTag, int stripTag) {
    engine::SlicedSprite* frame = createFrame(width);
    engine::ProgressBar* fill = createFill("image/ui/bar_1.png", width);
    // Checked before anything is added, so a failure leaves the gauge without a half-built bar.
    if (frame == nullptr || fill == nullptr) {
        return nullptr;
    }
    gauge->addChild(frame, 2, frameTag);
    gauge->addChild(createStrip("image/ui/bar_1.png", width), 0, stripTag);
    gauge->addChild(fill, 1, fillTag);
    return fill;
}
