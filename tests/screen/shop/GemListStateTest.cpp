// The gem purchase screen without the publisher wrapper: its layout, the store answers as
// results, the store records as rows, and the screen with no billing provider (the list fails
// as any failed list does: its error, then the screen closes). The billing flow itself runs on
// the embedded JVM (jvm/GemPurchaseTest.cpp).
#include <gtest/gtest.h>

#include <climits>

#include "app/LoadingState.h"
#include "model/GemModel.h"
#include "model/PackageBannerModel.h"
#include "screen/shop/GemListState.h"
#include "screen/shop/ShopManager.h"
#include "tests/master/MasterFixture.h"
#include "tests/screen/shop/ShopListFixture.h"
#include "tests/support/Taps.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/MessageButton.h"
#include "ui/MessageDialog.h"
#include "ui/Window.h"

namespace items_test {
namespace {

using tovra::GemListState;

TEST(GemListResult, StoreAnswersBecomeResults) {
    const struct {
        int status, code, result;
    } cases[] = {
        {0, 0, GemListState::RESULT_SUCCESS},
        {0, 302, GemListState::RESULT_SUCCESS},  // status 0 is success whatever the code
        {1, 0, -1},                              // a failure, never success
        {5, -1, -1},                             // 1 + code would read as "none"
        {1, 302, 303},
        {-3, 330, 331},
        {1, 499, 500},
        {1, -7, -6},
        {1, INT_MAX, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GemListState::storeResult(c.status, c.code), c.result) << c.status << "/" << c.code;
    }
}

TEST(GemListRows, RecordsBecomeModels) {
    // The table the currency tests install (the manager reads it once per process).
    mastertest::installShared("currency_code", R"({
        "JP": {"id": "JP", "currency_sign": "\u00a5", "currency_code": "JPY", "use_sign": "1"},
        "US": {"id": "US", "currency_sign": "$", "currency_code": "USD", "use_sign": "2"},
        "EC": {"id": "EC", "currency_sign": "US$", "currency_code": "USD", "use_sign": "1"}})");
    const auto gem = GemListState::gemFromRecord({{"product_id", "gem.120"}, {"title", "120 gems"}, {"price", "1200"},
                                                  {"currency_code", "JPY"}, {"amount", "120"}, {"charged", "100"},
                                                  {"free", "x20"}, {"payment_id", "pay-3"}, {"display_mode", "2"},
                                                  {"slot_id", "4"}, {"limit_count", "5"}, {"left_count", "3"},
                                                  {"end_time", "1799236800"}, {"description", "Once a month"},
                                                  {"bonus", "15"}, {"image", "image/ui/gem3.png"}});
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->getGemId(), "gem.120");
    EXPECT_EQ(gem->getTitle(), "120 gems");
    EXPECT_EQ(gem->getPrice(), "1200");
    EXPECT_EQ(gem->formattedPrice(), "\xc2\xa5" "1,200");
    EXPECT_EQ(gem->getCurrencyCode(), "JPY");
    EXPECT_EQ(gem->getGemCount(), 120);
    EXPECT_EQ(gem->getChargedGem(), 100);
    EXPECT_EQ(gem->getFreeGem(), 0);  // not a number
    EXPECT_EQ(gem->getPaymentId(), "pay-3");
    EXPECT_EQ(gem->getDisplayMode(), 2);
    EXPECT_EQ(gem->getSlotId(), 4);
    EXPECT_EQ(gem->getLimitCount(), 5);
    EXPECT_EQ(gem->getLeftCount(), 3);
    EXPECT_EQ(gem->getEndTime(), 1799236800u);
    EXPECT_EQ(gem->getDescription(), "Once a month");
    EXPECT_EQ(gem->getBonus(), 15);
    EXPECT_EQ(gem->getImage(), "image/ui/gem3.png");

    // Missing members count 0 or stay empty; an unknown currency has no sign.
    const auto bare = GemListState::gemFromRecord({{"product_id", "g"}, {"currency_code", "XXX"}});
    EXPECT_EQ(bare->getGemCount(), 0);
    EXPECT_EQ(bare->getSlotId(), 0);
    EXPECT_EQ(bare->getEndTime(), 0u);
    EXPECT_EQ(bare->getCurrencySign(), "");

    const auto banner = GemListState::bannerFromRecord(
        {{"package_id", "12"}, {"title", "Starter"}, {"price", "480"}, {"currency_code", "JPY"}, {"banner_path", "b.png"}});
    EXPECT_EQ(banner->getPackageId(), "12");
    EXPECT_EQ(banner->getTitle(), "Starter");
    EXPECT_EQ(banner->getPrice(), "480");
    EXPECT_EQ(banner->getCurrencySign(), "\xc2\xa5");
    EXPECT_EQ(banner->getBanner(), "b.png");
    EXPECT_EQ(banner->getType(), 1);
}

