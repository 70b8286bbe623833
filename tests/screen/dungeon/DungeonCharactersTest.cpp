// The dungeon's characters over a real dungeon scene: the shop's offers and bag check, the
// buyer's sale (coins, items, the coin counter above each screen and back in the header) and
// the porter's price, gem shortage and paid sending through the loopback server.
#include <gtest/gtest.h>

#include <jansson.h>

#include <string>
#include <vector>

#include "app/Config.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "net/HttpHeaderUtil.h"
#include "master/MasterDataManager.h"
#include "master/MasterDungeonBuyerItemModel.h"
#include "master/MasterDungeonShopItemModel.h"
#include "master/MasterPriceModel.h"
#include "master/sample/SampleMasterData.h"
#include "model/RoomModel.h"
#include "model/UserItemModel.h"
#include "screen/dungeon/DungeonBuyerConfirmDialog.h"
#include "screen/dungeon/DungeonBuyerItemListState.h"
#include "screen/dungeon/DungeonBuyerState.h"
#include "screen/dungeon/DungeonPorterConfirmDialog.h"
#include "screen/dungeon/DungeonPorterItemListState.h"
#include "screen/dungeon/DungeonPorterState.h"
#include "screen/dungeon/DungeonShopItemListState.h"
#include "screen/dungeon/DungeonShopOpenDialog.h"
#include "screen/dungeon/DungeonShopState.h"
#include "screen/items/ItemGetDialog.h"
#include "screen/shop/ShopItemBuyDialog.h"
#include "screen/shop/ShopManager.h"
#include "platform/engine/EventDispatcher.h"
#include "tests/support/ListEdgeTaps.h"
#include "tests/support/ScreenDevices.h"
#include "road/RoadTap.h"
#include "ui/ToggleButton.h"
#include "tests/master/MasterFixture.h"
#include "tests/screen/dungeon/RunScreenFixture.h"
#include "tests/support/JsonHelpers.h"
#include "ui/ConfirmDialog.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/MessageButton.h"
#include "ui/MessageDialog.h"
#include "ui/MoneyPanel.h"
#include "ui/QuestDialog.h"
#include "tests/support/Taps.h"

