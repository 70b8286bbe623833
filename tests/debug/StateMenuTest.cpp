// The test menu: its 46 rows, what a tap on each opens (with its arguments), the rows that ask
// the game server first, and the rows that open nothing.
#include <string>
#include <vector>

#include "app/EndingScene.h"
#include "screen/dungeon/EndingState.h"
#include "app/SceneBase.h"
#include "debug/ItemSharingTestState.h"
#include "debug/StateTestScene.h"
#include "debug/StateTestState.h"
#include "debug/TestMenuWindow.h"
#include "manager/DungeonManager.h"
#include "master/MasterTowerConfigModel.h"
#include "master/MasterType.h"
#include "model/AchievementProgressModel.h"
#include "platform/engine/FadeTransition.h"
#include "manager/DuelManager.h"
#include "screen/dungeon/GameResultDialog.h"
#include "screen/guardians/GetGuardianState.h"
#include "screen/home/AchievementDetailDialog.h"
#include "screen/home/OtherTowerRankingState.h"
#include "screen/items/TextMenuTable.h"
#include "model/RankingPlayerModel.h"
#include "screen/shop/PackShopState.h"
#include "store/SharedJson.h"
#include "tests/debug/DebugFixture.h"
#include "ui/MessageDialog.h"
#include "ui/Window.h"

namespace debug_test {
namespace {

// Sends the menu the events its rows post and checks which state then stands directly above it,
// and with which values. Set-up installs tower configurations and pushes the menu's scene; choose
// delivers one event, and backToMenu pops the stack so that the next case starts from the same
// place. Rows that ask the server need their answer queued before choose, then a pump until the
// screen appears. The tests share the `menu` pointer, which openMenu sets again when a new menu
// scene is pushed.
class StateMenuTest : public DebugFixture {
protected:
    void SetUp() override {
        DebugFixture::SetUp();
        // The configurations the result rows ask for.
        mastertest::installSampleWith(tovra::MASTER_TOWER_CONFIG, R"({
            "901": {"id": 901, "user_id": 123, "tower_type": 1, "tower_id": 456},
            "902": {"id": 902, "user_id": 123, "tower_type": 10, "tower_id": 0}})");
        openMenu();
    }
    void openMenu() {
        push(StateTestScene::createScene());
        settle();
        menu = top<tovra::StateTestState>();
        ASSERT_NE(menu, nullptr);
    }
    // Taps the row of `event` (or the button posting it); the state right above the menu after
    // the frames (a screen may have put its loading state over itself), or the menu.
    State* choose(int event) {
        // The event goes to whichever state is current, so the menu has to be on top when choose
        // is called; backToMenu secures that between cases.
        send(StateManager::getInstance()->getCurrent(), event);
        frames(1);
        return aboveMenu();
    }
    // Looks at index 1 of the stack instead of its top. With the stack menu, screen, loading it
    // returns the screen, although the loading state is current. With the menu alone, or another
    // state at the root, it falls back to the current state, so getting `menu` back means that
    // nothing opened.
    State* aboveMenu() const {
        const auto& stack = static_cast<SceneBase*>(StateManager::getInstance()->getScene())->getStack();
        if (stack.size() >= 2 && stack[0] == menu) return stack[1];
        return StateManager::getInstance()->getCurrent();
    }
    // Pops one state per frame, since a screen may have put more than one state on the stack. If
    // the menu is not in the stack, the depth check ends the loop at zero and the assertion
    // reports it.
    void backToMenu() {
        while (StateManager::getInstance()->getCurrent() != menu && StateManager::getInstance()->getDepth() > 0) {
            StateManager::getInstance()->popState();
            frames(1);
        }
        ASSERT_EQ(StateManager::getInstance()->getCurrent(), menu);
    }
    static std::string rankingAnswer() { return R"({"ranking_list":[{"user_id":"8","rank":2},{"user_id":"7","rank":1}]})"; }

