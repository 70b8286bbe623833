// The gem purchase list, the gem history rows and the pack contents list on the running scene:
// icons by product id, notes, heights by row kind, the cell of each kind of good, empty rows,
// and what taps and long presses post.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/Util/Converter.h"
#include "Classes/Util/GameClock.h"
#include "model/GemModel.h"
#include "model/PackItemModel.h"
#include "model/PackageBannerModel.h"
#include "platform/base/Clock.h"
#include "platform/engine/Label.h"
#include "screen/shop/GemHistoryListCell.h"
#include "screen/shop/GemHistoryListTable.h"
#include "screen/shop/GemListCell.h"
#include "screen/shop/GemListTable.h"
#include "screen/shop/PackGemListCell.h"
#include "screen/shop/PackGuardianListCell.h"
#include "screen/shop/PackItemListCell.h"
#include "screen/shop/PackItemListTable.h"
#include "screen/shop/PackLotteryListCell.h"
#include "screen/shop/PackMaterialListCell.h"
#include "platform/engine/Sprite.h"
#include "screen/shop/PackageBannerListCell.h"
#include "tests/Classes/Util/UtilTestSupport.h"
#include "tests/screen/shop/ShopListFixture.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/RarityPanel.h"
#include "view/Avatar.h"

namespace items_test {
namespace {

using tovra::GemListModelStruct;
using tovra::PackItemListModelStruct;

// Reference time for the end times below: a limited gem ends 3600 seconds after it, a limited pack
// banner 86400.
constexpr std::int32_t kNow = kShopNow;

// Feeds hand-built models straight to the list tables. Each helper makes one row, and the row's
// type, together with the ids in the master tables below, decides which cell class the table
// builds for it.
class PackAndGemRowsTest : public ShopListFixture {
protected:
    void SetUp() override {
        ShopListFixture::SetUp();
        // An item's own type decides how a pack row draws it: type 7 gets the material cell, while
        // types 1, 3 and 8 share the item cell. 5300001 is reached through the lottery ticket
        // below, not as a good of its own.
        mastertest::installShared("item", R"({
            "1000001": {"id": 1000001, "type": 1, "rarity": 3, "max_level": 5},
            "3000001": {"id": 3000001, "type": 3, "rarity": 2, "max_level": 5},
            "5000001": {"id": 5000001, "type": 8, "rarity": 2},
            "5100001": {"id": 5100001, "type": 7, "rarity": 1},
            "5300001": {"id": 5300001, "type": 8}})");
        mastertest::installShared("item_text", R"({"1000001": {"id": 1000001, "name_ja": "Sword"},
            "3000001": {"id": 3000001, "name_ja": "Coat"}, "5000001": {"id": 5000001, "name_ja": "Charm"},
            "5100001": {"id": 5100001, "name_ja": "Ore"}, "5300001": {"id": 5300001, "name_ja": "Raffle"}})");
        // Guardian goods look their id up here. Id 7 is found and fills the cell; id 0 has no row,
        // which gives the empty guardian.
        mastertest::installShared("character", R"({"7": {"id": 7, "name": "Knight", "type": 2, "stamina": 3,
                                                         "ability_id": 2}})");
        // A lottery good carries the ticket id, so its name takes two steps: ticket 4 leads to
        // item 5300001, whose text is "Raffle".
        mastertest::installShared("lottery_ticket", R"({"4": {"id": 4, "item_id": 5300001}})");
        // The #1# and #2# marks are replaced by the cells, so a bonus of 30 turns "+#1# free" into
        // "+30 free".
        mastertest::installShared("game_text", R"({
            "txt_gem_list_otoku": {"id": "txt_gem_list_otoku", "text_ja": "+#1# free"},
            "txt_gem_list_first_sale": {"id": "txt_gem_list_first_sale", "text_ja": "First buy"},
            "txt_gem_list_sale_limited": {"id": "txt_gem_list_sale_limited", "text_ja": "#1# left, #2# times"},
            "txt_limited": {"id": "txt_limited", "text_ja": "Until #1#"},
            "txt_package_shop_buy": {"id": "txt_package_shop_buy", "text_ja": "Buy "},
            "txt_purchase": {"id": "txt_purchase", "text_ja": "Bought"},
            "txt_present": {"id": "txt_present", "text_ja": "Free"}})");
    }
    // Title and price are fixed because no check here reads them. The counts matter for the pack
    // gem note, and the product id for the icon.
    static std::shared_ptr<tovra::GemModel> gem(const std::string& id, int count = 100, int charged = 100, int free = 0) {
        return tovra::GemModel::create(id, "t", "120", count, charged, free);
    }
    // Type 1 is the kind the gem table draws. Another value, such as the 3 used below, keeps its
    // index in the list but gets neither a cell nor a height.
    static std::shared_ptr<GemListModelStruct> gemRow(std::shared_ptr<tovra::GemModel> g, int type = 1) {
        auto row = std::make_shared<GemListModelStruct>();
        row->gem = std::move(g);
        row->type = type;
        return row;
    }
    // The good's type says which table its id belongs to: 3 an item, 9 a character, 10 a lottery
    // ticket. This is separate from the row type, which is TYPE_GOOD for each of them.
    static std::shared_ptr<PackItemListModelStruct> good(int type, int id, int amount) {
        auto row = std::make_shared<PackItemListModelStruct>();
        row->item = tovra::PackItemModel::create(type, id, amount);
        row->type = PackItemListModelStruct::TYPE_GOOD;
        return row;
    }
    // An end of 0 means the pack has no time limit: the cell then has no header and the row is 250
    // high instead of 290.
    static std::shared_ptr<PackItemListModelStruct> bannerRow(std::uint64_t end) {
        auto row = std::make_shared<PackItemListModelStruct>();
        row->banner = tovra::PackageBannerModel::create("p1", "Pack", "480", 2);
        row->banner->setEndTime(end);
        row->banner->setBanner("pack_banner_1.png");
        row->type = PackItemListModelStruct::TYPE_BANNER;
        return row;
    }
    // Takes a point in the row's own space, not necessarily its middle, and returns the world
    // position, so gestures land correctly wherever the scroll view has placed the row.
    static engine::Vec2 centre(engine::Node* row, float x, float y) { return row->convertToWorldSpace(engine::Vec2(x, y)); }
};

