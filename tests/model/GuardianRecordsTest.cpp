// Guardian records: the owned and enemy forms, equipment records, run stamina and its saved map,
// decks, and the party of another player met in a room with the log of a battle against it.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/GuardianDeckModel.h"
#include "model/GuardianEquipmentsModel.h"
#include "model/GuardianInfoModel.h"
#include "model/GuardianRegularModel.h"
#include "model/PartyBattleModel.h"
#include "tests/model/PlayerMaster.h"
#include "tests/support/JsonHelpers.h"

namespace tovra {
namespace {

// The fixture supplies the master tables these records look things up in: the deck name text and
// an ability with its growth steps. The records themselves come from JSON written in each test.
class GuardianRecords : public ::testing::Test {
protected:
    void SetUp() override {
        playertest::installPlayerMaster();
        // The #1# in the text is replaced by the deck's number, so deck 2 is called "Deck 2".
        mastertest::installShared("game_text", R"({
            "txt_equip_preset_setnumber": {"id": "txt_equip_preset_setnumber", "text_ja": "Deck #1#"}})");
        mastertest::installShared("ability", R"({"1": {"id": 1, "max_level": 3}})");
        // An ability level is reached once the experience is at least its required_exp, so the
        // steps lie at 0, 100 and 250.
        mastertest::installShared("ability_growth", R"({
            "1": {"ability_id": 1, "ability_level": 1, "required_exp": 0},
            "2": {"ability_id": 1, "ability_level": 2, "required_exp": 100},
            "3": {"ability_id": 1, "ability_level": 3, "required_exp": 250}})");
        // The preloaded models are set up last, after all the tables they may draw on are in
        // place.
        mastertest::sharedMaster()->initPreloadModels();
    }
};

TEST_F(GuardianRecords, OwnedAndEnemyForms) {
    const auto g = GuardianInfoModel::createFromJsonString(R"({"id":"g7","guardian_id":"42","name":"Rex",
        "face_image_name":"f.png","original_face_image_name":"o.png","unique_id":"u9","battle_wins":3,
        "battle_loses":4,"stamina":12,"rarity":5,"obtained_at":"2024-01-02","guardian_type":2,"archetype":"11",
        "ability_id":1,"ability_exp":120,"locked":true})");
    EXPECT_EQ(g->getGuardianInfoId(), "g7");
    EXPECT_EQ(g->getGuardianId(), "42");
    EXPECT_EQ(g->getName(), "Rex");
    EXPECT_EQ(g->getOriginalFaceImageName(), "o.png");
    // Folding both counts into one number checks their order as well: swapped, they would give 43.
    EXPECT_EQ(g->getBattleWins() * 10 + g->getBattleLoses(), 34);
    EXPECT_EQ(g->getStamina(), 12);
    EXPECT_EQ(g->getType(), 2);
    EXPECT_EQ(g->getArchetype(), "11");
    EXPECT_TRUE(g->getIsLocked());
    EXPECT_EQ(g->getAbilityLevel(), 2);  // 120 exp lies between levels 2 and 3

    // Numbers sent as texts and texts sent as numbers read as their defaults.
    const auto odd = GuardianInfoModel::createFromJsonString(R"({"guardian_id":42,"stamina":"12","locked":1})");
    EXPECT_EQ(odd->getGuardianId(), "");
    EXPECT_EQ(odd->getStamina(), 0);
    EXPECT_FALSE(odd->getIsLocked());
    // Unreadable text and JSON that is not an object still give a model filled with defaults, so
    // callers get an object and not null.
    for (const char* bad : {"", "not json", "[1,2]", "\"text\""}) {
        const auto empty = GuardianInfoModel::createFromJsonString(bad);
        ASSERT_TRUE(empty) << bad;
        EXPECT_EQ(empty->getGuardianId(), "") << bad;
        EXPECT_EQ(empty->getAbilityLevel(), 0) << bad;  // ability 0 has no row
    }

    // The enemy form reads only part of the record. Although guardian_id, name and ability_id are
    // present, they stay at their defaults, while unique id and stamina are taken over.
    const auto enemy = GuardianInfoModel::createFromEnemyJsonString(R"({"guardian_id":"42","name":"Rex",
        "unique_id":"u9","battle_wins":3,"guardian_type":1,"stamina":8,"rarity":2,"ability_id":1,"ability_exp":300})");
    EXPECT_EQ(enemy->getGuardianId(), "");
    EXPECT_EQ(enemy->getName(), "");
    EXPECT_EQ(enemy->getUniqueId(), "u9");
    EXPECT_EQ(enemy->getStamina(), 8);
    EXPECT_EQ(enemy->getAbilityId(), 0);
    // The 300 experience would be enough for level 3, but without the ability id there are no
    // growth rows to measure it against.
    EXPECT_EQ(enemy->getAbilityLevel(), 0);
}