namespace dungeon_scene_test {
namespace {

// The two group numbers must match the group_id values in the tables SetUp installs. Buyer group 5
// has two rows there, and the row of group 6 is present to show that other groups stay out.
constexpr int kShopGroup = 7;
constexpr int kBuyerGroup = 5;
// The weekday masks of the daily offers are read against this day: mask 4 is 1 << 2 and so is on
// for day 2, while mask 8 is 1 << 3 and is off. Changing the day means changing those masks too.
constexpr int kToday = 2;

// Runs a visitor's screens on top of the scene that RunScreenFixture builds. The tests push a
// visit or a dialog with push(), go through it with answerTop() or direct taps, then compare the
// run's coins and items, the top state and the recorded answer.
class DungeonCharactersTest : public RunScreenFixture {
protected:
    // Installs master data into the shared master, so whatever is replaced here has to be put back
    // by TearDown. The base set-up comes first because the scene and its run must exist before the
    // day is set.
    void SetUp() override {
        RunScreenFixture::SetUp();
        installTexts({{"txt_item_over", ""}, {"txt_empty_dungeon_buyer", ""}, {"hello", ""}, {"bye", "see you on #1#"}});
        // Two items the buyer pays for by selling price.
        auto items = tovra::SampleMasterData::table(tovra::MASTER_ITEM, 0);
        // Both items are sold at rate 50, and 99 is odd on purpose: 150 gives 75 and 99 gives
        // 49.5, which exposes the rounding. The rows are added to a copy of the sample table's
        // content, so the sample items 1 to 3 stay usable beside them.
        for (const auto& [id, coins] : std::vector<std::pair<int, int>>{{11, 150}, {12, 99}}) {
            json_t* row = json_pack("{s:i, s:i, s:i, s:i, s:i}", "id", id, "album_id", 100 + id, "type", 6, "max_level", 1,
                                    "selling_coins", coins);
            // json_object_set_new takes over the reference that json_pack created, so the row
            // needs no json_decref here.
            json_object_set_new(items.get(), std::to_string(id).c_str(), row);
        }
        ASSERT_TRUE(mastertest::sharedMaster()->installJsonData(tovra::MasterDataManager::getMasterTypeName(tovra::MASTER_ITEM), items));
        mastertest::installShared(tovra::MasterDataManager::getMasterTypeName(tovra::MASTER_DUNGEON_BUYER_ITEM), R"({
            "1": {"id": 1, "group_id": 5, "item_id": 11, "rate": 50},
            "2": {"id": 2, "group_id": 5, "item_id": 12, "rate": 50},
            "3": {"id": 3, "group_id": 6, "item_id": 1, "rate": 100}})");
        // Group 7: three normal offers, two daily ones for today (a weekday mask, a window), and
        // offers that are not on: another weekday, a closed window, unavailable.
        mastertest::installShared(tovra::MasterDataManager::getMasterTypeName(tovra::MASTER_DUNGEON_SHOP_ITEM), R"({
            "1": {"id": 1, "group_id": 7, "item_id": 1, "item_amount": 1, "level": 1, "price_coins": 10, "available": true},
            "2": {"id": 2, "group_id": 7, "item_id": 2, "item_amount": 1, "level": 1, "price_coins": 20, "available": true},
            "3": {"id": 3, "group_id": 7, "item_id": 3, "item_amount": 1, "level": 2, "price_coins": 30, "available": true},
            "4": {"id": 4, "group_id": 7, "item_id": 1, "item_amount": 1, "level": 1, "price_coins": 5, "available": true,
                  "weekday": 4},
            "5": {"id": 5, "group_id": 7, "item_id": 2, "item_amount": 1, "level": 1, "price_coins": 5, "available": true,
                  "start_time": "2001-01-01 00:00:00", "end_time": "2200-01-01 00:00:00"},
            "6": {"id": 6, "group_id": 7, "item_id": 3, "item_amount": 1, "level": 1, "price_coins": 5, "available": true,
                  "weekday": 8},
            "7": {"id": 7, "group_id": 7, "item_id": 3, "item_amount": 1, "level": 1, "price_coins": 5, "available": true,
                  "end_time": "2001-01-01 00:00:00"},
            "8": {"id": 8, "group_id": 7, "item_id": 3, "item_amount": 1, "level": 1, "price_coins": 5, "available": false}})");
        d()->setWhatDay(kToday);
    }
    // Puts the sample tables back, since the shared master outlives a single test. The checks are
    // EXPECT and not ASSERT: a failed ASSERT would return at once and skip both the remaining
    // tables and the base TearDown.
    void TearDown() override {
        for (int type : {tovra::MASTER_ITEM, tovra::MASTER_DUNGEON_BUYER_ITEM, tovra::MASTER_DUNGEON_SHOP_ITEM}) {
            EXPECT_TRUE(mastertest::sharedMaster()->installJsonData(tovra::MasterDataManager::getMasterTypeName(type),
                                                                    tovra::SampleMasterData::table(type, 0)));
        }
        RunScreenFixture::TearDown();
    }
    // Pushes a state, records the answer it closes with and waits for its entrance. The answer is
    // first reset to -1, so a test can tell "not closed yet" from a real answer such as 0, also
    // when several visits run in one test.
    template <class T>
    T* push(T* state) {
        answer = {-1, -1};
        StateManager::getInstance()->pushState(state, [this](State::StateEvent a) { answer = a; });
        seconds(0.6f);
        return state;
    }
    // The cast gives null when another kind of state is on top, so a null check on the result
    // doubles as a check of which screen is open. It tells the type only; where two screens share
    // a class the pointers must be compared as well.
    template <class T>
    static T* topAs() {
        return dynamic_cast<T*>(top());
    }
    // Answers the dialog on top by its button and lets it leave.
    static void answerTop(int event) {
        // The wait is bounded at 120 frames, so an entrance that never ends shows up as a failed
        // tap and not as a test that hangs.
        for (int i = 0; i < 120 && top()->isAnimating(); ++i) frames(1);  // its entrance locks the screen
        EXPECT_TRUE(test_support::tap(top(), event));
        seconds(0.8f);
    }
    // Makes n items with the ids "100", "101" and so on, which differ from one another and from
    // the two-digit ids used in the tests. Each is the sample item 1, as only the number of items
    // matters to the bag check.
    static std::vector<std::shared_ptr<tovra::UserItemModel>> carried(int n) {
        std::vector<std::shared_ptr<tovra::UserItemModel>> items;
        for (int i = 0; i < n; ++i) items.push_back(item(std::to_string(100 + i), 1));
        return items;
    }
    // Where the run's coin counter stands.
    engine::Node* coinCounterParent() const { return scene->getCoinPanel()->getParent(); }
    // An event of -1 means that the pushed state has not answered since push() was called.
    State::StateEvent answer{-1, -1};
};

