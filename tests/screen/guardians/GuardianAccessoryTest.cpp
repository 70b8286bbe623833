// A guardian's accessory slots through the sheet: the question for an empty or a filled slot, the
// rare-item warning, slot 6 sent as 6, the fresh model after a success, a refusal or a failure
// changing nothing, and ids outside the 64-bit range refused before sending.
#include <gtest/gtest.h>

#include <functional>

#include "model/GuardianItemModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/Label.h"
#include "screen/guardians/GuardianEquipmentImpl.h"
#include "screen/items/ItemListState.h"
#include "tests/screen/items/EquipmentFixture.h"
#include "tests/support/Taps.h"
#include "ui/ConfirmDialog.h"

using tovra::EquipmentState;
using tovra::GuardianEquipmentImpl;

namespace {

// Whether a label under `node` reads `text`.
bool shows(engine::Node* node, const std::string& text) {
    // The whole string has to match, not a part of it. The search goes depth first through all
    // children and stops at the first hit, so a label nested anywhere in a dialog is found.
    if (auto* label = dynamic_cast<engine::Label*>(node); label != nullptr && label->getString() == text) return true;
    for (engine::Node* child : node->getChildren()) {
        if (shows(child, text)) return true;
    }
    return false;
}

// Each test starts with the sheet of guardian 2 of the sample player already open. The texts are
// installed before that, and short distinct wordings let a test tell the questions and the warning
// apart.
class GuardianAccessoryTest : public equipment_test::EquipmentFixture {
protected:
    void SetUp() override {
        EquipmentFixture::SetUp();
        mastertest::installShared("game_text", R"({
            "txt_change_guardian_item_empty": {"id": "txt_change_guardian_item_empty", "text_ja": "Put it on?", "text_en": "Put it on?"},
            "txt_change_guardian_item": {"id": "txt_change_guardian_item", "text_ja": "Swap it?", "text_en": "Swap it?"},
            "txt_warning_item_rare": {"id": "txt_warning_item_rare", "text_ja": "Rare!", "text_en": "Rare!"}})");
        giveSamplePlayer();
        sheet = open(EquipmentState::createGuardian(m()->getPlayerGuardianModel("2"), true, true, "", false));
    }
    // Taps accessory slot `slot`, picks `itemId` in the box; returns the question.
    tovra::ConfirmDialog* pick(int slot, const std::string& itemId) {
        post(sheet, EquipmentState::EVENT_ACCESSORY, slot);
        box = currentAs<tovra::ItemListState>();
        if (box == nullptr) return nullptr;
        box->getOnSelectCallback()(box, m()->getUserItem(itemId));
        settle(40);
        return currentAs<tovra::ConfirmDialog>();
    }
    static void answer(tovra::ConfirmDialog* dialog, bool yes) {
        ASSERT_TRUE(test_support::tap(dialog, yes ? tovra::YesNoDialog::EVENT_YES : tovra::YesNoDialog::EVENT_NO));
        settle(40);
    }
    EquipmentState* sheet = nullptr;
    tovra::ItemListState* box = nullptr;
};

// Slot index 5 is the last one and has to arrive at the server as 6. The handler's model is
// compared by identity, so an old model updated in place would not pass.
TEST_F(GuardianAccessoryTest, AnEmptySlotSixIsFilledAndTheHandlerTakesTheFreshModel) {
    ASSERT_NE(sheet, nullptr);
    const auto before = sheet->getGuardianEquipment()->getGuardian();
    tovra::ConfirmDialog* question = pick(5, "14");
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(shows(question, "Put it on?"));
    EXPECT_FALSE(shows(question, "Rare!")) << "rarity 1";
    server.queueAnswer("guardian/accessory/set", Answer::json("{}"));
    answer(question, true);
    // Waits for both the request and the closing of the box, as the box goes only after the answer
    // has been handled.
    pump([&] { return !bodiesOf("guardian/accessory/set").empty() && currentAs<tovra::ItemListState>() == nullptr; });
    const auto bodies = bodiesOf("guardian/accessory/set");
    ASSERT_EQ(bodies.size(), 1u);
    // Unlike the ids in a strengthening request, both ids are sent as numbers, converted from the
    // strings the models hold.
    EXPECT_EQ(bodies[0], sorted(R"({"accessory_slot_no":6,"guardian_id":2,"user_item_id":14})"));
    EXPECT_EQ(currentAs<tovra::ItemListState>(), nullptr) << "the box closed";
    EXPECT_NE(sheet->getGuardianEquipment()->getGuardian(), before) << "a freshly built model";
}

TEST_F(GuardianAccessoryTest, ARareChoiceWarnsARefusalKeepsTheBoxAndAFailureChangesNothing) {
    ASSERT_NE(sheet, nullptr);
    const auto before = sheet->getGuardianEquipment()->getGuardian();
    tovra::ConfirmDialog* question = pick(0, "13");  // the armour has rarity 3
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(shows(question, "Rare!"));
    answer(question, false);
    EXPECT_EQ(currentAs<tovra::ItemListState>(), box) << "refused: the box stays for another choice";
    // Answering no ends the matter locally: nothing has reached the server up to here.
    EXPECT_TRUE(server.requests().empty());

    // The same box takes a second choice without being reopened, which shows that it still works
    // after the refusal.
    box->getOnSelectCallback()(box, m()->getUserItem("15"));
    settle(40);
    question = currentAs<tovra::ConfirmDialog>();
    ASSERT_NE(question, nullptr);
    server.queueAnswer("guardian/accessory/set", Answer::errorList("E9"));
    answer(question, true);
    pump([&] { return !bodiesOf("guardian/accessory/set").empty(); });
    // The request has arrived, but its error answer may still be on the way; without these frames
    // the model would be compared before the failure could have touched it.
    settle(60);
    EXPECT_EQ(sheet->getGuardianEquipment()->getGuardian(), before) << "no local change";
}

// Each row breaks one argument and leaves the others valid. The guardian id of twenty nines is
// above 9223372036854775807, the largest signed 64-bit value; "14x" begins with a number but does
// not end there; and slot 7 is one past the last slot, 6.
TEST_F(GuardianAccessoryTest, IdsOutsideTheIntegerRangeAreRefusedUnsent) {
    struct Case {
        const char* item;
        const char* guardian;
        int slot;
    } cases[] = {
        {"14", "99999999999999999999", 1},  // past 64 bits
        {"14x", "2", 1},
        {"", "2", 1},
        {"14", "2", 7},
    };
    for (const auto& c : cases) {
        // Starts as true, so only a callback that reports false passes. It is read straight after
        // the call, so the refusal has to be reported before the function returns.
        bool result = true;
        GuardianEquipmentImpl::requestSetGuardianItem(c.item, c.guardian, c.slot, [&](bool ok) { result = ok; });
        EXPECT_FALSE(result) << c.item << "/" << c.guardian;
    }
    // Gives a request sent late the time to show up before the log is checked for being empty.
    settle(10);
    EXPECT_TRUE(server.requests().empty());
    // The argument stands for what the slot holds now: an empty item asks about putting one on, a
    // real one about a swap.
    EXPECT_EQ(GuardianEquipmentImpl::questionFor(tovra::UserItemModel::createEmpty(4)), "Put it on?");
    EXPECT_EQ(GuardianEquipmentImpl::questionFor(m()->getUserItem("14")), "Swap it?");
}

}  // namespace
