// The strengthening screens: the method choice, the coin, item fusion, power-stone and seed
// dialogs, on the running scene with the real store and the loopback game server that checks
// every price it is sent.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "app/ColorCode.h"
#include "app/EventManager.h"
#include "app/SE.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "screen/items/ItemDetailDialog.h"
#include "screen/items/ItemHorizontalListCell.h"
#include "screen/items/ItemHorizontalListTable.h"
#include "screen/items/ItemStrengthenCoinDialog.h"
#include "screen/items/ItemStrengthenItemDialog.h"
#include "screen/items/ItemStrengthenPowerStonesDialog.h"
#include "screen/items/ItemStrengthenSelectState.h"
#include "screen/items/ItemStrengthenTaneDialog.h"
#include "screen/social/StoneSharingListState.h"
#include "tests/screen/items/StrengthenFixture.h"
#include "tests/support/Taps.h"
#include "ui/CircleButton.h"
#include "ui/CommonButton.h"
#include "ui/CounterButton.h"
#include "ui/LinearLayoutPanel.h"
#include "ui/MessageButton.h"
#include "ui/MessageDialog.h"
#include "ui/MoneyPanel.h"
#include "ui/Number.h"
#include "ui/PayingCoinsDialogPanel.h"
#include "road/RoadTap.h"
#include "ui/Window.h"

namespace strengthen_test {
namespace {

using tovra::ItemStrengthenCoinDialog;
using tovra::ItemStrengthenItemDialog;
using tovra::ItemStrengthenPowerStonesDialog;
using tovra::ItemStrengthenSelectState;
using tovra::ItemStrengthenTaneDialog;

// The front label holds the displayed text, so the tests compare prefix and sign too: "L5" for a
// level, "-64" for a shortfall.
std::string numberText(Number* number) { return number->getFront()->getString(); }

// The texts of a preview row, joined.
std::string rowText(engine::Node* row) {
    // Only direct children that are labels add to the text, in child order; sprites are passed
    // over and nested nodes are not searched.
    std::string out;
    for (engine::Node* child : row->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) out += label->getString();
    }
    return out;
}
// The count tells two forms of a fusion row apart: five labels when a change is previewed, three
// when the arrow and the new value are left out.
size_t labelCount(engine::Node* row) {
    size_t count = 0;
    for (engine::Node* child : row->getChildren()) count += dynamic_cast<engine::Label*>(child) != nullptr;
    return count;
}
// The colour of a row's last label (the seed count).
engine::Rgb lastColour(engine::Node* row) {
    // Every label overwrites the colour, so the last one in child order wins. A row without labels
    // gives the default colour, which a comparison with a real colour would then show.
    engine::Rgb colour{};
    for (engine::Node* child : row->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) colour = label->getColor();
    }
    return colour;
}

// Adds helpers for the fusion dialog's strip to the fixture. They find a cell by item id and tap
// it as a finger would, so the cell's touch handling and the strip's listener are tested along
// with the dialog.
class StrengthenTest : public StrengthenFixture {
protected:
    // The fusion dialog's candidate cell of the owned item `id`, or null when it is not built.
    static tovra::ItemHorizontalListCell* candidateCell(ItemStrengthenItemDialog* dialog, const std::string& id) {
        // The index comes from the strip's own model, not from the order in which a test passed
        // the candidates, because the dialog puts the lowest level first.
        const auto& shown = dialog->getStrip()->getModel();
        for (size_t i = 0; i < shown.size(); ++i) {
            if (shown[i]->getUserItemId() == id) return dialog->getStrip()->getCell(int(i));
        }
        return nullptr;
    }
    // Taps the candidate `id` in the fusion dialog's strip (the strip's listener toggles it).
    static void toggle(ItemStrengthenItemDialog* dialog, const std::string& id) {
        // A failed ASSERT returns from this helper only. The calling test goes on with the failure
        // recorded, so its later expectations may fail as a consequence.
        ASSERT_TRUE(test_support::tapCell(dialog->getStrip(), candidateCell(dialog, id))) << "candidate " << id;
        settle(kPressFrames);
    }
};

// Coins cost unit times the sum of k*k over the levels gained: 100 from 4 to 6 gives 100 * (25 +
// 36) = 6100. Stones cost unit + unit*k*k*k/5 per level, divided after multiplying and cut per
// level: unit 3 to level 2 gives 3 + 24/5 = 7. A target at or below the current level gains
// nothing and costs 0.
TEST_F(StrengthenTest, PricesInSixtyFourBitsAndExactGemShortfall) {
    const struct {
        bool stones;
        int unit, from, to;
        long long price;
    } cases[] = {
        {false, 100, 4, 5, 2500},  {false, 100, 4, 6, 6100}, {false, 100, 6, 6, 0},   {false, 100, 7, 5, 0},
        {true, 10, 1, 2, 26},      {true, 10, 1, 3, 90},     {true, 3, 1, 2, 7},      {true, 10, 3, 3, 0},
        {false, 100000, 1, 99, 100000LL * 328349}, {true, 10000, 1, 99, 0},  // the last computed below
    };
    // The trace names unit and levels, since several rows share a price of 0 and a bare mismatch
    // would not tell which one failed.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.unit) + " " + std::to_string(c.from) + "->" + std::to_string(c.to));
        const long long price = c.stones ? ItemStrengthenPowerStonesDialog::getRequiredStonesToEnhance(c.unit, c.from, c.to)
                                         : ItemStrengthenCoinDialog::getRequiredCoinsToEnhance(c.unit, c.from, c.to);
        // The table holds 0 for this row, so it must not reach the plain comparison below. The sum
        // is built here in 64 bits and comes to 49005978000, far past the int range, which the
        // second expectation pins down.
        if (c.stones && c.unit == 10000) {
            long long expected = 0;
            for (long long lv = 2; lv <= 99; ++lv) expected += 10000 + 10000 * lv * lv * lv / 5;
            EXPECT_EQ(price, expected);
            EXPECT_GT(price, INT_MAX);
        } else {
            EXPECT_EQ(price, c.price);
        }
    }

    // The gem shortfall is an exact integer ceiling, also where a float quotient rounds down.
    givePlayerWith({});
    // The panel is tested alone, without a strengthening dialog around it. It reads the balances
    // from the player data, so a player has to exist before it is created.
    auto* panel = tovra::PayingCoinsDialogPanel::create(engine::Size(612, 460), "");
    ASSERT_NE(panel, nullptr);
    current()->addChild(panel);
    const struct {
        long long price;
        int coins;
        int gems;
        bool canPay;
    } pays[] = {{2500, 2500, 0, true}, {2500, 2499, 1, true}, {20000001, 0, 20001, true}, {3000000000LL, 0, 0, false}};
    for (const auto& p : pays) {
        SCOPED_TRACE(p.price);
        // Coins and gems are set before the price, and one update follows, so the checks see a
        // panel that has processed both the new balances and the new price.
        m()->setCoins(p.coins);
        m()->setTotalGems(100000);
        panel->setPrice(p.price);
        panel->update(0.f);
        EXPECT_EQ(panel->getPayingGems(), p.gems);
        EXPECT_EQ(panel->getCanPay(), p.canPay);
        // A payable price is offered through one of two buttons, yes or the gem button, so either
        // one counts. When the price cannot be paid, neither may offer it.
        EXPECT_EQ(panel->getYesButton()->getEnabled() || panel->getGemButton()->isVisible(), p.canPay);
    }
}

