// The guardian summon screen against the loopback game server and the real store: the draw
// buttons and the ticket window, the reveal order and the result grid, SKIP, a single
// guardian, the free-draw flag, failed and empty draws, and the lock count after each draw.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/EventManager.h"
#include "app/SE.h"
#include "app/SceneBase.h"
#include "model/ShopGuardianBoxModel.h"
#include "screen/guardians/BoxPageLink.h"
#include "screen/guardians/GuardianBoxResultCell.h"
#include "screen/guardians/GuardianBoxResultListState.h"
#include "screen/guardians/GuardianBoxResultTable.h"
#include "screen/guardians/GuardianSummonDialog.h"
#include "model/PlayerModel.h"
#include "store/UserDefaultManager.h"
#include "view/Avatar.h"
#include "tests/screen/items/EquipmentFixture.h"
#include "tests/support/Taps.h"
#include "ui/CommonButton.h"
#include "ui/GachaButton.h"
#include "ui/MessageButton.h"
#include "ui/RarityPanel.h"
#include "platform/engine/Sprite.h"

namespace equipment_test {
namespace {

using tovra::GuardianSummonDialog;

// Runs draws on the summon dialog against queued server replies and checks the result list that
// follows. SetUp gives a player, the draw button rows and a wallet of 2 tickets and 1000 gems;
// open() pushes a dialog for a box, drawWith() taps a button and waits for the reply, and
// revealAll() presses OK until no guardian is left. A reply carries the drawn ids together with
// the blocks that store the guardians and the new ticket count, so a draw changes the wallet that
// later checks see.
class GuardianSummonTest : public EquipmentFixture {
protected:
    void SetUp() override {
        EquipmentFixture::SetUp();
        giveSamplePlayer();
        // Button 1: lottery ticket 3 at 2; button 2: 300 gems; button 4: a free gem draw.
        mastertest::installShared("box_button", R"({
            "1": {"id": 1, "payment_method": 2, "lottery_ticket_id": 3, "amount": 2, "repeat_count": 1},
            "2": {"id": 2, "payment_method": 1, "amount": 300, "repeat_count": 10},
            "4": {"id": 4, "payment_method": 1, "amount": 0, "repeat_count": 1}})");
        // Runs after the button rows are installed, so that they are part of the preloaded models.
        mastertest::sharedMaster()->initPreloadModels();
        // Starts the flag at false, so that the ticket draw can be seen to leave it and the free
        // gem draw to set it.
        tovra::UserDefaultManager::getInstance()->setBoolForKey(GuardianSummonDialog::KEY_SHOP_POPUP_PACK_DIALOG, false);
        wallet(2, 1000);
    }
    static void apply(const std::string& answer) {
        ASSERT_TRUE(m()->updateInfos("1234", testsupport::parseJson(answer))) << answer;
        dispatch::testing::drainMain();
    }
    // Counts 60 steps to the second and rounds to the nearest: 0.9 s is 54 steps, 0.15 s is 9.
    static void seconds(float s) { settle(static_cast<int>(s * 60.f + 0.5f)); }
    static std::vector<std::string> soundNames() {
        std::vector<std::string> names;
        for (const auto& played : tovra::SE::playedForTesting()) names.push_back(played.name);
        return names;
    }
    // Both amounts are new totals, not additions: wallet(2, 100) leaves 100 gems, whatever SetUp
    // gave.
    void wallet(int tickets, int gems) {
        apply("{" + item_list_test::block("user_lottery_tickets",
                                          {"{\"lottery_ticket_id\":3,\"quantity\":" + std::to_string(tickets) + "}"}) +
              ",\"gems\":[" + item_list_test::upd("{\"total\":" + std::to_string(gems) + "}") + "]}");
    }
    // The guardians a draw brings, stored by the reply's block.
    static std::string reply(const std::vector<std::string>& ids, int ticketsLeft) {
        std::vector<std::string> records;
        std::string list;
        for (const std::string& id : ids) {
            // Guardian 3 gets type 1 and the others type 2, which is why a draw of 3 can expect
            // the face button.
            records.push_back(guardianRecord(id, id == "3" ? 1 : 2, false, 1));
            list += (list.empty() ? "\"" : ",\"") + id + "\"";
        }
        return "{\"guardian_ids\":[" + list + "]," + item_list_test::block("user_guardian_infos", records) + "," +
               item_list_test::block("user_lottery_tickets",
                                     {"{\"lottery_ticket_id\":3,\"quantity\":" + std::to_string(ticketsLeft) + "}"}) +
               "}";
    }
    // A button id of 0 leaves that place without a button.
    GuardianSummonDialog* open(int button1, int button2) {
        auto box = tovra::ShopGuardianBoxModel::create(tovra::SHOP_ITEM_TYPE_GUARDIAN_BOX, nullptr);
        box->setId(70);
        box->setName("Spring box");
        box->setBoxButtonId1(button1);
        box->setBoxButtonId2(button2);
        GuardianSummonDialog* dialog = GuardianSummonDialog::create(box);
        EXPECT_NE(dialog, nullptr);
        StateManager::getInstance()->pushState(dialog, nullptr);
        settle(30);
        return dialog;
    }
    // Draws with a button and waits for the reply.
    void drawWith(GuardianSummonDialog* dialog, int event, int buttonId) {
        ASSERT_TRUE(test_support::tap(dialog, event, buttonId));
        // One step lets the tap be handled and the waiting begin; otherwise the pump could find
        // the dialog not yet waiting and end at once.
        settle(1);
        pump([&] { return !dialog->isWaiting(); });
    }
    // The guardians shown one after another, pressing OK after each reveal.
    std::vector<std::string> revealAll(GuardianSummonDialog* dialog) {
        std::vector<std::string> shown;
        // Ends when the dialog has no current guardian; the bound of 10 stops it if that point is
        // not reached.
        for (int guard = 0; guard < 10 && !dialog->getCurrentGuardianId().empty(); ++guard) {
            pump([&] { return dialog->getOkButton()->isVisible(); });
            shown.push_back(dialog->getCurrentGuardianId());
            EXPECT_TRUE(test_support::tap(dialog, GuardianSummonDialog::EVENT_OK));
            settle(1);
        }
        seconds(0.9f);
        return shown;
    }
    // Adds the locks of the states on the scene's stack to those of the current state. The tests
    // compare only with 0, so a state counted twice would not matter.
    static int sceneLocks() {
        int locks = 0;
        for (State* state : StateManager::getInstance()->getScene()->getStack()) locks += state->getLockCount();
        return locks + current()->getLockCount();
    }
};

TEST_F(GuardianSummonTest, TicketWindowRevealOrderAndResultList) {
    // Button 1 costs the 2 tickets the wallet holds, so the window shows 0 left after a draw, not
    // in red.
    GuardianSummonDialog* dialog = open(1, 2);
    ASSERT_NE(dialog->getTicketWindow(), nullptr);
    EXPECT_EQ(dialog->getTicketAfterText(), "0");
    EXPECT_FALSE(dialog->isTicketAfterRed());
    EXPECT_TRUE(dialog->getDrawButton(1)->getEnabled());
    EXPECT_TRUE(dialog->getDrawButton(2)->getEnabled());
    EXPECT_EQ(dialog->getDrawButton(1)->getPositionX(), 180.f);
    EXPECT_EQ(dialog->getDrawButton(2)->getPositionX(), 460.f);

    // The reply lists 20, 3, 100, but the reveal order is 100, 20, 3. That agrees with sorting the
    // ids as text, where 100 comes before 20 and 3 comes last.
    server.queueAnswer("guardian/summon", Answer::json(reply({"20", "3", "100"}, 0)));
    tovra::SE::clearPlayedForTesting();
    // convertToWorldSpaceAR counts from the anchor point, so the zero vector gives the middle of a
    // button anchored at its centre. Later the disabled buttons are tapped through this position
    // too.
    auto middleOf = [](engine::Node* node) { return node->convertToWorldSpaceAR(engine::Vec2::Zero); };
    tapAt(middleOf(dialog->getDrawButton(1)));
    settle(1);
    pump([&] { return !dialog->isWaiting(); });
    EXPECT_EQ(dialog->getResults(), (std::vector<std::string>{"100", "20", "3"}));
    // The reply set the tickets to 0, and the price of another draw is taken off that: 0 - 2 = -2.
    EXPECT_EQ(dialog->getTicketAfterText(), "-2");
    EXPECT_TRUE(dialog->isTicketAfterRed());
    EXPECT_FALSE(dialog->getDrawButton(1)->getEnabled());
    EXPECT_FALSE(dialog->getDrawButton(2)->getEnabled());
    EXPECT_FALSE(dialog->getCloseButton()->getEnabled()) << "withdrawn during the draw";

    // Three reveals make three rounds of se_summon, se_click and se_yes; the draw button's click
    // before them and se_open after them bring the list of sounds to 11 names.
    EXPECT_EQ(revealAll(dialog), (std::vector<std::string>{"100", "20", "3"}));
    // The OK button clicks (its own sound) before the screen's "se_yes".
    EXPECT_EQ(soundNames(), (std::vector<std::string>{"se_click", "se_summon", "se_click", "se_yes", "se_summon",
                                                      "se_click", "se_yes", "se_summon", "se_click", "se_yes",
                                                      "se_open"}));
    auto* list = dynamic_cast<tovra::GuardianBoxResultListState*>(current());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getIds(), (std::vector<std::string>{"100", "20", "3"}));
    EXPECT_TRUE(dialog->getResults().empty());
    EXPECT_TRUE(dialog->getCloseButton()->getEnabled());
    EXPECT_EQ(sceneLocks(), 0);
    EXPECT_FALSE(tovra::UserDefaultManager::getInstance()->getBoolForKey(GuardianSummonDialog::KEY_SHOP_POPUP_PACK_DIALOG, false));
    // This one request is the baseline: the taps on the disabled buttons below must not add to it.
    EXPECT_EQ(bodiesOf("guardian/summon").size(), 1u);

