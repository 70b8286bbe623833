// The mail box against the loopback game server ("mail/read", "mail/read/all",
// "social/stone/shared_list") and the real player-data store with its local mails: what each tab
// lists and offers, the unread marks, opening read and unread mails of each tab, read-all,
// receive-all and the refresh on resume, the stone sharing list and the help.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "manager/UserDataManager.h"
#include "master/MasterLocalMailModel.h"
#include "model/MailCategoryStateModel.h"
#include "model/MailModel.h"
#include "platform/engine/Sprite.h"
#include "screen/home/MailDetailDialog.h"
#include "screen/home/MailListState.h"
#include "screen/social/MailListTable.h"
#include "screen/social/StoneSharingListState.h"
#include "tests/screen/home/notices/NoticesFixture.h"
#include "tests/support/Taps.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/MessageButton.h"
#include "ui/MoneyPanel.h"
#include "ui/TabBar.h"
#include "ui/Window.h"
#include "model/LocalMailReadModel.h"

namespace tovra::home_test {
namespace {

// Runs the mail box on prepared mails and checks what it shows, stores and sends. Player data goes
// in as update operations, while each test hands the box its mails as a map keyed by category: 3
// for the device's own messages, 2 for friends and 1 for notices. Messages are read in the local
// store with no request; the other two go through the loopback server, whose answer must be queued
// before the tap that asks for it. Unread marks and the stone counter come from the shared player
// data, and the box picks up changes to them when it resumes.
std::string upd(const std::string& data) { return "{\"operation\":\"update\",\"data\":" + data + "}"; }

class MailBoxTest : public NoticesFixture {
protected:
    // The six local mails here must match the ids 1 to 6 that localMails creates.
    void installMaster() override {
        mastertest::installShared("game_text", textsJson({{"txt_from", "From #1#"}, {"txt_admin_name", "Admin"},
                                                          {"txt_help_mail_dialog", "About mail"}}));
        mastertest::installShared("local_mail", R"({
            "1": {"id": 1, "album_id": 1, "title": "t1"}, "2": {"id": 2, "album_id": 2, "title": "t2"},
            "3": {"id": 3, "album_id": 3, "title": "t3"}, "4": {"id": 4, "album_id": 4, "title": "t4"},
            "5": {"id": 5, "album_id": 5, "title": "t5"}, "6": {"id": 6, "album_id": 6, "title": "t6"}})");
    }
    // Invitations are switched on so that the plus button is active, and 12 stones give the
    // counter a known value. Two unread notices and one unread friend mail light both server marks
    // unless a test sets other counts.
    void SetUp() override {
        NoticesFixture::SetUp();
        ASSERT_TRUE(apply("{\"game_environment\":{\"activation_setting\":{\"invitation\":true}},\"user_wallet\":[" +
                          upd("{\"power_stones\":12}") + "]}"));
        unreadCounts(2, 1);
    }
    // `unread` local mails of six (the others read), newest first.
    static std::vector<std::shared_ptr<MailModel>> localMails(int unread) {
        std::vector<std::shared_ptr<MasterLocalMailModel>> masters;
        for (int id = 1; id <= 6; ++id) masters.push_back(MasterLocalMailModel::create(id));
        // The first reset builds the list that the next line marks by index; without it those
        // indexes would refer to whatever the store held before.
        m()->resetLocalMail(masters);
        // The newest mails stay unread and the tail is read: with `unread` at 4, indexes 4 and 5
        // are marked.
        for (int i = unread; i < 6; ++i) m()->readLocalMailAt(i, true);
        // Reset again after the marks, so the returned list is built from the stored read state.
        m()->resetLocalMail(masters);
        return m()->getLocalMailList();
    }
    // Sets the counts of the two server categories only; the messages' own count comes from the
    // local mails. A failed assertion in a helper like this leaves the helper, not the calling
    // test.
    static void unreadCounts(int notices, int friends) {
        ASSERT_TRUE(apply("{\"mail_category_states\":[{\"category\":1,\"unread_count\":" + std::to_string(notices) +
                          "},{\"category\":2,\"unread_count\":" + std::to_string(friends) + "}]}"));
    }
    // The id doubles as the title. The parsed tree is a temporary that lives to the end of the
    // statement, so the model has to be built inside this one expression rather than from a kept
    // raw pointer.
    static std::shared_ptr<MailModel> serverMail(const std::string& id, int category, bool read) {
        return MailModel::create(testsupport::parseJson("{\"id\":\"" + id + "\",\"title\":\"" + id +
                                                        "\",\"category\":" + std::to_string(category) +
                                                        ",\"read\":" + (read ? "true" : "false") + "}")
                                     .get());
    }
    // The arguments come in tab order, messages, friends, notices, while the map keys run 3, 2, 1.
    // The tabs are set before the box is opened, so its first frames already have their mails.
    MailListState* openBox(int unreadLocal, UserMailManager::Mails friends, UserMailManager::Mails notices) {
        UserMailManager::MailMap tabs;
        tabs[3] = localMails(unreadLocal);
        tabs[2] = std::move(friends);
        tabs[1] = std::move(notices);
        MailListState* box = MailListState::create();
        box->setMailTabs(std::move(tabs));
        open(box);
        run(1.f);
        return box;
    }
    // The short run lets the tap be handled and the list change before the selected index is
    // checked.
    static void selectTab(MailListState* box, int index) {
        tapOn(box->getTabBar()->getTab(index));
        run(0.3f);
        ASSERT_EQ(box->getSelectedTab(), index);
    }
    // Taps row `index` of the list as shown.
    static void tapRow(MailListState* box, int index) {
        // Drags by 120 at most twenty times, so a row that never shows fails the test instead of
        // looping for ever. The drags go one way only, so a row already scrolled past isn't
        // brought back.
        for (int i = 0; i < 20 && !rowInView(box, index); ++i) {
            ASSERT_TRUE(test_support::drag(box->getScrollView(), engine::Vec2(0.f, 120.f), 0.5f));
            run(0.5f);
        }
        ASSERT_TRUE(rowInView(box, index)) << "row " << index;
        engine::testing::tapNode(box->getTable()->getVisibleCell(index));
        run(0.5f);
    }
    // Whether enough of the row shows inside the list for a finger.
    static bool rowInView(MailListState* box, int index) {
        engine::Node* cell = box->getTable()->getVisibleCell(index);
        // The table may have no cell for a row that is out of sight, which counts as not in view.
        if (cell == nullptr) return false;
        const engine::Rect seen = engine::testing::visibleWorldRect(cell);
        const engine::Rect inside = engine::testing::visibleWorldRect(box->getScrollView());
        // Two conditions: at least 40 of the row's height must show, and the middle of the shown
        // part must lie inside the list. A row with only 30 showing is scrolled further.
        return seen.size.height >= 40.f && inside.containsPoint(engine::Vec2(seen.midX(), seen.midY()));
    }
    // Null when the top state isn't a mail detail, which lets a refused opening be compared with
    // nullptr.
    static std::shared_ptr<MailModel> openedMail() {
        auto* detail = currentAs<MailDetailDialog>();
        return detail ? detail->getMail() : nullptr;
    }
    // Pops the detail directly and insists that the box is on top again, as the next step taps one
    // of its rows or tabs.
    void closeDetail(MailListState* box) {
        ASSERT_NE(currentAs<MailDetailDialog>(), nullptr);
        StateManager::getInstance()->popState();
        run(0.5f);
        ASSERT_EQ(current(), box);
    }
    // In tab order, which is messages, friends, notices, not in order of category number.
    static std::vector<bool> marks(MailListState* box) {
        return {box->getMark(0)->isVisible(), box->getMark(1)->isVisible(), box->getMark(2)->isVisible()};
    }
};

TEST_F(MailBoxTest, EachTabListsItsCategoryWithItsOwnActions) {
    MailListState* box = openBox(6, {serverMail("f1", 2, false)}, {serverMail("n1", 1, false), serverMail("n2", 1, true)});
    EXPECT_EQ(marks(box), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(box->getStoneCounter()->getTarget(), 12);
    EXPECT_TRUE(box->getPlusButton()->getActive());
    // The messages tab comes last, so it is checked after being left and selected again, with the
    // server tabs' buttons hidden once more.
    const struct {
        int tab;
        int category;
        size_t rows;
    } tabs[] = {{1, 2, 1}, {2, 1, 2}, {0, 3, 6}};
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.tab);
        selectTab(box, t.tab);
        EXPECT_EQ(MailListState::indexToCategory(t.tab), t.category);
        // Compares shared pointers, so the table must hold the very mail objects of the tab, not
        // equal copies. Later changes to a mail then reach both.
        EXPECT_EQ(box->getTable()->getModels(), box->getMailTabs().at(t.category));
        EXPECT_EQ(box->getTable()->getModels().size(), t.rows);
        const bool server = t.tab != 0;
        EXPECT_EQ(box->getReceiveAllButton()->isVisible(), server);
        EXPECT_EQ(box->getStoneCounter()->isVisible(), server);
        EXPECT_EQ(box->getPlusButton()->isVisible(), server);
        EXPECT_EQ(box->getReadAllButton()->isVisible(), !server) << "six unread messages";
        EXPECT_FALSE(box->getNoMailLabel()->isVisible());
    }
    // An index beyond the three tabs, such as 7, falls back to the messages' category.
    EXPECT_EQ(MailListState::indexToCategory(7), 3);

