/*
 * Lays out a row of stars 30 apart and keeps them in stars from left to right, the order in which
 * animPlay reveals them.
 */
#include "ui/RarityPanel.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"

RarityPanel* RarityPanel::create(int count, Align align) {
    return engine::twoPhaseCreate(new RarityPanel(), [&](RarityPanel* p) { return p->init(count, align); });
}

bool RarityPanel::init(int count, Align align) {
    if (!ViewBase::init()) {
        return false;
    }
    // Centred, 3 stars start at 15 - 45 = -30 and stand at -30, 0 and 30. Otherwise they stand at
    // 15, 45 and 75.
    float x = align == CENTER ? 15.f - 15.f * float(count) : 15.f;
    const std::string path = tovra::AssetPathLookup::getAssetPath(STAR_PICTURE);
    for (int i = 0; i < count; ++i) {
        engine::Sprite* star = engine::Sprite::create(path);
        star->setScale(STAR_SCALE);
        star->setColor(tovra::ColorCode::YELLOW);
        star->setPosition(x, 0.f);
        addChild(star, 1);
        stars.push_back(star);
        x += 30.f;
    }
    return true;
}

void RarityPanel::animPlay() {
    using namespace engine::act;
    for (engine::Sprite* star : stars) {
        // Keeps a replay from leaving two sequences driving the same star's scale.
        star->stopAllActions();
    }
    for (size_t i = 0; i < stars.size(); ++i) {
        engine::Sprite* star = stars[i];
        star->setVisible(false);
        star->setScale(0.f);
        // Star i starts 0.1 s after the one before: the third appears at 0.2 s and settles at 0.5
        // s.
        star->runAction(sequence({delay(0.1f * float(i)), show(), scaleTo(0.2f, 0.45f), scaleTo(0.1f, STAR_SCALE)}));
    }
}
