/*
 * Buttons built in init only leave events in the global mailbox; update takes one per frame and
 * turns it into a call on the figure or on the kept monster model. Stepping goes through
 * showMonster, which replaces the index, the figure's monster and the model together. Nudging and
 * resetting change the model first, and applyOffset then copies its position to the figure and the
 * labels. A touch merely sets a flag, which update turns into a visibility flip after the event
 * has been handled. The figure and the labels are looked up by tag when needed, so a missing one
 * is skipped.
 */
#include "debug/EnemyTestScene.h"

#include <cstdio>

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "app/EventManager.h"
#include "debug/TestSceneParts.h"
#include "master/MasterDataManager.h"
#include "master/MasterMonsterModel.h"
#include "master/MasterType.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Label.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Touch.h"
#include "platform/engine/TouchListener.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CommonButton.h"
#include "ui/CounterButton.h"
#include "ui/MessageButton.h"
#include "ui/SystemFontLabel.h"
#include "view/Enemy.h"

namespace {
// Pad, navigation and info labels use this order to stay in front of the figure, which sits at
// 100, so a large picture does not cover them.
constexpr int kFrontZ = 110;
constexpr int kMonsterZ = 100;

// The pattern must contain exactly one int conversion. snprintf cuts the text at 63 characters
// plus the terminator, which is ample for the short label patterns used here.
std::string format(const char* pattern, int value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}
}  // namespace

engine::Scene* EnemyTestScene::createScene() { return tovra::TestSceneParts::wrap(create()); }

EnemyTestScene* EnemyTestScene::create() { return engine::twoPhaseCreate(new EnemyTestScene()); }

bool EnemyTestScene::init() {
    if (!engine::Layer::init()) return false;
    // The ids arrive as text and are converted once. Their order in this list is the order in
    // which the steppers walk through the monsters.
    for (const std::string& id : tovra::MasterDataManager::getInstance()->findAll(tovra::MASTER_MONSTER, "id", true))
        monsterIds.push_back(tovra::Converter::toInt(id));
    if (tovra::TestSceneParts::addRoomView(this) == nullptr) return false;
    if (tovra::TestSceneParts::addGlobalCloseButton(this) == nullptr) return false;

    // Without monsters there is no figure to show (and the steppers find none).
    if (!monsterIds.empty()) {
        tovra::Enemy* figure = tovra::Enemy::create();
        if (figure == nullptr) return false;
        figure->setMonsterId(monsterIds.front());
        figure->setTag(TAG_MONSTER);
        figure->setPosition(engine::Vec2(320, 360));
        addChild(figure, kMonsterZ);
        // The figure gets only the id, while this model is held by the scene. Nudges edit the
        // model and reach the picture through applyOffset.
        monster = tovra::MasterMonsterModel::create(monsterIds.front());
    }

    struct Pad {
        const char* texture;
        int event;
        float x, y;
        int tag;
    };
    // The four buttons form a cross around (120, 840), where the reset button goes. Minus pictures
    // mark the directions that lower a coordinate: up sends dy -1 and left sends dx -1, while down
    // and right add 1.
    for (const Pad& p : {Pad{"image/ui/btn_minus.png", EVENT_UP, 120, 920, TAG_UP},
                         Pad{"image/ui/btn_plus.png", EVENT_DOWN, 120, 760, TAG_DOWN},
                         Pad{"image/ui/btn_minus.png", EVENT_LEFT, 40, 840, TAG_LEFT},
                         Pad{"image/ui/btn_plus.png", EVENT_RIGHT, 200, 840, TAG_RIGHT}}) {
        // update reads only the event of the mailbox slot, so the step size is the fixed 1 in its
        // nudge calls and not a value set on the button.
        CounterButton* button = CounterButton::create(tovra::AssetPathLookup::getAssetPath(p.texture), p.event, 0, true);
        if (button == nullptr) return false;
        button->setGlobal(true);
        button->setPosition(engine::Vec2(p.x, p.y));
        button->setTag(p.tag);
        addChild(button, kFrontZ);
    }
    struct Text {
        const char* label;
        int event;
        float x, y;
        int tag;
    };
    for (const Text& t : {Text{"c", EVENT_RESET, 120, 840, TAG_RESET}, Text{"<<", EVENT_PREVIOUS, 40, 480, TAG_PREVIOUS},
                          Text{">>", EVENT_NEXT, 600, 480, TAG_NEXT}}) {
        MessageButton* button = MessageButton::create(t.label, t.event, engine::Size(80, 80));
        if (button == nullptr) return false;
        button->setGlobal(true);
        button->setPosition(engine::Vec2(t.x, t.y));
        button->setTag(t.tag);
        addChild(button, kFrontZ);
    }
    const char* actions[] = {"idle", "attack", "damaged", "dead.normal", "dead.boss"};
    // The event is computed from the position in the array, so the labels must keep the order of
    // EVENT_IDLE to EVENT_DEAD_BOSS. For example "dead.boss" has i = 4 and sends 75 + 4 = 79.
    for (int i = 0; i < 5; ++i) {
        MessageButton* button = MessageButton::create(actions[i], EVENT_IDLE + i, engine::Size(200, 80));
        if (button == nullptr) return false;
        button->setGlobal(true);
        // Three buttons fit in a row: i = 2 lands at (520, 120), and i = 3 starts the second row
        // at (120, 40).
        button->setPosition(engine::Vec2(120.f + 200.f * float(i % 3), 120.f - 80.f * float(i / 3)));
        // No tag is set, so changeButtonVisible does not look for these buttons and they stay on
        // screen while the others are toggled.
        addChild(button);
    }
    struct Info {
        int tag;
        float x, y;
    };
    for (const Info& l : {Info{TAG_LABEL_ID, 30, 240}, Info{TAG_LABEL_NAME, 30, 210}, Info{TAG_LABEL_PX, 30, 180},
                          Info{TAG_LABEL_PY, 230, 180}}) {
        engine::Label* label = tovra::SystemFontLabel::create("", 30.f);
        if (label == nullptr) return false;
        label->setAlignment(engine::TextHAlignment::Left);
        // The position then names the text's lower left corner, so a longer name grows to the
        // right and the left edges of the labels stay aligned.
        label->setAnchorPoint(engine::Vec2(0, 0));
        label->setPosition(engine::Vec2(l.x, l.y));
        label->setTag(l.tag);
        addChild(label, kFrontZ);
    }
    // This has to follow the label loop, because the labels are found by tag. Without a monster
    // model it returns at once and the labels stay empty.
    updateMonserInfo();
    buttonsShown = true;
    touched = false;
    scheduleUpdate();
    return true;
}