    tapOn(box->getWindowNode()->getCloseButton());
    ASSERT_TRUE(pump([this] { return current() == root; }));
    EXPECT_EQ(answers, (std::vector<State::StateEvent>{{0, 0}}));
    // Looking through the tabs sends nothing, since the box works on the mails it was given.
    EXPECT_TRUE(server.requests().empty());
    expectSettled(root);
}

TEST_F(MailBoxTest, AnEmptyTabShowsOnlyTheNoMailLabelAndFewUnreadHideReadAll) {
    // Set before the box opens, because the marks are read then; changing the counts afterwards
    // would not show until a resume.
    unreadCounts(0, 0);
    MailListState* box = openBox(4, {}, {serverMail("n1", 1, true)});
    // Only the messages' mark is lit, by the four unread local mails.
    EXPECT_EQ(marks(box), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(box->getReadAllButton()->isVisible()) << "four unread messages";
    selectTab(box, 1);
    EXPECT_TRUE(box->getNoMailLabel()->isVisible());
    EXPECT_TRUE(box->getTable()->getModels().empty());
    // One mail is enough to hide the label, even though it is already read.
    selectTab(box, 2);
    EXPECT_FALSE(box->getNoMailLabel()->isVisible());
}

TEST_F(MailBoxTest, OpeningAMailReadsItOnTheDeviceOrThroughTheServer) {
    MailListState* box = openBox(6, {serverMail("f1", 2, false), serverMail("f2", 2, true)}, {});
    // A message: read on the device, no request.
    const auto first = box->getMailTabs().at(3)[0];
    tapRow(box, 0);
    EXPECT_EQ(openedMail(), first);
    EXPECT_TRUE(first->getRead());
    // The read state is kept in two places, the listed mail and the store's record, and both must
    // change. The record is found by the mail's unique key, which is the local mail's id as text.
    EXPECT_TRUE(m()->getLocalMailReadModel(std::stoi(first->getUniqueKey()))->getIsRead());
    // Six unread minus the one just opened gives 5, counted on the device.
    EXPECT_EQ(m()->getMailCategoryState()->getUnreadMessageCount(), 5);
    closeDetail(box);
    EXPECT_TRUE(server.requests().empty());

    selectTab(box, 1);
    // A read friend mail opens with no request.
    tapRow(box, 1);
    EXPECT_EQ(openedMail()->getId(), "f2");
    closeDetail(box);
    // Still no request at all: neither a message nor a friend mail already read needs the server.
    EXPECT_TRUE(server.requests().empty());

    // An unread one asks the server; only 0 and "already read" open it.
    const struct {
        Answer answer;
        bool opens;
    } cases[] = {
        {Answer::errorList("E_MAIL"), false},
        {Answer::errorList("20810102"), true},
        {Answer::json("{}"), true},
    };
    // Keeps the mail itself, so its read flag can be reset and checked across the cases.
    const auto f1 = box->getMailTabs().at(2)[0];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opens);
        // An earlier case may have left the mail read, and then a tap would open it without a
        // request and the wait below would fail.
        f1->setRead(false);
        server.queueAnswer("mail/read", c.answer);
        // The count is taken before the tap, so the wait looks for one more request whatever the
        // earlier cases sent.
        const size_t before = countOf("mail/read");
        tapRow(box, 0);
        ASSERT_TRUE(pump([&] { return countOf("mail/read") == before + 1; }));
        // The request's arrival is not yet its answer; this second lets the answer be handled and
        // the detail or the error message come up.
        run(1.f);
        EXPECT_EQ(bodyOf("mail/read"), sorted(R"({"id":"f1"})"));
        while (currentAs<MessageDialog>() != nullptr) closeMessage();
        // A refusal leaves the mail unread; success and the "already read" code both mark it read.
        EXPECT_EQ(f1->getRead(), c.opens);
        EXPECT_EQ(openedMail(), c.opens ? f1 : nullptr);
        if (c.opens) closeDetail(box);
        EXPECT_EQ(current(), box);
    }
    expectSettled(box);
}

