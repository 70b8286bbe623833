// The guardian presentations: one page or two tapped through, and the rich one's sparkles and
// burst only from rarity 4.
#include <gtest/gtest.h>

#include "master/MasterCharactorModel.h"
#include "model/PlayerModel.h"
#include "screen/guardians/GetGuardianRichState.h"
#include "screen/guardians/GetGuardianState.h"
#include "tests/screen/items/ItemsFixture.h"
#include "tests/support/Taps.h"

namespace {

// Pushes the two guardian presentations onto the state stack and taps through them. The character,
// text and effect rows are installed in SetUp, before a state is created from them. show() counts
// closings through the push callback, and tapOnce() moves a state on by one tap; the count runs on
// over the cases of a test, so expectations grow with it.
class GuardianPresentationsTest : public items_test::ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        mastertest::installShared("character", R"({
            "5": {"id": 5, "name": "Knight", "type": 2, "rarity": 3},
            "6": {"id": 6, "name": "Queen", "type": 2, "rarity": 4}})");
        mastertest::installShared("game_text", R"({
            "txt_guardian_added": {"id": "txt_guardian_added", "text_ja": "#1# joined", "text_en": "#1# joined"},
            "txt_story": {"id": "txt_story", "text_ja": "A knight appears", "text_en": "A knight appears"},
            "txt_empty": {"id": "txt_empty", "text_ja": "", "text_en": ""}})");
        mastertest::installShared("effect", R"({
            "14": {"id": 14, "name": "burst", "filename": "fx14", "h": 5, "v": 2, "duration": 0.5, "scale": 1,
                   "y": 0, "r": 200, "g": 255, "b": 255, "frames": "0,7,3"}})");
    }
    // A null state is handed back without being pushed, so that the caller's assertion reports it.
    template <class S>
    S* show(S* s) {
        if (s == nullptr) return nullptr;
        StateManager::getInstance()->pushState(s, [this](State::StateEvent) { ++closed; });
        frames(40);
        return s;
    }
    static void tapOnce(State* s) {
        ASSERT_TRUE(test_support::tap(s, 1));
        frames(40);
    }
    int closed = 0;
};

TEST_F(GuardianPresentationsTest, OnePageOrTwoThenClose) {
    // A story text makes a page of its own before the joined page. A text that exists but is empty
    // adds none, just like the model form without a key.
    struct Case {
        const char* key;  // nullptr: made from a guardian model
        const char* first;
        int taps;
    } cases[] = {
        {nullptr, "Knight joined", 1},
        {"txt_empty", "Knight joined", 1},
        {"txt_story", "A knight appears", 2},
    };
    int expectedClosings = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key ? c.key : "model");
        tovra::GetGuardianState* s =
            c.key ? tovra::GetGuardianState::create(5, c.key)
                  : tovra::GetGuardianState::create(tovra::PlayerModel::createFromCharactorModel(
                        tovra::MasterCharactorModel::create(5)));
        ASSERT_NE(show(s), nullptr);
        EXPECT_EQ(s->getShownText(), c.first);
        // Runs taps - 1 times, so once for txt_story and not at all for the others; the tap after
        // the loop is the one that closes.
        for (int t = 1; t < c.taps; ++t) {
            tapOnce(s);
            EXPECT_EQ(current(), s) << "a second page";
            EXPECT_EQ(s->getShownText(), "Knight joined");
        }
        tapOnce(s);
        EXPECT_EQ(closed, ++expectedClosings);
    }
}

TEST_F(GuardianPresentationsTest, RichSparklesAndBurstOnlyFromRarityFour) {
    for (auto [id, fancy] : {std::pair{5, false}, {6, true}}) {
        SCOPED_TRACE(id);
        tovra::GetGuardianRichState* s = show(tovra::GetGuardianRichState::create(id));
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->hasShine());
        // The stars match the installed rarity, 3 for character 5 and 4 for character 6.
        EXPECT_EQ(s->getStarCount(), fancy ? 4 : 3);
        EXPECT_EQ(s->hasTwinkle(), fancy);
        EXPECT_EQ(s->hasBurst(), fancy);
        tapOnce(s);
        EXPECT_NE(current(), s);
    }
    EXPECT_EQ(closed, 2);
}

}  // namespace
