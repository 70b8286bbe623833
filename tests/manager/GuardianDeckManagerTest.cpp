// The five guardian decks: padding and overlay on sync, the editing state, membership and
// availability, and the four deck actions against the loopback game server (exact bodies,
// the answer's decks applied, a failed delete still emptying the deck).
#include <string>

#include "manager/GuardianDeckManager.h"
#include "model/GuardianDeckModel.h"
#include "store/SharedJson.h"
#include "tests/manager/ActionTestFixture.h"

namespace tovra {
namespace {

// Drives the one shared deck manager through sync, lookups, the editing state and the four
// requests, with the game server answering from a queue. The manager outlives a test, so set-up
// empties its list and puts the edit position at 0, and every test then starts with a sync, which
// is what gives it five decks to look at. The request tests hand an action to send as a member
// pointer; send counts the callbacks while frames are pumped, and the tests then read the result
// back from the manager.
std::shared_ptr<json_t> entries(const std::string& text) { return testsupport::parseJson(text); }

class GuardianDecks : public testing::ActionFixture {
protected:
    void SetUp() override {
        ActionFixture::SetUp();
        decks()->setGuardianDecks({});
        // Zero differs from the -1 a sync leaves, so a later -1 can be told from this starting
        // value.
        decks()->setCurrentEditPosition(0);
    }
    static GuardianDeckManager* decks() { return GuardianDeckManager::getInstance(); }
    // Sends one action and waits for its callback; the number of calls.
    int send(void (GuardianDeckManager::*action)(const std::shared_ptr<GuardianDeckModel>&,
                                                  GuardianDeckManager::Callback),
             const std::shared_ptr<GuardianDeckModel>& deck, bool failing = false) {
        // The callback holds a reference to this local, so it has to run before send returns; the
        // pump below waits for it.
        int calls = 0;
        (decks()->*action)(deck, [&] { ++calls; });
        // On a failure the sender calls back only after its error dialog is closed, so pumping for
        // the callback before this would wait in vain.
        if (failing) closeErrorDialog();
        pump([&] { return calls > 0; });
        return calls;
    }
};

TEST_F(GuardianDecks, SyncPadsToFiveByIdAndOverlaysTheEntries) {
    decks()->sync(entries("[]"));
    ASSERT_EQ(decks()->getGuardianDecks().size(), 5u);
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(decks()->getGuardianDeckModel(n)->getGuardianDeckId(), n);
        EXPECT_EQ(decks()->getGuardianDeckModel(n)->getName(), GuardianDeckModel::getDefaultName(n));
        EXPECT_TRUE(decks()->getGuardianDeckModel(n)->isEmpty());
    }
    // A deck and a position are chosen before the second sync so that the -1 and the null checked
    // further down can only come from that sync.
    decks()->setCurrentEditDeckModel(3);
    decks()->setCurrentEditDeckPosition(2);
    // Two of the four entries land: id 2 as given, and id 4, whose empty name leaves the default
    // one. Id 9 has no deck to go to and the third entry has no "data".
    decks()->sync(entries(R"([{"data":{"guardian_deck_id":2,"name":"Two","position1":"7","position2":"8"}},
                              {"data":{"guardian_deck_id":9,"name":"Nine","position1":"1"}},
                              {"other":1},
                              {"data":{"guardian_deck_id":4,"name":"","position3":"5"}}])"));
    ASSERT_EQ(decks()->getGuardianDecks().size(), 5u);
    EXPECT_EQ(decks()->getGuardianDeckModel(2)->getName(), "Two");
    EXPECT_EQ(decks()->getGuardianDeckModel(4)->getName(), GuardianDeckModel::getDefaultName(4));
    EXPECT_EQ(decks()->getGuardianDeckModel(4)->getPosition3(), "5");
    EXPECT_TRUE(decks()->getGuardianDeckModel(1)->isEmpty());
    EXPECT_EQ(decks()->getGuardianDeckModel(9), nullptr);  // outside 1-5: ignored
    EXPECT_EQ(decks()->getGuardianDeckModel(0), nullptr);
    // Guardian 1 appears only in the entry for deck 9, so this shows that its positions went into
    // no other deck either.
    EXPECT_FALSE(decks()->isDeckGuardian(1));
    EXPECT_EQ(decks()->getCurrentEditPosition(), -1);  // each stored deck clears the editing state
    EXPECT_EQ(decks()->getCurrentEditDeckModel(), nullptr);