// An image set on the gem wins over its product id; otherwise the id's number picks the icon,
// under the a_ and i_ prefixes alike, and an id that matches nothing falls back to gem1.
TEST_F(PackAndGemRowsTest, GemRowsPickTheirIconAndNotesAndATapBuysTheRow) {
    auto withImage = gem("x_custom");
    withImage->setImage("image/ui/gem_special.png");
    auto firstSale = gem("a_kvarro_002");
    // Display mode 1 shows the first-buy text while one purchase is left. The next gem has the
    // same mode with two left and must show no note.
    firstSale->setDisplayMode(1);
    firstSale->setLeftCount(1);
    firstSale->setBonus(30);
    auto notFirst = gem("i_kvarro_003");
    notFirst->setDisplayMode(1);
    notFirst->setLeftCount(2);
    // Mode 2 needs an end time as well as a left count. This gem has three left but no end, so its
    // note stays away; the one after it differs by having an end.
    auto limitedNoEnd = gem("a_kvarro_005");
    limitedNoEnd->setDisplayMode(2);
    limitedNoEnd->setLeftCount(3);
    auto limited = gem("a_kvarro_006");
    limited->setDisplayMode(2);
    limited->setLeftCount(3);
    limited->setEndTime(kNow + 3600);

    auto* table = attach(tovra::GemListTable::create());
    // The seven drawn rows, at the 120 checked below, take 840, so a height of 1000 holds them
    // without scrolling.
    view->setContentSize(engine::Size(612, 1000));  // every row in view
    show(table, std::vector<tovra::GemListTable::RowPtr>{gemRow(gem("a_kvarro_004")), gemRow(gem("unknown")), gemRow(withImage),
                                                  gemRow(firstSale), gemRow(notFirst), gemRow(limitedNoEnd),
                                                  gemRow(limited), gemRow(gem("a_kvarro_001"), 3)});
    // Expected values by row index for the seven rows that have a cell. The eighth row, of type 3,
    // is checked on its own after the loop.
    const struct {
        const char* icon;
        const char* bonus;  // "" none
        const char* sale;
    } rows[] = {
        {"image/ui/gem4.png", "", ""},
        {"image/ui/gem1.png", "", ""},
        {"image/ui/gem_special.png", "", ""},
        {"image/ui/gem2.png", "+30 free", "First buy"},
        {"image/ui/gem3.png", "", ""},
        {"image/ui/gem5.png", "", ""},
        {"image/ui/gem6.png", "", ""},  // sale text checked below
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        auto* cell = dynamic_cast<tovra::GemListCell*>(table->getVisibleCell(int(i)));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getIconPath(), rows[i].icon);
        // A missing note and a note with empty text both read as "" here, so the check is about
        // what the player sees, not whether the label exists.
        EXPECT_EQ(cell->getBonusNote() ? cell->getBonusNote()->getString() : "", rows[i].bonus);
        if (i != 6) {
            EXPECT_EQ(cell->getSaleNote() ? cell->getSaleNote()->getString() : "", rows[i].sale);
        }
    }
    // The loop has already asserted that this row has a GemListCell, and a failed ASSERT leaves
    // the test, so the cast is not checked again.
    auto* limitedCell = dynamic_cast<tovra::GemListCell*>(table->getVisibleCell(6));
    ASSERT_NE(limitedCell->getSaleNote(), nullptr);
    // The end time fills #1# and the left count of 3 fills #2#. Building the expected time with
    // the same converter keeps this test independent of the date format.
    EXPECT_EQ(limitedCell->getSaleNote()->getString(),
              tovra::Converter::getEventByString(static_cast<std::time_t>(kNow + 3600)) + " left, 3 times");
    // A row of another kind has no cell and no height.
    EXPECT_EQ(table->getVisibleCell(7), nullptr);
    EXPECT_EQ(table->getItemHeight(7), 0.f);
    EXPECT_EQ(table->getItemHeight(0), 120.f);

    // Row 1 is tapped rather than row 0 so that the index in the event cannot be mistaken for a
    // default zero.
    engine::testing::tap(centre(table->getVisibleCell(1), 300, 60));
    frames(1);
    EXPECT_EQ(rootState->getEvent(), (State::StateEvent{601, 1}));
}

