// The account-side records: the game environment and its supply campaigns, the error answer,
// the account record, headdresses, box button states and the campaign records.
#include <gtest/gtest.h>

#include <jansson.h>

#include <string>

#include "Classes/Util/Converter.h"
#include "model/CodeCampaignModel.h"
#include "model/ErrorJsonResponseModel.h"
#include "model/GameEnvironmentModel.h"
#include "model/InvitationCampaignModel.h"
#include "model/UserBoxButtonStateModel.h"
#include "model/UserHeaddressesModel.h"
#include "model/UserInfoModel.h"
#include "store/SharedJson.h"

namespace {

using namespace tovra;

// Feeds short JSON texts to the account-side records and checks what they answer for complete,
// partial and wrongly typed input. The helper turns a text into an owned Jansson tree, accepts any
// JSON value at the top level, and passes a null text on as a null pointer. Some create methods
// take that owner and others its raw pointer; in the second case the temporary owner lives until
// the end of the full expression, so the tree outlasts the call. Missing fields mostly read as 0,
// false or empty, while a supply multiplier falls back to 1.
std::shared_ptr<json_t> json(const char* text) {
    return text ? adoptJson(json_loads(text, JSON_DECODE_ANY, nullptr)) : nullptr;
}

TEST(AccountRecordsTest, EnvironmentSwitchesAndFactors) {
    // The cast gives the list one element type; a bare nullptr next to string literals would not
    // let the compiler deduce it. No tree, an array and an empty object must all lead to the same
    // defaults.
    for (const char* text : {static_cast<const char*>(nullptr), "[1]", "{}"}) {
        const auto env = GameEnvironmentModel::create(json(text));
        ASSERT_NE(env, nullptr);
        EXPECT_FALSE(env->getIsCouponAvailable() || env->getIsInvitationAvailable() ||
                     env->getIsPushNotificationAvailable() || env->getIsReviewRequestAvailable() || env->getIsFadeHome());
        EXPECT_EQ(env->getCentralTowerFactor() + env->getBattleTowerFactor() + env->getUndergroundFactor() +
                      env->getGoldenTowerFactor(),
                  0);
        EXPECT_TRUE(env->getEventTowerFactors().empty());
        // The default is 1, not 0, so multiplying by it changes nothing. Two spellings are in use:
        // getMultipler takes a time and applies the campaign window, while getMultiplier takes no
        // argument.
        EXPECT_EQ(env->getStoneSupply()->getMultipler(0), 1);
        EXPECT_EQ(env->getStarSupply()->getMultiplier(), 1);
    }
    const auto env = GameEnvironmentModel::create(json(R"({"fade":true,
        "activation_setting":{"coupon":true,"push":1},
        "ranking_factor":{"central_tower":4,"golden_tower":8,"event_factors":[{"event_id":7,"factor_id":3},
                                                                              {"event_id":7,"factor_id":9}]},
        "stone_supply":[1]})"));
    EXPECT_TRUE(env->getIsFadeHome());
    EXPECT_TRUE(env->getIsCouponAvailable());
    EXPECT_FALSE(env->getIsPushNotificationAvailable());  // not a bool
    EXPECT_FALSE(env->getIsInvitationAvailable());
    EXPECT_EQ(env->getCentralTowerFactor(), 4);
    EXPECT_EQ(env->getGoldenTowerFactor(), 8);
    // Event 7 is listed twice, with factors 3 and 9, and the first entry counts; an event that is
    // not listed gives 0.
    EXPECT_EQ(env->getEventTowerFactor(7), 3);
    EXPECT_EQ(env->getEventTowerFactor(8), 0);
    EXPECT_EQ(env->getStoneSupply()->getMultiplier(), 1);  // an array gives the default
}

TEST(AccountRecordsTest, SupplyWindowIncludesBothEnds) {
    // The server sends its times as decimal seconds.
    const std::string start = "1000", end = "2000";
    // The same bounds as numbers, from which the cases step one second outward: 1000 and 2000 give
    // the campaign's 2, while 999 and 2001 give the neutral 1.
    const long s = 1000, e = 2000;
    const auto text = R"({"multiplier":2,"start_time":")" + start + R"(","end_time":")" + end + R"("})";
    const auto supply = SupplyCampaignModel::create(json(text.c_str()).get());
    struct Case {
        long t;
        int expected;
    };
    for (const Case& c : {Case{s, 2}, Case{e, 2}, Case{s - 1, 1}, Case{e + 1, 1}}) {
        EXPECT_EQ(supply->getMultipler(c.t), c.expected) << c.t;
    }
    // With a multiplier of 1 the answer is 1 whether or not the absent times leave the window
    // open.
    const auto single = SupplyCampaignModel::create(json(R"({"multiplier":1})").get());
    EXPECT_EQ(single->getMultipler(0), 1);
}

TEST(AccountRecordsTest, ErrorAnswerFirstEntry) {
    // An empty list means there is no error to report, so the result is null and not a record with
    // code 0.
    EXPECT_EQ(ErrorJsonResponseModel::create(json(R"({"error_list":[]})")), nullptr);
    const auto error = ErrorJsonResponseModel::create(
        json(R"({"error_list":[{"code":"2002","message":"closed"},{"code":"1"}]})"));
    ASSERT_NE(error, nullptr);
    // The code arrives as text and is converted to a number, unlike title_key in the account
    // record, where a text reads 0.
    EXPECT_EQ(error->getErrorCode(), 2002);
    EXPECT_EQ(error->getMessage(), "closed");
}

TEST(AccountRecordsTest, AccountHeaddressAndBoxRecords) {
    EXPECT_EQ(UserInfoModel::create(nullptr), nullptr);
    const auto empty = UserInfoModel::create(json("{}").get());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getName(), "");
    EXPECT_EQ(empty->getMaxItemCount(), 0);
    // An absent time gives whatever the converter makes of an empty text, so the expected value is
    // computed with that converter and cast to the getter's unsigned type.
    EXPECT_EQ(empty->getLastSharedAt(),
              static_cast<std::uint64_t>(static_cast<std::int64_t>(Converter::toUnixTime(""))));
    const auto info = UserInfoModel::create(json(R"({"name":"Ann","floor_count":4,"accessory_slot_count":3,
        "current_guardian_deck_id":2,"max_wallet_coins":900,"face_image_name":"me.png","title_key":"5"})").get());
    EXPECT_EQ(info->getName(), "Ann");
    EXPECT_EQ(info->getFloorCount(), 4);
    EXPECT_EQ(info->getAccessorySlotCount(), 3);
    EXPECT_EQ(info->getCurrentGuardianDeckId(), 2);
    EXPECT_EQ(info->getMaxWalletCoins(), 900);
    EXPECT_EQ(info->getFaceImageName(), "me.png");
    EXPECT_EQ(info->getTitleKey(), 0);  // a text is not an integer