    // A list set short, or with a deck out of place, is padded by id.
    decks()->setGuardianDecks({GuardianDeckModel::createEmpty(3)});
    // An object in place of a list brings no entries, but the padding still runs: the list held
    // deck 3 alone, at the index of deck 1, and every id is found again afterwards.
    decks()->sync(entries("{}"));
    ASSERT_EQ(decks()->getGuardianDecks().size(), 5u);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(decks()->getGuardianDeckModel(n)->getGuardianDeckId(), n);
}

TEST_F(GuardianDecks, MembershipAvailabilityAndEditingState) {
    // A deck is available when positions 1 and 2 are both filled; the number of guardians alone is
    // not enough. Deck 1 has two guardians but a gap at position 2, so decks 2 and 5 alone make up
    // the active count of 2.
    decks()->sync(entries(R"([{"data":{"guardian_deck_id":1,"position1":"11","position3":"13"}},
                              {"data":{"guardian_deck_id":2,"position1":"21","position2":"22"}},
                              {"data":{"guardian_deck_id":5,"position1":"51","position2":"52","position4":"54"}}])"));
    EXPECT_FALSE(decks()->isAvailableDeck(1));  // positions 1 and 3 only
    EXPECT_TRUE(decks()->isAvailableDeck(2));
    EXPECT_FALSE(decks()->isAvailableDeck(6));
    EXPECT_EQ(decks()->getActiveDeckCount(), 2);
    // The search covers all decks and positions: 54 stands in position 4 of deck 5, 53 nowhere.
    EXPECT_TRUE(decks()->isDeckGuardian(54));
    EXPECT_FALSE(decks()->isDeckGuardian(53));

    EXPECT_FALSE(decks()->isCurrentSelectDeckGuardian(21));  // no current deck
    decks()->setCurrentEditDeckModel(7);                     // not a deck id: nothing
    EXPECT_EQ(decks()->getCurrentEditDeckModel(), nullptr);
    decks()->setCurrentEditDeckModel(2);
    // The select check looks through the whole current deck, while the edit check below compares
    // only the guardian at the current position.
    EXPECT_TRUE(decks()->isCurrentSelectDeckGuardian(22));
    EXPECT_FALSE(decks()->isCurrentSelectDeckGuardian(11));
    EXPECT_FALSE(decks()->isCurrentEditDeckGuardian(21));  // position -1 after the sync
    // Deck positions count from 1, so 0 matches nothing, just like -1; position 1 then matches 21
    // but not its neighbour 22.
    decks()->setCurrentEditDeckPosition(0);
    EXPECT_FALSE(decks()->isCurrentEditDeckGuardian(21));
    decks()->setCurrentEditDeckPosition(1);
    EXPECT_TRUE(decks()->isCurrentEditDeckGuardian(21));
    EXPECT_FALSE(decks()->isCurrentEditDeckGuardian(22));

    // The list has one element for each of the four positions, though deck 1 fills only two, and
    // an id the player does not own gives an empty guardian, not null.
    const auto infos = decks()->getGuardianInfoModelsAtDeck(1);
    ASSERT_EQ(infos.size(), 4u);  // nothing owned: four empty guardians
    for (const auto& info : infos) EXPECT_NE(info, nullptr);

    // The same empty deck is put in six times, so the count is also taken over a list longer than
    // five.
    decks()->setGuardianDecks(std::vector<std::shared_ptr<GuardianDeckModel>>(6, GuardianDeckModel::createEmpty(1)));
    EXPECT_EQ(decks()->getActiveDeckCount(), 0);
}

TEST_F(GuardianDecks, ActionsSendOnlyFilledPositionsAndApplyTheAnswer) {
    decks()->sync(entries("[]"));
    // This model is separate from the manager's own deck 3, which the sync above left empty.
    auto deck = GuardianDeckModel::createEmpty(3);
    deck->setName("Front");
    deck->setPosition1("31");
    deck->setPosition2("32");
    struct Case {
        void (GuardianDeckManager::*action)(const std::shared_ptr<GuardianDeckModel>&, GuardianDeckManager::Callback);
        const char* path;
    };
    // The four actions share one signature and send the same body; only the path tells them apart.
    for (const Case& c : {Case{&GuardianDeckManager::requestGuardianDeckSet, "guardian/deck/set"},
                          Case{&GuardianDeckManager::requestGuardianDeckName, "guardian/deck/name"},
                          Case{&GuardianDeckManager::requestGuardianDeckChange, "guardian/deck/change"},
                          Case{&GuardianDeckManager::requestGuardianDeckDelete, "guardian/deck/delete"}}) {
        SCOPED_TRACE(c.path);
        // Without this the count of 1 below would hold for the first case only.
        server.clearRequests();
        server.queueAnswer(c.path, Answer::json(R"({"user_guardian_decks":[{"data":{"guardian_deck_id":3,
                                                  "name":"Front","position1":"31","position2":"32"}}]})"));
        EXPECT_EQ(send(c.action, deck), 1);
        ASSERT_EQ(server.requestCount(), 1u);
        EXPECT_EQ(server.requests().back().target, std::string("/game_client/api/") + c.path);
        EXPECT_EQ(lastBody(), sorted(R"({"guardian_deck_id":3,"name":"Front","position1":"31","position2":"32"})"));
        // This holds for the delete too: when its answer still lists the deck, the deck ends up
        // filled.
        EXPECT_EQ(decks()->getGuardianDeckModel(3)->getPosition2(), "32");
    }
}

TEST_F(GuardianDecks, AFailedDeleteStillEmptiesTheDeckAndCallsBack) {
    decks()->sync(entries(R"([{"data":{"guardian_deck_id":2,"name":"Two","position1":"7","position2":"8"}}])"));
    server.queueAnswer("guardian/deck/set", Answer::errorList("500"));
    EXPECT_EQ(send(&GuardianDeckManager::requestGuardianDeckSet, decks()->getGuardianDeckModel(2), true), 1);
    EXPECT_EQ(decks()->getGuardianDeckModel(2)->getName(), "Two");  // a failed set changes nothing

    // The failed set left deck 2 filled, so its being empty afterwards is the work of the delete.
    server.queueAnswer("guardian/deck/delete", Answer::errorList("500"));
    EXPECT_EQ(send(&GuardianDeckManager::requestGuardianDeckDelete, decks()->getGuardianDeckModel(2), true), 1);
    EXPECT_TRUE(decks()->getGuardianDeckModel(2)->isEmpty());
    EXPECT_EQ(decks()->getGuardianDeckModel(2)->getName(), GuardianDeckModel::getDefaultName(2));
}

}  // namespace
}  // namespace tovra
