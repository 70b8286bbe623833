/*
 * Builds the sounds and strips of a weapon's hits as an ordered action list in init() and runs
 * them later in play(). The equipment kind and the hit count choose sheet, sound and scale; play()
 * then chains the list, the optional callback and the removal into one sequence on the sprite.
 * play() empties the list, so the strips run once per created effect.
 */
#include "view/AttackEffect.h"

#include "app/ColorCode.h"
#include "app/RandomManager.h"
#include "app/SE.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "view/SpriteSheet.h"

namespace tovra {

AttackEffect* AttackEffect::create(EquipType type, int hits, float ratio, bool skill)
{
    return engine::twoPhaseCreate(new AttackEffect(),
                                  [&](AttackEffect* e) { return e->init(type, hits, ratio, skill); });
}

bool AttackEffect::init(EquipType type, int hits, float ratio, bool skill)
{
    if (!Node::init()) {
        return false;
    }
    // Drawn for a combo too, although only a single hit plays this row.
    stripRow = RandomManager::getInstance()->views().getInt(0, 5);
    fastForwardRatio = ratio;
    hitCount = hits;
    equipType = type;

    // Zero or negative hits count as a single hit.
    const bool combo = hits >= 2;
    std::string sound;
    if (type == EQUIP_TYPE_BLOW) {
        sheetPath = combo ? "image/effect/fx7.png" : "image/effect/fx6.png";
        sound = combo ? "se_blunt2" : "se_blunt1";
    } else if (type == EQUIP_TYPE_SORCERY) {
        sheetPath = combo ? "image/effect/fx17.png" : "image/effect/fx8.png";
        sound = combo ? "se_spell2" : "se_spell1";
    } else {
        sheetPath = combo ? "image/effect/fx5.png" : "image/effect/fx4.png";
        sound = combo ? "se_sword2" : "se_sword1";
    }
    setScale(combo ? COMBO_ATTACK_SCALE : SINGLE_ATTACK_SCALE);

    sprite = SpriteSheet::createSprite(sheetPath);
    sprite->setBlendFunc(engine::BlendFunc::Additive);
    if (skill) {
        sprite->setColor(ColorCode::COMBO_SKILL_EFFECT);
    }
    addChild(sprite, 0, SPRITE_TAG);

    const float delay = ratio * DEFAULT_DELAY_PER_UNIT;
    // The sound name is captured by value because the call runs after init() has returned.
    auto playSound = [sound] { SE::play(sound, SOUND_GAIN); };
    if (!combo) {
        actions.emplace_back(engine::act::call(playSound));
        actions.emplace_back(SpriteSheet::play(sprite, SpriteSheet::rowCells(stripRow, CELLS_PER_ROW), delay));
    } else {
        // Three hits queue sound and row 0, 1, 2 in turn, then the closing row: seven actions.
        for (int i = 0; i < hits; ++i) {
            actions.emplace_back(engine::act::call(playSound));
            actions.emplace_back(SpriteSheet::play(sprite, SpriteSheet::rowCells(i, CELLS_PER_ROW), delay));
        }
        actions.emplace_back(SpriteSheet::play(sprite, SpriteSheet::rowCells(COMBO_CLOSE_ROW, CELLS_PER_ROW), delay));
    }
    return true;
}

void AttackEffect::play(engine::Action* callback)
{
    std::vector<engine::Action*> list;
    for (const auto& action : actions) {
        list.push_back(action.get());
    }
    if (callback) {
        list.push_back(callback);
    }
    list.push_back(removeAction());
    engine::Action* whole = engine::act::sequence(list);
    // The references in the list keep the actions alive until the sequence has been built from
    // them.
    actions.clear();
    sprite->runAction(whole);
}

}  // namespace tovra