    const auto mock = UserHeaddressesModel::createMock(501);
    EXPECT_EQ(mock->getUserId(), "-1");
    EXPECT_EQ(mock->getItemId(), 501);
    // Joining the two texts checks both at once, since the result is empty only if each part is.
    EXPECT_EQ(mock->getCreateTime() + mock->getObtainedAt(), "");
    EXPECT_FALSE(mock->getIsRead());
    const auto owned = UserHeaddressesModel::create(json(R"({"item_id":6000001,"created_at":"c","obtained_at":"o"})").get(), true);
    EXPECT_EQ(owned->getItemId(), 6000001);
    // The JSON has no read flag; the value comes from the second argument of create.
    EXPECT_TRUE(owned->getIsRead());
    EXPECT_EQ(owned->getObtainedAt(), "o");

    EXPECT_EQ(UserBoxButtonStateModel::create(nullptr), nullptr);
    const auto box = UserBoxButtonStateModel::create(json(R"({"id":3,"draw_count":10})").get());
    EXPECT_EQ(box->get_Id(), 3);
    EXPECT_EQ(box->getDrawCount(), 10);
    EXPECT_EQ(box->getDiscountDrawCount() + box->getAssuranceDrawCount() + box->getBoxId(), 0);

    const auto code = CodeCampaignModel::create(4, "ignored");
    EXPECT_EQ(code->getType(), 4);
    // The text argument does not fill the record: the type is kept and the amount stays 0.
    EXPECT_EQ(code->getAmousnt(), 0);
    const auto invitation = InvitationCampaignModel::create(5, "");
    EXPECT_EQ(invitation->getType(), 5);
    EXPECT_EQ(invitation->getTitle(), "");
}

}  // namespace