// The heights follow from 150 for a row and 36 for a section's header: 2 * 150 + 36 = 336 and 3 *
// 150 + 36 = 486, which together make 822. A section without rows adds no header, so an empty shop
// has height 0.
TEST_F(DungeonCharactersTest, ShopContentHeightCountsRowsAndSectionHeaders) {
    struct Case {
        size_t daily, normal;
        int height;
    };
    for (const Case& c : {Case{2, 3, 822}, Case{0, 3, 486}, Case{2, 0, 336}, Case{0, 0, 0}}) {
        EXPECT_EQ(tovra::DungeonShopItemListState::contentHeight(c.daily, c.normal), c.height) << c.daily << "/" << c.normal;
    }
}

// Walks one visit from the greeting to the farewell. The greeting's answer 1234 opens the list,
// the same row is tapped first with a full bag and then with room, and closing the list leads
// through the farewell to the visit's own answer.
TEST_F(DungeonCharactersTest, TheShopListsTodaysOffersAndBuysTheTappedRowUnlessTheBagIsFull) {
    auto* visit = push(tovra::DungeonShopState::create(kShopGroup, 3, "hello", "bye"));
    ASSERT_NE(topAs<tovra::DungeonShopOpenDialog>(), nullptr);
    answerTop(1234);
    auto* list = topAs<tovra::DungeonShopItemListState>();
    ASSERT_NE(list, nullptr);
    // The offers are read from ShopManager only after the list has opened, so they are the ones
    // this visit selected. Of the eight rows of group 7, ids 6, 7 and 8 have to be missing.
    const auto daily = tovra::ShopManager::getInstance()->getDungeonDailyItemList();
    const auto normal = tovra::ShopManager::getInstance()->getDungeonNormalItemList();
    std::vector<int> dailyIds, normalIds;
    for (const auto& o : daily) dailyIds.push_back(o->getId());
    for (const auto& o : normal) normalIds.push_back(o->getId());
    EXPECT_EQ(dailyIds, (std::vector<int>{4, 5}));
    EXPECT_EQ(normalIds, (std::vector<int>{1, 2, 3}));
    EXPECT_FLOAT_EQ(list->getScrollView()->getScrollSize().height, 822.f);

    // The bag is filled while the list is already open, so this passes only if the bag is checked
    // at the tap and not just when the list is built.
    d()->setItems(carried(tovra::Config::DUNGEON_ITEM_SIZE));
    // The last argument is the row's index within its section, counted from 0, so 2 is the third
    // normal row.
    ASSERT_TRUE(test_support::tap(list, tovra::DungeonShopItemListState::EVENT_BUY_NORMAL, 2));
    auto* full = topAs<tovra::MessageDialog>();
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->getText(), "txt_item_over");
    StateManager::getInstance()->popState();
    frames(1);

    // Seven items leave room for the purchase, and the count of 8 checked further down comes from
    // these seven plus the bought one.
    d()->setItems(carried(7));
    d()->setCoins(100);
    ASSERT_TRUE(test_support::tap(list, tovra::DungeonShopItemListState::EVENT_BUY_NORMAL, 2));
    auto* buy = topAs<tovra::ShopItemBuyDialog>();
    ASSERT_NE(buy, nullptr);
    ASSERT_NE(buy->getDungeonOffer(), nullptr);
    EXPECT_EQ(buy->getDungeonOffer()->getId(), 3);  // the third normal row, whatever the daily ones
    answerTop(tovra::ShopItemBuyDialog::EVENT_BUY);
    // The coins go only when the item-obtained notice closes.
    auto* notice = topAs<tovra::ItemGetDialog>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(d()->getCoins(), 100);
    // The notice is closed through its own yes(), because that is the step that completes the
    // purchase: until then the run still holds 100 coins, and afterwards 100 - 30 = 70.
    notice->yes();
    seconds(0.8f);
    EXPECT_EQ(top(), list);
    EXPECT_EQ(d()->getCoins(), 70);
    ASSERT_EQ(d()->getItems().size(), 8u);

    // Closing the list: the farewell names the next floor, then the visit ends.
    answerTop(tovra::DungeonShopItemListState::EVENT_CLOSE);
    auto* farewell = topAs<tovra::QuestDialog>();
    ASSERT_NE(farewell, nullptr);
    ASSERT_FALSE(farewell->getPages().empty());
    // The 3 is the next floor given to create(), put in place of #1# in the "bye" text.
    EXPECT_EQ(farewell->getPages().front(), "see you on 3");
    StateManager::getInstance()->popState();
    frames(2);
    // The visit has closed itself by now, so its pointer is only compared and must not be
    // dereferenced.
    EXPECT_NE(top(), visit);
    EXPECT_EQ(answer.event, 0);
}