TEST_F(MailBoxTest, ReadAllMarksEveryMessageReadAndHidesItself) {
    MailListState* box = openBox(6, {}, {});
    ASSERT_TRUE(box->getReadAllButton()->isVisible());
    tapOn(box->getReadAllButton());
    run(0.5f);
    EXPECT_FALSE(box->getReadAllButton()->isVisible());
    // Checks the listed mails and their stored records alike, since marking only one side would
    // bring the mails back as unread or leave the list stale.
    for (const auto& mail : box->getMailTabs().at(3)) {
        EXPECT_TRUE(mail->getRead());
        EXPECT_TRUE(m()->getLocalMailReadModel(std::stoi(mail->getUniqueKey()))->getIsRead());
    }
    EXPECT_EQ(m()->getMailCategoryState()->getUnreadMessageCount(), 0);
    EXPECT_FALSE(box->getMark(0)->isVisible());
    // Read-all belongs to the messages and stays on the device, unlike receive-all below.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(MailBoxTest, ReceiveAllReadsTheTabsCategoryAndTheMarksFollowOnResume) {
    MailListState* box = openBox(6, {serverMail("f1", 2, false)}, {serverMail("n1", 1, false), serverMail("n2", 1, false)});
    selectTab(box, 2);
    // A refused receive-all changes nothing.
    server.queueAnswer("mail/read/all", Answer::errorList("E_MAIL"));
    tapOn(box->getReceiveAllButton());
    ASSERT_TRUE(pump([this] { return countOf("mail/read/all") == 1; }));
    // The refusal's message has to be closed before the button under it can be tapped again.
    closeMessage();
    EXPECT_FALSE(box->getMailTabs().at(1)[0]->getRead());

    // The answer carries the new unread count and wallet. It names category 1 only, so the
    // friends' count of 1 from the setup stays and their mark remains lit.
    server.queueAnswer("mail/read/all", Answer::json(R"({"mail_category_states":[{"category":1,"unread_count":0}],
                                                         "user_wallet":[)" + upd("{\"power_stones\":30}") + "]}"));
    tapOn(box->getReceiveAllButton());
    ASSERT_TRUE(pump([this] { return countOf("mail/read/all") == 2; }));
    run(1.f);
    // Tab 2 is category 1, and the request names the category, not the tab.
    EXPECT_EQ(bodyOf("mail/read/all"), sorted(R"({"category":1})"));
    for (const auto& mail : box->getMailTabs().at(1)) EXPECT_TRUE(mail->getRead());
    EXPECT_FALSE(box->getMailTabs().at(2)[0]->getRead()) << "other categories untouched";
    // The list isn't emptied by receiving: the same mails stay in the table, now read.
    EXPECT_EQ(box->getTable()->getModels(), box->getMailTabs().at(1));
    // The request's spinner closing resumes the box: marks and counter follow the answer.
    EXPECT_EQ(marks(box), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(box->getStoneCounter()->getTarget(), 30);

    // So does any dialog's close, here the help's.
    unreadCounts(0, 0);
    ASSERT_TRUE(apply("{\"user_wallet\":[" + upd("{\"power_stones\":31}") + "]}"));
    ASSERT_TRUE(test_support::tap(box, MailListState::EVENT_HELP));
    run(0.5f);
    ASSERT_NE(currentAs<MessageDialog>(), nullptr);
    EXPECT_EQ(currentAs<MessageDialog>()->getText(), "About mail");
    // The store already holds zero unread, but the box under the open dialog hasn't resumed, so it
    // still shows the old marks.
    EXPECT_EQ(marks(box), (std::vector<bool>{true, true, false}));
    closeMessage();
    EXPECT_EQ(current(), box);
    // The friends' mark goes out on resume; the messages' mark stays because the six local mails
    // are still unread.
    EXPECT_EQ(marks(box), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(box->getStoneCounter()->getTarget(), 31);
    expectSettled(box);
}

TEST_F(MailBoxTest, ThePlusButtonOpensTheStoneSharingListOnlyWithAList) {
    MailListState* box = openBox(0, {}, {});
    selectTab(box, 1);
    server.queueAnswer("social/stone/shared_list", Answer::errorList("E_STONE"));
    tapOn(box->getPlusButton());
    ASSERT_TRUE(pump([this] { return countOf("social/stone/shared_list") == 1; }));
    closeMessage();
    // A refused list leaves the box as it was, with no screen put over it.
    EXPECT_EQ(current(), box);
    // The list may be empty: what opens the screen is a successful answer, not somebody to share
    // with.
    server.queueAnswer("social/stone/shared_list",
                       Answer::json(R"({"last_shared_at": 0, "recipients": [], "comeback_recipients": []})"));
    tapOn(box->getPlusButton());
    // The screen over the box (it may load its own friends above it).
    auto aboveBox = [this, box]() -> State* {
        const auto& stack = layer->getStack();
        // Written as i + 1 < size so that an empty stack doesn't wrap round. When the box is the
        // last entry there is nothing above it and the result is null, which keeps the wait going.
        for (size_t i = 0; i + 1 < stack.size(); ++i)
            if (stack[i] == box) return stack[i + 1];
        return nullptr;
    };
    ASSERT_TRUE(pump([&] { return dynamic_cast<StoneSharingListState*>(aboveBox()) != nullptr; }));
    EXPECT_EQ(countOf("social/stone/shared_list"), 2u);

    // Without invitations the plus button is inactive.
    ASSERT_TRUE(apply(R"({"game_environment":{"activation_setting":{"invitation":false}}})"));
    // A new box is created after the setting changed, as this checks the button's state at
    // creation; the box needn't be opened for that.
    MailListState* other = MailListState::create();
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->getPlusButton()->getActive());
}

}  // namespace
}  // namespace tovra::home_test
