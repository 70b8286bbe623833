// The title edit and detail dialogs on the real store and the loopback server: where the shine
// of a new part plays (or that none plays), the owned titles listed by album id and marked read,
// the tabs keeping both choices, closing without a change sending nothing and with one the exact
// "title/set" body, a failure keeping the dialog open with the choice, and the detail window.
#include <gtest/gtest.h>

#include <string>

#include "model/UserTitleModel.h"
#include "platform/engine/Label.h"
#include "screen/home/UserTitleDetailDialog.h"
#include "screen/home/UserTitleEditDialog.h"
#include "screen/social/TitleListTable.h"
#include "tests/support/ListEdgeTaps.h"
#include "tests/support/Taps.h"
#include "tests/support/ScreenDevices.h"
#include "ui/FastScrollView.h"
#include "ui/ScreenButton.h"
#include "ui/TabBar.h"
#include "tests/screen/home/menu/MenuFixture.h"
#include "ui/Window.h"

namespace tovra::menu_test {
namespace {

std::string upd(const std::string& data) { return R"({"operation":"update","data":)" + data + "}"; }

class TitleDialogsTest : public MenuFixture {
protected:
    void installMaster() override {
        MenuFixture::installMaster();
        mastertest::installShared("title", R"({"3": {"id": 3, "album_id": 30}, "4": {"id": 4, "album_id": 40},
                                               "5": {"id": 5, "album_id": 30}, "6": {"id": 6, "album_id": 10}})");
        mastertest::installShared("title_text", R"({"3": {"id": 3, "name_ja": "Brave", "description_ja": "Won 10"},
                                                    "4": {"id": 4, "name_ja": "Climber"},
                                                    "5": {"id": 5, "name_ja": "Quick"}})");
    }
    void ownTitles(int key) {
        ASSERT_TRUE(apply(R"({"user_info":[)" + upd("{\"name\":\"Ann\",\"title_key\":" + std::to_string(key) + "}") +
                          R"(],"user_titles":[)" + upd(R"({"title_id":3,"obtained_at":"1"})") + "," +
                          upd(R"({"title_id":4,"obtained_at":"2"})") + "," + upd(R"({"title_id":5,"obtained_at":"3"})") +
                          "," + upd(R"({"title_id":6,"obtained_at":"4"})") + "]}"));
    }
    UserTitleEditDialog* openEdit() {
        auto* d = UserTitleEditDialog::create(m()->getUserInfo());
        open(d);
        run(1.f);
        return d;
    }
    // Presses the close, or a row's choice or detail button, as a finger does. A reload (a tab
    // or a choice) hands every row back to the list, hidden, and the list shows them again at
    // its next frame: a finger comes at least a frame later, so one passes first.
    static void send(UserTitleEditDialog* d, int event, int value) {
        run(0.1f);
        ASSERT_TRUE(pump([d] { return inputOn() && d->getLockCount() == 0; }));
        if (event == UserTitleEditDialog::EVENT_CLOSE) {
            ASSERT_TRUE(test_support::tap(d, event));
        } else {
            ASSERT_TRUE(test_support::tap(d, event, value));
        }
        run(0.2f);
    }
    // Selects the front or back tab by a tap on it.
    static void chooseTab(UserTitleEditDialog* d, int tab) {
        ASSERT_TRUE(test_support::tapCell(d->getTabBar(), d->getTabBar()->getTab(tab)));
        ASSERT_EQ(d->getTab(), tab);
    }
};

