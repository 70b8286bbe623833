// The ability strengthening and detail dialogs over the real store and the loopback server, picked
// through taps on the candidate strip: which guardians stand in it, points from the fed guardians'
// own levels, the preview level, gauge and label, the frames, the lock at the maximum, a long press
// opening the sheet, the ids sent in pick order, a failed request keeping the selection, the figure
// hopping on success, and the gauge of equal rows.
#include <gtest/gtest.h>

#include "screen/guardians/GuardianAbilityDetailDialog.h"
#include "screen/guardians/GuardianAbilityStrengthenDialog.h"
#include "master/MasterAbilityModel.h"
#include "model/GuardianInfoModel.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/Sprite.h"
#include "screen/guardians/GuardianHorizontalListCell.h"
#include "screen/guardians/GuardianHorizontalListTable.h"
#include "ui/FastScrollView.h"
#include "ui/ScreenButton.h"
#include "view/Avatar.h"
#include "tests/screen/items/EquipmentFixture.h"
#include "tests/support/Taps.h"
#include "ui/CircleButton.h"
#include "ui/DefaultLabel.h"
#include "ui/Number.h"
#include "platform/engine/Label.h"

using tovra::GuardianAbilityDetailDialog;
using tovra::GuardianAbilityStrengthenDialog;
using tovra::EquipmentState;

