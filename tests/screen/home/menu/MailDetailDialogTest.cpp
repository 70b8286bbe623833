// The mail detail: the window with and without the sender's figure, the running height of the
// stacked parts (body above the link button), "#my_name#" filled in the body and the addressee,
// the gifts with a non-zero amount at their slots and scales, the received mark only with a
// gift, and the link opening only as an https URL.
#include <gtest/gtest.h>

#include <string>

#include "app/WebViewState.h"
#include "model/MailModel.h"
#include "model/PlayerModel.h"
#include "platform/engine/Label.h"
#include "screen/home/MailDetailDialog.h"
#include "tests/screen/home/menu/MenuFixture.h"
#include "tests/support/Taps.h"
#include "tests/support/JsonHelpers.h"
#include "ui/GiftImage.h"
#include "ui/MessageButton.h"
#include "view/Avatar.h"

namespace tovra::menu_test {
namespace {

// Drives the mail detail through whole open, check and close rounds on the fixture's state stack.
// A test builds a mail from a JSON text, shows it, reads positions, texts and scales from the
// dialog's getters, then closes it by its own close event. The player's name is put in the store
// before each test, since the body and addressee texts draw on it. Each round has to end with the
// root state current again and unlocked, because the next mail in the same test opens on top of
// it.
class MailDetailDialogTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        ASSERT_TRUE(apply(R"({"user_info":[{"operation":"update","data":{"name":"Ann"}}]})"));
    }
    // The parsed JSON is a temporary that lives until the end of this full expression, so create()
    // reads it while it is still valid.
    static std::shared_ptr<MailModel> mail(const std::string& json) {
        return MailModel::create(testsupport::parseJson(json).get());
    }
    MailDetailDialog* show(const std::shared_ptr<MailModel>& m) {
        auto* d = MailDetailDialog::create(m);
        open(d);
        run(1.f);
        return d;
    }
    // The ASSERT macros return from this helper only, so after a failure here the calling test
    // runs on. The raw dialog pointer is not used again once this has run.
    void closeIt(MailDetailDialog* d) {
        ASSERT_TRUE(test_support::tap(d, MailDetailDialog::EVENT_CLOSE));
        ASSERT_TRUE(pump([&] { return current() == root; }));
        EXPECT_EQ(root->getLockCount(), 0);
    }
};