// Read across the table, coins need a level below the max, and stones need that and invitations.
// Fusion needs a free copy and something to gain, either levels or seed room, so it survives the
// max level until the seeds are full too. Seeds depend on their room alone, not on the level.
// Without a master row all four are off.
TEST_F(StrengthenTest, MethodAvailabilityFollowsLevelSeedsCandidatesAndInvitations) {
    // 100 is the most seeds a status holds, and this item has just these two statuses, so it has
    // no seed room left.
    const std::string full = R"({"attack_inc":100,"defense_inc":100})";
    const struct {
        const char* name;
        int master, level;
        const char* plus;
        bool copy;  // another free copy of the same item exists
        bool invitations;
        bool coins, stones, items, seeds, plusActive;
    } cases[] = {
        {"below max", kSword, 4, "{}", true, true, true, true, true, true, true},
        {"no copy", kSword, 4, "{}", false, true, true, true, false, true, true},
        {"max with seed room", kSword, 10, "{}", true, true, false, false, true, true, true},
        {"max and full", kSword, 10, full.c_str(), true, true, false, false, false, false, true},
        {"seeds full below max", kSword, 4, full.c_str(), true, true, true, true, true, false, true},
        {"no invitations", kSword, 4, "{}", true, false, true, false, true, true, false},
        {"no seed data", kSword, 4, "", true, true, true, true, true, false, true},
        {"no master row", kNoRow, 1, "{}", true, true, false, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> items;
        // owned() always writes a "plus" object, so the case without seed data takes its record
        // from the list tests' helper instead.
        items.push_back(*c.plus ? owned("10", c.master, c.level, c.plus)
                                : item_list_test::item("10", c.master, c.level));
        if (c.copy) items.push_back(owned("11", c.master, 1));
        givePlayerWith(items, "", {}, 0, 0, c.invitations);
        // Taken before the push, so that the end of each case can prove that the choice has gone
        // and nothing else was left on the stack.
        State* root = current();
        auto* choice = ItemStrengthenSelectState::create(mine("10"), false, "");
        push(choice);
        EXPECT_EQ(choice->getMethodButton(ItemStrengthenSelectState::EVENT_COINS)->getEnabled(), c.coins);
        EXPECT_EQ(choice->getMethodButton(ItemStrengthenSelectState::EVENT_STONES)->getEnabled(), c.stones);
        EXPECT_EQ(choice->getMethodButton(ItemStrengthenSelectState::EVENT_ITEMS)->getEnabled(), c.items);
        EXPECT_EQ(choice->getMethodButton(ItemStrengthenSelectState::EVENT_SEEDS)->getEnabled(), c.seeds);
        // The plus button beside the stones leads to the sharing screen and follows the invitation
        // switch alone. It stays active even where the stones method itself is disabled.
        EXPECT_EQ(choice->getPlusButton()->getActive(), c.plusActive);
        // A disabled method's event changes nothing; close always works.
        if (!c.coins) {
            post(choice, ItemStrengthenSelectState::EVENT_COINS);
            // Extra frames give a dialog opened by mistake time to reach the top of the stack, so
            // the check below cannot pass merely by looking too early.
            settle(30);
            EXPECT_EQ(current(), choice);
        }
        post(choice, ItemStrengthenSelectState::EVENT_CLOSE);
        EXPECT_TRUE(closedToRoot(root));
    }
}

// The first part checks which copies may be used up, the middle part that the balance is refreshed
// on return, and the last part that each method's dialog takes the place of the choice instead of
// lying over it.
TEST_F(StrengthenTest, CandidatesAreFreeCopiesOnlyAndEachMethodReplacesTheChoice) {
    givePlayerWith({owned("10", kSword, 4), owned("11", kSword, 2), owned("12", kSword, 3, "{}", true),
                    owned("13", kSword, 1), owned("14", kSword, 5), owned("15", kRing, 1)},
                   "13", {}, 0, 7);
    // The guardian's copy has the same master id and is neither locked nor in a player's preset.
    // What keeps it out is that it lives in the guardian blocks and not among the player's items.
    giveGuardianItem("g1", "16", kSword, 2);
    State* root = current();
    auto* choice = ItemStrengthenSelectState::create(mine("10"), false, "");
    push(choice);
    std::vector<std::string> ids;
    for (const auto& candidate : choice->getCandidates()) ids.push_back(candidate->getUserItemId());
    // Not itself, not the locked copy, not the one in a preset, not the guardian's, not another kind.
    EXPECT_EQ(ids, (std::vector<std::string>{"11", "14"}));
    EXPECT_EQ(choice->getStoneCounter()->getTarget(), 7);

    // The balance is read again when a screen over the choice closes (as the sharing screen does).
    m()->setPowerStones(40);
    StateManager::getInstance()->pushState(tovra::MessageDialog::create("x", true, tovra::GRAVITY_DEFAULT), nullptr);
    settle(40);
    tapAt(engine::Vec2(320, 480));
    settle(40);
    ASSERT_EQ(current(), choice);
    EXPECT_EQ(choice->getStoneCounter()->getTarget(), 40);

    // Lambdas without captures convert to plain function pointers, so one loop can check four
    // different dialog types.
    const struct {
        int event;
        bool (*is)(State*);
    } methods[] = {
        {ItemStrengthenSelectState::EVENT_COINS, [](State* s) { return dynamic_cast<ItemStrengthenCoinDialog*>(s) != nullptr; }},
        {ItemStrengthenSelectState::EVENT_STONES, [](State* s) { return dynamic_cast<ItemStrengthenPowerStonesDialog*>(s) != nullptr; }},
        {ItemStrengthenSelectState::EVENT_ITEMS, [](State* s) { return dynamic_cast<ItemStrengthenItemDialog*>(s) != nullptr; }},
        {ItemStrengthenSelectState::EVENT_SEEDS, [](State* s) { return dynamic_cast<ItemStrengthenTaneDialog*>(s) != nullptr; }},
    };
    for (const auto& method : methods) {
        SCOPED_TRACE(method.event);
        std::vector<State::StateEvent> answers;
        // A new choice per pass, because picking a method ends it. The first choice stays
        // underneath throughout and serves as the root to come back to.
        auto* next = ItemStrengthenSelectState::create(mine("10"), false, "");
        push(next, [&](State::StateEvent answer) { answers.push_back(answer); });
        post(next, method.event);
        settle(40);
        EXPECT_TRUE(method.is(current()));
        ASSERT_EQ(answers.size(), 1u);
        // The choice answers its opener exactly once, with {0, 0}, although a dialog has opened in
        // its place. An opener waiting for that answer must not get a second one when the method's
        // dialog closes.
        EXPECT_EQ(answers[0], (State::StateEvent{0, 0}));
        if (auto* fusion = dynamic_cast<ItemStrengthenItemDialog*>(current())) {
            // The fusion dialog gets the list the choice computed, here the items 11 and 14.
            EXPECT_EQ(fusion->getCandidates().size(), 2u);
        }
        // The four dialogs have their own close events, so the one to post is picked by the method
        // just opened.
        post(current(), method.event == ItemStrengthenSelectState::EVENT_COINS  ? tovra::PayingCoinsDialogPanel::NO_EVENT
                        : method.event == ItemStrengthenSelectState::EVENT_STONES ? ItemStrengthenPowerStonesDialog::EVENT_NO
                        : method.event == ItemStrengthenSelectState::EVENT_ITEMS  ? ItemStrengthenItemDialog::EVENT_NO
                                                                                  : ItemStrengthenTaneDialog::EVENT_NO);
        // Reaching the first choice directly shows that the second one was replaced: had it stayed
        // under the dialog, it would be on top now.
        EXPECT_TRUE(closedToRoot(choice));
    }
    post(choice, ItemStrengthenSelectState::EVENT_CLOSE);
    EXPECT_TRUE(closedToRoot(root));
    // Opening and closing the choice and all four dialogs must not send a strengthening request.
    EXPECT_EQ(enhanceRequests(), 0u);
}

// Sharing needs an answer from the server before its screen opens, so three outcomes are covered:
// a refusal, an answer that arrives when the asking screen has gone, and a normal answer for both
// screens that can ask.
TEST_F(StrengthenTest, SharingOpensOverTheScreenThatAskedWhileItIsStillThere) {
    givePlayerWith({owned("10", kSword, 1)}, "", {}, 0, 5);
    const std::string sharing = R"({"last_shared_at":"0","recipients":[]})";
    // The sharing screen on the stack (it may have pushed its own loading screen over itself).
    std::function<bool(engine::Node*)> holds = [&holds](engine::Node* node) {
        // The whole scene tree is searched rather than the top of the stack, because a loading
        // screen may lie over the sharing screen and would hide it from current().
        if (dynamic_cast<tovra::StoneSharingListState*>(node) != nullptr) return true;
        for (engine::Node* child : node->getChildren())
            if (holds(child)) return true;
        return false;
    };
    auto isSharing = [&] { return holds(StateManager::getInstance()->getScene()); };
    auto closeSharing = [&] {
        // One pop may take away only a loading screen over the sharing screen, so this pops until
        // the scene holds none. It must run only while a sharing screen is shown on top of what
        // the test wants to keep.
        while (isSharing()) {
            StateManager::getInstance()->popState();
            frames(10);  // without waiting for the friend query the sharing screen started
        }
    };

    auto* choice = ItemStrengthenSelectState::create(mine("10"), false, "");
    push(choice);
    // A refused list opens nothing.
    server.queueAnswer("social/stone/shared_list", Server::Answer::errorList("5103"));
    // The answer is queued before the tap, since the request goes out as soon as the event is
    // handled and would otherwise get the standard answer.
    post(choice, ItemStrengthenSelectState::EVENT_SHARING);
    closeErrorDialog();
    settle(30);
    EXPECT_EQ(current(), choice);

    // An answer that comes after the choice has gone opens nothing over whatever is there now.
    server.queueAnswer("social/stone/shared_list", Server::Answer::hold(Server::Answer::json(sharing)));
    post(choice, ItemStrengthenSelectState::EVENT_SHARING);
    // The request must have reached the server before the screens are popped; otherwise the pops
    // could come first and the case of a late answer would not be tested.
    ASSERT_TRUE(server.waitForHeld(1));
    // Top first: the loading screen that the request put up lies over the choice, so two pops are
    // needed to take the choice away.
    StateManager::getInstance()->popState();  // the loading screen over the choice
    StateManager::getInstance()->popState();  // the choice
    State* root = current();
    // Only now does the answer arrive, with the choice gone. The handler must notice that and
    // leave the root alone; the 60 frames give a wrongly opened screen time to show.
    server.releaseHeld();
    settle(60);

    EXPECT_EQ(current(), root);
    EXPECT_FALSE(isSharing());

    // The choice's plus button and the stone dialog's "txt_want_power" open the sharing screen.
    choice = ItemStrengthenSelectState::create(mine("10"), false, "");
    push(choice);
    server.queueAnswer("social/stone/shared_list", Server::Answer::json(sharing));
    post(choice, ItemStrengthenSelectState::EVENT_SHARING);
    pump(isSharing);
    ASSERT_TRUE(isSharing());
    closeSharing();
    // After the sharing screen closes, the same choice is back on top: sharing lies over it,
    // unlike the strengthening methods, which replace it.
    ASSERT_EQ(current(), choice);

    auto* stones = ItemStrengthenPowerStonesDialog::create(mine("10"), false, "");
    push(stones);
    ASSERT_TRUE(stones->getWantPowerButton()->isVisible());  // 5 stones, 26 needed
    server.queueAnswer("social/stone/shared_list", Server::Answer::json(sharing));
    pressButton(stones->getWantPowerButton());
    pump(isSharing);
    EXPECT_TRUE(isSharing());
}

// The seeds method stays pressable while the story has not unlocked it. Pressing it then gives a
// message instead of the dialog, and the choice stays open below.
TEST_F(StrengthenTest, SeedsWaitForTheStoryUnlock) {
    givePlayerWith({owned("10", kSword, 4)});
    mastertest::installShared("scenario_event", R"({"unlock_tane_strength": {"id": "unlock_tane_strength",
        "tower_type": 1, "target_scenario_id": 99}})");
    auto* choice = ItemStrengthenSelectState::create(mine("10"), false, "");
    push(choice);
    post(choice, ItemStrengthenSelectState::EVENT_SEEDS);
    settle(40);
    auto* message = dynamic_cast<tovra::MessageDialog*>(current());
    ASSERT_NE(message, nullptr);
    tapAt(engine::Vec2(320, 480));
    settle(40);
    EXPECT_EQ(current(), choice);

    // The choice is still the same object, so this also shows that the unlock is looked up when
    // the button is pressed and not kept from the time the choice was created.
    mastertest::installShared("scenario_event", "{}");
    post(choice, ItemStrengthenSelectState::EVENT_SEEDS);
    settle(40);
    EXPECT_NE(dynamic_cast<ItemStrengthenTaneDialog*>(current()), nullptr);
}