namespace {

using equipment_test::block;

// Runs the dialogs on master tables installed here and on a player loaded through the loopback
// server. A test calls giveGuardians() before openStrengthen(), because the dialog builds its
// candidates from the stored guardians. After that the helpers find cells by guardian id and tap
// them at their place on screen.
class GuardianAbilityTest : public equipment_test::EquipmentFixture {
protected:
    void SetUp() override {
        EquipmentFixture::SetUp();
        // Ability 3: level 2 at 100, level 3 (the maximum) at 250. Ability 4 has equal rows.
        mastertest::installShared("ability", R"({
            "3": {"id": 3, "max_level": 3, "equip_type": 1, "param_type1": "attack", "description": "txt_ab3"},
            "4": {"id": 4, "max_level": 3, "equip_type": 1, "param_type1": "attack"}})");
        // required_exp is the total experience at which a level starts, and unite_exp is what a
        // guardian of that level yields when fed. For ability 3 that makes 10, 30 and 60 points.
        // Ability 4 asks 50 at both level 1 and level 2 and 0 at level 3, so the span of a level
        // there comes to zero, which the gauge has to survive.
        mastertest::installShared("ability_growth", R"({
            "31": {"id": 31, "ability_id": 3, "ability_level": 1, "required_exp": 0, "unite_exp": 10},
            "32": {"id": 32, "ability_id": 3, "ability_level": 2, "required_exp": 100, "unite_exp": 30},
            "33": {"id": 33, "ability_id": 3, "ability_level": 3, "required_exp": 250, "unite_exp": 60},
            "41": {"id": 41, "ability_id": 4, "ability_level": 1, "required_exp": 50, "unite_exp": 1},
            "42": {"id": 42, "ability_id": 4, "ability_level": 2, "required_exp": 50, "unite_exp": 1},
            "43": {"id": 43, "ability_id": 4, "ability_level": 3, "required_exp": 0, "unite_exp": 1}})");
        mastertest::installShared("game_text", R"({
            "txt_ability_strengthen_lvup_point": {"id": "txt_ability_strengthen_lvup_point", "text_ja": "next #1#", "text_en": "next #1#"},
            "txt_ability_strengthen_amount_point": {"id": "txt_ability_strengthen_amount_point", "text_ja": "total #1#", "text_en": "total #1#"},
            "txt_ability_detail_level_label": {"id": "txt_ability_detail_level_label", "text_ja": "Max Lv.", "text_en": "Max Lv."}})");
        // Comes last, so that the models are prepared with all three tables in place.
        mastertest::sharedMaster()->initPreloadModels();
    }
    // One guardian as the server would send it. The record id and the unique id are derived from
    // the guardian id with different prefixes, so a mix-up of the three would show in the ids
    // sent. The defaults, ability 3 and unlocked, make a guardian that can be a candidate.
    static std::string record(const std::string& id, int exp, int ability = 3, bool locked = false) {
        return "{\"id\":\"i" + id + "\",\"guardian_id\":\"" + id + "\",\"unique_id\":\"u" + id + "\",\"name\":\"G" +
               id + "\",\"rarity\":3,\"guardian_type\":1,\"ability_id\":" + std::to_string(ability) +
               ",\"ability_exp\":" + std::to_string(exp) + ",\"locked\":" + (locked ? "true" : "false") + "}";
    }
    // Guardian 1 (the one strengthened, `ownExp`) and candidates 2 (exactly level 2), 3 (past the
    // maximum) and 4 (level 1); 5 is locked and 6 has another ability, so neither is offered.
    void giveGuardians(int ownExp) {
        const std::string answer = "{" + block("user_info", {R"({"max_item_count":50})"}) + "," +
                                   block("user_guardian_infos", {record("1", ownExp), record("2", 100),
                                                                 record("3", 500), record("4", 0),
                                                                 record("5", 0, 3, true), record("6", 0, 4)}) +
                                   "," + block("user_guardian_equipments", {}) + "," +
                                   block("user_guardian_items", {}) + "}";
        server.queueAnswer("user_data", Answer::json(answer));
        // Stays at -1 until the callback runs, so the pump below ends on any answer, success or
        // failure, and the assertion then tells them apart. The callback writes to this local by
        // reference, which is why the wait has to finish inside this function.
        int status = -1;
        m()->requestUserData([&](int s, std::shared_ptr<json_t>) { status = s; }, "social-1", false, false, 1);
        pump([&] { return status >= 0; });
        ASSERT_EQ(status, 0);
        // Work the answer left on the main queue is run before a dialog reads the store. The
        // request log is then cleared, so that later checks see only what the dialogs send.
        dispatch::testing::drainMain();
        server.clearRequests();
    }
    static GuardianAbilityStrengthenDialog* openStrengthen() {
        GuardianAbilityStrengthenDialog* d = GuardianAbilityStrengthenDialog::create("1");
        if (d != nullptr) push(d);
        return d;
    }
    // The strip's cell of a guardian, or null while it has none on screen.
    static tovra::GuardianHorizontalListCell* cellOf(GuardianAbilityStrengthenDialog* d, int id) {
        for (int i = 0; i < int(d->getCandidates().size()); ++i) {
            auto* cell = dynamic_cast<tovra::GuardianHorizontalListCell*>(d->getCandidateList()->getVisibleCell(i));
            if (cell != nullptr && cell->isVisible() && cell->getTapButton()->getParam() == id) return cell;
        }
        return nullptr;
    }
    // Goes through a touch at the cell's centre instead of calling the dialog, so the button's
    // enabled state and the list's lock take part. The short settle lets the preview and the
    // frames catch up before they are read.
    static void tapCandidate(GuardianAbilityStrengthenDialog* d, int id) {
        auto* cell = cellOf(d, id);
        ASSERT_NE(cell, nullptr) << id;
        tapAt(centreOf(cell));
        settle(2);
    }
    // The ids framed in the strip, in strip order.
    static std::vector<int> framed(GuardianAbilityStrengthenDialog* d) {
        std::vector<int> out;
        // Strip order is by rising experience: guardian 4 has 0, 2 has 100 and 3 has 500. The
        // result therefore says which cells are framed, not the order in which they were picked;
        // getSelectedIds() gives that.
        for (int id : {4, 2, 3}) {
            if (auto* cell = cellOf(d, id); cell != nullptr && cell->getFrame()->isVisible()) out.push_back(id);
        }
        return out;
    }
};

