/*
 * Stacks a strip, three fills and a frame at fixed depths and turns fractions into fill
 * percentages. The blink is an endless action run on the slider itself, aimed at the flash fill.
 */
#include "ui/CoinBarrelSlider.h"

#include "platform/engine/Actions.h"
#include "platform/engine/ProgressBar.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/BarParts.h"

CoinBarrelSlider* CoinBarrelSlider::create(int width) {
    return engine::twoPhaseCreate(new CoinBarrelSlider(), [&](CoinBarrelSlider* s) { return s->init(width); });
}

bool CoinBarrelSlider::init(int barWidth) {
    if (!ViewBase::init()) {
        return false;
    }
    width = float(barWidth);
    engine::SlicedSprite* frame = BarParts::createFrame(width);
    front = BarParts::createFill("image/ui/bar_1.png", width);
    back = BarParts::createFill("image/ui/bar_w.png", width);
    flash = BarParts::createFill("image/ui/bar_w.png", width);
    if (frame == nullptr || front == nullptr || back == nullptr || flash == nullptr) {
        return false;
    }
    back->getSprite()->setColor(engine::Rgb(255, 255, 0));
    flash->getSprite()->setColor(engine::Rgb(255, 255, 180));
    // The flash stays full, so a blink covers the whole bar whatever the two values are.
    flash->setPercentage(100.f);
    flash->setVisible(false);
    // The depths decide what is seen: strip 0, back 1, front 5, flash 7, frame 10. With front at
    // 0.4 and back at 0.6, yellow shows only between 40 and 60 percent.
    addChild(frame, 10, FRAME_TAG);
    addChild(BarParts::createStrip("image/ui/bar_1.png", width), 0);
    addChild(front, 5);
    addChild(back, 1);
    addChild(flash, 7);
    return true;
}

void CoinBarrelSlider::setValueFront(float fraction) { front->setPercentage(fraction * 100.f); }

void CoinBarrelSlider::setValueBack(float fraction) { back->setPercentage(fraction * 100.f); }

void CoinBarrelSlider::setTikaTika(bool on) {
    // Clears the old loop first, so switching on twice does not leave two loops running.
    stopAllActions();
    if (!on) {
        flash->setVisible(false);
        return;
    }
    using namespace engine::act;
    engine::ProgressBar* bar = flash;
    // Each round restores full opacity before fading for 0.5 s, since the previous round ended
    // transparent.
    runAction(repeatForever(sequence({call([bar] {
                                          bar->setVisible(true);
                                          bar->setOpacity(255);
                                      }),
                                      onTarget(bar, ease(engine::EaseKind::QuadOut, fadeOut(0.5f)))})));
}
