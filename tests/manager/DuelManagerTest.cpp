// The duel manager's current ranking, as every "ranking/get" reply replaces it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "manager/DuelManager.h"
#include "model/RankingPlayerModel.h"
#include "tests/support/JsonHelpers.h"

namespace tovra {
namespace {

std::vector<std::string> users() {
    std::vector<std::string> out;
    for (const auto& row : DuelManager::getInstance()->getCurrentRankingList()) out.push_back(row->getUserId());
    return out;
}

TEST(DuelManagerTest, RankingListTakesArraysInOrderAndObjectValues) {
    auto* duel = DuelManager::getInstance();
    const auto array = testsupport::parseJson(
        R"({"ranking_list": [{"user_id": "b", "rank": 2}, {"user_id": "a", "rank": 1}], "my_rank": 9})");
    duel->setCurrentRankingList(array.get());
    EXPECT_EQ(users(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(duel->getCurrentRankingList()[0]->getRank(), 2);

    const auto object = testsupport::parseJson(R"({"ranking_list": {"1": {"user_id": "x"}, "2": {"user_id": "y"}}})");
    duel->setCurrentRankingList(object.get());
    EXPECT_EQ(users().size(), 2u);

    for (const char* other : {R"({"ranking_list": 5})", R"({"error_list": [{"code": 3}]})", "[1]"}) {
        duel->setCurrentRankingList(array.get());
        const auto reply = testsupport::parseJson(other);
        duel->setCurrentRankingList(reply.get());
        EXPECT_TRUE(users().empty()) << other;
    }
    duel->setCurrentRankingList(nullptr);
    EXPECT_TRUE(users().empty());
}

}  // namespace
}  // namespace tovra
