// The deck name dialog's submit on the embedded JVM: the parent SDK's keyword filter stand-in
// answers 2 (the name goes to the confirmation and to "guardian/deck/name" as a renamed copy)
// or another verdict ("txt_err_rename", the dialog stays with the typed text); a refused rename
// leaves the stored deck's name as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "manager/GuardianDeckManager.h"
#include "model/GuardianDeckModel.h"
#include "screen/guardians/EditDeckNameDialog.h"
#include "tests/screen/social/jvm/SocialScreenHost.h"
#include "ui/ConfirmDialog.h"
#include "ui/MessageDialog.h"

namespace social_test {
namespace {

using tovra::EditDeckNameDialog;
using tovra::GuardianDeckManager;

// Runs the rename flow against a filter whose verdict each test sets beforehand. Deck 3, named
// "Team", is put in the store; openAndSubmit pushes the dialog, fills in a name and posts YES, and
// the test then follows whichever dialog comes up. The verdict has to be set before the submit,
// since the submit is what asks for it.
class DeckNameFilterTest : public SocialScreenHost {
protected:
    void SetUp() override {
        SocialScreenHost::SetUp();
        mastertest::installShared("game_text", R"json({
            "txt_err_rename": {"id": "txt_err_rename", "text_ja": "Not allowed"},
            "txt_confirm_change_name": {"id": "txt_confirm_change_name", "text_ja": "Call it #1#?"},
            "txt_equip_preset_setnumber": {"id": "txt_equip_preset_setnumber", "text_ja": "Deck #1#"}})json");
        GuardianDeckManager* decks = GuardianDeckManager::getInstance();
        // The manager is a shared instance, so it is emptied before deck 3 is synced in; the deck
        // is made current last, when it exists.
        decks->setGuardianDecks({});
        decks->sync(testsupport::parseJson(
            R"([{"operation": "update", "data": {"guardian_deck_id": 3, "name": "Team", "position1": "7"}}])"));
        decks->setCurrentEditDeckModel(3);
    }
    // Reads the store, not the dialog, and needs deck 3 to be there.
    static std::string storedName() { return GuardianDeckManager::getInstance()->getGuardianDeckModel(3)->getName(); }
    EditDeckNameDialog* openAndSubmit(const std::string& name) {
        StateManager::getInstance()->pushState(EditDeckNameDialog::create(), nullptr);
        auto* dialog = waitFor<EditDeckNameDialog>();
        if (!dialog) return nullptr;
        // Stands in for typing: the name is placed in the dialog before YES is posted.
        dialog->reload(name);
        post(EditDeckNameDialog::EVENT_YES);
        return dialog;
    }
};

TEST_F(DeckNameFilterTest, OnlyVerdictTwoReachesTheConfirmation) {
    // One verdict below 2 and one above it, so a check for "at least 2" or "not 0" would fail
    // here.
    for (const char* verdict : {"ok:0", "ok:5"}) {
        SCOPED_TRACE(verdict);
        jvmtest::setAnswer("KeywordFilter.filter", verdict);
        EditDeckNameDialog* dialog = openAndSubmit("Squad");
        ASSERT_NE(dialog, nullptr);
        auto* message = waitFor<tovra::MessageDialog>();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->getText(), "Not allowed");
        StateManager::getInstance()->popState();
        EXPECT_EQ(waitFor<EditDeckNameDialog>(), dialog) << "the dialog stays open";
        EXPECT_EQ(dialog->getNewName(), "Squad");
        // A rejected name sends no request at all.
        EXPECT_TRUE(actions().empty());
        // The message was popped above; this removes the edit dialog itself, so the next verdict
        // starts with a fresh one.
        StateManager::getInstance()->popState();
        frames(30);
    }
}

TEST_F(DeckNameFilterTest, AnAcceptedNameIsSentAsACopyAndARefusalKeepsTheStoredName) {
    jvmtest::setAnswer("KeywordFilter.filter", "ok:2");
    // The order matters: SetUp runs once for both cases, and the refusal leaves "Team" in place,
    // which the second case expects to find before its own answer.
    const struct {
        Answer answer;
        const char* stored;
    } cases[] = {
        {Answer::errorList("12345"), "Team"},
        {Answer::json(R"({"user_guardian_decks":[{"operation":"update","data":{"guardian_deck_id":3,"name":"Squad",
                          "position1":"7"}}]})"),
         "Squad"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        server.clearRequests();
        GuardianDeckManager::getInstance()->setCurrentEditDeckModel(3);
        server.queueAnswer("guardian/deck/name", c.answer);
        ASSERT_NE(openAndSubmit("Squad"), nullptr);
        auto* confirm = waitFor<tovra::ConfirmDialog>();
        ASSERT_NE(confirm, nullptr);
        // The confirmation is open and the request not yet sent. Had the dialog renamed the stored
        // deck directly instead of a copy, "Squad" would show here.
        EXPECT_EQ(storedName(), "Team") << "nothing changes before the answer";
        post(tovra::YesNoDialog::EVENT_YES);
        pump([&] { return !actions().empty(); });
        ASSERT_EQ(actions(), (std::vector<std::string>{"guardian/deck/name"}));
        // The whole deck goes out, with position1 carried over and only the name changed. The
        // expected body is put through sorted, so key order does not matter.
        EXPECT_EQ(bodyOf("guardian/deck/name"), sorted(R"({"guardian_deck_id":3,"name":"Squad","position1":"7"})"));
        // The sender's error message, when there is one, then the dialog's own close.
        if (auto* error = waitFor<tovra::MessageDialog>(120)) {
            (void)error;
            StateManager::getInstance()->popState();
        }
        // The edit dialog closes itself in both cases, after a refusal too, so the test pops
        // nothing but the message.
        pump([&] { return current() == root; });
        EXPECT_EQ(current(), root);
        EXPECT_EQ(storedName(), c.stored);
    }
}

}  // namespace
}  // namespace social_test
