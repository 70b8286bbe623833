// Screens closed by their own button while a notice opens over them (a timer's or an answer's
// dialog pushed during their exit): the notice stays until its own tap closes it, and then the
// screen leaves too, instead of staying under the notice or taking the notice with it.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/RefCounted.h"
#include "screen/dungeon/RetireDialog.h"
#include "screen/guardians/GuardianAbilityDetailDialog.h"
#include "screen/items/EquipmentState.h"
#include "screen/items/PresetListState.h"
#include "screen/items/UnlockAccessoryDialog.h"
#include "tests/screen/items/EquipmentFixture.h"
#include "tests/support/Taps.h"
#include "ui/Gravity.h"
#include "ui/MessageDialog.h"
#include "ui/PayingCoinsDialogPanel.h"
#include "ui/YesNoDialog.h"

namespace equipment_test {
namespace {

class ClosingUnderANoticeTest : public EquipmentFixture {
protected:
    void SetUp() override {
        EquipmentFixture::SetUp();
        giveSamplePlayer();
    }
    static bool inputOn() { return StateManager::getInstance()->getScene()->eventDispatcher()->isEnabled(); }
};

TEST_F(ClosingUnderANoticeTest, TheScreenLeavesAfterTheNoticeAndTheNoticeStaysForItsTap) {
    struct Case {
        std::string name;
        std::function<State*()> make;
        int closeEvent;
    };
    const std::vector<Case> cases = {
        {"equipment sheet",
         [] { return EquipmentState::createHomePlayer(m()->getPlayerModel(-1)); }, EquipmentState::EVENT_CLOSE},
        {"preset list", [] { return tovra::PresetListState::create(); }, tovra::PresetListState::EVENT_CLOSE},
        {"ability detail", [] { return tovra::GuardianAbilityDetailDialog::create(1, 1); },
         tovra::GuardianAbilityDetailDialog::EVENT_CLOSE},
        {"accessory slot purchase", [] { return tovra::UnlockAccessoryDialog::create(3); },
         tovra::PayingCoinsDialogPanel::NO_EVENT},
        {"retire question", [] { return tovra::RetireDialog::create(); }, tovra::YesNoDialog::EVENT_NO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        State* below = current();
        State* made = c.make();
        ASSERT_NE(made, nullptr);
        const engine::Weak<State> screen(made);
        push(made);
        ASSERT_TRUE(test_support::tap(made, c.closeEvent));
        pump([&] { return screen.get() != nullptr && screen->isAnimating(); }, 5);
        ASSERT_TRUE(screen.get() != nullptr && screen->isAnimating()) << "the exit did not begin";

        // Opened by a timer or an answer, not by a button of the closing screen.
        tovra::MessageDialog* notice = tovra::MessageDialog::create("notice", tovra::GRAVITY_DEFAULT);
        ASSERT_NE(notice, nullptr);
        int noticeClosed = 0;
        StateManager::getInstance()->pushState(notice, [&noticeClosed](State::StateEvent) { ++noticeClosed; });
        settle();
        ASSERT_EQ(current(), notice) << "the screen's close took the notice";
        EXPECT_EQ(noticeClosed, 0);
        EXPECT_TRUE(inputOn());

        ASSERT_TRUE(test_support::tap(notice, tovra::MessageDialog::EVENT_CLOSE));
        settle();
        EXPECT_EQ(noticeClosed, 1);
        EXPECT_EQ(current(), below) << "the screen stayed under the notice";
        EXPECT_TRUE(screen.expired());
        EXPECT_TRUE(inputOn());
        // A screen left behind is taken off, so that the next case starts from the same stack.
        while (current() != below && StateManager::getInstance()->getDepth() > 0) StateManager::getInstance()->popState();
        settle();
    }
}

}  // namespace
}  // namespace equipment_test
