/*
 * Shows one monster at a time as two separately animated children: a room with the enemy in it and
 * a window of texts built from master rows. init finds the starting index and builds both;
 * afterwards update takes one event per call and either closes the page or calls swipe, which
 * moves the index, slides the rooms and swaps the windows. update must test the index against the
 * list's ends before swipe runs, because swipe reads the list without a test. The touch lock taken
 * in swipe is given back from the callbacks of the window animations.
 */
#include "screen/items/MonsterDetailState.h"

#include "Classes/Util/Animation/AnimationFactory.h"
#include "Classes/Util/TemplateModel.h"
#include "Classes/Util/TypeTextUtil.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterBloodModel.h"
#include "master/MasterConditionAttackSkillModel.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "master/MasterMonsterModel.h"
#include "master/MasterSkillModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/DefaultLabel.h"
#include "ui/StatusPanel.h"
#include "ui/Window.h"
#include "view/Enemy.h"
#include "view/Room.h"

namespace tovra {

namespace {

constexpr float kWindowWidth = 612.f;
constexpr float kWindowHeight = 434.f;
constexpr float kValueX = 128.f;
constexpr float kSlideSeconds = 0.3f;
// Row i carries tag 50 + i, so the five labels hold 50 to 54 and the drops text is found under 54.
// The order must stay that of the values array in createWindow.
constexpr int kTagValueBase = 50;  // value texts: attribute, blood, weak points, skill, drops
constexpr int kValueCount = 5;

DefaultLabel* text(const std::string& value, float size, const engine::Rgb& colour) {
    DefaultLabel* label = DefaultLabel::create(value, size);
    label->setColor(colour);
    return label;
}

// The leaving and the entering room share this duration and easing, so they start and stop
// together although one travels 768 points and the other 832. The x given is an absolute target,
// not a distance.
engine::Action* slide(float x) {
    return engine::act::ease(engine::EaseKind::QuadInOut, engine::act::moveTo(kSlideSeconds, engine::Vec2(x, MonsterDetailState::ROOM_Y)));
}

}  // namespace

MonsterDetailState* MonsterDetailState::create(const std::vector<std::shared_ptr<MasterMonsterModel>>& list, int monsterId) {
    return engine::twoPhaseCreate(new MonsterDetailState(),
                                  [&](MonsterDetailState* s) { return s->init(list, monsterId); });
}

bool MonsterDetailState::init(const std::vector<std::shared_ptr<MasterMonsterModel>>& list, int monsterId) {
    if (!initView(false)) return false;
    SE::play("se_open", 0.2f);
    setFlick(true);
    monsters = list;
    // Null rows are passed over and the first match wins: with ids 7, 9, 12 and monsterId 9 the
    // index becomes 1, leaving one neighbour on either side to flick to.
    for (size_t i = 0; i < monsters.size(); ++i) {
        if (monsters[i] != nullptr && monsters[i]->getId() == monsterId) {
            index = static_cast<int>(i);
            break;
        }
    }
    // Black backing at z -1, behind the room at 1 and the window at 2, showing wherever the room
    // does not cover it.
    if (engine::LayerColor* black = ScreenManager::getInstance()->createLayerColor(engine::Rgba(0, 0, 0, 255))) {
        addChild(black, -1);
    }
    createRoom(monsterId);
    createWindow(MasterMonsterModel::create(monsterId));
    if (room == nullptr || monsterWindow == nullptr) return false;
    AnimIn(nullptr);
    return true;
}

// Overwrites room without removing the former one, so a caller that still needs the old room has
// to keep its pointer first, as swipe does. When creation fails, room is left null and nothing is
// added.
void MonsterDetailState::createRoom(int monsterId) {
    room = Room::create(1, false, false, false, false);
    if (room == nullptr) return;
    room->setPosition(0.f, ROOM_Y);
    room->setScale(0.83f);
    // As a child of the room the enemy slides along when only the room is moved, and the two
    // scales multiply, 0.83 times 0.83 giving about 0.69 of its full size.
    if (Enemy* enemy = Enemy::create()) {
        enemy->setMonsterId(monsterId);
        enemy->setPosition(384.f, 116.2f);
        enemy->setScale(0.83f);
        room->addChild(enemy, 1000);
    }
    addChild(room, 1);
}

// Joins up to four pieces: element and comma, target line, damage line, added condition. A
// multiplier of 150 with an increment of 20 gives a damage line of caption, filled multiplier
// text, space, filled increment text and damage word; with 100 and 0 that line is left out.
std::string MonsterDetailState::skillText(const MasterMonsterModel& monster) {
    const int skillId = monster.getSkill();
    const std::shared_ptr<MasterSkillModel> skill = skillId >= 1 ? MasterSkillModel::create(skillId) : nullptr;
    // A missing row reads as an empty one (id 0).
    if (skill == nullptr || skill->getId() < 1) return MasterGameTextModel::get("txt_none");
    std::string out;
    if (monster.getAtkElementType() >= 1) out += TypeTextUtil::getTypeString(0, monster.getAtkElementType(), 0) + ",";
    out += MasterGameTextModel::get("txt_target") + ":" +
           MasterGameTextModel::get(skill->getTarget() == 1 ? "txt_target_single" : "txt_target_all") + "\n";
    const int mul = skill->getDamageMul();
    const int inc = skill->getDamageInc();
    // Both 0 and 100 drop the multiplier text, but they differ further down: 100 with an increment
    // of 20 still fills the increment template, while 0 with 20 prints the bare number.
    const bool hasMul = mul != 0 && mul != 100;
    const bool effect = hasMul || inc >= 1;
    if (effect) out += MasterGameTextModel::get("txt_effect") + ":";
    if (hasMul) {
        auto t = TemplateModel::create(MasterGameTextModel::get("txt_damage_mul"));
        t->assign("#1#", skill->getDamageMulStr());
        out += t->toString();
        if (inc >= 1) out += " ";
    }
    if (inc >= 1) {
        if (mul != 0) {
            auto t = TemplateModel::create(MasterGameTextModel::get("txt_damage_inc"));
            t->assign("#1#", inc);
            out += t->toString();
        } else {
            out += std::to_string(inc);
        }
    }
    if (effect) out += MasterGameTextModel::get("txt_damage") + "\n";
    if (const int condition = skill->getConditionAttackSkill(); condition >= 1) {
        if (const auto attack = MasterConditionAttackSkillModel::get(condition)) {
            static const char* const kinds[] = {"txt_def_skill_poison", "txt_def_skill_sleep", "txt_def_skill_silence"};
            const int kind = attack->getSkillType();
            // Skill types count from 1 and the array from 0, so type 2 picks the sleep text. The
            // range test keeps other types from reading outside the array; they add nothing.
            if (kind >= 1 && kind <= 3) out += MasterGameTextModel::get("txt_add") + ":" + MasterGameTextModel::get(kinds[kind - 1]);
        }
    }
    return out;
}

// An item id below 1 means no drop in that slot. Ids 12 and 0 give one line with a trailing
// newline, 0 and 12 the same line without it, and 0 and 0 the txt_none text.
std::string MonsterDetailState::dropText(const MasterMonsterModel& monster) {
    auto name = [](int itemId) {
        return UserDataManager::getInstance()->isRegisterdItemBooks(itemId) ? MasterItemModel::create(itemId)->getName()
                                                                             : std::string("???");
    };
    const int first = monster.getItemIdType1();
    const int second = monster.getItemIdType2();
    std::string out;
    if (first >= 1) out += name(first) + "\n";
    if (second >= 1) out += name(second);
    return first >= 1 || second >= 1 ? out : MasterGameTextModel::get("txt_none");
}

// Makes a complete new window and points monsterWindow at it without removing the previous one;
// during a flick the old window removes itself at the end of its own action sequence.
void MonsterDetailState::createWindow(const std::shared_ptr<MasterMonsterModel>& monster) {
    monsterWindow = Window::create(engine::Size(kWindowWidth, kWindowHeight));
    if (monsterWindow == nullptr || monster == nullptr) return;
    monsterWindow->setPosition(320.f, 237.f);
    monsterWindow->addCloseButtonWithBorder(EVENT_CLOSE);
    monsterWindow->setAlbumHeader(monster->getAlbumId(), monster->getName(), monster->getId(), monster->getEquipType(),
                                  static_cast<MasterItemModel::ItemType>(-9), true);
    monsterWindow->addVerticalLine(engine::Vec2(120.f, 96.f), 288);
    for (float y : {348.f, 312.f}) monsterWindow->addHorizontalLine(engine::Vec2(0.f, y), 612);
    // These two lines are shorter than the ones above, leaving the right part of the window to the
    // status panel.
    for (float y : {276.f, 168.f}) monsterWindow->addHorizontalLine(engine::Vec2(0.f, y), 438);

    const struct {
        const char* key;
        float y;
    } captions[] = {{"txt_attribute", 366}, {"txt_blood", 330}, {"txt_weak_point", 294}, {"txt_skill", 258},
                    {"txt_drop_item", 150}};
    for (const auto& c : captions) {
        DefaultLabel* caption = text(MasterGameTextModel::get(c.key), 24.f, ColorCode::TEXT);
        caption->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        caption->setPosition(60.f, c.y);
        monsterWindow->addChild(caption);
    }

    // An empty element name falls back to the text that blood also shows when its id is below 1 or
    // has no master row, so neither row stays blank.
    std::string attribute = TypeTextUtil::getElementTypeString(monster->getAtkElementType());
    if (attribute.empty()) attribute = MasterGameTextModel::get("u_type_string_1");
    std::string blood = MasterGameTextModel::get("u_type_string_1");
    if (monster->getBlood() >= 1) {
        if (const auto row = MasterBloodModel::get(monster->getBlood())) blood = row->getName();
    }
    const std::string values[kValueCount] = {
        attribute,
        blood,
        TypeTextUtil::getWeakTypeString(monster->getEquipType(), monster->getDefElementType(), monster->getUseResistance()),
        skillText(*monster),
        dropText(*monster),
    };
    const float rowY[3] = {366.f, 330.f, 294.f};
    // Rows 0 to 2 share the y of their captions. Rows 3 and 4 hang from 276 and 168, the heights
    // of the two short separator lines, so a line and its text have to be moved together.
    for (int i = 0; i < kValueCount; ++i) {
        DefaultLabel* value = text(values[i], 24.f, ColorCode::TEXT);
        if (i < 3) {
            value->setAnchorPoint(engine::Vec2(0.f, 0.5f));
            value->setPosition(kValueX, rowY[i]);
        } else {
            // Text blocks from their top left corner; the skill's in a 480 x 120 box, its rows
            // 32 points apart.
            value->setAnchorPoint(engine::Vec2(0.f, 1.f));
            value->setPosition(kValueX, i == 3 ? 276.f : 168.f);
            if (i == 3) {
                value->setDimensions(480.f, 120.f);
                value->setLineHeight(32.f);
            }
        }
        monsterWindow->addChild(value, 0);
        value->setTag(kTagValueBase + i);
    }

    if (StatusPanel* status = StatusPanel::createMonster()) {
        status->setHp(monster->getHp());
        status->setAttack(monster->getOffense());
        status->setDefense(monster->getDefense());
        status->setSpeed(monster->getSpeed());
        status->setLuck(monster->getLuck());
        status->setCoin(monster->getCoin());
        status->setPosition(522.f, 168.f);
        monsterWindow->addChild(status);
    }
    // A sprite without an image serves as a plain black rectangle from (400, 50) to (600, 96); z 1
    // draws it over the value texts, which are added at 0.
    engine::Sprite* box = engine::Sprite::create();
    box->setTextureRect(engine::Rect(0, 0, 200, 46));
    box->setColor(ColorCode::BLACK);
    box->setAnchorPoint(engine::Vec2(0.f, 0.f));
    box->setPosition(400.f, 50.f);
    monsterWindow->addChild(box, 1);

    // The base state is given the window anew on each rebuild, because the one it was handed
    // before is about to be removed.
    addChild(monsterWindow, 2);
    setWindow(monsterWindow);
}

// Returns five entries even without a window, using an empty text for a missing label, so a
// position keeps its meaning.
std::vector<std::string> MonsterDetailState::getValueTexts() const {
    std::vector<std::string> out;
    for (int i = 0; i < kValueCount; ++i) {
        const DefaultLabel* label = getValueLabel(i);
        out.push_back(label != nullptr ? label->getString() : "");
    }
    return out;
}

// The parameter hides the member index: here it is a row of the window, not a place in the monster
// list. A child that is missing or of another type comes back as null through the cast.
DefaultLabel* MonsterDetailState::getValueLabel(int index) const {
    if (monsterWindow == nullptr || index < 0 || index >= kValueCount) return nullptr;
    return dynamic_cast<DefaultLabel*>(monsterWindow->getChildByTag(kTagValueBase + index));
}

// Needs a neighbour in the given direction. With three monsters and index 1, PREVIOUS leads to
// entry 0 and NEXT to entry 2.
void MonsterDetailState::swipe(Direction direction) {
    index += direction == PREVIOUS ? -1 : 1;
    const std::shared_ptr<MasterMonsterModel> next = monsters[static_cast<size_t>(index)];
    SE::play("se_open", 0.2f);
    lockScreen(true);

    // The old room is kept before createRoom replaces the pointer. For PREVIOUS it leaves towards
    // x 768 while the new one enters from -832; NEXT mirrors both signs.
    leavingRoom = room;
    if (leavingRoom != nullptr) {
        leavingRoom->runAction(engine::act::sequence(
            {slide(direction == PREVIOUS ? ROOM_SLIDE : -ROOM_SLIDE), engine::act::removeNode()}));
    }
    Window* oldWindow = monsterWindow;
    // The callbacks run after animations, when the page may already be gone, so they hold it
    // weakly and return early. The captured next keeps the master row alive until its window is
    // built.
    engine::Weak<MonsterDetailState> self(this);
    auto rebuild = [self, next] {
        MonsterDetailState* page = self.get();
        if (page == nullptr) return;
        page->createWindow(next);
        if (page->monsterWindow == nullptr) {
            page->lockScreen(false);
            return;
        }
        page->monsterWindow->runAction(engine::act::sequence({AnimationFactory::windowIn(page->monsterWindow), engine::act::call([self] {
                                                                 if (MonsterDetailState* p = self.get()) p->lockScreen(false);
                                                             })}));
    };
    // The new window is built only once the old one has moved out. Removing the old node comes
    // last because the sequence calling rebuild runs on that very node.
    if (oldWindow != nullptr) {
        oldWindow->runAction(engine::act::sequence({AnimationFactory::windowOut(oldWindow), engine::act::call(rebuild),
                                                    engine::act::removeNode()}));
    } else {
        rebuild();
    }

    createRoom(next->getId());
    if (room != nullptr) {
        room->setPosition(direction == PREVIOUS ? -ROOM_ENTRY : ROOM_ENTRY, ROOM_Y);
        room->runAction(slide(0.f));
    }
    // The callback hears of the new id as soon as the slide starts, not when the new window has
    // arrived.
    if (onFlicked) onFlicked(next->getId());
}

void MonsterDetailState::update(float dt) {
    (void)dt;
    switch (popEvent().event) {
    case EVENT_CLOSE:
        // The state is popped from the completion of the closing animation, so the page stays on
        // the stack until that has played.
        AnimOut([] { StateManager::getInstance()->popState(); });
        break;
    case FLICK_RIGHT:
        if (index >= 1) swipe(PREVIOUS);
        break;
    case FLICK_LEFT:
        // The size is made signed before subtracting: an empty list gives -1 and no swipe, where
        // unsigned arithmetic would wrap to a huge bound. With three monsters, index 2 fails 2 <
        // 2.
        if (index < static_cast<int>(monsters.size()) - 1) swipe(NEXT);
        break;
    default: break;
    }
}

}  // namespace tovra
