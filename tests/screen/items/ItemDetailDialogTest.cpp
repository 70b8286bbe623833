// The item inspector on the running scene against the real player-data store and the loopback
// game server: the window body (status or description layout, compact kinds, row heights of
// blood, skill and defense rows, "---" costs, seeds of owned items), the skill summary, the
// skill detail window, paging by flicks, the lock buttons after "item/lock/update" and the
// creation forms that give no dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ColorCode.h"
#include "app/LoadingState.h"
#include "master/MasterItemModel.h"
#include "master/MasterSkillModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/Capture.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"
#include "screen/items/ItemDetailDialog.h"
#include "screen/items/SkillDetailDialog.h"
#include "tests/screen/items/DetailMasterRows.h"
#include "tests/screen/items/ItemsFixture.h"
#include "tests/support/Taps.h"
#include "ui/CommonButton.h"
#include "ui/ItemImage.h"
#include "ui/MessageDialog.h"
#include "ui/MoneyPanel.h"
#include "ui/Window.h"

namespace items_test {
namespace {

using engine::Vec2;
using tovra::ItemDetailDialog;
using tovra::MasterItemModel;

class ItemDetailTest : public ItemsFixture {
protected:
    // Runs once for the whole suite, before the first SetUp. The rows are shared by all tests
    // here, so a test that changed them would affect the ones after it.
    static void SetUpTestSuite() { installDetailMasterRows(); }
    void SetUp() override {
        ItemsFixture::SetUp();
        writeToolkitImages();
        // Small pictures for the two weapon ids used most. A test that looks at another item's
        // picture writes the file itself before opening the dialog, as the picture test does with
        // 3000001.
        png("image/items/i1000001.png", 16, 16);
        png("image/items/i1000002.png", 16, 16);
        png("image/ui/btn_lock_on.png", 60, 60);
        png("image/ui/btn_lock_off.png", 60, 60);
    }
    // Half a second lets the entrance finish; until then the dialog is animating and handles no
    // event. A null dialog is recorded as a failure and handed back, so a test that goes on to use
    // the result needs its own check.
    ItemDetailDialog* open(ItemDetailDialog* dialog) {
        EXPECT_NE(dialog, nullptr);
        if (dialog != nullptr) {
            StateManager::getInstance()->pushState(dialog, nullptr);
            seconds(0.5f);
        }
        return dialog;
    }
    static ItemDetailDialog* openMaster(int id) {
        auto* dialog = ItemDetailDialog::create(MasterItemModel::create(id), false);
        EXPECT_NE(dialog, nullptr) << id;
        if (dialog != nullptr) StateManager::getInstance()->pushState(dialog, nullptr);
        seconds(0.5f);
        return dialog;
    }
    // Asks the dialog for its window at each call, so after a flick it looks in the page now
    // shown. A tag that is not there gives null, which the tests use to state that a row or label
    // was not built.
    static engine::Node* part(ItemDetailDialog* dialog, int tag) { return dialog->getDetailWindow()->getChildByTag(tag); }
    // World centre of a node inside the window.
    static Vec2 worldOf(engine::Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }
    // Stores owned items: the user item id, master id, level, lock and seed object.
    static void storeItem(const std::string& id, int masterId, int level, bool locked, const std::string& plus = "{}") {
        // The item enters the store as an update block, the way a server answer brings it. The id
        // is written as a JSON string, so ids beyond the int range survive, while plus is pasted
        // in as a finished JSON object; the default "{}" means no seeds.
        apply("{\"user_items\":[" +
              upd("{\"id\":\"" + id + "\",\"item_id\":" + std::to_string(masterId) + ",\"level\":" + std::to_string(level) +
                  ",\"locked\":" + (locked ? "true" : "false") + ",\"is_user_item\":true,\"plus\":" + plus + "}") +
              "]}");
    }
    // Lets a request finish, tapping away an error dialog when one comes.
    void finishRequest(ItemDetailDialog* dialog) {
        // Waiting ends on one of two states: the dialog itself, when the answer was accepted, or a
        // message dialog, when it was an error. A loading state in between matches neither, so the
        // pump runs on.
        pump([&] { return current() == dialog || dynamic_cast<tovra::MessageDialog*>(current()) != nullptr; });
        if (dynamic_cast<tovra::MessageDialog*>(current()) != nullptr) {
            // The frames give the message dialog time to come in before the tap in the middle of
            // the screen closes it; a touch during the entrance would be lost.
            frames(30);
            tap(Vec2(320, 480));
            pump([&] { return current() == dialog; });
        }
        frames(5);
    }
};

// skillSummary is static and needs just an item and a skill, so the texts are checked without
// opening a dialog. Each case becomes a master row of strings and goes through the real parser.
TEST_F(ItemDetailTest, SkillSummaryByDamageBloodRateAndCombo) {
    const auto plain = MasterItemModel::create(1000002);  // no element
    const auto fiery = MasterItemModel::create(1000001);  // element bit 1
    // The two bonus factors are the same in each row built below: 120 percent for the element and
    // 150 for the blood. That is where x1.2 and x1.5 in the expected texts come from.
    struct Case {
        int mul, inc, element, blood, rate, rateMax, combo;
        bool itemHasElement;
        const char* expected;
    };
    // Multipliers are percentages. With an increase of 5, a multiplier of 150 reads "x1.5 +5dmg",
    // the neutral 100 drops the factor but keeps the sign, "+5dmg", and 0 gives "5dmg". The rate
    // turns into a range when its maximum is higher, as in "20%~35%", and a combo limit of 2 adds
    // "Combo1 ~ 2".
    const Case cases[] = {
        {0, 0, 0, 0, 20, 20, 1, false, "T : one\nE : \nRate : 20%"},
        {0, 5, 0, 0, 20, 20, 1, false, "T : one\nE : 5dmg\nRate : 20%"},
        {100, 0, 0, 0, 20, 20, 1, false, "T : one\nE : \nRate : 20%"},
        {100, 5, 0, 0, 20, 20, 1, false, "T : one\nE : +5dmg\nRate : 20%"},
        {150, 0, 0, 0, 20, 20, 1, false, "T : one\nE : x1.5dmg\nRate : 20%"},
        {150, 5, 0, 0, 20, 35, 2, false, "T : one\nE : x1.5 +5dmg\nRate : 20%~35% ,Combo1 ~ 2"},
        // The item's element opens the text when the skill has none.
        {0, 0, 0, 0, 20, 20, 1, true, "Fire,T : one\nE : \nRate : 20%"},
        // Element and blood bonuses; blood 10 adds nothing.
        {0, 0, 2, 3, 20, 20, 1, false, "Water,T : one\nE : \nBonus : Water x1.2,Dragon x1.5\nRate : 20%"},
        {0, 0, 2, 10, 20, 20, 1, false, "Water,T : one\nE : \nBonus : Water x1.2\nRate : 20%"},
        {0, 0, 0, 3, 20, 20, 1, false, "T : one\nE : \nDragon x1.5\nRate : 20%"},
        {0, 0, 0, 10, 20, 20, 1, false, "T : one\nE : \nRate : 20%"},
    };
    for (const Case& c : cases) {
        const tovra::MasterRow row{{"id", "70"},
                                   {"damage_mul", std::to_string(c.mul)},
                                   {"damage_inc", std::to_string(c.inc)},
                                   {"element_type", std::to_string(c.element)},
                                   {"element_type_mul", "120"},
                                   {"blood_id", std::to_string(c.blood)},
                                   {"blood_mul", "150"},
                                   {"skill_rate", std::to_string(c.rate)},
                                   {"skill_rate_max", std::to_string(c.rateMax)},
                                   {"combo_limit", std::to_string(c.combo)},
                                   {"target", "1"}};
        const auto skill = tovra::MasterSkillModel::parse(row);
        EXPECT_EQ(ItemDetailDialog::skillSummary(c.itemHasElement ? *fiery : *plain, *skill), c.expected)
            << "mul " << c.mul << " inc " << c.inc << " element " << c.element << " blood " << c.blood;
    }
    // Any target other than 1 reads "all".
    const auto all = tovra::MasterSkillModel::parse({{"id", "71"}, {"target", "2"}, {"skill_rate", "5"}, {"skill_rate_max", "5"}});
    // This row leaves out damage, element, blood and combo limit. The missing columns are accepted
    // and their parts simply do not appear in the text.
    EXPECT_EQ(ItemDetailDialog::skillSummary(*plain, *all), "T : all\nE : \nRate : 5%");
}

// The values come in a map ordered by key, and the layout has room for the first two. Of
// attack_inc, defense_mul and hp_inc that leaves out hp_inc, although the item has a value for it.
TEST_F(ItemDetailTest, StatusLayoutShowsTheTwoSmallestKeysWithTheirMaximum) {
    ItemDetailDialog* dialog = openMaster(3000001);
    EXPECT_FALSE(dialog->isCompactLayout());
    EXPECT_EQ(dialog->getRowBase(), 200);
    EXPECT_EQ(part(dialog, ItemDetailDialog::TAG_DESCRIPTION), nullptr);
    // The maximum is worked out on a second, separate model raised to level 10, the same level the
    // dialog shows as the item's highest. The values at the starting level come from an untouched
    // model.
    auto atMax = MasterItemModel::create(3000001);
    atMax->setLevel(10);
    const auto maxValues = atMax->getAppealVaueMap();
    const auto values = MasterItemModel::create(3000001)->getAppealVaueMap();
    ASSERT_EQ(values.size(), 3u);  // attack_inc, defense_mul, hp_inc
    EXPECT_EQ(labelText(part(dialog, ItemDetailDialog::TAG_STATUS_NAME)), "Atk");
    EXPECT_EQ(labelText(part(dialog, ItemDetailDialog::TAG_STATUS_NAME + 1)), "Def");
    EXPECT_EQ(labelText(part(dialog, ItemDetailDialog::TAG_STATUS_VALUE)),
              values.at("attack_inc") + " (max " + maxValues.at("attack_inc") + ")");
    EXPECT_EQ(part(dialog, ItemDetailDialog::TAG_STATUS_VALUE)->getPosition(), Vec2(160, 527));
    // The second row stands 42 below the first: 527 - 42 = 485.
    EXPECT_EQ(part(dialog, ItemDetailDialog::TAG_STATUS_VALUE + 1)->getPosition(), Vec2(160, 485));
    EXPECT_EQ(labelText(part(dialog, ItemDetailDialog::TAG_MAX_LEVEL)), "10");
    EXPECT_EQ(labelText(part(dialog, ItemDetailDialog::TAG_ELEMENT)), "none");
    // A master item alone has no seeds.
    EXPECT_EQ(part(dialog, ItemDetailDialog::TAG_SEED_ICON), nullptr);
    EXPECT_NE(dynamic_cast<tovra::MoneyPanel*>(part(dialog, ItemDetailDialog::TAG_POWER_UP_COST)), nullptr);
    EXPECT_NE(dynamic_cast<tovra::MoneyPanel*>(part(dialog, ItemDetailDialog::TAG_PRICE)), nullptr);
}

// Description and status rows exclude each other, so one flag covers both: with a description
// there is no maximum level and no status value. Compact is independent of that, since 7000001 is
// compact and still has status rows.
TEST_F(ItemDetailTest, LayoutsByKind) {
    struct Case {
        int id;
        bool compact;
        bool description;
        bool powerUp;  // a coin counter, else "---"
        bool price;
        const char* element;
    };
    const Case cases[] = {
        {4000001, false, true, false, true, "none"},     // accessory: sells, cannot be enhanced
        {5000001, true, true, false, false, "Plain"},    // special item: neither
        {7000001, true, false, false, true, "Plain"},    // compact kind with status rows
        {6000001, false, false, false, false, "none"},   // headdress
        {1000001, false, false, true, true, "Fire"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ItemDetailDialog* dialog = openMaster(c.id);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->isCompactLayout(), c.compact);
        EXPECT_EQ(dialog->getRowBase(), c.compact ? 152 : 200);
        EXPECT_EQ(part(dialog, ItemDetailDialog::TAG_DESCRIPTION) != nullptr, c.description);
        EXPECT_EQ(part(dialog, ItemDetailDialog::TAG_MAX_LEVEL) != nullptr, !c.description);
        EXPECT_EQ(dynamic_cast<tovra::MoneyPanel*>(part(dialog, ItemDetailDialog::TAG_POWER_UP_COST)) != nullptr, c.powerUp);
        EXPECT_EQ(dynamic_cast<tovra::MoneyPanel*>(part(dialog, ItemDetailDialog::TAG_PRICE)) != nullptr, c.price);
        // The same tag holds either a money panel or a plain label. The cast above tells them
        // apart, and where there is no panel the label has to read "---".
        if (!c.powerUp) {
            EXPECT_EQ(labelText(part(dialog, ItemDetailDialog::TAG_POWER_UP_COST)), "---");
        }
        if (!c.price) {
            EXPECT_EQ(labelText(part(dialog, ItemDetailDialog::TAG_PRICE)), "---");
        }
        EXPECT_EQ(labelText(part(dialog, ItemDetailDialog::TAG_ELEMENT)), c.element);
        if (c.description) {
            EXPECT_EQ(part(dialog, ItemDetailDialog::TAG_DESCRIPTION)->getPosition(), Vec2(15, 538));
            EXPECT_EQ(part(dialog, ItemDetailDialog::TAG_STATUS_VALUE), nullptr);
        }
        EXPECT_EQ(dialog->getDetailWindow()->getSize(), engine::Size(612, 598));
        // Each dialog is closed and given time to leave before the next one opens, so each case
        // starts from the root state. After the loop the root must be unlocked again.
        dialog->eventClose();
        seconds(0.5f);
        EXPECT_EQ(current(), rootState);
    }
    EXPECT_FALSE(rootState->isLock());
}

TEST_F(ItemDetailTest, SkillRowsStandBySkillKind) {
    // A weapon: the blood row at B + 155, the skill row 50 lower.
    ItemDetailDialog* sword = openMaster(1000001);
    ASSERT_EQ(sword->getSkillEntries().size(), 2u);
    EXPECT_EQ(sword->getSkillEntries()[0].event, ItemDetailDialog::EVENT_BLOOD_ATTACK);
    EXPECT_EQ(sword->getSkillEntries()[0].iconType, tovra::SkillDetailDialog::ICON_UNSKILLED);
    EXPECT_EQ(sword->getSkillEntries()[0].name, "Dragon Slayer");
    EXPECT_EQ(sword->getSkillEntries()[1].event, ItemDetailDialog::EVENT_SKILL);
    EXPECT_NE(sword->getSkillEntries()[1].conditionSkill, nullptr);
    EXPECT_EQ(labelText(part(sword, ItemDetailDialog::TAG_SKILL_LABEL + 1)), "      Flame Cut");
    // The row base of this layout is 200, so the blood row stands at 200 + 155 = 355 and the skill
    // row at 355 - 50 = 305.
    EXPECT_FLOAT_EQ(part(sword, ItemDetailDialog::TAG_SKILL_LABEL)->getPositionY(), 355.f);
    EXPECT_FLOAT_EQ(part(sword, ItemDetailDialog::TAG_SKILL_LABEL + 1)->getPositionY(), 305.f);
    // The three escaped bytes are the UTF-8 form of the full-width colon. The literal is split
    // after them because "B" is a hexadecimal digit: written in one piece, it would be read as
    // part of the last escape.
    EXPECT_EQ(labelText(part(sword, ItemDetailDialog::TAG_ATTACK_TYPE)), "Type\xef\xbc\x9a" "Blow");
    sword->eventClose();
    seconds(0.5f);

    // A shield without a skill: its blood row, then one row per defense of types 1 to 3.
    ItemDetailDialog* buckler = openMaster(2000001);
    std::vector<int> events;
    for (const auto& entry : buckler->getSkillEntries()) events.push_back(entry.event);
    EXPECT_EQ(events, (std::vector<int>{ItemDetailDialog::EVENT_BLOOD_DEFENSE, ItemDetailDialog::EVENT_POISON_DEFENSE,
                                        ItemDetailDialog::EVENT_SILENCE_DEFENSE}));
    // The rows go down in steps of 50 from the first: 355, 305 and 255.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(part(buckler, ItemDetailDialog::TAG_SKILL_LABEL + i)->getPositionY(), 355.f - 50.f * i);
    }
    buckler->eventClose();
    seconds(0.5f);