// The visitors get the same farewell text in each case, so the next floor alone decides: with 0
// the visit ends straight after the refusal, with 7 the farewell comes first. The answer is 0
// either way.
TEST_F(DungeonCharactersTest, DecliningAVisitSkipsTheListAndAFarewellNeedsANextFloor) {
    struct Case {
        bool buyer;
        int nextFloor;
        bool farewell;
    };
    for (const Case& c : {Case{false, 0, false}, Case{false, 7, true}, Case{true, 0, false}, Case{true, 7, true}}) {
        SCOPED_TRACE(std::string(c.buyer ? "buyer " : "shop ") + std::to_string(c.nextFloor));
        // The two create() calls return unrelated pointer types, so both branches are cast to
        // their common base State for the conditional expression to compile.
        State* visit = c.buyer ? static_cast<State*>(tovra::DungeonBuyerState::create(kBuyerGroup, c.nextFloor, "hello", "bye"))
                               : static_cast<State*>(tovra::DungeonShopState::create(kShopGroup, c.nextFloor, "hello", "bye"));
        push(visit);
        // 1235 is the refusing answer of the opening question, where 1234 accepts. Were the item
        // list opened after it, the depth check below would fail.
        answerTop(1235);
        if (c.farewell) {
            auto* farewell = topAs<tovra::QuestDialog>();
            ASSERT_NE(farewell, nullptr);
            EXPECT_EQ(farewell->getPages().front(), "see you on 7");
            StateManager::getInstance()->popState();
            frames(2);
        }
        // Depth 0 shows that neither the question, the farewell nor the visit itself is left above
        // the scene.
        EXPECT_EQ(StateManager::getInstance()->getDepth(), 0);
        EXPECT_EQ(answer.event, 0);
    }
    expectLocksReturned();
}

TEST_F(DungeonCharactersTest, TheBuyerPaysEachItemTruncatedByItself) {
    tovra::DungeonBuyerItemListState::Offers offers;
    // The offers are keyed by item id and hold group 5 only. Item 1 is offered in group 6 alone,
    // so it finds no entry here and adds nothing to the total.
    for (const auto& row : tovra::MasterDungeonBuyerItemModel::select(kBuyerGroup)) offers[row->getItemId()] = row;
    EXPECT_EQ(tovra::DungeonBuyerItemListState::saleTotal({item("1", 11), item("2", 12)}, offers), 124);  // 75 + 49
    EXPECT_EQ(tovra::DungeonBuyerItemListState::saleTotal({item("1", 12), item("2", 12)}, offers), 98);   // not 99
    EXPECT_EQ(tovra::DungeonBuyerItemListState::saleTotal({item("1", 1)}, offers), 0);                    // not taken
}