    // Compared by address in aboveMenu and backToMenu. It belongs to the scene last pushed by
    // openMenu, so replacing or popping that scene calls for another openMenu before the pointer
    // is used again.
    tovra::StateTestState* menu = nullptr;
};

// The expected pairs stand in display order, which is not event order: the events run from 1 to 47
// with 27 left out, which makes 46 rows.
TEST_F(StateMenuTest, ShowsItsFortySixRowsInOrder) {
    const std::vector<std::pair<std::string, int>> expected = {
        {"Ending(最初から)", 44}, {"Ending(スタッフロールから)", 45}, {"Ending(スタッフロール後)", 46},
        {"Room", 19}, {"ShaderTestState", 1}, {"OtherTowerRankingState", 2}, {"RankingState(Central)", 3},
        {"RankingState(Battle)", 4}, {"RankingState(Underground)", 5}, {"AchievementListState", 6},
        {"Achievement(進行中)", 7}, {"Achievement(リワード)", 8}, {"Achievement(取得済み)", 9},
        {"GameResult(通常)", 10}, {"GameResult(ハイスコア達成)", 12}, {"GameResult(バトルタワー)", 11},
        {"ContinueDialog(バトルタワー)", 13}, {"WebViewState(規約)", 17}, {"BattleResult(勝利)", 14},
        {"BattleResult(敗北)", 15}, {"BattleResultList", 16}, {"BGM", 18}, {"AttackEffect", 20},
        {"ItemSharingDialog", 22}, {"ItemSharingList", 21}, {"StoneSharingList", 23}, {"RequestFriendList", 24},
        {"KIVO", 25}, {"EULA", 26}, {"Social Share", 28}, {"Tracking", 29}, {"PartyTrack", 30},
        {"SocialRankingTestState", 31}, {"InvitationListState", 32}, {"InvitationListFeature", 33},
        {"DamageRankingScoreState", 34}, {"TutorialLoginBonusState", 35}, {"QuestDialog", 36},
        {"QuestDialogFast", 37}, {"TowerDrama", 38}, {"PerformaceState", 39}, {"Components", 40},
        {"GetGuardian", 41}, {"RaidScoreDialog", 42}, {"PackShop", 43}, {"App Crash (Danger)", 47},
    };
    auto* window = dynamic_cast<tovra::Window*>(menu->getWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getPosition(), engine::Vec2(320, 455));
    EXPECT_EQ(window->getSize(), engine::Size(612, 880));
    tovra::TextMenuTable* table = tovra::TestMenuWindow::findTable(window);
    ASSERT_NE(table, nullptr);
    std::vector<std::pair<std::string, int>> shown;
    for (const auto& row : table->getModel()) {
        EXPECT_FALSE(row->getIsNew());
        EXPECT_TRUE(row->getEnable());
        EXPECT_EQ(row->getSubText(), "");
        shown.emplace_back(row->getView(), row->getEvent());
    }
    EXPECT_EQ(shown, expected);
}

// Covers 39 of the 46 rows. Events 3, 4, 5 and 23 wait for a server answer and 44 to 46 replace
// the whole scene, so those seven have tests of their own.
TEST_F(StateMenuTest, EveryRowOpensItsScreenOverTheMenuOrNothing) {
    struct Case {
        int event;
        const char* opens;  // "" = nothing
    };
    const Case cases[] = {
        {19, "tovra::RoomTestState"},       {1, "tovra::ShaderTestState"},
        {2, "tovra::OtherTowerRankingState"}, {6, "tovra::AchievementListState"},
        {7, "tovra::AchievementDetailDialog"}, {8, "tovra::AchievementDetailDialog"},
        {9, "tovra::AchievementDetailDialog"}, {10, "tovra::GameResultDialog"},
        {12, "tovra::GameResultDialog"},    {11, "tovra::GameResultDialog"},
        {13, "tovra::ContinueDialog"},      {17, "tovra::WebViewState"},
        {14, "tovra::BattleResultDialog"},  {15, "tovra::BattleResultDialog"},
        {16, "tovra::BattleResultTestState"}, {18, "tovra::BGMTestState"},
        {20, "tovra::AttackEffectTestState"}, {22, "tovra::ItemSharingTestState"},
        {21, "tovra::ItemSharingTestState"}, {24, "tovra::RequestFriendListState"},
        {25, "tovra::KivoTestState"},       {26, "tovra::EULADialog"},
        {28, "tovra::ShareState"},          {29, "tovra::TrackingTestState"},
        {30, "tovra::PartyTrackTestState"}, {31, "tovra::SocialRankingTestState"},
        {32, "tovra::InvitationListState"}, {33, ""},  // no reward of norm 2 or 3 in the sample
        {34, "tovra::DamageRankingScoreState"}, {35, "tovra::TutorialLoginBonusState"},
        {36, "tovra::QuestDialog"},         {37, "tovra::QuestDialog"},
        {38, "tovra::AddTowerDramaState"},  {39, ""},  // no prior notices
        {40, "tovra::ComponentsTestState"}, {41, "tovra::GetGuardianState"},
        {42, ""},                           {43, "tovra::PackShopState"},
        {47, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        State* opened = choose(c.event);
        if (*c.opens == '\0') {
            // aboveMenu hands back the menu itself when nothing was pushed; there is nothing to
            // pop, so the case skips backToMenu.
            EXPECT_EQ(opened, menu);
            continue;
        }
        ASSERT_NE(opened, menu);
        EXPECT_EQ(opened->getName(), c.opens);
        if (c.event >= 7 && c.event <= 9) {
            // Progress 1, 2 and 3 of the mock achievements 1, 2 and 3.
            auto* detail = dynamic_cast<tovra::AchievementDetailDialog*>(opened);
            ASSERT_NE(detail, nullptr);
            // Indexed by event minus 7: event 7 takes entry 0, KIND_PROGRESS, event 8 entry 1,
            // KIND_CLAIMED, and event 9 entry 2, KIND_COMPLETED. The order of this array therefore
            // has to follow the events.
            const tovra::AchievementDetailDialog::Kind kinds[] = {tovra::AchievementDetailDialog::KIND_PROGRESS,
                                                                  tovra::AchievementDetailDialog::KIND_CLAIMED,
                                                                  tovra::AchievementDetailDialog::KIND_COMPLETED};
            EXPECT_EQ(detail->getKind(), kinds[c.event - 7]);
        }
        if (c.event == 21 || c.event == 22) {
            // Both rows open the same class, so the name check above cannot tell them apart; the
            // mode does, 0 for event 22 and 1 for event 21.
            EXPECT_EQ(dynamic_cast<tovra::ItemSharingTestState*>(opened)->getMode(), c.event == 22 ? 0 : 1);
        }
        if (c.event == 2) {
            auto* ranking = dynamic_cast<tovra::OtherTowerRankingState*>(opened);
            // The size is asserted before row 3 is read, because indexing a shorter list would be
            // out of bounds. Indices start at 0 and ranks at 1, so index 3 holds rank 4.
            ASSERT_EQ(ranking->getRows().size(), 5u);
            EXPECT_EQ(ranking->getRank(), 1);
            EXPECT_EQ(ranking->getRows()[3]->getUserId(), "4");
            EXPECT_EQ(ranking->getRows()[3]->getScore(), 65);
            EXPECT_EQ(ranking->getRows()[3]->getRank(), 4);
        }
        if (c.event == 41) {
            auto* guardian = dynamic_cast<tovra::GetGuardianState*>(opened);
            EXPECT_EQ(guardian->getCharacterId(), 2001);
            EXPECT_EQ(guardian->getTextId().size(), 17u);
        }
        if (c.event == 43) {
            EXPECT_EQ(dynamic_cast<tovra::PackShopState*>(opened)->getPackageId(), 1);
        }
        backToMenu();
    }
    // No row posts these: pairs the menu does not know open nothing.
    for (int unknown : {27, 0, 1000}) {
        SCOPED_TRACE(unknown);
        // 27 is the gap inside the range of row events, while 0 and 1000 lie below and above it.
        post(menu, unknown);
        frames(1);
        EXPECT_EQ(aboveMenu(), menu);
    }
}

TEST_F(StateMenuTest, ResultRowsFillTheResultWindow) {
    struct Case {
        int event;
        int towerType;
        bool coinRecord, floorRecord;
        // `best` is checked against getReachedFloor and `reached` against getFloorNum, so the two
        // must not be swapped when a case is added: event 10 expects 6 from the first and 4 from
        // the second.
        int rankPoint, best, reached;
        long long coins;
        int bonus, battles, wins;
    };
    const Case cases[] = {
        {10, 1, true, false, 0, 6, 4, 999999999LL, 999, 0, 0},
        {12, 10, false, true, 12500, 21, 25, 1234567891011LL, 1000, 0, 0},
        {11, 10, false, true, 12500, 0, 3, 12345LL, 350, 234, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        auto* result = dynamic_cast<tovra::GameResultDialog*>(choose(c.event));
        ASSERT_NE(result, nullptr);
        ASSERT_TRUE(result->getConfig());
        EXPECT_EQ(result->getConfig()->getTowerType(), c.towerType);
        EXPECT_EQ(result->getMostCoins(), c.coinRecord);
        EXPECT_EQ(result->getRecord(), c.floorRecord);
        // The duel window shows whether the duel was won, whatever the run's flag.
        EXPECT_EQ(result->getCleared(), c.towerType == 10 ? tovra::DuelManager::getInstance()->getIsWin() : true);
        EXPECT_FALSE(result->getRetired());
        EXPECT_EQ(result->getRankPoint(), c.rankPoint);
        EXPECT_EQ(result->getReachedFloor(), c.best);
        EXPECT_EQ(result->getFloorNum(), c.reached);
        EXPECT_EQ(result->getCoins(), c.coins);
        EXPECT_EQ(result->getBonusCoins(), c.bonus);
        EXPECT_EQ(result->getDuels(), c.battles);
        EXPECT_EQ(result->getWins(), c.wins);
        EXPECT_TRUE(tovra::DungeonManager::getInstance()->getPlayer()) << "a placeholder player for the run";
        backToMenu();
    }
}

TEST_F(StateMenuTest, RankingRowsAskTheServerAndOpenTheRankingOnlyOnSuccess) {
    const struct {
        int event;
        int towerType;
    } cases[] = {{3, 3}, {4, 10}, {5, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        server.queueAnswer("ranking/get", Answer::json(rankingAnswer()));
        choose(c.event);
        pump([] { return topName() == "tovra::CentralTowerRankingState"; });
        EXPECT_EQ(lastAction(), "ranking/get");
        // The body shows which ranking was asked for: events 3, 4 and 5 send tower types 3, 10 and
        // 2. The tower id travels as text while the type is a number.
        EXPECT_EQ(lastBody(),
                  sorted(R"({"tower_type":)" + std::to_string(c.towerType) + R"(,"tower_id":"0","rank_type":1})"));
        EXPECT_EQ(topName(), "tovra::CentralTowerRankingState");
        backToMenu();

        server.queueAnswer("ranking/get", Answer::errorList("30100001"));
        choose(c.event);
        closeErrorDialog();
        // The condition never holds, so the frames run to the limit of 20; a screen opened late by
        // the failed request would be on top by the check below.
        pump([] { return false; }, 20);
        EXPECT_EQ(StateManager::getInstance()->getCurrent(), menu) << "a failed request opens nothing";
    }
}

TEST_F(StateMenuTest, StoneSharingRowOpensTheListOnlyWithAModel) {
    // The failure comes first because it leaves the menu current, ready for the second choose; the
    // successful case ends with the list still open.
    server.queueAnswer("social/stone/shared_list", Answer::errorList("30100001"));
    choose(23);
    closeErrorDialog();
    pump([] { return false; }, 20);
    EXPECT_EQ(StateManager::getInstance()->getCurrent(), menu);

    server.queueAnswer("social/stone/shared_list",
                       Answer::json(R"({"last_shared_at": 0, "recipients": [], "comeback_recipients": []})"));
    choose(23);
    pump([this] { return aboveMenu()->getName() == "tovra::StoneSharingListState"; });
    EXPECT_EQ(lastAction(), "social/stone/shared_list");
    EXPECT_EQ(aboveMenu()->getName(), "tovra::StoneSharingListState");
}

TEST_F(StateMenuTest, FeatureAndNoticeRowsOpenOnlyWhatTheDataHolds) {
    // A reward with norm 3 is what makes event 33 open its list; with the plain sample the same
    // event opens nothing, as the table of EveryRowOpensItsScreenOverTheMenuOrNothing expects.
    mastertest::installSampleWith(tovra::MASTER_INVITATION_REWARD, R"({"3": {"id": 3, "norm": 3, "reward_gems": 30}})");
    EXPECT_EQ(choose(33)->getName(), "tovra::InvitationListState");
    backToMenu();

    m()->updatePriorNotice(tovra::adoptJson(json_loads(R"([{"id": 7, "active": true}])", 0, nullptr)));
    pump([] { return !tovra::UserDataManager::getInstance()->getPriorNotices().empty(); });
    EXPECT_EQ(choose(39)->getName(), "tovra::PerformanceState");
}

TEST_F(StateMenuTest, EndingRowsReplaceTheTestSceneOnlyTheFirstWithAFourSecondFade) {
    const struct {
        int event;
        bool fade;
        int phase;
    } cases[] = {{44, true, 0}, {45, false, 9}, {46, false, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        const size_t depth = director()->sceneStackDepth();
        // Sent directly, without choose: choose would run a frame and then read the state stack,
        // but here the running scene has to be examined before a frame passes.
        send(menu, c.event);
        auto* fade = dynamic_cast<engine::FadeTransition*>(director()->runningScene());
        EXPECT_EQ(fade != nullptr, c.fade);
        if (fade != nullptr) {
            EXPECT_FLOAT_EQ(fade->duration(), 4.f);
        }
        // Four seconds are 240 frames at 60 a second, so 260 outlast the fade; the scenes without
        // a fade need one frame.
        frames(c.fade ? 260 : 1);
        EXPECT_EQ(director()->sceneStackDepth(), depth) << "replaced, not pushed";
        // The ending is the stack's root (its story dialog may already stand over it).
        tovra::EndingState* ending = nullptr;
        for (engine::Node* child : StateManager::getInstance()->getScene()->getChildren())
            if (!ending) ending = dynamic_cast<tovra::EndingState*>(child);
        ASSERT_NE(ending, nullptr);
        EXPECT_EQ(ending->getStartPhase(), c.phase);
        // The replaced menu scene is gone, so the ending is popped and a new menu pushed; `menu`
        // then points to the state the next case sends to.
        director()->popScene();
        frames(1);
        openMenu();
    }
}

}  // namespace
}  // namespace debug_test
