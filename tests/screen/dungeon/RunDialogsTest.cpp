// The run's small notices over a real dungeon scene: the reward dialog's text and its closing
// tap, and the sharing notice's text (the event's name only for an event tower's ticket) and
// its answers.
#include <gtest/gtest.h>

#include "app/StateManager.h"
#include "master/MasterDataManager.h"
#include "master/MasterEventModel.h"
#include "master/MasterSharingPatternModel.h"
#include "master/sample/SampleMasterData.h"
#include "screen/dungeon/ConfirmSharingDialog.h"
#include "screen/dungeon/DungeonRewardDialog.h"
#include "tests/master/MasterFixture.h"
#include "tests/screen/dungeon/RunScreenFixture.h"

namespace dungeon_scene_test {
namespace {

// Pushes one dialog at a time over the scene and keeps the answer it closes with, so a test can
// check both the text and the outcome.
class RunDialogsTest : public RunScreenFixture {
protected:
    void SetUp() override {
        RunScreenFixture::SetUp();
        std::string rows = "{";
        for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
                 {"txt_reward_clear", "cleared #1#"}, {"txt_share_golden_ticket", "[#event_name#] #2# x #sharing_count#"}}) {
            // While rows holds just the opening brace its size is 1 and no comma goes in; each
            // later row gets one in front. The texts are pasted in unescaped, so a quote or
            // backslash in one would break the JSON.
            rows += std::string(rows.size() > 1 ? "," : "") + "\"" + key + "\": {\"id\": \"" + key + "\", \"text_ja\": \"" + text +
                    "\", \"text_en\": \"" + text + "\", \"text_fr\": \"" + text + "\"}";
        }
        mastertest::installShared(tovra::MasterDataManager::getMasterTypeName(tovra::MASTER_GAME_TEXT), rows + "}");
        mastertest::installShared(tovra::MasterDataManager::getMasterTypeName(tovra::MASTER_SHARING_PATTERN), R"({
            "1": {"id": 1, "item_id": 5030002, "friend_count": 3, "game_text_id": "txt_share_golden_ticket"},
            "2": {"id": 2, "item_id": 5030001, "friend_count": 4, "game_text_id": "txt_share_golden_ticket"}})");
    }
    void TearDown() override {
        // The sample's patterns back for the tests that follow (the texts are made anew by each).
        const auto table = tovra::MasterDataManager::getMasterTypeName(tovra::MASTER_SHARING_PATTERN);
        // EXPECT rather than ASSERT, because a fatal failure would return here and skip the base
        // class's TearDown.
        EXPECT_TRUE(mastertest::sharedMaster()->installJsonData(table, tovra::SampleMasterData::table(tovra::MASTER_SHARING_PATTERN, 0)));
        RunScreenFixture::TearDown();
    }
    template <class T>
    T* push(T* state) {
        // Reset before each push, so that an answer left by an earlier dialog cannot satisfy the
        // next check.
        answer = {-1, -1};
        StateManager::getInstance()->pushState(state, [this](State::StateEvent a) { answer = a; });
        seconds(1.f);
        return state;
    }
    State::StateEvent answer{-1, -1};
};

TEST_F(RunDialogsTest, TheClearRewardNamesTheFloorAndATapAnywhereClosesIt) {
    auto* dialog = push(tovra::DungeonRewardDialog::create(tovra::DungeonRewardDialog::TYPE_CLEAR, 30, 500, tovra::MoneyPanel::GEM));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getText(), "cleared 30");
    tapAt({40.f, 900.f});
    seconds(1.f);
    EXPECT_NE(StateManager::getInstance()->getCurrent(), dialog);
    // push left -1 here, so a 0 shows that the closing callback has run.
    EXPECT_EQ(answer.event, 0);
    expectLocksReturned();
}

TEST_F(RunDialogsTest, TheSharingNoticeNamesTheEventOnlyForAnEventTowersTicket) {
    const std::string eventName = tovra::MasterEventModel::create(1)->getName();
    struct Case {
        int itemId;
        std::string text;
        bool yes;
    };
    // Both counts in the text come from the pattern's friend_count: 5030002 has 3, giving "3 x 3",
    // and 5030001 has 4, giving "4 x 4". The brackets stay when the event name is left out, so the
    // first text starts with "[]". The two cases also split the answers, one no and one yes.
    for (const Case& c : {Case{5030002, "[] 3 x 3", false}, Case{5030001, "[" + eventName + "] 4 x 4", true}}) {
        SCOPED_TRACE(c.itemId);
        auto* dialog = push(tovra::ConfirmSharingDialog::create(tovra::MasterSharingPatternModel::get(c.itemId), 1900000000));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getText(), c.text);
        if (c.yes) {
            dialog->yes();
        } else {
            dialog->no();
        }
        seconds(1.f);
        EXPECT_EQ(answer.event, c.yes ? tovra::ConfirmSharingDialog::ANSWER_YES : tovra::ConfirmSharingDialog::ANSWER_NO);
    }
    expectLocksReturned();
}

}  // namespace
}  // namespace dungeon_scene_test