// Follows the coin counter as well as the sale. There is one counter node, which moves from the
// header to the list, on to the dialog and back, so its parent is checked after each change of
// screen; a missed return would leave the header without it.
TEST_F(DungeonCharactersTest, ASaleAddsCoinsRemovesItemsAndTheCounterStandsAboveEachScreen) {
    d()->setItems({item("21", 11), item("22", 12)});
    d()->setCoins(10);
    // The header is remembered before the visit starts, to compare it with the counter's parent
    // once the visit is over.
    engine::Node* header = scene->getHeader();
    ASSERT_EQ(coinCounterParent(), header);
    auto* visit = push(tovra::DungeonBuyerState::create(kBuyerGroup, 0, "hello", ""));
    ASSERT_NE(topAs<tovra::ConfirmDialog>(), nullptr);
    answerTop(tovra::ConfirmDialog::EVENT_YES);
    auto* list = topAs<tovra::DungeonBuyerItemListState>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(coinCounterParent(), list);
    EXPECT_FALSE(list->getOkButton()->getEnabled());

    // Ticking and unticking the same item by its row's check box leaves OK off again.
    for (auto [event, enabled] : {std::pair{4, true}, std::pair{5, false}, std::pair{4, true}}) {
        // The last argument is the carried item's id as a number, 21 for "21", not a row index or
        // the master item id. Event 4 is what the box posts when it gets ticked and event 5 when
        // it gets unticked.
        ASSERT_TRUE(test_support::tap(list, event, 21));
        frames(1);
        EXPECT_EQ(list->getOkButton()->getEnabled(), enabled);
    }
    ASSERT_TRUE(test_support::tap(list, tovra::DungeonBuyerItemListState::EVENT_CHECK, 22));
    frames(1);

    // A cancelled confirmation changes nothing.
    ASSERT_TRUE(test_support::tap(list, tovra::DungeonBuyerItemListState::EVENT_OK));
    seconds(0.6f);
    auto* confirm = topAs<tovra::DungeonBuyerConfirmDialog>();
    ASSERT_NE(confirm, nullptr);
    // Items 21 and 22 are the master items 11 and 12, so the total is 75 + 49 = 124.
    EXPECT_EQ(confirm->getTotalCoins(), 124);
    EXPECT_EQ(coinCounterParent(), confirm);
    answerTop(tovra::DungeonBuyerConfirmDialog::EVENT_NO);
    EXPECT_EQ(top(), list);
    EXPECT_EQ(coinCounterParent(), list);
    // The selection has to survive a refusal, because the sale below taps OK again without ticking
    // anything.
    EXPECT_EQ(list->getSelection(), (std::set<int>{21, 22}));
    EXPECT_EQ(d()->getItems().size(), 2u);
    EXPECT_EQ(d()->getCoins(), 10);

    // The sale: coins added, items gone, selection cleared, the empty caption.
    ASSERT_TRUE(test_support::tap(list, tovra::DungeonBuyerItemListState::EVENT_OK));
    seconds(0.6f);
    answerTop(tovra::DungeonBuyerConfirmDialog::EVENT_YES);
    // The 10 coins held before plus the total of 124.
    EXPECT_EQ(d()->getCoins(), 134);
    EXPECT_TRUE(d()->getItems().empty());
    seconds(0.5f);
    // The counter runs up to its new value over time, so the test compares the value it is heading
    // for and not the one being drawn.
    EXPECT_EQ(scene->getCoinPanel()->getTarget(), 134);  // counting where it stands
    ASSERT_EQ(top(), list);
    EXPECT_TRUE(list->getSelection().empty());
    EXPECT_FALSE(list->getOkButton()->getEnabled());
    EXPECT_TRUE(list->getListedItems().empty());
    // Having a parent shows that the caption is attached to the screen; its text alone would not
    // prove that.
    EXPECT_EQ(list->getCaption()->getParent() != nullptr, true);
    EXPECT_EQ(list->getCaption()->getString(), "txt_empty_dungeon_buyer");

    // The help list: one row per offer of the group, the counter above it and back.
    ASSERT_TRUE(test_support::tap(list, tovra::DungeonBuyerItemListState::EVENT_HELP));
    seconds(0.6f);
    auto* help = topAs<tovra::DungeonBuyerItemListState>();
    ASSERT_NE(help, nullptr);
    // The help is another instance of the list's own class, so topAs would also accept the old
    // list. Only this comparison proves that a new screen was opened.
    ASSERT_NE(help, list);
    EXPECT_EQ(help->getType(), tovra::DungeonBuyerItemListState::TYPE_HELP);
    // The bag is empty by now, so these two rows can only come from the offers of group 5.
    EXPECT_EQ(help->getListedItems().size(), 2u);
    EXPECT_EQ(help->getOkButton(), nullptr);
    EXPECT_EQ(coinCounterParent(), help);
    answerTop(tovra::DungeonBuyerItemListState::EVENT_CLOSE_HELP);
    EXPECT_EQ(coinCounterParent(), list);

    // Cancel: the counter back in the header, tag 3, and the visit ends (no farewell).
    answerTop(tovra::DungeonBuyerItemListState::EVENT_CANCEL);
    EXPECT_EQ(coinCounterParent(), header);
    EXPECT_EQ(header->getChildByTag(tovra::DungeonScene::TAG_COIN_PANEL), scene->getCoinPanel());
    // The visit closes by itself after its list has gone, which takes a frame or two.
    frames(2);
    EXPECT_NE(top(), visit);
    EXPECT_EQ(StateManager::getInstance()->getDepth(), 0);
    expectLocksReturned();
}

