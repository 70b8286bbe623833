// Deck editing through the guardian list: the four position rows, the position choice (gap
// refused, swap, a refused save leaving the stored deck), the automatic deck, the reset button's
// rules and the reset and name dialogs, and the battle deck choice with its unavailable,
// tired and defeated rows and the guardian id mapping of posted values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/GuardianRegularModel.h"
#include "platform/engine/LayerColor.h"
#include "screen/guardians/EditDeckNameDialog.h"
#include "screen/guardians/GuardianDeckResetDialog.h"
#include "tests/screen/guardians/GuardianScreenFixture.h"
#include "platform/engine/Sprite.h"
#include "ui/CommonButton.h"
#include "ui/Number.h"
#include "ui/DefaultLabel.h"
#include "ui/MessageButton.h"
#include "ui/MessageDialog.h"
#include "ui/ScreenButton.h"
#include "ui/StaminaPanel.h"
#include "view/Avatar.h"
#include "app/EventManager.h"
#include "screen/items/EquipmentState.h"
#include "tests/support/ScreenDevices.h"
#include "ui/UseGemPanel.h"

namespace guardian_screen_test {
namespace {

using tovra::EditDeckNameDialog;
using tovra::GuardianDeckResetDialog;

// One character of three UTF-8 bytes, so a check that counted bytes would see 3 here and not 2.
const std::string kWide = "\xE3\x81\x82";       // display width 2
const std::string kIdeoSpace = "\xE3\x80\x80";  // U+3000

// Returns s repeated n times, and an empty string when n is 0. The name cases below build their
// wide texts with it, eight wide characters giving width 16.
std::string times(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Guardians 1..n; guardian k wears nothing and has stamina 5.
std::vector<std::string> roster(int n) {
    // Ids are the decimal strings "1" to n in ascending order, so a test can name guardian k by
    // its number in posted values and expected decks.
    std::vector<std::string> out;
    for (int k = 1; k <= n; ++k) out.push_back(guardian(std::to_string(k)));
    return out;
}

// Each test hands over the player first, then the decks, and opens a list last, so that the list
// shows data already in place. Posted events stand for the taps on its rows and buttons.
class DeckEditTest : public GuardianScreenFixture {
protected:
    // Pushes the editing list of one deck and returns it, so that a test can later check that a
    // choice or dialog has closed back onto this very list.
    GuardianListState* openDeck(int deckId) {
        GuardianListState* list = GuardianListState::createDeckEdit(deckId);
        push(list);
        return list;
    }
    // The deck answer the server sends back after a change.
    static Answer decksAnswer(const std::string& deck) {
        // Wraps one deck record as an update operation, the form in which a successful save
        // reports the deck to store.
        return Answer::json("{\"user_guardian_decks\":[{\"operation\":\"update\",\"data\":" + deck + "}]}");
    }
};

// Opens deck 3 with two of four positions filled for the row checks, then opens other decks one
// after another for the reset rules. Current deck 2 is set by the last argument of givePlayer.
TEST_F(DeckEditTest, PositionRowsFillFromTheTopAndTheResetButtonFollowsTheDeck) {
    givePlayer(roster(4), 50, 2);
    // Deck 4 is left out on purpose: it is opened below as an empty deck under its default name.
    // Deck 5 has no guardians either but carries its own name.
    giveDecks({R"({"guardian_deck_id": 1, "position1": "3", "position2": "4"})",
               R"({"guardian_deck_id": 2, "position1": "3", "position2": "4"})",
               R"({"guardian_deck_id": 3, "position1": "1", "position2": "2"})",
               R"({"guardian_deck_id": 5, "name": "Mine"})"});
    GuardianListState* list = openDeck(3);
    EXPECT_EQ(list->getTable()->getType(), GuardianListTable::TYPE_DECK_CHANGE);
    ASSERT_EQ(list->getTable()->getModel().size(), 4u);
    EXPECT_EQ(list->getTable()->getItemHeight(0), 170.f);
    EXPECT_EQ(list->getTitleLabel()->getString(), "Deck 3");
    EXPECT_FALSE(list->getCounter()->isVisible());
    // With two positions filled, rows 0 to 2 can be changed: two hold guardians and row 2 is the
    // next free place. Row 3 is inactive, since filling it would leave position 3 empty.
    const struct {
        const char* id;
        bool active;
    } rows[] = {{"1", true}, {"2", true}, {"", true}, {"", false}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        GuardianListCell* cell = row(list, i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getGuardianId(), rows[i].id);
        // An empty id is recognised by its first character being the terminator, so the figure is
        // expected in rows 0 and 1 alone.
        EXPECT_EQ(cell->getFigure()->isVisible(), *rows[i].id != '\0');
        if (*rows[i].id == '\0') {
            EXPECT_EQ(cell->getNameLabel()->getString(), "");
            EXPECT_EQ(cell->getAttackLabel()->getString(), "");
        }
        ASSERT_NE(cell->getChangeButton(), nullptr);
        EXPECT_EQ(cell->getChangeButton()->getActive(), rows[i].active);
        // The button's parameter counts from 0 while the deck's fields count from 1: parameter 2
        // stands for position3, as the later tests rely on.
        EXPECT_EQ(cell->getChangeButton()->getParam(), i);
        EXPECT_EQ(cell->getBottomLine()->getPositionY(), 170.f);
        EXPECT_EQ(cell->getTapCatcher()->getEvent(), 0) << "a tap does nothing, a long press opens the sheet";
    }
    // Deck 3 is neither the default nor the current deck and holds guardians, so it may be reset.
    EXPECT_TRUE(list->getResetButton()->getEnabled());
    StateManager::getInstance()->popState();
    settle();
    // Deck 1 (the default), deck 2 (the current one) and an empty deck with its default name
    // cannot be reset; an empty deck renamed can.
    const struct {
        int deck;
        bool enabled;
    } resets[] = {{1, false}, {2, false}, {4, false}, {5, true}};
    // Each pass pops the list it opened, so that the next deck is opened from the same state
    // below.
    for (const auto& r : resets) {
        SCOPED_TRACE(r.deck);
        GuardianListState* edit = openDeck(r.deck);
        EXPECT_EQ(edit->getResetButton()->getEnabled(), r.enabled);
        StateManager::getInstance()->popState();
        settle();
    }
}

// Three attempts on one deck: a choice refused locally, a save refused by the server, and a swap
// that succeeds. The order matters, as the first two must leave the deck as 1,2 for the swap to
// start from.
TEST_F(DeckEditTest, ThePositionChoiceRefusesGapsSwapsAndSendsACopy) {
    givePlayer(roster(4));
    giveDecks({R"({"guardian_deck_id": 2, "position1": "1", "position2": "2"})"});
    GuardianListState* deck = openDeck(2);

    // Position 3 (empty): guardian 1 already sits at position 1, a gap would remain.
    post(deck, GuardianListState::EVENT_CHANGE_POSITION, 2);
    auto* choice = currentAs<GuardianListState>();
    ASSERT_NE(choice, nullptr);
    // The deck list and the choice are of the same class, so the cast alone would also succeed if
    // nothing had opened. Comparing the pointers tells them apart.
    ASSERT_NE(choice, deck);
    EXPECT_EQ(choice->getListType(), GuardianListState::LIST_TYPE_DECK_EDIT_TARGET);
    // This event carries a guardian id, not a position. Moving guardian 1 from position 1 to
    // position 3 would give an empty first place, so a message appears.
    post(choice, GuardianListState::EVENT_PUT_AT_POSITION, 1);
    auto* message = currentAs<tovra::MessageDialog>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getText(), "Fill from the top");
    StateManager::getInstance()->popState();
    settle();
    // The gap is found before anything is sent, so no request may have reached the server.
    EXPECT_TRUE(actions().empty());

    // A refused save closes the choice and leaves the stored deck as it was.
    server.queueAnswer("guardian/deck/set", Answer::errorList("12345"));
    // The same choice is still open after the message. Guardian 3 is not in the deck yet, so
    // positions 1 to 3 become 1,2,3 without a gap and the save goes out.
    post(choice, GuardianListState::EVENT_PUT_AT_POSITION, 3);
    settle(60);
    closeErrorDialog();
    settle(60);
    EXPECT_EQ(current(), deck);
    ASSERT_EQ(actions(), (std::vector<std::string>{"guardian/deck/set"}));
    // The request already holds guardian 3 while the stored deck checked next does not, so the
    // change is made on a copy. The deck was given without a name and goes out under its default
    // one; the empty position4 is left out. Both sides are sorted, so the order of fields does not
    // decide.
    EXPECT_EQ(sorted(server.requests()[0].body),
              sorted(R"({"guardian_deck_id":2,"name":"Deck 2","position1":"1","position2":"2","position3":"3"})"));
    // Four comma-separated positions, empty ones included: "1,2,," means positions 3 and 4 are
    // free.
    EXPECT_EQ(positions(2), "1,2,,");
    EXPECT_EQ(row(deck, 2)->getGuardianId(), "");

    // Position 1 (filled) given guardian 2 from position 2: a swap, stored from the answer.
    server.clearRequests();
    post(deck, GuardianListState::EVENT_CHANGE_POSITION, 0);
    choice = currentAs<GuardianListState>();
    ASSERT_NE(choice, deck);
    // Only the first character is compared, which is enough because the ids here have one digit.
    EXPECT_EQ(order(choice->getTable()).substr(0, 1), "1") << "the edited guardian comes first";
    server.queueAnswer("guardian/deck/set",
                       decksAnswer(R"({"guardian_deck_id": 2, "position1": "2", "position2": "1"})"));
    // Guardian 2 takes position 1 and guardian 1 moves to the position 2 it left, so both change
    // in one request and no guardian appears twice.
    post(choice, GuardianListState::EVENT_PUT_AT_POSITION, 2);
    settle(90);
    EXPECT_EQ(current(), deck);
    EXPECT_EQ(sorted(server.requests()[0].body),
              sorted(R"({"guardian_deck_id":2,"name":"Deck 2","position1":"2","position2":"1"})"));
    EXPECT_EQ(positions(2), "2,1,,");
    EXPECT_EQ(row(deck, 0)->getGuardianId(), "2");
    // A lock taken for the save and not given back would remain counted here.
    EXPECT_EQ(deck->getLockCount(), 0);
}

// Checks both sides of the limit, then sends an automatic deck that the server refuses.
TEST_F(DeckEditTest, TheAutomaticDeckNeedsMoreThanTwentyGuardians) {
    // 20 is the largest number that keeps the button disabled and 21 the smallest that enables it.
    // The button is visible in both cases.
    for (int owned : {20, 21}) {
        SCOPED_TRACE(owned);
        givePlayer(roster(owned));
        giveDecks({});
        GuardianListState* deck = openDeck(3);
        ASSERT_TRUE(deck->getAutoButton()->isVisible());
        EXPECT_EQ(deck->getAutoButton()->getEnabled(), owned > 20);
        StateManager::getInstance()->popState();
        settle();
    }
    // The player still has the 21 guardians of the last pass, so the automatic deck is available.
    GuardianListState* deck = openDeck(3);
    server.queueAnswer("guardian/deck/set", Answer::errorList("12345"));
    post(deck, GuardianListState::EVENT_AUTO_DECK);
    settle(60);
    closeErrorDialog();
    settle(30);
    ASSERT_EQ(actions(), (std::vector<std::string>{"guardian/deck/set"}));
    // Empty positions are not sent, so the presence of position4 shows that the deck was filled to
    // its last place.
    EXPECT_NE(server.requests()[0].body.find("\"position4\""), std::string::npos) << "four guardians sent";
    EXPECT_EQ(positions(3), ",,,") << "refused: the stored deck is unchanged";
    EXPECT_EQ(deck->getLockCount(), 0);
}

// The two dialogs run on the same deck in turn. The reset is sent to the server, while the name
// dialog is closed with No and must add no request.
TEST_F(DeckEditTest, TheResetDialogEmptiesTheDeckAndTheNameDialogChecksTheName) {
    givePlayer(roster(3));
    giveDecks({R"({"guardian_deck_id": 3, "name": "Team", "position1": "1", "position2": "2"})"});
    GuardianListState* deck = openDeck(3);
    post(deck, GuardianListState::EVENT_DECK_RESET);
    auto* reset = currentAs<GuardianDeckResetDialog>();
    ASSERT_NE(reset, nullptr);
    // The answer holds no deck data, so the emptied deck checked below comes from the client's own
    // handling of the successful delete.
    server.queueAnswer("guardian/deck/delete", Answer::json("{}"));
    post(reset, tovra::YesNoDialog::EVENT_YES);
    settle(60);
    EXPECT_EQ(current(), deck);
    ASSERT_EQ(actions(), (std::vector<std::string>{"guardian/deck/delete"}));
    EXPECT_EQ(positions(3), ",,,");
    EXPECT_EQ(row(deck, 0)->getGuardianId(), "");

    // Stores the deck again under the name Team, which the first name case needs as its unchanged
    // name. The open list is then reloaded before the dialog is opened from it.
    giveDecks({R"({"guardian_deck_id": 3, "name": "Team"})"});
    deck->reload(false);
    post(deck, GuardianListState::EVENT_DECK_NAME);
    auto* name = currentAs<EditDeckNameDialog>();
    ASSERT_NE(name, nullptr);
    // The dialog opens with the present name, which is no change, so Yes starts inactive.
    EXPECT_FALSE(name->getYesButton()->getActive());
    // Refusal and warning are separate: a name that is too wide is refused with a warning, while
    // an unchanged, blank or multi-line one is refused silently. Width 16 passes and width 18 does
    // not.
    const struct {
        std::string text;
        bool accepted;
        bool warned;
    } cases[] = {
        {"Team", false, false},                 // unchanged
        {times(kWide, 8), true, false},         // width 16
        {times(kWide, 9), false, true},         // width 18
        {"   ", false, false},
        {times(kIdeoSpace, 2), false, false},
        {"", false, false},
        {"a\nb", false, false},
        {"Squad", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        name->reload(c.text);
        EXPECT_EQ(name->getYesButton()->getActive(), c.accepted);
        // The subtitle carries the warning, so it has to be empty again as soon as a later text is
        // not too wide.
        EXPECT_EQ(name->getSubtitle()->getString().empty(), !c.warned);
        // The new name is compared for accepted texts only; what it holds after a refused one is
        // not fixed here.
        if (c.accepted) {
            EXPECT_EQ(name->getNewName(), c.text);
        }
    }
    // The last case leaves an acceptable name in the dialog, so the No that follows really
    // discards a change.
    EXPECT_EQ(name->getNewName(), "Squad");
    post(name, EditDeckNameDialog::EVENT_NO);
    settle(40);
    EXPECT_EQ(current(), deck);
    EXPECT_EQ(actions(), (std::vector<std::string>{"guardian/deck/delete"}));
}

TEST_F(DeckEditTest, TheBattleChoiceListsTheCurrentDeckAndMapsPostedValuesToListedIds) {
    // The last id is 2^32 + 5. Cut to 32 bits it would read 5, which is no guardian of this
    // player, so it shows whether ids survive being posted as event values.
    givePlayer({guardian("1"), guardian("2"), guardian("3"), guardian("4294967301")}, 50, 2);
    giveDecks({R"({"guardian_deck_id": 2, "position1": "1", "position2": "2", "position3": "3",
                   "position4": "4294967301"})"});
    GuardianListState* list = GuardianListState::createBattleDeck({"2", ""});
    ASSERT_NE(list, nullptr);
    // The callback writes to this variable by reference. It stays empty until a listed guardian is
    // chosen.
    std::string chosen;
    list->setOnSelectCallback([&](std::string id) { chosen = id; });
    push(list);
    EXPECT_EQ(list->getListTarget(), 5);
    EXPECT_FALSE(list->getCounter()->isVisible());
    // The row of guardian 2 is searched by id, since its place in the list is not what this test
    // fixes.
    GuardianListCell* party = nullptr;
    for (int i = 0; i < 4; ++i) {
        if (row(list, i) && row(list, i)->getGuardianId() == "2") party = row(list, i);
    }
    ASSERT_NE(party, nullptr);
    ASSERT_NE(party->getNoteLabel(), nullptr);
    EXPECT_EQ(party->getNoteLabel()->getString(), "Selected");
    // Event 0 posts nothing, so a guardian already in the party cannot be picked a second time.
    EXPECT_EQ(party->getTapCatcher()->getEvent(), 0);
    EXPECT_TRUE(party->getHighlight()->isVisible());
    // A value past the int range names no listed guardian: nothing is chosen.
    EXPECT_EQ(list->listedGuardianId(tovra::GuardianListCell::eventValue("4294967301")), "4294967301");
    postDirect(list, GuardianListState::EVENT_SELECT, 99);  // no row posts 99: it names no listed guardian
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(current(), list);
    post(list, GuardianListState::EVENT_SELECT, 3);
    settle(40);
    EXPECT_EQ(chosen, "3");
    // A successful choice closes the list, whereas the unknown value above left it open.
    EXPECT_NE(current(), list);

    // The selectable rows of the party table: a record of 0 tires the figure, 2 of 5 is shown.
    GuardianListTable* table = GuardianListTable::createPartySelect();
    ASSERT_NE(table, nullptr);
    // Builds table rows from ids. The last flag marks guardian 3 as defeated, which gives it the
    // figure state 10 expected below.
    auto rowsOf = [](const std::vector<std::string>& ids) {
        std::vector<GuardianListTable::Row> rows;
        for (const auto& id : ids) rows.emplace_back(m()->getGuardianInfo(id), false, false, id == "3");
        return rows;
    };
    // The fourth entry names an owned guardian, so the empty row checked at the end is not caused
    // by an id without data.
    table->setData(rowsOf({"1", "2", "3", "1"}));
    auto record = [](const std::string& id, int stamina) {
        auto r = tovra::GuardianRegularModel::create();
        r->setGuardianId(id);
        r->setStamina(stamina);
        return r;
    };
    // Records are matched by the guardian id inside them, not by their keys i1 and i2. Guardian 3
    // has no record and therefore shows its full 5 of 5.
    table->setRegulars({{"i1", record("1", 0)}, {"i2", record("2", 2)}});
    // The figure: tired and still (state 3, reset) when exhausted, down (10) when defeated, in
    // its stand-by (4) otherwise; a defeated guardian stays selectable.
    const struct {
        // Index 0 is exhausted (0 of 5), index 1 partly tired (2 of 5) and index 2 defeated at
        // full stamina, so the defeated state is seen to be independent of stamina.
        int index;
        int shown, maximum;
        int health;
        int state;
    } cells[] = {{0, 0, 5, 1, 3}, {1, 2, 5, 0, 4}, {2, 5, 5, 0, 10}};
    for (const auto& c : cells) {
        SCOPED_TRACE(c.index);
        auto* cell = dynamic_cast<GuardianListCell*>(table->getItem(nullptr, c.index));
        ASSERT_NE(cell, nullptr);
        ASSERT_NE(cell->getStaminaPanel(), nullptr);
        EXPECT_EQ(cell->getStaminaPanel()->getStamina(), c.shown);
        EXPECT_EQ(cell->getStaminaPanel()->getMaxStamina(), c.maximum);
        EXPECT_EQ(cell->getFigure()->getHealth(), c.health);
        EXPECT_EQ(cell->getFigure()->getState(), c.state);
        EXPECT_EQ(cell->getTapCatcher()->getEvent(), GuardianListCell::EVENT_SELECT);
    }
    // Position 4 of the deck has no row here: the row is left empty.
    auto* empty = dynamic_cast<GuardianListCell*>(table->getItem(nullptr, 3));
    ASSERT_NE(empty, nullptr);
    // The selected guardian's row had a tap area with event 0; an empty row has no tap area at
    // all.
    EXPECT_EQ(empty->getTapCatcher(), nullptr);
    EXPECT_FALSE(empty->getFigure()->isVisible());
}

TEST_F(DeckEditTest, ARefusedSaveClosesTheChoiceWithNoTapReachingTheGemButtonMeanwhile) {
    givePlayer(roster(4));
    giveDecks({R"({"guardian_deck_id": 2, "position1": "1", "position2": "2"})"});
    GuardianListState* deck = openDeck(2);
    // The home's gem "+", a global button standing above every state as on the home.
    tovra::UseGemPanel* gems = tovra::UseGemPanel::create();
    ASSERT_NE(gems, nullptr);
    gems->setPosition(engine::Vec2(600.f, 900.f));
    // The panel is added to the scene itself and drawn far above the states, so opening or closing
    // a list neither covers nor removes it.
    StateManager::getInstance()->getScene()->addChild(gems, 100000);
    // The tap point is read only after the panel is placed and attached, because the conversion to
    // world coordinates depends on both.
    const engine::Vec2 plus = gems->getPlusButton()->convertToWorldSpaceAR(engine::Vec2::Zero);
    // Drops events left from the setup, so that what is read after the taps can only come from
    // later on.
    tovra::EventManager::getInstance()->clear();

    post(deck, GuardianListState::EVENT_CHANGE_POSITION, 2);
    // The choice is destroyed during this test. The weak reference then turns null, which is both
    // the guard in the wait below and the proof that the choice has gone.
    engine::Weak<GuardianListState> choice(currentAs<GuardianListState>());
    ASSERT_NE(choice.get(), deck);
    server.queueAnswer("guardian/deck/set", Answer::errorList("12345"));
    post(choice.get(), GuardianListState::EVENT_PUT_AT_POSITION, 3);
    settle(60);
    closeErrorDialog();
    // Closing the error starts the choice's exit; a tap on the "+" while it runs reaches nothing.
    pump([&] { return choice && current() == choice.get() && choice->isAnimating(); }, 120);
    // The wait also ends after its limit of 120, so this makes sure that the exit is really
    // running before the tap.
    ASSERT_TRUE(choice && current() == choice.get() && choice->isAnimating());
    tapAt(plus);
    EXPECT_EQ(int(tovra::EventManager::getInstance()->getEvent().event), 0)
        << "the gem shop was asked for over a closing list";
    settle(60);
    EXPECT_EQ(choice.get(), nullptr) << "the choice stands inert";
    EXPECT_EQ(current(), deck);
    EXPECT_EQ(deck->getLockCount(), 0);
    // Input is held back while the choice leaves; the count must return to 0 or later taps would
    // stay without effect.
    EXPECT_EQ(State::getInputHolds(), 0);
    // Once it is gone the "+" works again.
    tapAt(plus);
    // This second tap is the control: the same point does reach the button, so the earlier 0 came
    // from the closing list and not from a missed target.
    EXPECT_EQ(int(tovra::EventManager::getInstance()->getEvent().event), 49);
    tovra::EventManager::getInstance()->clear();
    // Popping states would not take the panel away, since it hangs on the scene.
    gems->removeFromParent();
}

// Interrupts the exit of a choice after a successful save by pushing a dialog over it, and expects
// the exit to be completed once the dialog is gone.
TEST_F(DeckEditTest, AChoiceCoveredWhileItClosesLeavesOnceOnTopAgain) {
    givePlayer(roster(4));
    giveDecks({R"({"guardian_deck_id": 2, "position1": "1", "position2": "2"})"});
    GuardianListState* deck = openDeck(2);
    post(deck, GuardianListState::EVENT_CHANGE_POSITION, 2);
    engine::Weak<GuardianListState> choice(currentAs<GuardianListState>());
    ASSERT_NE(choice.get(), deck);
    server.queueAnswer("guardian/deck/set",
                       decksAnswer(R"({"guardian_deck_id": 2, "position1": "1", "position2": "2", "position3": "3"})"));
    ASSERT_TRUE(test_support::tap(choice.get(), GuardianListState::EVENT_PUT_AT_POSITION, 3));
    // The notice has to arrive during the exit, so frames run just until the animation starts.
    pump([&] { return choice && choice->isAnimating(); }, 120);
    ASSERT_TRUE(choice && choice->isAnimating());
    // A notice pushed over the choice during its exit (as an answer or a timer may).
    auto* notice = tovra::MessageDialog::create("Notice", tovra::GRAVITY_DEFAULT);
    ASSERT_NE(notice, nullptr);
    StateManager::getInstance()->pushState(notice, nullptr);
    settle(60);
    ASSERT_EQ(current(), notice);
    ASSERT_NE(choice.get(), nullptr) << "covered: it waits under the notice";
    StateManager::getInstance()->popState();
    settle(30);
    // No further event was posted to the choice: becoming the top state again is enough for it to
    // leave.
    EXPECT_EQ(choice.get(), nullptr);
    EXPECT_EQ(current(), deck);
    // The saved deck was stored from the answer even though the closing was interrupted.
    EXPECT_EQ(positions(2), "1,2,3,");
}

// The deck position rows stand 170 high; their whole-row area is the list's 150-high row, so
// the row's top 20 take no long press. At the row's own position on each device.
class DeckRowsOnDevices : public DeckEditTest, public test_support::OnDevices {
protected:
    // The device is set before the base setup, so that the scene and the lists are built for its
    // screen.
    void SetUp() override {
        test_support::useDevice(GetParam());
        DeckEditTest::SetUp();
    }
};

TEST_P(DeckRowsOnDevices, APositionRowTakesLongPressesOnItsLowerOneHundredAndFifty) {
    givePlayer(roster(2));
    giveDecks({R"({"guardian_deck_id": 2, "position1": "1", "position2": "2"})"});
    GuardianListState* deck = openDeck(2);
    // Heights are measured from the row's bottom edge. The presses at 152 and 146 lie on either
    // side of the 150 limit; 160 and 10 lie well inside each part.
    const struct {
        float y;  // in the row
        bool opens;
    } presses[] = {{160.f, false}, {152.f, false}, {146.f, true}, {10.f, true}};
    for (const auto& p : presses) {
        SCOPED_TRACE(p.y);
        GuardianListCell* first = row(deck, 0);  // the list reloads its rows on return
        ASSERT_NE(first, nullptr);
        ASSERT_EQ(first->getGuardianId(), "1");
        EXPECT_EQ(first->getContentSize().height, 170.f);
        // The point is given in the row's own coordinates and converted, so the same press fits
        // the row wherever the device places it.
        holdAt(first->convertToWorldSpace(engine::Vec2(305.f, p.y)));
        settle(30);
        EXPECT_EQ(currentAs<tovra::EquipmentState>() != nullptr, p.opens);
        // Only a press that opened the sheet has something to pop. Popping after the others would
        // remove the deck list itself.
        if (current() != deck) {
            StateManager::getInstance()->popState();
            settle(30);
        }
        ASSERT_EQ(current(), deck);
    }
}

// Runs the press test once for each device and names each run after its device.
INSTANTIATE_TEST_SUITE_P(Devices, DeckRowsOnDevices, test_support::allDevices(), test_support::deviceName);

}  // namespace
}  // namespace guardian_screen_test