    // Back at the choice the tickets no longer pay for button 1: both draws stay disabled and a
    // tap on either sends nothing.
    StateManager::getInstance()->popState();
    settle(30);
    ASSERT_EQ(current(), dialog);
    EXPECT_FALSE(dialog->getDrawButton(1)->getEnabled());
    EXPECT_FALSE(dialog->getDrawButton(2)->getEnabled());
    tapAt(middleOf(dialog->getDrawButton(1)));
    tapAt(middleOf(dialog->getDrawButton(2)));
    settle(2);
    EXPECT_FALSE(dialog->isWaiting());
    EXPECT_EQ(bodiesOf("guardian/summon").size(), 1u);
}

TEST_F(GuardianSummonTest, OneButtonIsWideAndAFreeGemDrawOfOneShowsDetail) {
    // No button here is paid with tickets, so there is no ticket window. The remaining button
    // stands at 320, halfway between the 180 and 460 of a pair.
    GuardianSummonDialog* dialog = open(0, 4);
    EXPECT_EQ(dialog->getDrawButton(1), nullptr);
    ASSERT_NE(dialog->getDrawButton(2), nullptr);
    EXPECT_EQ(dialog->getDrawButton(2)->getPositionX(), 320.f);
    EXPECT_EQ(dialog->getTicketWindow(), nullptr);

    server.queueAnswer("guardian/summon", Answer::json(reply({"3"}, 2)));
    drawWith(dialog, GuardianSummonDialog::EVENT_DRAW_2, 4);
    // The reveal: the three stars (rarity 3) pop in one after another, 0.1 s apart.
    pump([&] { return dialog->getOkButton()->isVisible(); });
    RarityPanel* stars = dialog->getRarity();
    ASSERT_NE(stars, nullptr);
    ASSERT_EQ(stars->getStars().size(), 3u);
    EXPECT_FLOAT_EQ(stars->getScale(), 1.7f);
    EXPECT_EQ(stars->getPosition(), engine::Vec2(320.f, 750.f));
    EXPECT_FALSE(stars->getStars()[2]->isVisible()) << "the last star is still to come";
    // With the stars 0.1 s apart, 0.15 s is long enough for the second and too short for the
    // third.
    seconds(0.15f);
    EXPECT_TRUE(stars->getStars()[0]->isVisible());
    EXPECT_TRUE(stars->getStars()[1]->isVisible());
    EXPECT_FALSE(stars->getStars()[2]->isVisible());
    seconds(1.5f);
    for (engine::Sprite* star : stars->getStars()) {
        EXPECT_TRUE(star->isVisible());
        EXPECT_FLOAT_EQ(star->getScale(), RarityPanel::STAR_SCALE);
    }
    EXPECT_EQ(dialog->getCurrentGuardianId(), "3");
    EXPECT_TRUE(dialog->getDetailButton()->isVisible());
    // With one guardian there is nothing to skip to, and the detail button is offered instead.
    EXPECT_FALSE(dialog->getSkipButton()->isVisible());
    EXPECT_TRUE(dialog->getFaceButton()->isVisible()) << "a type-1 guardian may change its face";
    EXPECT_TRUE(tovra::UserDefaultManager::getInstance()->getBoolForKey(GuardianSummonDialog::KEY_SHOP_POPUP_PACK_DIALOG, false));
    ASSERT_TRUE(test_support::tap(dialog, GuardianSummonDialog::EVENT_OK));
    settle(30);
    EXPECT_EQ(current(), dialog) << "no result list for one guardian";
    EXPECT_TRUE(dialog->getCurrentGuardianId().empty());
    EXPECT_EQ(sceneLocks(), 0);
}

