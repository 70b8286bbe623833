// The coin barrel summary after the real "history/summary/confirm" action, its meter and gain
// for every edge of the fill, the coins number's scale, the get and close outcomes, and the
// reward list: its order and the item detail on a long press.
#include <gtest/gtest.h>

#include <string>

#include "Classes/Util/Converter.h"
#include "master/MasterCoinBarrelItemModel.h"
#include "platform/engine/Label.h"
#include "platform/engine/ProgressBar.h"
#include "screen/home/CoinBarrelItemListDialog.h"
#include "screen/home/CoinBarrelResultState.h"
#include "screen/items/ItemDetailDialog.h"
#include "screen/shop/CoinBarrelItemListTable.h"
#include "screen/shop/ShopItemListCell.h"
#include "tests/screen/home/events/EventsFixture.h"
#include "tests/support/Taps.h"
#include "ui/CoinBarrelSlider.h"
#include "ui/CommonButton.h"
#include "ui/MessageButton.h"
#include "ui/Number.h"
#include "ui/Window.h"

namespace tovra::home_test {
namespace {

// Whether a label under `node` shows `text`.
bool showsText(engine::Node* node, const std::string& text) {
    // A null node counts as showing nothing, so a window that was not found fails the expectation
    // instead of crashing the walk.
    if (node == nullptr) return false;
    // The match is exact, and a label's own text is tried before its children; the search ends at
    // the first hit.
    if (auto* label = dynamic_cast<engine::Label*>(node); label && label->getString() == text) return true;
    for (engine::Node* child : node->getChildren()) {
        if (showsText(child, text)) return true;
    }
    return false;
}

class CoinBarrelTest : public EventsFixture {
protected:
    void installMaster() override {
        // The base tables go in first. The rows installed after them are out of order on purpose:
        // sorted by `order` with ties kept in table order, level 2 gives 22, 24, 23, 21. Row 31
        // belongs to level 3 and must not show up in a level 2 list.
        EventsFixture::installMaster();
        // Rows of level 2 in table order 21, 22, 23, 24 with orders 3, 1, 2, 1.
        mastertest::installShared("coin_barrel_item", R"({
            "21": {"id": 21, "coin_barrel_lv": 2, "item_id": 5100001, "order": 3},
            "22": {"id": 22, "coin_barrel_lv": 2, "item_id": 5100002, "order": 1, "running_days": 3},
            "23": {"id": 23, "coin_barrel_lv": 2, "item_id": 5100003, "order": 2},
            "24": {"id": 24, "coin_barrel_lv": 2, "item_id": 5100004, "order": 1},
            "31": {"id": 31, "coin_barrel_lv": 3, "item_id": 5100001, "order": 1}})");
        mastertest::installShared("item", R"({
            "5100001": {"id": 5100001, "type": 5}, "5100002": {"id": 5100002, "type": 5},
            "5100003": {"id": 5100003, "type": 5}, "5100004": {"id": 5100004, "type": 5}})");
        // Only item 5100002 gets a name, so finding "Amber" in a detail window proves that row 22
        // was the one opened.
        mastertest::installShared("item_text", R"({"5100002": {"id": 5100002, "name_ja": "Amber"}})");
    }
    // The summary through the real action, then the screen as the notice board pushes it.
    CoinBarrelResultState* confirmAndOpen(const std::string& meter, int runningDays, int wonItemId) {
        // The answer is queued before the request goes out. `meter` is pasted in as a raw JSON
        // object, so callers must pass valid JSON. `updated_at` is kNow, which the last-update
        // label later shows as a date.
        server.queueAnswer("history/summary/confirm",
                           Answer::json("{\"barrel_meter\":" + meter + ",\"running_days\":" +
                                        std::to_string(runningDays) + ",\"won_item_id\":" + std::to_string(wonItemId) +
                                        ",\"tower_visitor_summary\":[{\"operation\":\"update\",\"data\":{"
                                        "\"entry_fee_coins\":1234567,\"total_visitors\":42,\"visitor_count\":7,"
                                        "\"summoned_count\":3,\"updated_at\":\"" +
                                        std::to_string(kNow) + "\"}}]}"));
        // Made in the answer, shown frames later: held until it is pushed.
        engine::RefPtr<CoinBarrelResultState> screen;
        // These two arguments are what the server receives as `coins` and `counts`; the fee and
        // visitor count in the answer repeat them.
        m()->confirmTowerVisitorSummaryAsync(1234567, 7,
                                             [&](int status, int level, int max, int current, int previous, int days,
                                                 int won) {
                                                 EXPECT_EQ(status, 0);
                                                 // The level and meter values come from the answer,
                                                 // not from the test's arguments, so the whole
                                                 // parsing path is covered before the screen exists.
                                                 screen = CoinBarrelResultState::create(level, max, current, previous,
                                                                                        days, won);
                                             });
        // The callback writes to the local `screen`, so the wait for it has to end before this
        // method goes on.
        EXPECT_TRUE(pump([&] { return screen.get() != nullptr; }));
        open(screen.get());
        run(1.f);
        // The local reference ends with this return. Callers get a plain pointer to use while the
        // screen is on the stack.
        return screen.get();
    }
};

