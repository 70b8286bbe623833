// The home lists' rows: the event schedule rows by phase (texts, colours, clock, new mark and
// the last-view time), mail rows (marks, friend layout against the others, recycling), the
// achievement row heights, the title list's take-off row and highlight, and the visitor rows.
#include <gtest/gtest.h>

#include "app/ColorCode.h"
#include "manager/SocialManager.h"
#include "model/AchievementProgressModel.h"
#include "model/EventScheduleModel.h"
#include "model/MailModel.h"
#include "model/PlayerModel.h"
#include "model/UserTitleModel.h"
#include "model/VisitorListModel.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "screen/social/AchievementListCell.h"
#include "screen/social/AchievementListTable.h"
#include "screen/social/EventScheduleListCell.h"
#include "screen/social/EventScheduleListTable.h"
#include "screen/social/MailListCell.h"
#include "screen/social/MailListTable.h"
#include "screen/social/TitleListCell.h"
#include "screen/social/TitleListTable.h"
#include "screen/social/VisitorListCell.h"
#include "screen/social/VisitorListTable.h"
#include "tests/screen/social/SocialFixture.h"
#include "ui/CommonButton.h"
#include "ui/FastScrollView.h"
#include "ui/FrameUI.h"
#include "ui/ScreenButton.h"

namespace tovra::social_test {
namespace {

// Builds list cells and tables straight from small JSON models and reads back the labels, colours,
// visibility and heights that result. SetUp installs the text and master tables the rows look up
// and then reads the current time, from which the schedule and mail times are offset. Cells hang
// under the fixture's root, get a model through initView, setModel or create, and are inspected
// through getters or child tags. Tables get their scroll view or settings first and the model
// afterwards, and then answer for row heights or hand out cells.
class HomeListsTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        // The phase texts all differ, so a label's string alone tells which phase the row chose.
        // The two term texts differ in their first word, which the schedule test uses to tell a
        // start from an end.
        mastertest::installShared("game_text", R"({
            "txt_term_from": {"id": "txt_term_from", "text_ja": "from #1#"},
            "txt_trem_to": {"id": "txt_trem_to", "text_ja": "to #1#"},
            "txt_event_schedule_soon": {"id": "txt_event_schedule_soon", "text_ja": "soon"},
            "txt_event_schedule_now": {"id": "txt_event_schedule_now", "text_ja": "now"},
            "txt_event_schedule_few_days": {"id": "txt_event_schedule_few_days", "text_ja": "ending"},
            "txt_event_schedule_finished": {"id": "txt_event_schedule_finished", "text_ja": "over"},
            "txt_title_default_button": {"id": "txt_title_default_button", "text_ja": "No title"},
            "txt_achievement_reward_look": {"id": "txt_achievement_reward_look", "text_ja": "Reward"}})");
        // Achievement 2 differs by its event_id, which is what earns it a taller running row
        // further down. The album ids differ from the ids so that a label showing the wrong one
        // would be caught.
        mastertest::installShared("achievement", R"({
            "1": {"id": 1, "album_id": 11, "norm": 10},
            "2": {"id": 2, "album_id": 12, "norm": 10, "event_id": 7}})");
        mastertest::installShared("achievement_text", R"({"1": {"id": 1, "message_ja": "Climb"}})");
        // Ids 3 and 4 have album ids 30 and 40, so a row button carrying 3 or 4 proves that it
        // holds the title id.
        mastertest::installShared("title", R"({"3": {"id": 3, "album_id": 30}, "4": {"id": 4, "album_id": 40}})");
        mastertest::installShared("title_text", R"({"3": {"id": 3, "name_ja": "Climber"}, "4": {"id": 4, "name_ja": "Hero"}})");
        // Read once, after the base SetUp, so the offsets in a test count from one instant.
        // entry() uses it too and must not be called earlier.
        now = m()->getCurrentTimestamp();
    }
    // Makes a schedule entry through the model's own JSON parsing, with times written as quoted
    // strings and the other numbers bare. The listing end is fixed at now + 900000, a little over
    // ten days ahead, so only the event's own start and end move the phase. An end of 0 stands for
    // an event without an end.
    std::shared_ptr<EventScheduleModel> entry(std::int64_t start, std::int64_t end, int action = 0,
                                              std::int64_t listStart = 0) {
        auto text = [](std::int64_t t) { return "\"" + std::to_string(t) + "\""; };
        auto json = testsupport::parseJson("{\"id\":1,\"name\":\"Fair\",\"weekday\":127,\"list_start_time\":" +
                                           text(listStart) + ",\"list_end_time\":" + text(now + 900000) +
                                           ",\"event_start_time\":" + text(start) + ",\"event_end_time\":" +
                                           text(end) + ",\"action_type\":" + std::to_string(action) + "}");
        return EventScheduleModel::create(json.get());
    }
    std::int64_t now = 0;
};

