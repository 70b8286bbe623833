#include "debug/BattlePlayTestState.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/StateManager.h"
#include "debug/TestSceneParts.h"
#include "manager/UserDataManager.h"
#include "platform/engine/Node.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CommonButton.h"
#include "view/Avatar.h"
#include "view/Enemy.h"

namespace tovra {

BattlePlayTestState* BattlePlayTestState::create(const std::vector<int>& monsterIds) {
    return engine::twoPhaseCreate(new BattlePlayTestState(),
                                  [&](BattlePlayTestState* s) { return s->init(monsterIds); });
}

bool BattlePlayTestState::init(const std::vector<int>& monsterIds) {
    if (TestSceneParts::addRoomView(this) == nullptr) return false;
    CommonButton* close = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_close.png"), EVENT_CLOSE);
    if (close == nullptr) return false;
    close->setPosition(engine::Vec2(576, 896));
    addChild(close, 150);

    attacker = Avatar::create();
    if (attacker == nullptr) return false;
    attacker->setModel(UserDataManager::getInstance()->getPlayerModel(-1), true);
    attacker->setPosition(engine::Vec2(320, 96));
    attacker->setVisible(false);
    addChild(attacker, 50);

    const int n = static_cast<int>(monsterIds.size());
    if (n >= 1) {
        eventNode = engine::Node::create();
        if (eventNode == nullptr) return false;
        eventNode->setPosition(engine::Vec2(320, 400));
        eventNode->setTag(TAG_EVENT_NODE);
        addChild(eventNode, 100);
        for (int i = 0; i < n; ++i) {
            Enemy* enemy = Enemy::create();
            if (enemy == nullptr) return false;
            enemy->setMonsterId(monsterIds[static_cast<size_t>(i)]);
            enemy->setTag(i);
            enemy->setPosition(engine::Vec2(static_cast<float>(100 - 100 * n + 200 * i), 0));
            eventNode->addChild(enemy, i == 1 ? 1 : 0);
        }
    }
    return BattleState::init();
}

engine::Node* BattlePlayTestState::getAttackerNode(int position) const {
    (void)position;
    return attacker;
}

engine::Node* BattlePlayTestState::getEventNode() const { return eventNode; }

void BattlePlayTestState::marshalEnemyOrder(int tag) {
    if (eventNode == nullptr) return;
    const std::vector<engine::Node*> enemies = eventNode->getChildren();  // a z change may reorder them
    for (engine::Node* child : enemies) child->setLocalZOrder(child->getTag() == tag ? 1 : 0);
}

void BattlePlayTestState::update(float dt) {
    BattleState::update(dt);
    if (StateManager::getInstance()->getCurrent() != this) return;  // the battle ended itself
    if (getEvent().event == EVENT_CLOSE) {
        clearEvent();
        pop();
    }
}

}  // namespace tovra
