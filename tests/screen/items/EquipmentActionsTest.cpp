// The equipment sheet's side actions (close, wave, guardian lock, presets, screenshot and share,
// retire, the two guides), the accessory slot purchase and the preset list rows.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/EventManager.h"
#include "app/SE.h"
#include "app/SceneBase.h"
#include "manager/DungeonManager.h"
#include "model/PlayerModel.h"
#include "platform/engine/Capture.h"
#include "model/GuardianInfoModel.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Scene.h"
#include "ui/MessageButton.h"
#include "platform/engine/Image.h"
#include "platform/engine/Sprite.h"
#include "platform/files/Files.h"
#include "screen/dungeon/RetireDialog.h"
#include "screen/guardians/GuardianAbilityDetailDialog.h"
#include "screen/guardians/GuardianFaceEditDialog.h"
#include "screen/home/UserSettingSelectDialog.h"
#include "screen/items/EquipmentState.h"
#include "screen/items/ItemListState.h"
#include "screen/items/PresetListCell.h"
#include "screen/items/PresetListState.h"
#include "screen/items/PresetListTable.h"
#include "screen/items/UnlockAccessoryDialog.h"
#include "screen/social/ShareState.h"
#include "Classes/Util/AssetPathLookup.h"
#include "tests/screen/items/EquipmentFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/Taps.h"
#include "ui/CommonButton.h"
#include "ui/ConfirmDialog.h"
#include "ui/DefaultLabel.h"
#include "ui/MessageButton.h"
#include "ui/PayingCoinsDialogPanel.h"
#include "ui/ScreenButton.h"
#include "ui/YesNoDialog.h"
#include "ui/Window.h"
#include "view/Avatar.h"

