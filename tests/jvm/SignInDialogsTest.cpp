// The sign-in account dialogs with the parent SDK's and the activity's stand-ins on the
// embedded JVM, the loopback game server and the real store: the keyword filter's verdicts
// (also from a foreign Java thread), the name dialog's whole submit path in both modes with the
// exact "profile/change" bodies, and a gallery pick written by the picker stand-in.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "bridge/device/ImagePicker.h"
#include "app/LoadingState.h"
#include "app/SE.h"
#include "app/TitleScene.h"
#include "platform/engine/Label.h"
#include "screen/home/ConfirmImportDataState.h"
#include "screen/home/InputMigrationCodeState.h"
#include "screen/home/MigrationSelectState.h"
#include "screen/home/SetMigrationPasswordState.h"
#include "screen/home/ShowMigrationCodeState.h"
#include "screen/home/UserFaceEditDialog.h"
#include "screen/home/UserNameDialog.h"
#include "screen/items/FaceEditHorizontalListTable.h"
#include "store/UserDefaultKeys.h"
#include "tests/jvm/StandIns.h"
#include "tests/screen/home/HomeDialogFixture.h"
#include "tests/support/Taps.h"
#include "ui/ConfirmDialog.h"
#include "ui/CommonButton.h"
#include "ui/EditBoxExtend.h"
#include "ui/FastScrollView.h"
#include "ui/PayingCoinsDialogPanel.h"
#include "ui/CircleButton.h"
#include "ui/MoneyPanel.h"
#include "ui/Number.h"
#include "ui/Window.h"