// A zero amount drops its part, and two parts are joined by two spaces. The label is green unless
// an amount is negative: -10 charged with +5 free is red as a whole, and the empty text of 0 and 0
// stays green.
TEST_F(PackAndGemRowsTest, HistoryRowsSignTheirAmountsAndColourANegativeRed) {
    const struct {
        int charged, free;
        const char* text;
        bool red;
    } cases[] = {
        {300, 0, "Bought:+300", false},
        {0, -50, "Free:-50", true},
        {0, 0, "", false},
        {120, 30, "Bought:+120  Free:+30", false},
        {-10, 5, "Bought:-10  Free:+5", true},
    };
    std::vector<tarnix::Transaction> entries;
    for (const auto& c : cases) {
        // The date, the reason and the two amounts are what the row shows; the other arguments are
        // neutral fillers.
        entries.emplace_back(tarnix::TransactionType{}, "2027/01/05", "reason", c.charged, c.free, 0.0, "", "", "");
    }
    auto* table = attach(tovra::GemHistoryListTable::create());
    // The history table takes its entries directly, so the scroll size has to be copied by hand,
    // and after setModel, because the content size is read at that moment.
    table->setModel(entries);
    view->setScrollSize(table->getContentSize());
    frames(1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        auto* cell = dynamic_cast<tovra::GemHistoryListCell*>(table->getVisibleCell(int(i)));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getAmountLabel()->getString(), cases[i].text);
        EXPECT_EQ(cell->getAmountLabel()->getColor(), cases[i].red ? engine::Rgb(255, 0, 0) : engine::Rgb(0, 255, 0));
        EXPECT_EQ(cell->getDateLabel()->getString(), "2027/01/05");
        EXPECT_EQ(cell->getReasonLabel()->getString(), "reason");
    }
}

