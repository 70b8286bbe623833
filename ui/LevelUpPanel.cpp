/*
 * Builds the result panel's children in init and later reaches them through their tags, so no
 * child pointers are kept as members. initExp has to run before setCurrentExp, because it stores
 * the maximum that the percentage is divided by. setCurrentExp can then be called repeatedly to
 * move the bars and the fraction, and levelUp adds effects over the bars. The two flags given to
 * create decide whether an avatar bar is shown, updated and given an effect.
 */
#include "ui/LevelUpPanel.h"

#include <cstdint>

#include "Classes/Util/AssetPathLookup.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/DefaultLabel.h"
#include "ui/ExpSlider.h"
#include "ui/FractionNumber.h"
#include "ui/Number.h"
#include "view/LevelUpEffect.h"

LevelUpPanel* LevelUpPanel::create(bool left, bool right) {
    return engine::twoPhaseCreate(new LevelUpPanel(), [&](LevelUpPanel* p) { return p->init(left, right); });
}

bool LevelUpPanel::init(bool left, bool right) {
    if (!engine::Layer::init()) {
        return false;
    }
    leftShown = left;
    rightShown = right;
    engine::Sprite* title = engine::Sprite::create(tovra::AssetPathLookup::getAssetPath("image/ui/level.png"));
    title->setPosition(320.f, 232.f);
    addChild(title, 0);

    Number* level = Number::create();
    auto* caption = tovra::DefaultLabel::create("EXP", 24.f);
    ExpSlider* player = ExpSlider::createPlayer();
    ExpSlider* leftBar = ExpSlider::createAvatar();
    ExpSlider* rightBar = ExpSlider::createAvatar();
    FractionNumber* fraction = FractionNumber::create();
    // The getters below return tagged children that other methods use unchecked, so init must not
    // succeed with one of these missing.
    if (level == nullptr || caption == nullptr || player == nullptr || leftBar == nullptr || rightBar == nullptr ||
        fraction == nullptr) {
        return false;
    }
    level->setColor(engine::Rgb(255, 179, 102));
    level->setNumber(56);
    level->setPosition(320.f, 178.f);
    level->setScale(3.f);
    addChild(level, 2, LEVEL_TAG);
    caption->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    caption->setPosition(54.f, 74.f);
    addChild(caption, 0);
    player->setPosition(320.f, 74.f);
    player->setScale(0.9f);
    addChild(player, 0, PLAYER_BAR_TAG);
    leftBar->setPosition(92.f, 128.f);
    leftBar->setScale(0.5f);
    // A hidden avatar bar is still added, so getBar finds it; setCurrentExp and levelUp skip it by
    // its flag.
    leftBar->setVisible(leftShown);
    addChild(leftBar, 0, LEFT_BAR_TAG);
    rightBar->setPosition(548.f, 128.f);
    rightBar->setScale(0.5f);
    rightBar->setVisible(rightShown);
    addChild(rightBar, 0, RIGHT_BAR_TAG);
    fraction->setMax(112);
    fraction->setCountImmidiately(70);
    fraction->setPosition(559.f, 66.f);
    fraction->setScale(0.9f);
    addChild(fraction, 40, FRACTION_TAG);
    return true;
}

// The cast is unchecked: tag must be one of the three bar tags, since LEVEL_TAG and FRACTION_TAG
// mark children of other types.
ExpSlider* LevelUpPanel::getBar(int tag) const { return static_cast<ExpSlider*>(getChildByTag(tag)); }

FractionNumber* LevelUpPanel::getFraction() const { return static_cast<FractionNumber*>(getChildByTag(FRACTION_TAG)); }

Number* LevelUpPanel::getLevelNumber() const { return static_cast<Number*>(getChildByTag(LEVEL_TAG)); }

void LevelUpPanel::initExp(int level, int most, float duration) {
    Number* number = getLevelNumber();
    number->setNumber(level);
    // The digits jump to 1.3 times their resting scale of 3 and shrink back to it over duration.
    number->setScale(3.9f);
    number->runAction(engine::act::ease(engine::EaseKind::ExpoOut, engine::act::scaleTo(duration, 3.f)));
    maximum = most;
    getBar(PLAYER_BAR_TAG)->setPercentage(0.f);
    getFraction()->setMax(most);
    getFraction()->setCurrent(0);
}

// The bars move in whole percents, as the division is done on integers: 70 of 112 gives 7000 / 112
// = 62. The product is 64-bit because experience * 100 leaves the int range above 21,474,836.
void LevelUpPanel::setCurrentExp(int experience) {
    current = experience;
    // A level without a span counts as complete.
    const float percentage = maximum == 0 ? 100.f : float(std::int64_t(experience) * 100 / maximum);
    getBar(PLAYER_BAR_TAG)->setPercentage(percentage);
    getFraction()->setCountImmidiately(experience);
    if (leftShown) {
        getBar(LEFT_BAR_TAG)->setPercentage(percentage);
    }
    if (rightShown) {
        getBar(RIGHT_BAR_TAG)->setPercentage(percentage);
    }
}

void LevelUpPanel::levelUp() {
    auto add = [this](float x, float y, float scale) {
        // An effect that can't be created is left out; order 100 puts the others above the
        // fraction at 40.
        if (LevelUpEffect* effect = LevelUpEffect::create(true)) {
            effect->setPosition(x, y);
            if (scale != 1.f) {
                effect->setScale(scale);
            }
            addChild(effect, 100);
        }
    };
    add(320.f, 80.f, 1.f);
    if (leftShown) {
        add(92.f, 128.f, 0.5f);
    }
    if (rightShown) {
        add(548.f, 128.f, 0.5f);
    }
}
