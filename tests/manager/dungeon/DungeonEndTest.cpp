// The end of a run against the loopback game server: the exact "dungeon/end" bodies by how the
// run ended, the duel tower's, what the answer gives the result screens, the force-end flag
// through success, server codes, an answer that never came usable and a cut, and the two
// resumes of a login answer applied once.
#include <string>
#include <vector>

#include "manager/DuelManager.h"
#include "manager/DungeonManager.h"
#include "model/RankingPlayerModel.h"
#include "model/RoomModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/Director.h"
#include "store/UserDefaultKeys.h"
#include "store/SharedJson.h"
#include "tests/manager/dungeon/RunActionFixture.h"

namespace tovra {
namespace {

using K = UserDefaultKeys;
using Reward = DungeonManager::Reward;

struct EndResult {
    int calls = 0;
    int status = 99;
    std::shared_ptr<DungeonManager::RankingInfo> ranking;
    int roofDrop = -1;
    Reward rewards[3];
    std::shared_ptr<DungeonManager::EventTowerResultStruct> eventResult;
    std::shared_ptr<DungeonManager::ShareEventTicketStruct> ticket;
};

class DungeonEnd : public DungeonActions {
protected:
    // Sends the end; with a dialog the sender's error dialog is tapped away.
    EndResult end(Answer answer, bool force = false, bool dialog = false) {
        server.queueAnswer("dungeon/end", std::move(answer));
        EndResult r;
        d()->endAsync(
            [&](int status, auto ranking, int drop, Reward a, Reward b, Reward c, auto event, auto ticket) {
                ++r.calls;
                r.status = status;
                r.ranking = ranking;
                r.roofDrop = drop;
                r.rewards[0] = a;
                r.rewards[1] = b;
                r.rewards[2] = c;
                r.eventResult = event;
                r.ticket = ticket;
                EXPECT_EQ(std::this_thread::get_id(), mainThread_);
            },
            force);
        if (dialog) closeErrorDialog();
        pump([&] { return r.calls > 0; });
        pump([] { return false; }, 5);
        EXPECT_EQ(r.calls, 1);
        return r;
    }
    static int64_t integer(json_t* value) {
        EXPECT_TRUE(json_is_integer(value));
        return json_integer_value(value);
    }
};

TEST_F(DungeonEnd, BodiesByHowTheRunEnded) {
    ASSERT_EQ(start(Answer::json(kStartAnswer)), 0);
    store()->setIntegerForKey(K::KEY_RANKING_GUARD_SCORE, 7);
    store()->setStringForKey(K::KEY_RANKING_GUARDIAN_IDS, R"(["g1","g2"])");
    store()->setIntegerForKey(K::KEY_RANKING_ATTACK_SCORE, 31);
    d()->setDungeonTime(12.7f);
    struct Case {
        const char* name;
        int floor, result, turns;
        int isRetire, clearedFloor, hasCleared, afterCoins;
    };
    const std::vector<Case> cases = {
        {"central 68 cleared", 68, 0, 0, 0, 66, 1, 7},
        {"retired", 5, 3, 12, 1, 5, 0, 7},  // no turn bonus
        {"cleared with 12 turns at 10", 5, 0, 12, 0, 5, 1, 127},
        {"lost a battle", 5, 1, 12, 0, 5, 0, 7},
        {"out of turns", 5, 2, 0, 0, 5, 0, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d()->setFloorNum(c.floor);
        d()->setResultType(c.result);
        d()->setTurn(c.turns);
        d()->setCoins(7);
        const EndResult r = end(Answer::json("{}"));
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(lastAction(), "dungeon/end");
        EXPECT_EQ(integer(member("is_retire")), c.isRetire);
        EXPECT_EQ(integer(member("loss_type")), c.result);
        EXPECT_EQ(integer(member("cleared_floor")), c.clearedFloor);
        EXPECT_EQ(integer(member("has_cleared")), c.hasCleared);
        EXPECT_EQ(integer(member("after_coins")), c.afterCoins);
        EXPECT_EQ(integer(member("before_coins")), 0);
        EXPECT_EQ(integer(member("tower_floor")), 4);  // the next block asked for
        EXPECT_EQ(integer(member("tower_type")), 3);
        EXPECT_STREQ(json_string_value(member("tower_id")), "0");
        EXPECT_STREQ(json_string_value(member("dungeon_timer")), "12.7") << "the play time's decimal text";
        EXPECT_STREQ(json_string_value(member("signature")), "s1");
        EXPECT_TRUE(json_is_string(member("explore_id")));
        EXPECT_EQ(integer(member("battle_ranking_guard_score")), 7);  // as the battle screen stored it
        EXPECT_EQ(integer(member("battle_ranking_attack_score")), 31);
        EXPECT_EQ(integer(member("battle_damage_sum")), 0);
        EXPECT_EQ(testsupport::dumpJson(member("battle_ranking_guardian_ids")), R"(["g1","g2"])");
        EXPECT_EQ(json_array_size(member("floors")), 3u);
        EXPECT_EQ(json_array_size(member("before_items")), 2u);  // the two potions
        EXPECT_TRUE(json_is_object(member("gather_count_data")));
        EXPECT_TRUE(json_is_array(member("room_events")));
        EXPECT_EQ(member("roof"), nullptr);  // no roof: no member
        EXPECT_EQ(member("battle_results"), nullptr);
        EXPECT_EQ(member("duel_result"), nullptr);
        // An answer without any of it: nothing for the screens, and the run stays set up.
        EXPECT_EQ(r.ranking, nullptr);
        EXPECT_EQ(r.roofDrop, 0);
        for (const auto& reward : r.rewards) EXPECT_EQ(reward, Reward(0, 0));
        EXPECT_EQ(r.eventResult, nullptr);
        EXPECT_EQ(r.ticket, nullptr);
        EXPECT_TRUE(d()->getIsInExpedition());
    }
}

TEST_F(DungeonEnd, TheDuelTowerSendsItsBattlesAndTakesTheRanking) {
    ASSERT_EQ(start(Answer::json(kStartAnswer)), 0);
    d()->setTowerType(TOWER_TYPE_DUEL);
    d()->setPartyBattleLog(R"({"win":1}, {"win":0})");
    auto* duel = DuelManager::getInstance();
    duel->setIsWin(true);
    d()->setResultType(DungeonManager::RESULT_TYPE_LOST_BATTLE);
    const EndResult r = end(Answer::json(R"({"coin_ranking":{"rank":4,"ranking_list":[
        {"user_id":"1234","score":10,"rank":4,"floor":2,"level":3}]}})"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(integer(member("tower_floor")), 2);
    EXPECT_EQ(integer(member("has_cleared")), 1);  // the duel's outcome, not the result type
    EXPECT_EQ(testsupport::dumpJson(member("battle_results")), R"([{"win":1},{"win":0}])");
    EXPECT_TRUE(json_is_object(member("duel_result")));
    EXPECT_EQ(duel->getState(), DuelManager::DUEL_STATE_RESULT);
    EXPECT_EQ(duel->getBattleEndRanking().size(), 1u);
    ASSERT_NE(r.ranking, nullptr);
    EXPECT_EQ(r.ranking->getRank(), 4);
    duel->reset(false);
}

TEST_F(DungeonEnd, TheAnswerGivesRankingRewardsEventResultAndTicket) {
    ASSERT_EQ(start(Answer::json(kStartAnswer)), 0);
    d()->setTowerType(TOWER_TYPE_EVENT);
    const char* const answer = R"({
        "coin_ranking": {"rank": 3, "is_new_record": true, "is_max_coins": 1, "ranking_points": 40,
                         "ranking_list": [{"user_id": "9", "score": 5, "rank": 1, "floor": 7, "level": 2}],
                         "score_detail": {"attack": 11, "guard": 12, "turn": 13}},
        "cleared_rewards": {"reached": {"type": "gem", "value": 5}},
        "roof_drop_item_id": 77,
        "event_tower_status": 2, "event_tower_guardian_get": 1,
        "event_guardian_status": {"guardian_avatar_id": 501, "reward_text_id": "txt_bonus"},
        "share_tickets": [{"ticket_id": 4, "event_status": 2, "end_time": 1700000000}, {"ticket_id": 5}]})";
    EndResult r = end(Answer::json(answer));
    ASSERT_EQ(r.status, 0);
    ASSERT_NE(r.ranking, nullptr);
    EXPECT_EQ(r.ranking->getRank(), 3);
    EXPECT_TRUE(r.ranking->getIsNewRecord());
    EXPECT_TRUE(r.ranking->getIsMaxCoins());
    EXPECT_EQ(r.ranking->getPoints(), 40);
    ASSERT_EQ(r.ranking->getRankingList().size(), 1u);
    EXPECT_EQ(r.ranking->getRankingList()[0]->getUserId(), "9");
    EXPECT_EQ(r.ranking->getAttackScore(), 11);
    EXPECT_EQ(r.ranking->getGuardScore(), 12);
    EXPECT_EQ(r.ranking->getTurnScore(), 13);
    EXPECT_EQ(r.rewards[0], Reward(0, 0));
    EXPECT_EQ(r.rewards[1], Reward(1, 5));
    EXPECT_EQ(r.rewards[2], Reward(0, 0));
    EXPECT_EQ(r.roofDrop, 77);
    ASSERT_NE(r.eventResult, nullptr);
    EXPECT_EQ(r.eventResult->getEventTowerStatus(), 2);
    EXPECT_EQ(r.eventResult->getEventGuardianGetStatus(), 1);
    EXPECT_EQ(r.eventResult->getBonusGuardianId(), 501);
    EXPECT_EQ(r.eventResult->getBonusGuardianTextId(), "txt_bonus");
    ASSERT_NE(r.ticket, nullptr);
    EXPECT_EQ(r.ticket->getTicketId(), 4);
    EXPECT_EQ(r.ticket->getEventStatus(), 2);
    EXPECT_EQ(r.ticket->getEndTime(), 1700000000);

    // No share ticket in an empty list; no event result outside an event tower; reward kinds.
    d()->setTowerType(TOWER_TYPE_CENTRAL);
    r = end(Answer::json(R"({"share_tickets": [], "coin_ranking": {"ranking_list": {"a": 1}},
        "cleared_rewards": {"ranking": {"type": "ranking_point", "value": 12}, "cleared": {"type": "coin", "value": 9}}})"));
    EXPECT_EQ(r.ticket, nullptr);
    EXPECT_EQ(r.eventResult, nullptr);
    ASSERT_NE(r.ranking, nullptr);
    EXPECT_TRUE(r.ranking->getRankingList().empty());  // read only when it is an array
    EXPECT_EQ(r.rewards[0], Reward(2, 12));
    EXPECT_EQ(r.rewards[2], Reward(0, 9));
}