class GemListStateTest : public ShopListFixture {
protected:
    void SetUp() override {
        ShopListFixture::SetUp();
        mastertest::installShared("game_text", R"({
            "s_pay_gem_list_buying": {"id": "s_pay_gem_list_buying", "text_ja": "Buy gems"},
            "s_pay_gem_list_giftgem_notice": {"id": "s_pay_gem_list_giftgem_notice", "text_ja": "Gift gems note"},
            "s_pay_gem_list_payment_agreement": {"id": "s_pay_gem_list_payment_agreement", "text_ja": "Payment terms"},
            "s_pay_gem_list_kivo_agreement": {"id": "s_pay_gem_list_kivo_agreement", "text_ja": "Commerce terms"}})");
        mastertest::installShared("error_text", R"({"-1": {"id": -1, "message_ja": "Billing is down"}})");
    }
    // The button of the window that sets `event`.
    static MessageButton* button(tovra::Window* window, const std::string& text) {
        for (engine::Node* child : window->getWindow()->getChildren()) {
            auto* b = dynamic_cast<MessageButton*>(child);
            if (b != nullptr && b->getLabel() != nullptr && b->getLabel()->getString() == text) return b;
        }
        return nullptr;
    }
};

TEST_F(GemListStateTest, TheViewAndAFailedListWithoutBilling) {
    tovra::ShopManager::getInstance()->setIsSalePackMaxParchased(true);
    int after = 0;
    GemListState::showBuyGem([&after] { ++after; });
    auto* screen = dynamic_cast<GemListState*>(current());
    ASSERT_NE(screen, nullptr);
    // Opening clears the sold-out flag, and nothing is asked before the first frame.
    EXPECT_FALSE(tovra::ShopManager::getInstance()->getIsSalePackMaxParchased());
    EXPECT_EQ(screen->getOpenedBy(), 1);

    tovra::Window* window = screen->getListWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(screen->getWindow(), window);
    EXPECT_EQ(window->getPosition(), engine::Vec2(320.f, 455.f));
    EXPECT_EQ(window->getSize(), engine::Size(612.f, 880.f));
    EXPECT_EQ(labelText(window->getHeader()), "Buy gems");
    auto* scroll = screen->getScrollView();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->getPosition(), engine::Vec2(0.f, 146.f));
    EXPECT_EQ(scroll->getContentSize(), engine::Size(612.f, 580.f));
    EXPECT_EQ(scroll->getAnchorPoint(), engine::Vec2(0.f, 0.f));
    bool notice = false;
    for (engine::Node* child : window->getWindow()->getChildren()) {
        if (labelText(child) != "Gift gems note") continue;
        notice = true;
        EXPECT_EQ(child->getPosition(), engine::Vec2(20.f, 810.f));
        EXPECT_EQ(child->getAnchorPoint(), engine::Vec2(0.f, 1.f));
    }
    EXPECT_TRUE(notice);
    const struct {
        const char* text;
        float x;
    } buttons[] = {{"Payment terms", 157.f}, {"Commerce terms", 455.f}};
    for (const auto& b : buttons) {
        MessageButton* found = button(window, b.text);
        ASSERT_NE(found, nullptr) << b.text;
        EXPECT_EQ(found->getPosition(), engine::Vec2(b.x, 130.f));
        EXPECT_FLOAT_EQ(found->getScale(), 0.5f);
        EXPECT_FLOAT_EQ(found->getLabel()->fontSize(), 36.f);
    }

    // The first frame asks for the list under its overlay, over the opening animation.
    frames(1);
    auto* loading = dynamic_cast<tovra::LoadingState*>(current());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getType(), tovra::LoadingState::TYPE_CENTER);
    EXPECT_TRUE(screen->isAnimating());

    // No billing here: the list fails with the generic code, its text shows once the overlay
    // has gone, and closing the text closes the screen.
    ASSERT_TRUE(pump([] { return dynamic_cast<tovra::MessageDialog*>(current()) != nullptr; }));
    auto* dialog = dynamic_cast<tovra::MessageDialog*>(current());
    EXPECT_EQ(dialog->getText(), "Billing is down");
    EXPECT_EQ(screen->getResult(), -1);
    EXPECT_TRUE(screen->getRows().empty());
    seconds(0.5f);
    ASSERT_TRUE(test_support::tap(dialog, tovra::MessageDialog::EVENT_CLOSE));
    ASSERT_TRUE(pump([&] { return current() == rootState; }));
    EXPECT_EQ(after, 1);
}

}  // namespace
}  // namespace items_test
