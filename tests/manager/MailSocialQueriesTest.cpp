// Mail, local mail, bookmarks, map players, the platform friend caches and the invitations of
// the player-data store, on a real store fed through updateInfos (the main queue drained as in
// the game) and a real master store for game texts, local mail templates and characters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "manager/SocialManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterLocalMailModel.h"
#include "model/FriendModel.h"
#include "model/LocalMailReadModel.h"
#include "model/MailModel.h"
#include "model/PlayerModel.h"
#include "model/SocialRankingPlayerModel.h"
#include "model/UserInvitationsModel.h"
#include "model/UserSharingGeminfoModel.h"
#include "platform/base/Clock.h"
#include "platform/dispatch/DispatchTesting.h"
#include "store/UserDefaultManager.h"
#include "tests/manager/UserDataStoreSetUp.h"
#include "tests/master/MasterFixture.h"
#include "tests/support/JsonHelpers.h"

namespace tovra {
namespace {

using testsupport::parseJson;

// Feeds the player-data store with server answers, friend lists and local mail templates and
// checks what its queries return. The helper apply hands an answer to updateInfos and then drains
// the main queue, so queries made after it see the stored rows. Mails and rankings are also built
// directly from JSON, but they take friend names from the cache in the same store, so the friend
// must be cached first. Where time matters, a test sets the wall clock and the store's timestamp
// difference together.
std::string upd(const std::string& data) { return "{\"operation\":\"update\",\"data\":" + data + "}"; }

class MailSocialQueries : public ::testing::Test {
protected:
    void SetUp() override {
        // The sender's name takes the place of #1#, so the friend Buddy is shown as "From Buddy".
        mastertest::installShared("game_text", R"({
            "txt_from": {"id": "txt_from", "text_ja": "From #1#"},
            "txt_admin_name": {"id": "txt_admin_name", "text_ja": "Admin"},
            "lm_title": {"id": "lm_title", "text_ja": "Hello"}})");
        // Titles are ids of the game texts above, and only template 5 has a sending character.
        mastertest::installShared("local_mail", R"({
            "3": {"id": 3, "album_id": 3, "title": "lm_title"},
            "5": {"id": 5, "album_id": 5, "title": "lm_title", "sender_character_id": 12},
            "7": {"id": 7, "album_id": 7, "title": "lm_title"}})");
        mastertest::installShared("character", R"({"12": {"id": 12, "name": "Sage"}})");
        // The invitation test reaches this limit exactly, with 2 + 3 invitations.
        mastertest::installShared("shared_setting", R"({"invite_limit_count": {"id": "invite_limit_count", "value": 5}})");
        testing::useUserDataFolder();
        UserDefaultManager::getInstance()->reset();
        m()->init(524288);
        m()->reset();
        // This is the uid apply passes to updateInfos.
        m()->setUid("1234");
        m()->resetLocalMail({});
    }
    // A wall clock left set would carry over into the tests that follow.
    void TearDown() override { platform::testing::clearWallClock(); }
    static UserDataManager* m() { return UserDataManager::getInstance(); }
    static bool apply(const std::string& answer) {
        const bool ok = m()->updateInfos("1234", parseJson(answer));
        // Drained after a refused answer as well, so nothing stays queued for a later step of the
        // test.
        dispatch::testing::drainMain();
        return ok;
    }
    static std::vector<std::shared_ptr<MasterLocalMailModel>> templates(std::vector<int> ids) {
        std::vector<std::shared_ptr<MasterLocalMailModel>> out;
        for (int id : ids) out.push_back(MasterLocalMailModel::create(id));
        return out;
    }
    // Puts order and read flags into one string, for example "7u 5r 3u " for three mails of which
    // the second is read; each mail ends with a space.
    static std::string keys(const std::vector<std::shared_ptr<MailModel>>& mails) {
        std::string out;
        for (const auto& mail : mails) out += mail->getUniqueKey() + (mail->getRead() ? "r " : "u ");
        return out;
    }
    // ASSERT_TRUE needs a function returning void, and on a failure it leaves only this helper,
    // not the test. Both texts are pasted into the JSON unescaped, so they must not hold quotes.
    static void cacheFriend(const std::string& mid, const std::string& name) {
        ASSERT_TRUE(m()->updateSocialGameFriendsCache(
            parseJson("[{\"mid\":\"" + mid + "\",\"displayName\":\"" + name + "\"}]").get()));
    }
};