TEST_F(PackAndGemRowsTest, PackRowsHaveTheHeightAndCellOfTheirKind) {
    // 600 gems made of 500 charged and 100 free, which gives the cell a bonus note. The plain gem
    // below has no free part and must have none.
    auto gemOnly = std::make_shared<PackItemListModelStruct>();
    gemOnly->gem = gem("a_kvarro_003", 600, 500, 100);
    gemOnly->type = PackItemListModelStruct::TYPE_GEM;
    auto plainGem = std::make_shared<PackItemListModelStruct>();
    plainGem->gem = gem("a_kvarro_003", 500, 500, 0);
    plainGem->type = PackItemListModelStruct::TYPE_GEM;
    // The position in this list is the index used in the lookups below, so a new row belongs at
    // the end unless those indexes and the heights move with it.
    const std::vector<tovra::PackItemListTable::RowPtr> rows = {
        bannerRow(kNow + 86400),  // 0: 290
        gemOnly,                  // 1: 120
        good(3, 5100001, 3),      // 2: material
        good(3, 1000001, 1),      // 3: weapon, kind icon
        good(3, 3000001, 2),      // 4: armour, kind icon
        good(3, 5000001, 1),      // 5: special item, no stars
        good(9, 7, 1),            // 6: guardian
        good(9, 0, 1),            // 7: guardian of no character
        good(10, 4, 2),           // 8: lottery
        good(5, 1, 100),          // 9: power stones: nothing
        plainGem,                 // 10
    };
    auto* table = attach(tovra::PackItemListTable::create());
    table->setClippingArea(engine::Rect(0, 0, 640, 960));
    // The heights below add up to 290 + 120 + 7 × 150 + 0 + 120 = 1580, so 2200 leaves room for
    // the whole list.
    view->setContentSize(engine::Size(612, 2200));  // every row in view
    show(table, rows);
    const float heights[] = {290, 120, 150, 150, 150, 150, 150, 150, 150, 0, 120};
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(table->getItemHeight(int(i)), heights[i]) << i;
    EXPECT_EQ(bannerRow(0)->banner->getEndTime(), 0u);
    // The same table is given a single banner without an end, to compare its height and missing
    // header with the limited one.
    show(table, std::vector<tovra::PackItemListTable::RowPtr>{bannerRow(0)});
    EXPECT_EQ(table->getItemHeight(0), 250.f);
    auto* plainBanner = dynamic_cast<tovra::PackageBannerListCell*>(table->getVisibleCell(0));
    ASSERT_NE(plainBanner, nullptr);
    EXPECT_EQ(plainBanner->getHeader(), nullptr);
    // Puts the full list back for the lookups that follow. Cells fetched before this call are not
    // used after it, since the table's rows have been replaced.
    show(table, rows);

    auto* banner = dynamic_cast<tovra::PackageBannerListCell*>(table->getVisibleCell(0));
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(banner->getHeader(), nullptr);
    EXPECT_EQ(banner->getHeader()->getString(),
              "Until " + tovra::Converter::getFormattedDateString(static_cast<std::time_t>(kNow + 86400)));
    EXPECT_NE(banner->getChildByTag(tovra::PackageBannerListCell::TAG_BUY_BUTTON), nullptr);
    // Checks the name the cell asked for, which comes unchanged from the model, so the test does
    // not depend on a picture arriving.
    EXPECT_EQ(banner->getRequestedBanner(), "pack_banner_1.png");

    auto* gemCell = dynamic_cast<tovra::PackGemListCell*>(table->getVisibleCell(1));
    ASSERT_NE(gemCell, nullptr);
    ASSERT_NE(gemCell->getBonusNote(), nullptr);
    // The literal is split because a hex escape takes in as many hex digits as follow it: without
    // the break, the digits of 100 would join \x91.
    EXPECT_EQ(gemCell->getBonusNote()->getString(), "(500+\xE3\x81\x8A\xE3\x81\xBE\xE3\x81\x91" "100)");
    EXPECT_EQ(dynamic_cast<tovra::PackGemListCell*>(table->getVisibleCell(10))->getBonusNote(), nullptr);

    // Rows 2 and 3 are both goods of type 3; the material cell comes from the item's type 7 in the
    // master table.
    auto* material = dynamic_cast<tovra::PackMaterialListCell*>(table->getVisibleCell(2));
    ASSERT_NE(material, nullptr);
    EXPECT_NE(material->getKindIcon(), nullptr);
    EXPECT_EQ(material->getNameLabel()->getString(), "Ore \xC3\x97 3");
    auto* weapon = dynamic_cast<tovra::PackItemListCell*>(table->getVisibleCell(3));
    ASSERT_NE(weapon, nullptr);
    EXPECT_NE(weapon->getKindIcon(), nullptr);
    // An amount of 1 is left out of the name. From 2 up, the multiplication sign and the amount
    // follow it, as in the armour's "Coat × 2".
    EXPECT_EQ(weapon->getNameLabel()->getString(), "Sword");
    EXPECT_TRUE(weapon->getRarity()->isVisible());
    auto* armour = dynamic_cast<tovra::PackItemListCell*>(table->getVisibleCell(4));
    ASSERT_NE(armour, nullptr);
    EXPECT_NE(armour->getKindIcon(), nullptr);
    EXPECT_EQ(armour->getNameLabel()->getString(), "Coat \xC3\x97 2");
    auto* special = dynamic_cast<tovra::PackItemListCell*>(table->getVisibleCell(5));
    ASSERT_NE(special, nullptr);
    // The master row gives this item rarity 2, yet its stars are hidden: that follows from the
    // kind of item, not from a missing rarity.
    EXPECT_EQ(special->getKindIcon(), nullptr);
    EXPECT_FALSE(special->getRarity()->isVisible());

    auto* guardian = dynamic_cast<tovra::PackGuardianListCell*>(table->getVisibleCell(6));
    ASSERT_NE(guardian, nullptr);
    EXPECT_TRUE(guardian->getFigure()->isVisible());
    EXPECT_EQ(labelText(guardian->getChildByTag(tovra::PackGuardianListCell::TAG_NAME)), "Knight");
    EXPECT_NE(guardian->getChildByTag(tovra::PackGuardianListCell::TAG_STAMINA), nullptr);
    EXPECT_NE(guardian->getAbilityIcon(), nullptr);
    // Without a character the row keeps its cell and its 150 height. The figure and attack icon
    // exist but are hidden, the name and attack texts are blank, and the stamina node is not there
    // at all.
    auto* nobody = dynamic_cast<tovra::PackGuardianListCell*>(table->getVisibleCell(7));
    ASSERT_NE(nobody, nullptr);
    EXPECT_FALSE(nobody->getFigure()->isVisible());
    EXPECT_FALSE(nobody->getChildByTag(tovra::PackGuardianListCell::TAG_ATTACK_ICON)->isVisible());
    EXPECT_EQ(labelText(nobody->getChildByTag(tovra::PackGuardianListCell::TAG_NAME)), "");
    EXPECT_EQ(labelText(nobody->getChildByTag(tovra::PackGuardianListCell::TAG_ATTACK)), "");
    EXPECT_EQ(nobody->getChildByTag(tovra::PackGuardianListCell::TAG_STAMINA), nullptr);

    auto* lottery = dynamic_cast<tovra::PackLotteryListCell*>(table->getVisibleCell(8));
    ASSERT_NE(lottery, nullptr);
    EXPECT_EQ(lottery->getNameLabel()->getString(), "Raffle \xC3\x97 2");
    // Power stones have height 0 and no cell, yet they still hold index 9, so the gem after them
    // stays at 10.
    EXPECT_EQ(table->getVisibleCell(9), nullptr);
}

