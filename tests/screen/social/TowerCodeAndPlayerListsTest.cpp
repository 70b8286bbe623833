// The tower code dialogs against the loopback game server ("tower/code/set"), the warp map's
// player rows and the bookmark removal question.
#include <gtest/gtest.h>

#include "app/ColorCode.h"
#include "model/PlayerModel.h"
#include "platform/engine/Label.h"
#include "screen/social/AvatarUnbookmarkDialog.h"
#include "screen/social/PlayerListCell.h"
#include "screen/social/PlayerListModelStruct.h"
#include "screen/social/PlayerListTable.h"
#include "screen/social/TowerCodeInputDialog.h"
#include "screen/social/TowerCodeSuccessDialog.h"
#include "tests/screen/social/SocialFixture.h"
#include "tests/support/Taps.h"
#include "ui/CircleButton.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/Dialog.h"
#include "ui/EditBoxExtend.h"

namespace tovra::social_test {
namespace {

// Drives the dialogs and rows as a player would: a test opens a dialog through the fixture, types
// or taps, then pumps frames until the expected state is on top. What the opener hears lands in
// the fixture's answers list, and what the server hears is read back by path. An empty list
// therefore means the dialog is still open to its opener, even after a request has gone out. The
// row test needs no dialog and hangs its cells straight under the root node. The texts installed
// in SetUp carry #1# and #2# placeholders, so the expected strings show which number or name was
// filled in.
class TowerCodeTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        mastertest::installShared("game_text", R"({
            "txt_tower_code_dialog": {"id": "txt_tower_code_dialog", "text_ja": "Whose tower?"},
            "txt_tower_code_copy": {"id": "txt_tower_code_copy", "text_ja": "Tap to copy"},
            "txt_warning_char_length": {"id": "txt_warning_char_length", "text_ja": "Up to #1#"},
            "txt_tower_code_success": {"id": "txt_tower_code_success", "text_ja": "Found #1#"},
            "txt_warpzone_other_tower": {"id": "txt_warpzone_other_tower", "text_ja": "#1#F/#2#F"},
            "txt_unbookmark": {"id": "txt_unbookmark", "text_ja": "Forget #1#?"}})");
        // Gives the player's own record a tower code, which the first test relies on when it looks
        // for the own-code node in the dialog.
        ASSERT_TRUE(apply(R"({"user_info":[{"operation":"update","data":{"id":"1234","tower_code":"MINE42"}}]})"));
    }
    // Runs on for a while after opening, so that a test's first tap meets a dialog that has had
    // time to come in.
    TowerCodeInputDialog* openInput() {
        auto* d = TowerCodeInputDialog::create(TowerCodeInputDialog::INPUT_TYPE_REGISTER);
        open(d);
        run(1.f);
        return d;
    }
};

TEST_F(TowerCodeTest, YesFollowsTheCodeLengthInBytes) {
    TowerCodeInputDialog* d = openInput();
    ASSERT_NE(d->getDialog()->getChildByTag(TowerCodeInputDialog::TAG_OWN_CODE), nullptr);
    EXPECT_FLOAT_EQ(d->getWarning()->getPositionX(), d->getField()->getPositionX()) << "centred like the field";
    const struct {
        std::string code;
        bool yes;
        // The limit is eight bytes, not eight letters. Three kana take nine bytes and are refused,
        // two take six and pass. Empty text blocks Yes without a warning, so the two flags are not
        // simple opposites. The six-byte case follows a nine-byte one, so typed text has to
        // replace the field's content rather than add to it.
        bool warning;
    } cases[] = {
        {"", false, false},
        {"ABCDEFGH", true, false},
        {"ABCDEFGHI", false, true},
        {"\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86", false, true},  // three letters, nine bytes
        {"\xE3\x81\x82\xE3\x81\x84", true, false},              // six bytes
    };
    // Checked before anything is typed: Yes has to start disabled, not become so after the first
    // edit.
    EXPECT_FALSE(d->getYesButton()->getEnabled());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        engine::testing::typeText(d->getField(), c.code);
        EXPECT_EQ(d->getYesButton()->getEnabled(), c.yes);
        EXPECT_EQ(d->getWarning()->getString(), c.warning ? "Up to 8" : "");
    }
}