// Registers a new listener on each entry, and onExit removes it again, so re-entering the scene
// does not pile up listeners. The callback captures a plain this pointer, so the listener must not
// outlive the layer.
void EnemyTestScene::onEnter() {
    LayerBase::onEnter();
    engine::TouchListener* listener = engine::TouchListener::create();
    // Together with the true returned by onTouchBegan this claims the touch, so it goes no further
    // to listeners behind this layer.
    listener->setSwallow(true);
    listener->onBegan = [this](engine::Touch& touch) { return onTouchBegan(touch); };
    eventDispatcher()->addListener(listener, this);
}

void EnemyTestScene::onExit() {
    eventDispatcher()->removeListenersForTarget(this);
    LayerBase::onExit();
}

// Only records the touch. The visibility change is left to update, so several touches between two
// frames do not cancel each other out.
bool EnemyTestScene::onTouchBegan(engine::Touch& touch) {
    touchPoint = touch.location();
    touched = true;
    return true;
}

// Writes the model's current values, including unsaved nudges, into the four labels. The id is
// padded to seven digits, so 42 shows as "id:0000042".
void EnemyTestScene::updateMonserInfo() {
    if (!monster) return;
    auto set = [this](int tag, const std::string& text) {
        if (auto* label = dynamic_cast<engine::Label*>(getChildByTag(tag))) label->setString(text);
    };
    set(TAG_LABEL_ID, format("id:%07d", monster->getId()));
    set(TAG_LABEL_NAME, "name:" + monster->getName());
    set(TAG_LABEL_PX, format("px:%d", monster->getPositionX()));
    set(TAG_LABEL_PY, format("py:%d", monster->getPositionY()));
}

// Nodes that are absent are skipped, but the new state is recorded regardless, so the next touch
// flips from it. The figure and the info labels are not in the list and keep their visibility.
void EnemyTestScene::changeButtonVisible(bool visible) {
    for (int tag : {TAG_CLOSE, TAG_UP, TAG_DOWN, TAG_LEFT, TAG_RIGHT, TAG_RESET, TAG_NEXT, TAG_PREVIOUS})
        if (engine::Node* node = getChildByTag(tag)) node->setVisible(visible);
    buttonsShown = visible;
}