// An event carries the kind of action and the row index. Goods answer a long press, with 206 for
// the item and 207 for the guardian, while the banner row answers plain taps.
TEST_F(PackAndGemRowsTest, BannersAndGoodsPostTheirEventsWithTheRowIndex) {
    const std::vector<tovra::PackItemListTable::RowPtr> rows = {bannerRow(0), good(3, 1000001, 1), good(9, 7, 1),
                                                         good(10, 4, 1)};
    auto* table = attach(tovra::PackItemListTable::create());
    table->setClippingArea(engine::Rect(0, 0, 640, 960));
    show(table, rows);
    // Until its picture arrives the banner is hidden, and so is its tap area.
    auto* bannerCell = dynamic_cast<tovra::PackageBannerListCell*>(table->getVisibleCell(0));
    ASSERT_NE(bannerCell, nullptr);
    ASSERT_FALSE(bannerCell->getBannerSprite()->isVisible());
    // Clears earlier events so that the {0, 0} expected below can be put down to this tap.
    rootState->clearEvent();
    // The same point posts 701 in the gestures below, once the sprite is visible, so visibility is
    // the one thing that differs.
    engine::testing::tap(centre(bannerCell, 300, 170));
    frames(2);
    EXPECT_EQ(rootState->getEvent(), (State::StateEvent{0, 0})) << "the hidden banner took the tap";
    bannerCell->getBannerSprite()->setVisible(true);  // as the picture's arrival does
    // {0, 0} stands for nothing posted, as the event is cleared before each gesture. The point
    // 306, 75 is the middle of a good's row, 612 wide and 150 high.
    const struct {
        int row;
        float x, y;
        bool hold;
        State::StateEvent posted;
    } gestures[] = {
        {0, 306, 45, false, {702, 0}},  // the buy button
        {0, 300, 170, false, {701, 0}}, // the banner, raised above the button
        {1, 306, 75, true, {206, 1}},
        {2, 306, 75, true, {207, 2}},
        {1, 306, 75, false, {0, 0}},    // a plain tap on a good posts nothing
        {3, 306, 75, true, {0, 0}},     // a lottery ticket has no button
    };
    for (const auto& g : gestures) {
        SCOPED_TRACE(g.row);
        rootState->clearEvent();
        // Looked up again for each gesture, so the position fits where the row is at that moment.
        const engine::Vec2 at = centre(table->getVisibleCell(g.row), g.x, g.y);
        if (g.hold) {
            // The hold is what separates the two gestures on row 1: 0.7 seconds posts 206, and a
            // plain tap at the same point posts nothing.
            engine::testing::longPress(at, 0.7f);
        } else {
            engine::testing::tap(at);
        }
        frames(2);
        EXPECT_EQ(rootState->getEvent(), g.posted);
    }
}

}  // namespace
}  // namespace items_test