TEST_F(GuardianSummonTest, SkipOnTheSecondOfFiveListsAllAndResets) {
    GuardianSummonDialog* dialog = open(1, 2);
    // Tickets stay at 2 because this draw is paid with 300 gems.
    server.queueAnswer("guardian/summon", Answer::json(reply({"31", "32", "33", "34", "35"}, 2)));
    drawWith(dialog, GuardianSummonDialog::EVENT_DRAW_2, 2);
    seconds(0.9f);
    ASSERT_TRUE(test_support::tap(dialog, GuardianSummonDialog::EVENT_OK));
    // Without this step the pump could stop on the OK button still visible from the first reveal.
    settle(1);
    pump([&] { return dialog->getOkButton()->isVisible(); });
    EXPECT_EQ(dialog->getCurrentGuardianId(), "32");
    EXPECT_TRUE(dialog->getSkipButton()->isVisible());
    ASSERT_TRUE(test_support::tap(dialog, GuardianSummonDialog::EVENT_SKIP));
    settle(30);
    auto* list = dynamic_cast<tovra::GuardianBoxResultListState*>(current());
    ASSERT_NE(list, nullptr);
    // Only 31 and 32 had been revealed at SKIP; the list still holds 33, 34 and 35.
    EXPECT_EQ(list->getIds().size(), 5u);
    EXPECT_TRUE(dialog->getResults().empty());
    EXPECT_EQ(dialog->getRevealIndex(), 0);
    EXPECT_FALSE(dialog->isSeveral());
    EXPECT_EQ(sceneLocks(), 0);
}

