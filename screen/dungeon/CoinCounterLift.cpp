/*
 * Reparents the coin panel between the dungeon scene and a screen, keeping its old parent,
 * position, z-order and tag from the moment it is taken until it is put back.
 */
#include "screen/dungeon/CoinCounterLift.h"

#include "app/StateManager.h"
#include "screen/dungeon/DungeonScene.h"
#include "ui/MoneyPanel.h"

namespace tovra {

void CoinCounterLift::lift(engine::Node* screen) {
    if (!screen || isLifted()) return;
    auto* scene = dynamic_cast<DungeonScene*>(StateManager::getInstance()->getScene());
    MoneyPanel* panel = scene ? scene->getCoinPanel() : nullptr;
    engine::Node* parent = panel ? panel->getParent() : nullptr;
    if (!parent) return;
    counter = panel;
    from = parent;
    position = panel->getPosition();
    zOrder = panel->getLocalZOrder();
    tag = panel->getTag();
    // Converted while the panel still hangs on its old parent, because the stored position is
    // local to that parent.
    const engine::Vec2 onScreen = parent->convertToWorldSpace(position);
    panel->removeFromParent(false);
    panel->setPosition(screen->convertToNodeSpace(onScreen));
    screen->addChild(panel, LIFTED_Z, tag);
}

void CoinCounterLift::giveBack() {
    if (!isLifted()) return;
    // This reference keeps the panel alive while it has no parent.
    engine::RefPtr<MoneyPanel> panel = counter;
    counter.reset();
    panel->removeFromParent(false);
    if (engine::Node* parent = from.get()) {
        panel->setPosition(position);
        parent->addChild(panel.get(), zOrder, tag);
    }
    from = nullptr;
}

}  // namespace tovra
