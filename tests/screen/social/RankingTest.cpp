// The ranking rows and the ranking screen: what a row shows for each kind of row, the detail
// button's id threshold, a late friend picture dropped by a recycled row, and the screen's tabs
// against the loopback game server ("ranking/get", "tower/info") and the platform's friends
// ranking answered through the provider's callback slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/LoadingState.h"
#include "bridge/kivo/KivoAuthProvider.h"
#include "manager/DuelManager.h"
#include "manager/SocialManager.h"
#include "model/FriendModel.h"
#include "model/PlayerModel.h"
#include "model/RankingPlayerModel.h"
#include "model/SocialRankingPlayerModel.h"
#include "platform/base/LogRecorder.h"
#include "platform/engine/Image.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "screen/items/EquipmentState.h"
#include "screen/social/CentralTowerRankingState.h"
#include "screen/social/RankingListTable.h"
#include "screen/social/ShareState.h"
#include "screen/social/SocialRankingListTable.h"
#include "tests/screen/social/SocialFixture.h"
#include "tests/support/ListEdgeTaps.h"
#include "tests/support/ScreenDevices.h"
#include "tests/support/Taps.h"
#include "tests/support/TempDir.h"
#include "ui/CommonButton.h"
#include "ui/FastScrollView.h"
#include "ui/MoneyPanel.h"
#include "ui/ScreenButton.h"
#include "ui/TabBar.h"

