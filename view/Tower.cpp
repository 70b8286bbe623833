/*
 * Stacks block buttons and dresses them with decorations, a figure, clouds and a drop-in
 * animation. The `blocks` vector gives the order from the bottom, and each new position is worked
 * out from the last block's y, so blocks have to be added in sequence and at their final height
 * setting. Decorations and hidden pictures are found again by child tag. Adding a floor with
 * animation takes two calls: addTower(true) makes the block, then getAddFloorAction moves and
 * reveals it.
 */
#include "view/Tower.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "app/Config.h"
#include "app/SE.h"
#include "platform/base/Log.h"
#include "platform/engine/Actions.h"
#include "platform/engine/ClipNode.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/home/HomeScene.h"
#include "ui/CommonButton.h"
#include "view/Avatar.h"
#include "view/SmokeEffect.h"

namespace tovra {

namespace act = engine::act;
using engine::EaseKind;

namespace {

// The bottom block has its own picture and the others share one: design 3 gives tower_3_1 for
// index 0 and tower_3_2 for index 5.
std::string blockPicture(int design, int index) {
    char path[64];
    std::snprintf(path, sizeof path, "image/home/tower/tower_%d_%d.png", design, index == 0 ? 1 : 2);
    return path;
}

}  // namespace

Tower* Tower::create(TowerType type, int design) {
    return engine::twoPhaseCreate(new Tower(), [&](Tower* t) { return t->init(type, design); });
}

bool Tower::init(TowerType type, int design) {
    if (!ViewBase::init()) return false;
    towerType = type;
    designId = design;
    // The type and design must be set by now, since addTower reads them. The block height may
    // follow, because the first block sits at y 0 whatever the height is; later blocks need it.
    addTower(false);
    setBlockHeight(type == TOWER_TYPE_CENTRAL ? CENTRAL_BLOCK_HEIGHT : NORMAL_BLOCK_HEIGHT);
    return true;
}

int Tower::climbableBlocks() { return HomeScene::CENTRAL_TOWER_HEIGHT_MAX / Config::FLOOR_SEPARATE_NORMAL; }

std::string Tower::designPicture(int index) const { return AssetPathLookup::getAssetPath(blockPicture(designId, index)); }

// Counts from the single block made by init and does not look at the present size: a call with 5
// adds four blocks, and a second call with 5 adds four more.
void Tower::setTowerCount(int count) {
    for (int i = 1; i < count; ++i) addTower(false);
}

void Tower::addTower(bool hidePicture) {
    const int n = int(blocks.size());
    CommonButton* block = CommonButton::create(designPicture(n), BLOCK_EVENT, n + 1);
    if (!block) return;
    block->setAnchorPoint({0.5f, 0.f});
    block->setScaleAnim(false);
    block->setName("tower.block." + std::to_string(n + 1));
    // The test goes by index for every tower type: with 22 climbable blocks, index 22, the 23rd
    // block, is the first one without taps.
    if (n >= climbableBlocks()) {
        // Above the climbable part: no taps, but drawn in full colour.
        block->setActive(false);
        block->getMainSprite()->setColor(ColorCode::WHITE);
    }
    // Must be read before the push_back below, because it is based on the last block in the
    // vector.
    const engine::Vec2 at = positionOfNext();
    // Lower blocks get the higher z, from 100 downwards, so each is drawn over the foot of the one
    // above it.
    addChild(block, 100 - n);
    block->setPosition(at);
    blocks.push_back(block);
    if (hidePicture) {
        if (engine::Node* picture = block->getChildByTag(MAIN_PICTURE_TAG)) picture->setVisible(false);
    }
}

CommonButton* Tower::getBlock(int index) const {
    // The cast turns a negative index into a very large number, so one comparison rejects both
    // ends.
    return unsigned(index) < blocks.size() ? blocks[size_t(index)] : nullptr;
}

engine::Vec2 Tower::positionOf(int index) const {
    const CommonButton* block = getBlock(index);
    if (!block) return {0, 0};
    return {0, block->getPositionY() + float(getBlockHeight())};
}

engine::Vec2 Tower::positionOfNext() const {
    if (blocks.empty()) return {0, 0};
    float y = blocks.back()->getPositionY() + float(getBlockHeight());
    // Needed only once, because later blocks build on the second block's y: a central tower stands
    // at 0, 155, 265, a normal one at 0, 75, 150.
    if (towerType == TOWER_TYPE_CENTRAL && blocks.size() == 1) y += CENTRAL_FIRST_STEP;
    return {0, y};
}

float Tower::getHeight() const { return float(getBlockHeight() * int(blocks.size()) + 120); }

// The figure is placed by the top block at the time of the call; adding a block later does not
// move it. The animated way starts 150 below that place and also brings x to 0, while the direct
// way sets y only.
void Tower::setAvatar(Avatar* figure, bool animate) {
    if (!figure || blocks.empty()) return;
    figure->setScale(0.5f);
    figure->showShadow(false);
    addChild(figure, figure->getLocalZOrder());
    const float top = blocks.back()->getPositionY() + float(getBlockHeight());
    if (animate) {
        figure->setPositionY(top - 150);
        figure->runAction(act::ease(EaseKind::QuadOut, act::moveTo(0.7f, {0, top})));
    } else {
        figure->setPositionY(top);
    }
    avatar = figure;
}

// Reaches only the blocks present now, not one added afterwards.
void Tower::disableTouch() {
    for (CommonButton* block : blocks) block->setEnabled(false);
}

void Tower::setDecorationAt(int index, int decorationId) {
    if (decorationId < DECORATION_ID_MIN || decorationId > DECORATION_ID_MAX) return;
    char path[64];
    std::snprintf(path, sizeof path, "image/decoration/w%d_s.png", decorationId);
    setDecorationAt(index, AssetPathLookup::getAssetPath(path), true);
}

void Tower::setDecorationAt(int index, const std::string& picturePath, bool translucent) {
    CommonButton* block = getBlock(index);
    if (!block) return;
    // Clears an earlier clip so that a block carries at most one. It also puts the design picture
    // back, so the plain base has to be set after it.
    removeDecorationAt(index);
    const std::string base = AssetPathLookup::getAssetPath(blockPicture(0, index));
    block->setTexture(base);

    engine::Sprite* decoration = engine::Sprite::create(picturePath);
    if (translucent) decoration->setOpacity(DECORATION_OPACITY);
    // Multiplies the plain base picture's colours.
    decoration->setBlendFunc(engine::BlendFunc::Multiply);
    // The stencil is the same picture the block now shows, so the decoration keeps to the block's
    // outline.
    engine::Sprite* stencil = engine::Sprite::create(base);
    engine::ClipNode* clip = engine::ClipNode::create(stencil);
    clip->setAlphaThreshold(0.15f);
    clip->setInverted(false);
    clip->addChild(decoration);
    clip->setPosition(0, stencil->getContentSize().height * 0.5f);
    block->addChild(clip, 0, DECORATION_TAG);
}

void Tower::removeDecorationAt(int index) {
    CommonButton* block = getBlock(index);
    if (!block) return;
    if (engine::Node* decoration = block->getChildByTag(DECORATION_TAG)) decoration->removeFromParent(true);
    block->setTexture(designPicture(index));
}

void Tower::createCloud() {
    // Besides skipping short towers, this guarantees that the block index used below exists.
    if (int(blocks.size()) <= climbableBlocks()) return;
    const float baseY = blocks[size_t(climbableBlocks() - 1)]->getPositionY();
    engine::Sprite* band = engine::Sprite::create(AssetPathLookup::getAssetPath("image/home/common/home_cloud04.png"));
    band->setAnchorPoint({0, 0});
    band->setPosition(-320, baseY);
    addChild(band, 1000);
    // These are passed on as durations in seconds for the full way, so 38 is the fastest cloud and
    // 60 the slowest.
    const float speeds[3] = {38, 48, 60};
    for (int i = 0; i < 6; ++i) {
        char path[64];
        std::snprintf(path, sizeof path, "image/home/common/home_cloud%02d.png", i % 3 + 1);
        engine::Sprite* cloud = engine::Sprite::create(AssetPathLookup::getAssetPath(path));
        // Integer division spreads the six clouds over x = 0, 106, 213, 320, 426 and 533.
        cloud->setPosition(float(640 * i / 6), baseY);
        addChild(cloud, 1001);
        moveCloud(cloud, {-700, baseY}, {1200, baseY}, speeds[i % 3]);
    }
}

void Tower::moveCloud(engine::Node* node, const engine::Vec2& from, const engine::Vec2& to, float duration) {
    // The first pass covers only what is left of the way.
    const float t = duration * (to.x - node->getPositionX()) / (to.x - from.x);
    node->runAction(act::sequence({
        act::parallel({act::moveTo(t, to), act::sequence({act::delay(0.8f * t), act::fadeOut(0.1f * t)})}),
        act::call([this, node, from, to, duration] { node->runAction(getMoveCloudAction(from, to, duration)); }),
    }));
}

engine::Action* Tower::getMoveCloudAction(const engine::Vec2& from, const engine::Vec2& to, float duration) {
    // The fades hide the jump back to `from`. For 60 s the parts are 6 s in, 48 s at full and 6 s
    // out, which together equal the move.
    return act::repeatForever(act::sequence({
        act::setPosition(from),
        act::parallel({act::moveTo(duration, to), act::sequence({act::fadeIn(duration / 10), act::delay(duration * 8 / 10),
                                                                 act::fadeOut(duration / 10)})}),
    }));
}

// Needs at least one block. The top block is moved and made transparent as soon as this is called,
// not when the action runs, so call it once per new block and run the result.
engine::Action* Tower::getAddFloorAction(engine::Node* shakenNode, int dropOffset) {
    CommonButton* top = blocks.back();
    const float y = positionOfNext().y;
    // Worked out before the block is moved: with three normal blocks the next place is 225 and the
    // landing 150. A dropOffset of 300 then starts the block at 355.
    const float landing = y - float(getBlockHeight());
    top->setPositionY(y + float(dropOffset) - 170);
    engine::Node* picture = top->getChildByTag(MAIN_PICTURE_TAG);
    if (picture) {
        picture->setVisible(true);
        picture->setOpacity(0);
    }
    engine::Node* decoration = top->getChildByTag(DECORATION_TAG);
    if (decoration) decoration->setVisible(false);

    // Each part names its own target, so the block, picture and decoration move independently of
    // the node that runs the action. The decoration appears at 0.4 s, when the picture's fade has
    // ended.
    std::vector<engine::Action*> drop{act::onTarget(top, act::ease(EaseKind::ExpoIn, act::moveTo(1.0f, {0, landing})))};
    if (picture) drop.push_back(act::onTarget(picture, act::ease(EaseKind::ExpoIn, act::fadeIn(0.4f))));
    if (decoration) drop.push_back(act::onTarget(decoration, act::sequence({act::delay(0.4f), act::show()})));

    return act::sequence({
        act::call([] { SE::play("se_floor", 0.6f); }),
        act::parallel(drop),
        act::call([this, landing, shakenNode] {
            if (SmokeEffect* smoke = SmokeEffect::create()) {
                smoke->setPositionY(landing);
                smoke->setScale(0.7f);
                addChild(smoke, 1000);
                // An empty call rather than no callback, so the smoke still removes itself.
                smoke->play(act::call([] {}), 1.0f);
            }
            // Drops the node by 100 at the impact; the elastic move that follows adds the 100
            // back, so it ends where it was. Without a node, a delay keeps the action equally
            // long.
            if (shakenNode) shakenNode->setPositionY(shakenNode->getPositionY() - 100);
        }),
        shakenNode ? act::onTarget(shakenNode, act::ease(EaseKind::ElasticOut, act::moveBy(1.0f, {0, 100})))
                   : act::delay(1.0f),
    });
}

}  // namespace tovra
