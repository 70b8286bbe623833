// The continue dialog over a real dungeon scene, against the loopback server: the items at stake
// and the window they need, paying (exactly the price sends the retry, fewer posts the gem
// purchase event), refusing, and a failed retry that changes nothing.
#include <gtest/gtest.h>

#include "app/EventManager.h"
#include "app/StateManager.h"
#include "manager/BattleManager.h"
#include "manager/UserDataManager.h"
#include "model/PlayerModel.h"
#include "model/UserItemModel.h"
#include "screen/dungeon/ContinueDialog.h"
#include "screen/shop/GemListState.h"
#include "tests/screen/dungeon/RunScreenFixture.h"
#include "screen/items/ItemDetailDialog.h"
#include "tests/support/Taps.h"
#include "ui/CircleButton.h"
#include "ui/MessageDialog.h"
#include "ui/UseGemPanel.h"
#include "ui/Window.h"

namespace dungeon_scene_test {
namespace {

using tovra::ContinueDialog;

constexpr int kPrice = 50;   // the sample "continue_gem_cost"
constexpr int kAddTurn = 10;  // the sample "retry_add_turn"
const engine::Vec2 kGiveUp{224.f, 233.f};
const engine::Vec2 kPay{416.f, 233.f};

class ContinueDialogTest : public RunScreenFixture {
protected:

    // The dialog pushed over the scene and come in; its answer lands in `answer`.
    ContinueDialog* open(tovra::ContinueType type) {
        auto* dialog = ContinueDialog::create(type);
        if (!dialog) return nullptr;
        answer = {-1, -1};
        StateManager::getInstance()->pushState(dialog, [this](State::StateEvent a) { answer = a; });
        seconds(1.f);
        return dialog;
    }
    static void tap(const engine::Vec2& at) { tapAt(at); }
    static bool onTop(State* state) { return top() == state; }

    State::StateEvent answer{-1, -1};
};

TEST_F(ContinueDialogTest, TheItemsAtStakeComeInOrderAndSizeTheWindow) {
    // Nothing at stake: the small window.
    auto* dialog = open(tovra::CONTINUE_TYPE_TURN);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->getItemsAtStake().empty());
    EXPECT_EQ(dialog->getDialogWindow()->getSize().height, 72.f);
    tap(kGiveUp);
    seconds(1.f);

