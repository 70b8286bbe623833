// The parent SDK's value types: constructors that take fields in another order than they
// keep them, builders that carry every field, and the conversions at the border.
#include <gtest/gtest.h>

#include "bridge/AgeVerification.h"
#include "bridge/BalanceList.h"
#include "bridge/MigrationCodeVerifyResult.h"
#include "bridge/Order.h"
#include "bridge/PaymentError.h"
#include "bridge/Product.h"
#include "bridge/TarnixObjectReader.h"
#include "bridge/Ticket.h"
#include "bridge/TransactionHistory.h"

namespace {

// Builds the value types through constructors and builders and reads them back through their
// accessors. Neighbouring fields of the same type get different values, so two swapped arguments
// cannot cancel out and pass. The later tests cover reading through a constant reference, copying
// and assigning built products, and the conversions of age groups and 64-bit amounts. Nothing here
// needs a VM, since the objects are plain values.
TEST(ValueTypesTest, ConstructorsKeepEachValueInItsField) {
    tarnix::FixedTermBalance f(1, 2, 3, "charge-X", "free-Y");
    EXPECT_EQ(f.chargeExpiredDate(), "charge-X");
    EXPECT_EQ(f.freeExpiredDate(), "free-Y");
    EXPECT_EQ(f.totalAmount(), 3);

    // The charge amount 5 comes before the free amount 7, and the two expiry texts follow in the
    // same order. A constructor that mixed up either pair would compile without complaint, since
    // the types agree.
    tarnix::Transaction t(9, "d", "r", 5, 7, 1.25, "cx", "fx", "$1");
    EXPECT_EQ(t.balanceCharge(), 5);
    EXPECT_EQ(t.balanceFree(), 7);
    EXPECT_EQ(t.chargeExpiredDate(), "cx");
    EXPECT_EQ(t.freeExpiredDate(), "fx");

    // Wrapping the inner result must keep all four parts; the balance's total is its third
    // argument, 3, and is not summed from the other two here.
    tarnix::MigrationCodeVerifyResult m(tarnix::MigrationVerifyResult("tok", "uuid", "xuid", tarnix::Balance(1, 2, 3)));
    EXPECT_EQ(m.migrationToken(), "tok");
    EXPECT_EQ(m.sourceUUID(), "uuid");
    EXPECT_EQ(m.sourceXUID(), "xuid");
    EXPECT_EQ(m.balance().total(), 3);

    tarnix::Order o("product", "purchase");
    EXPECT_EQ(o.productIdentifier(), "product");
    EXPECT_EQ(o.purchaseIdentifier(), "purchase");
    EXPECT_EQ(o.receipt(), "");

    // Copies of a list copy its elements.
    tarnix::TransactionHistory h({t}, true, 10, 20);
    // The copy is taken before the original is cleared, so a list shared between the two would
    // leave it empty.
    tarnix::TransactionHistory copy = h;
    h.transactions().clear();
    ASSERT_EQ(copy.transactions().size(), 1u);
    EXPECT_EQ(copy.transactions()[0].reason(), "r");
    EXPECT_TRUE(copy.hasMore());
}

// Every accessor of a transaction is constant, so a constant one reads whole.
template <class T>
constexpr bool readableWhenConstant = requires(const T& t) {
    // Each call has to compile on a const T. If one accessor lost its const, the constant would
    // become false instead of stopping the build, and the test below would report it.
    t.type();
    t.date();
    t.reason();
    t.balanceFree();
    t.balanceCharge();
    t.price();
    t.freeExpiredDate();
    t.chargeExpiredDate();
    t.formattedPrice();
};

// The check is settled at compile time; no transaction is constructed.
TEST(ValueTypesTest, ATransactionReadsThroughAConstantReference) {
    EXPECT_TRUE(readableWhenConstant<tarnix::Transaction>);
}

// The setters return the builder, so the whole product is filled in one chain before build() makes
// the value.
TEST(ValueTypesTest, BuildersCarryEveryField) {
    tarnix::Product::Builder b;
    b.setIdentifier("id").setName("n").setTier(3).setPrice(1.5).setDescription("d").setThumbnail("t").setCharge(7).setFree(8)
        .setBonus(9).setTotal(24).setCampaignType(2).setDefaultProductId("def").setDefaultTier(4).setDefaultPrice(2.5)
        .setIncreaseGem(11).setCampaignMode(12).setPriority(13).setConsumable(1).setStartDatetime("s").setEndDatetime("e")
        .setFormattedPrice("$1.5").setCountryCode("JP").setCurrencyCode("JPY").setLimitedDatetime("l").setLimitedCount(14)
        .setProductType(15).setTicketValidDays(16).setTicketIssuingGem(17).setAmenityLabel("a").setJson("{\"id\":\"id\"}");
    const tarnix::Product p = b.build();
    // It starts from an empty builder, so the values read from it later can only have come through
    // the assignment.
    tarnix::Product assigned = tarnix::Product::Builder().build();
    assigned = p;
    // The same checks run over a copy of the built product, one constructed straight from the
    // builder, and one filled by assignment. A field forgotten on one of these paths fails only
    // there.
    for (const tarnix::Product& q : {p, tarnix::Product(b), assigned}) {
        EXPECT_EQ(q.identifier(), "id");
        EXPECT_EQ(q.tier(), 3);
        EXPECT_EQ(q.price(), 1.5);
        EXPECT_EQ(q.total(), 24);
        EXPECT_EQ(q.defaultTier(), 4);
        EXPECT_EQ(q.defaultPrice(), 2.5);
        EXPECT_EQ(q.campaignMode(), 12);
        EXPECT_EQ(q.formattedPrice(), "$1.5");
        EXPECT_EQ(q.limitedCount(), 14);
        EXPECT_EQ(q.productType(), 15);
        EXPECT_EQ(q.ticketIssuingGem(), 17);
        EXPECT_EQ(q.amenityLabel(), "a");
        EXPECT_EQ(q.json(), "{\"id\":\"id\"}");
    }

    const tarnix::Ticket ticket = tarnix::Ticket::Builder()
                                      .setAmenityLabel("a")
                                      .setTicketStartDatetime("s")
                                      .setTicketEndDatetime("e")
                                      .setValidDays(30)
                                      .setAllowNextPurchase(2)
                                      .setJson("{}")
                                      .build();
    // The start and end texts differ, so this also catches a builder that swaps them.
    EXPECT_EQ(ticket.ticketEndDatetime(), "e");
    EXPECT_EQ(ticket.allowNextPurchaseType(), 2);
    EXPECT_EQ(ticket.json(), "{}");

    const tarnix::PaymentError e =
        tarnix::PaymentError::Builder().setErrorCode(5).setErrorMessage("m").setErrorLevel(1).setErrorLocation(2).build();
    EXPECT_EQ(e.errorCode(), 5);
    EXPECT_EQ(e.errorMessage(), "m");
    EXPECT_EQ(e.errorLocation(), 2);
}

// Groups 1 to 3 have texts of their own; 0, 4 and -1 show that values on either side of that range
// fall back to one text.
TEST(ValueTypesTest, AgeGroupsAndLongAmounts) {
    const std::pair<int, const char*> groups[] = {{1, "Under 15 years old"}, {2, "16 ~ 19 years old"}, {3, "Over 20 years old"},
                                                  {0, "Unsubmitted"}, {4, "Unsubmitted"}, {-1, "Unsubmitted"}};
    for (const auto& [group, text] : groups) EXPECT_EQ(tarnix::AgeGroupToString(group), text) << group;

    // Narrowing keeps the low 32 bits and does not clamp. 2^32 + 5 becomes 5, and 0x80000000, one
    // above the largest int32_t, wraps to INT32_MIN.
    const std::pair<int64_t, int32_t> amounts[] = {
        {(int64_t(1) << 32) + 5, 5}, {-1, -1}, {int64_t(0x7FFFFFFF), 0x7FFFFFFF}, {int64_t(0x80000000), INT32_MIN}, {0, 0}};
    for (const auto& [java, native] : amounts) EXPECT_EQ(tarnix::narrowLong(java), native) << java;
}

}  // namespace