TEST_F(GuardianRecords, GuardianIdsSortAsNumbers) {
    std::vector<std::shared_ptr<GuardianInfoModel>> list;
    // Compared as texts these would end up as 10, 100, 9, so the list shows that the order follows
    // the numeric value.
    for (const char* id : {"10", "9", "100"}) {
        list.push_back(GuardianInfoModel::createFromJsonString(std::string(R"({"guardian_id":")") + id + "\"}"));
    }
    std::sort(list.begin(), list.end(), GuardianInfoModel::lessGuardianId);
    EXPECT_EQ(list[0]->getGuardianId() + "," + list[1]->getGuardianId() + "," + list[2]->getGuardianId(), "9,10,100");
}

TEST_F(GuardianRecords, EquipmentRecordSlots) {
    const auto e = GuardianEquipmentsModel::createFromJsonString(
        R"({"id":"e1","guardian_id":"42","right":"r","body":"b","head":7,"accessory2":"a2","accessory6":"a6"})");
    EXPECT_EQ(e->getGuardianEquipmentId(), "e1");
    EXPECT_EQ(e->getRight(), "r");
    EXPECT_EQ(e->getLeft(), "");  // missing
    EXPECT_EQ(e->getHead(), "");  // a number is no item id
    EXPECT_EQ(e->getAccessory2(), "a2");
    // Accessories are counted from 1 to 6. Numbers outside that range return an empty text instead
    // of failing.
    EXPECT_EQ(e->getAccessory(6), "a6");
    EXPECT_EQ(e->getAccessory(0), "");
    EXPECT_EQ(e->getAccessory(7), "");
}

TEST_F(GuardianRecords, RunStaminaAndItsSavedMap) {
    // A new record belongs to no guardian and says so with the id "-1".
    EXPECT_EQ(GuardianRegularModel::create()->getGuardianId(), "-1");
    struct Case {
        int stamina, use, left;
    };
    // Using more stamina than is left stops at 0: 3 minus 5 gives 0, not -2. Recovery then fills
    // up to the maximum of 9, whatever was left.
    for (const Case& c : {Case{3, 5, 0}, Case{6, 5, 1}, Case{5, 5, 0}, Case{5, 0, 5}}) {
        auto r = GuardianRegularModel::create();
        r->setMaxStamina(9);
        r->setStamina(c.stamina);
        r->useStamina(c.use);
        EXPECT_EQ(r->getStamina(), c.left) << c.stamina << " - " << c.use;
        r->recoveryStamina();
        EXPECT_EQ(r->getStamina(), 9);
    }

    auto info = GuardianInfoModel::createFromJsonString(R"({"guardian_id":"42","stamina":7})");
    auto fromInfo = GuardianRegularModel::createFromGuardianInfo(info);
    EXPECT_EQ(fromInfo->getGuardianId(), "42");
    EXPECT_EQ(fromInfo->getStamina(), 7);
    // The guardian's stamina of 7 sets both the current value and the maximum for the run.
    EXPECT_EQ(fromInfo->getMaxStamina(), 7);
    fromInfo->useStamina(2);
    auto other = GuardianRegularModel::createFromJsonString(R"({"gid":"9","stm":1,"max_stm":4})");
    const auto one = testsupport::parseJson(fromInfo->putModelToJsonString());
    // The saved form uses the short keys that createFromJsonString reads, and holds the used value
    // 5 next to the unchanged maximum 7.
    EXPECT_EQ(testsupport::dumpJson(one), R"({"gid":"42","max_stm":7,"stm":5})");

    GuardianRegularModel::Map map{{"42", fromInfo}, {"9", other}};
    // The map is saved as a JSON array, and its keys are rebuilt from each record's gid on
    // loading.
    const auto back = GuardianRegularModel::jsonToMap(GuardianRegularModel::mapToJSON(map));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back.at("42")->getStamina(), 5);
    EXPECT_EQ(back.at("9")->getMaxStamina(), 4);
    // A later record of the same guardian replaces the earlier one.
    const auto twice = GuardianRegularModel::jsonToMap(R"([{"gid":"1","stm":1},{"gid":"1","stm":2}])");
    ASSERT_EQ(twice.size(), 1u);
    EXPECT_EQ(twice.at("1")->getStamina(), 2);
    // A single record outside an array is not accepted either. Whatever is not an array gives an
    // empty map.
    for (const char* bad : {"[]", "not json", "{\"gid\":\"1\"}", ""}) {
        EXPECT_TRUE(GuardianRegularModel::jsonToMap(bad).empty()) << bad;
    }
}