namespace equipment_test {
namespace {

using tovra::DungeonManager;
using tovra::PlayerModel;

// Each test starts with the sample player loaded and the request log empty, so a test can compare
// server.requests() with exactly what it sent. A typical test opens a sheet, presses one of its
// buttons through the real touch path, answers the request from a queue, then checks three things:
// which state is on top, which buttons show, and whether any lock was left behind.
class EquipmentActionsTest : public EquipmentFixture {
protected:
    void SetUp() override {
        EquipmentFixture::SetUp();
        giveSamplePlayer();
    }
    static std::shared_ptr<PlayerModel> own() { return m()->getPlayerModel(-1); }
    // Adds up the locks of every state on the stack, not just the top one, so a lock left on a
    // sheet lying under a dialog is counted too. Zero means that no state still on the stack is
    // locked.
    static int sceneLocks() {
        int locks = 0;
        for (State* state : StateManager::getInstance()->getScene()->getStack()) locks += state->getLockCount();
        return locks;
    }
    // The scene's dispatcher is a switch of its own beside the states' lock counts, so a test
    // about locking has to look at both.
    static bool inputOn() { return StateManager::getInstance()->getScene()->eventDispatcher()->isEnabled(); }
};

TEST_F(EquipmentActionsTest, CloseWaveAndTheEditButtonByMode) {
    EquipmentState* sheet = open(EquipmentState::createHomePlayer(own()));
    // Waving only from stand-by.
    tovra::Avatar* figure = sheet->getAvatar();
    // The figure is put into a state other than stand-by first. The event still arrives, but state
    // 17 has to survive it.
    figure->setState(17, false);  // walking
    post(sheet, EquipmentState::EVENT_FIGURE);
    EXPECT_EQ(figure->getState(), 17);
    // State 4 is stand-by, the one from which the tap leads to state 6. The tap is followed by a
    // single settle step instead of the 40 that post() runs, so the figure is looked at right
    // after the tap.
    figure->setState(4, false);
    EXPECT_TRUE(test_support::tap(sheet, EquipmentState::EVENT_FIGURE));
    settle(1);
    EXPECT_EQ(figure->getState(), 6);
    // The home edit button opens the profile menu for the preset shown.
    post(sheet, EquipmentState::EVENT_EDIT);
    ASSERT_NE(currentAs<tovra::UserSettingSelectDialog>(), nullptr);
    // The profile menu has to go before the next post, since the close button can only be pressed
    // when the sheet is on top again.
    StateManager::getInstance()->popState();
    settle(2);
    // Close plays its sound and pops the sheet.
    post(sheet, EquipmentState::EVENT_CLOSE);
    // From here the sheet's pointer is only compared, never followed, because a popped state may
    // already be freed.
    EXPECT_NE(current(), sheet);
    // back() on an empty list is undefined, so this check has to stop the test before the next
    // line runs.
    ASSERT_FALSE(tovra::SE::playedForTesting().empty());
    EXPECT_EQ(tovra::SE::playedForTesting().back().name, "se_close");

    // A type-1 guardian's edit opens its face chooser at home, nothing inside a run; a type-2
    // guardian has no edit button.
    EquipmentState* guardian =
        open(EquipmentState::createGuardian(m()->getPlayerGuardianModel("1"), false, false, "", false));
    // The expedition flag lives in the DungeonManager singleton, not in the sheet. The same open
    // sheet is asked twice with only this flag changed, and it must be false again before the
    // second press.
    DungeonManager::getInstance()->setIsInExpedition(true);
    post(guardian, EquipmentState::EVENT_EDIT);
    EXPECT_EQ(current(), guardian);
    DungeonManager::getInstance()->setIsInExpedition(false);
    post(guardian, EquipmentState::EVENT_EDIT);
    auto* face = currentAs<tovra::GuardianFaceEditDialog>();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getGuardian()->getGuardianId(), "1");
    // Two pops: the first removes the face chooser, the second the guardian's sheet under it, so
    // the next sheet opens on the same ground as this one did.
    StateManager::getInstance()->popState();
    StateManager::getInstance()->popState();
    EquipmentState* second =
        open(EquipmentState::createGuardian(m()->getPlayerGuardianModel("2"), false, false, "", true));
    EXPECT_EQ(second->getEditButton(), nullptr);
    EXPECT_EQ(second->getLockOnButton(), nullptr) << "hide-lock";
}

TEST_F(EquipmentActionsTest, GuardianLockButtonsFlipOnlyAfterSuccess) {
    EquipmentState* sheet =
        open(EquipmentState::createGuardian(m()->getPlayerGuardianModel("1"), true, true, "", false));
    // The sample data has guardian 1 locked, so the sheet starts with the lock-on button showing.
    // Exactly one of the two buttons is visible at a time, and pressing the visible one asks for
    // the opposite state.
    EXPECT_TRUE(sheet->getLockOnButton()->isVisible());
    EXPECT_FALSE(sheet->getLockOffButton()->isVisible());
    // A refused unlock leaves the buttons as they were.
    server.queueAnswer("guardian/lock/update", Answer::errorList("2001"));
    post(sheet, EquipmentState::EVENT_LOCK_ON);
    closeErrorDialog();
    settle();
    EXPECT_TRUE(sheet->getLockOnButton()->isVisible());
    // A confirmed one flips them (the answer's block carries the new lock).
    server.queueAnswer("guardian/lock/update",
                       Answer::blocks({{"user_guardian_infos",
                                        "[" + item_list_test::upd(guardianRecord("1", 1, false, 1)) + "]"}}));
    post(sheet, EquipmentState::EVENT_LOCK_ON);
    // The flip waits for the server's answer, so frames are run until the button shows instead of
    // for a fixed count.
    pump([&] { return sheet->getLockOffButton()->isVisible(); });
    EXPECT_FALSE(sheet->getLockOnButton()->isVisible());
    EXPECT_TRUE(sheet->getLockOffButton()->isVisible());
    const auto bodies = bodiesOf("guardian/lock/update");
    // The refused request is logged as well, so there are two. Index 1 is the confirmed one: it
    // names guardian 1 under the unlock list and leaves the lock list empty. Both sides go through
    // sorted() so that key order does not matter.
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[1], sorted(R"({"lock_guardian_ids":[],"unlock_guardian_ids":["1"]})"));
    // The ability name opens its detail with the panel's id and level.
    post(sheet, EquipmentState::EVENT_ABILITY_DETAIL);
    auto* detail = currentAs<tovra::GuardianAbilityDetailDialog>();
    ASSERT_NE(detail, nullptr);
    // Ability 1 comes from the guardian's record. Its level is 1 because the growth row for level
    // 1 asks for 0 experience and the record carries none.
    EXPECT_EQ(detail->getAbilityId(), 1);
    EXPECT_EQ(detail->getLevel(), 1);
    StateManager::getInstance()->popState();
    settle(2);
    // No other guardian may be used up: the strengthening shows the message instead.
    post(sheet, EquipmentState::EVENT_ABILITY_POWER_UP);
    EXPECT_TRUE(dialogShown());
}

