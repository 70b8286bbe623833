// The deck list and the home guardian menu: rows of the five decks (current deck tinted and not
// selectable, fewer than two positions not selectable, empty figure slots posting 999), the
// deck change with its reload, the sheet on a long press, and the menu replacing itself by
// either list with its count in red at the maximum.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/ColorCode.h"
#include "platform/engine/Label.h"
#include "platform/engine/LayerColor.h"
#include "screen/guardians/GuardianDeckCell.h"
#include "screen/guardians/GuardianDeckListTable.h"
#include "screen/guardians/GuardianDeckSelectState.h"
#include "screen/guardians/HomeGuardianDialog.h"
#include "screen/items/EquipmentState.h"
#include "screen/items/TextMenuTable.h"
#include "tests/screen/guardians/GuardianScreenFixture.h"
#include "platform/engine/Sprite.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/Number.h"
#include "ui/ScreenButton.h"
#include "view/Avatar.h"

namespace guardian_screen_test {
namespace {

using tovra::GuardianDeckCell;
using tovra::GuardianDeckSelectState;
using tovra::HomeGuardianDialog;

class DeckListTest : public GuardianScreenFixture {
protected:
    static GuardianDeckCell* deckRow(GuardianDeckSelectState* list, int index) {
        return dynamic_cast<GuardianDeckCell*>(list->getTable()->getVisibleCell(index));
    }
};

TEST_F(DeckListTest, RowsShowTheDecksAndOnlyAvailableOtherDecksCanBeChosen) {
    givePlayer({guardian("1", ",\"ability_id\":1"), guardian("2"), guardian("3")}, 50, 2);
    giveDecks({R"({"guardian_deck_id": 1, "position1": "1"})",
               R"({"guardian_deck_id": 2, "position1": "1", "position2": "2"})",
               R"({"guardian_deck_id": 3, "name": "Duo", "position1": "2", "position2": "3"})",
               R"({"guardian_deck_id": 4, "name": "Team Alpha"})"});
    auto* list = GuardianDeckSelectState::create();
    push(list);
    EXPECT_EQ(list->getTitleLabel()->getString(), "Decks");
    const struct {
        int index;
        const char* name;
        bool selectable;
        bool tinted;
        std::vector<int> longPress;  // per slot
    } rows[] = {
        {0, "Deck 1", false, false, {4, 999, 999, 999}},  // one position only
        {1, "Deck 2", false, true, {4, 4, 999, 999}},     // the current deck
        {2, "Duo", true, false, {4, 4, 999, 999}},
        {3, "Team Alpha", false, false, {999, 999, 999, 999}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        GuardianDeckCell* cell = deckRow(list, r.index);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getDeckId(), r.index + 1);
        EXPECT_EQ(cell->getNameLabel()->getString(), r.name);
        EXPECT_EQ(cell->getSelectButton()->getActive(), r.selectable);
        EXPECT_EQ(cell->getHighlight() != nullptr, r.tinted);
        EXPECT_EQ(cell->getSelectButton()->getParam(), r.index + 1);
        EXPECT_EQ(cell->getEditButton()->getParam(), r.index + 1);
        for (int slot = 0; slot < 4; ++slot) {
            EXPECT_EQ(cell->getSlotButton(slot)->getLongPressEvent(), r.longPress[size_t(slot)]) << slot;
            EXPECT_EQ(cell->getFigure(slot)->isVisible(), r.longPress[size_t(slot)] == 4) << slot;
        }
    }
    // The name's 120-wide box breaks between any two letters (eight of 15 to a row), not only
    // at the space.
    std::vector<std::string> nameRows;
    for (const auto& line : deckRow(list, 3)->getNameLabel()->layout().lines) {
        std::string text;
        for (const auto& glyph : line.glyphs) text += static_cast<char>(glyph.codePoint);
        nameRows.push_back(text);
    }
    EXPECT_EQ(nameRows, (std::vector<std::string>{"Team Alp", "ha"}));
    EXPECT_TRUE(deckRow(list, 0)->getAbilityMark(0)->isVisible());
    EXPECT_EQ(deckRow(list, 2)->getSlotButton(1)->getLongPressParam(), 3);

    // Choosing deck 3: the answer makes it current and the rows follow at once.
    server.queueAnswer("guardian/deck/change",
                       Answer::json(R"({"user_info":[{"operation":"update","data":{"current_guardian_deck_id":3}}]})"));
    post(list, GuardianDeckSelectState::EVENT_SELECT, 3);
    settle(60);
    ASSERT_EQ(actions(), (std::vector<std::string>{"guardian/deck/change"}));
    EXPECT_EQ(sorted(server.requests()[0].body),
              sorted(R"({"guardian_deck_id":3,"name":"Duo","position1":"2","position2":"3"})"));
    EXPECT_NE(deckRow(list, 2)->getHighlight(), nullptr);
    EXPECT_EQ(deckRow(list, 1)->getHighlight(), nullptr);
    EXPECT_TRUE(deckRow(list, 1)->getSelectButton()->getActive());
    EXPECT_EQ(list->getLockCount(), 0);

    // An empty slot's 999 does nothing; a figure's long press opens its sheet; edit opens the
    // deck editing list.
    postDirect(list, GuardianDeckCell::EVENT_NONE);  // an empty slot's long press (the finger helper reads taps)
    EXPECT_EQ(current(), list);
    postDirect(list, GuardianDeckSelectState::EVENT_SHEET, 2);  // a figure's long press, as above
    ASSERT_NE(currentAs<tovra::EquipmentState>(), nullptr);
    StateManager::getInstance()->popState();
    settle();
    post(list, GuardianDeckSelectState::EVENT_EDIT, 3);
    auto* edit = currentAs<GuardianListState>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->getListType(), GuardianListState::LIST_TYPE_DECK_EDIT);
    EXPECT_EQ(edit->getListTarget(), 6);
}

TEST_F(DeckListTest, TheHomeMenuReplacesItselfByEitherListAndShowsTheCount) {
    const struct {
        int owned;
        int maximum;
        const char* text;
        engine::Rgb colour;
    } counts[] = {{3, 3, "3/3", tovra::ColorCode::RED}, {3, 4, "3/4", tovra::ColorCode::WHITE}};
    for (const auto& c : counts) {
        SCOPED_TRACE(c.text);
        givePlayer({guardian("1"), guardian("2"), guardian("3")}, c.maximum);
        auto* menu = HomeGuardianDialog::create();
        push(menu);
        ASSERT_EQ(menu->getMenu()->getData().size(), 2u);
        EXPECT_EQ(menu->getMenu()->getContentSize().height, 192.f) << "two rows fill the view";
        EXPECT_EQ(menu->getCounter()->getFront()->getString(), c.text);
        EXPECT_EQ(menu->getCounter()->getFront()->getColor(), c.colour);
        post(menu, HomeGuardianDialog::EVENT_CLOSE);
        settle(30);
        EXPECT_NE(current(), menu);
    }
    EXPECT_EQ(tovra::GuardiansRegularManager::getInstance()->getRegularIds().size(), 3u) << "synced on opening";
    const struct {
        int event;
        std::function<bool(State*)> opened;
    } choices[] = {
        {HomeGuardianDialog::EVENT_DECKS, [](State* s) { return dynamic_cast<GuardianDeckSelectState*>(s) != nullptr; }},
        {HomeGuardianDialog::EVENT_LIST,
         [](State* s) {
             auto* list = dynamic_cast<GuardianListState*>(s);
             return list && list->getListType() == GuardianListState::LIST_TYPE_LIST;
         }},
    };
    for (const auto& c : choices) {
        SCOPED_TRACE(c.event);
        State* below = current();
        auto* menu = HomeGuardianDialog::create();
        push(menu);
        post(menu, c.event);
        settle(30);
        EXPECT_TRUE(c.opened(current()));
        StateManager::getInstance()->popState();
        settle(30);
        EXPECT_EQ(current(), below) << "closing the list returns below the menu";
    }
}

}  // namespace
}  // namespace guardian_screen_test
