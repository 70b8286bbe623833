// The parent SDK edition's gem purchase screen over the parent SDK's stand-ins on the embedded
// JVM: entry points that open nothing, the SDK's products as rows, a purchase that succeeds
// (balance, then a fresh list), one that fails with its code, one the SDK wants the buyer's
// age for, and a list that cannot be had.
#include <string>
#include <vector>

#include "app/LoadingState.h"
#include "model/GemModel.h"
#include "platform/files/Files.h"
#include "screen/shop/CountryManager.h"
#include "screen/shop/GemListModelStruct.h"
#include "screen/shop/GemListState.h"
#include "screen/shop/GemListStateTarnix.h"
#include "screen/shop/InputBirthdateDialog.h"
#include "screen/shop/ShopRowParts.h"
#include "tests/screen/social/jvm/SocialScreenHost.h"
#include "tests/support/Taps.h"
#include "ui/MessageDialog.h"

namespace social_test {
namespace {

using tovra::GemListState;
using tovra::GemListStateTarnix;

class GemListTarnix : public SocialScreenHost {
protected:
    void SetUp() override {
        SocialScreenHost::SetUp();
        mastertest::installShared("currency_code", R"({
            "JP": {"id": "JP", "currency_sign": "Y", "currency_code": "JPY", "use_sign": "1"}})");
        mastertest::installShared("game_text", R"({
            "s_pay_gem_list_buy_failed": {"id": "s_pay_gem_list_buy_failed", "text_ja": "Not bought"}})");
        tovra::CountryManager::getInstance();
        users()->setTotalGems(5);
    }
    static size_t calls(const char* cls, const std::string& method) {
        size_t n = 0;
        for (const auto& c : jvmtest::callsOf(cls)) n += c.rfind(method + " ", 0) == 0 ? 1 : 0;
        return n;
    }
    static GemListStateTarnix* screen() { return dynamic_cast<GemListStateTarnix*>(current()); }
    bool settled() {
        return pump([] {
            return screen() != nullptr && !current()->isAnimating() && dispatch::testing::mainPending() == 0 &&
                   jni_host::callStaticInt(jvmtest::kTestControl, "pendingCount", "()I") == 0;
        });
    }
    tovra::MessageDialog* message() {
        pump([] { return dynamic_cast<tovra::MessageDialog*>(current()) != nullptr && !current()->isAnimating(); });
        return dynamic_cast<tovra::MessageDialog*>(current());
    }
};

TEST_F(GemListTarnix, TheEntryPointsOpenNothing) {
    int after = 0;
    GemListStateTarnix::showBuyGem([&after] { ++after; });
    GemListStateTarnix::showBuyGemsFromHomeScene(nullptr);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(current(), root);
}

TEST_F(GemListTarnix, ProductsPurchasesAndTheAgeStep) {
    StateManager::getInstance()->pushState(GemListStateTarnix::create(), nullptr);
    ASSERT_TRUE(settled());
    GemListStateTarnix* gems = screen();
    ASSERT_EQ(gems->getRows().size(), 2u);
    for (const auto& row : gems->getRows()) EXPECT_EQ(row->type, tovra::GemListModelStruct::TYPE_GEM);
    const auto& first = gems->getRows()[0]->gem;
    EXPECT_EQ(first->getGemId(), "gem_1");
    EXPECT_EQ(first->getTitle(), "Gem pack 1");
    EXPECT_EQ(first->getChargedGem(), 100);
    EXPECT_EQ(first->getFreeGem(), 10);
    EXPECT_EQ(first->getGemCount(), 110);
    EXPECT_EQ(first->getCurrencySign(), "Y");
    // The SDK's thumbnails are web addresses; each row shows a picture of the package.
    for (const auto& row : gems->getRows()) {
        const std::string icon = tovra::ShopRowParts::gemIcon(row->gem);
        EXPECT_EQ(icon.find("://"), std::string::npos) << icon;
        EXPECT_TRUE(engine::Files::instance().isFileExist(icon)) << icon;
    }
    EXPECT_EQ(calls("Shop", "queryProductList"), 1u);

    // Bought: the balance sets the gems, then the list comes again.
    ASSERT_TRUE(test_support::tap(current(), GemListState::EVENT_BUY_GEM, 1));
    pump([] { return calls("Shop", "queryProductList") == 2; });
    ASSERT_TRUE(settled());
    EXPECT_EQ(gems->getSelectedIndex(), 1);
    EXPECT_EQ(gems->getResult(), GemListStateTarnix::RESULT_SUCCESS);
    EXPECT_EQ(calls("Shop", "queryOrder"), 1u);
    EXPECT_EQ(calls("Shop", "submit"), 1u);
    EXPECT_EQ(users()->getTotalGems(), 120);

    // Refused: the text with its code; closing it brings the list again.
    jvmtest::setAnswer("Shop.submit", "fail:1302:busy");
    ASSERT_TRUE(test_support::tap(current(), GemListState::EVENT_BUY_GEM, 0));
    tovra::MessageDialog* failure = message();
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->getText(), "Not bought\n(1302)");
    ASSERT_TRUE(test_support::tap(current(), tovra::MessageDialog::EVENT_CLOSE));
    pump([] { return calls("Shop", "queryProductList") == 3; });
    ASSERT_TRUE(settled());

    // The SDK asks for caution: nothing is bought, the birth date is asked for, and once the
    // entry closes the age group is asked again.
    jvmtest::setAnswer("Shop.queryOrder", "ok:caution");
    jvmtest::clearCalls();
    ASSERT_TRUE(test_support::tap(current(), GemListState::EVENT_BUY_GEM, 0));
    ASSERT_NE(waitFor<tovra::InputBirthdateDialog>(), nullptr);
    EXPECT_EQ(calls("Shop", "submit"), 0u);
    ASSERT_TRUE(test_support::tap(current(), tovra::InputBirthdateDialog::EVENT_CLOSE));
    ASSERT_TRUE(settled());
    EXPECT_GE(calls("Payment", "verifyAge"), 1u);
    EXPECT_EQ(calls("Shop", "queryProductList"), 0u);
    EXPECT_EQ(users()->getTotalGems(), 120);
}

TEST_F(GemListTarnix, AListThatCannotBeHadShowsItsCodeAndCloses) {
    jvmtest::setAnswer("Shop.queryProductList", "fail:5:down");
    StateManager::getInstance()->pushState(GemListStateTarnix::create(), nullptr);
    tovra::MessageDialog* failure = message();
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->getText(), "Not bought\n(5)");
    ASSERT_TRUE(test_support::tap(current(), tovra::MessageDialog::EVENT_CLOSE));
    EXPECT_TRUE(pump([this] { return current() == root; }));
}

}  // namespace
}  // namespace social_test
