#include "debug/AttackEffectTestState.h"

#include "app/StateManager.h"
#include "debug/TestSceneParts.h"
#include "master/MasterSkillModel.h"
#include "model/SortItemModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/Window.h"
#include "view/AttackEffect.h"
#include "view/CommonEffect.h"

namespace tovra {

namespace {
constexpr float kEffectX = 320;
constexpr float kEffectY = 640;
constexpr int kEffectZ = 100;
}  // namespace

TestMenuWindow::Rows AttackEffectTestState::attackEffectRows(int firstEvent) {
    const int step = firstEvent < 0 ? -1 : 1;
    return {
        TestMenuWindow::row("AttackEffect(Blow)", firstEvent),
        TestMenuWindow::row("AttackEffect(Slash)", firstEvent + step),
        TestMenuWindow::row("AttackEffect(Sorcery)", firstEvent + 2 * step),
    };
}

AttackEffectTestState* AttackEffectTestState::create() { return engine::twoPhaseCreate(new AttackEffectTestState()); }

bool AttackEffectTestState::init() {
    if (!initView(true)) return false;
    if (TestSceneParts::addRoomView(this) == nullptr) return false;
    TestMenuWindow::Rows rows = attackEffectRows(-1);
    for (const auto& skill : MasterSkillModel::getAll()) {
        if (skill) rows.push_back(TestMenuWindow::row(skill->getName(), skill->getId()));
    }
    Window* menu = TestMenuWindow::create(engine::Size(612, 320), EVENT_CLOSE, "BattleEffect", rows);
    if (menu == nullptr) return false;
    menu->setPosition(engine::Vec2(320, 168));
    addChild(menu);
    return true;
}

void AttackEffectTestState::emitAttackEffect(int event) {
    if (AttackEffect* effect = AttackEffect::create(static_cast<EquipType>(-event), 1, static_cast<float>(ratio), false)) {
        effect->setPosition(engine::Vec2(kEffectX, kEffectY));
        addChild(effect, kEffectZ);
        effect->play(nullptr);
    }
    ratio = ratio > 4 ? 1 : ratio + 1;
}

void AttackEffectTestState::update(float dt) {
    (void)dt;
    const int event = popEvent().event;
    if (event == EVENT_CLOSE) {
        StateManager::getInstance()->popState();
    } else if (event < 0) {
        emitAttackEffect(event);
    } else if (event > 0) {
        const auto skill = MasterSkillModel::create(event);
        if (!skill) return;
        if (CommonEffect* effect = CommonEffect::create(skill->getEffectId(), true)) {
            effect->setPosition(engine::Vec2(kEffectX, kEffectY));
            addChild(effect, kEffectZ);
            effect->play();
        }
    }
}

}  // namespace tovra
