// The sign-in account dialogs with the parent SDK's and the activity's stand-ins on the
// embedded JVM, the loopback game server and the real store: the keyword filter's verdicts
// (also from a foreign Java thread), the name dialog's whole submit path in both modes with the
// exact "profile/change" bodies, and a gallery pick written by the picker stand-in.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "bridge/device/ImagePicker.h"
#include "screen/home/UserFaceEditDialog.h"
#include "screen/home/UserNameDialog.h"
#include "store/UserDefaultKeys.h"
#include "tests/jvm/StandIns.h"
#include "tests/screen/home/HomeDialogFixture.h"
#include "ui/ConfirmDialog.h"
#include "ui/CommonButton.h"
#include "ui/EditBoxExtend.h"
#include "ui/PayingCoinsDialogPanel.h"
#include "ui/CircleButton.h"

namespace {

using namespace tovra;
using home_test::DialogWorld;

class SignInDialogsJvm : public jvmtest::BridgeHost, public DialogWorld {
protected:
    void SetUp() override {
        BridgeHost::SetUp();
        DialogWorld::stepFrame = [this] { host_->stepFrame(0.1); };
        startWorld();
        jvmtest::clearCalls();
    }
    void TearDown() override {
        ImagePicker::getInstance()->setImageSelectedCallback(nullptr);
        stopWorld();
        DialogWorld::stepFrame = [] { engine::testing::stepFrames(1, 0.1f); };
        jni_host::callStaticVoid(jvmtest::kTestControl, "setDeliverFromForeignThread", "(Z)V", JNI_FALSE);
        jvmtest::clearAnswers();
        BridgeHost::TearDown();
    }

