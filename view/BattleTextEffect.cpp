/*
 * Shows one battle label whose value selects both its picture and its movement. init builds the
 * label transparent, and play then runs the timed sequence on this node while the movements act on
 * the label.
 */
#include "view/BattleTextEffect.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/Animation/Recursive.h"
#include "app/ColorCode.h"
#include "app/Config.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/Number.h"

namespace tovra {

BattleTextEffect* BattleTextEffect::create(int value)
{
    return engine::twoPhaseCreate(new BattleTextEffect(), [&](BattleTextEffect* e) { return e->init(value); });
}

bool BattleTextEffect::init(int v)
{
    if (!Node::init()) {
        return false;
    }
    value = v;
    const char* picture = value == CRITICAL       ? "image/ui/label_critical.png"
                          : value == FIRST_STRIKE ? "image/ui/label_first_strike.png"
                                                  : "image/ui/label_combo.png";
    label = engine::Sprite::create(AssetPathLookup::getAssetPath(picture));
    label->setOpacity(0);
    addChild(label, 0, LABEL_TAG);
    // Values other than the two constants count as a combo, including 0. The number sits in a
    // holder inside the label, at half the label's width, so it moves along; being nested two
    // levels deep, it needs the recursive opacity setting.
    if (value != CRITICAL && value != FIRST_STRIKE) {
        engine::Node* holder = engine::Node::create();
        holder->setPosition(label->getContentSize().width / 2.0f, -28.0f);
        Number* number = Number::createWithBorder(true);
        number->setNumber(value);
        number->setScale(3.0f);
        number->setColor(ColorCode::COMBO_MAIN, ColorCode::COMBO_LINE);
        holder->addChild(number);
        label->addChild(holder);
        // The count fades with its label.
        Recursive::setCascadeOpacityEnabled(label, true);
    }
    return true;
}

void BattleTextEffect::play(engine::Action* callback)
{
    // With t = 1 a combo or first strike takes 0.5 + 0.3 + 0.2 = 1 s. A critical blow skips the
    // wait, takes 0.7 s and travels 100 px instead of 200.
    const float t = Config::AIR_DURATION_RATIO * fastForwardRatio;
    const bool critical = value == CRITICAL;
    engine::Action* rise = Between::tween(label, "y:0, alpha:1", critical ? "y:-100, alpha:0" : "y:-200, alpha:0", 0.5f * t, 22);
    engine::Action* fall = Between::to(label, "y:-20, alpha:0", 0.2f * t, 11);
    if (critical) {
        // The callback comes before the removal, so this node still exists when it runs.
        runAction(engine::act::sequence({rise, fall, callback, removeAction()}));
    } else {
        runAction(engine::act::sequence({rise, engine::act::delay(0.3f * t), fall, callback, removeAction()}));
    }
}

}  // namespace tovra