TEST_F(DungeonCharactersTest, ThePorterAsksForGemsUntilTheBalanceCoversThePrice) {
    // A client version the saved run may be resumed with.
    tovra::HttpHeaderUtil::setValues("3.1.0", "3.1.0", "13", "TestAgent/1", "client-key");
    // The header values are global. Clearing them in a destructor makes sure it also happens when
    // an ASSERT leaves the test early.
    struct VersionBack {
        ~VersionBack() { tovra::HttpHeaderUtil::setValues("", "", "", "", ""); }
    } versionBack;
    const int cost = tovra::MasterPriceModel::get("porter_cost");
    // With a price of 0 there would be no shortage to test, and the balance set below would be
    // negative.
    ASSERT_GT(cost, 0);
    // Four items are carried and three get ticked. Item 34 is the control: it must be absent from
    // the request and still be in the bag afterwards.
    d()->setItems({item("31", 1), item("32", 2), item("33", 3), item("34", 1)});
    // One gem less than three items cost, the largest balance that must still be refused.
    tovra::UserDataManager::getInstance()->setTotalGems(3 * cost - 1);
    auto* visit = push(tovra::DungeonPorterState::create());
    ASSERT_NE(topAs<tovra::ConfirmDialog>(), nullptr);
    answerTop(tovra::ConfirmDialog::EVENT_YES);
    auto* list = topAs<tovra::DungeonPorterItemListState>();
    ASSERT_NE(list, nullptr);
    // The boxes are ticked out of order on purpose: the dialog is expected to list 31, 32, 33
    // whatever the order of ticking.
    for (int id : {33, 31, 32}) {  // each row's check box
        ASSERT_TRUE(test_support::tap(list, tovra::DungeonPorterItemListState::EVENT_CHECK, id));
        frames(1);
    }
    ASSERT_TRUE(test_support::tap(list, tovra::DungeonPorterItemListState::EVENT_OK));
    seconds(0.6f);
    auto* confirm = topAs<tovra::DungeonPorterConfirmDialog>();
    ASSERT_NE(confirm, nullptr);
    // This reference keeps the dialog alive after it leaves the stack, because isSending() is
    // still called on it once the request is done.
    const engine::RefPtr<State> keep(confirm);
    EXPECT_EQ(confirm->getPrice(), 3 * cost);
    std::vector<std::string> ids;
    for (const auto& it : confirm->getItems()) ids.push_back(it->getUserItemId());
    EXPECT_EQ(ids, (std::vector<std::string>{"31", "32", "33"}));

    // Short of gems: only the gem purchase (the scene opens it; it may ask for its own list),
    // no porter body sent.
    auto porterRequests = [&] {
        // Only porter requests are counted, since the gem purchase may send requests of its own
        // and the server's total would then rise as well.
        int count = 0;
        for (const auto& r : server.requests()) count += r.action == "dungeon/porter";
        return count;
    };
    const int porterBefore = porterRequests();
    // A plain tap is used here and not answerTop, because the dialog is expected to stay open
    // below the gem purchase.
    ASSERT_TRUE(test_support::tap(confirm, tovra::DungeonPorterConfirmDialog::EVENT_YES));
    frames(2);
    EXPECT_EQ(porterRequests(), porterBefore);
    // The states above the dialog are then popped one by one. The depth test in that loop ends it
    // should the dialog no longer be on the stack, and the ASSERT after it reports that.
    EXPECT_NE(top(), confirm);  // the gem purchase above it
    while (top() != confirm && StateManager::getInstance()->getDepth() > 0) StateManager::getInstance()->popState();
    frames(1);
    ASSERT_EQ(top(), confirm);

    // Gems bought meanwhile (a block update): the balance shown follows.
    ASSERT_TRUE(tovra::UserDataManager::getInstance()->updateInfos(
        tovra::UserDataManager::getInstance()->getUid(),
        testsupport::parseJson("{\"gems\": [{\"operation\": \"update\", \"data\": {\"total\": " + std::to_string(3 * cost + 1) +
                               ", \"charged\": 0, \"free\": " + std::to_string(3 * cost + 1) + "}}]}")));
    pump([] { return tovra::UserDataManager::getInstance()->getTotalGems() > 0; }, 30);
    frames(2);
    // The dialog was built with 3 * cost - 1 gems and now has to show two more, without being
    // reopened.
    EXPECT_EQ(confirm->getShownGems(), 3 * cost + 1);

    // Paid: one porter body with the price and the ticked items; (3, 0) to the list.
    server.queueAnswer("dungeon/porter", Answer::json("{}"));
    // The same open dialog is tapped again, so the payment must be judged by the new balance and
    // not by the one it was opened with.
    ASSERT_TRUE(test_support::tap(confirm, tovra::DungeonPorterConfirmDialog::EVENT_YES));
    pump([&] { return !confirm->isSending(); });
    seconds(1.f);
    // The whole list is gone through because other requests may stand before or after the
    // porter's; exactly one of them must be a porter request.
    const auto requestsNow = server.requests();
    int porterBodies = 0;
    for (const auto& r : requestsNow) {
        if (r.action != "dungeon/porter") continue;
        ++porterBodies;
        auto body = testsupport::parseJson(r.body);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(json_integer_value(json_object_get(body.get(), "paying_gems")), 3 * cost);
        // The item list is searched as text, so the test fixes which ids are sent but neither
        // their order nor the shape of an entry.
        const std::string sent = testsupport::dumpJson(json_object_get(body.get(), "porter_items"));
        for (const char* id : {"31", "32", "33"}) EXPECT_NE(sent.find(id), std::string::npos) << sent;
        EXPECT_EQ(sent.find("34"), std::string::npos);
    }
    EXPECT_EQ(porterBodies, 1);
    // The list got (3, 0): its success message follows.
    pump([] { return dynamic_cast<tovra::MessageDialog*>(top()) != nullptr; });
    EXPECT_NE(dynamic_cast<tovra::MessageDialog*>(top()), nullptr);
    ASSERT_EQ(d()->getItems().size(), 1u);
    EXPECT_EQ(d()->getItems()[0]->getUserItemId(), "34");
    // Once the porter is paid, his room counts as an ordinary empty one.
    EXPECT_EQ(roomAt(0, 0)->getType(), tovra::ROOM_TYPE_NONE);
    // What the run saved reads back through its resume.
    d()->setItems({});
    // The bag was emptied in memory just before, so item 34 can only come back from the saved run.
    // This also shows that the save was made after the three items were taken out.
    d()->autoLoad();
    ASSERT_EQ(d()->getItems().size(), 1u);
    EXPECT_EQ(d()->getItems()[0]->getUserItemId(), "34");
    ASSERT_NE(d()->getCurrentRoom(), nullptr);
    EXPECT_EQ(d()->getCurrentRoom()->getType(), tovra::ROOM_TYPE_NONE);
    (void)visit;
}