TEST_F(GuardianSummonTest, PoorFailedAndEmptyDraws) {
    // Too few gems: the gem purchase event, nothing sent.
    wallet(2, 100);
    // 100 gems fall short of the 300 for button 2, while the 2 tickets still pay for button 1,
    // which the draw without ids uses.
    GuardianSummonDialog* dialog = open(1, 2);
    // Empties the event manager, so that the event read below is not one left from before.
    tovra::EventManager::getInstance()->clear();
    ASSERT_TRUE(test_support::tap(dialog, GuardianSummonDialog::EVENT_DRAW_2, 2));
    settle(2);
    EXPECT_EQ(tovra::EventManager::getInstance()->getEvent().event, GuardianSummonDialog::EVENT_GEM_SHOP);
    EXPECT_TRUE(bodiesOf("guardian/summon").empty());

    // A reply without ids: back to the choice with nothing revealed.
    server.queueAnswer("guardian/summon", Answer::json(reply({}, 0)));
    // The reply names no guardians but still sets the tickets to 0, which is why both buttons are
    // off afterwards.
    drawWith(dialog, GuardianSummonDialog::EVENT_DRAW_1, 1);
    settle(30);
    EXPECT_EQ(current(), dialog);
    EXPECT_TRUE(dialog->getCurrentGuardianId().empty());
    EXPECT_EQ(dialog->getFigure(), nullptr);
    EXPECT_TRUE(dialog->getCloseButton()->getEnabled());
    EXPECT_EQ(sceneLocks(), 0);

    // After that draw the tickets fell short and both draw buttons are off: the screen is
    // closed, and a refused draw is tried on a fresh one.
    EXPECT_FALSE(dialog->getDrawButton(2)->getEnabled());
    ASSERT_TRUE(test_support::tap(dialog, GuardianSummonDialog::EVENT_CLOSE));
    settle(30);
    ASSERT_NE(current(), dialog);
    // A refused draw closes the screen.
    wallet(2, 1000);
    dialog = open(1, 2);
    server.queueAnswer("guardian/summon", Answer::errorList("5001"));
    // Tapped here instead of through drawWith, which keeps asking the dialog whether it is
    // waiting. The refusal closes this dialog, so the wait below compares pointers without reading
    // it.
    ASSERT_TRUE(test_support::tap(dialog, GuardianSummonDialog::EVENT_DRAW_2, 2));
    settle(1);
    closeErrorDialog();
    pump([&] { return current() != dialog; });
    EXPECT_NE(current(), dialog);
    settle(30);
    EXPECT_EQ(sceneLocks(), 0);
}