// The target runs from level + 1 to the max level. The price covers all levels up to the target,
// so from 4 it goes 2500, then 6100 with 3600 more for level 6, then 11000 with 4900 more for
// level 7.
TEST_F(StrengthenTest, CoinStepperStaysBetweenTheNextLevelAndTheMax) {
    givePlayerWith({owned("10", kSword, 4), owned("11", kSword, 9)}, "", {}, 100000);
    auto* dialog = ItemStrengthenCoinDialog::create(mine("10"), false, "");
    push(dialog);
    // A reference into the dialog, valid only while the dialog lives. The second dialog below
    // therefore gets a reference of its own.
    const auto& stepper = dialog->getStepper();
    // The number and the MAX label sit in the price panel's window under their tags.
    EXPECT_EQ(dialog->getPanel()->getWindow()->getChildByTag(ItemStrengthenCoinDialog::NUMBER_TAG), stepper.getNumber());
    EXPECT_EQ(dialog->getPanel()->getWindow()->getChildByTag(ItemStrengthenCoinDialog::MAX_TAG), stepper.getMaxLabel());
    const struct {
        int event;  // 0: as opened
        int target;
        long long price;
        bool up, down;
    } steps[] = {
        {0, 5, 2500, true, false},
        {2, 5, 2500, true, false},  // down at level + 1 stays
        {1, 6, 6100, true, true},
        {1, 7, 11000, true, true},
        {2, 6, 6100, true, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.target);
        // Event 1 raises the target and 2 lowers it. The rows build on one another: each starts
        // from the target the previous one left, so their order matters.
        if (s.event != 0) post(dialog, s.event);
        EXPECT_EQ(dialog->getTargetLevel(), s.target);
        EXPECT_EQ(dialog->getPrice(), s.price);
        EXPECT_EQ(stepper.getUpButton()->getActive(), s.up);
        EXPECT_EQ(stepper.getDownButton()->getActive(), s.down);
        EXPECT_EQ(numberText(stepper.getNumber()), "L" + std::to_string(s.target));
        EXPECT_FALSE(stepper.getMaxLabel()->isVisible());
        // The preview shows the statuses at the target: attack 10 and defense 5 grow with the level.
        ASSERT_EQ(dialog->getPreviewNode()->getChildrenCount(), 2u);
    }
    // The steps above end at 6, so four presses reach 10 and the last two meet an inactive
    // triangle, which takes the touch and posts nothing.
    for (int i = 0; i < 6; ++i) post(dialog, 1);  // up past the max stays at it
    EXPECT_EQ(dialog->getTargetLevel(), 10);
    EXPECT_FALSE(stepper.getUpButton()->getActive());
    // The MAX label appears only when the number's pop has ended, hence the wait before looking
    // for it.
    settle(20);
    EXPECT_TRUE(stepper.getMaxLabel()->isVisible());
    post(dialog, tovra::PayingCoinsDialogPanel::NO_EVENT);
    settle(40);

    // One level below the max: the target is the max at once, both triangles inactive, and the
    // MAX label waits for the number's pop.
    auto* near = ItemStrengthenCoinDialog::create(mine("11"), false, "");
    // Pushed without the usual settling and given only two frames, so the number is still in its
    // 0.2 s pop, about 12 frames, while the next checks run.
    StateManager::getInstance()->pushState(near, nullptr);
    frames(2);
    const auto& top = near->getStepper();
    EXPECT_EQ(near->getTargetLevel(), 10);
    EXPECT_FALSE(top.getUpButton()->getActive());
    EXPECT_FALSE(top.getDownButton()->getActive());
    EXPECT_FALSE(top.getMaxLabel()->isVisible());
    // Active and operable are separate: at the max the up triangle stays inactive for good, but it
    // refuses touches only while the number pops and is operable again afterwards.
    EXPECT_FALSE(top.getUpButton()->getOperable());
    // 18 frames at 60 per second, enough to outlast the pop.
    seconds(0.3f);
    EXPECT_TRUE(top.getMaxLabel()->isVisible());
    EXPECT_TRUE(top.getUpButton()->getOperable());
    // The pop must end at the number's resting scale of 3, not at 1.
    EXPECT_FLOAT_EQ(top.getNumber()->getScale(), 3.f);
}