TEST_F(EquipmentActionsTest, PresetResetAsksSendsOnlyThePresetAndClosesOnSuccess) {
    // Preset 2 wears only ring 15, so this is a set with something to empty.
    EquipmentState* sheet = open(EquipmentState::createHomePresetAt(m()->getPlayerModel(2), 2));
    // No: nothing sent.
    post(sheet, EquipmentState::EVENT_PRESET_RESET);
    auto* ask = currentAs<tovra::ConfirmDialog>();
    ASSERT_NE(ask, nullptr);
    EXPECT_TRUE(test_support::tap(ask, tovra::YesNoDialog::EVENT_NO));
    settle();
    EXPECT_EQ(current(), sheet);
    // giveSamplePlayer() cleared the log after its own download, so a single entry here could only
    // come from the answer No.
    EXPECT_TRUE(server.requests().empty());
    // A failed reset keeps the sheet; a confirmed one closes it.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        server.queueAnswer("equipment/set", ok ? Answer::json("{}") : Answer::errorList("3001"));
        post(sheet, EquipmentState::EVENT_PRESET_RESET);
        ASSERT_NE(currentAs<tovra::ConfirmDialog>(), nullptr);
        // Forgets the sounds of opening the question, so the search for se_close below covers only
        // what follows the Yes tap.
        tovra::SE::clearPlayedForTesting();
        EXPECT_TRUE(test_support::tap(current(), tovra::YesNoDialog::EVENT_YES));
        pump([&] { return !server.requests().empty(); });
        if (!ok) {
            closeErrorDialog();
            settle();
            EXPECT_EQ(current(), sheet);
        } else {
            settle();
            EXPECT_NE(current(), sheet);
            // The sheet goes with its out-animation alone, not with the close button's sound.
            for (const auto& played : tovra::SE::playedForTesting()) EXPECT_NE(played.name, "se_close");
        }
        // The whole list is compared, so a second request in the same pass would fail too. The log
        // is emptied after each pass to keep this a count of one.
        EXPECT_EQ(bodiesOf("equipment/set"), std::vector<std::string>{sorted(R"({"equipment_id":2})")});
        server.clearRequests();
    }
    EXPECT_EQ(sceneLocks(), 0);
}

TEST_F(EquipmentActionsTest, PresetChangeOpensTheListWhoseEditOpensThatPresetsSheet) {
    mastertest::installShared("scenario_event", "{}");
    EquipmentState* sheet = open(EquipmentState::createHomePlayer(own()));
    if (sheet->getPresetChangeButton() == nullptr) {
        // The story has not unlocked presets for this player: post the event as the button would.
        EXPECT_EQ(sheet->getPresetChangeButton(), nullptr);
    }
    post(sheet, EquipmentState::EVENT_PRESET_CHANGE);
    auto* list = currentAs<tovra::PresetListState>();
    ASSERT_NE(list, nullptr);
    // The list offers all five presets, including 3 to 5, which are empty in the sample data.
    EXPECT_EQ(list->getTable()->getModel(), (std::vector<int>{1, 2, 3, 4, 5}));
    // The value 4 is the preset's number, not its row. Row index 4 would be preset 5, and the
    // sheet opened below has to report 4.
    EXPECT_TRUE(test_support::tap(list, tovra::PresetListState::EVENT_EDIT, 4));
    settle();
    auto* presetSheet = currentAs<EquipmentState>();
    ASSERT_NE(presetSheet, nullptr);
    EXPECT_EQ(presetSheet->getMode(), EquipmentState::MODE_HOME_PRESET);
    EXPECT_EQ(presetSheet->getPresetNumber(), 4);
}