TEST_F(TowerCodeTest, FailureKeepsTheCodeAndSuccessHandsTheCallbackOn) {
    TowerCodeInputDialog* d = openInput();
    engine::testing::typeText(d->getField(), "B4D");
    server.queueAnswer("tower/code/set", Answer::errorList("30100001"));
    ASSERT_TRUE(test_support::tap(d, YesNoDialog::EVENT_YES));
    // The refusal puts a message over the dialog. Until that is closed the input dialog is not the
    // current state and the next line would wait in vain.
    closeMessage();
    ASSERT_TRUE(pump([&] { return countOf("tower/code/set") == 1 && current() == d; }));
    EXPECT_EQ(d->getField()->getText(), "B4D");
    EXPECT_TRUE(answers.empty());

    const std::string map =
        R"([{"operation":"update","data":{"id":"u7","received_at":"100","player":{"user_id":"u7","name":"Kit"}}}])";
    // The block values are raw JSON, hence the inner quotes around u7. The id names the player
    // whose record comes in the user_maps block of the same answer.
    server.queueAnswer("tower/code/set", Answer::blocks({{"user_maps", map}, {"registered_user_id", "\"u7\""}}));
    run(1.f);
    ASSERT_TRUE(test_support::tap(d, YesNoDialog::EVENT_YES));
    ASSERT_TRUE(pump([] { return currentAs<TowerCodeSuccessDialog>() != nullptr; }));
    // The code was not typed again after the refusal, so this body also shows that the kept text
    // is what gets sent.
    EXPECT_EQ(sorted(bodyOf("tower/code/set")), sorted(R"({"tower_code":"B4D"})"));
    auto* success = currentAs<TowerCodeSuccessDialog>();
    run(1.f);
    EXPECT_TRUE(answers.empty()) << "the opener hears only when the chain ends";
    ASSERT_TRUE(test_support::tap(success, TowerCodeSuccessDialog::EVENT_CLOSE));  // the tap catcher
    ASSERT_TRUE(pump([&] { return answers.size() == 1; }));
    EXPECT_NE(current(), success);
}

TEST_F(TowerCodeTest, TapsWhileTheKeyboardMovesAreIgnored) {
    TowerCodeInputDialog* d = openInput();
    engine::testing::typeText(d->getField(), "OK1");
    d->getField()->setLoadingKeyboard(true);
    // The tap itself succeeds, because the button is there and takes the touch. It is the dialog
    // that drops the event while the keyboard flag is set, so the checks below look at the state
    // and the request count.
    ASSERT_TRUE(test_support::tap(d, YesNoDialog::EVENT_NO));
    run(1.f);
    ASSERT_TRUE(test_support::tap(d, YesNoDialog::EVENT_YES));
    run(1.f);
    EXPECT_EQ(current(), d);
    EXPECT_EQ(countOf("tower/code/set"), 0u);
    d->getField()->setLoadingKeyboard(false);
    // The same tap that was ignored above now closes the dialog, so the flag alone made the
    // difference.
    ASSERT_TRUE(test_support::tap(d, YesNoDialog::EVENT_NO));
    ASSERT_TRUE(pump([&] { return answers.size() == 1; }));
}