// Coins are spent first and gems cover the rest. With one up press the price is 6100, and with 0
// coins that takes 7 gems, so 2 gems send nothing. The last case costs 100000 * 328349 =
// 32834900000 coins; cut to an int this would be negative and look payable.
TEST_F(StrengthenTest, CoinConfirmPaysCoinsThenGemsAndRefusesWhatCannotBePaid) {
    const struct {
        const char* name;
        int master, level, coins, gems, ups;
        bool sends;
        int global;  // the global event left by a tap on the gem button
        const char* body;
    } cases[] = {
        {"coins equal", kSword, 4, 2500, 0, 0, true, 0,
         R"({"items_level_up_to":[5],"paying_coins":2500,"paying_gems":0,"user_item_ids":["10"]})"},
        {"short by one", kSword, 4, 2499, 1, 0, true, 0,
         R"({"items_level_up_to":[5],"paying_coins":2499,"paying_gems":1,"user_item_ids":["10"]})"},
        {"too few gems", kSword, 4, 0, 2, 1, false, 49, ""},
        {"beyond the int range", kBlade, 1, 2000000000, 100000, 97, false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        givePlayerWith({owned("10", c.master, c.level)}, "", {}, c.coins);
        m()->setTotalGems(c.gems);
        // Events and recorded sounds are global and outlive a case, so both are cleared to keep
        // one case's leftovers out of the next one's checks.
        tovra::EventManager::getInstance()->clear();
        tovra::SE::clearPlayedForTesting();
        State* root = current();
        auto* dialog = ItemStrengthenCoinDialog::create(mine("10"), false, "");
        push(dialog);
        // The dialog opens at level + 1, so 97 presses take the item of level 1 from target 2 to
        // 99.
        for (int i = 0; i < c.ups; ++i) post(dialog, 1);
        settle(10);
        tovra::PayingCoinsDialogPanel* panel = dialog->getPanel();
        // The panel shows the yes button or the gem button, depending on how the price can be met,
        // so the test presses whichever is visible.
        CircleButton* pay = panel->getYesButton()->isVisible() ? panel->getYesButton() : panel->getGemButton();
        if (pay->isVisible() && pay->getEnabled()) pressButton(pay);
        else postPair(dialog, tovra::PayingCoinsDialogPanel::PAY_EVENT);  // a confirm that still arrives: no button shows it
        if (c.sends) {
            // The dialog pops only after the request, its answer and the effect are done. The
            // root's lock count of 0 below shows that input was released again.
            EXPECT_TRUE(closedToRoot(root));
            EXPECT_EQ(lastAction(), "item/enhance");
            EXPECT_EQ(lastBody(), sorted(c.body));
            EXPECT_EQ(played("se_levelup"), 1);
            EXPECT_EQ(root->getLockCount(), 0);
            // Both cases that send go from level 4 to 5. The level is read from the store, so it
            // is the server's answer that was applied.
            EXPECT_EQ(mine("10")->getLevel(), 5);
        } else {
            // Time for a request sent by mistake to go out before the requests are counted.
            settle(30);
            EXPECT_EQ(current(), dialog);
            EXPECT_EQ(enhanceRequests(), 0u);
            EXPECT_EQ(int(tovra::EventManager::getInstance()->getEvent().event), c.global);
            post(dialog, tovra::PayingCoinsDialogPanel::NO_EVENT);
            EXPECT_TRUE(closedToRoot(root));
        }
        // The server keeps its request log across cases, and enhanceRequests() counts all of it.
        server.clearRequests();
    }
}

// Every method runs once for a player's item and once for a guardian's. The key naming the item is
// not uniform: coins and stones send a list, fusion uses "user_guardian_item_id" and seeds
// "guardian_item_id" for a guardian, so the bodies are compared in full.
TEST_F(StrengthenTest, EachMethodSendsItsOwnersActionPlaysAndPops) {
    struct Case {
        const char* name;
        bool guardian;
        const char* action;
        const char* body;
        // One sound per level or seed gained: 4 to 6 gives 2, two seeds give 2, and fusing levels
        // 3 and 1 gives 4. The test server leaves the level unchanged for fusion, so those four
        // sounds come from the dialog's own sum and not from the answer.
        int levelups;  // "se_levelup" sounds of the effects
    };
    const Case cases[] = {
        {"coins", false, "item/enhance",
         R"({"items_level_up_to":[6],"paying_coins":6100,"paying_gems":0,"user_item_ids":["10"]})", 2},
        {"coins", true, "guardian/item/enhance",
         R"({"guardian_id":"g1","guardian_item_ids":["20"],"items_level_up_to":[6],"paying_coins":6100,"paying_gems":0})", 2},
        {"stones", false, "item/enhance/stones", R"({"items_level_up_to":[6],"paying_stones":702,"user_item_ids":["10"]})", 2},
        {"stones", true, "guardian/item/enhance/stones",
         R"({"guardian_id":"g1","guardian_item_ids":["20"],"items_level_up_to":[6],"paying_stones":702})", 2},
        {"items", false, "item/enhance/items", R"({"used_user_item_ids":["12","11"],"user_item_id":"10"})", 4},
        {"items", true, "guardian/item/enhance/items",
         R"({"guardian_id":"g1","used_user_item_ids":["12","11"],"user_guardian_item_id":"20"})", 4},
        {"seeds", false, "item/enhance/materials",
         R"({"spending_material_counts":[2],"spending_material_ids":[5110004],"user_item_id":"10"})", 2},
        {"seeds", true, "guardian/item/enhance/materials",
         R"({"guardian_id":"g1","guardian_item_id":"20","spending_material_counts":[2],"spending_material_ids":[5110004]})", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.guardian ? " guardian" : " player"));
        // The 6100 coins are exactly the price from 4 to 6. The stones for the same step cost (10
        // + 250) + (10 + 432) = 702 of the 2000.
        givePlayerWith({owned("10", kSword, 4), owned("11", kSword, 1), owned("12", kSword, 3)}, "",
                       {seeds(5110004, 5)}, 6100, 2000);
        giveGuardianItem("g1", "20", kSword, 4);
        tovra::SE::clearPlayedForTesting();
        // A guardian's item is looked up by guardian and item id. Both branches end in the same
        // base pointer, so the dialogs take either owner's item and tell them apart by the flag
        // and the owner id.
        const std::shared_ptr<UserItemModel> target =
            c.guardian ? std::shared_ptr<UserItemModel>(m()->getGuardianItem("g1", "20")) : mine("10");
        ASSERT_NE(target, nullptr);
        const std::string owner = c.guardian ? "g1" : "";
        State* root = current();
        const std::string method = c.name;
        if (method == "coins") {
            auto* dialog = ItemStrengthenCoinDialog::create(target, c.guardian, owner);
            push(dialog);
            // One press moves the target from 5 to 6, the level in the expected body.
            post(dialog, 1);
            settle(5);
            pressButton(dialog->getPanel()->getYesButton());
        } else if (method == "stones") {
            auto* dialog = ItemStrengthenPowerStonesDialog::create(target, c.guardian, owner);
            push(dialog);
            post(dialog, 1);
            pressButton(dialog->getYesButton());
        } else if (method == "items") {
            auto* dialog = ItemStrengthenItemDialog::create(target, {mine("11"), mine("12")}, c.guardian, owner);
            push(dialog);
            // The item 12 is chosen first although 11 is first in the list. The body must name
            // them as "12","11", so the request follows the order of choice.
            toggle(dialog, "12");
            toggle(dialog, "11");
            pressButton(dialog->getYesButton());
        } else {
            auto* dialog = ItemStrengthenTaneDialog::create(target, c.guardian, owner);
            push(dialog);
            // The second group is the item's second status, defense, and spends the material
            // 5110004. Two presses make the count 2.
            post(dialog, ItemStrengthenTaneDialog::EVENT_PLUS_SECOND);
            post(dialog, ItemStrengthenTaneDialog::EVENT_PLUS_SECOND);
            pressButton(dialog->getYesButton());
        }
        ASSERT_TRUE(closedToRoot(root));
        EXPECT_EQ(lastAction(), c.action);
        EXPECT_EQ(lastBody(), sorted(c.body));
        EXPECT_EQ(played("se_levelup"), c.levelups);
        EXPECT_EQ(root->getLockCount(), 0);
        // Exactly one request, so neither the press nor the effect sent the strengthening twice.
        EXPECT_EQ(enhanceRequests(), 1u);
        server.clearRequests();
    }
}