namespace {

using namespace tovra;
using home_test::DialogWorld;

// Joins two bases: the host that runs the embedded JVM and its scripted answers, and the dialog
// world with its root screen, loopback server and store. A test scripts the Java side with
// setAnswer(), opens a dialog on the root, taps through it while run() and pump() let frames pass,
// and then compares the request bodies, the stored flags and the reported events. The host is set
// up before the world and torn down after it, because the world's frames go through the host.
class SignInDialogsJvm : public jvmtest::BridgeHost, public DialogWorld {
protected:
    void SetUp() override {
        BridgeHost::SetUp();
        // Set before startWorld(), so that frames of the world go through the host from the start.
        // The function is static and holds this fixture's pointer, so it must not stay in place
        // after the test; TearDown() swaps it.
        DialogWorld::stepFrame = [this] { host_->stepFrame(0.1); };
        startWorld();
        // Comes after startWorld() so that calls made while the world starts don't count; several
        // tests expect an empty call list.
        jvmtest::clearCalls();
    }
    void TearDown() override {
        // The picker is a singleton and outlives the test, so a callback left on it would still
        // point into a dialog of this world.
        ImagePicker::getInstance()->setImageSelectedCallback(nullptr);
        stopWorld();
        // Back to a step that needs no host. The one from SetUp() would use a destroyed fixture in
        // the next test that runs frames without setting its own.
        DialogWorld::stepFrame = [] { engine::testing::stepFrames(1, 0.1f); };
        // One test turns this on. It is a Java call, so it has to come before
        // BridgeHost::TearDown().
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
        // The two modes offer different buttons: a new player has a plain OK, a later change is
        // confirmed on the price panel. The helper returns right after the tap, so the caller
        // waits for what follows: answer() for a confirmation, pump() for a message. A failed
        // ASSERT here leaves only this helper, not the test.
        if (d->isNewPlayer()) {
            ASSERT_TRUE(test_support::tap(d, UserNameDialog::EVENT_OK));
        } else {
            ASSERT_TRUE(test_support::tap(d, PayingCoinsDialogPanel::PAY_EVENT));
        }
    }
    // Whether the filter was asked about exactly this text.
    static bool filtered(const std::string& text) {
        // Matches the start of the recorded call up to the quote and comma behind the text. A call
        // starting with filter ["Ann", matches "Ann", while "Anna" or "  Ann" doesn't, which is
        // how the trimming is proved.
        for (const auto& call : jvmtest::callsOf("KeywordFilter"))
            if (call.rfind("filter [\"" + text + "\",", 0) == 0) return true;
        return false;
    }
    static bool confirming() { return currentAs<ConfirmDialog>() != nullptr; }
    // Answers the confirmation with yes or no by its button.
    static void answer(bool yes) {
        // Waits until the confirmation is the current state, then gives it a second to come in
        // before its button is tapped. If it never shows, the ASSERT ends this helper and the test
        // goes on to its own checks.
        ASSERT_TRUE(pump(confirming));
        run(1.f);
        tapOn(current()->getChildByTag(yes ? YesNoDialog::YES_TAG : YesNoDialog::NO_TAG));
    }
    // The expected body of a name change: type 1 with the picture fields empty, against type 2 in
    // the picture test. A new player pays 0 and 0 with is_startup 1; a paid change has is_startup
    // 0. The name is inserted unescaped, so it must hold no quotes or backslashes.
    static std::string nameBody(const std::string& name, int coins, int gems, int startup) {
        return sorted("{\"profile_type\":1,\"name\":\"" + name + "\",\"image\":\"\",\"preset_id\":0,\"paying_coins\":" +
                      std::to_string(coins) + ",\"paying_gems\":" + std::to_string(gems) +
                      ",\"is_startup\":" + std::to_string(startup) + "}");
    }
    // The closing check of most paths: after a second no lock is left on the current state and
    // input is on. A lock taken for a request or an animation and not given back would show here,
    // even if the right screen is up.
    void settled() {
        run(1.f);
        EXPECT_EQ(current()->getLockCount(), 0);
        EXPECT_TRUE(inputOn());
    }
};

// Runs through codes on both sides of 2, with a negative and a larger one, so that a test such as
// "not 1" or "at least 2" in the dialog would fail. The second half repeats the accepting case
// with the answer coming from a thread that isn't the main one.
TEST_F(SignInDialogsJvm, OnlyVerdictTwoAcceptsAndEveryVerdictArrivesOnTheMainThread) {
    for (int code : {0, 1, 2, 3, 4, 7, -1}) {
        SCOPED_TRACE(code);
        jvmtest::setAnswer("KeywordFilter.filter", ("ok:" + std::to_string(code)).c_str());
        // Optional, so that "not called yet" differs from a refusal. A plain bool starting at
        // false couldn't show that the callback had stayed out during the call. The callback
        // writes to these locals by reference, so settle() has to run it before the loop body
        // ends.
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
    // Blanks on both sides and a tab at the end: the filter, the request body and so the server
    // all get "Ann".
    submit(d, "  Ann \t");
    answer(true);
    ASSERT_TRUE(pump([this] { return current() == root; }));
    EXPECT_EQ(bodyOf("profile/change"), nameBody("Ann", 0, 0, 1));
    EXPECT_TRUE(filtered("Ann")) << "the trimmed name";
    EXPECT_TRUE(nameSet());
    EXPECT_EQ(globalEvent().event, 29);
    // The dialog answers its opener once, although a filter verdict, a confirmation and a request
    // lie between the tap and the close.
    EXPECT_EQ(answers.size(), 1u);
    settled();
}

TEST_F(SignInDialogsJvm, ARejectedOrUnconfirmedNameSendsNothingAndKeepsTheDialog) {
    UserNameDialog* d = UserNameDialog::createNewPlayer();
    open(d);
    run(1.f);
    // The same dialog is used for each verdict. It must be operable again after the message, or
    // the next pass couldn't submit.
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
    // This time the filter accepts and the player says no, so the refusal comes one step later but
    // must leave the same state as a rejected name.
    submit(d, "Bob");
    answer(false);
    run(1.f);
    EXPECT_EQ(current(), d);
    EXPECT_TRUE(d->getOperable());
    // Covers all five attempts above: four stopped by the filter and one by the player. The typed
    // "Bob" is still in the box, so the player can correct it instead of starting over.
    EXPECT_EQ(countOf("profile/change"), 0u);
    EXPECT_FALSE(nameSet());
    EXPECT_EQ(globalEvent().event, 0);
    EXPECT_EQ(d->getEditBox()->getText(), "Bob");
    settled();
}

TEST_F(SignInDialogsJvm, AChangedNamePaysCoinsAndGemsAndAFailureBringsThePanelBack) {
    // The player needs a stored name first, as the dialog compares the typed one with it: "Ann"
    // counts as unchanged and "Bea" doesn't.
    ASSERT_TRUE(apply(R"({"user_info":[{"operation":"update","data":{"name":"Ann"}}]})"));
    m()->setCoins(1000);
    m()->setTotalGems(5);
    UserNameDialog* d = UserNameDialog::create();
    open(d);
    d->setName("Ann");
    run(1.f);

    // Meant for the first request. It stays queued through the "Ann" attempt, which sends nothing,
    // and is used up by "Bea"; the later retry gets the normal answer.
    server.queueAnswer("profile/change", Answer::errorList("1300"));
    engine::testing::typeText(d->getEditBox(), "Ann");
    run(0.2f);
    // The tap helper returns false because the button takes no tap. The half second after it gives
    // a confirmation time to appear if one had been started all the same.
    EXPECT_FALSE(test_support::tap(d, PayingCoinsDialogPanel::PAY_EVENT)) << "unchanged: the pay button is off";
    run(0.5f);
    EXPECT_FALSE(confirming());
    submit(d, "Bea");
    answer(true);
    closeMessage();  // the request sender's error
    EXPECT_EQ(current(), d);
    // With 1000 coins and 5 gems held, the change is sent as 1000 coins plus 2 gems and not as a
    // startup change.
    EXPECT_EQ(bodyOf("profile/change"), nameBody("Bea", 1000, 2, 0));
    EXPECT_FALSE(nameSet());
    EXPECT_EQ(d->getEditBox()->getText(), "Bea");
    EXPECT_TRUE(d->getOperable());
    run(0.5f);
    EXPECT_TRUE(d->getPricePanel()->getGemButton()->isVisible()) << "the panel is back, paying in gems";

    // Tapped directly and not through submit(), since "Bea" is still in the box and needs no
    // typing. The retry passes through the confirmation again.
    ASSERT_TRUE(test_support::tap(d, PayingCoinsDialogPanel::PAY_EVENT));
    answer(true);
    ASSERT_TRUE(pump([this] { return current() == root; }));
    // The refused request and the accepted one. The name flag, still unset after the first, is set
    // now.
    EXPECT_EQ(countOf("profile/change"), 2u);
    EXPECT_TRUE(nameSet());
    EXPECT_EQ(globalEvent().event, 0) << "only a new player's dialog reports its close";
    settled();
}

TEST_F(SignInDialogsJvm, AGalleryPictureFromThePickerIsSentAsBase64) {
    // The account starts with a preset face, so the body further down also shows that the picked
    // picture replaces it: preset_id is 0 there, not 2.
    ASSERT_TRUE(apply(R"({"user_info":[{"operation":"update","data":{"name":"Ann",
                          "face_image_name":"preset://face_image/2"}}]})"));
    const std::string picked = host_->dataDir() + "/picked/face.png";
    // The answer is the path that the picker hands back. The dialog keeps it as it is and reads
    // the file from there.
    jvmtest::setAnswer("TovraActivity.pickImageFromGalleryForAvatar", picked.c_str());
    UserFaceEditDialog* d = UserFaceEditDialog::createNewPlayer();
    open(d);
    run(1.f);
    // The picker's first cell opens the gallery.
    ASSERT_TRUE(test_support::tapCell(d->getScrollView(), d->getPicker()->getVisibleCell(0)));
    // The pick comes back through Java after the tap, so the dialog has to be polled before OK; an
    // earlier OK would be sent without the picture.
    ASSERT_TRUE(pump([d] { return d->getIsPickedPhoto(); }));
    EXPECT_EQ(d->getPickedPath(), picked);
    // Made from the same file at run time, so the expected body needs no copy of the image in the
    // test.
    const std::string base64 = m()->getBase64Image(picked);
    EXPECT_EQ(base64.rfind("iVBORw0KGgo", 0), 0u) << "a PNG";
    ASSERT_TRUE(test_support::tap(d, UserFaceEditDialog::EVENT_OK));
    ASSERT_TRUE(pump([this] { return current() == root; }));
    // A picture change leaves the name empty and carries the image in the body itself, with both
    // prices 0 for a new player.
    EXPECT_EQ(bodyOf("profile/change"),
              sorted("{\"profile_type\":2,\"name\":\"\",\"image\":\"" + base64 +
                     "\",\"preset_id\":0,\"paying_coins\":0,\"paying_gems\":0,\"is_startup\":1}"));
    EXPECT_EQ(globalEvent().event, 28);
    settled();
}