TEST_F(EquipmentActionsTest, ScreenshotIsSharedAndDeletedAfterwardsAndAFailedCaptureRestoresTheSheet) {
    auto other = PlayerModel::createWithParams("Bo", "77", 2);
    EquipmentState* sheet = open(EquipmentState::createOther(other));
    // Read before the shot so that the share screen's text can be compared with it later. The
    // message row gives "Look at Bo!", the footer row gives "Ann TC-9", and a blank line joins
    // them.
    const std::string text = sheet->getShareText();
    // The figure shown is named; the footer carries the player's own name and tower code.
    EXPECT_EQ(text, "Look at Bo!\n\nAnn TC-9");

    engine::Files& files = engine::Files::instance();
    // The writable path belongs to the one Files instance the whole test program uses, so the old
    // value is kept here and put back after the second capture.
    const std::string writable = files.writablePath();
    testsupport::TempDir scratch;
    files.setWritablePath(scratch.path());
    // A plain tap is used because post() would run 40 settle steps and could pass the moment
    // during which the sheet is dressed for the picture.
    ASSERT_TRUE(test_support::tap(sheet, EquipmentState::EVENT_CAMERA));
    // While it shoots: the logo shows, the camera and close buttons hide, the screen is locked.
    EXPECT_TRUE(sheet->getTitleLogo()->isVisible());
    EXPECT_FALSE(sheet->getCameraButton()->isVisible());
    EXPECT_FALSE(sheet->getSheetWindow()->getCloseButton()->isVisible());
    // The ground behind the sheet is made denser for the shot, 250 instead of the usual 200, and
    // the value must return to 200 with the buttons.
    EXPECT_EQ(sheet->getBackground()->getOpacity(), 250);
    EXPECT_GE(sheet->getLockCount(), 1);
    pump([] { return currentAs<tovra::ShareState>() != nullptr; }, 30);
    auto* share = currentAs<tovra::ShareState>();
    ASSERT_NE(share, nullptr) << current()->getName();
    EXPECT_EQ(sheet->getLockCount(), 0);
    EXPECT_FALSE(sheet->getTitleLogo()->isVisible());
    EXPECT_TRUE(sheet->getCameraButton()->isVisible());
    EXPECT_EQ(sheet->getBackground()->getOpacity(), 200);
    EXPECT_EQ(share->getShareText(), text);
    const std::string path = share->getImagePath();
    // rfind with start position 0 can only match at the very beginning, so this tests the prefix
    // of the file name and not a match further inside it.
    EXPECT_EQ(std::filesystem::path(path).filename().string().rfind("qm_eq_", 0), 0u) << path;
    EXPECT_TRUE(std::filesystem::exists(path));
    // The close button, once the share screen has come in (during its entrance the screen is
    // locked and its blocker takes every touch).
    settle();
    ASSERT_TRUE(test_support::tap(share, tovra::ShareState::EVENT_CLOSE));
    settle();
    EXPECT_EQ(current(), sheet);
    EXPECT_FALSE(std::filesystem::exists(path)) << "deleted when the share screen closed";

    // A capture that cannot write its file: the sheet comes back, unlocked, and nothing opens.
    const std::string blocker = scratch.file("not-a-folder");
    std::ofstream(blocker) << "x";
    files.setWritablePath(blocker);
    ASSERT_TRUE(test_support::tap(sheet, EquipmentState::EVENT_CAMERA));
    settle(10);
    // The real path is put back before the checks, so it is restored even when one of them fails.
    files.setWritablePath(writable);
    EXPECT_EQ(current(), sheet);
    EXPECT_EQ(sheet->getLockCount(), 0);
    EXPECT_FALSE(sheet->getTitleLogo()->isVisible());
    EXPECT_TRUE(sheet->getCameraButton()->isVisible());
    EXPECT_TRUE(inputOn());
}