    // An unowned equipped weapon first; then of the carried items a ticket (owned or not), an
    // unowned weapon, but neither an owned weapon nor an unowned item of type 5.
    auto sword = item("sword", 1);
    d()->getPlayer()->setRightHand(sword);
    auto ticket = tovra::UserItemModel::create("ticket", 5010001, 1, true, "", false);
    auto owned = tovra::UserItemModel::create("owned", 2, 1, true, "", false);
    d()->setItems({item("potion", 5), ticket, owned, item("shield", 2)});
    dialog = open(tovra::CONTINUE_TYPE_BOSS);
    ASSERT_NE(dialog, nullptr);
    std::vector<std::string> ids;
    for (const auto& at : dialog->getItemsAtStake()) ids.push_back(at->getUserItemId());
    EXPECT_EQ(ids, (std::vector<std::string>{"sword", "ticket", "shield"}));
    EXPECT_EQ(dialog->getDialogWindow()->getSize().height, 262.f);
    tap(kGiveUp);
    seconds(1.f);
    expectLocksReturned();
}

TEST_F(ContinueDialogTest, PayingWithExactlyThePriceSendsTheRetryAndAnswersByForm) {
    struct Case {
        tovra::ContinueType type;
        int answer;
        int turnsAdded;
        int retryType;
    };
    for (const Case& c : {Case{tovra::CONTINUE_TYPE_TURN, 0, kAddTurn, 1}, Case{tovra::CONTINUE_TYPE_BOSS, 5, 0, 2}}) {
        SCOPED_TRACE(c.type);
        tovra::UserDataManager::getInstance()->setTotalGems(kPrice);
        const int turns = d()->getTurn();
        const auto before = server.requestCount();
        server.queueAnswer("dungeon/retry", Answer::json("{}"));
        auto* dialog = open(c.type);
        ASSERT_NE(dialog, nullptr);
        tap(kPay);
        pump([&] { return answer.event != -1; });
        EXPECT_EQ(server.requestCount(), before + 1);
        EXPECT_EQ(lastAction(), "dungeon/retry");
        EXPECT_EQ(lastBody(), sorted(R"({"paying_gems": 50, "retry_type": )" + std::to_string(c.retryType) +
                                     R"(, "tower_type": 1, "tower_id": "1"})"));
        EXPECT_EQ(answer.event, c.answer);
        EXPECT_EQ(d()->getTurn(), turns + c.turnsAdded);
        seconds(1.f);
        expectLocksReturned();
    }
}

TEST_F(ContinueDialogTest, TooFewGemsPostTheGemPurchaseAndSendNothing) {
    tovra::UserDataManager::getInstance()->setTotalGems(kPrice - 1);
    const auto before = server.requestCount();
    auto* dialog = open(tovra::CONTINUE_TYPE_TURN);
    ASSERT_NE(dialog, nullptr);
    tap(kPay);
    // The scene takes the posted purchase at once: the gem list opens over the dialog.
    EXPECT_EQ(tovra::EventManager::getInstance()->getEvent().event, 0);
    auto* gems = dynamic_cast<tovra::GemListState*>(top());
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(server.requestCount(), before);
    // Its list fails here, where no store answers: closing the error closes the gem list.
    pump([] { return dynamic_cast<tovra::MessageDialog*>(top()) != nullptr; });
    ASSERT_NE(dynamic_cast<tovra::MessageDialog*>(top()), nullptr);
    seconds(0.5f);
    tap({320.f, 480.f});
    seconds(1.f);
    EXPECT_TRUE(onTop(dialog));
    for (const auto& r : server.requests()) EXPECT_NE(r.action, "dungeon/retry");
    tap(kGiveUp);
    seconds(1.f);
}

TEST_F(ContinueDialogTest, RefusingAnswersThreeInABossBattleAndFourOtherwise) {
    auto* battle = tovra::BattleManager::getInstance();
    for (const bool boss : {false, true}) {
        SCOPED_TRACE(boss);
        battle->clear();
        if (boss) battle->setBossBattle();
        auto* dialog = open(tovra::CONTINUE_TYPE_BOSS);
        ASSERT_NE(dialog, nullptr);
        tap(kGiveUp);
        seconds(1.f);
        EXPECT_FALSE(onTop(dialog));
        EXPECT_EQ(answer.event, boss ? 3 : 4);
    }
    expectLocksReturned();
}

TEST_F(ContinueDialogTest, AFailedRetryBringsTheDialogBackAndChangesNothing) {
    tovra::UserDataManager::getInstance()->setTotalGems(kPrice);
    const int turns = d()->getTurn();
    d()->setItems({item("shield", 2)});  // an item at stake: the strip shows it
    server.queueAnswer("dungeon/retry", Answer::errorList("30001"));
    auto* dialog = open(tovra::CONTINUE_TYPE_TURN);
    ASSERT_NE(dialog, nullptr);
    tap(kPay);
    closeErrorDialog();
    seconds(1.f);
    ASSERT_TRUE(onTop(dialog));
    EXPECT_EQ(answer.event, -1);
    EXPECT_EQ(d()->getTurn(), turns);
    auto* pay = dynamic_cast<CircleButton*>(dialog->getChildByTag(ContinueDialog::TAG_PAY));
    ASSERT_NE(pay, nullptr);
    EXPECT_TRUE(pay->getOperable());
    // The item strip and the gem panel's "+" take taps again, as before the payment.
    const auto strip = test_support::tap(dialog, ContinueDialog::EVENT_ITEM);
    EXPECT_TRUE(strip);
    if (strip) {
        seconds(1.f);
        EXPECT_NE(dynamic_cast<tovra::ItemDetailDialog*>(top()), nullptr) << "the strip's item opened no detail";
        StateManager::getInstance()->popState();
        seconds(1.f);
    }
    ASSERT_TRUE(onTop(dialog));
    auto* gems = dynamic_cast<tovra::UseGemPanel*>(dialog->getChildByTag(ContinueDialog::TAG_GEMS));
    ASSERT_NE(gems, nullptr);
    ASSERT_TRUE(test_support::tap(gems, ContinueDialog::GEM_PURCHASE_EVENT));
    ASSERT_NE(dynamic_cast<tovra::GemListState*>(top()), nullptr) << "the \"+\" opened no gem list";
    // Its list fails here, where no store answers: closing the error closes the gem list.
    pump([] { return dynamic_cast<tovra::MessageDialog*>(top()) != nullptr; });
    ASSERT_NE(dynamic_cast<tovra::MessageDialog*>(top()), nullptr);
    seconds(0.5f);
    tap({320.f, 480.f});
    seconds(1.f);
    ASSERT_TRUE(onTop(dialog));
    tap(kGiveUp);
    seconds(1.f);
    EXPECT_EQ(answer.event, 4);
    expectLocksReturned();
}

}  // namespace
}  // namespace dungeon_scene_test
