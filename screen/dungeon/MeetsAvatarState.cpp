/*
 * Runs a room's meeting with another player. init() builds the name, the two bubbles and the
 * detail button, and update() takes a pending event and starts the matching flow. Hello, together
 * and map each change the run through DungeonManager, mark the room with finishRoom(), which also
 * autosaves, and close this state from a timed action or from the callback of a state pushed on
 * top. The run is changed before finishRoom() so that the autosave comes after the change. Input
 * goes off when a flow starts and comes back through onResume() or bubblesIn().
 */
#include "screen/dungeon/MeetsAvatarState.h"

#include <cstdio>

#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/TemplateModel.h"
#include "app/Config.h"
#include "app/EventManager.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/DungeonManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterTowerConfigModel.h"
#include "model/AchievementAggregateModel.h"
#include "model/PlayerModel.h"
#include "model/RoomModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/DungeonScene.h"
#include "screen/dungeon/SelectAvatarDialog.h"
#include "screen/items/EquipmentState.h"
#include "screen/items/ItemDetailDialog.h"
#include "screen/items/ItemGetDialog.h"
#include "screen/items/ItemListState.h"
#include "screen/shop/ItemFullDialog.h"
#include "ui/AvatarSerifButton.h"
#include "ui/CommonButton.h"
#include "ui/EdgeLabel.h"
#include "ui/ItemImage.h"
#include "ui/MessageDialog.h"
#include "view/Avatar.h"
#include "view/Room.h"
#include "view/ShineEffect.h"
#include "Classes/Util/AssetPathLookup.h"

