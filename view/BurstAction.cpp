/*
 * Prepares a sprite-sheet burst in two steps: createSprite makes the hidden sprite, and create
 * builds the action that shows, plays and finally removes it.
 */
#include "view/BurstAction.h"

#include <vector>

#include "app/SE.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "view/SpriteSheet.h"

namespace tovra {

engine::Sprite* BurstAction::createSprite()
{
    engine::Sprite* sprite = SpriteSheet::createSprite(SHEET);
    sprite->setBlendFunc(engine::BlendFunc::Additive);
    sprite->setVisible(false);
    return sprite;
}

engine::Action* BurstAction::create(engine::Sprite* sprite, int repeats, const std::string& sound, float gain,
                                    engine::Action* callback)
{
    const std::vector<SpriteSheet::Cell> cells = SpriteSheet::allCells(COLUMNS, ROWS);
    const std::vector<SpriteSheet::Cell> loop(cells.begin(), cells.begin() + LOOP_CELLS);
    const std::vector<SpriteSheet::Cell> finale(cells.begin() + LOOP_CELLS, cells.end());
    // Two repeats last 10/60 s, about 0.17 s; three last 15 x 0.05 = 0.75 s.
    const float loopDelay = repeats <= 2 ? 1.0f / 60.0f : 0.05f;
    // No sound becomes an empty step, because a null one would end the sequence early.
    engine::Action* soundStep = sound.empty() ? engine::act::call([] {}) : engine::act::call([sound, gain] { SE::play(sound, gain); });
    // A negative count becomes 0; converted directly to unsigned it would be huge.
    engine::Action* loops = engine::act::repeat(SpriteSheet::play(sprite, loop, loopDelay), unsigned(repeats > 0 ? repeats : 0));
    // The 19 cells take about 0.32 s, slightly longer than the scaling, so removal waits for the
    // last cell.
    engine::Action* close = engine::act::sequence(
        {engine::act::parallel({engine::act::scaleTo(0.3f, 2.0f), SpriteSheet::play(sprite, finale, 1.0f / 60.0f)}),
         engine::act::removeNode()});
    return engine::act::onTarget(sprite, engine::act::sequence({engine::act::show(), soundStep, loops, callback, close}));
}

}  // namespace tovra
