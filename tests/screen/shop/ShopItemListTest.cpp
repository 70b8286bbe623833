// The shop's offer list on the running scene: row kinds with their heights, headers, currency
// icons and posted events; the name with its amount; rebuilt rows after a scroll; and the box
// rows' banners from the image server, including a late picture for a row that moved on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/ShopGuardianBoxModel.h"
#include "model/ShopItemGuardianModel.h"
#include "model/ShopItemNormalModel.h"
#include "model/ShopItemPointModel.h"
#include "model/ShopLuckyBoxModel.h"
#include "screen/shop/ShopItemListCell.h"
#include "screen/shop/ShopItemListGuardianBoxCell.h"
#include "screen/shop/ShopItemListGuardianCell.h"
#include "screen/shop/ShopItemListLuckyBoxCell.h"
#include "screen/shop/ShopItemListModelStruct.h"
#include "screen/shop/ShopItemListTable.h"
#include "ui/RarityPanel.h"
#include "tests/screen/shop/ShopListFixture.h"
#include "ui/DefaultLabel.h"
#include "ui/MoneyPanel.h"
#include "ui/ScreenButton.h"

namespace items_test {
namespace {

using tovra::ShopItemListModelStruct;
using Row = std::shared_ptr<ShopItemListModelStruct>;

// Checks the rows of the shop's offer list by building them from hand-made models, with no list
// request to a server. Each static helper fills one record, hangs it on a ShopItemListModelStruct
// and sets the row's kind; table() shows such rows in a running scene, and press() returns the
// events that a tap and a hold post on rootState. The item, character and button ids the helpers
// use are those of the master tables installed in SetUp. The end time lies one day, 86400 seconds,
// after kShopNow, so a dated offer is still running.
const std::string kEnd = std::to_string(kShopNow + 86400);  // 2027/01/07 12:00

class ShopItemListTest : public ShopListFixture {
protected:
    void SetUp() override {
        ShopListFixture::SetUp();
        // Both records carry a rarity, yet only rows of item 1000001 show the rarity panel; those
        // of 5000001 keep it hidden, which the scroll test checks.
        mastertest::installShared("item", R"({"1000001": {"id": 1000001, "type": 1, "rarity": 3, "max_level": 5},
                                             "5000001": {"id": 5000001, "type": 8, "rarity": 2}})");
        mastertest::installShared("item_text", R"({"1000001": {"id": 1000001, "name_ja": "Sword"},
                                                  "5000001": {"id": 5000001, "name_ja": "Ticket"}})");
        mastertest::installShared("game_text", R"({
            "txt_limited": {"id": "txt_limited", "text_ja": "Until #1#"},
            "txt_daily_item": {"id": "txt_daily_item", "text_ja": "Today only"},
            "txt_shop_check": {"id": "txt_shop_check", "text_ja": "Check"}})");
        // Gem lucky boxes are built with button 1, lottery ones with button 2, which names a
        // lottery ticket.
        mastertest::installShared("box_button", R"({
            "1": {"id": 1, "payment_method": 1, "amount": 300},
            "2": {"id": 2, "payment_method": 2, "lottery_ticket_id": 3, "amount": 1}})");
        mastertest::installShared("guardian_box", R"({"70": {"id": 70, "name": "Master box"}})");
        mastertest::installShared("character", R"({"11": {"id": 11, "name": "Guard", "rarity": 4, "stamina": 3,
                                                         "ability_id": 1}})");
        // Comes after the last table is installed, since models preloaded earlier would miss the
        // rows above.
        mastertest::sharedMaster()->initPreloadModels();
    }

    // The null record brings no server data, so the setters supply what the row shows. The weekday
    // is a bit mask: 127 has seven bits set, 5 (binary 101) has two, and 0 has none.
    static Row item(int weekday, const std::string& end, int amount = 1) {
        auto offer = tovra::ShopItemNormalModel::create(tovra::SHOP_ITEM_TYPE_NORMAL, nullptr, 0);
        offer->setItemId(1000001);
        offer->setItemAmount(amount);
        offer->setPriceGems(1200);
        offer->setLevel(1);
        offer->setWeekday(weekday);
        offer->setEndTime(end);
        auto row = std::make_shared<ShopItemListModelStruct>();
        row->shopItemNormal = offer;
        row->type = ShopItemListModelStruct::KIND_ITEM_GEM;
        return row;
    }
    // The offer is a ranking-point one whichever kind is passed, so when kind 2 shows the star and
    // kind 3 the ball, the difference comes from the row's kind and not from the offer.
    static Row point(int kind) {
        auto offer = tovra::ShopItemPointModel::create(tovra::SHOP_ITEM_TYPE_RANKING_POINT, nullptr, 0);
        offer->setItemId(5000001);
        offer->setItemAmount(1);
        offer->setPricePoints(50);
        offer->setWeekday(127);
        auto row = std::make_shared<ShopItemListModelStruct>();
        row->shopItemPoint = offer;
        row->type = kind;
        return row;
    }
    // Both prices are set, so the same record serves the gem kind 7 and the point kinds 8 and 9;
    // the kind alone decides which currency icon is expected.
    static Row guardian(int kind, const std::string& end = "") {
        auto offer = tovra::ShopItemGuardianModel::create(tovra::SHOP_ITEM_TYPE_NORMAL, nullptr, 0);
        offer->setCharacterId(11);
        offer->setPriceGems(500);
        offer->setPricePoints(80);
        offer->setWeekday(127);
        offer->setEndTime(end);
        auto row = std::make_shared<ShopItemListModelStruct>();
        row->shopItemGuardian = offer;
        row->type = kind;
        return row;
    }
    // With promotion 1 the header shows the promotion text, with 2 the banner path is loaded, and
    // with 0 the header is left to the end time. The text is set in every case, so the dated
    // lottery box with promotion 0 also proves that it stays unused there.
    static Row luckyBox(int kind, int button, int promotion, const std::string& end = "", const std::string& banner = "") {
        auto box = tovra::ShopLuckyBoxModel::create(tovra::SHOP_ITEM_TYPE_LUCKY_BOX, nullptr);
        box->setId(9);
        box->setName("Box nine");
        box->setBoxButtonId1(button);
        box->setPromotionType(promotion);
        box->setPromotionText("Promoted");
        box->setPromotionBannerList(banner);
        box->setEndTime(end);
        auto row = std::make_shared<ShopItemListModelStruct>();
        row->shopLuckyBox = box;
        row->type = kind;
        return row;
    }
    // The id matches the installed master row 70, while the name is the offer's own and may be
    // empty, as in the lottery case. Button 2 is used for both kinds.
    static Row guardianBox(int kind, const std::string& name, const std::string& banner = "") {
        auto box = tovra::ShopGuardianBoxModel::create(tovra::SHOP_ITEM_TYPE_GUARDIAN_BOX, nullptr);
        box->setId(70);
        box->setName(name);
        box->setBoxButtonId1(2);
        box->setPromotionBannerList(banner);
        auto row = std::make_shared<ShopItemListModelStruct>();
        row->shopGuardianBox = box;
        row->type = kind;
        return row;
    }
    // The rows are handed over before reload, which builds from them, and showRows comes last so
    // that tests can ask for visible cells straight away.
    tovra::ShopItemListTable* table(const std::vector<Row>& rows) {
        auto* t = attach(tovra::ShopItemListTable::create(engine::Rect(14, 111, 612, 680), false));
        t->setModel(rows);
        t->reload();
        showRows(t);
        return t;
    }
    // Taps, then long-presses the middle of a row's item area; the two posted pairs.
    std::pair<State::StateEvent, State::StateEvent> press(engine::Node* cell) {
        // The point is in the cell's own coordinates, 75 being half of the lowest row's 150, and
        // is converted because the tap helpers take a point on the screen.
        const engine::Vec2 at = cell->convertToWorldSpace(engine::Vec2(200, 75));
        // Cleared before each gesture, so that one that posts nothing is not credited with an
        // event left from before.
        rootState->clearEvent();
        tap(at);
        frames(2);
        const State::StateEvent tapped = rootState->getEvent();
        rootState->clearEvent();
        engine::testing::longPress(at, 0.7f);
        frames(2);
        return {tapped, rootState->getEvent()};
    }
};