    // A skill id without a master row gives no row, and no defense rows instead.
    ItemDetailDialog* plank = openMaster(2000002);
    // A skill id that finds nothing still counts as having a skill, so the shield's defense rows
    // are not put in its place.
    EXPECT_TRUE(plank->getSkillEntries().empty());
    EXPECT_EQ(part(plank, ItemDetailDialog::TAG_SKILL_BUTTON), nullptr);
}

TEST_F(ItemDetailTest, OwnedItemsShowTheirSeedsAndAKeyAbsentAtMaximumShowsItsPlainValue) {
    storeItem("501", 1000001, 3, false, R"({"attack_inc": 4, "luck_inc": 2})");
    auto owned = user()->getUserItem("501");
    ASSERT_NE(owned, nullptr);
    ItemDetailDialog* dialog = open(ItemDetailDialog::create(owned));
    const auto values = MasterItemModel::create(owned)->getAppealVaueMap();
    // These are preconditions and not the subject of the test. They settle that row 0 is
    // attack_inc and row 1 luck_inc, which the tags with + 1 below rely on, and that std::next
    // stays inside the map.
    ASSERT_GE(values.size(), 2u);
    ASSERT_EQ(values.begin()->first, "attack_inc");
    ASSERT_EQ(std::next(values.begin())->first, "luck_inc");
    EXPECT_EQ(labelText(part(dialog, ItemDetailDialog::TAG_SEED_COUNT)), "4");
    EXPECT_EQ(labelText(part(dialog, ItemDetailDialog::TAG_SEED_COUNT + 1)), "2");
    EXPECT_EQ(part(dialog, ItemDetailDialog::TAG_SEED_COUNT)->getPosition(), Vec2(598, 527));
    EXPECT_EQ(part(dialog, ItemDetailDialog::TAG_SEED_ICON + 1)->getPosition(), Vec2(523, 487));
    // The fresh item at its maximum level has no luck bonus: the plain value.
    EXPECT_EQ(labelText(part(dialog, ItemDetailDialog::TAG_STATUS_VALUE + 1)), values.at("luck_inc"));
    EXPECT_NE(labelText(part(dialog, ItemDetailDialog::TAG_STATUS_VALUE)), values.at("attack_inc"));
}

TEST_F(ItemDetailTest, MissingItemsOpenNoDialog) {
    // The empty pointers are typed to choose the overload: this one is for an owned item, the next
    // for a master item.
    EXPECT_EQ(ItemDetailDialog::create(std::shared_ptr<tovra::UserItemModel>()), nullptr);
    EXPECT_EQ(ItemDetailDialog::create(std::shared_ptr<MasterItemModel>(), false), nullptr);
    EXPECT_EQ(ItemDetailDialog::create(MasterItemModel::create(1234567), false), nullptr);  // no row
    // A filled list does not make up for a missing item: the dialog is not opened on the first
    // entry instead.
    EXPECT_EQ(ItemDetailDialog::createFlickable(nullptr, {MasterItemModel::create(1000001)}), nullptr);
    // An owned item whose master row is gone.
    storeItem("502", 1999999, 1, false);
    EXPECT_EQ(ItemDetailDialog::create(user()->getUserItem("502")), nullptr);
}

TEST_F(ItemDetailTest, SkillRowsOpenTheSkillDetailAboveTheDialog) {
    png("image/ui/icon_skill.png", 40, 40);
    png("image/ui/icon_unskilled.png", 40, 40);
    ItemDetailDialog* dialog = openMaster(1000001);
    // The number of rows is kept to compare it after the detail window closes, which shows that
    // the inspector was not rebuilt in the meantime.
    const size_t entries = dialog->getSkillEntries().size();
    tap(worldOf(part(dialog, ItemDetailDialog::TAG_SKILL_BUTTON + 1)));
    seconds(0.5f);
    auto* detail = dynamic_cast<tovra::SkillDetailDialog*>(current());
    ASSERT_NE(detail, nullptr);
    tovra::Window* window = detail->getSkillWindow();
    EXPECT_EQ(labelText(window->getChildByTag(tovra::SkillDetailDialog::TAG_NAME)), "Flame Cut");
    engine::Node* description = window->getChildByTag(tovra::SkillDetailDialog::TAG_DESCRIPTION);
    EXPECT_EQ(labelText(description), dialog->getSkillEntries()[1].description);
    // The condition block stands right under the description, however tall it is.
    const float h = description->getContentSize().height;
    EXPECT_GT(h, 24.f);  // several rows
    engine::Node* condition = window->getChildByTag(tovra::SkillDetailDialog::TAG_CONDITION_DESCRIPTION);
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(labelText(condition), "Poisons the foe");
    // With a description 100 high the condition text stands at 432 - 100 - 12 = 320 and its icon
    // at 430 - 100 - 24 = 306. A fixed position would overlap as soon as the description got
    // longer.
    EXPECT_FLOAT_EQ(condition->getPositionY(), 432.f - h - 12.f);
    EXPECT_FLOAT_EQ(window->getChildByTag(tovra::SkillDetailDialog::TAG_CONDITION_ICON)->getPositionY(), 430.f - h - 24.f);
    // Its close button returns to the unchanged inspector.
    tap(worldOf(window->getChildByTag(tovra::SkillDetailDialog::TAG_ICON)) + Vec2(270, -409));
    seconds(0.5f);
    EXPECT_EQ(current(), dialog);
    EXPECT_EQ(dialog->getSkillEntries().size(), entries);

    // A blood row shows the unskilled icon and no condition block.
    tap(worldOf(part(dialog, ItemDetailDialog::TAG_SKILL_BUTTON)));
    seconds(0.5f);
    detail = dynamic_cast<tovra::SkillDetailDialog*>(current());
    ASSERT_NE(detail, nullptr);
    auto* icon = dynamic_cast<engine::Sprite*>(detail->getSkillWindow()->getChildByTag(tovra::SkillDetailDialog::TAG_ICON));
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->getTexture(), nullptr);
    EXPECT_NE(icon->getTexture()->path().find("icon_unskilled"), std::string::npos);
    EXPECT_EQ(detail->getSkillWindow()->getChildByTag(tovra::SkillDetailDialog::TAG_CONDITION_DESCRIPTION), nullptr);
}