// The account import: the code entry, its profile look-up and the import confirmation.
class AccountImportJvm : public SignInDialogsJvm {
protected:
    void SetUp() override {
        SignInDialogsJvm::SetUp();
        // The fields are separated by bars. The first three come back later as the leading
        // arguments of requestMigration. The third, the user id, holds a slash and a space on
        // purpose, so that the look-up shows whether it is escaped in the address.
        jvmtest::setAnswer("Payment.verifyMigrationCode", "ok:tok-1|uuid-1|x/u id|100|20|120");
        // Answers only the profile look-up itself and leaves other requests to the standard
        // answers. The profile has a field more than the screen shows, which must not make it
        // unusable.
        server.setHandler([](const Server::Request& r) {
            if (r.target.rfind("/gameweb/profile/summary/get", 0) == 0) {
                return Answer::json(R"({"profile_summary":{"name":"Old","max_cleared_floor":42,"coins":9000,"x":1}})");
            }
            return Server::standardAnswer(r);
        });
    }
    // The fallback decides what a check proves. With the opposite of the expected value, only a
    // stored flag can pass; with the same value, a flag that was never written passes too, which
    // suits the "nothing changed" checks.
    static bool flag(const std::string& key, bool fallback) {
        return UserDefaultManager::getInstance()->getBoolForKey(key, fallback);
    }
    // Opens the code entry, types both texts and confirms the warning; waits for what follows.
    InputMigrationCodeState* enterCode() {
        // Stops before OK, so that a test can still change the texts. confirmEntry() does the tap
        // and the warning, and can be called again on the same entry after a failure.
        auto* entry = InputMigrationCodeState::create();
        open(entry);
        run(1.f);
        engine::testing::typeText(entry->getIdBox(), "CODE-1");
        engine::testing::typeText(entry->getPasswordBox(), "password1");
        return entry;
    }
    static void confirmEntry(InputMigrationCodeState* entry) {
        tapOn(entry->getContentsWindow()->getChildByTag(InputMigrationCodeState::TAG_OK));
        answer(true);
    }
    // Null while another state is current. tapImport() doesn't check for that, so a test has to
    // make sure of the screen first.
    static ConfirmImportDataState* importScreen() { return currentAs<ConfirmImportDataState>(); }
    // Through the code entry onto the import confirmation, its window in.
    InputMigrationCodeState* reachImportScreen() {
        InputMigrationCodeState* entry = enterCode();
        confirmEntry(entry);
        // EXPECT and not ASSERT, because an ASSERT can't be used in a function that returns a
        // value. A test that goes on to tap therefore checks importScreen() itself.
        EXPECT_TRUE(pump([] { return importScreen() != nullptr; }));
        run(1.f);
        return entry;
    }
    static void tapImport(int tag) { tapOn(importScreen()->getContentsWindow()->getChildByTag(tag)); }
    static size_t migrations() {
        size_t n = 0;
        // The blank after the name matters: without it, requestMigrationCode would be counted as
        // well.
        for (const auto& c : jvmtest::callsOf("Payment")) n += c.rfind("requestMigration ", 0) == 0;
        return n;
    }
    // The profile look-ups the server received.
    std::vector<std::string> profileTargets() const {
        std::vector<std::string> out;
        for (const auto& r : server.requests())
            if (r.target.rfind("/gameweb/", 0) == 0) out.push_back(r.target);
        return out;
    }
};