TEST_F(HomeListsTest, ScheduleRowsByPhase) {
    // Times are in seconds. An end 200000 ahead, about 2.3 days, still reads "now", while one 3600
    // ahead reads "ending" and turns both status and term red. A finished event greys its texts
    // and darkens the image as well.
    const struct {
        const char* name;
        std::int64_t start, end;
        const char* status;
        engine::Rgb nameColour, statusColour, termColour, imageColour;
        // Shared by the clock icon and the term label, which are shown or hidden together. It is
        // false only for a running event without an end, where there is no date left to show.
        bool clock;
    } cases[] = {
        {"soon", now + 3600, now + 90000, "soon", ColorCode::WHITE, ColorCode::GRAY_TEXT, ColorCode::GRAY_TEXT,
         ColorCode::WHITE, true},
        {"running", now - 3600, now + 200000, "now", ColorCode::WHITE, ColorCode::STATUS_PLUS, ColorCode::GRAY_TEXT,
         ColorCode::WHITE, true},
        {"last day", now - 3600, now + 3600, "ending", ColorCode::WHITE, ColorCode::RED, ColorCode::RED,
         ColorCode::WHITE, true},
        {"over", now - 7200, now - 3600, "over", ColorCode::GRAY_TEXT, ColorCode::GRAY_TEXT, ColorCode::GRAY_TEXT,
         engine::Rgb(64, 64, 64), true},
        {"no end", now - 3600, 0, "now", ColorCode::WHITE, ColorCode::STATUS_PLUS, ColorCode::GRAY_TEXT,
         ColorCode::WHITE, false},
        // Not started yet: the start is known, so the row says from when.
        {"soon, no end", now + 3600, 0, "soon", ColorCode::WHITE, ColorCode::GRAY_TEXT, ColorCode::GRAY_TEXT,
         ColorCode::WHITE, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EventScheduleListCell* cell = EventScheduleListCell::create();
        root->addChild(cell);
        // The second argument is the last-view time. It is 0 here because the new mark is left to
        // the next test.
        cell->initView(entry(c.start, c.end), 0);
        EXPECT_EQ(cell->getStatusLabel()->getString(), c.status);
        EXPECT_EQ(cell->getNameLabel()->getColor(), c.nameColour);
        EXPECT_EQ(cell->getStatusLabel()->getColor(), c.statusColour);
        EXPECT_EQ(cell->getTermLabel()->getColor(), c.termColour);
        EXPECT_EQ(cell->getImage()->getColor(), c.imageColour);
        EXPECT_EQ(cell->getClockIcon()->isVisible(), c.clock);
        EXPECT_EQ(cell->getTermLabel()->isVisible(), c.clock);
        // Before the start the term names the start, afterwards the end. For "no end" the label is
        // hidden, yet its string is still expected to begin with "to ".
        const bool before = std::string(c.status) == "soon";
        // rfind with position 0 can match only at the very start, so a result of 0 means "starts
        // with" and anything else fails.
        EXPECT_EQ(cell->getTermLabel()->getString().rfind(before ? "from " : "to ", 0), 0u);
        EXPECT_EQ(cell->getContentSize().height, EventScheduleListCell::HEIGHT);
    }
    // Detail icon for a page, arrow otherwise, never both.
    for (int action : {0, 3}) {
        // Both icons must exist as children whatever the action type is, since they are looked up
        // and dereferenced in both passes; only their visibility changes.
        EventScheduleListCell* cell = EventScheduleListCell::create();
        root->addChild(cell);
        cell->initView(entry(now - 10, now + 90000, action), 0);
        EXPECT_EQ(cell->getChildByTag(EventScheduleListCell::TAG_DETAIL)->isVisible(), action == 0);
        EXPECT_EQ(cell->getChildByTag(EventScheduleListCell::TAG_ARROW)->isVisible(), action != 0);
    }
}

TEST_F(HomeListsTest, ScheduleNewMarkWindowAndLastViewAndPopupRow) {
    // Both values are ages in seconds, so the smaller one is the later moment. The mark needs a
    // listing age below the last-view age and within three days: 2 days against 5 passes both, 4
    // against 5 fails the window, and 2 against 1 was already there at the last visit. The last
    // case sits ten seconds inside the window, which leaves room for the clock to move during the
    // test.
    const struct {
        std::int64_t listedAgo;
        std::int64_t lastViewAgo;
        bool mark;
    } cases[] = {
        {2 * 86400, 5 * 86400, true},    // listed since the last visit, within three days
        {4 * 86400, 5 * 86400, false},   // listed four days ago
        {2 * 86400, 1 * 86400, false},   // seen at the last visit
        {3 * 86400 - 10, 7 * 86400, true},
    };
    for (const auto& c : cases) {
        EventScheduleListCell* cell = EventScheduleListCell::create();
        root->addChild(cell);
        cell->initView(entry(now - 10, now + 900000, 0, now - c.listedAgo), now - c.lastViewAgo);
        EXPECT_EQ(cell->getNewMark()->isVisible(), c.mark) << c.listedAgo << " " << c.lastViewAgo;
    }

    // The table takes the time stored before this opening from its host.
    auto* view = vantor::FastScrollView::create();
    view->setContentSize(engine::Size(612, 600));
    root->addChild(view);
    EventScheduleListTable* table = EventScheduleListTable::create();
    table->setScroll(view);
    view->getScrollLayer()->addChild(table);
    table->setHasPopup(true);
    table->setLastViewTime(now - 5 * 86400);
    // Two equal entries, listed one day ago against a last view five days ago, so both must carry
    // the mark. Being equal, they can differ in height only through their row index.
    table->setModel({entry(now - 10, now + 900000, 0, now - 86400), entry(now - 10, now + 900000, 0, now - 86400)});
    // With the popup flag set only row 0 takes the popup height, and the table's content height is
    // the sum of the two different rows.
    EXPECT_FLOAT_EQ(table->getItemHeight(0), EventScheduleListCell::POPUP_HEIGHT);
    EXPECT_FLOAT_EQ(table->getItemHeight(1), EventScheduleListCell::HEIGHT);
    EXPECT_FLOAT_EQ(table->getContentSize().height, EventScheduleListCell::POPUP_HEIGHT + EventScheduleListCell::HEIGHT);
    // Heights are known right after setModel, but the cells are looked for only after some frames
    // have passed.
    run(0.2f);
    int rows = 0;
    for (engine::Node* n : table->getChildren()) {
        auto* cell = dynamic_cast<EventScheduleListCell*>(n);
        // The table may hold children that are not cells, or cells that are hidden; neither counts
        // as a row.
        if (cell == nullptr || !cell->isVisible()) continue;
        ++rows;
        EXPECT_TRUE(cell->getNewMark()->isVisible());
        // The cell's tag is its row index, so the check does not depend on the order of the
        // children.
        EXPECT_FLOAT_EQ(cell->getContentSize().height,
                        cell->getTag() == 0 ? EventScheduleListCell::POPUP_HEIGHT : EventScheduleListCell::HEIGHT);
    }
    // Without this count the loop would pass with no cells at all.
    EXPECT_EQ(rows, 2);
}

TEST_F(HomeListsTest, MailRowsMarksAndLayouts) {
    const std::string a = "https://pics.example/a";
    // Has to come before the rows are filled: a sender's name and picture are found through the
    // stored friends. "ma" is known from here on, "stranger" is not.
    ASSERT_TRUE(SocialManager::getInstance()->storeFriendPage(
        true, testsupport::parseJson("[{\"mid\":\"ma\",\"displayName\":\"Alpha\",\"pictureUrl\":\"" + a + "\"}]").get()));
    // Builds a mail received two minutes ago. The gift type and id are fixed, so the amount alone
    // tells whether there is a present. An empty social id leaves the mail with no sender set,
    // which is different from a sender who is not a friend.
    auto mail = [&](int category, int gift, bool read, const std::string& socialId) {
        auto json = testsupport::parseJson("{\"id\":\"9\",\"title\":\"Hello\",\"category\":" + std::to_string(category) +
                                           ",\"gift_type\":1,\"gift_id\":1,\"gift_amount\":" + std::to_string(gift) +
                                           ",\"received_at\":\"" + std::to_string(now - 120) + "\"}");
        auto m = MailModel::create(json.get());
        m->setRead(read);
        if (!socialId.empty()) {
            auto p = PlayerModel::createWithInit();
            p->setSocialId(socialId);
            m->setSender(p);
        }
        return m;
    };
    // One cell serves all the cases, as a recycled row would. The second case therefore also
    // proves that the name, picture address and loader of "ma" are gone after the next setModel.
    MailListCell* cell = MailListCell::create();
    root->addChild(cell);
    // Unread mail shows the present frame when it has a gift and the new frame when it has none,
    // so {2, 3, false} gives the present. The layout follows the category and not the sender:
    // category 3 from "ma" keeps the plain title position and shows neither name nor picture.
    const struct {
        int category, gift;
        bool read;
        std::string sender;
        bool markShown;
        // Compared only when the mark is shown; the 0 in the read cases is a filler.
        int frame;
        engine::Vec2 titleAt;
        std::string name;
        std::string expected;
    } cases[] = {
        {2, 0, false, "ma", true, MailListCell::FRAME_NEW, {124, 90}, "Alpha", a + "/small"},
        {1, 5, false, "", true, MailListCell::FRAME_PRESENT, {20, 110}, "", ""},
        {1, 0, true, "", false, 0, {20, 110}, "", ""},
        {2, 0, false, "stranger", true, MailListCell::FRAME_NEW, {124, 90}, "", ""},
        {2, 3, false, "", true, MailListCell::FRAME_PRESENT, {124, 90}, "", ""},  // no social id: no picture asked
        {3, 0, true, "ma", false, 0, {20, 110}, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.category) + " " + c.sender);
        cell->setModel(mail(c.category, c.gift, c.read, c.sender));
        EXPECT_EQ(cell->getMark()->isVisible(), c.markShown);
        if (c.markShown) {
            EXPECT_EQ(cell->getMarkFrame(), c.frame);
        }
        EXPECT_EQ(cell->getChildByTag(MailListCell::TAG_TITLE)->getPosition(), c.titleAt);
        EXPECT_EQ(cell->getChildByTag(MailListCell::TAG_TITLE)->getColor(), c.read ? ColorCode::GRAY_TEXT : ColorCode::WHITE);
        // The picture node is visible for category 2 even if no address is known, as with
        // "stranger".
        EXPECT_EQ(cell->getChildByTag(MailListCell::TAG_PICTURE)->isVisible(), c.category == 2);
        EXPECT_EQ(dynamic_cast<engine::Label*>(cell->getChildByTag(MailListCell::TAG_SENDER))->getString(), c.name);
        EXPECT_EQ(cell->getExpectedPictureUrl(), c.expected);
        // The loader exists only if a picture was asked for. No frames run after setModel, so this
        // sees the cell just as setModel left it.
        EXPECT_EQ(cell->getChildByTag(MailListCell::TAG_LOADER) != nullptr, !c.expected.empty());
    }
    // An empty list: a table as high as its scroll view.
    auto* view = vantor::FastScrollView::create();
    view->setContentSize(engine::Size(612, 700));
    MailListTable* table = MailListTable::create();
    table->setScroll(view);
    table->setModel({});
    EXPECT_FLOAT_EQ(table->getContentSize().height, 700.f);
}