// Writes the four positions in one line, with a dash for a free one, so that a whole deck is
// compared at once.
std::string positions(const GuardianDeckModel& d) {
    std::string out;
    for (int p = 1; p <= 4; ++p) out += (p > 1 ? "," : "") + (d.getGuardianId(p).empty() ? "-" : d.getGuardianId(p));
    return out;
}

TEST_F(GuardianRecords, DeckPositionsSwapAndRefuseDuplicates) {
    auto deck = GuardianDeckModel::createEmpty(2);
    EXPECT_EQ(deck->getName(), "Deck 2");
    EXPECT_TRUE(deck->isEmpty());
    EXPECT_FALSE(deck->isDefaultDeck());
    deck->setGuardianId(1, 10);
    EXPECT_FALSE(deck->canSetGuardian(2, 10));  // 10 is in the deck and 2 is free
    // Guardian 30 is not in the deck yet, so it may go onto position 1 although 10 stands there.
    EXPECT_TRUE(deck->canSetGuardian(1, 30));
    deck->setGuardianId(2, 20);
    deck->setGuardianId(2, 10);  // 10 moves to 2, 20 takes its place
    EXPECT_EQ(positions(*deck), "20,10,-,-");
    EXPECT_TRUE(deck->canSetGuardian(1, 10));  // onto an occupied position: a swap
    // Unlike a swap, a guardian from outside replaces the one on the position: 20 drops out of the
    // deck.
    deck->setGuardianId(1, 30);
    EXPECT_EQ(positions(*deck), "30,10,-,-");
    // Positions run from 1 to 4. Setting any other does nothing, and reading one gives an empty
    // text.
    deck->setGuardianId(0, 99);
    deck->setGuardianId(5, 99);
    EXPECT_EQ(positions(*deck), "30,10,-,-");
    EXPECT_EQ(deck->getGuardianId(0), "");
    EXPECT_EQ(deck->getGuardianId(5), "");
    // Positions 1 and 2 are filled here, and the deck may enter. The deck read from server data
    // below has only position 2 filled and may not.
    EXPECT_TRUE(deck->canEnterTowerWithGuardian());

    std::vector<std::shared_ptr<GuardianInfoModel>> three;
    for (const char* id : {"7", "8", "9"}) {
        three.push_back(GuardianInfoModel::createFromJsonString(std::string(R"({"guardian_id":")") + id + "\"}"));
    }
    auto filled = GuardianDeckModel::createEmpty(1);
    filled->setPosition4("5");
    // The list fills the positions from 1 onwards and touches no more than it has entries for, so
    // the 5 on position 4 stays.
    filled->setGuardians(three);
    EXPECT_EQ(positions(*filled), "7,8,9,5");
    EXPECT_TRUE(filled->isDefaultDeck());
}

TEST_F(GuardianRecords, DeckFromServerData) {
    const auto noName = GuardianDeckModel::create(
        testsupport::parseJson(R"({"guardian_deck_id":3,"name":"","position2":"12","position3":14})").get());
    EXPECT_EQ(noName->getGuardianDeckId(), 3);
    // An empty name is replaced by the default text with the deck's own number.
    EXPECT_EQ(noName->getName(), "Deck 3");
    EXPECT_TRUE(GuardianDeckModel::isDefaultName(noName->getName(), 3));
    // A default name counts only together with its number: "Deck 3" is an ordinary name for deck
    // 2.
    EXPECT_FALSE(GuardianDeckModel::isDefaultName(noName->getName(), 2));
    EXPECT_EQ(positions(*noName), "-,12,-,-");  // a number is no guardian id
    EXPECT_FALSE(noName->isEmpty());
    EXPECT_FALSE(noName->canEnterTowerWithGuardian());
    const auto named = GuardianDeckModel::create(testsupport::parseJson(R"({"guardian_deck_id":1,"name":"Mine"})").get());
    EXPECT_EQ(named->getName(), "Mine");
    // A null record gives a deck with id 0 rather than a null pointer.
    EXPECT_EQ(GuardianDeckModel::create(nullptr)->getGuardianDeckId(), 0);
}