TEST_F(TowerCodeTest, MapRowsShowProgressAndLoseTheirRemoveButtonWhenRecycled) {
    const engine::Rect clip(0, 0, 612, 600);
    PlayerMapListCell* cell = PlayerMapListCell::create(clip);
    root->addChild(cell);
    auto owner = PlayerModel::createWithInit();
    owner->setId("123456789");
    owner->setName("Rook");
    // A zero is written as a dash, so 0 of 12 reads "-F/12F". Grey marks cleared equal to height,
    // which covers 12 of 12 and also 0 of 0; 5 of 12 stays white.
    const struct {
        int cleared, height;
        const char* text;
        engine::Rgb colour;
    } cases[] = {
        {0, 12, "-F/12F", ColorCode::WHITE},
        {12, 12, "12F/12F", ColorCode::GRAY_TEXT},
        {0, 0, "-F/-F", ColorCode::GRAY_TEXT},
        {5, 12, "5F/12F", ColorCode::WHITE},
    };
    for (const auto& c : cases) {
        // The struct takes height before cleared, the reverse of the case table. Both are ints, so
        // a swap would compile. One cell is reused for all cases, as a recycling table would do.
        cell->setModel(std::make_shared<PlayerListModelStruct>(PlayerListModelStruct{owner, c.height, c.cleared}), true);
        auto* floor = dynamic_cast<engine::Label*>(cell->getChildByTag(PlayerListCell::TAG_FLOOR));
        EXPECT_EQ(floor->getString(), c.text);
        EXPECT_EQ(floor->getColor(), c.colour) << c.text;
    }
    auto* remove = dynamic_cast<CommonButton*>(cell->getChildByTag(PlayerListCell::TAG_REMOVE));
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(remove->getEvent(), PlayerMapListCell::EVENT_REMOVE);
    // The button's parameter is the player's id string turned into a number.
    EXPECT_EQ(remove->getParam(), 123456789);
    EXPECT_EQ(remove->getPosition(), engine::Vec2(580.f, 80.f));
    // Same cell and same owner, with the flag now false: the button left by the earlier rows has
    // to go, or a recycled row would offer a removal it should not.
    cell->setModel(std::make_shared<PlayerListModelStruct>(PlayerListModelStruct{owner, 3, 1}), false);
    EXPECT_EQ(cell->getChildByTag(PlayerListCell::TAG_REMOVE), nullptr);
    int children = 0;
    for (engine::Node* child : cell->getChildren()) children += child->getTag() == PlayerListCell::TAG_REMOVE;
    EXPECT_EQ(children, 0);

    // The new badge follows the read flag.
    owner->setIsRead(false);
    PlayerListCell* history = PlayerListCell::create(clip);
    root->addChild(history);
    history->setModel(owner);
    EXPECT_TRUE(history->getChildByTag(PlayerListCell::TAG_NEW)->isVisible());
}

TEST_F(TowerCodeTest, UnbookmarkAnswersYesWithOneAndNoWithNothing) {
    ASSERT_TRUE(apply(R"({"user_bookmarks":[{"operation":"update","data":{"id":"b7","player":{"user_id":"u7","name":"Old"}}}]})"));
    for (bool yes : {true, false}) {
        answers.clear();
        // The dialog is asked for by the player's id u7, not by the bookmark record's own id b7,
        // and the bookmark has to be stored beforehand.
        auto* d = AvatarUnbookmarkDialog::create("u7");
        ASSERT_NE(d, nullptr);
        open(d);
        run(1.f);
        ASSERT_TRUE(test_support::tap(d, yes ? YesNoDialog::EVENT_YES : YesNoDialog::EVENT_NO));
        ASSERT_TRUE(pump([&] { return answers.size() == 1; }));
        // The parentheses keep the preprocessor from splitting the braced values at their commas
        // into extra macro arguments.
        EXPECT_EQ(answers[0], yes ? (State::StateEvent{1, 0}) : (State::StateEvent{0, 0}));
    }
    EXPECT_EQ(AvatarUnbookmarkDialog::getDialogMessage("Old"), "Forget Old?");
    EXPECT_EQ(countOf("bookmark/delete"), 0u) << "the dialog only answers";
}

}  // namespace
}  // namespace tovra::social_test
