/*
 * Builds the whole scene once in init and afterwards only forwards decoration changes to the tower
 * and fades the node. Everything that has to scroll hangs under the holder, which is shifted a
 * single time to bring the chosen block into view. The plain sky colour is a direct child of the
 * node, so it stays in place behind the shifted scenery.
 */
#include "view/TowerPreviewNode.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Animation/Between.h"
#include "app/ColorCode.h"
#include "app/Config.h"
#include "manager/UserDataManager.h"
#include "platform/engine/Actions.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "view/LandscapeStrip.h"
#include "view/Tower.h"

namespace tovra {

namespace act = engine::act;

TowerPreviewNode* TowerPreviewNode::create(int blockNumber) {
    return engine::twoPhaseCreate(new TowerPreviewNode(), [&](TowerPreviewNode* p) { return p->init(blockNumber); });
}

bool TowerPreviewNode::init(int blockNumber) {
    if (!ViewBase::init()) return false;
    const engine::Rgb sky = ColorCode::DEFAULT_SKY;
    // A 500 x 500 layer moved by -250 on both axes is centred on the node's origin; z -1 keeps it
    // behind the holder.
    engine::LayerColor* skyColour = engine::LayerColor::create(engine::Rgba(sky.r, sky.g, sky.b, 255), 500, 500);
    skyColour->setPosition(-250, -250);
    addChild(skyColour, -1);

    holder = ViewBase::create();
    addChild(holder, 0);
    auto picture = [this](const char* name, engine::Vec2 anchor, engine::Vec2 at, int z) {
        engine::Sprite* s = engine::Sprite::create(AssetPathLookup::getAssetPath(name));
        s->setAnchorPoint(anchor);
        s->setPosition(at);
        holder->addChild(s, z);
        return s;
    };
    // Anchor (0.5, 0) makes the given point the bottom centre of the picture. The returned sprite
    // lets this one be stretched to 400 times its width.
    picture("image/home/common/home_sky.png", {0.5f, 0}, {0, -290}, 1)->setScaleX(400);
    LandscapeStrip* mountains = LandscapeStrip::create("image/home/common/home_mountain.png");
    mountains->setPosition(-400, -185);
    holder->addChild(mountains, 20);
    LandscapeStrip* grassland = LandscapeStrip::create("image/home/common/home_grassland.png");
    grassland->setPosition(-400, -395);
    holder->addChild(grassland, 30);
    picture("image/home/common/home_road.png", {0.5f, 0}, {20, -375}, 31);
    picture("image/home/common/tower_base.png", {0.5f, 0.5f}, {0, -290}, 35);

    tower = Tower::create(TOWER_TYPE_PLAYER, 1);
    if (!tower) return false;
    tower->setTowerCount(UserDataManager::getInstance()->getTowerHeight() / Config::FLOOR_SEPARATE_NORMAL);
    tower->disableTouch();
    // Must be set before the holder is placed, since that step reads the tower's y back.
    tower->setPosition(0, -300);
    holder->addChild(tower, 50);
    // blockNumber counts from 1, positionOf from 0. With the tower at -300 and a block point at
    // 500, the holder goes to -170, and the block ends at -170 - 300 + 500 = 30 in the node's own
    // coordinates, whichever block was chosen.
    holder->setPosition(0, -(tower->getPositionY() + tower->positionOf(blockNumber - 1).y - 30));
    return true;
}

void TowerPreviewNode::setDecorationAt(int index, int decorationId) { tower->setDecorationAt(index, decorationId); }

void TowerPreviewNode::setDecorationAt(int index, const std::string& picturePath) {
    tower->setDecorationAt(index, picturePath, true);
}

void TowerPreviewNode::removeDecorationAt(int index) { tower->removeDecorationAt(index); }

void TowerPreviewNode::animIn() {
    runAction(act::sequence({act::delay(0.8f), Between::to(this, "alpha:1", 0.3f, 12), Between::show(this)}));
}

void TowerPreviewNode::animOut() {
    runAction(act::sequence({act::delay(0.8f), Between::to(this, "alpha:0", 0.3f, 12), Between::hide(this)}));
}

}  // namespace tovra