TEST_F(StrengthenTest, RefusedRequestsBringTheButtonsBackWithEverythingKept) {
    // (An answer that cannot be read at all sends the request layer back to the title.)
    for (const int httpStatus : {400, 500}) {
        // The same error list comes once with status 400 and once with 500, and the dialogs must
        // treat both as a refusal they can recover from.
        SCOPED_TRACE(httpStatus);
        givePlayerWith({owned("10", kSword, 4), owned("11", kSword, 1)}, "", {seeds(5110002, 9)}, 100000, 2000);
        auto failNext = [&](const std::string& action) {
            server.queueAnswer(action, Server::Answer::errorList("5103", httpStatus));
        };
        // Waits at most 300 frames for the error message and closes it only if it came, so a
        // missing message fails at the checks that follow and does not stall the test.
        auto reply = [&] {
            pump([] { return ActionFixture::dialogShown(); }, 300);
            if (ActionFixture::dialogShown()) closeErrorDialog();
            settle(40);
        };

        auto* coins = ItemStrengthenCoinDialog::create(mine("10"), false, "");
        push(coins);
        post(coins, 1);
        failNext("item/enhance");
        post(coins, tovra::PayingCoinsDialogPanel::PAY_EVENT);
        reply();
        EXPECT_EQ(current(), coins);
        // The raised target and its price survive the refusal and the yes button is back, so the
        // player can try again without setting the level anew.
        EXPECT_EQ(coins->getTargetLevel(), 6);
        EXPECT_EQ(coins->getPrice(), 6100);
        EXPECT_TRUE(coins->getPanel()->getYesButton()->isVisible());
        post(coins, tovra::PayingCoinsDialogPanel::NO_EVENT);
        settle(40);

        auto* fusion = ItemStrengthenItemDialog::create(mine("10"), {mine("11")}, false, "");
        push(fusion);
        toggle(fusion, "11");
        failNext("item/enhance/items");
        post(fusion, ItemStrengthenItemDialog::EVENT_YES);
        reply();
        EXPECT_EQ(current(), fusion);
        // The chosen material is still selected and still owned, since a refused fusion uses
        // nothing up.
        EXPECT_EQ(fusion->getSelection().size(), 1u);
        EXPECT_TRUE(fusion->getYesButton()->getEnabled());
        post(fusion, ItemStrengthenItemDialog::EVENT_NO);
        settle(40);

        auto* tane = ItemStrengthenTaneDialog::create(mine("10"), false, "");
        push(tane);
        post(tane, ItemStrengthenTaneDialog::EVENT_PLUS_FIRST);
        failNext("item/enhance/materials");
        post(tane, ItemStrengthenTaneDialog::EVENT_YES);
        reply();
        EXPECT_EQ(current(), tane);
        // The chosen seed count stays in the dialog, while the stored item is unchanged.
        EXPECT_EQ(tane->getChosen(0), 1);
        EXPECT_EQ(mine("10")->getLevel(), 4);  // nothing stored
        post(tane, ItemStrengthenTaneDialog::EVENT_NO);
        settle(40);
        // Three refused requests have run by now. One that kept its input lock would leave the
        // count above 0 and the screen below dead to touches.
        EXPECT_EQ(current()->getLockCount(), 0);
    }
}