    static bool nameSet() {
        return UserDefaultManager::getInstance()->getBoolForKey(UserDefaultKeys::IS_SET_USER_NAME, false);
    }
    // Types the name and submits it as the player does; waits for the confirmation.
    void submit(UserNameDialog* d, const std::string& typed) {
        engine::testing::typeText(d->getEditBox(), typed);
        run(0.2f);
        if (d->isNewPlayer()) {
            tapOn(d->getOkButton());
        } else {
            d->setEvent(PayingCoinsDialogPanel::PAY_EVENT, 0);
        }
    }
    // Whether the filter was asked about exactly this text.
    static bool filtered(const std::string& text) {
        for (const auto& call : jvmtest::callsOf("KeywordFilter"))
            if (call.rfind("filter [\"" + text + "\",", 0) == 0) return true;
        return false;
    }
    static bool confirming() { return currentAs<ConfirmDialog>() != nullptr; }
    // Answers the confirmation with yes or no by its button.
    static void answer(bool yes) {
        ASSERT_TRUE(pump(confirming));
        run(1.f);
        tapOn(current()->getChildByTag(yes ? YesNoDialog::YES_TAG : YesNoDialog::NO_TAG));
    }
    static std::string nameBody(const std::string& name, int coins, int gems, int startup) {
        return sorted("{\"profile_type\":1,\"name\":\"" + name + "\",\"image\":\"\",\"preset_id\":0,\"paying_coins\":" +
                      std::to_string(coins) + ",\"paying_gems\":" + std::to_string(gems) +
                      ",\"is_startup\":" + std::to_string(startup) + "}");
    }
    void settled() {
        run(1.f);
        EXPECT_EQ(current()->getLockCount(), 0);
        EXPECT_TRUE(inputOn());
    }
};

TEST_F(SignInDialogsJvm, OnlyVerdictTwoAcceptsAndEveryVerdictArrivesOnTheMainThread) {
    for (int code : {0, 1, 2, 3, 4, 7, -1}) {
        SCOPED_TRACE(code);
        jvmtest::setAnswer("KeywordFilter.filter", ("ok:" + std::to_string(code)).c_str());
        std::optional<bool> verdict;
        bool onMain = false;
        UserNameDialog::checkName("Ann", [&](bool ok) {
            verdict = ok;
            onMain = dispatch::isMainThread();
        });
        EXPECT_FALSE(verdict.has_value()) << "the verdict comes after the call";
        settle();
        EXPECT_EQ(verdict, std::optional<bool>(code == 2));
        EXPECT_TRUE(onMain);
    }
    // Delivered from another Java thread: still acted on on the main thread.
    jni_host::callStaticVoid(jvmtest::kTestControl, "setDeliverFromForeignThread", "(Z)V", JNI_TRUE);
    jvmtest::setAnswer("KeywordFilter.filter", "ok:2");
    std::optional<bool> verdict;
    bool onMain = false;
    UserNameDialog::checkName("Ann", [&](bool ok) {
        verdict = ok;
        onMain = dispatch::isMainThread();
    });
    EXPECT_EQ(jni_host::callStaticInt(jvmtest::kTestControl, "deliverPending", "()I"), 1);
    EXPECT_FALSE(verdict.has_value());
    settle();
    EXPECT_EQ(verdict, std::optional<bool>(true));
    EXPECT_TRUE(onMain);
    EXPECT_TRUE(filtered("Ann"));
}

TEST_F(SignInDialogsJvm, ANewPlayersNameIsTrimmedSentStoredAndReported) {
    UserNameDialog* d = UserNameDialog::createNewPlayer();
    open(d);
    run(1.f);
    submit(d, "  Ann \t");
    answer(true);
    ASSERT_TRUE(pump([this] { return current() == root; }));
    EXPECT_EQ(bodyOf("profile/change"), nameBody("Ann", 0, 0, 1));
    EXPECT_TRUE(filtered("Ann")) << "the trimmed name";
    EXPECT_TRUE(nameSet());
    EXPECT_EQ(globalEvent().event, 29);
    EXPECT_EQ(answers.size(), 1u);
    settled();
}

TEST_F(SignInDialogsJvm, ARejectedOrUnconfirmedNameSendsNothingAndKeepsTheDialog) {
    UserNameDialog* d = UserNameDialog::createNewPlayer();
    open(d);
    run(1.f);
    for (const char* verdict : {"ok:1", "ok:3", "ok:4", "ok:0"}) {
        SCOPED_TRACE(verdict);
        jvmtest::setAnswer("KeywordFilter.filter", verdict);
        submit(d, "Bob");
        ASSERT_TRUE(pump([] { return currentAs<MessageDialog>() != nullptr; }));
        EXPECT_EQ(currentAs<MessageDialog>()->getText(), "That name is not allowed");
        closeMessage();
        EXPECT_EQ(current(), d);
        EXPECT_TRUE(d->getOperable());
    }
    jvmtest::setAnswer("KeywordFilter.filter", "ok:2");
    submit(d, "Bob");
    answer(false);
    run(1.f);
    EXPECT_EQ(current(), d);
    EXPECT_TRUE(d->getOperable());
    EXPECT_EQ(countOf("profile/change"), 0u);
    EXPECT_FALSE(nameSet());
    EXPECT_EQ(globalEvent().event, 0);
    EXPECT_EQ(d->getEditBox()->getText(), "Bob");
    settled();
}

TEST_F(SignInDialogsJvm, AChangedNamePaysCoinsAndGemsAndAFailureBringsThePanelBack) {
    ASSERT_TRUE(apply(R"({"user_info":[{"operation":"update","data":{"name":"Ann"}}]})"));
    m()->setCoins(1000);
    m()->setTotalGems(5);
    UserNameDialog* d = UserNameDialog::create();
    open(d);
    d->setName("Ann");
    run(1.f);

    server.queueAnswer("profile/change", Answer::errorList("1300"));
    submit(d, "Ann");  // unchanged: nothing happens
    run(0.5f);
    EXPECT_FALSE(confirming());
    submit(d, "Bea");
    answer(true);
    closeMessage();  // the request sender's error
    EXPECT_EQ(current(), d);
    EXPECT_EQ(bodyOf("profile/change"), nameBody("Bea", 1000, 2, 0));
    EXPECT_FALSE(nameSet());
    EXPECT_EQ(d->getEditBox()->getText(), "Bea");
    EXPECT_TRUE(d->getOperable());
    run(0.5f);
    EXPECT_TRUE(d->getPricePanel()->getGemButton()->isVisible()) << "the panel is back, paying in gems";

    d->setEvent(PayingCoinsDialogPanel::PAY_EVENT, 0);
    answer(true);
    ASSERT_TRUE(pump([this] { return current() == root; }));
    EXPECT_EQ(countOf("profile/change"), 2u);
    EXPECT_TRUE(nameSet());
    EXPECT_EQ(globalEvent().event, 0) << "only a new player's dialog reports its close";
    settled();
}

TEST_F(SignInDialogsJvm, AGalleryPictureFromThePickerIsSentAsBase64) {
    ASSERT_TRUE(apply(R"({"user_info":[{"operation":"update","data":{"name":"Ann",
                          "face_image_name":"preset://face_image/2"}}]})"));
    const std::string picked = host_->dataDir() + "/picked/face.png";
    jvmtest::setAnswer("TovraActivity.pickImageFromGalleryForAvatar", picked.c_str());
    UserFaceEditDialog* d = UserFaceEditDialog::createNewPlayer();
    open(d);
    run(1.f);
    d->setEvent(UserFaceEditDialog::EVENT_GALLERY, 0);
    ASSERT_TRUE(pump([d] { return d->getIsPickedPhoto(); }));
    EXPECT_EQ(d->getPickedPath(), picked);
    const std::string base64 = m()->getBase64Image(picked);
    EXPECT_EQ(base64.rfind("iVBORw0KGgo", 0), 0u) << "a PNG";
    d->setEvent(UserFaceEditDialog::EVENT_OK, 0);
    ASSERT_TRUE(pump([this] { return current() == root; }));
    EXPECT_EQ(bodyOf("profile/change"),
              sorted("{\"profile_type\":2,\"name\":\"\",\"image\":\"" + base64 +
                     "\",\"preset_id\":0,\"paying_coins\":0,\"paying_gems\":0,\"is_startup\":1}"));
    EXPECT_EQ(globalEvent().event, 28);
    settled();
}

}  // namespace