TEST_F(DungeonEnd, TheForceFlagIsClearedOnlyOnceAnAnswerWasHandled) {
    ASSERT_EQ(start(Answer::json(kStartAnswer)), 0);
    d()->setTowerType(TOWER_TYPE_EVENT);
    const int floor = d()->getFloorNum();

    // While the request is out the flag stands (its answer is only handled on a later frame);
    // the answer clears it.
    server.queueAnswer("dungeon/end", Answer::json("{}"));
    int calls = 0;
    d()->endAsync([&](int, auto, int, Reward, Reward, Reward, auto, auto) { ++calls; }, true);
    EXPECT_TRUE(store()->getBoolForKey(K::KEY_FORCE_END_ASYNC, false));
    pump([&] { return calls > 0; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(store()->getBoolForKey(K::KEY_FORCE_END_ASYNC, true));

    // A server code: handled, the flag goes; the callback still gets the ranking and rewards
    // of the answer, but no event result or ticket.
    EndResult r = end(Answer::json(R"({"error_list":[{"code":"30001","message":"x"}],"coin_ranking":{"rank":2},
        "cleared_rewards":{"ranking":{"type":"gem","value":3}},"event_tower_status":1,
        "share_tickets":[{"ticket_id":4}]})", 400), true, true);
    EXPECT_EQ(r.status, 30001);
    ASSERT_NE(r.ranking, nullptr);
    EXPECT_EQ(r.ranking->getRank(), 2);
    EXPECT_EQ(r.rewards[0], Reward(1, 3));
    EXPECT_EQ(r.eventResult, nullptr);
    EXPECT_EQ(r.ticket, nullptr);
    EXPECT_FALSE(store()->getBoolForKey(K::KEY_FORCE_END_ASYNC, true));

    // No usable answer (-1): the server may have ended the run, so the flag stays for the
    // dungeon scene to end it again, and the run stays as it was.
    r = end(Answer::json(R"({"error_list":[]})", 502), true, true);
    EXPECT_EQ(r.status, -1);
    EXPECT_EQ(r.ranking, nullptr);
    EXPECT_EQ(r.rewards[1], Reward(0, 0));
    EXPECT_TRUE(store()->getBoolForKey(K::KEY_FORCE_END_ASYNC, false));
    EXPECT_TRUE(d()->getIsInExpedition());
    EXPECT_EQ(d()->getFloorNum(), floor);
}

TEST_F(DungeonEnd, ACutAfterTheServerActedKeepsTheRunAndItsFlags) {
    // The end: the sender goes to the title, no callback comes, the run and the flag stay.
    ASSERT_EQ(start(Answer::json(kStartAnswer)), 0);
    const int floor = d()->getFloorNum();
    server.queueAnswer("dungeon/end", Answer::cut(Answer::json(R"({"coin_ranking":{"rank":1,"ranking_points":5}})")));
    int calls = 0;
    d()->endAsync([&](int, auto, int, Reward, Reward, Reward, auto, auto) { ++calls; }, true);
    closeErrorDialog();
    pump([] { return false; }, 60);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(store()->getBoolForKey(K::KEY_FORCE_END_ASYNC, false));
    EXPECT_TRUE(d()->getIsInExpedition());
    EXPECT_EQ(d()->getFloorNum(), floor);
    EXPECT_EQ(server.requests().back().action, "dungeon/end");

    // A paid start whose answer was lost the same way keeps its requesting flag, for the next
    // login's start cache to finish it; so does one whose failure reaches the caller as -1.
    TearDown();
    SetUp();
    server.queueAnswer("dungeon/start", Answer::cut(Answer::json(kStartAnswer)));
    int startCalls = 0;
    d()->startAsync(TOWER_TYPE_CENTRAL, "0", 1, 1, 9, 0, 100, 5, 1, "", {}, nullptr, 1, [&](int, int) { ++startCalls; });
    closeErrorDialog();
    pump([] { return false; }, 60);
    EXPECT_EQ(startCalls, 0);
    EXPECT_TRUE(store()->getBoolForKey(K::KEY_ENTER_TOWER_REQUESTING, false));
    EXPECT_FALSE(d()->getIsInExpedition());

    TearDown();
    SetUp();
    server.queueAnswer("dungeon/start", Answer::json(R"({"error_list":[]})", 502));
    int status = 99;
    startCalls = 0;
    d()->startAsync(TOWER_TYPE_CENTRAL, "0", 1, 1, 9, 0, 100, 5, 1, "", {}, nullptr, 1, [&](int s, int) {
        ++startCalls;
        status = s;
    });
    closeErrorDialog();
    pump([&] { return startCalls > 0; });
    EXPECT_EQ(startCalls, 1);
    EXPECT_EQ(status, -1);
    EXPECT_TRUE(store()->getBoolForKey(K::KEY_ENTER_TOWER_REQUESTING, false));
    EXPECT_FALSE(d()->getIsInExpedition());
}

// What the title screen does with the login answer: the start cache while a start is open,
// the porter visit the server handled while a run is restored.
TEST_F(DungeonEnd, ALoginAnswersResumesApplyOnce) {
    ASSERT_EQ(start(Answer::json("{}"), 1), -1);  // a start left open
    const std::string porterAnswer = R"({"treated_room_events":[
        {"room_event_type":"porter","id":55,"data":{"current_items":[
            {"user_item_id":"0","item_id":5000001,"level":1,"is_user_item":false}]}}]})";
    auto login = [&] {
        server.queueAnswer("user/login", Answer::json(std::string(R"({"dungeon_start_cache":)") + kStartAnswer +
                                                      R"(,"dungeon_session_storage":)" + porterAnswer + "}"));
        int calls = 0;
        m()->requestGameServerAsync("user/login", 1, nullptr, [&](int status, std::shared_ptr<json_t> answer) {
            ++calls;
            ASSERT_EQ(status, 0);
            json_t* cache = json_object_get(answer.get(), "dungeon_start_cache");
            if (store()->getBoolForKey(K::KEY_ENTER_TOWER_REQUESTING, false)) {
                d()->tryResumeFromEnterTowerCache(cache ? retainJson(cache) : nullptr);
            }
            json_t* session = json_object_get(answer.get(), "dungeon_session_storage");
            if (session && d()->getIsInExpedition()) d()->tryResumePorter(retainJson(session));
        });
        pump([&] { return calls > 0; });
        ASSERT_EQ(calls, 1);
    };

    login();
    ASSERT_TRUE(d()->getIsInExpedition());
    EXPECT_EQ(d()->getPotions(), 1);
    EXPECT_FALSE(store()->getBoolForKey(K::KEY_ENTER_TOWER_REQUESTING, true));
    // The player walks on, into the porter room, and hands the potion to the porter; the
    // process dies before the answer.
    d()->setCoins(40);
    auto room = d()->getCurrentRoom();
    ASSERT_NE(room, nullptr);
    room->setType(ROOM_TYPE_PORTER);
    room->setData(R"({"room_event_id":55})");
    d()->addItem(UserItemModel::create("900", 1000001, 1, false, "", true));
    ASSERT_EQ(d()->getItems().size(), 2u);

    login();
    EXPECT_EQ(d()->getCoins(), 40);  // no second start
    ASSERT_EQ(d()->getItems().size(), 1u);  // the visit's items, once
    EXPECT_EQ(d()->getItems()[0]->getMasterItemId(), DungeonManager::POTION_ITEM_ID);
    EXPECT_NE(d()->getItems()[0]->getUserItemId(), "0");
    EXPECT_EQ(d()->getCurrentRoom()->getType(), ROOM_TYPE_NONE);

    d()->addItem(UserItemModel::create("901", 1000001, 1, false, "", true));
    login();
    EXPECT_EQ(d()->getItems().size(), 2u);  // the room is empty now: nothing applied again
    EXPECT_EQ(d()->getCoins(), 40);
}

}  // namespace
}  // namespace tovra
