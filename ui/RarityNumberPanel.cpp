/*
 * Sets a tinted star and a number side by side. The label is anchored at its left edge, so more
 * digits extend to the right and the star stays put.
 */
#include "ui/RarityNumberPanel.h"

#include <string>

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/DefaultLabel.h"
#include "ui/RarityPanel.h"

RarityNumberPanel* RarityNumberPanel::create(int number) {
    return engine::twoPhaseCreate(new RarityNumberPanel(), [&](RarityNumberPanel* p) { return p->init(number); });
}

bool RarityNumberPanel::init(int number) {
    if (!ViewBase::init()) {
        return false;
    }
    engine::Sprite* star = engine::Sprite::create(tovra::AssetPathLookup::getAssetPath(RarityPanel::STAR_PICTURE));
    star->setColor(tovra::ColorCode::YELLOW);
    star->setPosition(0.f, 3.f);
    star->setScale(0.2f);
    addChild(star);
    label = tovra::DefaultLabel::create(std::to_string(number), 22.f);
    if (label == nullptr) {
        return false;
    }
    label->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    // Half the star's drawn width, which puts the number at the star's right edge: an image 100
    // wide gives 10. The factor 0.2 must match the scale set above.
    label->setPosition(star->getContentSize().width * 0.2f * 0.5f, 0.f);
    label->setHorizontalAlignment(engine::TextHAlignment::Left);
    addChild(label);
    return true;
}