namespace tovra {

namespace {
constexpr int kQuadOut = 12;
constexpr int kBubbleZ = 100;

DungeonManager* run() { return DungeonManager::getInstance(); }
StateManager* states() { return StateManager::getInstance(); }
// A count above the limit is full too, not just one equal to it.
bool bagFull() { return static_cast<int>(run()->getItems().size()) >= Config::DUNGEON_ITEM_SIZE; }

// Null when the current scene is not a dungeon scene, so callers test the result.
DungeonScene* runningScene() { return dynamic_cast<DungeonScene*>(states()->getScene()); }

// The met avatar's figure in the room the player stands in.
void playAvatar(int figureState) {
    // Scene, room and figure are looked up afresh on each call, because addAvatar() calls this
    // again from a delayed step. If one of them is missing, the figure change is skipped and the
    // flow goes on.
    DungeonScene* scene = runningScene();
    Room* room = scene ? scene->getCurrentRoom() : nullptr;
    if (Avatar* avatar = room ? room->getAvatarEvent() : nullptr) avatar->setState(figureState, false);
}
}  // namespace

MeetsAvatarState* MeetsAvatarState::createMap(std::shared_ptr<PlayerModel> player) { return create(TYPE_MAP, std::move(player)); }

MeetsAvatarState* MeetsAvatarState::createAlly(std::shared_ptr<PlayerModel> player) {
    return create(TYPE_ALLY, std::move(player));
}

MeetsAvatarState* MeetsAvatarState::create(int type, std::shared_ptr<PlayerModel> player) {
    return engine::twoPhaseCreate(new MeetsAvatarState(), [&](MeetsAvatarState* s) { return s->init(type, player); });
}

// init() passes this number to the hello bubble and eventAlle() pays it out, so both must keep
// using this method. With a bonus of 2, one ally in a tower of avatar allies gives 2 * (1 + 1) =
// 4; without that setting, or without a tower config, it stays 2.
int MeetsAvatarState::getAlleCount() {
    auto config = run()->getTowerConfig();
    if (config && config->getIsAvatarAlly()) return Config::ALLE_TURN_BONUS * (run()->getAlliesNum() + 1);
    return Config::ALLE_TURN_BONUS;
}

bool MeetsAvatarState::init(int t, std::shared_ptr<PlayerModel> p) {
    if (!initView(false)) return false;
    type = t;
    // A room whose "player" data is missing still shows a (nameless) meeting.
    player = p ? std::move(p) : PlayerModel::createWithInit();
    if (!player) return false;
    if (EdgeLabel* name = EdgeLabel::create(player->getName(), 32.f)) {
        name->setPosition(engine::Vec2(320.f, 310.f));
        addChild(name, 0, TAG_NAME);
        name->runAction(Between::tween(name, "+y:30,alpha:1", "alpha:0", 0.5f, kQuadOut));
    }
    helloButton = AvatarSerifButton::createAlle(EVENT_HELLO, getAlleCount());
    secondButton = type == TYPE_ALLY ? AvatarSerifButton::createTogether(EVENT_TOGETHER) : AvatarSerifButton::createMap(EVENT_GET_MAP);
    // The two bubbles are required because clearStage(), bubblesIn() and eventMap() use them
    // without a null test. The name, the detail button and the icon may fail to build; later code
    // finds them by tag.
    if (!helloButton || !secondButton) return false;
    helloButton->setName("meet.hello");
    secondButton->setName(type == TYPE_ALLY ? "meet.together" : "meet.map");
    helloButton->setPosition(engine::Vec2(192.f, 220.f));
    secondButton->setPosition(engine::Vec2(448.f, 220.f));
    addChild(helloButton, kBubbleZ);
    addChild(secondButton, kBubbleZ);
    if (CommonButton* detail = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_detail.png"), EVENT_DETAIL)) {
        auto config = run()->getTowerConfig();
        detail->setPosition(config && config->getIsBigTower() ? engine::Vec2(415.f, 592.f) : engine::Vec2(460.f, 640.f));
        addChild(detail, 104, TAG_DETAIL);
    }
    if (ItemImage* icon = ItemImage::create(MAP_ITEM_ID)) {
        icon->setPosition(engine::Vec2(320.f, 400.f));
        // Stays hidden until the map flow shows it in eventMap().
        icon->setVisible(false);
        addChild(icon, kBubbleZ, TAG_MAP_ICON);
    }
    AnimIn(nullptr);
    return true;
}

void MeetsAvatarState::onEnter() {
    State::onEnter();
    SE::play("se_open", 0.2f);
}

void MeetsAvatarState::onExit() {
    // The callback runs before the base class does its own exit work.
    if (exitCallback) exitCallback();
    State::onExit();
}

void MeetsAvatarState::onResume() {
    // Gives input back after a state on top has gone; this undoes the setOperable(false) that
    // update() does when it opens the player's sheet.
    setOperable(true);
    State::onResume();
}

void MeetsAvatarState::enableDetailButton() {
    if (auto* detail = dynamic_cast<CommonButton*>(getChildByTag(TAG_DETAIL))) detail->setEnabled(true);
}

void MeetsAvatarState::disableDetailButton() {
    if (auto* detail = dynamic_cast<CommonButton*>(getChildByTag(TAG_DETAIL))) detail->setEnabled(false);
}

void MeetsAvatarState::update(float dt) {
    State::update(dt);
    switch (popEvent().event) {
    case EVENT_TOGETHER:
        eventTogether();
        setOperable(false);
        break;
    case EVENT_GET_MAP: tryMap(); break;
    case EVENT_DETAIL:
        if (auto* sheet = EquipmentState::createOther(player)) {
            states()->pushState(sheet, nullptr);
            setOperable(false);
        }
        break;
    case EVENT_HELLO:
        eventAlle();
        setOperable(false);
        break;
    default: break;
    }
}

void MeetsAvatarState::tryMap() {
    // The duplicate test comes before the bag test, so a player who already holds this map is
    // never asked to discard an item for it. This path leaves the bubbles up and the room
    // unfinished.
    if (run()->hasMap(player->getId())) {
        if (auto* message = MessageDialog::create(MasterGameTextModel::get("txt_map_duplicate"), GRAVITY_DEFAULT))
            states()->pushState(message, nullptr);
        return;
    }
    if (!bagFull()) {
        eventMap();
        setOperable(false);
        return;
    }
    ItemFullDialog* warning = ItemFullDialog::create();
    if (!warning) return;
    // The callbacks below run after this method has returned, so they hold a counted reference
    // that keeps this state alive until then.
    const engine::RefPtr<MeetsAvatarState> self(this);
    states()->pushState(warning, [self](StateEvent answer) {
        if (answer.event != YesNoDialog::EVENT_YES) return;
        ItemListState* sack = ItemListState::createSackForTrash();
        if (!sack) return;
        // Picking an item in the sack opens its detail dialog; the sack itself stays on the stack
        // below it.
        sack->setOnSelectCallback([](ItemListState*, std::shared_ptr<UserItemModel> item) {
            if (!item) return;
            if (auto* detail = ItemDetailDialog::create(item)) states()->pushState(detail, nullptr);
        });
        states()->pushState(sack, [self](StateEvent) {
            // The player can leave the sack without discarding anything, so the room in the bag is
            // tested again. If it is still full, no map is taken and the meeting stays open.
            if (bagFull()) return;
            self->eventMap();
            self->setOperable(false);
        });
    });
}

void MeetsAvatarState::clearStage() {
    // Used by hello and together, where the name and the bubbles leave at the same time.
    // eventMap() does not call it, because there the name fades as a timed step of its own
    // sequence.
    helloButton->animOut();
    secondButton->animOut();
    removeChildByTag(TAG_DETAIL);
    if (engine::Node* name = getChildByTag(TAG_NAME)) name->runAction(Between::to(name, "+y:30,alpha:0", 0.5f, kQuadOut));
}

void MeetsAvatarState::bubblesIn() {
    // Reverses the bubbles' exit after a cancelled replacement. Input must be turned on here as
    // well, since update() turned it off when the together flow began.
    helloButton->animIn();
    secondButton->animIn();
    setOperable(true);
}

void MeetsAvatarState::finishRoom(int roomType) {
    // Without a current room only the marking is skipped; the run is saved either way.
    if (auto room = run()->getCurrentRoom()) {
        room->setType(static_cast<RoomType>(roomType));
        room->setFinished(true);
    }
    run()->autoSave();
}

void MeetsAvatarState::eventAlle() {
    clearStage();
    SE::play("se_hello", 0.5f);
    // The turns and the greeting count are booked at once, while the room is marked and saved one
    // second later, when the shine has had time to show.
    run()->plusTurn(getAlleCount());
    if (auto tally = run()->getAchievementAggregator())
        tally->updateStoreCount(AchievementAggregateModel::OTHER_USER_GREET_COUNT, 1);
    if (ShineEffect* shine = ShineEffect::create(1)) {
        shine->setPosition(engine::Vec2(320.f, 480.f));
        addChild(shine, kBubbleZ);
    }
    playAvatar(6);
    runAction(engine::act::sequence({engine::act::delay(1.0f), engine::act::call([this] {
                                         finishRoom(ROOM_TYPE_OTHER_PLAYER);
                                         // The greeting's timer closes this room's state, also
                                         // from under a notice pushed during the greeting.
                                         states()->closeState(this);
                                     })}));
}

void MeetsAvatarState::eventTogether() {
    clearStage();
    SE::play("se_yes", 0.5f);
    // With a free place the avatar joins directly. Otherwise an ally has to be let go first, and
    // the join waits for the dialog's answer.
    if (run()->canAddAlly()) {
        addAvatar();
        return;
    }
    if (DungeonScene* scene = runningScene()) scene->setAllyDialogMode(true);
    SelectAvatarDialog* replace = SelectAvatarDialog::create(SelectAvatarDialog::TYPE_REPLACEMENT);
    if (!replace) return;
    const engine::RefPtr<MeetsAvatarState> self(this);
    states()->pushState(replace, [self](StateEvent answer) {
        // Only a real dismissal leads to the join. A cancel brings the bubbles back so that the
        // player can choose again.
        if (answer.event == SelectAvatarDialog::ANSWER_LET_GO) {
            self->addAvatar();
        } else if (answer.event == SelectAvatarDialog::ANSWER_CANCELLED) {
            self->bubblesIn();
        }
    });
}

void MeetsAvatarState::addAvatar() {
    if (ShineEffect* shine = ShineEffect::create(1)) {
        shine->setPosition(engine::Vec2(320.f, 580.f));
        addChild(shine, kBubbleZ);
    }
    playAvatar(8);
    // Figure state 8 plays for 0.8 seconds, then state 9 for another 0.8, so the avatar becomes an
    // ally 1.6 seconds after the start.
    runAction(engine::act::sequence({
        engine::act::delay(0.8f),
        engine::act::call([] { playAvatar(9); }),
        engine::act::delay(0.8f),
        engine::act::call([this] {
            const int place = run()->addAlly(player);
            // Read after addAlly(), so the newcomer is included. The message shows one more than
            // the allies: a first ally gives n = 1, a party of 2 and a cost line of -2.
            const int n = run()->getAlliesNum();
            auto joined = TemplateModel::create(MasterGameTextModel::get("txt_join"));
            joined->assign("#1#", player->getName());
            const std::string party = MasterGameTextModel::get("txt_party");
            const std::string cost = MasterGameTextModel::get("txt_turn_by_move");
            char buffer[1024];
            // snprintf cuts the text to the buffer, at most 1023 bytes plus the terminator, so
            // long translations or names are shortened instead of overrunning it.
            std::snprintf(buffer, sizeof buffer, "%s\n%s: %d\n%s: -%d", joined->toString().c_str(), party.c_str(), n + 1,
                          cost.c_str(), n + 1);
            const engine::RefPtr<MeetsAvatarState> self(this);
            if (auto* message = MessageDialog::create(buffer, GRAVITY_DEFAULT)) {
                // Setting the event before closing makes it this state's closing event. It is done
                // in the message's callback, so the meeting stays on the stack until the message
                // has gone.
                states()->pushState(message, [self](StateEvent) {
                    self->setEvent(EVENT_JOINED, 0);
                    states()->closeState(self.get());
                });
            }
            // Runs right after the message is pushed, without waiting for it to be closed, so the
            // save already holds the new ally and the emptied room.
            finishRoom(ROOM_TYPE_NONE);
            EventManager::getInstance()->setEvent(place == ALLY_INDEX_LEFT ? JOIN_LEFT_EVENT : JOIN_RIGHT_EVENT, 0);
        }),
    }));
}

void MeetsAvatarState::eventMap() {
    helloButton->animOut();
    secondButton->animOut();
    // Both bubbles are locked at once, so that a second tap cannot add the map again while they
    // animate out.
    helloButton->setOperable(false);
    secondButton->setOperable(false);
    // The map enters the bag and the room is saved before the animation starts; the steps below
    // are only for show and for closing.
    run()->addItem(UserItemModel::createMap(player->getId(), player->getName()));
    finishRoom(ROOM_TYPE_OTHER_PLAYER);
    removeChildByTag(TAG_DETAIL);
    SE::play("se_yes", 0.5f);
    // Built up front and held by a counted reference, since it is pushed only when the sequence
    // reaches its last step.
    const engine::RefPtr<ItemGetDialog> notice(ItemGetDialog::createMap(false, ItemGetDialog::TYPE_TREASURE, player->getName()));
    engine::Node* name = getChildByTag(TAG_NAME);
    engine::Node* icon = getChildByTag(TAG_MAP_ICON);
    // Steps are added only for nodes that exist, so a missing one costs no waiting time. With
    // both, the notice comes after 0.5 + 0.6 = 1.1 seconds.
    std::vector<engine::Action*> steps;
    if (name) {
        steps.push_back(engine::act::call([name] { name->runAction(Between::to(name, "+y:30,alpha:0", 0.5f, kQuadOut)); }));
        steps.push_back(engine::act::delay(0.5f));
    }
    if (icon) {
        steps.push_back(engine::act::call([icon] {
            icon->setVisible(true);
            icon->runAction(engine::act::parallel(
                {engine::act::scaleTo(0.6f, 8.f), engine::act::jumpBy(0.6f, engine::Vec2(0.f, 100.f), 300.f, 1)}));
        }));
        steps.push_back(engine::act::delay(0.6f));
    }
    const engine::RefPtr<MeetsAvatarState> self(this);
    steps.push_back(engine::act::call([self, notice] {
        // Hides the whole meeting so that only the notice is seen; the state stays on the stack
        // until the notice's callback closes it.
        self->setVisible(false);
        SE::play("se_pickup", 0.5f);
        // The room's state closes after the notice, also from under a state pushed meanwhile.
        if (!notice) {
            states()->closeState(self.get());
            return;
        }
        states()->pushState(notice.get(), [self](StateEvent) { states()->closeState(self.get()); });
    }));
    runAction(engine::act::sequence(steps));
}

}  // namespace tovra