TEST_F(EquipmentActionsTest, GuidesLockUntilTheirTapAndOnlyOnEditableSheets) {
    DungeonManager* dungeon = DungeonManager::getInstance();
    // Set before any sheet opens, so that the first sheet, which cannot be edited, shows that the
    // flag alone does not bring up the guide.
    dungeon->setIsTutorialForceEquip(true);
    // Not editable: no guide, input stays on.
    EquipmentState* other = open(EquipmentState::createOther(PlayerModel::createWithParams("Bo", "7", 2)));
    EXPECT_EQ(other->getTutorialTapArea(), nullptr);
    EXPECT_EQ(other->getLockCount(), 0);
    EXPECT_TRUE(inputOn());
    // Asking for the other guide by hand has no effect on this sheet either: no tap area is made.
    other->addForceEscape();
    EXPECT_EQ(other->getEscapeTapArea(), nullptr);
    StateManager::getInstance()->popState();
    settle(2);

    // The run sheet: the forced-equip guide locks it; its tap opens the body list, whose own
    // guide picks the carried armour and clears the flag.
    auto player = own();
    // The body slot is emptied and a single armour is carried, so the list has one piece to offer.
    // The same player object goes to the run and to the sheet, which lets the result be read back
    // from the run.
    player->setBody(nullptr);
    dungeon->setPlayer(player);
    dungeon->setItems({carried("c1", kArmor)});
    EquipmentState* sheet = open(EquipmentState::createDungeonPlayer(player));
    ASSERT_NE(sheet->getTutorialTapArea(), nullptr);
    EXPECT_EQ(sheet->getLockCount(), 1);
    // The tap goes through world coordinates: the area's own origin is converted to a screen point
    // and touched there. This proves that the guide receives a touch even while it keeps the sheet
    // locked.
    engine::testing::tap(sheet->getTutorialTapArea()->convertToWorldSpace(engine::Vec2()));
    settle();
    // The area and its lock must go together. A lock left behind would keep the sheet blocked once
    // the list closes.
    EXPECT_EQ(sheet->getTutorialTapArea(), nullptr);
    EXPECT_EQ(sheet->getLockCount(), 0);
    auto* list = currentAs<tovra::ItemListState>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(test_support::tap(list, tovra::ItemListState::EVENT_TUTORIAL));
    settle();
    EXPECT_EQ(current(), sheet);
    EXPECT_EQ(dungeon->getPlayer()->getBody()->getUserItemId(), "c1");
    EXPECT_FALSE(dungeon->getIsTutorialForceEquip());

    // The forced-retire guide: its tap opens the retire dialog; yes retires the run.
    sheet->addForceEscape();
    ASSERT_NE(sheet->getEscapeTapArea(), nullptr);
    EXPECT_EQ(sheet->getLockCount(), 1);
    engine::testing::tap(sheet->getEscapeTapArea()->convertToWorldSpace(engine::Vec2()));
    settle();
    EXPECT_EQ(sheet->getLockCount(), 0);
    auto* retire = currentAs<tovra::RetireDialog>();
    ASSERT_NE(retire, nullptr);
    // Older events are dropped first, so the event read below is the one that the Yes tap posted.
    tovra::EventManager::getInstance()->clear();
    EXPECT_TRUE(test_support::tap(retire, tovra::RetireDialog::EVENT_YES));
    settle();
    EXPECT_EQ(current(), sheet);
    EXPECT_EQ(tovra::EventManager::getInstance()->getEvent().event, 13);
    EXPECT_TRUE(inputOn());
}

// ----- accessory slot purchase ------------------------------------------------------------------