TEST_F(GuardianSummonTest, ResultGridRowsSparklesAndScrolling) {
    std::vector<std::string> nine;
    std::vector<std::string> records;
    // Guardians 41 to 57, 17 in all; odd ones have rarity 4 and even ones 3, so the first cell
    // sparkles and the second does not.
    for (int n = 41; n <= 57; ++n) {
        nine.push_back(std::to_string(n));
        records.push_back("{\"id\":\"i" + std::to_string(n) + "\",\"guardian_id\":\"" + std::to_string(n) +
                          "\",\"name\":\"G\",\"rarity\":" + std::to_string(n % 2 ? 4 : 3) + "}");
    }
    apply("{" + item_list_test::block("user_guardian_infos", records) + "}");
    // The vector still holds all 17 ids here, so the copy must be taken before it is cut to 9.
    const std::vector<std::string> seventeen = nine;
    nine.resize(9);
    // Rows are 152 high with four cells each, in a view of 680. 9 ids need 3 rows (456) and 16
    // need 4 (608), so both are raised to 680 and do not scroll; 17 need 5 rows, 760, and do.
    for (const auto& [ids, height, scrolls] :
         {std::tuple{nine, 3 * 152.f, false}, std::tuple{std::vector<std::string>(seventeen.begin(), seventeen.begin() + 16), 680.f, false},
          std::tuple{seventeen, 5 * 152.f, true}}) {
        auto* list = tovra::GuardianBoxResultListState::create(ids);
        ASSERT_NE(list, nullptr);
        StateManager::getInstance()->pushState(list, nullptr);
        settle(30);
        EXPECT_EQ(list->getTable()->getContentSize().height, std::max(height, 680.f));
        EXPECT_EQ(list->getScrollView()->getScrollSize().height > 680.f, scrolls);
        auto* first = dynamic_cast<tovra::GuardianBoxResultCell*>(list->getTable()->getVisibleCell(0));  // rarity 4
        auto* second = dynamic_cast<tovra::GuardianBoxResultCell*>(list->getTable()->getVisibleCell(1));
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_NE(first->getSparkles(), nullptr);
        EXPECT_EQ(second->getSparkles(), nullptr);
        // Index 8 starts the third row, which is in view for all three sizes.
        EXPECT_EQ(list->getTable()->getVisibleCell(8) != nullptr, true);
        if (scrolls) {
            // Scrolled down to the last guardian, whose sheet is opened by a tap on it: back from
            // the sheet the list stands where it was.
            engine::Layer* layer = list->getScrollView()->getScrollLayer();
            // 80 is the whole overflow, 760 - 680, so this reaches the bottom, where index 16
            // stands alone in the fifth row.
            list->getScrollView()->scrollToPoint(engine::Vec2(0.f, layer->getPositionY() + 80.f), false);
            settle(3);
            const float scrolled = layer->getPositionY();
            auto* last = list->getTable()->getVisibleCell(16);
            ASSERT_NE(last, nullptr);
            // Counted from the cell's lower left corner, 76 is half of 152 and so its middle.
            tapAt(last->convertToWorldSpace(engine::Vec2(76.f, 76.f)));
            settle(30);
            ASSERT_NE(currentAs<EquipmentState>(), nullptr);
            StateManager::getInstance()->popState();
            settle(30);
            ASSERT_EQ(current(), list);
            EXPECT_FLOAT_EQ(layer->getPositionY(), scrolled);
            EXPECT_NE(list->getTable()->getVisibleCell(16), nullptr);
        }
        StateManager::getInstance()->popState();
        settle(2);
    }
}