TEST_F(TitleDialogsTest, AShinePlaysWhereTheNewPartStandsAndNoneForNothingNew) {
    const struct {
        const char* what;
        int key, tab, id;
        float shineX;  // negative: none
        const char* name;
    } cases[] = {
        {"front alone", 0, 0, 3, 321.f, "Brave  "},
        {"front beside a back part", 4, 0, 3, 271.f, "Brave  Climber"},
        {"back beside a front part", 3000, 1, 4, 371.f, "Brave  Climber"},
        {"back alone", 0, 1, 4, 321.f, "  Climber"},
        {"the no-title row clears the part", 3004, 0, 0, -1.f, "  Climber"},
        {"the chosen title again", 3004, 1, 4, -1.f, "Brave  Climber"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ownTitles(c.key);
        UserTitleEditDialog* d = openEdit();
        chooseTab(d, c.tab);
        send(d, UserTitleEditDialog::EVENT_CHOOSE, c.id);
        EXPECT_EQ(d->getLastShineX(), c.shineX);
        EXPECT_EQ(d->getNameLabel()->getString(), c.name);
        StateManager::getInstance()->popState();
        run(0.2f);
    }
}

TEST_F(TitleDialogsTest, RowsByAlbumIdMarkedReadAndTheTabsKeepBothChoices) {
    ownTitles(0);
    ASSERT_TRUE(m()->isTitleNew());
    UserTitleEditDialog* d = openEdit();
    EXPECT_FALSE(m()->isTitleNew()) << "opening lists the titles marked read";
    const auto& rows = d->getList()->getRows();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0]->getTitleId(), 0) << "the no-title row first";
    EXPECT_EQ(rows[1]->getTitleId(), 4);
    // Titles sharing album 30 come in either order.
    EXPECT_TRUE((rows[2]->getTitleId() == 3 && rows[3]->getTitleId() == 5) ||
                (rows[2]->getTitleId() == 5 && rows[3]->getTitleId() == 3));
    EXPECT_EQ(rows[4]->getTitleId(), 6);

    send(d, UserTitleEditDialog::EVENT_CHOOSE, 5);
    chooseTab(d, UserTitleEditDialog::TAB_BACK);
    send(d, UserTitleEditDialog::EVENT_CHOOSE, 3);
    chooseTab(d, UserTitleEditDialog::TAB_FRONT);
    EXPECT_EQ(d->getFrontId(), 5);
    EXPECT_EQ(d->getBackId(), 3);
}

TEST_F(TitleDialogsTest, CloseSendsNothingUnchangedTheExactPairChangedAndAFailureKeepsTheChoice) {
    ownTitles(3004);
    UserTitleEditDialog* d = openEdit();
    send(d, UserTitleEditDialog::EVENT_CLOSE, 0);
    ASSERT_TRUE(pump([&] { return current() == root; }));
    EXPECT_EQ(countOf("title/set"), 0u);

    // A refused change keeps the dialog open with the choice; closing again retries. (An answer
    // the request layer cannot read restarts sign-in instead, which is that layer's rule.)
    UserTitleEditDialog* edit = openEdit();
    send(edit, UserTitleEditDialog::EVENT_CHOOSE, 5);
    chooseTab(edit, UserTitleEditDialog::TAB_BACK);
    send(edit, UserTitleEditDialog::EVENT_CHOOSE, 6);
    server.queueAnswer("title/set", Server::Answer::errorList("1300"));
    send(edit, UserTitleEditDialog::EVENT_CLOSE, 0);
    ASSERT_TRUE(pump([&] { return countOf("title/set") == 1 && currentAs<MessageDialog>() != nullptr; }));
    closeMessage();
    ASSERT_EQ(current(), edit) << "the dialog stays open";
    EXPECT_EQ(edit->getFrontId(), 5);
    EXPECT_EQ(edit->getBackId(), 6);
    EXPECT_EQ(edit->getLockCount(), 0);

    send(edit, UserTitleEditDialog::EVENT_CLOSE, 0);
    ASSERT_TRUE(pump([&] { return current() == root; }));
    EXPECT_EQ(countOf("title/set"), 2u);
    EXPECT_EQ(bodyOf("title/set"), sorted(R"({"front_title_id":5,"back_title_id":6})"));
    EXPECT_EQ(root->getLockCount(), 0);
}

