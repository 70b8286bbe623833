// The friend, friend-page, ranking, invitation, sharing and tower-support records read from
// platform and server texts, misshapen ones included.
#include <gtest/gtest.h>
#include <jansson.h>

#include <string>
#include <vector>

#include "model/FriendContainerModel.h"
#include "model/FriendModel.h"
#include "model/PlayerModel.h"
#include "model/RankingPlayerModel.h"
#include "model/StoneSharingContainerModel.h"
#include "model/UserInvitationsModel.h"
#include "model/UserTowerSupportContainerModel.h"
#include "store/SharedJson.h"
#include "tests/support/JsonHelpers.h"

namespace tovra {
namespace {

// Reads social records from text and checks three things: the values taken over, what is written
// back, and what comes out of empty or misshapen input. The answer to an empty text differs by
// record, and callers depend on the difference: friends and invitations give null, whereas friend
// pages, tower supports and stone sharing give an object with defaults. Writing is often narrower
// than reading, so a round trip keeps only the members that the writer puts out.
std::shared_ptr<json_t> json(const std::string& text) { return testsupport::parseJson(text); }

TEST(FriendRecords, FriendTextsAndThumbnails) {
    // Null is the answer to the empty text alone. Other unusable text gives a friend whose fields
    // are empty, so a null check does not catch it.
    EXPECT_EQ(FriendModel::createFromJsonString(""), nullptr);
    const auto f = FriendModel::createFromJsonString(R"({"mid":"m1","displayName":"Ann","pictureUrl":"https://p/x"})");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->getSocialId(), "m1");
    EXPECT_EQ(f->getName(), "Ann");
    // The suffix is appended to the picture address, but an empty address stays empty instead of
    // turning into a bare "/small".
    EXPECT_EQ(f->getThumbnailPathWithSuffix(), "https://p/x/small");
    EXPECT_EQ(FriendModel::getSmallThumbnailUrl(""), "");
    EXPECT_EQ(testsupport::dumpJson(json(f->putModelToJsonString())),
              R"({"displayName":"Ann","mid":"m1","pictureUrl":"https://p/x"})");
    // Not an object, or members of other kinds: a friend of empty texts.
    for (const char* odd : {"[1]", "not json", R"({"mid":5,"displayName":null})"}) {
        const auto e = FriendModel::createFromJsonString(odd);
        ASSERT_NE(e, nullptr) << odd;
        EXPECT_EQ(e->getSocialId() + e->getName() + e->getThumbnailPathWithSuffix(), "") << odd;
    }
    const auto dummy = FriendModel::createDummy();
    EXPECT_EQ(dummy->getName(), "dummy");
    EXPECT_FALSE(dummy->getSocialId().empty());
    EXPECT_EQ(dummy->getThumbnailPathWithSuffix(), "");
    auto player = PlayerModel::createWithInit();
    player->setName("Bo");
    player->setSocialId("s9");
    const auto fromPlayer = FriendModel::createFromPlayer(player);
    EXPECT_EQ(fromPlayer->getName() + "/" + fromPlayer->getSocialId(), "Bo/s9");
}

TEST(FriendRecords, PagesKnowTheirNeighbours) {
    struct Case {
        int start, count, total;
        bool prev, next;
    };
    // Positions count from 1, so a page ends at start + count - 1. Start 1 with 20 entries ends at
    // 20, and 20 < 25 leaves a next page; start 21 with 5 ends at 25, the total, and leaves none.
    // An empty page has no neighbours, even with start 5, where the start alone would suggest a
    // previous page.
    const std::vector<Case> cases = {
        {1, 20, 25, false, true}, {21, 5, 25, true, false}, {1, 0, 0, false, false}, {5, 0, 0, false, false},
        {11, 10, 30, true, true},
    };
    for (const auto& c : cases) {
        auto page = FriendContainerModel::create();
        page->setStart(c.start);
        page->setCount(c.count);
        page->setTotal(c.total);
        EXPECT_EQ(page->hasPrevPage(), c.prev) << c.start << "/" << c.count << "/" << c.total;
        EXPECT_EQ(page->hasNextPage(), c.next) << c.start << "/" << c.count << "/" << c.total;
    }
    const auto mock = FriendContainerModel::createMock();
    EXPECT_EQ(mock->getContacts().size(), 20u);
    EXPECT_TRUE(mock->hasNextPage());
}

TEST(FriendRecords, PageTexts) {
    const auto empty = FriendContainerModel::createFromJsonString("");
    // An empty text gives a first page that starts at 1, whereas the broken text below leaves the
    // start at 0. Code that works with positions has to allow for both.
    EXPECT_EQ(empty->getStart(), 1);
    EXPECT_EQ(empty->getTotal() + empty->getCount() + empty->getDisplay(), 0);
    const auto bad = FriendContainerModel::createFromJsonString("{oops");
    EXPECT_EQ(bad->getStart() + bad->getTotal() + bad->getCount(), 0);
    EXPECT_TRUE(bad->getContacts().empty());
    const auto page = FriendContainerModel::createFromJsonString(
        R"({"start":21,"total":25,"count":2,"display":2,"contacts":[{"mid":"a","displayName":"A"},{"mid":"b"}]})");
    EXPECT_EQ(page->getStart(), 21);
    ASSERT_EQ(page->getContacts().size(), 2u);
    EXPECT_EQ(page->getContacts()[1]->getSocialId(), "b");
    // Only the total and the contacts are compared after the round trip. The second contact came
    // without a display name and still counts as an entry.
    const auto again = FriendContainerModel::createFromJsonString(page->putToJsonString());
    EXPECT_EQ(again->getTotal(), 25);
    ASSERT_EQ(again->getContacts().size(), 2u);
    EXPECT_EQ(again->getContacts()[0]->getName(), "A");
}

TEST(RankingRecords, RowsAndLookup) {
    EXPECT_EQ(RankingPlayerModel::create(nullptr), nullptr);
    const auto row = RankingPlayerModel::create(
        json(R"({"user_id":"u1","score":90,"rank":2,"floor":14,"level":7,"player":{"user_id":"u1","name":"Ann"}})").get());
    ASSERT_NE(row, nullptr);
    // The sum 90 + 2 + 14 + 7 = 113 checks four numbers at once.
    EXPECT_EQ(row->getScore() + row->getRank() + row->getFloor() + row->getLevel(), 113);
    ASSERT_NE(row->getPlayer(), nullptr);
    EXPECT_EQ(row->getPlayer()->getName(), "Ann");
    // Wrong kinds are dropped member by member: the numeric user id reads as empty, the score "9"
    // as 0, and a player that is not an object as null. The row itself still exists, so the player
    // needs a null check even on a valid row.
    const auto odd = RankingPlayerModel::create(json(R"({"user_id":3,"score":"9","player":[1]})").get());
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->getUserId(), "");
    EXPECT_EQ(odd->getScore(), 0);
    EXPECT_EQ(odd->getPlayer(), nullptr);

    // User b appears twice to show that the search returns the first match, index 1. An absent
    // user and an empty list both give -1, which must be tested before it is used as an index.
    const std::vector<std::shared_ptr<RankingPlayerModel>> rows = {
        RankingPlayerModel::createWithData("a", 1, 1, 0, 0, nullptr),
        RankingPlayerModel::createWithData("b", 2, 2, 0, 0, nullptr),
        RankingPlayerModel::createWithData("b", 3, 3, 0, 0, nullptr)};
    EXPECT_EQ(RankingPlayerModel::findIndexWhereUserId(rows, "b"), 1);
    EXPECT_EQ(RankingPlayerModel::findIndexWhereUserId(rows, "z"), -1);
    EXPECT_EQ(RankingPlayerModel::findIndexWhereUserId({}, "a"), -1);
}

TEST(SharingRecords, InvitationsSupportsAndStones) {
    EXPECT_EQ(UserInvitationsModel::createFromJsonString(""), nullptr);
    const auto invitation =
        UserInvitationsModel::createFromJsonString(R"({"id":"7","social_id":"s1","expired":true,"invite_count":3})");
    // The invitation id comes from social_id, not from id. Both are written back, while the
    // expired flag and the invite count are read but not saved.
    EXPECT_EQ(invitation->getInvitationId(), "s1");
    EXPECT_TRUE(invitation->getIsExpired());
    EXPECT_EQ(invitation->getInviteCount(), 3);
    EXPECT_EQ(testsupport::dumpJson(json(invitation->putModelToJsonString())), R"({"id":"7","social_id":"s1"})");

    const auto supports = UserTowerSupportContainerModel::createFromJsonString(
        R"({"user_tower_supports":[{"social_id":"a","status":1},{"social_id":"b","status":0},{"social_id":"c","status":2}]})");
    // Only status 1 counts as accepted. Status 2 is counted with the unanswered ones, so a and the
    // pair b and c give 1 and 2.
    EXPECT_EQ(supports->getTotalAccept(), 1);
    EXPECT_EQ(supports->getTotalNoResponse(), 2);
    ASSERT_EQ(supports->getRecipients().size(), 3u);
    EXPECT_EQ(supports->getRecipients()[2]->getSocialId(), "c");
    EXPECT_EQ(testsupport::dumpJson(json(supports->getRecipients()[0]->putModelToJsonString())),
              R"({"social_id":"a","status":1})");
    const auto round = UserTowerSupportContainerModel::createFromJsonString(supports->putToJsonString());
    // Weighting one total by ten keeps them apart: 1 * 10 + 2 = 12, while swapped totals would
    // give 21.
    EXPECT_EQ(round->getTotalAccept() * 10 + round->getTotalNoResponse(), 12);
    const auto none = UserTowerSupportContainerModel::createFromJsonString("");
    EXPECT_TRUE(none->getRecipients().empty());
    EXPECT_EQ(UserTowerSupportModel::createFromJsonString("")->getStatus(), UserTowerSupportModel::STATUS_NO_RESPONSE);

    const auto stones = StoneSharingContainerModel::createFromJsonString(
        R"({"last_shared_at":"1700000000","recipients":["a",5,"b"],"comeback_recipients":["c"],"is_comeback":true,
            "list_banner_path":"img/b.png","url":"https://x"})");
    // The time is sent as decimal text and comes back as a number; it is written out as text
    // again.
    EXPECT_EQ(stones->getLastSharedAt(), 1700000000);
    // The 5 is skipped, not replaced, so the list is shorter than the one in the JSON and
    // positions do not match.
    EXPECT_EQ(stones->getRecipients(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(stones->getSendComebackMessageTarget(), (std::vector<std::string>{"c"}));
    // The comeback recipients feed the message targets only; this list is a separate one and stays
    // empty.
    EXPECT_TRUE(stones->getComeBacks().empty());
    EXPECT_TRUE(stones->getIsComebackCampaignOpen());
    EXPECT_EQ(stones->getBannerPath() + stones->getJumpURL(), "img/b.pnghttps://x");
    // Only the time and the recipients are saved. The campaign flag, the comeback recipients, the
    // banner and the address have to come from the next answer.
    EXPECT_EQ(testsupport::dumpJson(json(stones->putToJsonString())),
              R"({"last_shared_at":"1700000000","recipients":["a","b"]})");
    EXPECT_EQ(StoneSharingContainerModel::createFromJsonString("")->getLastSharedAt(), 0);
}

}  // namespace
}  // namespace tovra