// newIndex must lie between 0 and the list size minus 1; it is not checked here, and the callers
// in update do the wrapping. On an early return nothing has changed, so index, figure and model
// still describe the same monster.
void EnemyTestScene::showMonster(int newIndex) {
    auto* figure = dynamic_cast<tovra::Enemy*>(getChildByTag(TAG_MONSTER));
    if (figure == nullptr || monsterIds.empty()) return;
    index = newIndex;
    const int id = monsterIds[static_cast<size_t>(index)];
    figure->setMonsterId(id);
    monster = tovra::MasterMonsterModel::create(id);
    updateMonserInfo();
}

// Overwrites the figure's offset with the model's absolute position instead of adding to it, so
// calling it twice has no further effect.
void EnemyTestScene::applyOffset() {
    auto* figure = dynamic_cast<tovra::Enemy*>(getChildByTag(TAG_MONSTER));
    if (figure == nullptr || !monster) return;
    figure->setOffset(float(monster->getPositionX()), float(monster->getPositionY()));
    updateMonserInfo();
}

// Moves the model and then redraws from it: with px at 12, nudge(-1, 0) stores 11, and both the
// picture and the label show that value.
void EnemyTestScene::nudge(int dx, int dy) {
    if (!monster) return;
    monster->setPositionX(monster->getPositionX() + dx);
    monster->setPositionY(monster->getPositionY() + dy);
    applyOffset();
}

void EnemyTestScene::playThenIdle(tovra::Enemy* figure, engine::Action* action) {
    // Run on the layer; the figure is kept alive until the idle call.
    engine::RefPtr<tovra::Enemy> keep(figure);
    // The call stands second in the sequence, so idle starts only once the given action has
    // finished.
    runAction(engine::act::sequence({action, engine::act::call([keep] { keep->runIdleAction(); })}));
}

void EnemyTestScene::update(float dt) {
    (void)dt;
    tovra::EventManager* mailbox = tovra::EventManager::getInstance();
    const int event = static_cast<int>(mailbox->getEvent().event);
    // Event 0 means an empty mailbox. Any other event is cleared before it is handled, even one
    // the switch does not know; otherwise the same tap would be acted on again in the next frame.
    if (event != 0) mailbox->clear();
    auto* figure = dynamic_cast<tovra::Enemy*>(getChildByTag(TAG_MONSTER));
    const int count = static_cast<int>(monsterIds.size());
    switch (event) {
        case EVENT_CLOSE:
            engine::Director::getInstance()->popScene();
            break;
        case EVENT_IDLE:
            if (figure != nullptr) figure->runIdleAction();
            break;
        case EVENT_ATTACK:
            if (figure != nullptr) playThenIdle(figure, figure->getAttackAction());
            break;
        case EVENT_DAMAGED:
            if (figure != nullptr) playThenIdle(figure, figure->getDamagedAction());
            break;
        case EVENT_DEAD_NORMAL:
        case EVENT_DEAD_BOSS:
            // Both death events share this line, and the comparison picks the variant: 78 passes
            // false and 79 passes true.
            if (figure != nullptr) playThenIdle(figure, figure->getDeadAction(event == EVENT_DEAD_BOSS, {}));
            break;
        case EVENT_NEXT:
            // With five monsters, index 4 gives 5 >= 5 and wraps to 0.
            if (count > 0) showMonster(index + 1 >= count ? 0 : index + 1);
            break;
        case EVENT_PREVIOUS:
            // With five monsters, index 0 wraps to 4. The count check matters because an empty
            // list would otherwise ask for index -1.
            if (count > 0) showMonster(index == 0 ? count - 1 : index - 1);
            break;
        case EVENT_UP:
            nudge(0, -1);
            break;
        case EVENT_DOWN:
            nudge(0, 1);
            break;
        case EVENT_LEFT:
            nudge(-1, 0);
            break;
        case EVENT_RIGHT:
            nudge(1, 0);
            break;
        case EVENT_RESET:
            if (monster) {
                // A newly created model of the same id supplies the master position. Only the two
                // coordinates are copied, so the kept model object stays the same one.
                std::shared_ptr<tovra::MasterMonsterModel> fresh = tovra::MasterMonsterModel::create(monster->getId());
                monster->setPositionX(fresh->getPositionX());
                monster->setPositionY(fresh->getPositionY());
                applyOffset();
            }
            break;
        default:
            break;
    }
    if (touched) {
        changeButtonVisible(!buttonsShown);
        touched = false;
    }
}