TEST_F(AccountImportJvm, EntryWidthsDecideOk) {
    // One character of three UTF-8 bytes that counts as width 2. Eight of them make width 16, the
    // most an id may have, and one more "a" makes 17. An id needs width 1 to 16 and a password 8
    // to 32; the cases sit on both sides of these limits.
    const std::string wide = "\xE3\x81\x82";
    const struct {
        std::string id, password;
        bool ok;
    } cases[] = {
        {"A", "12345678", true},
        {"", "12345678", false},
        {std::string(16, 'a'), std::string(32, 'p'), true},
        {std::string(17, 'a'), "12345678", false},
        {wide + wide + wide + wide + wide + wide + wide + wide, "12345678", true},  // width 16
        {wide + wide + wide + wide + wide + wide + wide + wide + "a", "12345678", false},
        {"A", "1234567", false},
        {"A", std::string(33, 'p'), false},
    };
    for (const auto& c : cases) EXPECT_EQ(InputMigrationCodeState::isEntryComplete(c.id, c.password), c.ok) << c.id;
    InputMigrationCodeState* entry = enterCode();
    auto* ok = dynamic_cast<CommonButton*>(entry->getContentsWindow()->getChildByTag(InputMigrationCodeState::TAG_OK));
    EXPECT_TRUE(ok->getActive());
    // Typing replaces the old text, so the box now holds 4 characters, and OK must go off at once,
    // without a tap.
    engine::testing::typeText(entry->getPasswordBox(), "pass");
    EXPECT_FALSE(ok->getActive());

    // No to the warning sends nothing.
    engine::testing::typeText(entry->getPasswordBox(), "password1");
    tapOn(ok);
    answer(false);
    run(1.f);
    EXPECT_EQ(current(), entry);
    // Even the check of the code waits for a yes to the warning, so no payment call was made at
    // all.
    EXPECT_TRUE(jvmtest::callsOf("Payment").empty());
}