// A full party for the tests below. The wins and losses differ between the members, and drop_coins
// ends in a text that has to be left out of the sum: 10 + 20 + 5 = 35.
const char* kParty = R"({"party":{"player":{"user_id":"p1","name":"Foe","battle_wins":5,"battle_loses":2},
    "guardians":[{"user_id":"g1","unique_id":"u1","battle_wins":4,"battle_loses":1,"stamina":3},
                 {"user_id":"g2","unique_id":"u2","battle_wins":0,"battle_loses":6}]},
    "drop_coins":[10,20,5,"x"]})";

TEST_F(GuardianRecords, PartyFromRoomData) {
    const auto party = PartyBattleModel::create(testsupport::parseJson(kParty).get(), 30);
    EXPECT_EQ(party->getCoins(), 35);
    ASSERT_TRUE(party->getPlayer());
    EXPECT_EQ(party->getPlayer()->getId(), "p1");
    EXPECT_GT(party->getPlayer()->getLevel(), 1);  // levelled by the experience
    EXPECT_EQ(party->getBattleWins(), 5);
    // The number of battles is wins and losses added, 5 + 2.
    EXPECT_EQ(party->getBattleCount(), 7);
    ASSERT_EQ(party->getGuardians().size(), 2u);
    ASSERT_EQ(party->getGuardianInfos().size(), 2u);
    // The two guardian lists run in parallel: index i means the same guardian in both, and the
    // counts have to agree.
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(party->getGuardianInfos()[i]->getBattleWins(), party->getGuardians()[i]->getBattleWins());
        EXPECT_EQ(party->getGuardianInfos()[i]->getBattleLoses(), party->getGuardians()[i]->getBattleLoses());
    }
    EXPECT_EQ(party->getGuardianInfos()[1]->getUniqueId(), "u2");

    // The flag says whether the own side won. A loss is recorded as 0 wins and 1 loss, with the
    // own guardians at the top level and the opponents under vs.
    const auto log = party->getLog("a1", "a2", false);
    EXPECT_EQ(log->getWins(), 0);
    EXPECT_EQ(log->getLoses(), 1);
    EXPECT_EQ(testsupport::dumpJson(testsupport::parseJson(log->putModelToJsonString())),
              R"({"guardians":["a1","a2"],"loses":1,"vs":{"guardians":["g1","g2"],"player":"p1"},"wins":0})");
    EXPECT_EQ(party->getLog("a1", "a2", true)->getWins(), 1);
}

TEST_F(GuardianRecords, PartyWithMissingMembers) {
    EXPECT_EQ(PartyBattleModel::create()->getCoins(), 0);
    struct Case {
        const char* data;
        bool player;
        size_t guardians;
        const char* enemies;
    };
    // In the enemies column a "0" stands for a member who is missing: the player first, then the
    // two guardians. In the third case reading stops at the null entry, so g3 is not picked up. In
    // the last case party and drop_coins have the wrong type and count as absent.
    for (const Case& c : {Case{"{}", false, 0, "0,0,0"},
                          Case{R"({"party":{"guardians":[{"user_id":"g1"}]}})", false, 1, "0,g1,0"},
                          Case{R"({"party":{"player":{"user_id":"p"},"guardians":[{"user_id":"g1"},null,{"user_id":"g3"}]}})",
                               true, 1, "p,g1,0"},
                          Case{R"({"party":"x","drop_coins":{"a":1}})", false, 0, "0,0,0"}}) {
        const auto party = PartyBattleModel::create(testsupport::parseJson(c.data).get(), 10);
        EXPECT_EQ(bool(party->getPlayer()), c.player) << c.data;
        EXPECT_EQ(party->getGuardians().size(), c.guardians) << c.data;
        EXPECT_EQ(party->getCoins(), 0) << c.data;
        // The log can be made even when the party has no player or guardians.
        const auto log = party->getLog("a", "b", true);
        EXPECT_EQ(log->getEnemyPlayerID() + "," + log->getEnemyGuardianId0() + "," + log->getEnemyGuardianId1(),
                  c.enemies)
            << c.data;
    }
    const auto fresh = PartyBattleLogModel::create();
    // A new log starts with "0" for its members, which is why the three joined ids read "000".
    EXPECT_EQ(fresh->getAllyGuardianId0() + fresh->getEnemyPlayerID() + fresh->getEnemyGuardianId1(), "000");
}

}  // namespace
}  // namespace tovra
