// tovra::BattlePlayTestState: the battle screen run against a list of monsters without a
// dungeon scene, over a room view. It answers the screen's host operations itself: no dungeon
// scene; the player's avatar (hidden) for every attacker position; a plain node of one enemy
// figure per monster id (x = 100 - 100 n + 200 i, the second one in front) as the event node.
// The battle ends as the battle screen's own does, or on its close button (99). The battle
// reads the current room of the run, which its opener (tovra::BattleTestState) prepares.
// Main thread only.
#pragma once

#include <vector>

#include "screen/battle/BattleState.h"

namespace tovra {

class Avatar;

class BattlePlayTestState : public BattleState {
public:
    static constexpr int EVENT_CLOSE = 99;
    static constexpr int TAG_EVENT_NODE = 300;

    static BattlePlayTestState* create(const std::vector<int>& monsterIds);
    virtual bool init(const std::vector<int>& monsterIds);
    void update(float dt) override;
    std::string getName() const override { return "tovra::BattlePlayTestState"; }

    DungeonScene* getDungeonScene() const override { return nullptr; }
    engine::Node* getAttackerNode(int position) const override;
    engine::Node* getEventNode() const override;
    // Every enemy figure whose tag is `tag` to z order 1, the others to 0.
    void marshalEnemyOrder(int tag) override;
    void changeDropItemEventNode() override {}
    void showDungeonHeader() override {}
    void showSocialBaloon() override {}
    void hideSocialBaloon() override {}

protected:
    BattlePlayTestState() = default;

private:
    using BattleState::init;

    Avatar* attacker = nullptr;        // child
    engine::Node* eventNode = nullptr;  // child, or null without monsters
};

}  // namespace tovra
