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
        int helpEvent;
    } menus[] = {
        {"support menu", [] { return tovra::UserSupportDialog::create(); }, tovra::UserSupportDialog::EVENT_INQUIRY},
        {"other menu", [] { return tovra::HomeOtherState::create(); }, tovra::HomeOtherState::EVENT_HELP},
    };
    for (const auto& m : menus) {
        SCOPED_TRACE(m.what);
        jvmtest::clearCalls();
        State* menu = m.make();
        ASSERT_NE(menu, nullptr);
        StateManager::getInstance()->pushState(menu, nullptr);
        frames(60);
        menu->setEvent(m.helpEvent, 0);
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