TEST_F(CoinBarrelTest, MeterAndGainForEveryFill) {
    struct Case {
        int max, current, previous;
        // `front` is the previous fill and `back` the current one. Neither shows below 0.05, and
        // `back` stops at 0.95 until the barrel is full: 97 of 100 gives 0.95, not 0.97.
        float front, back;
        bool full;
        // The gain is the difference in percent with one decimal, 12345 of 100000 giving "12.3".
        // It is "0.1" where nothing was gained or there is no maximum.
        const char* gain;
        // The expected positions fit 55 plus 500 times the midpoint of the two raw fills, cut to
        // an integer. For 50 and 97 of 100 the midpoint is 0.735, so 55 + 367.5 gives 422; the
        // capped 0.95 would give 417.
        int gainX;
    };
    const Case cases[] = {
        {100, 97, 50, 0.5f, 0.95f, false, "47.0", 422},  // not full: at most 0.95
        {100, 100, 40, 0.4f, 1.0f, true, "60.0", 405},   // full
        {100, 100, 100, 1.0f, 1.0f, true, "0.1", 555},   // full and nothing gained
        {0, 0, 0, 0.05f, 0.05f, false, "0.1", 55},       // no maximum: nothing divided
        {-5, 3, 1, 0.05f, 0.05f, false, "0.1", 55},
        {100, 30, 30, 0.3f, 0.3f, false, "0.1", 205},    // equal values
        {100000, 12345, 0, 0.05f, 0.12345f, false, "12.3", 85},
        {100, 1, 0, 0.05f, 0.05f, false, "1.0", 57},     // below 0.05 shows 0.05
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.max) + " " + std::to_string(c.current) + " " + std::to_string(c.previous));
        // Inside this loop `m` is the computed meter and hides the m() that confirmAndOpen calls.
        const auto m = CoinBarrelResultState::meterFor(c.max, c.current, c.previous);
        EXPECT_FLOAT_EQ(m.front, c.front);
        EXPECT_FLOAT_EQ(m.back, c.back);
        EXPECT_EQ(m.full, c.full);
        EXPECT_EQ(m.gain, c.gain);
        EXPECT_EQ(m.gainX, c.gainX);
    }
    // The number keeps its wanted scale unless that makes it wider than the limit. 300 × 2.4 is
    // 720, over 643.2, so the scale drops to 643.2 / 300 = 2.144; 268 × 2.4 just fits and stays at
    // 2.4.
    EXPECT_FLOAT_EQ(CoinBarrelResultState::numberScale(300.f, 2.4f, 643.2f), 2.144f);
    EXPECT_FLOAT_EQ(CoinBarrelResultState::numberScale(268.f, 2.4f, 643.2f), 2.4f);
    EXPECT_FLOAT_EQ(CoinBarrelResultState::numberScale(400.f, 1.3f, 348.4f), 0.871f);
}

