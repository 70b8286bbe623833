// The first forms of the player-data records the bridges read: the environment's push switch,
// the error answer's first entry, the status clamp.
#include <gtest/gtest.h>

#include <jansson.h>

#include <string>

#include "model/ErrorJsonResponseModel.h"
#include "model/GameEnvironmentModel.h"
#include "model/StatusModel.h"
#include "store/SharedJson.h"

namespace {

// JSON_DECODE_ANY lets a bare value through as well as objects and arrays. A null text gives a
// null pointer, which stands for a record that is absent.
std::shared_ptr<json_t> json(const char* text) {
    return text ? tovra::adoptJson(json_loads(text, JSON_DECODE_ANY, nullptr)) : nullptr;
}

TEST(FirstFormModelsTest, PushSwitchOfTheEnvironment) {
    struct Case {
        const char* record;
        bool exists, push;
    };
    const Case cases[] = {
        {nullptr, false, false},
        {"[1]", false, false},
        {R"({})", true, false},
        {R"({"activation_setting":{"push":true}})", true, true},
        {R"({"activation_setting":{"push":1}})", true, false},  // not a bool
        {R"({"activation_setting":{"push":false}})", true, false},
    };
    // Only an object makes a model: null and an array give none, while an empty object gives one
    // with the switch off. The push value must be a real JSON true, so the number 1 leaves it off.
    for (const Case& c : cases) {
        const auto model = tovra::GameEnvironmentModel::create(json(c.record));
        EXPECT_EQ(model != nullptr, c.exists) << (c.record ? c.record : "null");
        if (model) {
            EXPECT_EQ(model->getIsPushNotificationAvailable(), c.push) << c.record;
        }
    }
}

TEST(FirstFormModelsTest, ErrorAnswerAndStatusClamp) {
    EXPECT_EQ(tovra::ErrorJsonResponseModel::create(json(R"({"error_list":[]})")), nullptr);
    EXPECT_EQ(tovra::ErrorJsonResponseModel::create(json(R"({"ok":1})")), nullptr);
    // The code comes as text and is read as the number 2002. Of the two entries only the first is
    // used.
    const auto error = tovra::ErrorJsonResponseModel::create(
        json(R"({"error_list":[{"code":"2002","message":"closed"},{"code":"1"}]})"));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->getErrorCode(), 2002);
    EXPECT_EQ(error->getMessage(), "closed");

    // Values are held between 0 and MAX_VALUE: -5 becomes 0, 100000000 drops to the maximum, and
    // 99999999 passes unchanged.
    const auto status = StatusModel::create(-5, 100000000, 99999999, 0, 7);
    EXPECT_EQ(status->getHp(), 0);
    EXPECT_EQ(status->getAttack(), StatusModel::MAX_VALUE);
    EXPECT_EQ(status->getDefense(), 99999999);
    EXPECT_EQ(status->getLuck(), 7);
}

}  // namespace
