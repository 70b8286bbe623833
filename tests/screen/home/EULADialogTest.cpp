// The terms consent dialog: consent stores "firstRun" false at once and posts global event 11
// only after the dialog has shrunk away; the migration entry hides OK until the code entry
// closes; the terms button opens the terms page.
#include <gtest/gtest.h>

#include <string>

#include "app/WebViewState.h"
#include "screen/home/EULADialog.h"
#include "screen/home/InputMigrationCodeState.h"
#include "store/UserDefaultKeys.h"
#include "tests/screen/home/HomeDialogFixture.h"
#include "tests/support/Taps.h"
#include "ui/CommonButton.h"

namespace tovra::home_test {
namespace {

class EULADialogTest : public HomeDialogFixture {
protected:
    EULADialog* openDialog() {
        EULADialog* d = EULADialog::create();
        EXPECT_NE(d, nullptr);
        StateManager::getInstance()->pushState(d, nullptr);
        run(1.f);
        return d;
    }
    static bool firstRun() {
        return UserDefaultManager::getInstance()->getBoolForKey(UserDefaultKeys::IS_FIRST_RUN_TOVRA, true);
    }
};

TEST_F(EULADialogTest, ConsentIsStoredAtOnceAndReportedAfterTheShrink) {
    EULADialog* d = openDialog();
    ASSERT_TRUE(firstRun());
    EXPECT_EQ(d->getOkButton()->getParent()->convertToWorldSpace(d->getOkButton()->getPosition()),
              engine::Vec2(320, 70));
    tapOn(d->getOkButton());
    run(0.4f);  // the contents have faded: the consent is in
    EXPECT_FALSE(firstRun());
    EXPECT_EQ(globalEvent().event, 0) << "not before the dialog has shrunk";
    run(0.4f);
    EXPECT_EQ(globalEvent().event, 11);
    EXPECT_FLOAT_EQ(d->getScale(), 0.f);
    EXPECT_EQ(current(), d) << "the opener goes on from event 11";
    EXPECT_EQ(d->getLockCount(), 0);
    EXPECT_TRUE(inputOn());
}

TEST_F(EULADialogTest, TheMigrationEntryHidesOkUntilItCloses) {
    EULADialog* d = openDialog();
    engine::testing::tap(engine::Vec2(530, 920));  // "txt_migrate2"
    run(1.f);
    auto* entry = currentAs<InputMigrationCodeState>();
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(d->getOkButton()->isVisible());
    ASSERT_TRUE(test_support::tap(entry, InputMigrationCodeState::EVENT_CLOSE));
    ASSERT_TRUE(pump([d] { return current() == d; }));
    EXPECT_TRUE(d->getOkButton()->isVisible());
    EXPECT_TRUE(firstRun());
    EXPECT_TRUE(inputOn());

    engine::testing::tap(engine::Vec2(110, 920));  // "txt_eula": the terms page
    run(0.5f);
    auto* page = currentAs<WebViewState>();
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->getUrl().find("terms.html"), std::string::npos) << page->getUrl();
}

}  // namespace
}  // namespace tovra::home_test