TEST_F(AccountImportJvm, TheConfirmationShowsTheSourceAccountAndNoGoesBack) {
    InputMigrationCodeState* entry = enterCode();
    confirmEntry(entry);
    ASSERT_TRUE(pump([] { return importScreen() != nullptr; }));
    // One look-up, with the slash sent as %2F and the space as %20. Unescaped, the id "x/u id"
    // would change the shape of the address.
    EXPECT_EQ(profileTargets(), std::vector<std::string>{"/gameweb/profile/summary/get?user_id=x%2Fu%20id"});
    ConfirmImportDataState* screen = importScreen();
    Window* window = screen->getContentsWindow();
    EXPECT_EQ(dynamic_cast<engine::Label*>(window->getChildByTag(ConfirmImportDataState::TAG_NAME))->getString(), "Old");
    EXPECT_EQ(screen->getUID(), "ID: x/u id");
    EXPECT_EQ(screen->getFloors(), "42F");
    EXPECT_EQ(dynamic_cast<MoneyPanel*>(window->getChildByTag(ConfirmImportDataState::TAG_COINS))->getTarget(), 9000);
    run(1.f);
    tapImport(ConfirmImportDataState::TAG_NO);
    // Compares pointers: the player returns to the very entry that was left, not to a new one.
    ASSERT_TRUE(pump([entry] { return current() == entry; }));
    EXPECT_EQ(migrations(), 0u);
    EXPECT_TRUE(flag(UserDefaultKeys::IS_FIRST_RUN_TOVRA, true));
    settled();
}

TEST_F(AccountImportJvm, ASuccessfulImportMarksTheAccountDoneAndStartsAFreshTitle) {
    reachImportScreen();
    ASSERT_NE(importScreen(), nullptr);
    tapImport(ConfirmImportDataState::TAG_YES);
    ASSERT_TRUE(pump([] { return currentAs<MessageDialog>() != nullptr; }));
    EXPECT_EQ(currentAs<MessageDialog>()->getText(), "Imported");
    EXPECT_EQ(migrations(), 1u);
    // The token, the uuid and the user id from the check of the code, in this order. Only the
    // start is compared, so what follows the third argument is left open.
    EXPECT_EQ(jvmtest::callsOf("Payment").back().rfind("requestMigration [\"tok-1\",\"uuid-1\",\"x/u id\",", 0), 0u);
    // Each of the three flags is read with the opposite fallback, so they pass only if the import
    // really wrote them.
    EXPECT_TRUE(flag(UserDefaultKeys::IS_SET_USER_NAME, false));
    EXPECT_FALSE(flag(UserDefaultKeys::IS_NEED_FIRST_SET_FACE, true));
    EXPECT_FALSE(flag(UserDefaultKeys::IS_FIRST_RUN_TOVRA, true));
    // Taken before the message is closed, as closing it starts the scene change.
    engine::Scene* before = engine::Director::instance()->getRunningScene();
    closeMessage();
    ASSERT_TRUE(pump([before] { return engine::Director::instance()->getRunningScene() != before; }));
    // The title isn't a direct child of the scene: the scene's first child wraps it, so the search
    // goes one level deeper.
    engine::Node* wrapper = engine::Director::instance()->getRunningScene()->getChildren().at(0);
    EXPECT_NE(dynamic_cast<TitleScene*>(wrapper->getChildren().at(0)), nullptr);
}

TEST_F(AccountImportJvm, ARefusedImportEndsOnTheCodeEntry) {
    jvmtest::setAnswer("Payment.requestMigration", "fail:77:no way");
    InputMigrationCodeState* entry = reachImportScreen();
    ASSERT_NE(importScreen(), nullptr);
    tapImport(ConfirmImportDataState::TAG_YES);
    ASSERT_TRUE(pump([] { return currentAs<MessageDialog>() != nullptr; }));
    EXPECT_EQ(currentAs<MessageDialog>()->getText(), "Import failed");
    closeMessage();
    // After a refusal the import screen is gone too; closing the message leads straight back to
    // the code entry.
    ASSERT_TRUE(pump([entry] { return current() == entry; }));
    EXPECT_TRUE(flag(UserDefaultKeys::IS_FIRST_RUN_TOVRA, true));
    EXPECT_FALSE(flag(UserDefaultKeys::IS_SET_USER_NAME, false));
    settled();

    // A wrong code: the message takes the spinner's place, the entry stays below.
    jvmtest::setAnswer("Payment.verifyMigrationCode", "fail:5:wrong");
    // The entry still holds both texts, so it can be confirmed again without typing.
    confirmEntry(entry);
    ASSERT_TRUE(pump([] { return currentAs<MessageDialog>() != nullptr; }));
    EXPECT_EQ(currentAs<MessageDialog>()->getText(), "Wrong code");
    closeMessage();
    EXPECT_EQ(current(), entry);
    // Still the one look-up from the first pass: with a wrong code there is no user id to ask for,
    // and the profile isn't requested.
    EXPECT_EQ(profileTargets().size(), 1u);
    settled();
}