// The dialog is pushed directly, without the visit and its list, so the answer recorded is the
// dialog's own: 0 here, where a successful sending gives 3. Items and gems must both be unchanged.
TEST_F(DungeonCharactersTest, AFailedPorterRequestClosesWithoutSendingAndKeepsTheRun) {
    d()->setItems({item("31", 1), item("32", 2)});
    tovra::UserDataManager::getInstance()->setTotalGems(1000);
    auto* confirm = push(tovra::DungeonPorterConfirmDialog::create({"31"}));
    ASSERT_NE(confirm, nullptr);
    // The error is queued before the tap, so that it is there when the request arrives.
    server.queueAnswer("dungeon/porter", Answer::errorList("E1", 500));
    ASSERT_TRUE(test_support::tap(confirm, tovra::DungeonPorterConfirmDialog::EVENT_YES));
    // The request's own handling shows the error; its closing lets the dialog close.
    pump([] { return dynamic_cast<tovra::MessageDialog*>(top()) != nullptr; });
    // Popping the error message is what lets the dialog go on and close, so waiting for the answer
    // without this step would get nowhere.
    StateManager::getInstance()->popState();
    pump([this] { return answer.event != -1; });
    EXPECT_EQ(answer.event, 0);
    EXPECT_EQ(d()->getItems().size(), 2u);
    EXPECT_EQ(tovra::UserDataManager::getInstance()->getTotalGems(), 1000);
}

}  // namespace
// On every device the visitors' lists take taps on their rows exactly where the list shows
// them: on the band of the lowest row above the list's lower edge, not on its hidden part.
class DungeonListsOnDevices : public DungeonCharactersTest, public test_support::OnDevices {
protected:
    // The device is chosen before the base set-up, because the scene built there has to be laid
    // out for that device's screen.
    void SetUp() override {
        test_support::useDevice(GetParam());
        DungeonCharactersTest::SetUp();
    }
    static bool isCheckBox(const ::Button* b) { return dynamic_cast<const tovra::ToggleButton*>(b) != nullptr; }
    // Builds a filter that accepts buttons posting one of the given events. The lambda captures
    // the events by value, since it is used after this function has returned and its parameter is
    // gone.
    static std::function<bool(const ::Button*)> posting(std::vector<int> events) {
        return [events](const ::Button* b) {
            const int e = tovra::RoadTap::eventOf(b);
            return std::find(events.begin(), events.end(), e) != events.end();
        };
    }
};

