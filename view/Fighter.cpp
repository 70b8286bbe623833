/*
 * Builds the shared battle animations as tweens described by text specs and returns them for the
 * caller to run. Some methods also change the sprites at once, before the action runs, so each
 * should be called just when its action is about to start. Apart from getContentSize, they need
 * the sprites they use to exist.
 */
#include "view/Fighter.h"

#include <cstdio>
#include <string>

#include "Classes/Util/Animation/Between.h"
#include "app/ColorCode.h"
#include "app/Config.h"
#include "app/RandomManager.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"

namespace tovra {

namespace {

std::string spec(const char* format, float a, float b)
{
    char text[96];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

}  // namespace

engine::Size Fighter::getContentSize() const
{
    if (!mainSprite) {
        return engine::Size(0.0f, 0.0f);
    }
    const engine::Size& size = mainSprite->getContentSize();
    return engine::Size(size.width * mainSprite->getScaleX(), size.height * mainSprite->getScaleY());
}

engine::Action* Fighter::getAttackAction()
{
    const float y = mainSprite->getPositionY();
    const float scale = mainSprite->getScaleX();
    return Between::tween(mainSprite, spec("y:%f, scale:%f", y, scale), spec("y:%f, scale:%f", y - 100.0f, scale * 2.0f),
                          0.4f * Config::AIR_DURATION_RATIO * fastForwardRatio, 12);
}

engine::Action* Fighter::getDamagedAction()
{
    RandomStream& random = RandomManager::getInstance()->views();
    // The resting place is read before the jump, since the tween must lead back to it. dx lies
    // within -20 to 20 and dy within 20 to 30.
    const engine::Vec2 at = mainSprite->getPosition();
    const float dx = 40.0f * random.getFloat(0.0f, 1.0f) - 20.0f;
    const float dy = 10.0f * random.getFloat(0.0f, 1.0f) + 20.0f;
    mainSprite->setPosition(at.x + dx, at.y + dy);
    // The shadow takes the same offset from (0, 0), its resting place.
    shadowSprite->setPosition(dx, dy);
    const float duration = 0.4f * Config::AIR_DURATION_RATIO * fastForwardRatio;
    return engine::act::parallel({Between::to(mainSprite, spec("x:%f,y:%f", at.x, at.y), duration, 22),
                                  Between::to(shadowSprite, "x:0,y:0", duration, 22)});
}

engine::Action* Fighter::getDeadEndAction()
{
    // Running tweens are stopped now, so that none of them works against the fade.
    mainSprite->stopAllActions();
    mainSprite->setColor(ColorCode::WHITE);
    shadowSprite->stopAllActions();
    const float duration = 0.2f * fastForwardRatio;
    return engine::act::parallel({Between::to(mainSprite, "alpha:0", duration, 12), Between::to(shadowSprite, "alpha:0", duration, 12)});
}

}  // namespace tovra