// The code issue on the old device: the choice screen, the password rules, the SDK's two steps
// and the result screen; then what the code entry does with an unusable profile answer.
class MigrationJvm : public AccountImportJvm {
protected:
    void SetUp() override {
        AccountImportJvm::SetUp();
        // The list of played sounds is static, so sounds from an earlier test would be counted by
        // yesSounds().
        SE::clearPlayedForTesting();
    }
    void TearDown() override {
        // A static setting of the text field, put back to 0 so that it can't reach into later
        // tests.
        engine::TextField::setKeyboardDelay(0.f);
        AccountImportJvm::TearDown();
    }
    MigrationSelectState* openChoice() {
        auto* choice = MigrationSelectState::create();
        open(choice);
        run(1.f);
        return choice;
    }
    static SetMigrationPasswordState* passwordScreen() { return currentAs<SetMigrationPasswordState>(); }
    // From the choice screen onto the password screen, its window in.
    static SetMigrationPasswordState* toPasswordScreen(MigrationSelectState* choice) {
        // Returns null if the password screen didn't come up, so callers check the result before
        // they use it.
        tapOn(choice->getWindowNode()->getChildByTag(MigrationSelectState::EXPORT_TAG));
        EXPECT_TRUE(pump([] { return passwordScreen() != nullptr; }));
        run(1.f);
        return passwordScreen();
    }
    static size_t callsNamed(const std::string& name) {
        size_t n = 0;
        for (const auto& c : jvmtest::callsOf("Payment")) n += c.rfind(name + " ", 0) == 0;
        return n;
    }
    static int yesSounds() {
        int n = 0;
        for (const auto& played : SE::playedForTesting()) n += played.name == "se_yes";
        return n;
    }
    // The spinner anywhere: under the current state or as it.
    bool loadingOnStack() const {
        // The stack holds only the covered states and not the current one, so both places have to
        // be searched. A spinner left below the current screen would otherwise go unnoticed.
        for (State* s : layer->getStack())
            if (dynamic_cast<LoadingState*>(s) != nullptr) return true;
        return currentAs<LoadingState>() != nullptr;
    }
    static std::string labelAt(Window* window, int tag) {
        auto* label = dynamic_cast<engine::Label*>(window->getChildByTag(tag));
        // A missing label gives a text that shows up in the failure message instead of a crash.
        return label ? label->getString() : "<none>";
    }
};

TEST_F(MigrationJvm, TheChoiceOpensTheTwoHalvesAndClosesPlainly) {
    MigrationSelectState* choice = openChoice();
    SetMigrationPasswordState* password = toPasswordScreen(choice);
    ASSERT_NE(password, nullptr);
    ASSERT_TRUE(test_support::tap(password, SetMigrationPasswordState::EVENT_CLOSE));
    ASSERT_TRUE(pump([choice] { return current() == choice; }));
    run(0.5f);
    tapOn(choice->getWindowNode()->getChildByTag(MigrationSelectState::IMPORT_TAG));
    ASSERT_TRUE(pump([] { return currentAs<InputMigrationCodeState>() != nullptr; }));
    run(1.f);
    ASSERT_TRUE(test_support::tap(current(), InputMigrationCodeState::EVENT_CLOSE));
    ASSERT_TRUE(pump([choice] { return current() == choice; }));
    run(0.5f);
    tapOn(choice->getWindowNode()->getCloseButton());
    ASSERT_TRUE(pump([this] { return current() == root; }));
    // One answer in total: the password screen and the code entry closed back onto the choice, and
    // only the choice itself answered the root.
    EXPECT_EQ(answers, (std::vector<State::StateEvent>{{0, 0}}));
    EXPECT_TRUE(jvmtest::callsOf("Payment").empty());
    settled();
}

