#include "debug/BattleTestState.h"

#include <jansson.h>

#include <cstdio>
#include <cstdlib>

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/AtoiFunc.h"
#include "app/StateManager.h"
#include "debug/BattlePlayTestState.h"
#include "debug/TestSceneParts.h"
#include "manager/DungeonManager.h"
#include "master/MasterDataManager.h"
#include "master/MasterMonsterModel.h"
#include "master/MasterType.h"
#include "model/RoomModel.h"
#include "platform/base/Log.h"
#include "platform/engine/Director.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "store/SharedJson.h"
#include "ui/CommonButton.h"
#include "ui/CounterButton.h"
#include "ui/DefaultLabel.h"
#include "ui/MessageButton.h"
#include "view/Enemy.h"

namespace tovra {

namespace {

constexpr int kControlZ = 150;

std::string formatted(const char* pattern, int value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

void logNoMonsters() { platform::log(platform::Priority::Warn, "debug", "battle test: the monster master has no rows"); }

json_t* intArray(const std::vector<int>& values) {
    json_t* array = json_array();
    for (int v : values) json_array_append_new(array, json_integer(v));
    return array;
}

}  // namespace

BattleTestState* BattleTestState::create() { return engine::twoPhaseCreate(new BattleTestState()); }

bool BattleTestState::init() {
    if (!initView(true)) return false;
    for (const std::string& text : MasterDataManager::getInstance()->findAll(MASTER_MONSTER, "id", true)) {
        AtoiFunc toInt;
        monsterIds.push_back(toInt(text.data(), text.size()) ? toInt.value : 0);
    }
    if (TestSceneParts::addRoomView(this) == nullptr) return false;

    CommonButton* close = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_close.png"), EVENT_CLOSE);
    if (close == nullptr) return false;
    close->setPosition(engine::Vec2(576, 896));
    addChild(close, kControlZ);
    const struct {
        const char* label;
        int event;
        float x;
    } texts[] = {{"Add", EVENT_ADD, 120}, {"Play", EVENT_PLAY, 520}};
    for (const auto& t : texts) {
        if (MessageButton* button = MessageButton::create(t.label, t.event)) {
            button->setPosition(engine::Vec2(t.x, 40));
            addChild(button);
        }
    }
    const struct {
        const char* texture;
        int event;
        int param;
        float x;
        float y;
    } steppers[] = {
        {"image/ui/btn_minus.png", EVENT_PREVIOUS, 1, 110, 520},   {"image/ui/btn_minus.png", EVENT_PREVIOUS, 10, 40, 520},
        {"image/ui/btn_plus.png", EVENT_NEXT, 1, 530, 520},        {"image/ui/btn_plus.png", EVENT_NEXT, 10, 600, 520},
        {"image/ui/btn_minus.png", EVENT_REVISION_DOWN, 10, 70, 150}, {"image/ui/btn_minus.png", EVENT_REVISION_DOWN, 1, 140, 150},
        {"image/ui/btn_plus.png", EVENT_REVISION_UP, 1, 500, 150}, {"image/ui/btn_plus.png", EVENT_REVISION_UP, 10, 570, 150},
    };
    for (const auto& s : steppers) {
        if (CounterButton* button = CounterButton::create(AssetPathLookup::getAssetPath(s.texture), s.event, s.param, false)) {
            button->setPosition(engine::Vec2(s.x, s.y));
            addChild(button, kControlZ);
        }
    }

    enemy = Enemy::create();
    if (enemy == nullptr) return false;
    if (!monsterIds.empty()) enemy->setMonsterId(monsterIds.front());
    enemy->setPosition(engine::Vec2(320, 360));
    enemy->setTag(TAG_ENEMY);
    addChild(enemy, 100);

    const int tags[] = {TAG_ID, TAG_NAME, TAG_HP, TAG_ATTACK, TAG_DEFENSE, TAG_SPEED, TAG_LUCK};
    for (int i = 0; i < 7; ++i) {
        if (DefaultLabel* label = DefaultLabel::create("", 24)) {
            label->setAlignment(engine::TextHAlignment::Left);
            label->setAnchorPoint(engine::Vec2(0, 0));
            label->setPosition(engine::Vec2(20, 920.f - 25.f * static_cast<float>(i)));
            label->setTag(tags[i]);
            addChild(label, kControlZ);
        }
    }
    if (DefaultLabel* revision = DefaultLabel::create("", 30)) {
        revision->setPosition(engine::Vec2(320, 150));
        revision->setTag(TAG_REVISION);
        addChild(revision);
    }
    updateEnemy();
    return true;
}

void BattleTestState::setLabel(int tag, const std::string& text) {
    if (auto* label = dynamic_cast<DefaultLabel*>(getChildByTag(tag))) label->setString(text);
}

void BattleTestState::updateEnemy() {
    setLabel(TAG_REVISION, formatted("Status Revision:%d", statusRevision));
    if (monsterIds.empty()) return;
    const int id = monsterIds[static_cast<size_t>(index)];
    if (enemy != nullptr) enemy->setMonsterId(id);
    monster = MasterMonsterModel::create(id);
    if (!monster) return;
    monster->aggregate(false, statusRevision, 0, 0);
    setLabel(TAG_ID, formatted("id:%07d", monster->getId()));
    setLabel(TAG_NAME, "name:" + monster->getName());
    setLabel(TAG_HP, formatted("hp:%d", monster->getHp()));
    setLabel(TAG_ATTACK, formatted("attack:%d", monster->getOffense()));
    setLabel(TAG_DEFENSE, formatted("defense:%d", monster->getDefense()));
    setLabel(TAG_SPEED, formatted("speed:%d", monster->getSpeed()));
    setLabel(TAG_LUCK, formatted("luck:%d", monster->getLuck()));
}

std::string BattleTestState::battleRoomData(const std::string& stored, const std::vector<int>& ids,
                                            const std::vector<int>& revisions) {
    auto root = adoptJson(json_loads(stored.c_str(), 0, nullptr));
    if (!json_is_object(root.get())) root = adoptJson(json_object());
    const std::vector<int> zeros(ids.size(), 0);
    json_object_set_new(root.get(), "monster_ids", intArray(ids));
    json_object_set_new(root.get(), "status_revision", intArray(revisions));
    json_object_set_new(root.get(), "coins_revision", intArray(zeros));
    json_object_set_new(root.get(), "exp_revision", intArray(zeros));
    char* text = json_dumps(root.get(), JSON_COMPACT);
    std::string out = text != nullptr ? text : "{}";
    std::free(text);
    return out;
}

void BattleTestState::prepareBattleState() {
    setVisible(false);
    const auto room = DungeonManager::getInstance()->getCurrentRoom();
    if (!room) return;
    savedRoomData = room->getData();
    room->setData(battleRoomData(savedRoomData, pickedIds, pickedRevisions));
}

void BattleTestState::restoreBattleState() {
    setVisible(true);
    if (const auto room = DungeonManager::getInstance()->getCurrentRoom()) room->setData(savedRoomData);
    pickedIds.clear();
    pickedRevisions.clear();
}

void BattleTestState::pick() {
    if (monsterIds.empty()) return;
    pickedIds.push_back(monsterIds[static_cast<size_t>(index)]);
    pickedRevisions.push_back(statusRevision);
}

void BattleTestState::play() {
    if (monsterIds.empty() || !DungeonManager::getInstance()->getFloorData() ||
        !DungeonManager::getInstance()->getCurrentRoom()) {
        platform::log(platform::Priority::Warn, "debug", "battle test: no %s, no battle",
                      monsterIds.empty() ? "monster rows" : "current room");
        return;
    }
    if (pickedIds.empty()) pick();
    prepareBattleState();
    BattlePlayTestState* battle = BattlePlayTestState::create(pickedIds);
    if (battle == nullptr) {
        restoreBattleState();
        return;
    }
    StateManager::getInstance()->pushState(battle, [this](StateEvent) { restoreBattleState(); });
}

void BattleTestState::update(float dt) {
    (void)dt;
    const StateEvent pending = popEvent();
    const int count = static_cast<int>(monsterIds.size());
    switch (pending.event) {
        case EVENT_NEXT:
            if (count == 0) return logNoMonsters();
            index += pending.value;
            if (index >= count) index = 0;
            updateEnemy();
            return;
        case EVENT_PREVIOUS:
            if (count == 0) return logNoMonsters();
            index -= pending.value;
            if (index < 0) index = count - 1;
            updateEnemy();
            return;
        case EVENT_REVISION_UP:
            statusRevision += pending.value;
            updateEnemy();
            return;
        case EVENT_REVISION_DOWN:
            statusRevision = statusRevision < pending.value ? 0 : statusRevision - pending.value;
            updateEnemy();
            return;
        case EVENT_ADD:
            pick();
            return;
        case EVENT_PLAY:
            play();
            return;
        case EVENT_CLOSE:
            engine::Director::getInstance()->popScene();
            return;
        default:
            return;
    }
}

}  // namespace tovra