TEST_F(MailDetailDialogTest, TheWindowFollowsTheSenderAndThePartsStackFromTheBottom) {
    // In the raw string the JSON holds an escaped backslash and an n, so the model gets those two
    // characters. The label is expected to show a real line break in their place.
    MailDetailDialog* plain = show(mail(R"({"title":"Hi","body":"Dear #my_name#\\nwelcome","mailTo":"To #my_name#"})"));
    EXPECT_EQ(plain->getWindowHeight(), 880.f);
    EXPECT_EQ(plain->getSenderFigure(), nullptr);
    EXPECT_EQ(plain->getBodyLabel()->getPositionY(), 42.f);
    EXPECT_EQ(plain->getBodyLabel()->getString(), "Dear Ann\nwelcome");
    EXPECT_EQ(plain->getAddresseeLabel()->getString(), "To Ann");
    // The addressee sits above the body: the bottom margin of 42, the body's own height, then a
    // gap of 42. A body 100 high would put it at 184.
    EXPECT_EQ(plain->getAddresseeLabel()->getPositionY(), 42.f + plain->getBodyLabel()->getContentSize().height + 42.f);
    EXPECT_EQ(plain->getReceivedLabel(), nullptr) << "no gift, no received mark";
    EXPECT_EQ(plain->getLinkButton(), nullptr);
    closeIt(plain);

    auto withSender = mail(R"({"title":"Hi","body":"b","link_url":"https://example.test/news"})");
    withSender->setSender(PlayerModel::createWithParams("Bo", "p7", 0));
    MailDetailDialog* d = show(withSender);
    EXPECT_EQ(d->getWindowHeight(), 660.f);
    ASSERT_NE(d->getSenderFigure(), nullptr);
    EXPECT_EQ(d->getSenderFigure()->getPosition(), engine::Vec2(320, 688));
    EXPECT_FLOAT_EQ(d->getSenderFigure()->getScale(), 0.7f);
    // The link button lifts the body by 200, from 42 to 242.
    EXPECT_EQ(d->getBodyLabel()->getPositionY(), 242.f) << "above the link button";
    ASSERT_NE(d->getLinkButton(), nullptr);
    EXPECT_EQ(d->getLinkButton()->getPosition(), engine::Vec2(276, 140));
    closeIt(d);
}

TEST_F(MailDetailDialogTest, GiftsWithAnAmountTakeTheSlotsInOrder) {
    const struct {
        const char* what;
        const char* gifts;
        std::vector<float> xs;
        std::vector<int> amounts;
    } cases[] = {
        {"one", R"("gift_type":2,"gift_amount":5)", {276.f}, {5}},
        {"two", R"("gift_type":2,"gift_amount":5,"gift_type2":1,"gift_amount2":3)", {194.f, 388.f}, {5, 3}},
        {"three", R"("gift_type":2,"gift_amount":5,"gift_type2":1,"gift_amount2":3,"gift_type3":4,"gift_amount3":1)",
         {145.5f, 291.f, 436.5f}, {5, 3, 1}},
        {"a zero between two gifts leaves no empty slot",
         R"("gift_type":2,"gift_amount":5,"gift_type2":1,"gift_amount2":0,"gift_type3":4,"gift_amount3":1)",
         {194.f, 388.f}, {5, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MailDetailDialog* d = show(mail(std::string(R"({"title":"Gift","body":"b",)") + c.gifts + "}"));
        const auto& icons = d->getGiftIcons();
        ASSERT_EQ(icons.size(), c.xs.size());
        // With two or more gifts the first x equals the slot width, as the icons stand at whole
        // multiples of it: 194 and 388 for two, 145.5, 291 and 436.5 for three. A single gift has
        // no slot limit, marked by 0.
        const float slot = c.xs.size() >= 2 ? c.xs.front() : 0.f;
        for (size_t i = 0; i < icons.size(); ++i) {
            EXPECT_FLOAT_EQ(icons[i]->getPositionX(), c.xs[i]);
            const float h = static_cast<float>(icons[i]->getHeight());
            // Only a picture higher than the slot shrinks. In the two-gift case one 200 high gets
            // 194 / 200 = 0.97, while one 150 high keeps scale 1, as does a single gift of any
            // height.
            EXPECT_FLOAT_EQ(icons[i]->getScale(), slot > 0.f && h > slot ? slot / h : 1.f);
        }
        EXPECT_NE(d->getReceivedLabel(), nullptr);
        closeIt(d);
    }
}

TEST_F(MailDetailDialogTest, OnlyAnHttpsLinkOpensAndAnEmptyOneDoesNothing) {
    const struct {
        const char* link;
        bool opens;
    } cases[] = {
        {"", false},
        {"https://example.test/page?a=1", true},
        {"http://example.test/page", false},
        {"javascript:alert(1)", false},
        {"file:///data/secret", false},
        {"https://", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        auto m = mail(R"({"title":"Link","body":"b"})");
        // The link goes in through the setter, so the raw case text needs no JSON escaping.
        m->setLinkUrl(c.link);
        MailDetailDialog* d = show(m);
        // A link the dialog refuses opens nothing, whether its button shows or not.
        const bool pressed = test_support::tap(d, MailDetailDialog::EVENT_LINK);
        if (c.opens) {
            ASSERT_TRUE(pressed);
        }
        run(0.3f);
        EXPECT_EQ(currentAs<WebViewState>() != nullptr, c.opens);
        if (c.opens) {
            // The web view lies over the dialog and has to go first, or the checks below would
            // meet it in place of the dialog.
            StateManager::getInstance()->popState();
            run(0.3f);
        }
        EXPECT_EQ(current(), d) << "the dialog stays";
        closeIt(d);
    }
}

}  // namespace
}  // namespace tovra::menu_test