TEST_F(MigrationJvm, PasswordWidthsAndBytesDecideWhatOkDoes) {
    const std::string wide = "\xE3\x81\x82";  // three bytes, width 2
    auto repeat = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    };
    // Two separate limits. "active" follows the width, 8 to 32, and "issues" also needs few enough
    // bytes: 32 pass and 33 don't. Eleven wide characters are well within the width but over in
    // bytes, so the button is on and clicks, yet nothing is requested.
    const struct {
        std::string password;
        bool active, issues;
    } cases[] = {
        {std::string(7, 'p'), false, false},
        {std::string(8, 'p'), true, true},
        {std::string(32, 'p'), true, true},
        {std::string(33, 'p'), false, false},
        {repeat(wide, 4), true, true},    // width 8, 12 bytes
        {repeat(wide, 11), true, false},  // width 22, 33 bytes: only the sound
    };
    MigrationSelectState* choice = openChoice();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password.size());
        EXPECT_EQ(SetMigrationPasswordState::isPasswordWidthAllowed(c.password), c.active);
        SetMigrationPasswordState* screen = toPasswordScreen(choice);
        ASSERT_NE(screen, nullptr);
        // Calls and sounds are cleared in each pass, once the screen is open, so the counts below
        // belong to this password alone.
        jvmtest::clearCalls();
        SE::clearPlayedForTesting();
        engine::testing::typeText(screen->getBox(), c.password);
        EXPECT_EQ(screen->getOkButton()->getActive(), c.active);
        // Tapped even where the button is off, to show that an inactive button makes no sound and
        // starts no request.
        tapOn(screen->getOkButton());
        run(0.5f);
        EXPECT_EQ(yesSounds(), c.active ? 1 : 0);
        EXPECT_EQ(callsNamed("requestMigrationCode"), c.issues ? 1u : 0u);
        // The two branches leave from different screens, but both must end on the choice, where
        // the next pass starts.
        if (c.issues) {
            ASSERT_TRUE(pump([] { return currentAs<ShowMigrationCodeState>() != nullptr; }));
            run(1.f);
            EXPECT_EQ(labelAt(currentAs<ShowMigrationCodeState>()->getWindowNode(), ShowMigrationCodeState::PASSWORD_TAG),
                      c.password);
            ASSERT_TRUE(test_support::tap(current(), ShowMigrationCodeState::EVENT_CLOSE));
        } else {
            EXPECT_EQ(current(), screen);
            ASSERT_TRUE(test_support::tap(screen, SetMigrationPasswordState::EVENT_CLOSE));
        }
        ASSERT_TRUE(pump([choice] { return current() == choice; }));
        run(0.5f);
    }
    settled();
}

TEST_F(MigrationJvm, TheIssuedPairIsShownAndClosingReturnsToTheChoice) {
    jvmtest::setAnswer("Payment.requestMigrationCode", "ok:AB12-CD34");
    MigrationSelectState* choice = openChoice();
    SetMigrationPasswordState* screen = toPasswordScreen(choice);
    ASSERT_NE(screen, nullptr);
    engine::testing::typeText(screen->getBox(), "secret99");
    EXPECT_EQ(screen->getBox()->textLabel()->getString(), "secret99") << "shown as typed";
    EXPECT_EQ(screen->getBox()->getText(), "secret99");
    tapOn(screen->getOkButton());
    ASSERT_TRUE(pump([] { return currentAs<ShowMigrationCodeState>() != nullptr; }));
    const auto calls = jvmtest::callsOf("Payment");
    // Two calls for one OK: the code is requested first, and the password is registered once the
    // code has come.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].rfind("requestMigrationCode [0,", 0), 0u);
    EXPECT_EQ(calls[1].rfind("registerMigrationPassword [\"secret99\",", 0), 0u) << "after the code";
    EXPECT_FALSE(loadingOnStack());
    const auto& stack = layer->getStack();
    ASSERT_FALSE(stack.empty());
    EXPECT_EQ(stack.back(), choice) << "the result replaced the password screen";
    run(1.f);
    Window* window = currentAs<ShowMigrationCodeState>()->getWindowNode();
    EXPECT_EQ(labelAt(window, ShowMigrationCodeState::CODE_TAG), "AB12-CD34");
    EXPECT_EQ(labelAt(window, ShowMigrationCodeState::PASSWORD_TAG), "secret99");
    tapOn(window->getCloseButton());
    ASSERT_TRUE(pump([choice] { return current() == choice; }));
    settled();
}

TEST_F(MigrationJvm, AnSdkFailureShowsTheErrorOverThePasswordScreen) {
    // One case for each of the two steps. In the second the code request succeeds, so a failure
    // after half the work must end just like one at the start.
    const struct {
        const char* step;
        const char* answer;
    } cases[] = {{"Payment.requestMigrationCode", "fail:3"}, {"Payment.registerMigrationPassword", "fail:41:refused"}};
    MigrationSelectState* choice = openChoice();
    SetMigrationPasswordState* screen = toPasswordScreen(choice);
    ASSERT_NE(screen, nullptr);
    engine::testing::typeText(screen->getBox(), "password1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // Without this the first case's failure would stay set, and the second case would never
        // get as far as registering the password.
        jvmtest::clearAnswers();
        jvmtest::setAnswer(c.step, c.answer);
        tapOn(screen->getOkButton());
        ASSERT_TRUE(pump([] { return currentAs<MessageDialog>() != nullptr; }));
        EXPECT_EQ(currentAs<MessageDialog>()->getText(), "Import failed");
        EXPECT_FALSE(loadingOnStack());
        closeMessage();
        EXPECT_EQ(current(), screen) << "the player may try again";
    }
    jvmtest::clearAnswers();
    settled();
}