TEST_F(ItemDetailTest, FlicksPageWithinTheListAndUnlockTheScreenAfterEachPage) {
    const std::vector<std::shared_ptr<MasterItemModel>> list = {
        MasterItemModel::create(1000001), MasterItemModel::create(2000001), MasterItemModel::create(3000001)};
    // The item is not in the list: it is shown, and paging starts from index 0.
    auto* dialog = ItemDetailDialog::create(MasterItemModel::create(1000002), true, true, nullptr, list);
    ASSERT_NE(dialog, nullptr);
    std::vector<int> flicked;
    dialog->setOnFlickedCallback([&](int id) { flicked.push_back(id); });
    open(dialog);
    // The shown item 1000002 has no place in the list, so the index is the fallback 0 and does not
    // name what is on screen. The first flick to the left therefore leads to entry 1, 2000001, and
    // passes over entry 0.
    EXPECT_EQ(dialog->getCurrentIndex(), 0);
    EXPECT_TRUE(dialog->getItemImage()->isGray());
    // One horizontal stroke from the middle of the screen; a negative dx goes to the next entry
    // and a positive one to the entry before. The second of waiting covers the paging, during
    // which the screen is locked.
    auto flick = [&](float dx) {
        down(Vec2(320, 480));
        move(Vec2(320 + dx, 480));
        up(Vec2(320 + dx, 480));
        seconds(1.f);
    };
    flick(60);  // right at the first entry: nothing
    EXPECT_TRUE(flicked.empty());
    flick(-60);  // left: the list's second entry
    EXPECT_EQ(flicked, std::vector<int>{2000001});
    EXPECT_EQ(dialog->getCurrentIndex(), 1);
    EXPECT_FALSE(dialog->getItemImage()->isGray());
    EXPECT_FALSE(dialog->isLock());
    // Paging replaces the skill entries and the window together: the first row is now the
    // shield's. getWindow() must return the new window as well, or the two accessors would
    // disagree after a flick.
    EXPECT_EQ(dialog->getSkillEntries().front().event, ItemDetailDialog::EVENT_BLOOD_DEFENSE);
    EXPECT_EQ(dialog->getWindow(), dialog->getDetailWindow());
    flick(-60);
    flick(-60);  // at the last entry: nothing
    EXPECT_EQ(flicked, (std::vector<int>{2000001, 3000001}));
    EXPECT_TRUE(dialog->getSkillEntries().empty());  // the armour has no skill rows
    flick(60);
    EXPECT_EQ(flicked, (std::vector<int>{2000001, 3000001, 2000001}));
    EXPECT_FALSE(dialog->isLock());
    // A flick of 40 or less is no flick.
    flick(-40);
    // The dialog stands at index 1 of three, with an entry on either side, so it is the short
    // distance alone that keeps the count at three.
    EXPECT_EQ(flicked.size(), 3u);
    dialog->eventClose();
    seconds(0.5f);
    EXPECT_EQ(current(), rootState);
    EXPECT_FALSE(rootState->isLock());

    // A list of one entry never pages.
    auto* single = ItemDetailDialog::createFlickable(MasterItemModel::create(1000001), {MasterItemModel::create(1000001)});
    open(single);
    single->setOnFlickedCallback([&](int id) { flicked.push_back(id); });
    flick(-60);
    flick(60);
    EXPECT_EQ(flicked.size(), 3u);
}

