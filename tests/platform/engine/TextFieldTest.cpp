// The headless text field: taps open the keyboard, typed text, return and the delegate.
#include <gtest/gtest.h>

#include "tests/platform/engine/DrawingFixture.h"
#include "tests/support/ImmediateTouches.h"

namespace engine_test {
namespace {

using engine::TextField;
using engine::Vec2;

// Checks the order and content of what a text field reports by letting two observers write into
// one list: Recorder takes the delegate calls and NotifyingField the keyboard notices. placeField
// joins the two and shows the field; a test then taps, types or opens the keyboard and compares
// the list with the expected sequence. A test with several stages clears the list between them.
// The keyboard delay is a shared setting, so TearDown puts it back to 0.
class Recorder : public engine::TextFieldDelegate {
public:
    void editingDidBegin(TextField*) override { log.push_back("begin"); }
    void editingDidEnd(TextField*) override { log.push_back("end"); }
    void textChanged(TextField*, const std::string& text) override { log.push_back("changed:" + text); }
    void returned(TextField*) override { log.push_back("return"); }
    std::vector<std::string> log;
};

// Writes into a list it does not own. Given the Recorder's list, keyboard notices and delegate
// calls end up in one sequence, so a test can check that "begin" comes before "willShow", which
// two separate lists could not show.
class NotifyingField : public TextField {
public:
    static NotifyingField* create(std::vector<std::string>* log) {
        auto* f = new NotifyingField();
        f->m_log = log;
        engine::testing::declareImage("field.png", 30, 30);
        // On failure the object has not yet been through releaseLater, so it is deleted here
        // directly. After that call a delete would release it twice.
        if (!f->initWithSizeAndBackground(engine::Size(200, 50), engine::SlicedSprite::create("field.png"))) {
            delete f;
            return nullptr;
        }
        f->releaseLater();
        return f;
    }
    void keyboardWillShow(const engine::KeyboardInfo&) override { m_log->push_back("willShow"); }
    void keyboardDidShow(const engine::KeyboardInfo&) override { m_log->push_back("didShow"); }
    void keyboardWillHide(const engine::KeyboardInfo&) override { m_log->push_back("willHide"); }
    void keyboardDidHide(const engine::KeyboardInfo&) override { m_log->push_back("didHide"); }

private:
    std::vector<std::string>* m_log = nullptr;
};

class TextFieldTest : public DrawingTest, protected test_support::ImmediateTouches {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // Comes after the base SetUp and makes (320, 480) the centre of the view, which is where
        // the tests place and tap the field.
        useView(640, 960);
        engine::testing::declareImage("bg.png", 30, 30);
    }
    void TearDown() override {
        // One test sets a delay; without this reset, later tests that expect "didShow" without
        // stepping would miss it.
        engine::testing::setKeyboardDelay(0.f);
        DrawingTest::TearDown();
    }
    // The field is 200 x 50 about its centre, so it covers x 220 to 420 and y 455 to 505. The taps
    // in the tests are chosen against these bounds. The recorder has to outlive the field's use,
    // as the field keeps pointers to it and to its list.
    NotifyingField* placeField(Recorder& recorder) {
        NotifyingField* field = NotifyingField::create(&recorder.log);
        field->setDelegate(&recorder);
        field->setPosition(Vec2(320, 480));
        show(field);
        return field;
    }
};

TEST_F(TextFieldTest, NeedsANormalBackground) {
    EXPECT_EQ(TextField::create(engine::Size(100, 40), nullptr), nullptr);
    TextField* field = TextField::create(engine::Size(100, 40), engine::SlicedSprite::create("bg.png"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(TextFieldTest, TapOpensTheKeyboardAfterTheDelay) {
    Recorder recorder;
    NotifyingField* field = placeField(recorder);
    field->addHandler(engine::ControlEvent::TouchUpInside, [&](engine::Node*, engine::ControlEvent) {
        recorder.log.push_back("upInside");
    });
    // Delays the keyboard notices but not the start of editing: "begin" is logged on release,
    // while "willShow" and "didShow" wait for the clock. Six steps of 0.02 make 0.12 seconds, just
    // past the 0.1.
    engine::testing::setKeyboardDelay(0.1f);
    down(Vec2(320, 480));
    up(Vec2(330, 485));
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"upInside", "begin"}));
    step(6, 0.02f);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"upInside", "begin", "willShow", "didShow"}));
    EXPECT_TRUE(field->isEditing());

    recorder.log.clear();
    engine::testing::pressReturn(field);
    // The delay of 0.1 is still set, yet no step is needed: closing reports all four entries at
    // once, with the delegate told before the keyboard notices.
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"return", "end", "willHide", "didHide"}));
    EXPECT_FALSE(field->isEditing());

    recorder.log.clear();
    down(Vec2(320, 480));
    // The press starts inside the field but ends far outside its bounds, so neither the control
    // event nor editing follows.
    up(Vec2(600, 900));
    EXPECT_TRUE(recorder.log.empty()) << "a release outside opens nothing";
}

