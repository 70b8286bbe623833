// Opening and closing each menu and dialog of the home's menus a hundred times by its own close:
// the live objects (nodes and actions), the touch listeners and the screen locks come back to
// where they were.
#include <gtest/gtest.h>

#include <functional>

#include "model/MailModel.h"
#include "model/PlayerModel.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/RefCounted.h"
#include "screen/home/GameOptionState.h"
#include "screen/home/HomeOtherState.h"
#include "screen/home/MailDetailDialog.h"
#include "screen/home/SelectLanguageDialog.h"
#include "screen/home/UserSettingSelectDialog.h"
#include "screen/home/UserTitleDetailDialog.h"
#include "screen/home/UserTitleEditDialog.h"
#include "tests/screen/home/menu/MenuFixture.h"
#include "tests/support/Taps.h"
#include "tests/support/JsonHelpers.h"

namespace tovra::menu_test {
namespace {

// Compares counts of live objects and listeners before and after many open and close rounds, so
// that even one object left behind per round shows up. Each screen is made by a factory, opened
// over the root state, closed by its own event, and the root must be current again before the next
// round. A first pass over all screens comes before the counts are taken, and the release pool is
// drained before each count. All screens share that one baseline, so a leak in one also fails the
// checks of those after it.
class MenuRepeatTest : public MenuFixture {};

TEST_F(MenuRepeatTest, EachMenuAndDialogOpensAndClosesWithoutLeaks) {
    // The title record gives the title detail screen a model to show when it asks for title 3.
    ASSERT_TRUE(apply(R"({"user_info":[{"operation":"update","data":{"name":"Ann","title_key":0}}],
                          "user_titles":[{"operation":"update","data":{"title_id":3,"obtained_at":"1"}}]})"));
    auto mail = MailModel::create(
        testsupport::parseJson(R"({"title":"Hi","body":"b","gift_type":2,"gift_amount":5,"link_url":"https://x.test/"})")
            .get());
    mail->setSender(PlayerModel::createWithParams("Bo", "p7", 0));
    // A factory rather than a ready state, since each round needs a new one. The mail entry
    // captures the shared pointer by value and so shows the same model every time.
    const struct {
        const char* what;
        std::function<State*()> make;
        int closeEvent;
    } screens[] = {
        {"profile menu", [] { return UserSettingSelectDialog::create(1); }, UserSettingSelectDialog::EVENT_CLOSE},
        {"other menu", [] { return HomeOtherState::create(); }, HomeOtherState::EVENT_CLOSE},
        {"options", [] { return GameOptionState::create(); }, GameOptionState::EVENT_CLOSE},
        {"language", [] { return SelectLanguageDialog::create(); }, SelectLanguageDialog::EVENT_CLOSE},
        {"titles", [this] { return UserTitleEditDialog::create(m()->getUserInfo()); }, UserTitleEditDialog::EVENT_CLOSE},
        {"title detail", [this] { return UserTitleDetailDialog::create(m()->getTitle(3)); },
         UserTitleDetailDialog::EVENT_CLOSE},
        {"mail", [mail] { return MailDetailDialog::create(mail); }, MailDetailDialog::EVENT_CLOSE},
    };
    engine::EventDispatcher* dispatcher = engine::Director::instance()->eventDispatcher();
    // An ASSERT in this lambda leaves only the lambda, so a failed round is reported and the loops
    // go on with the next.
    auto round = [&](const auto& s) {
        open(s.make());
        run(0.6f);
        ASSERT_NE(current(), root) << s.what;
        // The close tap waits until input is on and the screen holds no lock, so that it does not
        // fall into the opening.
        ASSERT_TRUE(pump([] { return inputOn() && current()->getLockCount() == 0; })) << s.what;
        ASSERT_TRUE(test_support::tap(current(), s.closeEvent)) << s.what;
        ASSERT_TRUE(pump([&] { return current() == root; }, 30)) << s.what;
    };
    for (const auto& s : screens) round(s);  // pictures and pooled objects loaded once
    // Objects waiting in the pool would otherwise be counted as live and raise the baseline, which
    // could hide a real leak.
    engine::testing::drainReleasePool();
    const size_t objects = engine::testing::liveObjectCount();
    const size_t listeners = dispatcher->listenerCount();
    for (const auto& s : screens) {
        SCOPED_TRACE(s.what);
        for (int i = 0; i < 100; ++i) round(s);
        engine::testing::drainReleasePool();
        // Equality is exact: one node lost per round would read 100 above the baseline.
        EXPECT_EQ(engine::testing::liveObjectCount(), objects);
        EXPECT_EQ(dispatcher->listenerCount(), listeners);
        EXPECT_EQ(root->getLockCount(), 0);
        // A lock count of 0 alone does not show an unlock made without a matching lock, so the
        // surplus is checked as well.
        EXPECT_EQ(root->getSurplusUnlockCount(), 0);
        EXPECT_TRUE(inputOn());
    }
    // The titles screen was closed over a hundred times by now without a choice being made, so no
    // request may have gone out.
    EXPECT_EQ(countOf("title/set"), 0u) << "closing unchanged sends nothing";
}

}  // namespace
}  // namespace tovra::menu_test