TEST_F(MigrationJvm, CloseAndOkDoNothingWhileAKeyboardOpens) {
    // OK and close, each tapped within the box's keyboard time after a tap on it.
    auto expectIgnored = [](State* screen, EditBoxExtend* box, int ok, int close) {
        SE::clearPlayedForTesting();
        for (int event : {ok, close}) {
            tapOn(box);
            ASSERT_TRUE(box->getLoadingKeyboard());
            ASSERT_TRUE(test_support::tap(screen, event));
            // A single frame, to stay within the keyboard time. That isAnimating() is false shows
            // that no close has begun, which the current state alone wouldn't tell.
            stepFrame();
            EXPECT_EQ(current(), screen);
            EXPECT_FALSE(screen->isAnimating());
        }
        // Only the buttons' own clicks: the screen answers with no sound of its own.
        for (const auto& played : SE::playedForTesting()) EXPECT_EQ(played.name, "se_click");
        EXPECT_TRUE(jvmtest::callsOf("Payment").empty());
        // Closes the keyboard and lets its time pass, so that the next tap is judged afresh and
        // the screen can be closed normally.
        engine::testing::closeKeyboard();
        run(1.f);
    };
    MigrationSelectState* choice = openChoice();
    SetMigrationPasswordState* screen = toPasswordScreen(choice);
    ASSERT_NE(screen, nullptr);
    engine::testing::typeText(screen->getBox(), "password1");
    expectIgnored(screen, screen->getBox(), SetMigrationPasswordState::EVENT_OK, SetMigrationPasswordState::EVENT_CLOSE);
    // The same close that was ignored above works now, so the block was only for a time.
    ASSERT_TRUE(test_support::tap(screen, SetMigrationPasswordState::EVENT_CLOSE));
    ASSERT_TRUE(pump([choice] { return current() == choice; }));

    InputMigrationCodeState* entry = enterCode();
    expectIgnored(entry, entry->getIdBox(), InputMigrationCodeState::EVENT_OK, InputMigrationCodeState::EVENT_CLOSE);
    expectIgnored(entry, entry->getPasswordBox(), InputMigrationCodeState::EVENT_OK, InputMigrationCodeState::EVENT_CLOSE);
    settled();
}

TEST_F(MigrationJvm, AnUnusableProfileAnswerKeepsTheEntry) {
    std::string body;
    // The handler refers to the local text, so the loop changes the answer by assigning to it. An
    // empty text stands for a failed request.
    server.setHandler([&body](const Server::Request& r) {
        if (r.target.rfind("/gameweb/profile/summary/get", 0) == 0)
            return body.empty() ? Answer::errorList("E_PROFILE") : Answer::json(body);
        return Server::standardAnswer(r);
    });
    // Each body spoils one thing: no profile at all, a string in place of the object, no name, no
    // floor, coins as text. None of them may open the import screen with gaps in it.
    const char* bodies[] = {
        R"({})",
        R"({"profile_summary":"Old"})",
        R"({"profile_summary":{"max_cleared_floor":42,"coins":9000}})",
        R"({"profile_summary":{"name":"Old","coins":9000}})",
        R"({"profile_summary":{"name":"Old","max_cleared_floor":42,"coins":"9000"}})",
        "",  // a failed request: the request layer's error
    };
    InputMigrationCodeState* entry = enterCode();
    EXPECT_EQ(entry->getPasswordBox()->textLabel()->getString(), "password1") << "shown as typed";
    EXPECT_EQ(entry->getIdBox()->textLabel()->getString(), "CODE-1");
    for (const char* b : bodies) {
        SCOPED_TRACE(b);
        body = b;
        confirmEntry(entry);
        ASSERT_TRUE(pump([] { return currentAs<MessageDialog>() != nullptr; }));
        if (*b != '\0') {
            EXPECT_EQ(currentAs<MessageDialog>()->getText(), "Network error");
        }
        closeMessage();
        EXPECT_EQ(current(), entry);
        EXPECT_EQ(importScreen(), nullptr);
    }
    // Six bodies and six look-ups: each confirmation asks once, and an unusable answer isn't
    // retried by itself.
    EXPECT_EQ(profileTargets().size(), std::size(bodies));
    settled();
}

}  // namespace