TEST_F(HomeListsTest, AchievementTitleAndVisitorRows) {
    auto progress = [](int id, int state) {
        auto p = AchievementProgressModel::createMock(id);
        p->setProgress(state);
        return p;
    };
    AchievementListTable* running = AchievementListTable::createProgress();
    AchievementListTable* done = AchievementListTable::createCompleted();
    // Row 1 is 40 higher than row 0 because achievement 2 belongs to an event and shows its
    // period. Row 2 is the same achievement in state 2 and falls back to 180. In the completed
    // table the event makes no difference.
    running->setModel({progress(1, 1), progress(2, 1), progress(2, 2)});
    done->setModel({progress(1, 3), progress(2, 3)});
    EXPECT_FLOAT_EQ(running->getItemHeight(0), 180.f);
    EXPECT_FLOAT_EQ(running->getItemHeight(1), 220.f);
    EXPECT_FLOAT_EQ(running->getItemHeight(2), 180.f) << "achieved: no period";
    EXPECT_FLOAT_EQ(done->getItemHeight(0), 140.f);
    EXPECT_FLOAT_EQ(done->getItemHeight(1), 140.f);
    // Same data as row 2 of the running table. The cell must leave the period out just as the
    // height calculation does, or content and row height would disagree.
    AchievementListCell* achieved = AchievementListCell::create(progress(2, 2));
    EXPECT_TRUE(achieved->getChildByTag(AchievementListCell::TAG_PRESENT)->isVisible());
    EXPECT_EQ(achieved->getChildByTag(AchievementListCell::TAG_PERIOD), nullptr);
    AchievementListCell* medal = AchievementListCell::create(progress(1, 3));
    EXPECT_NE(medal->getChildByTag(AchievementListCell::TAG_MEDAL), nullptr);
    EXPECT_EQ(medal->getChildByTag(AchievementListCell::TAG_BAR), nullptr);
    // The number is the album_id 11 and not the achievement's id 1.
    EXPECT_EQ(dynamic_cast<engine::Label*>(medal->getChildByTag(AchievementListCell::TAG_NUMBER))->getString(), "No.11");

    // Titles: the take-off row first; the highlight follows the side being edited.
    auto* view = vantor::FastScrollView::create();
    view->setContentSize(engine::Size(612, 600));
    root->addChild(view);
    // The first argument picks the side being edited; the next two are the title ids set on side 0
    // and side 1. Here side 0 has none and side 1 has title 4.
    TitleListTable* titles = TitleListTable::create(0, 0, 4, engine::Rect(0, 0, 612, 600));
    titles->setScroll(view);
    view->getScrollLayer()->addChild(titles);
    auto title = [](int id) {
        auto json = testsupport::parseJson("{\"title_id\":" + std::to_string(id) + "}");
        return UserTitleModel::create(json.get(), true);
    };
    titles->setModel(0, 0, 4, {title(3), title(4)});
    // Two titles give three rows, since the table puts the take-off row with title id 0 in front.
    ASSERT_EQ(titles->getRows().size(), 3u);
    EXPECT_EQ(titles->getRows()[0]->getTitleId(), 0);
    // Checks each row's buttons on the way and returns the row indexes that are highlighted, not
    // title ids: {2} means the third row, which is title 4.
    auto highlighted = [&] {
        std::vector<int> ids;
        for (int i = 0; i < 3; ++i) {
            // Passing nullptr offers no old cell for reuse, so the row is filled from scratch on
            // both calls.
            auto* cell = static_cast<TitleListCell*>(titles->getItem(nullptr, i));
            root->addChild(cell);
            if (cell->getHighlight()->isVisible()) ids.push_back(i);
            if (i == 0) {
                EXPECT_FALSE(cell->getDetailButton()->isVisible());
                // The row button carries the title id to set, and 0 means taking the title off.
                EXPECT_EQ(cell->getRowButton()->getParam(), 0);
                EXPECT_EQ(cell->getNameLabel()->getString(), "No title");
            } else {
                EXPECT_EQ(cell->getDetailButton()->getEvent(), TitleListCell::EVENT_DETAIL);
                EXPECT_EQ(cell->getRowButton()->getParam(), i == 1 ? 3 : 4);
            }
        }
        return ids;
    };
    EXPECT_EQ(highlighted(), std::vector<int>{0});
    // Only the side changes and the titles are not handed over again, so the same three rows must
    // still be there. Side 1 wears title 4, which moves the highlight from row 0 to row 2.
    titles->reload(1, 0, 4);
    EXPECT_EQ(highlighted(), std::vector<int>{2});

    // Visitors: status 2 lies down, 1 shows the winner; "B" only when down.
    VisitorListCell* visitor = VisitorListCell::create();
    root->addChild(visitor);
    // The 12 and 30 come back as floor and level in the "12F  Lv.30" text, and the 2 is the
    // status.
    visitor->setModel(VisitorListModel::createWithData("5", 100, 12, 30, 2, 0, nullptr), false);
    auto* figure = visitor->getChildByTag(VisitorListCell::TAG_FIGURE);
    EXPECT_EQ(figure->getPosition(), engine::Vec2(120, 70));
    EXPECT_FLOAT_EQ(figure->getRotation(), -90.f);
    EXPECT_FALSE(visitor->getChildByTag(VisitorListCell::TAG_WINNER)->isVisible());
    EXPECT_EQ(dynamic_cast<engine::Label*>(visitor->getChildByTag(VisitorListCell::TAG_FLOOR))->getString(),
              "12F  Lv.30");
    // Refills the same cell with the other status and flag. The figure pointer was fetched before
    // this call, so setModel has to move that node and not replace it. With the flag true the same
    // floor 12 reads "B12F".
    visitor->setModel(VisitorListModel::createWithData("5", 100, 12, 30, 1, 0, nullptr), true);
    EXPECT_EQ(figure->getPosition(), engine::Vec2(60, 20));
    EXPECT_TRUE(visitor->getChildByTag(VisitorListCell::TAG_WINNER)->isVisible());
    EXPECT_EQ(dynamic_cast<engine::Label*>(visitor->getChildByTag(VisitorListCell::TAG_FLOOR))->getString(),
              "B12F  Lv.30");
}

}  // namespace
}  // namespace tovra::social_test