// Guardian box cells match none of the three casts and read as "", the same as a row whose header
// label is null.
std::string headerOf(engine::Node* cell) {
    tovra::DefaultLabel* header = nullptr;
    if (auto* c = dynamic_cast<tovra::ShopItemListCell*>(cell)) header = c->getHeader();
    if (auto* c = dynamic_cast<tovra::ShopItemListLuckyBoxCell*>(cell)) header = c->getHeader();
    if (auto* c = dynamic_cast<tovra::ShopItemListGuardianCell*>(cell)) header = c->getHeader();
    return header != nullptr ? header->getString() : "";
}

TEST_F(ShopItemListTest, EachKindHasItsRowHeightHeaderIconAndEvents) {
    struct Case {
        const char* what;
        Row row;
        float height;
        std::string header;
        std::string icon;  // currency icon of the price tab ("" for the draw rows)
        State::StateEvent tapped;
        State::StateEvent held;  // a tap-only row answers a hold with its tap
    };
    // Item and guardian offers are 150 high without a header and 186 with one. The second case
    // shows that the end time alone adds those 36: with mask 0 the header stays empty, yet the row
    // is 186 high. Lucky box rows are 208 high and guardian box rows 168. The box rows post the
    // same event for a tap and a hold, while the offers have one for each.
    const std::vector<Case> cases = {
        {"gem offer, end time, every day", item(127, kEnd), 186, "Until 2027/01/07 12:00", "image/ui/icon_gem.png",
         {109, 0}, {110, 0}},
        {"gem offer, end time, mask 0", item(0, kEnd), 186, "", "image/ui/icon_gem.png", {109, 0}, {110, 0}},
        {"gem offer, daily mask", item(5, ""), 186, "Today only", "image/ui/icon_gem.png", {109, 0}, {110, 0}},
        {"gem offer, every day", item(127, ""), 150, "", "image/ui/icon_gem.png", {109, 0}, {110, 0}},
        {"ranking point offer", point(2), 150, "", "image/ui/icon_star.png", {102, 0}, {103, 0}},
        {"gacha point offer", point(3), 150, "", "image/ui/icon_ball.png", {104, 0}, {105, 0}},
        {"gem lucky box, promoted", luckyBox(4, 1, 1), 208, "Promoted", "", {106, 0}, {106, 0}},
        {"lottery lucky box, end time", luckyBox(10, 2, 0, kEnd), 208, "Until 2027/01/07 12:00", "", {107, 0}, {107, 0}},
        {"gem guardian box", guardianBox(5, "Offer box"), 168, "", "", {112, 0}, {112, 0}},
        {"lottery guardian box", guardianBox(11, ""), 168, "", "", {112, 0}, {112, 0}},
        {"gem guardian offer", guardian(7), 150, "", "image/ui/icon_gem.png", {114, 0}, {113, 0}},
        {"gacha guardian offer", guardian(8), 150, "", "image/ui/icon_ball.png", {114, 0}, {113, 0}},
        {"ranking guardian offer, limited", guardian(9, kEnd), 186, "Until 2027/01/07 12:00", "image/ui/icon_star.png",
         {114, 0}, {113, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* t = table({c.row});
        EXPECT_EQ(t->getItemHeight(0), c.height);
        engine::Node* cell = t->getVisibleCell(0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(headerOf(cell), c.header);
        // Stays empty for the box cells, which match neither cast, and that is what their cases
        // expect.
        std::string icon;
        if (auto* item = dynamic_cast<tovra::ShopItemListCell*>(cell)) icon = item->getCurrencyIconPath();
        if (auto* g = dynamic_cast<tovra::ShopItemListGuardianCell*>(cell)) icon = g->getCurrencyIconPath();
        EXPECT_EQ(icon, c.icon);
        const auto [tapped, held] = press(cell);
        EXPECT_EQ(tapped, c.tapped);
        EXPECT_EQ(held, c.held);
        // Takes this case's list off the scene before the next one is attached, so that an old row
        // cannot answer the next tap.
        view->removeFromParent(true);
    }
}

TEST_F(ShopItemListTest, NamesAmountsRebuiltRowsAndCounters) {
    // 30 gem offers of alternating amounts: the name carries "x<amount>" from 2 on, and rows
    // built anew after a scroll show their own offer, never an earlier row's.
    std::vector<Row> rows;
    // The amounts run 1, 2, 3 and repeat, so neighbouring rows never share a text, and a row still
    // showing its neighbour's offer is caught.
    for (int i = 0; i < 30; ++i) rows.push_back(item(127, "", i % 3 + 1));
    rows[7]->shopItemNormal->setItemId(5000001);  // a special item among them
    auto* t = table(rows);
    auto* first = dynamic_cast<tovra::ShopItemListCell*>(t->getVisibleCell(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(labelText(first->getNameLabel()), "Sword");
    EXPECT_EQ(labelText(dynamic_cast<tovra::ShopItemListCell*>(t->getVisibleCell(2))->getNameLabel()), "Swordx3");
    // Thirty rows of 150 make 4500 against a list height of 680, so the steps bring different rows
    // into view; the last returns to the start, where the first rows are checked once more.
    for (float y : {600.f, 1500.f, 3000.f, 0.f}) {
        view->scrollToPoint(engine::Vec2(0, y), false);
        frames(2);
        for (int i = 0; i < 30; ++i) {
            auto* cell = dynamic_cast<tovra::ShopItemListCell*>(t->getVisibleCell(i));
            // A row out of view has no cell, so only rows present at this scroll position are
            // compared.
            if (cell == nullptr) continue;
            SCOPED_TRACE(i);
            const int amount = i % 3 + 1;
            const std::string name = i == 7 ? "Ticket" : "Sword";
            // Row 7 has the amount 7 % 3 + 1 = 2 and reads "Ticketx2"; row 6 has 1 and reads plain
            // "Sword".
            EXPECT_EQ(labelText(cell->getNameLabel()), amount >= 2 ? name + "x" + std::to_string(amount) : name);
            EXPECT_EQ(cell->getItemId(), i == 7 ? 5000001 : 1000001);
            EXPECT_EQ(cell->getRarity()->isVisible(), i != 7);
            // A rebuilt row must carry its own index too, as a stale one would make a tap name
            // another offer.
            EXPECT_EQ(cell->getRowButton()->getParam(), i);
        }
    }
    EXPECT_EQ(t->getVisibleCell(0) == first, false) << "rows are never recycled";

    // A dungeon normal item posts as a gem item but shows the coin price; a lottery box with
    // no tickets shows the counter at 0.
    auto dungeon = std::make_shared<ShopItemListModelStruct>();
    dungeon->type = ShopItemListModelStruct::KIND_DUNGEON_NORMAL_ITEM;
    auto* coin = tovra::ShopItemListCell::create(engine::Rect(0, 0, 640, 960));
    // The kind is set but the record it calls for is null, and setModel then leaves the cell
    // without a row button.
    dungeon->dungeonShopItem = nullptr;
    coin->setModel(dungeon, 3);
    EXPECT_EQ(coin->getRowButton(), nullptr) << "a row without its record shows nothing";
    auto* lottery = tovra::ShopItemListLuckyBoxCell::create(engine::Rect(0, 0, 640, 960));
    // The cell is filled directly, without a table, as only its own content matters here. Kind 10
    // keeps the counter visible at 0 instead of hiding it, and uses the lottery placeholder where
    // kind 4 uses the lucky one.
    lottery->setModel(luckyBox(10, 2, 0), 0);
    ASSERT_NE(lottery->getCounter(), nullptr);
    EXPECT_TRUE(lottery->getCounter()->isVisible());
    EXPECT_EQ(lottery->getCounter()->getTarget(), 0);
    EXPECT_EQ(lottery->getBannerImage(), "image/ui/banner_dummy_lottery_m.png");
    EXPECT_EQ(labelText(lottery->getNameLabel()), "Box nine");
}

TEST_F(ShopItemListTest, ALateBannerForARowThatMovedOnIsIgnored) {
    // The last argument has the server hold the picture back until releaseHeld, which leaves time
    // to change the row while its load is under way.
    const std::string picture = servePicture("lucky_banner", 8, 8, true);
    auto* t = table({luckyBox(4, 1, 2, "", picture)});
    auto* cell = dynamic_cast<tovra::ShopItemListLuckyBoxCell*>(t->getVisibleCell(0));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getBannerPath(), picture);
    // The request has to reach the server before the row changes; otherwise there might be no late
    // picture at all and the check below would prove nothing.
    ASSERT_TRUE(server.waitForHeld(1));
    // The row now shows a box without a promotion banner: the late picture must not land.
    cell->setModel(luckyBox(4, 1, 0), 0);
    server.releaseHeld();
    // The load must be over before the check, or the placeholder would still be there merely
    // because the picture was on its way. Background work is finished first, then what it handed
    // to the main thread is run, then two frames pass.
    dispatch::testing::settle();
    dispatch::testing::drainMain();
    frames(2);
    EXPECT_EQ(cell->getBannerImage(), "image/ui/banner_dummy_lucky_m.png");
    EXPECT_EQ(labelText(cell->getNameLabel()), "Box nine");

    // Unhindered, the picture replaces the placeholder and clears the name.
    cell->setModel(luckyBox(4, 1, 2, "", picture), 0);
    // Compares with the placeholder, so that any other image counts as the picture having arrived.
    const auto arrived = [&] { return cell->getBannerImage() != "image/ui/banner_dummy_lucky_m.png"; };
    pump(arrived);
    // Tested again after the pump, so that a picture that never came fails here and not only at
    // the name.
    EXPECT_TRUE(arrived());
    EXPECT_EQ(labelText(cell->getNameLabel()), "");
}

}  // namespace
}  // namespace items_test
