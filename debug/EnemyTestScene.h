// EnemyTestScene: the developer test scene of the monster figures: steps through every monster
// of the master data ("<<" and ">>" wrap round), plays the figure's idle, attack, damaged and
// two death actions (each ends back in idle), and nudges the monster picture's offset one
// pixel at a time with press-and-hold buttons ("c" restores the master offset). The edits live
// only in the kept monster model: stepping to another monster drops them, nothing is written.
// A touch that reaches the layer toggles the offset pad, the navigation and the close button,
// once per frame whatever the number of touches. Global buttons: each frame the scene takes
// the mailbox's event, clears it when set and acts on it (57 pops the scene). With no monster
// in the master data it shows no figure and its steppers do nothing. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "app/LayerBase.h"
#include "platform/engine/Types.h"

namespace engine {
class Scene;
class Touch;
}  // namespace engine

namespace tovra {
class Enemy;
class MasterMonsterModel;
}  // namespace tovra

class EnemyTestScene : public LayerBase {
public:
    enum Tag : int {
        TAG_CLOSE = 1,
        TAG_MONSTER = 2,
        TAG_UP = 3,
        TAG_DOWN = 4,
        TAG_LEFT = 5,
        TAG_RIGHT = 6,
        TAG_RESET = 7,
        TAG_NEXT = 8,
        TAG_PREVIOUS = 9,
        TAG_LABEL_ID = 10,
        TAG_LABEL_NAME = 11,
        TAG_LABEL_PX = 12,
        TAG_LABEL_PY = 13,
    };
    enum Event : int {
        EVENT_CLOSE = 57,
        EVENT_IDLE = 75,
        EVENT_ATTACK = 76,
        EVENT_DAMAGED = 77,
        EVENT_DEAD_NORMAL = 78,
        EVENT_DEAD_BOSS = 79,
        EVENT_NEXT = 80,
        EVENT_PREVIOUS = 81,
        EVENT_UP = 82,
        EVENT_DOWN = 83,
        EVENT_LEFT = 84,
        EVENT_RIGHT = 85,
        EVENT_RESET = 86,
    };

    static engine::Scene* createScene();
    static EnemyTestScene* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void updateMonserInfo();
    void changeButtonVisible(bool visible);
    bool onTouchBegan(engine::Touch& touch);

    const std::vector<int>& getMonsterIds() const { return monsterIds; }
    int getIndex() const { return index; }
    std::shared_ptr<tovra::MasterMonsterModel> getMonster() const { return monster; }
    bool getButtonsShown() const { return buttonsShown; }

protected:
    EnemyTestScene() = default;

private:
    void showMonster(int newIndex);
    void nudge(int dx, int dy);
    void applyOffset();
    void playThenIdle(tovra::Enemy* figure, engine::Action* action);

    engine::Vec2 touchPoint;
    bool touched = false;
    bool buttonsShown = true;
    std::vector<int> monsterIds;
    int index = 0;
    std::shared_ptr<tovra::MasterMonsterModel> monster;
};