TEST_F(StrengthenTest, AnUnreadableAnswerLeavesTheItemAsItWas) {
    // The request layer takes a cut or malformed answer back to the title; the dialog that asked
    // may be gone by then and nothing of the item changes.
    for (const bool cut : {true, false}) {
        SCOPED_TRACE(cut ? "cut" : "malformed");
        givePlayerWith({owned("10", kSword, 4)}, "", {}, 100000);
        // The text stops inside the item's record, right before the level's value. A reader that
        // applied records as it went could already have touched the item "10", so its level is
        // checked below.
        const auto reply = Server::Answer::json(R"({"user_items":[{"operation":"update","data":{"id":"10","level":)");
        server.queueAnswer("item/enhance", cut ? Server::Answer::cut(Server::Answer::json("{}")) : reply);
        auto* dialog = ItemStrengthenCoinDialog::create(mine("10"), false, "");
        push(dialog);
        // Opened at level 5 for 2500 coins with 100000 in the wallet, so the yes button is
        // pressable and the request really goes out.
        post(dialog, tovra::PayingCoinsDialogPanel::PAY_EVENT);
        // The request layer's message over everything (its touch catcher over every later
        // screen too) until a finger closes it.
        closeErrorDialog();
        settle(60);
        EXPECT_EQ(enhanceRequests(), 1u);
        EXPECT_EQ(mine("10")->getLevel(), 4);
        EXPECT_EQ(current()->getLockCount(), 0);
        server.clearRequests();
    }
}

// Either yes or the button asking for stones is visible, never both. The number shown is balance
// minus price: 26 - 26 = 0 still pays, while 26 - 90 = -64 is red and hides yes.
TEST_F(StrengthenTest, StonesShowYesOrWantPowerByTheBalance) {
    givePlayerWith({owned("10", kSword, 1)}, "", {}, 0, 26);
    auto* dialog = ItemStrengthenPowerStonesDialog::create(mine("10"), false, "");
    push(dialog);
    const struct {
        int event;
        int stones;  // balance set before (-1: unchanged)
        bool yes;
        const char* left;
        bool red;
    } steps[] = {
        {0, -1, true, "0", false},     // 26 for level 2
        {1, -1, false, "-64", true},   // 90 for level 3
        {2, -1, true, "0", false},
        {0, 25, false, "-1", true},    // one below, read again on return from another screen
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.left);
        // The steps build on one another: up to level 3, back down to level 2, and then the
        // balance drops to 25 with the target still at 2, which leaves -1.
        if (s.event != 0) post(dialog, s.event);
        if (s.stones >= 0) {
            // Setting the balance alone does not refresh the dialog. A message is pushed over it
            // and closed, and the return makes it read the balance again.
            m()->setPowerStones(s.stones);
            StateManager::getInstance()->pushState(tovra::MessageDialog::create("x", true, tovra::GRAVITY_DEFAULT), nullptr);
            settle(40);
            tapAt(engine::Vec2(320, 480));
            settle(40);
            ASSERT_EQ(current(), dialog);
        }
        EXPECT_EQ(dialog->getYesButton()->isVisible(), s.yes);
        EXPECT_EQ(dialog->getWantPowerButton()->isVisible(), !s.yes);
        EXPECT_EQ(numberText(dialog->getRemaining()), s.left);
        EXPECT_EQ(dialog->getRemaining()->getFront()->getColor(),
                  s.red ? tovra::ColorCode::RED : tovra::ColorCode::WHITE);
    }
    // A confirm that still arrives below the price asks for the sharing screen instead (refused
    // here, so nothing opens) and sends no strengthening.
    server.queueAnswer("social/stone/shared_list", Server::Answer::errorList("5103"));
    // Confirms that no button on the screen posts the event, which is what allows the direct post
    // on the next line.
    ASSERT_EQ(tovra::RoadTap::find(dialog, ItemStrengthenPowerStonesDialog::EVENT_YES), nullptr);
    postPair(dialog, ItemStrengthenPowerStonesDialog::EVENT_YES);  // no button posts it now: yes is hidden
    closeErrorDialog();
    settle(30);
    EXPECT_EQ(lastAction(), "social/stone/shared_list");
    // The stale confirm must check the balance again by itself and not rely on the button being
    // hidden.
    EXPECT_EQ(enhanceRequests(), 0u);
    EXPECT_EQ(current(), dialog);

    // Past the int range the price is never covered.
    givePlayerWith({owned("20", kBlade, 1)}, "", {}, 0, INT_MAX);
    auto* blade = ItemStrengthenPowerStonesDialog::create(mine("20"), false, "");
    push(blade);
    // From target 2 to 99. The price is then 49005978000 against a balance of 2147483647. Cut to
    // 32 bits it would read 1761337744 and look covered, so the comparison has to be made in 64
    // bits.
    for (int i = 0; i < 97; ++i) post(blade, 1);
    EXPECT_EQ(blade->getTargetLevel(), 99);
    EXPECT_FALSE(blade->getYesButton()->isVisible());
    server.queueAnswer("social/stone/shared_list", Server::Answer::errorList("5103"));
    postPair(blade, ItemStrengthenPowerStonesDialog::EVENT_YES);  // no button posts it now: yes is hidden
    closeErrorDialog();
    settle(30);
    EXPECT_EQ(enhanceRequests(), 0u);
}