TEST_F(GuardianSummonTest, AFaceChangedOnTheSheetIsDrawnOnReturn) {
    auto* list = tovra::GuardianBoxResultListState::create({"1", "2"});
    ASSERT_NE(list, nullptr);
    StateManager::getInstance()->pushState(list, nullptr);
    settle(30);
    auto* before = dynamic_cast<tovra::GuardianBoxResultCell*>(list->getTable()->getVisibleCell(0));
    ASSERT_NE(before, nullptr);
    ASSERT_TRUE(test_support::tap(list, tovra::GuardianBoxResultListState::EVENT_GUARDIAN, 1));
    settle(30);
    auto* sheet = currentAs<EquipmentState>();
    ASSERT_NE(sheet, nullptr);
    // The face is changed while the sheet is open; the list redraws from the new record.
    applyBlocks({block("user_guardian_infos", {"{\"id\":\"i1\",\"guardian_id\":\"1\",\"name\":\"G1\","
                                               "\"guardian_type\":1,\"face_image_name\":\"preset://face_image/7\"}"})});
    StateManager::getInstance()->popState();
    settle(30);
    auto* after = dynamic_cast<tovra::GuardianBoxResultCell*>(list->getTable()->getVisibleCell(0));
    ASSERT_NE(after, nullptr);
    // A different cell shows that the row was built again on return, so it can pick up the changed
    // record.
    EXPECT_NE(after, before);
    ASSERT_NE(after->getFigure()->getModel(), nullptr);
    EXPECT_EQ(after->getFigure()->getModel()->getFaceImageId(), 7);
}

TEST_F(GuardianSummonTest, BoxPagesOpenOnlyOnAllowedHttpsHosts) {
    // game.test covers its subdomains, such as news.game.test. bad.game.test is one of them, yet
    // the black list wins over the white one.
    mastertest::installShared("webview_white", R"({"1": {"id": 1, "domain": "game.test"}})");
    mastertest::installShared("webview_black", R"({"1": {"id": 1, "domain": "bad.game.test"}})");
    for (const char* allowed : {"https://game.test/box/7?x=1", "https://news.game.test/box", "HTTPS://game.test/"}) {
        EXPECT_TRUE(tovra::BoxPageLink::isAllowed(allowed)) << allowed;
    }
    // The host must be game.test or end in it after a dot: game.test.evil.example only starts with
    // it, and evilgame.test has no dot before it. Schemes other than https are refused, plain http
    // included.
    for (const char* refused : {"http://game.test/box", "https://game.test.evil.example/", "https://evilgame.test/",
                                "https://bad.game.test/box", "javascript:alert(1)", "file:///etc/passwd", ""}) {
        EXPECT_FALSE(tovra::BoxPageLink::isAllowed(refused)) << refused;
    }
    // The summon screen's banner opens nothing for a page outside them.
    auto box = tovra::ShopGuardianBoxModel::create(tovra::SHOP_ITEM_TYPE_GUARDIAN_BOX, nullptr);
    box->setBoxButtonId1(2);
    // This host is on neither list, and not being on the white one is enough for a refusal.
    box->setUrl("https://elsewhere.example/box");
    GuardianSummonDialog* dialog = GuardianSummonDialog::create(box);
    StateManager::getInstance()->pushState(dialog, nullptr);
    settle(30);
    ASSERT_TRUE(test_support::tap(dialog, GuardianSummonDialog::EVENT_BANNER));
    settle(5);
    EXPECT_EQ(current(), dialog);
}

}  // namespace
}  // namespace equipment_test