TEST_F(GuardianAbilityTest, PicksPreviewTheLevelGaugeAndPointsToGo) {
    giveGuardians(0);
    GuardianAbilityStrengthenDialog* d = openStrengthen();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->getCandidates().size(), 3u) << "neither the locked guardian nor another ability";
    EXPECT_EQ(d->getCandidates().front()->getGuardianId(), "4") << "smallest experience first";
    EXPECT_FLOAT_EQ(d->getCandidateView()->getContentSize().width, 606.f);
    // Three cells of 132 make 396, less than the 606 of the view, so every candidate is on screen
    // and cellOf() needs no scrolling.
    EXPECT_FLOAT_EQ(d->getCandidateView()->getScrollSize().width, 3.f * 132.f);
    EXPECT_FLOAT_EQ(d->getFigure()->getScale(), 0.6f);
    EXPECT_FALSE(d->getStrengthenButton()->getEnabled());
    // The window's figures: the two level numbers either side of the arrow, the description box.
    const struct {
        const char* what;
        Number* number;
        float x, y, anchorX;
        const char* text;
    } figures[] = {
        {"current level", d->getCurrentNumber(), 266.f, 435.f, 1.f, "L1"},
        {"preview level", d->getPreviewNumber(), 346.f, 435.f, 0.f, "L1"},
    };
    for (const auto& f : figures) {
        SCOPED_TRACE(f.what);
        ASSERT_NE(f.number, nullptr);
        EXPECT_EQ(f.number->getPosition(), engine::Vec2(f.x, f.y));
        EXPECT_FLOAT_EQ(f.number->getScale(), 2.f);
        EXPECT_FLOAT_EQ(f.number->getFront()->getAnchorPoint().x, f.anchorX);
        EXPECT_EQ(f.number->getFront()->getString(), f.text);
    }
    EXPECT_FLOAT_EQ(d->getDescriptionLabel()->getContentSize().width, 500.f);
    EXPECT_EQ(d->getDescriptionLabel()->getPosition(), engine::Vec2(18.f, 290.f));
    // Each step taps one guardian on top of the selection left by the step before, so the rows
    // cannot be reordered. Points add up as 10, 10 + 30 = 40, 40 + 60 = 100, then 100 - 10 = 90.
    // Guardian 1 starts at 0 experience and level 2 needs 100, so the back gauge is points / 100
    // and the label shows 100 - points. At 100 points the preview level becomes 2, but the gauge
    // still measures the current level's span: it is full, with 0 to go.
    struct Step {
        int tap;
        int points, level;
        float front, back;
        const char* toNext;
        std::vector<int> framed;
    } steps[] = {
        {4, 10, 1, 0.f, 0.1f, "next 90", {4}},
        {2, 40, 1, 0.f, 0.4f, "next 60", {4, 2}},  // exactly on level 2: its unite experience
        {3, 100, 2, 0.f, 1.f, "next 0", {4, 2, 3}},  // past the maximum: counts at the maximum
        {4, 90, 1, 0.f, 0.9f, "next 10", {2, 3}},  // tapped again: removed
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.points);
        tapCandidate(d, s.tap);
        EXPECT_EQ(d->getPoints(), s.points);
        EXPECT_EQ(d->getPreviewLevel(), s.level);
        EXPECT_FLOAT_EQ(d->getGauge().front, s.front);
        EXPECT_FLOAT_EQ(d->getGauge().back, s.back);
        EXPECT_EQ(d->getToNextLabel()->getString(), s.toNext);
        EXPECT_EQ(d->getPreviewNumber()->getFront()->getString(), "L" + std::to_string(s.level));
        // The highest preview in these steps is level 2, one short of the maximum of 3.
        EXPECT_FALSE(d->getMaxMark()->isVisible());
        EXPECT_EQ(framed(d), s.framed);
    }
    EXPECT_TRUE(d->getStrengthenButton()->getEnabled());
    // The picks were 4, 2, 3, and the second tap on 4 took it out without disturbing the order of
    // the others.
    EXPECT_EQ(d->getSelectedIds(), (std::vector<int>{2, 3}));

    // A long press opens the candidate's sheet; back from it, the selection is as it was.
    holdAt(centreOf(cellOf(d, 4)));
    settle(30);
    // Guardian 4 is the one not selected at this point, so a long press that also counted as a tap
    // would add it and fail the selection check after the sheet is popped.
    ASSERT_NE(currentAs<EquipmentState>(), nullptr);
    StateManager::getInstance()->popState();
    settle(30);
    ASSERT_EQ(currentAs<GuardianAbilityStrengthenDialog>(), d);
    EXPECT_EQ(d->getSelectedIds(), (std::vector<int>{2, 3}));

    // A failure keeps the selection and the dialog; a success sends the ids as strings in pick
    // order and closes.
    server.queueAnswer("guardian/enhance", Answer::errorList("E1"));
    ASSERT_TRUE(test_support::tap(d, GuardianAbilityStrengthenDialog::EVENT_STRENGTHEN));
    pump([&] { return !bodiesOf("guardian/enhance").empty(); });
    // The pump ends as soon as the request reaches the server; these extra frames let the error
    // answer come back and be handled before the selection is checked.
    settle(60);
    EXPECT_EQ(d->getSelectedIds(), (std::vector<int>{2, 3}));
    // Pops whatever lies above the dialog. The depth condition ends the loop if the dialog itself
    // is gone, so the assertion below fails instead of the loop running on.
    while (currentAs<GuardianAbilityStrengthenDialog>() != d && StateManager::getInstance()->getDepth() > 0) {
        StateManager::getInstance()->popState();  // the error message
        settle(2);
    }
    ASSERT_EQ(currentAs<GuardianAbilityStrengthenDialog>(), d);
    // Drops the failed attempt from the log, so the single body counted at the end belongs to the
    // second request.
    server.clearRequests();
    server.queueAnswer("guardian/enhance", Answer::json("{}"));
    ASSERT_TRUE(test_support::tap(d, GuardianAbilityStrengthenDialog::EVENT_STRENGTHEN));
    // The depth once the dialog has closed, taken while it is still on the stack.
    const int below = StateManager::getInstance()->getDepth() - 1;
    // The dialog closes during the pump while the lambda goes on reading the figure, so the test
    // holds its own reference.
    engine::RefPtr<tovra::Avatar> figure(d->getFigure());
    bool hopped = false;
    pump([&] {
        // State 8 is passed through only for a while, so it is latched on every turn; a look at
        // the figure after the pump could miss it.
        hopped = hopped || figure->getState() == 8;
        return !bodiesOf("guardian/enhance").empty() && StateManager::getInstance()->getDepth() == below;
    }, 900);
    EXPECT_EQ(StateManager::getInstance()->getDepth(), below) << "closed after the effect";
    EXPECT_TRUE(hopped);
    settle(60);
    EXPECT_EQ(current()->getLockCount(), 0);
    const auto bodies = bodiesOf("guardian/enhance");
    ASSERT_EQ(bodies.size(), 1u);
    // The fed ids travel as an array of strings in pick order, and the strengthened guardian's id
    // is a string too.
    EXPECT_EQ(bodies[0], sorted(R"({"used_user_guardian_ids":["2","3"],"user_guardian_id":"1"})"));
}