TEST_F(CoinBarrelTest, AFullBarrelOffersItsItemAndHandsTheGetOn) {
    auto* screen = confirmAndOpen(R"({"level":2,"max":10,"current":10,"previous":7})", 5, 77);
    // Both bodies are sorted, so the order in which the members were written does not matter.
    EXPECT_EQ(sorted(bodyOf("history/summary/confirm")), sorted(R"({"coins":1234567,"counts":7})"));
    EXPECT_EQ(screen->getBarrelLevel(), 2);
    EXPECT_EQ(screen->getWonItemId(), 77);
    // 10 of 10 fills the back bar and the earlier 7 of 10 is the front one, so the gap between
    // them is the 30% gained.
    EXPECT_FLOAT_EQ(screen->getSlider()->getBack()->getPercentage(), 100.f);
    EXPECT_FLOAT_EQ(screen->getSlider()->getFront()->getPercentage(), 70.f);
    // A full barrel swaps the buttons: get is shown, while list and close are hidden.
    EXPECT_TRUE(screen->getGetButton()->isVisible());
    EXPECT_FALSE(screen->getListButton()->isVisible());
    EXPECT_FALSE(screen->getWindowNode()->getCloseButton()->isVisible());
    // The flash blinks, so the next check depends on the moment it is made. Changing this wait can
    // land it in the dark half of a blink.
    run(0.3f);
    EXPECT_TRUE(screen->getSlider()->getFlash()->isVisible()) << "the full meter blinks";
    EXPECT_EQ(screen->getCaptionLabel()->getString(), "5 days");
    EXPECT_EQ(screen->getGainLabel()->getString(), "+30.0%");
    EXPECT_EQ(screen->getLastUpdateLabel()->getString(), "2024/01/03 10:00") << "local time";
    EXPECT_EQ(screen->getFeeLabel()->getString(), "txt_entrance_fee:1,234,567");
    Number* coins = screen->getCoinsNumber();
    EXPECT_EQ(coins->getFront()->getString(), "1,234,567");
    // The content size is treated as already scaled, so it is divided by the scale to recover the
    // width that numberScale expects.
    const float unscaled = coins->getContentSize().width / coins->getScale();
    EXPECT_FLOAT_EQ(coins->getScale(), CoinBarrelResultState::numberScale(unscaled, 2.4f, 643.2f));

    tapOn(screen->getGetButton());
    // The answer is read only once the root state is back on top. It carries the result code and
    // 0, not the won item's id 77.
    ASSERT_TRUE(pump([this] { return current() == root; }));
    EXPECT_EQ(answers.back(), (State::StateEvent{CoinBarrelResultState::RESULT_GET_ITEM, 0}));
    expectSettled(root);
}

TEST_F(CoinBarrelTest, NotFullTheListOpensAndGetWithoutAnItemHandsNothing) {
    // With a maximum of 0 the barrel is not full and no fill can be divided out. The gain label
    // therefore sits at 55, as in the {0, 0, 0} meter case.
    auto* screen = confirmAndOpen(R"({"level":2,"max":0,"current":0,"previous":0})", 0, 0);
    EXPECT_FALSE(screen->getGetButton()->isVisible());
    EXPECT_TRUE(screen->getListButton()->isVisible());
    EXPECT_TRUE(screen->getWindowNode()->getCloseButton()->isVisible());
    EXPECT_FALSE(screen->getSlider()->getFlash()->isVisible());
    EXPECT_FLOAT_EQ(screen->getGainLabel()->getPositionX(), 55.f);

    tapOn(screen->getListButton());
    ASSERT_TRUE(pump([] { return currentAs<CoinBarrelItemListDialog>() != nullptr; }));
    auto* list = currentAs<CoinBarrelItemListDialog>();
    run(1.f);
    std::vector<int> ids;
    for (const auto& row : list->getItemTable()->getModels()) ids.push_back(row->getId());
    EXPECT_EQ(ids, (std::vector<int>{22, 24, 23, 21})) << "by order, equal orders in table order";
    auto* first = dynamic_cast<ShopItemListCell*>(list->getItemTable()->getVisibleCell(0));
    ASSERT_NE(first, nullptr);
    // Cell 0 is row 22, the one level 2 row with `running_days`, so it must have the day label.
    EXPECT_NE(first->getRunningDayLabel(), nullptr);

    // A long press on a row shows the item's detail.
    const engine::Vec2 at = first->convertToWorldSpace(engine::Vec2(300, 75));
    // The point is given in the cell's own coordinates and converted first, so the press follows
    // the row wherever the table puts it.
    engine::testing::longPress(at, 0.8f);
    ASSERT_TRUE(pump([] { return currentAs<ItemDetailDialog>() != nullptr; }));
    EXPECT_TRUE(showsText(currentAs<ItemDetailDialog>()->getDetailWindow(), "Amber")) << "the row pressed";
    // The detail is popped directly because only the list's own close event is under test next.
    StateManager::getInstance()->popState();
    run(0.2f);
    ASSERT_TRUE(test_support::tap(list, CoinBarrelItemListDialog::EVENT_CLOSE));
    ASSERT_TRUE(pump([screen] { return current() == screen; }));

    // Not full, the get button is hidden: the player leaves by the close button.
    EXPECT_FALSE(test_support::tap(screen, CoinBarrelResultState::EVENT_GET));
    ASSERT_TRUE(test_support::tap(screen, CoinBarrelResultState::EVENT_CLOSE));
    ASSERT_TRUE(pump([this] { return current() == root; }));
    // Closing hands back zeros, which tells the caller apart from RESULT_GET_ITEM that nothing is
    // to be collected.
    EXPECT_EQ(answers.back(), (State::StateEvent{0, 0}));
    expectSettled(root);
}

}  // namespace
}  // namespace tovra::home_test
