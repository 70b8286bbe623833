// The pack shop without the publisher wrapper: the rows of a package record (banner, product,
// then the goods in order, bad "goods" texts giving none), the result texts and the store
// result mapping, a package id that is not positive, and a first load that fails (the error, then the screen closes, the pack flag stored false and the
// sold-out flag raised).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/StateManager.h"
#include "model/GemModel.h"
#include "model/PackItemModel.h"
#include "model/PackageBannerModel.h"
#include "screen/shop/GemListState.h"
#include "screen/shop/PackItemListModelStruct.h"
#include "screen/shop/PackShopState.h"
#include "screen/shop/ShopItemListState.h"
#include "screen/shop/ShopManager.h"
#include "store/UserDefaultManager.h"
#include "tests/screen/items/ItemScreenFixture.h"
#include "tests/support/Taps.h"
#include "ui/MessageDialog.h"

namespace item_list_test {
namespace {

using tovra::PackShopState;
using Row = tovra::PackItemListModelStruct;

// The texts installed here are the very strings the tests below compare with, so a wording changed
// in one place has to be changed in the other. The stored pack flag and the shop manager's
// sold-out flag live in singletons, outside the fixture, so the test using them sets them itself.
class PackShopStateTest : public ItemScreenFixture {
protected:
    void SetUp() override {
        ItemScreenFixture::SetUp();
        mastertest::installShared("game_text", R"({
            "s_pay_pack_list_buy_failed": {"id": "s_pay_pack_list_buy_failed", "text_ja": "Not bought"},
            "s_pay_pack_list_cancel_buy": {"id": "s_pay_pack_list_cancel_buy", "text_ja": "Cancelled"},
            "txt_pay_gem_list_buy_deferred": {"id": "txt_pay_gem_list_buy_deferred", "text_ja": "Pending"}})");
        // The failed first load further down is answered with error 2001, yet it expects this text
        // for id -1 together with a result of -1.
        mastertest::installShared("error_text", R"({"-1": {"id": -1, "message_ja": "Billing is down"}})");
    }
};

// Two fixed rows come before the goods, so three goods give five rows and the goods start at index
// 2.
TEST_F(PackShopStateTest, ARecordGivesBannerProductThenItsGoods) {
    // The record is a flat map of texts: numbers such as the amount arrive as strings and are
    // converted on the way into the models. The goods are a JSON array inside one such string,
    // which is why they can be malformed while the rest of the record is fine.
    const vek::ProductMap record = {
        {"package_id", "44"},    {"title", "Starter Pack"}, {"price", "480"},     {"currency_code", "JPY"},
        {"banner_path", "b.png"}, {"url", "https://x.invalid/p"}, {"end_time", "1800000000"},
        {"product_id", "pk44"},  {"amount", "120"},         {"charged", "100"},   {"free", "20"},
        {"slot_id", "3"},        {"icon_path", "i.png"},
        {"goods", R"([{"target_type":3,"target_id":1000001,"amount":2},{"target_type":9,"target_id":11},)"
                  R"({"target_type":10,"target_id":1,"amount":"5"}])"},
    };
    const auto rows = PackShopState::rowsOf(record);
    // A wrong count has to end the test here, because the checks below index rows up to 4 without
    // looking at the size again.
    ASSERT_EQ(rows.size(), 5u);
    const int kinds[] = {Row::TYPE_BANNER, Row::TYPE_GEM, Row::TYPE_GOOD, Row::TYPE_GOOD, Row::TYPE_GOOD};
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->type, kinds[i]) << i;
    EXPECT_EQ(rows[0]->banner->getTitle(), "Starter Pack");
    EXPECT_EQ(rows[0]->banner->getCurrencyCode(), "JPY");
    EXPECT_EQ(rows[0]->banner->getEndTime(), 1800000000u);
    EXPECT_EQ(rows[0]->banner->getUrl(), "https://x.invalid/p");
    EXPECT_EQ(rows[1]->gem->getGemId(), "pk44");
    EXPECT_EQ(rows[1]->gem->getPaymentId(), "44");  // the package id travels in the payment id
    EXPECT_EQ(rows[1]->gem->getGemCount(), 120);
    EXPECT_EQ(rows[1]->gem->getSlotId(), 3);
    // The three goods differ in how the amount is given: the number 2, no amount at all, and the
    // string "5", which is not converted and therefore reads 0 as well.
    const struct {
        int type, id, amount;
    } goods[] = {{3, 1000001, 2}, {9, 11, 0}, {10, 1, 0}};  // missing or non-integer amounts count 0
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[2 + i]->item->getTargetType(), goods[i].type) << i;
        EXPECT_EQ(rows[2 + i]->item->getTargetId(), goods[i].id) << i;
        EXPECT_EQ(rows[2 + i]->item->getAmount(), goods[i].amount) << i;
    }
    // In order: an empty text, a text that is no JSON, a JSON object instead of an array, and a
    // JSON string whose content merely looks like an array. Each one drops the goods and still
    // leaves the banner and product rows, hence 2.
    for (const char* bad : {"", "not json", R"({"target_type":3})", "\"[]\""}) {
        vek::ProductMap other = record;
        other["goods"] = bad;
        EXPECT_EQ(PackShopState::rowsOf(other).size(), 2u) << bad;
    }
}

