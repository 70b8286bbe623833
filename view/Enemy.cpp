/*
 * Draws a monster as two child sprites and switches them between breathing, hidden and dying. Both
 * sprites are made in init, and the other methods use them without a null check. setMonsterId
 * swaps the picture, refits the shadow and restarts the breathing. A death attaches a DeadEffect
 * to the figure and ends with the fade-out inherited from Fighter.
 */
#include "view/Enemy.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/Converter.h"
#include "app/ColorCode.h"
#include "master/MasterDataManager.h"
#include "master/MasterMonsterModel.h"
#include "master/MasterType.h"
#include "platform/base/Log.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "view/DeadEffect.h"

namespace tovra {

Enemy* Enemy::create() { return engine::twoPhaseCreate(new Enemy()); }

bool Enemy::init()
{
    if (!Node::init()) {
        return false;
    }
    mainSprite = engine::Sprite::create(AssetPathLookup::getAssetPath(EMPTY_PICTURE));
    mainSprite->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    mainSprite->setPosition(0.0f, 0.0f);
    addChild(mainSprite, 2, "main");
    shadowSprite = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/shadow.png"));
    shadowSprite->setPosition(0.0f, 0.0f);
    addChild(shadowSprite, 1, "shadow");
    // Needs both sprites, as it compares their widths.
    updateShadowScale();
    runIdleAction();
    return true;
}

void Enemy::setMonsterId(int monsterId)
{
    if (MasterDataManager::getInstance()->load(MASTER_MONSTER, monsterId).empty()) {
        platform::log(platform::Priority::Warn, "Enemy", "monster %d has no master row", monsterId);
    }
    const auto row = MasterMonsterModel::create(monsterId);
    // The picture is set before the shadow is fitted, because the fit reads the main sprite's
    // width. A missing row only logs; the steps below still run.
    mainSprite->setTexture(Converter::createMonsterImageFilePath(monsterId));
    updateShadowScale();
    runIdleAction();
    mainSprite->setPosition(float(row->getPositionX()), -float(row->getPositionY()));
    const engine::Size& size = mainSprite->getContentSize();
    setContentSize(engine::Size(size.width * mainSprite->getScaleX(), size.height * mainSprite->getScaleY()));
}

void Enemy::runIdleAction()
{
    mainSprite->setVisible(true);
    // Stopping first keeps a second breathing loop from stacking on the first. Colour and opacity
    // are reset because a death tints the picture and hide() or the final fade leaves it
    // transparent.
    mainSprite->stopAllActions();
    mainSprite->setColor(ColorCode::WHITE);
    mainSprite->setOpacity(255);
    mainSprite->runAction(engine::act::repeatForever(engine::act::sequence(
        {engine::act::ease(engine::EaseKind::SineIn, engine::act::scaleTo(0.6f, 0.99f, 0.975f)),
         engine::act::ease(engine::EaseKind::SineOut, engine::act::scaleTo(0.6f, 1.0f))})));
    shadowSprite->setVisible(true);
    shadowSprite->setOpacity(255);
}

void Enemy::updateShadowScale()
{
    const float shadowWidth = shadowSprite->getContentSize().width;
    const float monsterWidth = mainSprite->getContentSize().width;
    // Guards the division below. For a picture 200 wide at scale 1 over a shadow 80 wide, k is 200
    // * 0.8 / 80 = 2.
    if (shadowWidth <= 0.0f || monsterWidth <= 0.0f) {
        return;
    }
    const float k = mainSprite->getScaleX() * monsterWidth * 0.8f / shadowWidth;
    shadowSprite->setScale(k, k);
}

void Enemy::setOffset(float x, float y) { mainSprite->setPosition(x, -y); }

void Enemy::hide()
{
    mainSprite->setVisible(false);
    mainSprite->stopAllActions();
    mainSprite->setOpacity(0);
    shadowSprite->setVisible(false);
    shadowSprite->setOpacity(0);
}

void Enemy::stopAction() { mainSprite->stopAllActions(); }

void Enemy::setShadowVisible(bool visible)
{
    shadowSprite->setVisible(visible);
    if (!visible) {
        mainSprite->stopAllActions();
    }
}

// The burst is created and attached as soon as this is called, while the returned action still has
// to be run. A figure 200 wide with a burst 160 wide gives a scale of 200 / 160 * 1.6 = 2.
engine::Action* Enemy::getDeadAction(bool boss, std::function<void()> callback)
{
    DeadEffect* effect = DeadEffect::create();
    const float effectWidth = effect->getSprite()->getContentSize().width;
    if (effectWidth > 0.0f) {
        effect->setScale(mainSprite->getContentSize().width * mainSprite->getScaleX() / effectWidth * DEAD_EFFECT_SIZE_RATIO);
    }
    effect->setPositionY(getContentSize().height / 2.0f);
    addChild(effect, 100);
    engine::Action* end = engine::act::call([self = engine::RefPtr<Fighter>(this), callback] {
        // The caller may run the death on another node: the figure stays alive for its end.
        self->runAction(self->getDeadEndAction());
        if (callback) {
            callback();
        }
    });
    // The repeat count also selects the sound in DeadEffect: 3 for a boss, 1 otherwise.
    return engine::act::parallel({Between::tintTo(mainSprite, 0.3f, 200, 150, 0), effect->getPlayAction(boss ? 3 : 1, end)});
}

}  // namespace tovra