TEST_F(ItemDetailTest, APairSetDuringTheEntranceIsHandledAfterIt) {
    auto* dialog = ItemDetailDialog::create(MasterItemModel::create(1000001), false);
    StateManager::getInstance()->pushState(dialog, nullptr);
    frames(2);
    // Makes sure the test really is in the entrance; otherwise the event would be handled in the
    // usual way and the test would prove nothing.
    ASSERT_TRUE(dialog->isAnimating());
    dialog->setEvent(ItemDetailDialog::EVENT_CLOSE, 0);  // set during the entrance, when no touch reaches the dialog
    seconds(1.f);
    EXPECT_EQ(current(), rootState);
}

TEST_F(ItemDetailTest, LockButtonsFlipOnlyAfterTheServerAnsweredZero) {
    const std::string id = "9876543210";  // beyond 31 bits
    storeItem(id, 1000001, 1, true);
    ItemDetailDialog* dialog = open(ItemDetailDialog::create(user()->getUserItem(id)));
    // The lock buttons come with this call and its id, not with create(). The id is a text
    // throughout, as 9876543210 does not fit in an int.
    dialog->addLockView(id);
    ASSERT_TRUE(dialog->getLockOnButton()->isVisible());
    ASSERT_FALSE(dialog->getLockOffButton()->isVisible());
    EXPECT_EQ(dialog->getLockOnButton()->getPosition(), Vec2(580, 650));

    // A text that is not a decimal id is refused before anything is sent.
    int refused = 0;
    // Pasted between quotes in a JSON list, this text would read as the two ids 7 and 8. The
    // refusal reaches the callback before the call returns: the status is checked with no frame
    // run in between.
    user()->updateItemLockAsync(std::string("7\",\"8"), true, [&](int status) { refused = status; });
    EXPECT_EQ(refused, -1);
    EXPECT_EQ(server.requestCount(), 0u);

    // An error code leaves both buttons as they were.
    server.queueAnswer("item/lock/update", tovra::testing::Answer::errorList("30001"));
    tap(worldOf(dialog->getLockOnButton()));
    finishRequest(dialog);
    EXPECT_TRUE(dialog->getLockOnButton()->isVisible());
    EXPECT_FALSE(dialog->getLockOffButton()->isVisible());
    // The stored item is checked as well as the buttons, since the two could drift apart if one of
    // them changed before the answer.
    EXPECT_TRUE(user()->isItemLocked(id));

    // Status 0 with the unlocked record: the grey lock-off button appears.
    const std::string record = "{\"id\":\"" + id + "\",\"item_id\":1000001,\"level\":1,\"locked\":false}";
    // The answer carries the unlocked record, and it is this record that changes the stored item;
    // the buttons follow the status.
    server.queueAnswer("item/lock/update", tovra::testing::Answer::blocks({{"user_items", "[" + upd(record) + "]"}}));
    tap(worldOf(dialog->getLockOnButton()));
    finishRequest(dialog);
    EXPECT_FALSE(dialog->getLockOnButton()->isVisible());
    EXPECT_TRUE(dialog->getLockOffButton()->isVisible());
    const auto requests = server.requests();
    // The two are the failed and the successful unlock. The refused text above has sent nothing.
    ASSERT_EQ(requests.size(), 2u);
    // Both sides are parsed and written out again, so differences in spacing do not count. The id
    // has to be sent as a JSON string, in the unlock list, with the lock list present but empty.
    EXPECT_EQ(testsupport::dumpJson(testsupport::parseJson(requests.back().body)),
              testsupport::dumpJson(testsupport::parseJson(R"({"lock_user_item_ids":[],"unlock_user_item_ids":["9876543210"]})")));

    // The lock-off button locks it again.
    const std::string lockedRecord = "{\"id\":\"" + id + "\",\"item_id\":1000001,\"level\":1,\"locked\":true}";
    server.queueAnswer("item/lock/update", tovra::testing::Answer::blocks({{"user_items", "[" + upd(lockedRecord) + "]"}}));
    tap(worldOf(dialog->getLockOffButton()));
    finishRequest(dialog);
    EXPECT_TRUE(dialog->getLockOnButton()->isVisible());
    EXPECT_EQ(testsupport::dumpJson(testsupport::parseJson(server.requests().back().body)),
              testsupport::dumpJson(testsupport::parseJson(R"({"lock_user_item_ids":["9876543210"],"unlock_user_item_ids":[]})")));

    // An unreadable answer (the request layer then leads back to the title) flips nothing and
    // loses nothing stored.
    engine::RefPtr<ItemDetailDialog> kept(dialog);
    server.queueAnswer("item/lock/update", tovra::testing::Answer::json("{not json"));
    tap(worldOf(dialog->getLockOnButton()));
    // Neither the dialog nor the loading state may be on top, so the wait ends when the way back
    // to the title has gone on to another state.
    pump([&] { return current() != dialog && dynamic_cast<tovra::LoadingState*>(current()) == nullptr; });
    dispatch::testing::settle();
    // Background work is finished first and then the main queue is emptied, so a late callback has
    // run before the buttons are checked.
    dispatch::testing::drainMain();
    // The dialog has left the state stack by now; the reference held in kept is what makes it
    // possible to look at its buttons.
    EXPECT_TRUE(kept->getLockOnButton()->isVisible());
    EXPECT_FALSE(kept->getLockOffButton()->isVisible());
    EXPECT_TRUE(user()->isItemLocked(id));
    ASSERT_NE(user()->getUserItem(id), nullptr);
}

TEST_F(ItemDetailTest, PictureOfAWindow) {
    png("image/items/i3000001.png", 16, 16);
    ItemDetailDialog* dialog = openMaster(3000001);
    ASSERT_NE(dialog, nullptr);
    const engine::Image image = engine::testing::captureToImage();
    // World coordinates count from the bottom and image rows from the top, so y is turned over:
    // world y 800 is image row 960 - 1 - 800 = 159.
    auto at = [&](int x, int y) { return image.pixel(x, 960 - 1 - y); };
    // The white picture at scale 8 (128 px) centred at (320, 800), above the dimmed ground.
    EXPECT_GT(at(320, 800).r, 200);
    EXPECT_LT(at(40, 900).r, 80);
    // Inside the window's frame below the header.
    const engine::Rgba inside = at(320, 200);
    // Compared with the dimmed ground and not with a fixed colour, so the check holds for any
    // window fill that is brighter than what lies around it.
    EXPECT_GT(inside.r, at(40, 900).r);
}

}  // namespace
}  // namespace items_test