// A material adds its level to the item, and to every status 1 seed plus the seeds it holds
// itself. Levels stop at the max and seeds at 100 per status.
TEST_F(StrengthenTest, FusionPreviewsLevelAndSeedsWithinTheirLimits) {
    givePlayerWith({owned("10", kSword, 4, R"({"attack_inc":10})"), owned("11", kSword, 3, R"({"attack_inc":4})"),
                    owned("12", kSword, 5), owned("13", kSword, 1, R"({"attack_inc":90,"defense_inc":99})")});
    auto* dialog = ItemStrengthenItemDialog::create(mine("10"), {mine("12"), mine("13"), mine("11")}, false, "");
    push(dialog);
    // Lowest level first, no rows before the first choice.
    std::vector<int> levels;
    // The candidates were passed with levels 5, 1 and 3, so the order checked here is the dialog's
    // own.
    for (const auto& c : dialog->getCandidates()) levels.push_back(c->getLevel());
    EXPECT_EQ(levels, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(dialog->getPreviewNode()->getChildrenCount(), 0u);

    toggle(dialog, "11");
    // Level 4 plus the material's 3.
    EXPECT_EQ(dialog->getTargetLevel(), 7);
    EXPECT_EQ(dialog->getSeedsAfter(0), 15);  // 10 + 1 + 4
    // Defense had no seeds on either item, so only the 1 seed given per material counts.
    EXPECT_EQ(dialog->getSeedsAfter(1), 1);
    ASSERT_EQ(dialog->getPreviewNode()->getChildrenCount(), 2u);
    engine::Node* first = dialog->getPreviewNode()->getChildren()[0];
    // The row names the seed count after fusion, and its last label changes colour because the
    // count rises.
    EXPECT_NE(rowText(first).find("15"), std::string::npos);
    EXPECT_EQ(labelCount(first), 5u);  // text, arrow, new value, blanks, seeds
    EXPECT_EQ(lastColour(first), tovra::ColorCode::STATUS_PLUS);

    toggle(dialog, "12");
    EXPECT_EQ(dialog->getTargetLevel(), 10);  // 4 + 3 + 5 held at the max
    EXPECT_EQ(dialog->getLevelsGained(), 6);
    EXPECT_TRUE(dialog->getMaxLabel()->isVisible());
    // The level is full but the seeds are not, at 10 + 2 + 4 = 16 for attack, so another material
    // still helps and the cells stay open.
    EXPECT_FALSE(dialog->getStrip()->getDisableCells());

    toggle(dialog, "13");
    EXPECT_EQ(dialog->getSeedsAfter(0), 100);  // 10 + 3 + 4 + 90, capped
    EXPECT_EQ(dialog->getSeedsAfter(1), 100);  // 0 + 3 + 99, capped
    // Attack gains 90 and defense 100, but the reported gain is held at 20, the same limit as for
    // the number of effects played.
    EXPECT_EQ(dialog->getSeedsGained(), 20);
    // With the level at its max and both statuses at 100, another material would be wasted, so the
    // cells not yet chosen are closed. Chosen ones can still be tapped off, as the steps below do.
    EXPECT_TRUE(dialog->getStrip()->getDisableCells());

    // A long press opens the detail and leaves the selection.
    ASSERT_TRUE(test_support::longPressCell(dialog->getStrip(), candidateCell(dialog, "12"), 0.7f));
    settle(30);
    EXPECT_NE(dynamic_cast<tovra::ItemDetailDialog*>(current()), nullptr);
    StateManager::getInstance()->popState();
    settle(30);
    ASSERT_EQ(current(), dialog);
    EXPECT_EQ(dialog->getSelection().size(), 3u);

    // Deselecting frees the cells again; deselecting all disables yes and drops the arrows.
    toggle(dialog, "13");
    // Without the item 13, attack falls back to 16 seeds and there is room again.
    EXPECT_FALSE(dialog->getStrip()->getDisableCells());
    toggle(dialog, "12");
    toggle(dialog, "11");
    EXPECT_FALSE(dialog->getYesButton()->getEnabled());
    EXPECT_EQ(dialog->getTargetLevel(), 4);
    // The row is fetched again and not reused, as each toggle refreshes the preview. Unlike before
    // the first choice, the rows stay and show the current values alone.
    first = dialog->getPreviewNode()->getChildren()[0];
    EXPECT_EQ(labelCount(first), 3u);  // no arrow and no new value
    EXPECT_EQ(lastColour(first), tovra::ColorCode::TEXT);
    postPair(dialog, ItemStrengthenItemDialog::EVENT_TOGGLE, 999);  // a value no cell holds: nothing changes
    EXPECT_TRUE(dialog->getSelection().empty());
}

// An item already at its max: the MAX label waits for the first choice of a material, then
// shows beside the level number and stays while the target is the max.
TEST_F(StrengthenTest, FusionOfAnItemAtItsMaxShowsMaxOnceAMaterialIsChosen) {
    // The material's level 2 cannot raise the target beyond 10, so the level gain is 0 although a
    // material is chosen; the fusion can still bring seeds.
    givePlayerWith({owned("10", kSword, 10), owned("11", kSword, 2)});
    auto* dialog = ItemStrengthenItemDialog::create(mine("10"), {mine("11")}, false, "");
    push(dialog);
    ASSERT_EQ(dialog->getTargetLevel(), 10);
    EXPECT_FALSE(dialog->getMaxLabel()->isVisible()) << "at open";
    toggle(dialog, "11");
    EXPECT_EQ(dialog->getTargetLevel(), 10);
    EXPECT_EQ(dialog->getLevelsGained(), 0);
    EXPECT_TRUE(dialog->getMaxLabel()->isVisible()) << "after a choice";
    toggle(dialog, "11");
    // The label follows the target once a choice has been made, not whether something is selected
    // at the moment.
    EXPECT_TRUE(dialog->getMaxLabel()->isVisible()) << "deselected, the target is still the max";
}

// Plus stops at the smaller of the owned seeds and the room up to 100. With 95 seeds and 20 owned
// it stops at 5 and leaves 15; with 30 seeds and 3 owned it stops at 3 and leaves 0. A coin
// multiplier takes no seeds, so the charm's first group stays at 0 while its second takes both
// defense seeds.
TEST_F(StrengthenTest, SeedCountsStopAtOwnedSeedsAndTheItemsRoom) {
    const struct {
        const char* name;
        int master;
        const char* plus;
        std::vector<std::string> materials;
        int height;
        int stopFirst, stopSecond;  // where plus stops
        int leftFirst;
    } cases[] = {
        {"one status", kRing, "{}", {seeds(5110000, 4)}, 290, 4, 0, 0},
        {"95 with 20 owned", kSword, R"({"attack_inc":95})", {seeds(5110002, 20), seeds(5110004, 3)}, 460, 5, 3, 15},
        {"30 with 3 owned", kSword, R"({"attack_inc":30})", {seeds(5110002, 3)}, 460, 3, 0, 0},
        {"coin multiplier first", kCharm, "{}", {seeds(5110004, 2)}, 460, 0, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        givePlayerWith({owned("10", c.master, 1, c.plus)}, "", c.materials);
        auto* dialog = ItemStrengthenTaneDialog::create(mine("10"), false, "");
        push(dialog);
        // An item with one status gets the lower window of 290 and no second group; the others get
        // 460.
        EXPECT_EQ(dialog->getWindowHeight(), c.height);
        EXPECT_EQ(dialog->getGroup(1).node->isVisible(), c.height == 460);
        EXPECT_FALSE(dialog->getYesButton()->getEnabled());
        // Far more presses than the highest stop in the table, 5, so a bound that let a press too
        // many through would show. Presses on a greyed button take the touch and post nothing.
        for (int i = 0; i < 30; ++i) post(dialog, ItemStrengthenTaneDialog::EVENT_PLUS_FIRST);
        if (c.height == 460) {
            for (int i = 0; i < 30; ++i) post(dialog, ItemStrengthenTaneDialog::EVENT_PLUS_SECOND);
        } else {
            // One status: the second group is hidden and no finger reaches its buttons.
            EXPECT_EQ(tovra::RoadTap::find(dialog, ItemStrengthenTaneDialog::EVENT_PLUS_SECOND), nullptr);
        }
        EXPECT_EQ(dialog->getChosen(0), c.stopFirst);
        EXPECT_EQ(dialog->getChosen(1), c.stopSecond);
        EXPECT_FALSE(dialog->getGroup(0).plus->getEnabled());
        EXPECT_EQ(numberText(dialog->getGroup(0).remaining), std::to_string(c.leftFirst));
        // Seeds in either group are enough: the charm confirms with 0 and 2.
        EXPECT_EQ(dialog->getYesButton()->getEnabled(), c.stopFirst + c.stopSecond > 0);
        if (std::string(c.name) == "one status") {
            // Four hit-point seeds preview +200 on the flat bonus.
            engine::Node* row = dialog->getGroup(0).previewNode->getChildren().at(0);
            // The ring's own 50 plus four seeds of 50 each.
            EXPECT_NE(rowText(row).find("+250"), std::string::npos);
        }
        post(dialog, ItemStrengthenTaneDialog::EVENT_NO);
        settle(40);
    }
}

// The first group is limited by 12 owned seeds; the second, with 40 owned, stays below its limit,
// so its count is simply what was pressed.
TEST_F(StrengthenTest, HeldSeedButtonRepeatsToItsBoundAndTheEffectPlaysAtMostTwenty) {
    givePlayerWith({owned("10", kSword, 1)}, "", {seeds(5110002, 12), seeds(5110004, 40)});
    State* root = current();
    auto* dialog = ItemStrengthenTaneDialog::create(mine("10"), false, "");
    push(dialog);
    // Held: the accelerating repeats stop exactly at the 12 owned seeds.
    const engine::Vec2 plus = dialog->getGroup(0).plus->convertToWorldSpaceAR(engine::Vec2::Zero);
    engine::testing::touchDown(0, plus);
    // 180 frames, long enough for the repeats to pass 12 if nothing stopped them.
    seconds(3.f);
    engine::testing::touchUp(0, plus);
    frames(2);
    EXPECT_EQ(dialog->getChosen(0), 12);
    EXPECT_FALSE(dialog->getGroup(0).plus->getEnabled());
    for (int i = 0; i < 15; ++i) post(dialog, ItemStrengthenTaneDialog::EVENT_PLUS_SECOND);
    // One down and one up again end at 15, which shows that minus takes off exactly one.
    post(dialog, ItemStrengthenTaneDialog::EVENT_MINUS_SECOND);
    post(dialog, ItemStrengthenTaneDialog::EVENT_PLUS_SECOND);
    EXPECT_EQ(dialog->getChosen(1), 15);
    // Cleared right before confirming, so that only the effect's sounds are counted.
    tovra::SE::clearPlayedForTesting();
    post(dialog, ItemStrengthenTaneDialog::EVENT_YES);
    ASSERT_TRUE(closedToRoot(root));
    EXPECT_EQ(lastBody(),
              sorted(R"({"spending_material_counts":[12,15],"spending_material_ids":[5110002,5110004],"user_item_id":"10"})"));
    // 12 + 15 = 27 seeds are spent and sent in full, but the effect plays only 20 sounds. The
    // limit shortens the show, not the request.
    EXPECT_EQ(played("se_levelup"), 20);
    EXPECT_EQ(root->getLockCount(), 0);
}

}  // namespace
}  // namespace strengthen_test