TEST_F(MailSocialQueries, ServerMailsKeysAndSenders) {
    // The sender below calls himself Bud; the cached name Buddy has to win for a friend's mail.
    cacheFriend("s-friend", "Buddy");
    const std::string friendSender = R"("sender":{"user_id":"u5","social_id":"s-friend","name":"Bud"})";
    struct Case {
        std::string mail;
        const char* key;
        const char* from;
        bool hasSender;
    };
    // The key is "remote_" plus the id, but a mail with id 0 keeps the uniqueKey it brought.
    const std::vector<Case> cases = {
        {R"({"id":"42","mailFrom":"server"})", "remote_42", "server", false},
        {R"({"id":"0","uniqueKey":"abc"})", "abc", "", false},
        {R"({"id":"9","category":2,)" + friendSender + "}", "remote_9", "From Buddy", true},
        {R"({"id":"9","category":1,"sender_text":"",)" + friendSender + "}", "remote_9", "From Admin", true},
        {R"({"id":"9","category":1,"sender_text":"Team"})", "remote_9", "From Team", false},
        {R"({"id":"9","category":2,"sender":{"user_id":"u6","social_id":"stranger"},"mailFrom":"x"})", "remote_9", "x",
         true},
        {R"({"id":"9","sender":[1],"mailFrom":"x"})", "remote_9", "x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mail);
        const auto mail = MailModel::create(parseJson(c.mail).get());
        EXPECT_EQ(mail->getUniqueKey(), c.key);
        // Category 2 names the cached friend and falls back to mailFrom for a stranger. Category 1
        // uses sender_text, or the admin name when that text is empty, even if a friend is given
        // as sender.
        EXPECT_EQ(mail->getMailFrom(), c.from);
        // A sender that is not an object, such as [1], is dropped without losing the mail.
        EXPECT_EQ(mail->getSender() != nullptr, c.hasSender);
    }
    const auto gifts = MailModel::create(
        parseJson(R"({"id":"1","gift_type":0,"gift_amount":5,"gift_type2":3,"gift_amount2":1,"received_at":"-5"})").get());
    // Type 0 is no gift even with an amount of 5, and the second pair, type 3 with amount 1, does
    // not count here.
    EXPECT_FALSE(gifts->hasGift());
    EXPECT_EQ(gifts->getGiftType2(), GIFT_TYPE_ITEM);
    // The result is 18446744073709551611; widening without the sign would give 4294967291.
    EXPECT_EQ(gifts->getReceivedAt(), static_cast<std::uint64_t>(-5));  // a 32-bit time, widened with its sign
    EXPECT_TRUE(MailModel::create(parseJson(R"({"gift_type":3,"gift_amount":1})").get())->hasGift());
    const auto stored = parseJson(MailModel::create(parseJson(R"({"id":"2","title":"T","read":true,
        "category":2,"received_at":"100",)" + friendSender + "}").get())->convertToJsonString());
    // The time is written back as text, hence the quotes. json_object_get only lends its result,
    // so stored has to outlive these checks.
    EXPECT_EQ(testsupport::dumpJson(json_object_get(stored.get(), "received_at")), "\"100\"");
    EXPECT_TRUE(json_is_true(json_object_get(stored.get(), "read")));
    EXPECT_TRUE(json_is_object(json_object_get(stored.get(), "sender")));
}

TEST_F(MailSocialQueries, LocalMailsListByAlbumAndKeepTheirFirstSeenTime) {
    platform::testing::setWallClock(1000);
    m()->updateTimestampDifference(1000);
    m()->resetLocalMail(templates({3, 7, 5}));
    ASSERT_EQ(m()->getLocalMailList().size(), 3u);
    // The templates came in as 3, 7, 5, and the list runs from the highest album id down.
    EXPECT_EQ(keys(m()->getLocalMailList()), "7u 5u 3u ");
    // A local mail has no time of its own; it gets the store's current time when first listed.
    EXPECT_EQ(m()->getMail(0)->getReceivedAt(), 1000u);
    EXPECT_EQ(m()->getMail(0)->getCategory(), MailModel::CATEGORY_MESSAGE);
    EXPECT_EQ(m()->getMail(0)->getTitle(), "Hello");
    ASSERT_NE(m()->getMail(1)->getSender(), nullptr);  // template 5 names a character
    EXPECT_EQ(m()->getMail(1)->getSender()->getName(), "Sage");
    EXPECT_EQ(m()->getMail(0)->getSender(), nullptr);
    EXPECT_EQ(m()->getMail(3), nullptr);
    EXPECT_EQ(m()->getMail(-1), nullptr);
    EXPECT_EQ(m()->getMailCategoryState()->getUnreadMessageCount(), 3);

    // The argument is an index into the list, so 1 means mail 5, while the 7 below lies past the
    // end although a mail with id 7 exists.
    m()->readLocalMailAt(1, true);
    m()->readLocalMailAt(7, true);  // outside the list: nothing
    EXPECT_EQ(m()->getMailCategoryState()->getUnreadMessageCount(), 3);  // the record's own flag is the screen's
    platform::testing::setWallClock(5000);
    m()->updateTimestampDifference(5000);
    // Building the list again brings in the saved read state: mail 5 is now read and the count
    // falls from 3 to 2. Its time stays 1000 although the clock says 5000, and the new template
    // order changes nothing.
    m()->resetLocalMail(templates({5, 3, 7}));
    EXPECT_EQ(keys(m()->getLocalMailList()), "7u 5r 3u ");
    EXPECT_EQ(m()->getMail(1)->getReceivedAt(), 1000u);
    EXPECT_EQ(m()->getMailCategoryState()->getUnreadMessageCount(), 2);
    EXPECT_TRUE(m()->hasUnReadMail());
    EXPECT_TRUE(m()->shouldShowBalloon());
    // Looked up by the template's id, unlike the index used for reading.
    const auto readModel = m()->getLocalMailReadModel(5);
    EXPECT_TRUE(readModel->getIsRead());
    EXPECT_EQ(readModel->getSavedAt(), 1000u);
}

TEST_F(MailSocialQueries, TheCategoryBlockCountsLocalMessagesOnly) {
    m()->resetLocalMail(templates({3, 7}));
    // Category 2 fills the friend count and category 1 the notice count. The unknown category 9 is
    // passed over without failing the answer, and the message count of 2 comes from the two local
    // mails.
    ASSERT_TRUE(apply(R"({"mail_category_states":[{"category":2,"unread_count":4},{"category":9,"unread_count":1},
                                                   {"category":1,"unread_count":6}]})"));
    const auto state = m()->getMailCategoryState();
    EXPECT_EQ(state->getUnreadFriendCount(), 4);
    EXPECT_EQ(state->getUnreadNoticeCount(), 6);
    EXPECT_EQ(state->getUnreadMessageCount(), 2);
    m()->resetLocalMail({});
    // Text in place of the list fails the answer, and the friend count of 4 stays.
    EXPECT_FALSE(apply(R"({"mail_category_states":"text"})"));
    EXPECT_EQ(m()->getMailCategoryState()->getUnreadFriendCount(), 4);
}

TEST_F(MailSocialQueries, BookmarksAndMapPlayers) {
    // Row b2 is accepted by the store but has no usable player, so it is missing from the bookmark
    // list.
    ASSERT_TRUE(apply(R"({"user_bookmarks":[)" + upd(R"({"id":"b1","player":{"user_id":"u1","name":"One"}})") + "," +
                      upd(R"({"id":"b2","player":"not an object"})") + "," +
                      upd(R"({"id":"b3","player":{"user_id":"u3","name":"Three"}})") + R"(],
        "user_maps":[)" + upd(R"({"id":"u7","received_at":"100","player":{"user_id":"u7","name":"A"}})") + "," +
                      upd(R"({"id":"u8","received_at":"300","player":{"user_id":"u8","name":"B"}})") + "," +
                      upd(R"({"id":"u9","received_at":"200","player":{"user_id":"u9","name":"C"}})") + "," +
                      upd(R"({"id":"u6","received_at":"200","player":{"user_id":"u6","name":"D"}})") + "," +
                      upd(R"({"id":"u5","received_at":"soon","player":{"user_id":"u5","name":"E"}})") + "]}"));
    const auto bookmarks = m()->getBookmarkPlayers();
    ASSERT_EQ(bookmarks.size(), 2u);
    EXPECT_EQ(bookmarks[0]->getName() + bookmarks[1]->getName(), "OneThree");
    EXPECT_TRUE(bookmarks[0]->getIsRead());
    // Players are found by their user id, not by the row id b3, and bookmarks and map players are
    // looked up separately.
    EXPECT_EQ(m()->getBookmarkPlayer("u3")->getName(), "Three");
    EXPECT_EQ(m()->getBookmarkPlayer("u7"), nullptr);

    auto names = [](const std::vector<std::shared_ptr<PlayerModel>>& players) {
        std::string out;
        for (const auto& p : players) out += p->getName() + (p->getIsRead() ? "r" : "u");
        return out;
    };
    // The times are 300, 200, 200, 100 and the unreadable "soon", which sorts last.
    EXPECT_EQ(names(m()->getMapPlayers()), "BuCuDuAuEu");  // newest first, equal times in store order
    // Fetching the list marks its players as read, so this call depends on the one before it, as
    // does the "r" in the check further down.
    EXPECT_EQ(names(m()->getMapPlayers()), "BrCrDrArEr");  // shown as new once
    EXPECT_EQ(m()->getMapPlayer("u9")->getName(), "C");
    EXPECT_EQ(m()->getMapPlayer("nobody"), nullptr);

    // The tower owner received later replaces the stored players.
    auto owner = PlayerModel::createOtherFromJsonString(R"({"user_id":"u3","name":"Three again"})", true);
    m()->setBookmarkPlayer(owner);
    EXPECT_EQ(m()->getBookmarkPlayer("u3")->getName(), "Three again");
    auto mapOwner = PlayerModel::createOtherFromJsonString(R"({"user_id":"u9","name":"C2"})", true);
    m()->setMapPlayer(mapOwner);
    EXPECT_EQ(m()->getMapPlayer("u9")->getName(), "C2");
    EXPECT_EQ(names(m()->getMapPlayers()), "BrC2rDrArEr");  // time and read flag kept
    // Setting a map player only replaces one already on the map; u4 is not there, so it is not
    // added.
    m()->setMapPlayer(PlayerModel::createOtherFromJsonString(R"({"user_id":"u4","name":"new"})", true));
    EXPECT_EQ(m()->getMapPlayer("u4"), nullptr);
}

TEST_F(MailSocialQueries, FriendCaches) {
    // An empty list is a valid answer, while an object or null in its place is refused.
    EXPECT_TRUE(m()->updateSocialGameFriendsCache(parseJson("[]").get()));
    EXPECT_EQ(m()->getSocialGameFriendsTotalCount(), 0);
    EXPECT_FALSE(m()->updateSocialGameFriendsCache(parseJson(R"({"mid":"x"})").get()));
    EXPECT_FALSE(m()->updateSocialGameFriendsCache(nullptr));
    EXPECT_FALSE(m()->updateSocialNonGameFriendsCache(parseJson(R"({"mid":"x"})").get()));

    std::string friends = "[";
    for (int i = 0; i < 45; ++i) friends += (i ? "," : "") + std::string("{\"mid\":\"g") + std::to_string(i) + "\"}";
    // The number and the text at the end are skipped without spoiling the 45 members, g0 to g44.
    ASSERT_TRUE(m()->updateSocialGameFriendsCache(parseJson(friends + ",5,\"odd\"]").get()));
    EXPECT_EQ(m()->getSocialGameFriendsTotalCount(), 45);
    // The arguments are a start and a maximum count: from 30 on, 15 of the 45 are left, and a
    // start of 45 gives an empty list.
    EXPECT_EQ(m()->getSocialGameFriendsCache(30, 30).size(), 15u);
    EXPECT_EQ(m()->getSocialGameFriendsCache(0, 10).size(), 10u);
    EXPECT_TRUE(m()->getSocialGameFriendsCache(45, 10).empty());

    cacheFriend("g3", "Newer");  // the same member again: one document, the newer object
    EXPECT_EQ(m()->getSocialGameFriendsTotalCount(), 45);
    EXPECT_EQ(m()->getSocialGameFriendInfo("g3")->getName(), "Newer");
    // The social manager answers from the same cache, so it sees the newer name at once.
    EXPECT_EQ(SocialManager::getInstance()->getMyGameFriendCache("g3")->getName(), "Newer");
    EXPECT_EQ(SocialManager::getInstance()->getMyGameFriendCache("nobody"), nullptr);

    // g3 is already a game friend and is left out here, so only n1 counts.
    ASSERT_TRUE(m()->updateSocialNonGameFriendsCache(parseJson(R"([{"mid":"g3"},{"mid":"n1","displayName":"N"}])").get()));
    EXPECT_EQ(m()->getSocialNonGameFriendsTotalCount(), 1);
    ASSERT_EQ(m()->getSocialNonGameFriendsCache(0, 5).size(), 1u);
    EXPECT_EQ(m()->getSocialNonGameFriendsCache(0, 5)[0]->getName(), "N");

    // Friend rankings carry the cached game friend, when there is one.
    const auto ranked = SocialRankingPlayerModel::create(parseJson(R"({"mid":"g3","score":4,"rank":1})").get());
    ASSERT_NE(ranked->getPlayer(), nullptr);
    EXPECT_EQ(ranked->getPlayer()->getName(), "Newer");
    // An uncached member still gets a ranking entry, just without a player; only null JSON gives
    // no entry at all.
    EXPECT_EQ(SocialRankingPlayerModel::create(parseJson(R"({"mid":"zz"})").get())->getPlayer(), nullptr);
    EXPECT_EQ(SocialRankingPlayerModel::create(nullptr), nullptr);
}

TEST_F(MailSocialQueries, InvitationsAndSharedGems) {
    EXPECT_TRUE(m()->getUserInvitedList().empty());
    EXPECT_TRUE(m()->hasInviteRewards());
    ASSERT_TRUE(apply(R"({"user_invitations":[)" +
                      upd(R"({"id":"1","social_id":"s1","invite_count":2,"expired":false})") + "," +
                      upd(R"({"id":"2","social_id":"s2","invite_count":3,"expired":true})") + R"(],
        "user_sharing_gem_infos":[{"sharing_gem_pattern_id":"p1","order_id":"o1"},{"order_id":"o2"}]})"));
    // The expired invitation stays in the list and in the sum, 2 + 3 = 5, but its friend no longer
    // counts as invited.
    EXPECT_EQ(m()->getUserInvitedList().size(), 2u);
    EXPECT_EQ(m()->calcInvitedCount(), 5);
    EXPECT_TRUE(m()->isInvitedFriend("s1"));
    EXPECT_FALSE(m()->isInvitedFriend("s2"));  // expired
    EXPECT_FALSE(m()->isInvitedFriend("s3"));
    // Rewards and the invitation limit are judged apart: at 5 the limit is reached while rewards
    // remain, and at 30 they are gone.
    EXPECT_TRUE(m()->hasInviteRewards());
    EXPECT_TRUE(m()->isInviteMax());  // 5 of a limit of 5
    // (Before the full user data a block replaces the table.)
    ASSERT_TRUE(apply(R"({"user_invitations":[)" + upd(R"({"id":"3","social_id":"s3","invite_count":30})") + "]}"));
    // 30 and not 35, as the two earlier rows are gone.
    EXPECT_EQ(m()->calcInvitedCount(), 30);
    EXPECT_FALSE(m()->hasInviteRewards());

    const auto gems = m()->getSharedGemList();
    ASSERT_EQ(gems.size(), 2u);
    EXPECT_EQ(gems[0]->getGemPatternId(), "p1");
    // The second entry has no pattern id but is kept, in the order of the answer.
    EXPECT_EQ(gems[1]->getOrderId(), "o2");
}

}  // namespace
}  // namespace tovra