namespace tovra::social_test {
namespace {

// The social id ties a player to a cached friend: a row whose player carries "mb" shows the friend
// cached under that mid. Title key 0 stands for a player with no title to show.
std::shared_ptr<PlayerModel> player(const std::string& id, const std::string& name, const std::string& socialId = "",
                                    int titleKey = 0) {
    auto p = PlayerModel::createWithInit();
    p->setId(id);
    p->setName(name);
    p->setSocialId(socialId);
    p->setTitleKey(titleKey);
    return p;
}

// The fixed 12 and 30 come out as "12F  Lv.30" in a row. The name is built from the id, so id "7"
// is called "P7".
std::shared_ptr<RankingPlayerModel> row(const std::string& id, int rank, int score = 10) {
    return RankingPlayerModel::createWithData(id, score, rank, 12, 30, player(id, "P" + id));
}

// Holds what the row tests and the screen tests share: the texts, a login that is not a guest's,
// and pictures served from the loopback server.
class RankingTest : public SocialFixture {
protected:
    // The base SetUp has to run first, since it starts the world that the texts and the login
    // state are put into.
    void SetUp() override {
        SocialFixture::SetUp();
        mastertest::installShared("game_text", R"({
            "txt_ranking": {"id": "txt_ranking", "text_ja": "Ranking"},
            "txt_tower_central": {"id": "txt_tower_central", "text_ja": "Central"},
            "txt_tower_underground": {"id": "txt_tower_underground", "text_ja": "Under"},
            "txt_tower_duel": {"id": "txt_tower_duel", "text_ja": "Duel"},
            "txt_empty_ranking": {"id": "txt_empty_ranking", "text_ja": "Nobody yet"},
            "txt_need_login_for_friend_list": {"id": "txt_need_login_for_friend_list", "text_ja": "Log in"},
            "txt_top": {"id": "txt_top", "text_ja": "Top"},
            "txt_myself": {"id": "txt_myself", "text_ja": "Me"},
            "txt_friends": {"id": "txt_friends", "text_ja": "Friends"}})");
        // Login type 0 counts as logged in and 1 as a guest. The friends tab test switches the
        // provider to 1, so each test sets it back to 0 here rather than rely on what ran before.
        if (auto p = vek::KivoAuthProvider::getKivoProvider()) p->parseLoginModel(R"({"loginType":0})");
    }
    // A real PNG of that width served at "/pics/<name>/small"; its platform picture address.
    std::string servePicture(const std::string& name, int width) {
        // The returned address leaves out "/small" because the cell appends it when it asks for
        // the picture. The width is the picture's mark: tests tell two pictures apart by the width
        // of the sprite they end up in.
        const std::string file = dir.path() + "/" + name + ".png";
        EXPECT_TRUE(engine::Image(width, 4).writePng(file));
        std::ifstream in(file, std::ios::binary);
        // The extra parentheses around the first iterator keep this from being read as a function
        // declaration.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        server.putFile("/pics/" + name + "/small", bytes);
        return server.baseUrl() + "pics/" + name;
    }
    // The values are joined into the JSON without escaping, so they must hold no quotes or
    // backslashes. The friend enters through the same call that stores a page of friends, which
    // makes it findable by mid afterwards.
    void cacheFriend(const std::string& mid, const std::string& name, const std::string& pictureUrl) {
        const auto contacts = testsupport::parseJson("[{\"mid\":\"" + mid + "\",\"displayName\":\"" + name +
                                                     "\",\"pictureUrl\":\"" + pictureUrl + "\"}]");
        ASSERT_TRUE(SocialManager::getInstance()->storeFriendPage(true, contacts.get()));
    }
    template <class T>
    static T* tag(engine::Node* n, int t) {
        // Gives null both when no child has the tag and when the child is of another type, so a
        // wrong tag and a wrong class look alike to the caller.
        return dynamic_cast<T*>(n->getChildByTag(t));
    }
    // Returns void because ASSERT_TRUE can only be used in such a function. A failure here ends
    // this helper, not the test that called it.
    static void finishPictures() { ASSERT_TRUE(dispatch::testing::settle()); }
    testsupport::TempDir dir;
};

// Each case builds a fresh cell, so nothing can carry over from the case before. The second half
// reuses one cell on purpose, to see that a new model takes back what the previous one showed.
TEST_F(RankingTest, RowsShowWhatTheirKindCarries) {
    const engine::Rect clip(0, 0, 612, 640);
    struct Case {
        std::string id;
        bool down;
        int type;
        int titleKey;
        std::string floor;
        bool detail;
        bool score;
    };
    // 99999999 and 100000000 lie on both sides of the detail button's threshold. 2147483648 is one
    // more than a 32-bit int can hold, and the empty id has no number at all. The down flag turns
    // "12F" into "B12F", and the type decides whether the score panel shows.
    const Case cases[] = {
        {"99999999", false, RankingListCell::TYPE_COIN, 0, "12F  Lv.30", false, true},
        {"100000000", true, RankingListCell::TYPE_DAMAGE, 0, "B12F  Lv.30", true, true},
        {"2147483648", false, RankingListCell::TYPE_NONE, 0, "12F  Lv.30", false, false},  // does not fit an int
        {"", false, RankingListCell::TYPE_COIN, 0, "12F  Lv.30", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // One recorder per case, so that the warning looked for at the end of the loop body can
        // only come from this case's id.
        platform::testing::LogRecorder log;
        RankingListCell* cell = RankingListCell::create(clip, c.type);
        ASSERT_NE(cell, nullptr);
        root->addChild(cell);
        cell->setModel(RankingPlayerModel::createWithData(c.id, 77, 3, 12, 30, player(c.id, "Ann")), c.down);
        EXPECT_EQ(tag<engine::Label>(cell, RankingListCell::TAG_NAME)->getString(), "3. Ann");
        EXPECT_EQ(tag<engine::Label>(cell, RankingListCell::TAG_FLOOR)->getString(), c.floor);
        auto* detail = tag<CommonButton>(cell, RankingListCell::TAG_DETAIL);
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->isVisible(), c.detail);
        // The parameter is set even where the button stays hidden: "99999999" gives 99999999. An
        // id that cannot be used, too large or empty, gives 0.
        EXPECT_EQ(detail->getParam(), c.detail ? 100000000 : (c.id == "99999999" ? 99999999 : 0));
        // The avatar is a second way to the same player, so its tap area must follow the detail
        // button's visibility. It hangs below the figure, not directly below the cell.
        EXPECT_EQ(tag<engine::Node>(cell, RankingListCell::TAG_FIGURE)
                      ->getChildByTag(RankingListCell::TAG_AVATAR_TAP)
                      ->isVisible(),
                  c.detail);
        EXPECT_EQ(tag<MoneyPanel>(cell, RankingListCell::TAG_SCORE)->isVisible(), c.score);
        // Only the id that overflows is logged; the empty one becomes 0 silently.
        EXPECT_EQ(log.contains("does not fit"), c.id == "2147483648");
    }

    // Own row highlighted; a title shown only without a cached friend; no model: default figure.
    m()->setUid("555000111");
    RankingListCell* cell = RankingListCell::create(clip, RankingListCell::TYPE_COIN);
    root->addChild(cell);
    // The id equals the uid set above, which is what lights the highlight. Title key 0 and an
    // empty social id leave neither a title nor a friend to show.
    cell->setModel(RankingPlayerModel::createWithData("555000111", 1, 1, 1, 1, player("555000111", "Me", "", 0)), false);
    EXPECT_TRUE(tag<engine::Node>(cell, RankingListCell::TAG_HIGHLIGHT)->isVisible());
    EXPECT_FALSE(tag<engine::Node>(cell, RankingListCell::TAG_TITLE)->isVisible());
    // The same cell now gets another player's row without a player model. The highlight has to go
    // out again, and the missing model must not break the name.
    cell->setModel(RankingPlayerModel::createWithData("7", 1, 2, 1, 1, nullptr), false);
    EXPECT_FALSE(tag<engine::Node>(cell, RankingListCell::TAG_HIGHLIGHT)->isVisible());
    // The expected name is read from a freshly made model, so the check follows the default name
    // instead of repeating it. The rank prefix stays.
    EXPECT_EQ(tag<engine::Label>(cell, RankingListCell::TAG_NAME)->getString(),
              "2. " + PlayerModel::createWithInit()->getName());
}

// Two friends with pictures 10 and 20 wide pass through one cell. The model is changed before the
// first picture has been waited for, as happens when a list recycles a row while scrolling.
TEST_F(RankingTest, FriendRowsCutTheirNameAndDropALatePicture) {
    const std::string a = servePicture("a", 10);
    const std::string b = servePicture("b", 20);
    cacheFriend("ma", "Alpha", a);
    cacheFriend("mb", "Beta", b);

    SocialRankingListCell* cell = SocialRankingListCell::create(SocialRankingListCell::TYPE_COIN);
    root->addChild(cell);
    const std::string longName(40, 'x');
    auto friendA = FriendModel::createFromJsonString("{\"mid\":\"ma\",\"displayName\":\"" + longName +
                                                     "\",\"pictureUrl\":\"" + a + "\"}");
    // The name comes from the model handed in, not from the cache, where "ma" is called Alpha.
    // With rank 12 the prefix "12. " takes 4 columns, which leaves 23 of the 40 letters within the
    // limit of 27.
    cell->setModel(SocialRankingPlayerModel::createWithData("ma", 5, 12, friendA), false);
    // Cut to at most 27 display columns, nothing appended.
    const std::string shown = tag<engine::Label>(cell, SocialRankingListCell::TAG_NAME)->getString();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // an appended ellipsis would fail it. An empty text would pass, which is why a lower bound on
    // the length follows.
    EXPECT_EQ(("12. " + longName).rfind(shown, 0), 0u);
    // The size counts bytes, which equals columns here because the whole text is ASCII.
    EXPECT_LE(shown.size(), 27u);
    EXPECT_GE(shown.size(), 26u);
    EXPECT_FALSE(tag<engine::Node>(cell, SocialRankingListCell::TAG_HIGHLIGHT)->isVisible());
    auto friendB = SocialManager::getInstance()->getMyGameFriendCache("mb");
    ASSERT_NE(friendB, nullptr);
    // No frame is run and nothing is waited for since A's model was set, so A's picture may still
    // be on its way when B takes over the cell.
    cell->setModel(SocialRankingPlayerModel::createWithData("mb", 5, 1, friendB), false);
    EXPECT_EQ(cell->getExpectedPictureUrl(), b + "/small");
    // Everything outstanding must be finished before the width is read, otherwise an answer for A
    // could still arrive after the check and go unnoticed.
    finishPictures();
    auto* picture = tag<engine::Sprite>(cell, SocialRankingListCell::TAG_PICTURE);
    EXPECT_FLOAT_EQ(picture->getContentSize().width, 20.f) << "B's picture, never A's late one";
    // The own row: no friend, highlighted.
    cell->setModel(SocialRankingPlayerModel::createWithData("me", 5, 2, nullptr), false);
    EXPECT_TRUE(tag<engine::Node>(cell, SocialRankingListCell::TAG_HIGHLIGHT)->isVisible());

    // A ranking row of a cached friend shows the friend, not the title.
    RankingListCell* rowCell = RankingListCell::create(engine::Rect(0, 0, 612, 640), RankingListCell::TYPE_COIN);
    root->addChild(rowCell);
    // The social id "mb" leads to the cached Beta. Title key 4 is not 0, so the hidden title below
    // is due to the friend and not to a player without a title.
    rowCell->setModel(RankingPlayerModel::createWithData("9", 1, 1, 1, 1, player("9", "Bee", "mb", 4)), false);
    EXPECT_TRUE(tag<engine::Node>(rowCell, RankingListCell::TAG_FRIEND_PICTURE)->isVisible());
    EXPECT_EQ(tag<engine::Label>(rowCell, RankingListCell::TAG_FRIEND_NAME)->getString(), "Beta");
    EXPECT_FALSE(tag<engine::Node>(rowCell, RankingListCell::TAG_TITLE)->isVisible());
}

// Adds the opening of the ranking screen and real taps on its tabs. The tab indexes used
// throughout are 0 for top, 1 for myself and 2 for friends.
class RankingScreenTest : public RankingTest {
protected:
    // A second of frames passes before the screen is handed back, so that callers can tap it
    // straight away. Tests call this several times without closing the earlier screen and from
    // then on work with the newest one.
    CentralTowerRankingState* openScreen(TowerType type, const CentralTowerRankingState::Rows& rows,
                                         bool share = false) {
        auto* s = CentralTowerRankingState::create(type, 0, rows, 4, share);
        open(s);
        run(1.f);
        return s;
    }
    // Reads the ranks in the order the table's model holds them, so comparing the result with a
    // list also checks the sorting.
    static std::vector<int> ranks(RankingListTable* t) {
        std::vector<int> out;
        for (const auto& r : t->getModel()) out.push_back(r->getRank());
        return out;
    }
    // A finger on the tab's label; the tab strip must take it and select the tab.
    [[nodiscard]] static ::testing::AssertionResult select(CentralTowerRankingState* s, int tab) {
        // The result is returned instead of asserted because some callers need the tap to fail,
        // for example while a request locks the input. The selected index is checked as well,
        // since a tap can be taken without the tab changing.
        TabBar* tabs = s->getTabs();
        if (auto tapped = test_support::tapCell(tabs, tabs->getTab(tab)); !tapped) return tapped << " (tab " << tab << ")";
        if (tabs->getSelectedIndex() != tab) {
            return ::testing::AssertionFailure() << "tab " << tab << " tapped, tab " << tabs->getSelectedIndex()
                                                 << " selected";
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(RankingScreenTest, MyselfRowsSortedAndScrolledToTheOwnRowClampedAtTheEnd) {
    m()->setUid("3");
    CentralTowerRankingState::Rows rows;
    // Handed over as 3, 1, 2, so the order 1, 2, 3 checked below can only come from the screen's
    // own sorting.
    for (int r : {3, 1, 2}) rows.push_back(row(std::to_string(r), r));
    auto* s = openScreen(TOWER_TYPE_CENTRAL, rows);
    EXPECT_EQ(ranks(s->getRankingTable()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(s->getWindowNode()->getChildByTag(CentralTowerRankingState::TAG_EMPTY)->isVisible(), false);
    EXPECT_EQ(dynamic_cast<engine::Label*>(s->getWindowNode()->getChildByTag(CentralTowerRankingState::TAG_TITLE))
                  ->getString(),
              "\"Central\" Ranking");

    // Twenty rows: the own row 5 stands at the top; the row 18 leaves the list at its end.
    CentralTowerRankingState::Rows many;
    // Id and rank are equal, and the row of rank r has index r - 1 in the list.
    for (int r = 1; r <= 20; ++r) many.push_back(row(std::to_string(r), r));
    s->setModel(many, false);
    auto* view = s->getListView();
    const float viewH = view->getContentSize().height;
    const float scrollH = view->getScrollSize().height;
    // A list that fits into its view could not scroll, and both position checks below would say
    // nothing.
    ASSERT_GT(scrollH, viewH);
    s->scrollAt(5);
    run(0.2f);
    // With the first row at the top the layer stands at viewH - scrollH, and each row scrolled
    // past raises it by one row height. The index counts from 0, so 5 leaves five rows above the
    // view.
    EXPECT_FLOAT_EQ(view->getScrollLayer()->getPositionY(), viewH - scrollH + 5 * RankingListCell::HEIGHT);
    s->scrollAt(18);
    run(0.2f);
    // Only indexes 18 and 19 would be left from there down, too few to fill the view. The position
    // therefore stops at 0, where the lower end of the layer meets the lower end of the view.
    EXPECT_FLOAT_EQ(view->getScrollLayer()->getPositionY(), 0.f);

    // An empty list shows the notice.
    auto* empty = openScreen(TOWER_TYPE_UNDERGROUND, {});
    EXPECT_TRUE(empty->getWindowNode()->getChildByTag(CentralTowerRankingState::TAG_EMPTY)->isVisible());
    // The underground tower counts its floors downwards, so its table must pass the down flag that
    // puts the "B" before the floor.
    EXPECT_TRUE(empty->getRankingTable()->getIsDown());
}

// Follows the loaded flag of the top tab: it stays off after a failure, so the tab asks again, and
// turns on after any success, even one without rows.
TEST_F(RankingScreenTest, TopTabAsksOnceAndFallsBackToMyselfOnFailure) {
    // The single myself row has rank 2, a rank missing from the top answer below, so the rows show
    // which list is on display.
    auto* s = openScreen(TOWER_TYPE_CENTRAL, {row("1", 2)});
    server.queueAnswer("ranking/get", Answer::errorList("30100001"));
    ASSERT_TRUE(select(s, 0));
    // Nothing has pumped the answer yet, so the request is still open and the tap must not get
    // through.
    EXPECT_FALSE(select(s, 0)) << "the request in flight locks the screen";
    closeMessage();
    ASSERT_TRUE(pump([&] { return inputOn(); }));
    EXPECT_EQ(countOf("ranking/get"), 1u);
    EXPECT_FALSE(s->getTopLoaded());
    // After the failure the table holds the myself rows again, although the tab strip has not
    // moved back.
    EXPECT_EQ(ranks(s->getRankingTable()), (std::vector<int>{2}));

    // The strip still shows top, and a tap on the selected tab changes nothing: the player picks
    // myself, then top again, which asks again.
    server.queueAnswer("ranking/get", Answer::json(R"({"ranking_list":[{"user_id":"8","rank":9},{"user_id":"7","rank":1}]})"));
    ASSERT_TRUE(select(s, 1));
    EXPECT_EQ(countOf("ranking/get"), 1u);
    ASSERT_TRUE(select(s, 0));
    ASSERT_TRUE(pump([&] { return s->getTopLoaded(); }));
    // Both bodies go through the same sorting, so the order of the keys does not matter.
    EXPECT_EQ(sorted(bodyOf("ranking/get")), sorted(R"({"tower_type":3,"tower_id":"0","rank_type":1})"));
    EXPECT_EQ(ranks(s->getRankingTable()), (std::vector<int>{1, 9}));
    // Going away and back must reuse the loaded rows. The half second that follows gives an
    // unwanted request time to reach the server before the count is read.
    ASSERT_TRUE(select(s, 1));
    ASSERT_TRUE(select(s, 0));
    run(0.5f);
    EXPECT_EQ(countOf("ranking/get"), 2u);

    // A success without rows (none, or none readable) is an empty top list: the empty notice,
    // the myself rows gone, and no second request.
    int asked = 2;
    // Each answer gets a new screen, because the loaded flag belongs to the screen. The count
    // starts at 2, from the failure and the success above, and must rise by exactly one per round,
    // to 3 and then 4, although the top tab is tapped twice.
    for (const char* answer : {R"({"ranking_list":[]})", R"({"ranking_list":"odd"})"}) {
        SCOPED_TRACE(answer);
        auto* none = openScreen(TOWER_TYPE_CENTRAL, {row("1", 2)});
        server.queueAnswer("ranking/get", Answer::json(answer));
        ASSERT_TRUE(select(none, 0));
        // Waits for the input as well as for the flag, because the next taps would be refused
        // while the screen is still locked.
        ASSERT_TRUE(pump([&] { return none->getTopLoaded() && inputOn(); }));
        EXPECT_TRUE(none->getRankingTable()->getModel().empty());
        EXPECT_TRUE(none->getWindowNode()->getChildByTag(CentralTowerRankingState::TAG_EMPTY)->isVisible());
        ASSERT_TRUE(select(none, 1));
        ASSERT_TRUE(select(none, 0));
        run(0.5f);
        EXPECT_EQ(countOf("ranking/get"), size_t(++asked));
    }

    // The duel tower during a duel takes the duel's ranking without a request.
    DuelManager::getInstance()->setInDuel(true);
    DuelManager::getInstance()->setBattleEndRanking({row("4", 1)});
    auto* duel = openScreen(TOWER_TYPE_DUEL, {});
    ASSERT_TRUE(select(duel, 0));
    // Nothing has to be pumped first: the rows are already in the manager, so the tab is loaded as
    // soon as it is selected.
    EXPECT_TRUE(duel->getTopLoaded());
    EXPECT_EQ(countOf("ranking/get"), size_t(asked));
    // The manager is shared by the whole process, so the flag must not stay on for the tests that
    // follow.
    DuelManager::getInstance()->setInDuel(false);
}

TEST_F(RankingScreenTest, FriendsTabForGuestsBoardsAndThePlatformAnswer) {
    auto* s = openScreen(TOWER_TYPE_CENTRAL, {row("1", 1)});
    // Board 0 (no game environment board): no request.
    ASSERT_TRUE(select(s, 2));
    // The tab must not count as loaded without a board, or it would never ask once the board is
    // known.
    EXPECT_FALSE(s->getFriendsLoaded());
    EXPECT_EQ(currentAs<LoadingState>(), nullptr);
    EXPECT_TRUE(s->getFriendsTable()->isVisible());
    // Moves off the friends tab, since tapping the tab that is already selected would not ask
    // again.
    ASSERT_TRUE(select(s, 1));

    // Gives the central tower board 17 through the player data, which is what allows the friends
    // tab to send its request.
    ASSERT_TRUE(apply(R"({"game_environment":{"ranking_factor":{"central_tower":17}}})"));
    // Taken while nothing lies over the screen, so base + 2 means both spinners are up and base
    // means both are gone.
    const int base = StateManager::getInstance()->getDepth();
    // The screen's own spinner goes under the request's, and both answers end it: a failure
    // first (the tab then asks again), then the rows.
    ASSERT_TRUE(select(s, 2));
    ASSERT_NE(currentAs<LoadingState>(), nullptr);
    EXPECT_EQ(StateManager::getInstance()->getDepth(), base + 2) << "the screen's spinner and the request's";
    vek::KivoAuthProvider::slots().rankingFailure.answer([] { return std::make_tuple(7, std::string("busy")); });
    // The current state being the screen again shows that no spinner is left on top; the depth
    // check after it shows that none was popped too often or left below.
    ASSERT_TRUE(pump([&] { return current() == s; }));
    EXPECT_EQ(StateManager::getInstance()->getDepth(), base);
    EXPECT_FALSE(s->getFriendsLoaded());
    ASSERT_TRUE(select(s, 1));
    ASSERT_TRUE(select(s, 2));
    EXPECT_EQ(StateManager::getInstance()->getDepth(), base + 2);
    vek::KivoAuthProvider::slots().rankingSuccess.answer([] {
        return std::make_tuple(std::string(R"({"data":[{"mid":"ma","score":5},{"mid":"mb","score":3}]})"));
    });
    // Waits for the rows and for the end of the spinners together, since the two need not happen
    // in the same frame.
    ASSERT_TRUE(pump([&] { return s->getFriendsLoaded() && current() == s; }));
    EXPECT_EQ(StateManager::getInstance()->getDepth(), base);
    EXPECT_EQ(s->getFriendsTable()->getModel().size(), 2u);
    EXPECT_FALSE(s->getRankingTable()->isVisible());

    // A guest sees the notice and the login button, and no request is made.
    if (auto p = vek::KivoAuthProvider::getKivoProvider()) p->parseLoginModel(R"({"loginType":1})");
    auto* guest = openScreen(TOWER_TYPE_CENTRAL, {row("1", 1)});
    ASSERT_TRUE(guest->getGuest());
    ASSERT_TRUE(select(guest, 2));
    EXPECT_EQ(currentAs<LoadingState>(), nullptr);
    // The guest notice and the login button are children of the scroll layer, unlike the empty
    // notice, which hangs on the window.
    auto* layer = guest->getListView()->getScrollLayer();
    EXPECT_TRUE(layer->getChildByTag(CentralTowerRankingState::TAG_GUEST_NOTICE)->isVisible());
    EXPECT_TRUE(layer->getChildByTag(CentralTowerRankingState::TAG_LOGIN)->isVisible());
    ASSERT_TRUE(select(guest, 0));
    // Both belong to the friends tab only, so leaving it has to hide the button from the layer the
    // tabs share.
    EXPECT_FALSE(layer->getChildByTag(CentralTowerRankingState::TAG_LOGIN)->isVisible());
}

// The map of visited players has room for 110. The test fills it exactly, goes one past it, and
// then shows that a failed visit takes no place in it.
TEST_F(RankingScreenTest, VisitsAreFetchedOnceAndTheMapIsClearedWhenFull) {
    // A row for every player visited: the first 110, one past the map's room and one whose
    // first answer has no owner.
    std::vector<int> ids;
    // The ids start at 100000001, above the threshold under which a row has no detail button to
    // tap.
    for (int i = 1; i <= 110; ++i) ids.push_back(100000000 + i);
    ids.push_back(100000999);
    ids.push_back(100000500);
    CentralTowerRankingState::Rows rows;
    // Ranks follow the order of the ids, so sorting leaves the rows where they are and a player's
    // index in ids is also the row's index for scrollAt.
    for (size_t i = 0; i < ids.size(); ++i) rows.push_back(row(std::to_string(ids[i]), static_cast<int>(i) + 1));
    auto* s = openScreen(TOWER_TYPE_CENTRAL, rows, true);
    ASSERT_NE(s->getWindowNode()->getChildByTag(CentralTowerRankingState::TAG_SHARE), nullptr);
    auto owner = [](int id) {
        return Answer::json("{\"max_height\":12,\"owner_player\":{\"user_id\":\"" + std::to_string(id) +
                            "\",\"name\":\"N\"}}");
    };
    // Scrolls the player's row into the list, as a swipe would, and taps its detail button.
    auto visit = [&](int id) {
        // The row has to be scrolled into view first, because the visit is a real tap on its
        // button. The short run lets the list bring the row up before the finger goes down.
        const auto at = std::find(ids.begin(), ids.end(), id);
        ASSERT_NE(at, ids.end());
        s->scrollAt(static_cast<int>(at - ids.begin()));
        run(0.1f);
        ASSERT_TRUE(test_support::tap(s, CentralTowerRankingState::EVENT_VISIT, id));
    };
    server.queueAnswer("tower/info", owner(100000001));
    visit(100000001);
    ASSERT_TRUE(pump([] { return currentAs<EquipmentState>() != nullptr; }));
    EXPECT_EQ(sorted(bodyOf("tower/info")), sorted(R"({"tower_type":1,"tower_id":"100000001"})"));
    StateManager::getInstance()->popState();
    run(0.5f);
    // No second answer is queued, so the screen can open this time only from the kept visit; the
    // count staying at 1 confirms it.
    visit(100000001);
    ASSERT_TRUE(pump([] { return currentAs<EquipmentState>() != nullptr; }));
    EXPECT_EQ(countOf("tower/info"), 1u);
    StateManager::getInstance()->popState();
    run(0.5f);

    // Starts at 2 because the first player is already in the map. Each visit ends with the opened
    // state popped and half a second run, so the next tap meets the ranking screen again.
    for (int i = 2; i <= 110; ++i) {
        server.queueAnswer("tower/info", owner(100000000 + i));
        visit(100000000 + i);
        ASSERT_TRUE(pump([] { return currentAs<EquipmentState>() != nullptr; }));
        StateManager::getInstance()->popState();
        run(0.5f);
    }
    EXPECT_EQ(s->getVisitedCount(), 110u);
    server.queueAnswer("tower/info", owner(100000999));
    visit(100000999);
    ASSERT_TRUE(pump([] { return currentAs<EquipmentState>() != nullptr; }));
    // The map is emptied before the new player goes in, so the count is 1, neither 0 nor 111.
    EXPECT_EQ(s->getVisitedCount(), 1u) << "the 111th player cleared the map";
    StateManager::getInstance()->popState();
    run(0.5f);

    // An answer without an owner opens nothing and is not kept: the next tap asks again.
    server.queueAnswer("tower/info", Answer::json(R"({"max_height":12})"));
    visit(100000500);
    // 112 requests are the 110 players, the one past the room and this one. Waiting for the input
    // too makes sure the answer has been dealt with, not just the request sent.
    ASSERT_TRUE(pump([&] { return countOf("tower/info") == 112u && inputOn(); }));
    run(0.2f);
    EXPECT_EQ(currentAs<EquipmentState>(), nullptr);
    EXPECT_EQ(s->getVisitedCount(), 1u);
    server.queueAnswer("tower/info", owner(100000500));
    visit(100000500);
    ASSERT_TRUE(pump([] { return currentAs<EquipmentState>() != nullptr; }));
    // The failed visit was not remembered, so the same player costs another request. The map then
    // holds two players, 100000999 and 100000500.
    EXPECT_EQ(countOf("tower/info"), 113u);
    EXPECT_EQ(s->getVisitedCount(), 2u);
    StateManager::getInstance()->popState();
    run(0.5f);

    // The share names the tower and the rank given at creation.
    ASSERT_TRUE(test_support::tap(s, CentralTowerRankingState::EVENT_SHARE));
    run(0.5f);
    ASSERT_NE(currentAs<ShareState>(), nullptr);
}

// On every device the ranking rows take taps exactly where the list shows them: on the band
// of the lowest row above the list's lower edge and of the highest row below the tabs, not on
// their parts hidden outside the list; and up to both sides of a row (the tablet's design
// screen sits 40 points in).
class RankingOnDevices : public RankingScreenTest, public test_support::OnDevices {
protected:
    // The device is chosen first because the base SetUp starts the world and its scene, which have
    // to be built for that device's screen.
    void SetUp() override {
        test_support::useDevice(GetParam());
        RankingScreenTest::SetUp();
    }
};

TEST_P(RankingOnDevices, RowsOpenTheirPlayerOnlyWhereTheyShow) {
    CentralTowerRankingState::Rows rows;
    // All ids lie above the threshold, so every row has an active avatar to tap.
    for (int r = 1; r <= 20; ++r) rows.push_back(row(std::to_string(100000000 + r), r));
    auto* s = openScreen(TOWER_TYPE_CENTRAL, rows);
    // The avatars' tap areas: they post the pair for the state's next frame.
    const auto isAvatar = [](const ::Button* b) { return dynamic_cast<const ScreenButton*>(b) != nullptr; };
    for (test_support::Edge side :
         {test_support::Edge::Lower, test_support::Edge::Upper, test_support::Edge::Left, test_support::Edge::Right}) {
        SCOPED_TRACE(test_support::edgeName(side));
        // Finds a row's avatar lying at the given edge of the list and gives a point inside the
        // visible part and, where there is one, a point outside it. The failure text is empty on
        // success.
        const test_support::ListEdge edge = test_support::placeAtEdge(s->getListView(), isAvatar, side);
        ASSERT_TRUE(edge.failure.empty()) << edge.failure;
        const int userId = dynamic_cast<ScreenButton*>(edge.button)->getParam();

        if (edge.hasOutside) {
            const test_support::TapRead outside = test_support::tapReading(edge.outside);
            // Something else may rightly take this tap, such as a tab, so the checks only rule out
            // this button and a visit.
            EXPECT_NE(outside.outcome.claimedBy, edge.button) << "outside the list";
            EXPECT_NE(outside.posted.event, CentralTowerRankingState::EVENT_VISIT);
            run(0.5f);
            EXPECT_EQ(current(), s);
        }

        // Queued only after the tap outside, so that a visit wrongly started by that tap could not
        // use up the answer meant for the one inside.
        server.queueAnswer("tower/info", Answer::json("{\"max_height\":12,\"owner_player\":{\"user_id\":\"" +
                                                      std::to_string(userId) + "\",\"name\":\"N\"}}"));
        const test_support::TapRead inside = test_support::tapReading(edge.inside);
        EXPECT_EQ(inside.outcome.claimedBy, edge.button) << "on the row's part that shows";
        // The posted pair must name the player of this very row, which shows that the tap did not
        // land on a neighbour.
        EXPECT_EQ(inside.posted, (State::StateEvent{CentralTowerRankingState::EVENT_VISIT, userId}));
        ASSERT_TRUE(pump([] { return currentAs<EquipmentState>() != nullptr; }));
        StateManager::getInstance()->popState();
        run(0.5f);
        // The next side needs the ranking screen on top again; otherwise its row would be looked
        // for under another state.
        ASSERT_EQ(current(), s);
    }
}

// Runs the test once per device, each run named after its device so that a failure tells which
// screen it belongs to.
INSTANTIATE_TEST_SUITE_P(Devices, RankingOnDevices, test_support::allDevices(), test_support::deviceName);

}  // namespace
}  // namespace tovra::social_test
