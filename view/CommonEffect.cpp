/*
 * Plays a sprite-sheet effect described by a master row. init loads the row and prepares a hidden,
 * additively blended sprite; play runs the action from getPlayAction, then the caller's callback,
 * then the removal.
 */
#include "view/CommonEffect.h"

#include "app/SE.h"
#include "master/MasterEffectModel.h"
#include "platform/base/Log.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "view/SpriteSheet.h"

namespace tovra {

CommonEffect* CommonEffect::create(int effectId, bool playSound)
{
    return engine::twoPhaseCreate(new CommonEffect(), [&](CommonEffect* e) { return e->init(effectId, playSound); });
}

std::string CommonEffect::sheetPath(const std::string& filename)
{
    return "image/effect/" + filename + ".png";
}

bool CommonEffect::init(int effectId, bool sound)
{
    if (!Node::init()) {
        return false;
    }
    model = MasterEffectModel::create(effectId);
    // Rejecting an empty sheet here keeps cellCount at 1 or more, which the divisions in
    // getPlayAction rely on.
    if (!model || model->getWidth() < 1 || model->getHeight() < 1) {
        platform::log(platform::Priority::Warn, "Effect", "effect %d: no row with a sheet of at least one cell", effectId);
        return false;
    }
    playSound = sound;
    setColor(model->getColor());
    setCascadeColorEnabled(true);
    sprite = SpriteSheet::createSprite(sheetPath(model->getFilename()));
    sprite->setBlendFunc(engine::BlendFunc::Additive);
    sprite->setScale(float(model->getScale()));
    sprite->setVisible(false);
    addChild(sprite, 0, SPRITE_TAG);
    return true;
}

// Does more than build an action: it shifts the node by the row's offset and starts the sound at
// once. A second call would shift and sound again.
engine::Action* CommonEffect::getPlayAction()
{
    const int width = model->getWidth();
    const int height = model->getHeight();
    const int cellCount = width * height;
    std::vector<SpriteSheet::Cell> cells;
    const std::vector<int> frames = model->getFrames();
    if (frames.empty()) {
        cells = SpriteSheet::allCells(width, height);
    } else {
        for (int f : frames) {
            if (f >= 0 && f < cellCount) {
                // Frames count along the rows: on a 4 x 2 sheet, 6 is column 2, row 1, while 8 is
                // out of range and skipped.
                cells.push_back(SpriteSheet::Cell{f % width, f / width});
            }
        }
    }
    setPositionY(getPositionY() - float(model->getDiffY()));
    // A resetDuration of 0 means the row's own duration. The delay divides by the whole sheet, not
    // by the listed frames: 0.8 s over 8 cells gives 0.1 at a ratio of 1.
    const float duration = resetDuration != 0.0f ? resetDuration : model->getDuration();
    const float delay = duration * fastForwardRatio / float(cellCount);
    if (playSound && !model->getSound().empty()) {
        SE::playStream(model->getSound(), SOUND_GAIN);
    }
    return engine::act::onTarget(sprite, engine::act::sequence({engine::act::show(), SpriteSheet::play(sprite, cells, delay)}));
}

void CommonEffect::play(engine::Action* callback)
{
    runAction(engine::act::sequence({getPlayAction(), callback, removeAction()}));
}

}  // namespace tovra
