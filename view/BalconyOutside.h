// tovra::BalconyOutside: the landscape behind a balcony room of a dungeon floor: sky,
// mountains and grassland (a big tower in the distance for a player's tower; a ground and an
// object for the central tower), sixteen drifting clouds that replace themselves for ever, and
// three parallax layers (ratios 0.3, 0.6, 1.0) that slide when the player steps sideways. The
// landscape sinks 60 px for every three floors; its horizontal shifts follow the tower id, so
// one tower always looks the same. With the game environment's fade flag the overlay and the
// sky take the tint of the time of day (server-corrected clock), first at once, then each
// second. Under an event tower's boss background its pictures lie at global z -2. Cosmetic
// draws come from the views' random stream. Main thread only.
#pragma once

#include "platform/engine/Node.h"
#include "rules/TowerType.h"

namespace engine {
class Parallax;
class Sprite;
}  // namespace engine

namespace tovra {

class LandscapeStrip;

class BalconyOutside : public engine::Node {
public:
    static constexpr int CLOUD_COUNT = 16;
    static constexpr float SLIDE = 20.f;
    // Global z of the landscape under a boss background.
    static constexpr float BOSS_BACKGROUND_Z = -2.f;

    static BalconyOutside* create(TowerType type, int floor);
    virtual bool init(TowerType type, int floor);

    // The time-of-day tint, once a second while the fade flag is on.
    void updateDelta(float dt);
    void moveLeft();
    void moveRight();
    void createCloud(int count);
    void createCloud(bool initial);

    // The height offset of the layers for a floor: 710 - 60 x (floor / 3).
    static int heightOffsetOf(int floor);

    engine::Parallax* getParallax() const { return parallax; }
    engine::Node* getFarLayer() const { return farLayer; }
    engine::Node* getMiddleLayer() const { return middleLayer; }
    engine::Node* getNearLayer() const { return nearLayer; }
    engine::Node* getFarCloudHolder() const { return farClouds; }
    engine::Node* getNearCloudHolder() const { return nearClouds; }
    engine::Sprite* getOverlay() const { return overlay; }
    engine::Sprite* getSky() const { return sky; }
    LandscapeStrip* getMountains() const { return mountains; }
    LandscapeStrip* getGrassland() const { return grassland; }
    engine::Node* getBigTower() const { return bigTower; }
    int getCloudCount() const;

protected:
    BalconyOutside() = default;

private:
    // The global z of a boss background, when there is one.
    void markBoss(engine::Node* node) const;
    // The tower id as a number (0 when it is no number).
    static int towerNumber();

    engine::Parallax* parallax = nullptr;
    engine::Node* farLayer = nullptr;
    engine::Node* middleLayer = nullptr;
    engine::Node* nearLayer = nullptr;
    engine::Node* farClouds = nullptr;
    engine::Node* nearClouds = nullptr;
    engine::Sprite* overlay = nullptr;
    engine::Sprite* sky = nullptr;
    LandscapeStrip* mountains = nullptr;
    LandscapeStrip* grassland = nullptr;
    engine::Node* bigTower = nullptr;
    TowerType towerType = TOWER_TYPE_PLAYER;
    float tintTimer = 1.f;
    bool tintByTime = false;
    bool bossBackground = false;
};

}  // namespace tovra