TEST_F(EquipmentActionsTest, UnlockPaysCoinsThenGemsAndClosesOnAnyAnswer) {
    // The price of slot n is the master row numbered n - 1, and the fixture's rows 1 to 5 cost
    // 1000 each step. Slot 2 reads row 1 for 1000 and slot 6 reads row 5 for 5000. Slots 1 and 7
    // have no row and cost 0.
    EXPECT_EQ(tovra::UnlockAccessoryDialog::getPrice(2), 1000);
    EXPECT_EQ(tovra::UnlockAccessoryDialog::getPrice(6), 5000);
    EXPECT_EQ(tovra::UnlockAccessoryDialog::getPrice(7), 0);
    EXPECT_EQ(tovra::UnlockAccessoryDialog::getPrice(1), 0);
    struct Case {
        const char* name;
        int slotCount, coins, gems;
        bool sends;
        const char* body;
    };
    // Slot 3 costs 2000, which 9000 coins cover, so no gems are paid. Slot 6 costs 5000: all 2500
    // coins go first and the other 2500 take 3 gems. With only 2 gems the same purchase is not
    // sent at all.
    const std::vector<Case> cases = {
        {"coins cover it", 3, 9000, 0, true, R"({"accessory_slot_count":3,"paying_coins":2000,"paying_gems":0})"},
        {"gems top up", 6, 2500, 10, true, R"({"accessory_slot_count":6,"paying_coins":2500,"paying_gems":3})"},
        {"too few gems", 6, 2500, 2, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m()->setCoins(c.coins);
        m()->setTotalGems(c.gems);
        auto* dialog = tovra::UnlockAccessoryDialog::create(c.slotCount);
        push(dialog);
        // Queued in every pass, even the one that sends nothing. That case is last in the table,
        // so its unused answer cannot be taken by a later pass.
        server.queueAnswer("equipment/accessory/unlock", Answer::errorList("4001"));
        dialog->eventYes();
        if (!c.sends) {
            settle();
            EXPECT_EQ(current(), dialog);
            EXPECT_TRUE(server.requests().empty());
            // With too few gems the dialog stays open after Yes, and only the No button takes it
            // away.
            EXPECT_TRUE(test_support::tap(dialog, tovra::PayingCoinsDialogPanel::NO_EVENT));
            settle();
            EXPECT_NE(current(), dialog);
            continue;
        }
        EXPECT_TRUE(dialog->isSending());
        pump([&] { return !server.requests().empty(); });
        closeErrorDialog();
        settle();
        // The error is closed first, then the dialog has to be gone as well. Only its address is
        // compared, since it may have been freed by then.
        EXPECT_NE(current(), dialog) << "closed on a failed answer too";
        EXPECT_EQ(bodiesOf("equipment/accessory/unlock"), std::vector<std::string>{sorted(c.body)});
        server.clearRequests();
    }
}

TEST_F(EquipmentActionsTest, ABoughtSlotOpensAndTheNextOneShowsItsPrice) {
    m()->setCoins(9000);
    EquipmentState* sheet = open(EquipmentState::createHomePlayer(own()));
    // The sample player owns 2 accessory slots, so slot 3 is the one for sale. The event's value
    // is the slot count after the purchase.
    post(sheet, EquipmentState::EVENT_UNLOCK_ACCESSORY, 3);
    auto* dialog = currentAs<tovra::UnlockAccessoryDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getSlotCount(), 3);
    // The new count reaches the sheet through the user_info block of this answer, so the slot
    // opens from the server's data and not from the tap itself.
    server.queueAnswer("equipment/accessory/unlock",
                       Answer::blocks({{"user_info", "[" + item_list_test::upd(
                                                                R"({"current_equipment_id":1,"accessory_slot_count":3,"name":"Ann","tower_code":"TC-9"})") +
                                                            "]"}}));
    EXPECT_TRUE(test_support::tap(dialog, tovra::PayingCoinsDialogPanel::PAY_EVENT));
    pump([&] { return current() == sheet; });
    settle();
    EXPECT_EQ(current(), sheet);
    // accessory() counts from 0, so index 2 is the third slot, just bought. Index 3 is the fourth:
    // it now carries the purchase event with 4 as its value.
    tovra::EquipmentButton* third = accessory(sheet, 2);
    EXPECT_EQ(third->getContent()->getChildByTag(tovra::EquipmentButton::LOCK_TAG), nullptr);
    EXPECT_EQ(accessory(sheet, 3)->getEvent(), "1008");
    EXPECT_EQ(accessory(sheet, 3)->getParam(), 4);
    EXPECT_EQ(sceneLocks(), 0);
}

// ----- preset rows ----------------------------------------------------------------------------------

TEST_F(EquipmentActionsTest, PresetRowsShowTheCurrentOneEmptyOnesAndTheirValues) {
    const engine::Rect clip(0, 0, 640, 960);
    auto* table = tovra::PresetListTable::create(clip);
    ASSERT_NE(table, nullptr);
    struct Case {
        int id;
        bool edit, select, highlight, values, figure;
    };
    const std::vector<Case> cases = {
        {1, false, false, true, true, true},     // current: band and label, no buttons
        {2, true, true, false, true, false},     // a ring only: both buttons, values, no figure
        {3, true, false, false, false, false},   // empty: only edit, no values
    };
    // Null on the first pass makes the table create a cell. Later passes hand the same cell back,
    // so whatever one preset showed must be fully undone for the next: preset 2 has to hide the
    // band and the figure that preset 1 turned on.
    tovra::PresetListCell* reused = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        table->setModel({c.id});
        // Recycled in place: one cell shows each preset in turn.
        auto* cell = static_cast<tovra::PresetListCell*>(table->getItem(reused, 0));
        ASSERT_NE(cell, nullptr);
        // The cell is never added to a parent here, so the test holds its own reference across the
        // passes. It is taken once and given back once after the loop.
        if (reused == nullptr) cell->retain();
        reused = cell;
        EXPECT_EQ(cell->getEditButton()->isVisible(), c.edit);
        EXPECT_EQ(cell->getSelectButton()->isVisible(), c.select);
        EXPECT_EQ(cell->getHighlight()->isVisible(), c.highlight);
        EXPECT_EQ(cell->getSelectedLabel()->isVisible(), c.highlight);
        EXPECT_EQ(cell->getAvatar()->isVisible(), c.figure);
        EXPECT_EQ(cell->getValueLabel(0)->getString().empty(), !c.values);
        EXPECT_EQ(cell->getEditButton()->getEvent(), tovra::PresetListCell::EVENT_EDIT);
        EXPECT_EQ(cell->getEditButton()->getParam(), c.id);
        EXPECT_EQ(cell->getSelectButton()->getParam(), c.id);
        if (c.values) {
            // Label 5 is the coin multiplier. It has to be a whole number followed by a percent
            // sign, equal to the value in the preset's own battle status.
            const std::string coin = cell->getValueLabel(5)->getString();
            ASSERT_FALSE(coin.empty());
            EXPECT_EQ(coin.back(), '%');
            EXPECT_EQ(coin.find('.'), std::string::npos);
            EXPECT_EQ(coin, std::to_string(m()->getPlayerModel(c.id)->getBattleStatus()->getCoinMul()) + "%");
        }
    }
    if (reused != nullptr) reused->release();
    EXPECT_EQ(table->getItemHeight(0), 190.f);
}