TEST_F(TitleDialogsTest, TheDetailShowsTheAlbumHeaderAndDescriptionAndReturns) {
    ownTitles(0);
    UserTitleEditDialog* edit = openEdit();
    send(edit, UserTitleEditDialog::EVENT_DETAIL, 3);
    auto* detail = currentAs<UserTitleDetailDialog>();
    ASSERT_NE(detail, nullptr);
    ASSERT_NE(detail->getTitle(), nullptr);
    EXPECT_EQ(detail->getTitle()->getTitleId(), 3);
    EXPECT_EQ(detail->getDetailWindow()->getSize().height, 540);
    EXPECT_EQ(detail->getDetailWindow()->getPositionY() + 270, 732);
    run(1.f);
    ASSERT_TRUE(test_support::tap(detail, UserTitleDetailDialog::EVENT_CLOSE));
    ASSERT_TRUE(pump([&] { return current() == edit; }));

    // A title id the player does not own shows empty texts rather than failing. No row shows
    // such a title, so its detail pair is posted.
    edit->setEvent(UserTitleEditDialog::EVENT_DETAIL, 99);
    run(0.2f);
    ASSERT_NE(currentAs<UserTitleDetailDialog>(), nullptr);
}

// On every device the title rows take taps exactly where the list shows them: on the band of
// the lowest row above the list's lower edge, not on its part hidden below it.
class TitleListOnDevices : public TitleDialogsTest, public test_support::OnDevices {
protected:
    void SetUp() override {
        test_support::useDevice(GetParam());
        TitleDialogsTest::SetUp();
    }
};

TEST_P(TitleListOnDevices, RowsChooseOnlyWhereTheyShow) {
    // Twenty titles: more rows than the list shows at once.
    std::string titles = "{";
    std::string texts = "{";
    std::string owned;
    for (int id = 10; id < 30; ++id) {
        const std::string n = std::to_string(id);
        titles += (id > 10 ? "," : "") + ("\"" + n + "\": {\"id\": " + n + ", \"album_id\": " + n + "}");
        texts += (id > 10 ? "," : "") + ("\"" + n + "\": {\"id\": " + n + ", \"name_ja\": \"T" + n + "\"}");
        owned += (id > 10 ? "," : "") + upd("{\"title_id\":" + n + ",\"obtained_at\":\"" + n + "\"}");
    }
    mastertest::installShared("title", titles + "}");
    mastertest::installShared("title_text", texts + "}");
    mastertest::sharedMaster()->initPreloadModels();
    ASSERT_TRUE(apply(R"({"user_info":[)" + upd(R"({"name":"Ann","title_key":0})") + R"(],"user_titles":[)" + owned + "]}"));
    UserTitleEditDialog* d = openEdit();
    ASSERT_GT(d->getList()->getRows().size(), 10u);
    const auto isRow = [](const ::Button* b) { return dynamic_cast<const ScreenButton*>(b) != nullptr; };
    const test_support::ListEdge edge = test_support::placeAtLowerEdge(test_support::firstScrollView(d), isRow);
    ASSERT_TRUE(edge.failure.empty()) << edge.failure;
    const test_support::TapRead outside = test_support::tapReading(edge.outside);
    EXPECT_NE(outside.outcome.claimedBy, edge.button) << "below the list";
    EXPECT_NE(outside.posted.event, UserTitleEditDialog::EVENT_CHOOSE);
    const test_support::TapRead inside = test_support::tapReading(edge.inside);
    EXPECT_EQ(inside.outcome.claimedBy, edge.button) << "on the row's band";
    EXPECT_EQ(inside.posted.event, UserTitleEditDialog::EVENT_CHOOSE);
}

INSTANTIATE_TEST_SUITE_P(Devices, TitleListOnDevices, test_support::allDevices(), test_support::deviceName);

}  // namespace
}  // namespace tovra::menu_test