// With 250 experience guardian 1 stands exactly on the requirement of level 3, so the dialog opens
// at the maximum with nothing picked.
TEST_F(GuardianAbilityTest, AtTheMaximumTheListIsLockedAndEqualRowsShowAFullGauge) {
    giveGuardians(250);
    GuardianAbilityStrengthenDialog* d = openStrengthen();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getPreviewLevel(), 3);
    EXPECT_TRUE(d->isListLocked());
    EXPECT_TRUE(d->getMaxMark()->isVisible());
    EXPECT_EQ(d->getToNextLabel()->getString(), "next 250") << "the span at the maximum is its own requirement";
    // The lock covers every candidate, whatever its own level: each cell is dimmed and its button
    // refuses taps.
    for (int id : {4, 2, 3}) {
        auto* cell = cellOf(d, id);
        ASSERT_NE(cell, nullptr) << id;
        EXPECT_TRUE(cell->getDimmer()->isVisible()) << id;
        EXPECT_FALSE(cell->getTapButton()->getEnabled()) << id;
    }
    tapCandidate(d, 2);
    EXPECT_TRUE(d->getSelectedIds().empty()) << "a locked list refuses new picks";

    const auto equal = tovra::MasterAbilityModel::get(4);
    ASSERT_NE(equal, nullptr);
    // Level 1 runs from 50 to 50, and level 3 has a requirement of 0 as its span. A share of
    // either would divide by zero, so the expected result is fixed: both gauges full and nothing
    // to go.
    for (int level : {1, 3}) {  // equal rows, and a maximum whose requirement is 0
        const auto g = GuardianAbilityStrengthenDialog::gaugeFor(*equal, 50, level, 60, level);
        EXPECT_FLOAT_EQ(g.front, 1.f) << level;
        EXPECT_FLOAT_EQ(g.back, 1.f) << level;
        EXPECT_EQ(g.toNext, 0) << level;
    }
}

// Opens ability 3 at level 2. The level in the header comes from the argument, while the maximum
// of 3 comes from the ability's master row, which is why an id without a row yields no dialog at
// all.
TEST_F(GuardianAbilityTest, TheDetailShowsTheLevelAndTheMaximumAndCloses) {
    GuardianAbilityDetailDialog* d = GuardianAbilityDetailDialog::create(3, 2);
    ASSERT_NE(d, nullptr);
    push(d);
    // Only the level part is searched for, since the header holds other text before it.
    EXPECT_NE(d->getHeaderText().find(" Lv.2"), std::string::npos);
    EXPECT_EQ(d->getMaxLevelLabel()->getString(), "Max Lv.3");
    EXPECT_EQ(GuardianAbilityDetailDialog::create(999, 1), nullptr) << "no ability row";
    ASSERT_TRUE(test_support::tap(d, GuardianAbilityDetailDialog::EVENT_CLOSE));
    settle(40);
    EXPECT_EQ(currentAs<GuardianAbilityDetailDialog>(), nullptr);
}

}  // namespace
