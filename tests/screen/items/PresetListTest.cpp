// The preset list over the sample player: five rows, a naked set refused unsent, a failed switch
// keeping the list, a switch closing it with "equipment/change", and an edit coming back to the
// list; every press a tap on the row's button.
#include <gtest/gtest.h>

#include "screen/items/PresetListState.h"
#include "screen/items/PresetListTable.h"
#include "tests/screen/items/EquipmentFixture.h"
#include "tests/support/ListEdgeTaps.h"
#include "tests/support/ScreenDevices.h"
#include "tests/support/Taps.h"
#include "ui/FastScrollView.h"
#include "road/RoadTap.h"
#include "ui/Window.h"
#include "ui/MessageDialog.h"

namespace {

using equipment_test::block;

class PresetListTest : public equipment_test::EquipmentFixture {
protected:
    void SetUp() override {
        EquipmentFixture::SetUp();
        giveSamplePlayer();
        // Preset 3: a whole set besides the current one (1); preset 4: a weapon and an armour
        // but no shield.
        applyBlocks({block("user_equipments", {preset(3, R"("right":"16","left":"12","body":"17")"),
                                               preset(4, R"("right":"16","body":"17")")})});
    }
    tovra::PresetListState* openList() {
        tovra::PresetListState* list = tovra::PresetListState::create();
        if (list != nullptr) push(list);
        return list;
    }
    static void send(tovra::PresetListState* list, int event, int value) {
        ASSERT_TRUE(test_support::tap(list, event, value));
        settle(2);
    }
};

TEST_F(PresetListTest, ANakedSetIsRefusedAFailureKeepsTheListASwitchClosesIt) {
    tovra::PresetListState* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getTable()->getModel(), (std::vector<int>{1, 2, 3, 4, 5}));
    for (int naked : {2, 4}) {
        send(list, tovra::PresetListState::EVENT_SELECT, naked);
        auto* warning = currentAs<tovra::MessageDialog>();
        ASSERT_NE(warning, nullptr) << naked;
        settle(30);  // its entrance
        ASSERT_TRUE(test_support::tap(warning, tovra::MessageDialog::EVENT_CLOSE));
        settle(60);
        ASSERT_EQ(currentAs<tovra::PresetListState>(), list) << naked;
    }
    EXPECT_TRUE(bodiesOf("equipment/change").empty());

    // The current set's row has no select button.
    EXPECT_EQ(tovra::RoadTap::find(list, tovra::PresetListState::EVENT_SELECT, 1), nullptr);

    server.queueAnswer("equipment/change", Answer::errorList("E1"));
    send(list, tovra::PresetListState::EVENT_SELECT, 3);
    pump([&] { return !bodiesOf("equipment/change").empty(); });
    closeErrorDialog();
    settle(60);
    ASSERT_EQ(currentAs<tovra::PresetListState>(), list) << "a failure keeps the list";

    server.clearRequests();
    server.queueAnswer("equipment/change", Answer::json("{}"));
    const int depth = StateManager::getInstance()->getDepth();
    send(list, tovra::PresetListState::EVENT_SELECT, 3);
    pump([&] { return StateManager::getInstance()->getDepth() == depth - 1; }, 600);
    EXPECT_EQ(StateManager::getInstance()->getDepth(), depth - 1) << "a switch closes the list";
    const auto bodies = bodiesOf("equipment/change");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0], sorted(R"({"equipment_id":3})"));
}

TEST_F(PresetListTest, AnEditComesBackToTheList) {
    tovra::PresetListState* list = openList();
    ASSERT_NE(list, nullptr);
    send(list, tovra::PresetListState::EVENT_EDIT, 3);
    settle();
    auto* sheet = currentAs<tovra::EquipmentState>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->getPresetNumber(), 3);
    StateManager::getInstance()->popState();
    settle(2);
    EXPECT_EQ(currentAs<tovra::PresetListState>(), list);
    EXPECT_EQ(list->getTable()->getModel(), (std::vector<int>{1, 2, 3, 4, 5}));
}

// On every device the list is the window's content area (under the title, over the footer)
// and the rows' edit buttons take taps exactly where the list shows them.
class PresetListOnDevices : public PresetListTest, public test_support::OnDevices {
protected:
    void SetUp() override {
        test_support::useDevice(GetParam());
        PresetListTest::SetUp();
    }
};

TEST_P(PresetListOnDevices, TheListSitsUnderTheTitleAndEditsOnlyWhereItShows) {
    tovra::PresetListState* list = openList();
    ASSERT_NE(list, nullptr);
    settle(10);
    vantor::FastScrollView* view = test_support::firstScrollView(list);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getContentSize(), engine::Size(float(tovra::Window::DEFAULT_WINDOW_WIDTH),
                                                   float(tovra::Window::DEFAULT_CONTENTS_HEIGHT)));
    const auto isEdit = [](const ::Button* b) { return tovra::RoadTap::eventOf(b) == tovra::PresetListState::EVENT_EDIT; };
    const test_support::ListEdge edge = test_support::placeAtLowerEdge(view, isEdit);
    ASSERT_TRUE(edge.failure.empty()) << edge.failure;
    EXPECT_NE(test_support::tapReading(edge.outside).outcome.claimedBy, edge.button) << "below the list";
    settle(2);
    EXPECT_EQ(currentAs<tovra::PresetListState>(), list);
    EXPECT_EQ(test_support::tapReading(edge.inside).outcome.claimedBy, edge.button) << "on the row's band";
    settle();
    EXPECT_NE(currentAs<tovra::EquipmentState>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Devices, PresetListOnDevices, test_support::allDevices(), test_support::deviceName);

}  // namespace
