// tovra::Tower: the tower exterior on the home field: a stack of floor blocks (one block for
// three floors), bottom block first, each a button that sets (4, block number from 1) on the
// current state. Blocks above the climbable part of the central tower (66 / 3 = 22 blocks)
// ignore taps but look normal. A block can carry an exterior decoration clipped to its
// picture; the player's figure stands on the top block; a tall tower gets a band of drifting
// clouds above its climbable part. Child tags inside a block: 1 the main picture, 999 the
// decoration clip. Main thread only; no state beyond the children.
#pragma once

#include <string>
#include <vector>

#include "app/ViewBase.h"
#include "platform/engine/Types.h"
#include "rules/TowerType.h"

class CommonButton;

namespace engine {
class Action;
}

namespace tovra {

class Avatar;

class Tower : public ViewBase {
public:
    static constexpr int BLOCK_EVENT = 4;
    static constexpr int MAIN_PICTURE_TAG = 1;
    static constexpr int DECORATION_TAG = 999;
    static constexpr int NORMAL_BLOCK_HEIGHT = 75;
    static constexpr int CENTRAL_BLOCK_HEIGHT = 110;
    // Extra rise of the central tower's second block.
    static constexpr int CENTRAL_FIRST_STEP = 45;
    static constexpr int DECORATION_ID_MIN = 1;
    static constexpr int DECORATION_ID_MAX = 8;
    static constexpr uint8_t DECORATION_OPACITY = 216;

    static Tower* create(TowerType type, int designId);

    virtual int getBlockHeight() const { return blockHeight; }
    virtual void setBlockHeight(int height) { blockHeight = height; }
    virtual bool init(TowerType type, int designId);

    // The number of blocks the climbable central tower has.
    static int climbableBlocks();

    // Adds count - 1 blocks (the tower has one already).
    void setTowerCount(int count);
    // One block on top; with `hidePicture` its main picture starts invisible (add-floor action).
    void addTower(bool hidePicture);
    // Where something standing on block `index` stands; (0, 0) outside the blocks.
    engine::Vec2 positionOf(int index) const;
    // Where the next block goes.
    engine::Vec2 positionOfNext() const;
    float getHeight() const;
    int getBlockCount() const { return int(blocks.size()); }
    CommonButton* getBlock(int index) const;

    void setAvatar(Avatar* avatar, bool animate);
    Avatar* getAvatar() const { return avatar; }
    void disableTouch();

    // Decoration ids 1 to 8; others and indices outside the blocks do nothing.
    void setDecorationAt(int index, int decorationId);
    // The picture path is used unchanged (it may name a cached texture).
    void setDecorationAt(int index, const std::string& picturePath, bool translucent);
    // Restores the design picture; an index outside the blocks does nothing.
    void removeDecorationAt(int index);

    // The cloud band of a tower taller than the climbable part; nothing otherwise.
    void createCloud();
    // The drop of the top block into place with its sound, smoke and the bounce of `shakenNode`.
    engine::Action* getAddFloorAction(engine::Node* shakenNode, int dropOffset);
    void moveCloud(engine::Node* node, const engine::Vec2& from, const engine::Vec2& to, float duration);
    engine::Action* getMoveCloudAction(const engine::Vec2& from, const engine::Vec2& to, float duration);

    TowerType getTowerType() const { return towerType; }
    int getDesignId() const { return designId; }

protected:
    Tower() = default;

private:
    std::string designPicture(int index) const;

    int blockHeight = NORMAL_BLOCK_HEIGHT;
    std::vector<CommonButton*> blocks;  // children of the tower
    TowerType towerType = TOWER_TYPE_PLAYER;
    Avatar* avatar = nullptr;           // a child once set
    int designId = 0;
};

}  // namespace tovra