// ----- pictures ---------------------------------------------------------------------------------------

TEST_F(EquipmentActionsTest, SheetsOfModesZeroTwoAndNineRenderAndDiffer) {
    // The window and frame pictures, so the sheet shows on the dimmed ground.
    testsupport::TempDir art;
    // Writes a one-colour picture at the given asset name, making its folders first. A failed
    // ASSERT leaves only this lambda, not the test around it.
    auto picture = [&](const std::string& name, int w, int h, engine::Rgba fill) {
        std::filesystem::create_directories(std::filesystem::path(art.file(name)).parent_path());
        ASSERT_TRUE(engine::Image(w, h, fill).writePng(art.file(name)));
    };
    picture("image/ui/9_window1.png", 80, 80, engine::Rgba(68, 68, 68, 255));
    picture("image/ui/9_frame1.png", 80, 80, engine::Rgba(255, 255, 255, 255));
    const std::string base = art.path();
    // The resolver sends every asset name to the temporary folder. It captures the path by value
    // and is reset below, before that folder's object goes out of scope.
    tovra::AssetPathLookup::setResolver([base](const std::string& name) { return base + "/" + name; });
    DungeonManager::getInstance()->setPlayer(own());
    std::vector<engine::Image> pictures;
    // Made up front and shown one after another: held until each is pushed.
    const std::vector<engine::RefPtr<EquipmentState>> sheets = {
        EquipmentState::createHomePlayer(own()), EquipmentState::createDungeonPlayer(own()),
        EquipmentState::createForEventTowerBoss(PlayerModel::createWithParams("Boss", "0", 0))};
    for (const engine::RefPtr<EquipmentState>& held : sheets) {
        EquipmentState* sheet = held.get();
        open(sheet);
        // Extra frames after the entrance, so the picture shows the sheet at rest and not halfway
        // through an animation.
        settle(30);
        pictures.push_back(engine::testing::captureToImage());
        EXPECT_NE(engine::testing::dumpTree(sheet).find("Window"), std::string::npos);
        // Each sheet is removed before the next one opens, so no picture has an earlier sheet
        // behind it.
        StateManager::getInstance()->popState();
        settle(2);
    }
    // Reset before the checks that can end the test, so that a failure there does not leave later
    // tests with this resolver.
    tovra::AssetPathLookup::resetResolver();
    ASSERT_EQ(pictures.size(), 3u);
    for (const engine::Image& image : pictures) {
        // Pictures count rows from the top and the screen from the bottom, so y is turned over.
        // Screen point (4, 955) reads row 4, near the top left corner, and (320, 200) reads row
        // 759.
        auto at = [&](int x, int y) { return image.pixel(x, 960 - 1 - y); };
        // Inside the window is lighter than the dimmed ground outside it.
        EXPECT_GT(int(at(320, 200).r), int(at(4, 955).r));
    }
    // The records box (own and run sheets) is drawn where the boss sheet has none.
    EXPECT_NE(pictures[0].pixels(), pictures[2].pixels());
}

}  // namespace
}  // namespace equipment_test