TEST_F(TextFieldTest, TypedTextIsCutToTheMaximumLengthInCodePoints) {
    Recorder recorder;
    NotifyingField* field = placeField(recorder);
    field->setMaxLength(3);
    // Four characters of three bytes each. The limit of 3 counts characters and keeps nine bytes;
    // counted in bytes, it would leave a single character. The delegate is given the text after
    // the cut.
    engine::testing::typeText(field, "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88");
    EXPECT_EQ(field->getText(), "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86");
    EXPECT_EQ(recorder.log.back(), "changed:\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86");
    field->setText("longer than three");
    EXPECT_EQ(field->getText(), "longer than three") << "setText is not cut";
    field->setDelegate(nullptr);
    // Typing replaces the whole text and does not append, so the long string is gone. It also has
    // to work with no delegate set.
    engine::testing::typeText(field, "ab");
    EXPECT_EQ(field->getText(), "ab");
}

TEST_F(TextFieldTest, BackgroundsFollowTheState) {
    // Three separate sprites of the same picture, so comparing pointers shows which state's
    // background is in use.
    engine::SlicedSprite* normal = engine::SlicedSprite::create("bg.png");
    engine::SlicedSprite* pressed = engine::SlicedSprite::create("bg.png");
    engine::SlicedSprite* disabled = engine::SlicedSprite::create("bg.png");
    TextField* field = TextField::create(engine::Size(200, 50), normal, pressed, disabled);
    field->setPosition(Vec2(320, 480));
    show(field);
    EXPECT_EQ(field->shownBackground(), normal);
    down(Vec2(320, 480));
    EXPECT_EQ(field->shownBackground(), pressed);
    up(Vec2(320, 480));
    EXPECT_EQ(field->shownBackground(), normal);
    EXPECT_TRUE(field->isEditing());
    // The tap above started editing. It has to end before the field is disabled, or the checks
    // below could not tell an old session from a newly opened one.
    engine::testing::closeKeyboard();
    field->setEnabled(false);
    EXPECT_EQ(field->shownBackground(), disabled);
    down(Vec2(320, 480));
    EXPECT_FALSE(field->isEditing());
    up(Vec2(320, 480));
    EXPECT_FALSE(field->isEditing()) << "a disabled field claims no touch";
}

TEST_F(TextFieldTest, OneKeyboardAtATime) {
    Recorder first;
    Recorder second;
    NotifyingField* a = placeField(first);
    NotifyingField* b = NotifyingField::create(&second.log);
    b->setDelegate(&second);
    b->setPosition(Vec2(320, 200));
    director()->runningScene()->addChild(b);
    a->openKeyboard();
    // Opening the second field closes the first completely, with "didHide" as the last entry in
    // its list.
    b->openKeyboard();
    EXPECT_FALSE(a->isEditing());
    EXPECT_EQ(first.log.back(), "didHide");
    engine::testing::closeKeyboard();
    EXPECT_FALSE(b->isEditing());
    // One full cycle and nothing more: the notices for the first field's closing do not reach the
    // second field's list.
    EXPECT_EQ(second.log, (std::vector<std::string>{"begin", "willShow", "didShow", "end", "willHide", "didHide"}));
}

TEST_F(TextFieldTest, APasswordFieldShowsOneStarPerCharacterAndKeepsTheText) {
    Recorder recorder;
    NotifyingField* field = placeField(recorder);
    field->setPlaceholder("secret");
    field->setPasswordMode(true);
    EXPECT_EQ(field->textLabel()->getString(), "secret") << "the placeholder stays readable";
    // The literal is split before the c because a hex escape takes in all hex digits that follow,
    // and c is one. The text is six bytes but four characters, hence four stars.
    engine::testing::typeText(field, "ab\xE3\x81\x82" "c");
    EXPECT_EQ(field->getText(), "ab\xE3\x81\x82" "c");
    EXPECT_EQ(field->textLabel()->getString(), "****");
    // The stars exist in the label alone; the field holds the real text, so leaving the mode shows
    // it again.
    field->setPasswordMode(false);
    EXPECT_EQ(field->textLabel()->getString(), "ab\xE3\x81\x82" "c");
}

}  // namespace
}  // namespace engine_test