// Status 0 is success whatever the code, and status 2 is -1. Status 1 gives the code plus one, so
// 302 becomes 303 and 499 becomes 500. The number in brackets in the failure text is this mapped
// result, not the store's code.
TEST_F(PackShopStateTest, StoreResultsAndTheirTexts) {
    const struct {
        int status, code, result;
        const char* text;
    } cases[] = {
        {0, 0, PackShopState::RESULT_SUCCESS, ""},
        {0, 302, PackShopState::RESULT_SUCCESS, ""},
        {2, 0, -1, "Not bought\n(-1)"},  // a failure whatever the code
        {1, 302, 303, "Cancelled"},
        {1, 330, 331, "Pending"},
        {1, 499, 500, "Not bought\n(500)"},
        {1, -1, -1, "Not bought\n(-1)"},  // 1 + code would read as none
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + "/" + std::to_string(c.code));
        EXPECT_EQ(tovra::GemListState::storeResult(c.status, c.code), c.result);
        // The mapped result is what goes into the text, so the two functions have to agree on the
        // numbers: 303 picks the cancel text, 331 the deferred one, and the other failures listed
        // get the general text with the number on a second line.
        EXPECT_EQ(PackShopState::resultText(c.result), c.text);
    }
    EXPECT_EQ(PackShopState::resultText(PackShopState::RESULT_NONE), "");
}

TEST_F(PackShopStateTest, AFailedFirstLoadShowsTheErrorThenCloses) {
    // Neither zero nor a negative id yields a screen, so a caller has to be ready for null.
    for (int id : {0, -3}) EXPECT_EQ(PackShopState::create(id), nullptr) << id;

    // The flag starts as true so that reading false later proves that it was written. The sold-out
    // flag starts as false for the same reason.
    tovra::UserDefaultManager::getInstance()->setBoolForKey(tovra::ShopItemListState::KEY_SHOP_POPUP_PACK_DIALOG, true);
    tovra::ShopManager::getInstance()->setIsSalePackMaxParchased(false);
    // The refusal is queued before the screen exists, so it is already waiting whenever the first
    // load is sent.
    server.queueAnswer("kivolib/api/package/get", Answer::errorList("2001"));
    State* root = current();
    PackShopState* pack = PackShopState::create(44);
    ASSERT_NE(pack, nullptr);
    // This is read before the push, so creating the screen is already enough to store false. The
    // default passed is true, which means a key that was never written would fail the check too.
    EXPECT_FALSE(tovra::UserDefaultManager::getInstance()->getBoolForKey(
        tovra::ShopItemListState::KEY_SHOP_POPUP_PACK_DIALOG, true));
    StateManager::getInstance()->pushState(pack, nullptr);
    pump([] { return currentAs<tovra::MessageDialog>() != nullptr; });
    auto* message = currentAs<tovra::MessageDialog>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getText(), "Billing is down");
    // The result, the rows and the sold-out flag are checked while the message is still open: the
    // failed load has set them before the player confirms anything.
    EXPECT_EQ(pack->getResult(), -1);
    EXPECT_TRUE(pack->getRows().empty());
    EXPECT_TRUE(tovra::ShopManager::getInstance()->getIsSalePackMaxParchased());
    settle(30);
    ASSERT_TRUE(test_support::tap(message, tovra::MessageDialog::EVENT_CLOSE));
    // Closing the message takes the pack screen with it, so the state to wait for is the one below
    // the pack, not the pack itself.
    pump([&] { return current() == root; });
    EXPECT_EQ(current(), root);
    EXPECT_FALSE(tovra::UserDefaultManager::getInstance()->getBoolForKey(
        tovra::ShopItemListState::KEY_SHOP_POPUP_PACK_DIALOG, true));
    // The manager is shared by the whole test program, so the raised flag is lowered again for the
    // tests that run afterwards.
    tovra::ShopManager::getInstance()->setIsSalePackMaxParchased(false);
}

}  // namespace
}  // namespace item_list_test