TEST_P(DungeonListsOnDevices, ShopRowsBuyOnlyWhereTheyShow) {
    push(tovra::DungeonShopState::create(kShopGroup, 3, "hello", "bye"));
    answerTop(1234);
    auto* list = topAs<tovra::DungeonShopItemListState>();
    ASSERT_NE(list, nullptr);
    // Room in the bag and 100 coins, more than the dearest offer at 30, so that a tap on any row
    // can lead to the buying dialog.
    d()->setItems(carried(7));
    d()->setCoins(100);
    // Whichever row ends up at the edge may be a daily or a normal one, so the filter accepts the
    // buy events of both sections.
    const auto edge = test_support::placeAtLowerEdge(
        list->getScrollView(), posting({tovra::DungeonShopItemListState::EVENT_BUY_DAILY, tovra::DungeonShopItemListState::EVENT_BUY_NORMAL}));
    ASSERT_TRUE(edge.failure.empty()) << edge.failure;
    // The point below the list is tapped first, while the list is still on top. After the tap
    // inside, the buying dialog would cover it and the check would prove nothing.
    EXPECT_NE(test_support::tapReading(edge.outside).outcome.claimedBy, edge.button) << "below the list";
    seconds(0.6f);
    EXPECT_EQ(top(), list);
    const auto inside = test_support::tapReading(edge.inside);
    EXPECT_EQ(inside.outcome.claimedBy, edge.button) << "on the row's band";
    seconds(0.6f);
    EXPECT_NE(topAs<tovra::ShopItemBuyDialog>(), nullptr);
}

TEST_P(DungeonListsOnDevices, BuyerRowsTickOnlyWhereTheyShow) {
    std::vector<std::shared_ptr<tovra::UserItemModel>> items;
    // Items 11 and 12 alternate because the buyer lists only what his group offers. Twelve of them
    // make a list long enough to have a row at its lower edge.
    for (int i = 0; i < 12; ++i) items.push_back(item(std::to_string(40 + i), 11 + i % 2));
    d()->setItems(items);
    push(tovra::DungeonBuyerState::create(kBuyerGroup, 0, "hello", ""));
    answerTop(tovra::ConfirmDialog::EVENT_YES);
    auto* list = topAs<tovra::DungeonBuyerItemListState>();
    ASSERT_NE(list, nullptr);
    const auto edge = test_support::placeAtLowerEdge(test_support::firstScrollView(list), isCheckBox);
    ASSERT_TRUE(edge.failure.empty()) << edge.failure;
    // The static cast is valid because isCheckBox lets only toggle buttons through, and an empty
    // failure was asserted before.
    auto* box = static_cast<tovra::ToggleButton*>(edge.button);
    EXPECT_NE(test_support::tapReading(edge.outside).outcome.claimedBy, box) << "below the list";
    frames(1);
    // Besides who claimed the touch, the state is checked: neither the box nor the OK button,
    // which depends on the selection, may have changed.
    EXPECT_FALSE(box->getIsToggled());
    EXPECT_FALSE(list->getOkButton()->getEnabled());
    // The row's long-press area lets touches through: the box claims the touch after it.
    test_support::tapReading(edge.inside);
    // More than one node can claim this touch, so the box is looked for among the claimers of
    // touch 0 and not expected to be the one reported as claimedBy.
    const auto claimers = engine::Director::instance()->eventDispatcher()->lastBegan(0).claimers;
    EXPECT_NE(std::find(claimers.begin(), claimers.end(), box), claimers.end()) << "on the row's band";
    frames(1);
    EXPECT_TRUE(box->getIsToggled());
    EXPECT_TRUE(list->getOkButton()->getEnabled());
}

TEST_P(DungeonListsOnDevices, PorterRowsTickOnlyWhereTheyShow) {
    std::vector<std::shared_ptr<tovra::UserItemModel>> items;
    // The porter takes any of these items, so the sample items 1 to 3 are used in turn and the
    // buyer's offers play no part.
    for (int i = 0; i < 12; ++i) items.push_back(item(std::to_string(60 + i), 1 + i % 3));
    d()->setItems(items);
    push(tovra::DungeonPorterState::create());
    answerTop(tovra::ConfirmDialog::EVENT_YES);
    auto* list = topAs<tovra::DungeonPorterItemListState>();
    ASSERT_NE(list, nullptr);
    const auto edge = test_support::placeAtLowerEdge(test_support::firstScrollView(list), isCheckBox);
    ASSERT_TRUE(edge.failure.empty()) << edge.failure;
    auto* box = static_cast<tovra::ToggleButton*>(edge.button);
    EXPECT_NE(test_support::tapReading(edge.outside).outcome.claimedBy, box) << "below the list";
    frames(1);
    EXPECT_FALSE(box->getIsToggled());
    // Unlike in the buyer's list, the box itself is reported as the claimer here, so claimedBy can
    // be compared directly.
    EXPECT_EQ(test_support::tapReading(edge.inside).outcome.claimedBy, box) << "on the row's band";
    frames(1);
    EXPECT_TRUE(box->getIsToggled());
}

// Runs each of the three tests above once per device, with deviceName supplying the name that
// tells which device a failure belongs to.
INSTANTIATE_TEST_SUITE_P(Devices, DungeonListsOnDevices, test_support::allDevices(), test_support::deviceName);

}  // namespace dungeon_scene_test
