// The help rows of the support menu and the other menu on the embedded JVM: the publisher
// wrapper's stand-in records the help board opening at once, and the publisher analytics is
// told to ignore the coming pause by a task on the main queue; the menu stays open.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "screen/home/HomeOtherState.h"
#include "screen/home/UserSupportDialog.h"
#include "screen/items/TextMenuTable.h"
#include "platform/engine/EngineTesting.h"
#include "tests/screen/social/jvm/SocialScreenHost.h"

namespace social_test {
namespace {

class HelpBoardTest : public SocialScreenHost {
protected:
    static size_t count(const std::vector<std::string>& calls, const std::string& call) {
        return static_cast<size_t>(std::count(calls.begin(), calls.end(), call));
    }
};

TEST_F(HelpBoardTest, TheHelpRowsOpenTheBoardAndQueueTheIgnoredPause) {
    const struct {
        const char* what;
        std::function<State*()> make;
        std::function<tovra::TextMenuTable*(State*)> rows;
        int helpRow;
    } menus[] = {
        {"support menu", [] { return tovra::UserSupportDialog::create(); },
         [](State* s) { return static_cast<tovra::UserSupportDialog*>(s)->getMenu(); }, 1},
        {"other menu", [] { return tovra::HomeOtherState::create(); },
         [](State* s) { return static_cast<tovra::HomeOtherState*>(s)->getMenu(); }, 4},
    };
    for (const auto& m : menus) {
        SCOPED_TRACE(m.what);
        jvmtest::clearCalls();
        State* menu = m.make();
        ASSERT_NE(menu, nullptr);
        StateManager::getInstance()->pushState(menu, nullptr);
        frames(60);
        // The row's touch alone, so the task it queues has not run yet.
        engine::Node* row = m.rows(menu)->getVisibleCell(m.helpRow);
        ASSERT_NE(row, nullptr);
        engine::testing::tap(row->convertToWorldSpace(engine::Vec2(300, tovra::TextMenuTable::ROW_HEIGHT / 2)));
        menu->update(0.f);
        EXPECT_EQ(count(jvmtest::callsOf("KivoWrapper"), "showBoard [\"help\",\"\",\"\"]"), 1u);
        EXPECT_EQ(count(jvmtest::callsOf("KvarroActivity"), "setIgnorePauseBrisko []"), 0u) << "queued, not yet run";
        frames(2);
        EXPECT_EQ(count(jvmtest::callsOf("KvarroActivity"), "setIgnorePauseBrisko []"), 1u);
        EXPECT_EQ(current(), menu) << "the menu stays open";
        StateManager::getInstance()->popState();
        frames(10);
    }
}

}  // namespace
}  // namespace social_test
