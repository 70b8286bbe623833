// The equipment sheet: what each mode builds and shows, and changing equipment at home (through
// the server, shown only once confirmed) and in a run (straight into the run's state).
#include <functional>
#include <string>
#include <vector>

#include "app/ColorCode.h"
#include "app/EventManager.h"
#include "app/SE.h"
#include "manager/DungeonManager.h"
#include "master/MasterCharactorModel.h"
#include "model/PlayerModel.h"
#include "model/GuardianInfoModel.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Scene.h"
#include "ui/MessageButton.h"
#include "platform/engine/Label.h"
#include "screen/guardians/GuardianEquipmentImpl.h"
#include "screen/items/EquipmentState.h"
#include "screen/items/ItemDetailDialog.h"
#include "screen/items/ItemEventValue.h"
#include "screen/items/ItemListState.h"
#include "screen/items/ItemStrengthenSelectState.h"
#include "screen/items/UnlockAccessoryDialog.h"
#include "tests/screen/items/EquipmentFixture.h"
#include "ui/AbilityPanel.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/MoneyPanel.h"
#include "ui/StatusPanel.h"
#include "ui/Window.h"
#include "view/Avatar.h"

namespace equipment_test {
namespace {

using tovra::DungeonManager;
using tovra::EquipmentButton;
using tovra::PlayerModel;

// Fills in the four values the tests set and leaves the rest at the base class's defaults. The
// mode table makes one with rarity 4, stamina 3 and ability 1 for the master guardian and duel
// rows, which both expect an ability panel.
struct Character : tovra::MasterCharactorModel {
    Character(int rarity, int stamina, int ability) {
        setRarity(rarity);
        setStamina(stamina);
        setAbilityId(ability);
        setAbilityLevel(1);
    }
};

std::string labelOf(engine::Node* node) {
    auto* label = dynamic_cast<engine::Label*>(node);
    return label != nullptr ? label->getString() : "<none>";
}

// Every label's text under the node, depth first, joined by "|".
void collectTexts(engine::Node* node, std::string& out) {
    // A node's own text comes before its children's, and "|" closes each text, the last one
    // included. A search for "Lv.1|" therefore does not accept "Lv.10|", and neighbouring labels
    // can be checked together, as in "5|F|12|F|7|".
    if (auto* label = dynamic_cast<engine::Label*>(node)) out += label->getString() + "|";
    for (engine::Node* child : node->getChildren()) collectTexts(child, out);
}
std::string textsUnder(engine::Node* node) {
    std::string out;
    if (node != nullptr) collectTexts(node, out);
    return out;
}

// "open", "priced N" (a tap buys slot count N) or "locked".
std::string slotState(EquipmentButton* button) {
    // The lock hangs under the button's content, and its absence means an open slot. The event is
    // looked at after that, because it tells the two locked kinds apart: with an event the slot is
    // for sale, without one it is just locked.
    engine::Node* lock = button->getContent()->getChildByTag(EquipmentButton::LOCK_TAG);
    if (lock == nullptr) return "open";
    if (button->getEvent().empty()) return "locked";
    auto* money = dynamic_cast<tovra::MoneyPanel*>(lock->getChildByTag(EquipmentButton::LOCK_PRICE_TAG));
    // The button's parameter is the slot count and the panel's target the price, so 3 and 2000
    // read "priced 3 at 2000". A lock without a money panel gives -1, which matches no expected
    // state.
    return "priced " + std::to_string(button->getParam()) + " at " +
           std::to_string(money != nullptr ? money->getTarget() : -1);
}

// Accessory slots have consecutive tags, so the first tag plus the index finds each one, and the
// states come back in slot order. slotState needs an existing button, so a sheet passed here must
// have built all its accessory slots.
std::vector<std::string> accessoryStates(EquipmentState* sheet) {
    std::vector<std::string> states;
    for (int i = 0; i < EquipmentState::ACCESSORY_SLOTS; ++i) {
        states.push_back(slotState(sheet->getSlot(EquipmentState::TAG_ACCESSORY_FIRST + i)));
    }
    return states;
}

class EquipmentSheetTest : public EquipmentFixture {
protected:
    // The base fixture is set up before the sample player goes in. The tests count on what that
    // player wears: 11, 12, 13, head 7 and ring 14 in preset 1, and ring 15 alone in preset 2.
    void SetUp() override {
        EquipmentFixture::SetUp();
        giveSamplePlayer();
    }
    // The model behind the home sheet, asked for with -1 and not with a preset number. With the
    // sample player a change on it is sent as equipment_id 1, which the home change test compares.
    static std::shared_ptr<PlayerModel> own() { return m()->getPlayerModel(-1); }
    // Three different record numbers, 5, 12 and 7, so the records text shows which value landed in
    // which place. No equipment is put on here; a test that needs some adds it to the returned
    // model.
    static std::shared_ptr<PlayerModel> stranger() {
        auto other = PlayerModel::createWithParams("Bo", "0", 2);
        other->setClearedUserTowerFloor(5);
        other->setClearedUndergroundFloor(12);
        other->setItemBookCount(7);
        return other;
    }
    // Makes the own player the run's player before handing it out. DungeonManager is a singleton
    // that outlives a loop round, so the run tests call this anew in each round.
    static std::shared_ptr<PlayerModel> runner() {
        auto player = own();
        DungeonManager::getInstance()->setPlayer(player);
        return player;
    }
};

// ----- modes ----------------------------------------------------------------------------------

TEST_F(EquipmentSheetTest, ElevenModesBuildTheirControlsFromOneTable) {
    auto character = std::make_shared<Character>(4, 3, 1);
    // make is a function and not a finished sheet, so a sheet is built right before it is opened,
    // and the run's player is set when the run row's turn comes. The flags are filled by position,
    // from title to ability; two swapped ones would still compile.
    struct Case {
        const char* name;
        std::function<EquipmentState*()> make;
        bool title, edit, escape, camera, records, powerUp, ability;
        const char* id;
        const char* level;
        std::vector<std::string> accessories;
    };
    // One purchase is on offer at a time: with two slots open, the third carries the price and the
    // later ones are plainly locked. The run and other player rows have the same two open slots
    // but nothing for sale.
    const std::vector<std::string> home = {"open", "open", "priced 3 at 2000", "locked", "locked", "locked"};
    const std::vector<std::string> other = {"open", "open", "locked", "locked", "locked", "locked"};
    const std::vector<std::string> six(6, "open");
    // The order of the rows is the order of the mode values, because the loop compares the row
    // index with getMode(). A new mode needs its row at the matching place, and the checks against
    // 4, 5 and 10 further down depend on that order too.
    const std::vector<Case> cases = {
        {"home", [] { return EquipmentState::createHomePlayer(own()); }, true, true, false, true, true, true, false,
         "ID:1234", "Lv.1", home},
        {"preset", [] { return EquipmentState::createHomePresetAt(m()->getPlayerModel(2), 2); }, false, true, false,
         false, false, true, false, "ID:1234", "Lv.1", home},
        {"run", [] { return EquipmentState::createDungeonPlayer(runner()); }, true, false, true, true, true, false,
         false, "ID:1234", "Lv.1", other},
        {"other", [] { return EquipmentState::createOther(stranger()); }, true, false, false, true, true, false, false,
         "ID:???", "Lv.1", other},
        {"guardian", [] { return EquipmentState::createGuardian(m()->getPlayerGuardianModel("1"), true, true, "", false); },
         false, true, false, true, false, true, true, "ID:1", "Lv.1", six},
        {"run guardian",
         [] { return EquipmentState::createDungeonGuardian(m()->getPlayerGuardianModel("2"), 0, "unique-2"); }, false,
         false, false, true, false, false, true, "ID:unique-2", "Lv.1", six},
        {"enemy", [] { return EquipmentState::createEnemyPlayer(stranger()); }, true, false, false, true, false, false,
         false, "ID:???", "Lv.1", six},
        {"enemy guardian",
         [] { return EquipmentState::createEnemyGuardian(stranger(), m()->getGuardianInfo("2"), "g9"); }, false, false,
         false, true, false, false, true, "ID:g9", "Lv.1", six},
        {"master guardian", [&] { return EquipmentState::createOtherGuardian(stranger(), character, true); }, false,
         false, false, true, false, false, true, "ID:???", "Lv.1", six},
        {"boss", [] { return EquipmentState::createForEventTowerBoss(stranger()); }, false, false, false, true, false,
         false, false, "ID:???", "Lv.???", six},
        {"duel", [&] { return EquipmentState::createDuelFighter(stranger(), character); }, true, false, false, true,
         false, false, true, "ID:???", "Lv.1", six},
    };
    ASSERT_EQ(cases.size(), 11u);
    for (size_t mode = 0; mode < cases.size(); ++mode) {
        const Case& c = cases[mode];
        SCOPED_TRACE(c.name);
        EquipmentState* sheet = open(c.make());
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(int(sheet->getMode()), int(mode));
        EXPECT_EQ(EquipmentState::shouldDisplayTitle(sheet->getMode()), c.title);
        EXPECT_EQ(sheet->getEditButton() != nullptr, c.edit);
        EXPECT_EQ(sheet->getEscapeButton() != nullptr, c.escape);
        EXPECT_EQ(sheet->getCameraButton()->isVisible(), c.camera) << "camera";
        // A box that was not built and one that is hidden count the same. The other player and
        // enemy rows use the same stranger() with the same records, yet just the first shows them,
        // so the mode decides and not the data.
        EXPECT_EQ(sheet->getRecordsBox() != nullptr && sheet->getRecordsBox()->isVisible(), c.records) << "records";
        EXPECT_EQ(sheet->getPowerUpButton(EquipmentState::TAG_POWER_UP_RIGHT) != nullptr, c.powerUp);
        EXPECT_EQ(sheet->getAbilityPanel() != nullptr, c.ability);
        tovra::Window* window = sheet->getSheetWindow();
        EXPECT_EQ(labelOf(window->getChildByTag(EquipmentState::TAG_ID)), c.id);
        EXPECT_EQ(textsUnder(window).find(std::string(c.level) + "|") != std::string::npos, true) << c.level;
        EXPECT_EQ(accessoryStates(sheet), c.accessories);
        EXPECT_EQ(sheet->getLockOnButton() != nullptr, mode == EquipmentState::MODE_GUARDIAN);
        // Guardian, run guardian and duel carry the guardian handler. The enemy guardian and
        // master guardian rows, 7 and 8, expect an ability panel but no handler, so the one does
        // not imply the other.
        EXPECT_EQ(sheet->getGuardianEquipment() != nullptr, mode == 4 || mode == 5 || mode == 10);
        StateManager::getInstance()->popState();
        settle(2);
    }
}

TEST_F(EquipmentSheetTest, RecordsStatusAndPresetTexts) {
    // Own records: the basement floor with "B"; another player's without.
    EquipmentState* mine = open(EquipmentState::createHomePlayer(own()));
    const std::string ownTexts = textsUnder(mine->getRecordsBox());
    EXPECT_NE(ownTexts.find("30|F|B|12|F|"), std::string::npos) << ownTexts;
    EXPECT_EQ(labelOf(static_cast<tovra::Window*>(mine->getSheetWindow())->getChildByTag(EquipmentState::TAG_NAME)), "Ann");
    EXPECT_TRUE(mine->getAvatar()->isVisible());
    EXPECT_TRUE(slot(mine, EquipmentState::TAG_RIGHT_HAND)->getActive());
    StateManager::getInstance()->popState();
    EquipmentState* theirs = open(EquipmentState::createOther(stranger()));
    const std::string otherTexts = textsUnder(theirs->getRecordsBox());
    // The numbers are those set in stranger(): tower floor 5, basement floor 12 and an item book
    // count of 7. "F" stands directly before 12, which leaves no place for a "B".
    EXPECT_NE(otherTexts.find("5|F|12|F|7|"), std::string::npos) << otherTexts;
    EXPECT_EQ(otherTexts.find("B|"), std::string::npos);
    // Another player's figure has no right hand: not drawn, and its slots answer no taps.
    EXPECT_FALSE(theirs->getAvatar()->isVisible());
    EXPECT_FALSE(accessory(theirs, 0)->getActive());
    StateManager::getInstance()->popState();

    // The boss: question marks in every status row.
    EquipmentState* boss = open(EquipmentState::createForEventTowerBoss(stranger()));
    auto* status = static_cast<tovra::StatusPanel*>(boss->getSheetWindow()->getChildByTag(EquipmentState::TAG_STATUS));
    // Six rows are read here, one more than the run status test goes through, so the row after
    // luck has to be masked as well.
    for (int row = 0; row < 6; ++row) EXPECT_EQ(status->getValueLabel(row)->getString(), "???");
    EXPECT_NE(textsUnder(boss->getSheetWindow()).find("Exp:???|"), std::string::npos);
    StateManager::getInstance()->popState();

    // Preset 2 holds only a ring: its name is the preset's, the edit button inactive (the
    // figure is naked), the reset button shown; preset 3 holds nothing (reset hidden); preset 1
    // has no reset button.
    EquipmentState* two = open(EquipmentState::createHomePresetAt(m()->getPlayerModel(2), 2));
    EXPECT_EQ(labelOf(static_cast<tovra::Window*>(two->getSheetWindow())->getChildByTag(EquipmentState::TAG_NAME)), "Set 2");
    EXPECT_FALSE(two->getEditButton()->getActive());
    ASSERT_NE(two->getPresetResetButton(), nullptr);
    EXPECT_TRUE(two->getPresetResetButton()->isVisible());
    EXPECT_FALSE(two->getAvatar()->isVisible());
    StateManager::getInstance()->popState();
    EquipmentState* three = open(EquipmentState::createHomePresetAt(m()->getPlayerModel(3), 3));
    // Preset 3 does have the button, just not visible, so the pointer can be used. For preset 1
    // below it is not built at all, and code that reaches for it has to expect null.
    EXPECT_FALSE(three->getPresetResetButton()->isVisible());
    StateManager::getInstance()->popState();
    EquipmentState* first = open(EquipmentState::createHomePresetAt(m()->getPlayerModel(1), 1));
    EXPECT_EQ(first->getPresetResetButton(), nullptr);
    EXPECT_TRUE(first->getEditButton()->getActive());
    StateManager::getInstance()->popState();
}

// Each round sets the ally and the weapon and reads the colour of five value labels. The two
// rounds with guardian 1 show that the ability alone is not enough: hp and attack are yellow with
// a weapon and plain without one. Guardian 2's ability is for shields, so a worn weapon lights no
// row.
TEST_F(EquipmentSheetTest, RunStatusRowsTurnYellowOnlyForAMatchingAbilityAndAWornWeapon) {
    DungeonManager* dungeon = DungeonManager::getInstance();
    struct Case {
        const char* name;
        const char* ally;  // guardian id of the ally, "" for none
        bool armed;
        std::vector<bool> yellow;  // hp, attack, defense, speed, luck
    };
    const std::vector<Case> cases = {
        {"weapon ability, armed", "1", true, {true, true, false, false, false}},
        {"weapon ability, unarmed", "1", false, {false, false, false, false, false}},
        {"shield ability, armed", "2", true, {false, false, false, false, false}},
        {"no ally", "", true, {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The run still holds the ally from the round before. Without this the last round, "no
        // ally", would start with guardian 2 at the player's side.
        dungeon->removeAllyAt(tovra::ALLY_INDEX_LEFT);
        // An empty id has the terminating zero as its first character, so the condition is false
        // and no ally joins.
        if (*c.ally) dungeon->addAlly(m()->getPlayerGuardianModel(c.ally));
        auto player = runner();
        // The weapon comes off before the sheet is created, because the labels are read right
        // after opening, with no refresh in between.
        if (!c.armed) player->setRightHand(nullptr);
        EquipmentState* sheet = open(EquipmentState::createDungeonPlayer(player));
        auto* status =
            static_cast<tovra::StatusPanel*>(sheet->getSheetWindow()->getChildByTag(EquipmentState::TAG_STATUS));
        for (int row = 0; row < 5; ++row) {
            const engine::Rgb colour = status->getValueLabel(row)->getColor();
            EXPECT_EQ(colour == engine::Rgb(255, 255, 0), c.yellow[size_t(row)]) << "row " << row;
        }
        StateManager::getInstance()->popState();
        settle(2);
    }
}

// ----- changes at home ------------------------------------------------------------------------

TEST_F(EquipmentSheetTest, HomeChangeShowsOnlyAfterTheServerConfirmedIt) {
    EquipmentState* sheet = open(EquipmentState::createHomePlayer(own()));
    post(sheet, EquipmentState::EVENT_RIGHT_HAND);
    auto* list = currentAs<tovra::ItemListState>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getCurrent()->getUserItemId(), "11");
    // The test calls this callback itself, in place of a tap on a list entry, so it has to be set
    // before the test can go on.
    ASSERT_TRUE(list->getOnSelectCallback());

    // A refused change keeps the list open on the same choice and the sheet as it was.
    server.queueAnswer("equipment/set", Answer::errorList("1001"));
    list->getOnSelectCallback()(list, m()->getUserItem("16"));
    pump([&] { return !server.requests().empty(); });
    closeErrorDialog();
    settle();
    EXPECT_EQ(current(), list) << current()->getName();
    EXPECT_EQ(sheet->getPlayer()->getRightHand()->getUserItemId(), "11");
    // Drops the refused request, so the count of one further down covers the second attempt alone.
    server.clearRequests();

    // Success: held first, so the state before the answer shows; then the list closes and the
    // sheet shows the new weapon.
    server.queueAnswer("equipment/set",
                       Answer::hold(Answer::blocks({{"user_equipments",
                                                     "[" + item_list_test::upd(preset(
                                                               1, R"("right":"16","left":"12","body":"13","head":"7","accessory1":"14")")) +
                                                         "]"}})));
    list->getOnSelectCallback()(list, m()->getUserItem("16"));
    // The request has arrived and its answer is held back, so the next check falls surely between
    // sending and confirming. The ten frames give a premature update time to show.
    ASSERT_TRUE(server.waitForHeld(1));
    engine::testing::stepFrames(10);
    EXPECT_EQ(sheet->getPlayer()->getRightHand()->getUserItemId(), "11") << "unchanged while the answer is out";
    server.releaseHeld();
    pump([&] { return current() == sheet; });
    EXPECT_EQ(current(), sheet);
    EXPECT_EQ(sheet->getPlayer()->getRightHand()->getUserItemId(), "16");
    const auto bodies = bodiesOf("equipment/set");
    ASSERT_EQ(bodies.size(), 1u);
    // The whole outfit is sent, not just the changed slot: "right" has become 16 and the other
    // four are as before. A body with the changed key alone would fail here.
    EXPECT_EQ(bodies[0], sorted(R"({"equipment_id":1,"right":"16","left":"12","body":"13","head":"7","accessory1":"14"})"));
}

// The slot is named by the key in the body, the zero-based index plus one, and the outfit by
// equipment_id. Index 1 gives "accessory2" and index 2 "accessory3"; a change on preset 2 is sent
// with equipment_id 2.
TEST_F(EquipmentSheetTest, HomeAccessoryChangeNamesItsSlotAndAPresetChangeItsPreset) {
    // Accessory index 1 on preset 2 (slot 2 empty): the key is "accessory2", the preset's own
    // ring stays, no parameter for the empty slots.
    EquipmentState* sheet = open(EquipmentState::createHomePresetAt(m()->getPlayerModel(2), 2));
    post(sheet, EquipmentState::EVENT_ACCESSORY, 1);
    auto* list = currentAs<tovra::ItemListState>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getCurrent()->getUserItemId(), "empty");
    EXPECT_EQ(list->getEqiupmentId(), 2);
    // An empty object counts as success and closes the list, although no equipment record comes
    // with it. The test is about the request, so it does not compare the sheet's contents
    // afterwards.
    server.queueAnswer("equipment/set", Answer::json("{}"));
    list->getOnSelectCallback()(list, m()->getUserItem(kLongId));
    pump([&] { return current() == sheet; });
    EXPECT_EQ(bodiesOf("equipment/set"),
              std::vector<std::string>{sorted(std::string(R"({"equipment_id":2,"accessory1":"15","accessory2":")") +
                                              kLongId + "\"}")});
    // Index 2 of the home sheet is "accessory3".
    StateManager::getInstance()->popState();
    server.clearRequests();
    // Raises the slot count to 3, which opens the third accessory slot. In the mode table the same
    // slot is priced for the sample player, and there a tap would buy the slot instead of opening
    // the item list.
    applyBlocks({block("user_info", {R"({"current_equipment_id":1,"accessory_slot_count":3,"max_item_count":50,)"
                                      R"("name":"Ann","tower_code":"TC-9","title_key":0})"})});
    sheet = open(EquipmentState::createHomePlayer(own()));
    post(sheet, EquipmentState::EVENT_ACCESSORY, 2);
    list = currentAs<tovra::ItemListState>();
    ASSERT_NE(list, nullptr);
    server.queueAnswer("equipment/set", Answer::json("{}"));
    list->getOnSelectCallback()(list, m()->getUserItem("15"));
    pump([&] { return current() == sheet; });
    ASSERT_EQ(bodiesOf("equipment/set").size(), 1u);
    EXPECT_NE(bodiesOf("equipment/set")[0].find("\"accessory3\":\"15\""), std::string::npos) << bodiesOf("equipment/set")[0];
}

// The answer is held until the scene has been replaced, so it arrives when the list and the sheet
// that asked for it may be destroyed. For the same reason the two local pointers must not be used
// after the scene change.
TEST_F(EquipmentSheetTest, AnAnswerAfterTheSheetWentAwayTouchesNothing) {
    EquipmentState* sheet = open(EquipmentState::createHomePlayer(own()));
    post(sheet, EquipmentState::EVENT_BODY);
    auto* list = currentAs<tovra::ItemListState>();
    ASSERT_NE(list, nullptr);
    server.queueAnswer("equipment/set", Answer::hold(Answer::json("{}")));
    list->getOnSelectCallback()(list, m()->getUserItem("17"));
    // The request has to be at the server before the scene goes, or there would be no late answer
    // to test.
    ASSERT_TRUE(server.waitForHeld(1));
    // A scene change takes the list and the sheet away while the answer is out.
    test_support::usePlainTitleRoot();
    engine::testing::setRunningScene(tovra::TitleScene::createScene());
    engine::testing::stepFrames(5);
    server.releaseHeld();
    settle(30);  // no crash under the sanitizers, nothing reopened
    SUCCEED();
}

TEST_F(EquipmentSheetTest, AnUnreadableAnswerChangesNothingStored) {
    // The request layer takes a cut or malformed answer back to the title; whatever of the
    // list and the sheet is left by then, the preset keeps its weapon.
    for (const bool cut : {true, false}) {
        SCOPED_TRACE(cut ? "cut" : "malformed");
        // A weak reference does not keep the sheet alive and gives null once it is gone. The way
        // back to the title may destroy the sheet, so a plain pointer could not be used after the
        // answer.
        engine::Weak<EquipmentState> sheet(open(EquipmentState::createHomePlayer(own())));
        post(sheet.get(), EquipmentState::EVENT_RIGHT_HAND);
        auto* list = currentAs<tovra::ItemListState>();
        ASSERT_NE(list, nullptr);
        // Two kinds of damage: a valid body that breaks off on the way, and one that arrives in
        // full but whose JSON ends in the middle of a record.
        server.queueAnswer("equipment/set", cut ? Answer::cut(Answer::json("{}"))
                                                : Answer::json("{\"user_equipments\":[{\"operation\":"));
        list->getOnSelectCallback()(list, m()->getUserItem("16"));
        pump([&] { return !server.requests().empty() && !dialogShown(); });
        if (dialogShown()) closeErrorDialog();
        settle(60);
        // Asks the store and not the sheet, so the check holds whether or not the sheet survived.
        // Item 16 was chosen, but 11 must still be the stored weapon.
        EXPECT_EQ(m()->getPlayerModel(1)->getRightHand()->getUserItemId(), "11");
        if (EquipmentState* still = sheet.get()) {
            EXPECT_EQ(still->getPlayer()->getRightHand()->getUserItemId(), "11");
        }
        server.clearRequests();
        // The first round may have ended on the title, so the second starts from a fresh scene and
        // a newly loaded player.
        freshScene();
        giveSamplePlayer();
    }
}

// ----- changes in a run -------------------------------------------------------------------------

TEST_F(EquipmentSheetTest, RunChangesGoStraightIntoTheRunWithoutARequest) {
    DungeonManager* dungeon = DungeonManager::getInstance();
    struct Case {
        const char* name;
        bool bodyWorn;
        bool globalEvent;
        std::vector<std::string> carriedAfter;
    };
    // Both rounds choose armour c1 from a sack holding c1 and c2. With the body slot empty, c1
    // leaves the sack and c2 remains. With armour 13 worn, 13 moves into the sack, which gives c2
    // and 13. Global event 10 is expected in the first round and must be absent in the second.
    const std::vector<Case> cases = {
        {"into an empty body slot", false, true, {"c2"}},
        {"replacing the worn armour", true, false, {"c2", "13"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The EventManager is shared by the rounds; an event left from the first would be read as
        // the second round's.
        tovra::EventManager::getInstance()->clear();
        auto player = runner();
        if (!c.bodyWorn) player->setBody(nullptr);
        dungeon->setItems({carried("c1", kArmor), carried("c2", kSword)});
        EquipmentState* sheet = open(EquipmentState::createDungeonPlayer(player));
        post(sheet, EquipmentState::EVENT_BODY);
        auto* list = currentAs<tovra::ItemListState>();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getType(), tovra::ItemListState::TYPE_SACK);
        list->getOnSelectCallback()(list, dungeon->getItem("c1"));
        settle();
        EXPECT_EQ(dungeon->getPlayer()->getBody()->getUserItemId(), "c1");
        std::vector<std::string> carriedIds;
        for (const auto& it : dungeon->getItems()) carriedIds.push_back(it->getUserItemId());
        // Both lists are sorted before the comparison, so the test does not fix where in the sack
        // the taken-off armour lands.
        std::sort(carriedIds.begin(), carriedIds.end());
        auto expected = c.carriedAfter;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(carriedIds, expected);
        const auto global = tovra::EventManager::getInstance()->getEvent();
        EXPECT_EQ(global.event == 10, c.globalEvent);
        EXPECT_TRUE(server.requests().empty());
        // Works whether or not the list has closed itself: lists are popped until the sheet is on
        // top, and the pop after the loop takes the sheet. The null check ends the loop on an
        // empty stack.
        while (current() != nullptr && current() != sheet && dynamic_cast<tovra::ItemListState*>(current())) {
            StateManager::getInstance()->popState();
        }
        StateManager::getInstance()->popState();
        settle(2);
    }
}

// ----- slots on other sheets, power-up and long press --------------------------------------------

TEST_F(EquipmentSheetTest, SlotTapsPowerUpAndLongPressByMode) {
    // Another player's sheet ignores slot taps; a guardian sheet hands its accessory slot to the
    // guardian handler and ignores its main slots.
    EquipmentState* other = open(EquipmentState::createOther(stranger()));
    // The handlers are called directly because this sheet's accessory buttons are inactive, as the
    // records test checks. The handlers have to ignore the call themselves as well.
    other->eventRightHand();
    other->eventAccessory(0);
    settle(2);
    EXPECT_EQ(current(), other);
    StateManager::getInstance()->popState();
    EquipmentState* guardian =
        open(EquipmentState::createGuardian(m()->getPlayerGuardianModel("2"), true, true, "", false));
    guardian->eventBody();
    settle(2);
    EXPECT_EQ(current(), guardian);
    post(guardian, EquipmentState::EVENT_ACCESSORY, 3);
    ASSERT_NE(currentAs<tovra::ItemListState>(), nullptr);
    EXPECT_EQ(currentAs<tovra::ItemListState>()->getReason(), tovra::ItemListState::REASON_GUARDIAN);
    // The guardian handler has noted the slot and the sheet the tap came from; the item itself is
    // chosen later, in another state.
    EXPECT_EQ(guardian->getGuardianEquipment()->getLastSlot(), 3);
    EXPECT_EQ(guardian->getGuardianEquipment()->getLastSheet(), guardian);
    StateManager::getInstance()->popState();
    StateManager::getInstance()->popState();
    settle(2);

    // Power-up on preset 3: the top-level sword cannot grow (inactive, nothing opens), the left
    // hand is empty (nothing opens), the armour can (its strengthening screen opens).
    applyBlocks({block("user_equipments", {preset(3, std::string(R"("right":"18","body":"13","accessory2":")") +
                                                         kLongId + "\"")})});
    EquipmentState* sheet = open(EquipmentState::createHomePresetAt(m()->getPlayerModel(3), 3));
    EXPECT_FALSE(sheet->getPowerUpButton(EquipmentState::TAG_POWER_UP_RIGHT)->getActive());
    EXPECT_FALSE(sheet->getPowerUpButton(EquipmentState::TAG_POWER_UP_LEFT)->getActive());
    EXPECT_TRUE(sheet->getPowerUpButton(EquipmentState::TAG_POWER_UP_BODY)->getActive());
    // Both events are posted although their buttons are inactive, so the refusal is tested in the
    // handling and not just in the look of the buttons.
    post(sheet, EquipmentState::EVENT_POWER_UP_RIGHT);
    post(sheet, EquipmentState::EVENT_POWER_UP_LEFT);
    EXPECT_EQ(current(), sheet);
    post(sheet, EquipmentState::EVENT_POWER_UP_BODY);
    ASSERT_NE(currentAs<tovra::ItemStrengthenSelectState>(), nullptr);
    StateManager::getInstance()->popState();
    settle(2);

    // Long press: the posted value of the long ring id opens that ring, with the lock view at
    // home; a value no worn item posts opens nothing.
    postPair(sheet, EquipmentState::EVENT_ITEM_DETAIL, 123);  // a value no worn item posts
    EXPECT_EQ(current(), sheet);
    // the ring slot's long press posts it
    postPair(sheet, EquipmentState::EVENT_ITEM_DETAIL, tovra::ItemEventValue::of(*m()->getUserItem(kLongId)));
    auto* detail = currentAs<tovra::ItemDetailDialog>();
    ASSERT_NE(detail, nullptr);
    // The event carries a number while the id is a text. The sheet has to find the worn item whose
    // value matches and pass on its full id, which this comparison shows.
    EXPECT_EQ(detail->getUserItemId(), kLongId);
    StateManager::getInstance()->popState();
    StateManager::getInstance()->popState();
    settle(2);
    // The item comes from the own player's store but is worn by the stranger. The missing lock
    // toggle therefore follows from the sheet's mode and not from who owns the item.
    auto dressed = stranger();
    dressed->setRightHand(m()->getUserItem("16"));
    EquipmentState* theirs = open(EquipmentState::createOther(dressed));
    postPair(theirs, EquipmentState::EVENT_ITEM_DETAIL, 16);  // the slot's long press posts it
    detail = currentAs<tovra::ItemDetailDialog>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getUserItemId(), "") << "no lock toggle on another player's sheet";
}

}  // namespace
}  // namespace equipment_test
