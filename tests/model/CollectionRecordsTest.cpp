// Records of the player's collections: booked items and monsters, materials, tickets and recipe
// book entries, read leniently.
#include <gtest/gtest.h>

#include "master/MasterItemModel.h"
#include "master/MasterRecipeModel.h"
#include "model/BookedItemModel.h"
#include "model/BookedMonsterModel.h"
#include "model/UserMaterialModel.h"
#include "model/UserRecipeBooksModel.h"
#include "model/UserTicketModel.h"
#include "tests/model/PlayerMaster.h"
#include "tests/support/JsonHelpers.h"

namespace tovra {
namespace {

// Builds collection records from ids or JSON texts and checks both their own fields and what they
// take from the master tables, which are therefore installed first. Input that cannot be read
// still yields a record with zeroed fields, so callers get no null to test for.
TEST(CollectionRecordsTest, BookedRecordsAndLenientReads) {
    playertest::installPlayerMaster();
    mastertest::installShared("ticket", R"({"4": {"id": 4, "tower_type": 5, "tower_id": 3}})");
    mastertest::installShared("recipe", R"({"2": {"id": 2, "ingredients_1": 1000100}})");

    const auto booked = BookedItemModel::create(1000100, 77);
    EXPECT_EQ(booked->getObtainedAt(), 77);
    ASSERT_TRUE(booked->getMaster());
    EXPECT_EQ(booked->getMaster()->getId(), 1000100);
    EXPECT_EQ(BookedMonsterModel::create(5, 9)->getEncounteredAt(), 9);
    EXPECT_TRUE(BookedMonsterModel::create(5, 9)->getMaster());

    const auto dummy = UserMaterialModel::createDummyData();
    EXPECT_EQ(dummy->getItemId(), 4970022);
    EXPECT_EQ(dummy->getQuantity(), 999);
    // A quantity sent as text reads 0; it is not converted to 3.
    EXPECT_EQ(UserMaterialModel::createFromJsonString(R"({"item_id":5110000,"quantity":"3"})")->getQuantity(), 0);
    EXPECT_EQ(UserMaterialModel::createFromJsonString("not json")->getItemId(), 0);

    const auto ticket = UserTicketModel::createFromJsonString(R"({"id":"t","ticket_id":4,"quantity":2})");
    // The ticket's JSON names no tower: type 5 and tower 3 come from master ticket row 4 through
    // ticket_id.
    EXPECT_EQ(ticket->getTowerType(), 5);
    EXPECT_EQ(ticket->getTowerId(), 3);
    EXPECT_EQ(ticket->getQuantity(), 2);
    const auto unknown = UserTicketModel::createFromJsonString(R"({"ticket_id":99})");
    EXPECT_EQ(unknown->getTowerType(), 0);
    EXPECT_EQ(UserTicketModel::createFromJsonString("[1]")->getTicketId(), 0);

    const auto recipe = UserRecipeBooksModel::createFromJsonString(R"({"recipe_id":2,"obtained_at":"t"})");
    EXPECT_EQ(recipe->getRecipeId(), 2);
    EXPECT_EQ(recipe->getMasterRecipeModel()->getIngredients1(), 1000100);
    EXPECT_FALSE(recipe->getIsRead());
    // Recipe 5 has no row in the installed table, and the record then answers 0, not the 5 in its
    // JSON, so the id of an unknown recipe cannot be read back.
    EXPECT_EQ(UserRecipeBooksModel::create(testsupport::parseJson(R"({"recipe_id":5})").get(), true)->getRecipeId(), 0);
}

}  // namespace
}  // namespace tovra
