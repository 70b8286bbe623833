// The six sort orders of the item table: keys, directions and ties (stable), as one table of
// cases over a fixed fetched order, and the stored choice of the item list screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/PlayerModel.h"
#include "platform/engine/Sprite.h"
#include "screen/items/ItemListState.h"
#include "screen/items/ItemListTable.h"
#include "store/UserDefaultManager.h"
#include "tests/screen/items/ItemScreenFixture.h"
#include "tests/support/Taps.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "road/RoadTap.h"

namespace item_list_test {
namespace {

using tovra::ItemListState;
using tovra::ItemListTable;

class ItemSortTest : public ItemScreenFixture {
protected:
    // Fetched order: ids and what each sort reads.
    static std::vector<std::shared_ptr<UserItemModel>> fetched() {
        auto make = [](const std::string& id, int master, int level, const std::string& at, int album, int rarity) {
            auto item = UserItemModel::create(id, master, level, true, at, false);
            item->setAlbumId(album);
            item->setRarity(rarity);
            return item;
        };
        return {
            make("9", 1, 3, "2026-02-01", 103, 2),   make("10", 2, 3, "2026-02-01", 101, 4),
            make("11", 7, 5, "2026-01-01", 102, 2),  make("12", 9, 1, "2026-03-01", 102, 1),
            make("13", 1, 3, "2026-01-15", 101, 2),
        };
    }
    static std::string order(const ItemListTable* table) {
        std::string out;
        for (const auto& item : table->getModel()) out += (out.empty() ? "" : " ") + item->getUserItemId();
        return out;
    }
};

TEST_F(ItemSortTest, EachKeyDirectionAndTie) {
    ItemListTable* table = ItemListTable::createFromHome(engine::Rect(0, 0, 640, 960));
    ASSERT_NE(table, nullptr);
    using Sort = void (ItemListTable::*)(bool);
    const struct {
        const char* name;
        Sort sort;
        bool ascending;
        const char* expected;
    } cases[] = {
        // Text order of times, then of ids: "10" sorts before "9".
        {"get desc", &ItemListTable::sortByGet, false, "12 9 10 13 11"},
        {"get asc", &ItemListTable::sortByGet, true, "11 13 10 9 12"},
        // Levels 3, 3, 5, 1, 3: equal levels by album ascending in both directions.
        {"level desc", &ItemListTable::sortByLevel, false, "11 10 13 9 12"},
        {"level asc", &ItemListTable::sortByLevel, true, "12 10 13 9 11"},
        // Selling coins at the items' levels: 30, 36, 125, 40, 30.
        {"sell desc", &ItemListTable::sortBySell, false, "11 12 10 13 9"},
        {"sell asc", &ItemListTable::sortBySell, true, "13 9 10 12 11"},
        // Equal album ids keep the fetched order in both directions.
        {"id asc", &ItemListTable::sortById, true, "10 13 11 12 9"},
        {"id desc", &ItemListTable::sortById, false, "9 11 12 10 13"},
        // The owned item's rarity (set apart from the master's), stable.
        {"rarity desc", &ItemListTable::sortByRarity, false, "10 9 11 13 12"},
        {"rarity asc", &ItemListTable::sortByRarity, true, "12 9 11 13 10"},
    };
    for (const auto& c : cases) {
        table->setModel(fetched());
        (table->*c.sort)(c.ascending);
        EXPECT_EQ(order(table), c.expected) << c.name;
    }
}

TEST_F(ItemSortTest, SpecUsesThePlayersBaseStatusWithAlbumTies) {
    ItemListTable* table = ItemListTable::createFromHome(engine::Rect(0, 0, 640, 960));
    table->setPlayerModel(m()->getPlayerModel(-1));
    // Two copies of the same master and level: equal specs, album decides in both directions.
    auto a = UserItemModel::create("1", 9, 1, true, "", false);
    auto b = UserItemModel::create("2", 9, 1, true, "", false);
    auto weak = UserItemModel::create("3", 1, 1, true, "", false);
    a->setAlbumId(200);
    b->setAlbumId(100);
    for (bool ascending : {false, true}) {
        table->setModel({a, weak, b});
        table->sortBySpec(ascending);
        EXPECT_EQ(order(table), ascending ? "3 2 1" : "2 1 3");
    }
}

TEST_F(ItemSortTest, TheChoiceIsStoredAndOpensTheNextScreen) {
    givePlayer({item("1", 1, 2), item("2", 2, 7), item("3", 3, 4)});
    EXPECT_EQ(ItemListState::unarchiveSortKey(), ItemListState::SORT_GET);
    EXPECT_FALSE(ItemListState::unarchiveSortAsc());

    ItemListState* box = ItemListState::createBox();
    push(box);
    EXPECT_EQ(box->getSortKey(), ItemListState::SORT_GET);
    EXPECT_TRUE(test_support::tap(box, ItemListState::EVENT_SORT));
    settle();
    ASSERT_NE(current(), box);
    // The sort dialog answers (key, 1 ascending); the screen stores it after reloading.
    EXPECT_TRUE(test_support::tap(current(), ItemListState::SORT_LEVEL, 1));
    settle();
    ASSERT_EQ(current(), box);
    EXPECT_EQ(box->getSortKey(), ItemListState::SORT_LEVEL);
    EXPECT_EQ(ItemListState::unarchiveSortKey(), ItemListState::SORT_LEVEL);
    EXPECT_TRUE(ItemListState::unarchiveSortAsc());
    box->eventClose();
    settle();

    // The stored text survives in the settings file, read again as at a restart.
    EXPECT_EQ(tovra::UserDefaultManager::getInstance()->getStringForKey("key_item_sort_key", ""), "13");
    ItemListState* next = ItemListState::createBox();
    push(next);
    EXPECT_EQ(next->getSortKey(), ItemListState::SORT_LEVEL);
    EXPECT_TRUE(next->getSortAscending());
    EXPECT_TRUE(next->getSortButton()->getMainSprite()->isFlippedY());
    EXPECT_EQ(next->getSortLabel()->getString(), "Level");
    std::string ids;
    for (const auto& shown : next->getTable()->getModel()) ids += shown->getUserItemId();
    EXPECT_EQ(ids, "132");
}

TEST_F(ItemSortTest, EachSortButtonStoresTheOrderItsTriangleShows) {
    // Every key's two triangles in the sort dialog: the list takes the key and the direction of
    // the one pressed, stores both, and its header triangle then points as the pressed one did
    // (drawn flipped for ascending).
    givePlayer({item("1", 1, 2), item("2", 2, 7), item("3", 3, 4)});
    ItemListState* box = ItemListState::createBox();
    push(box);
    const int keys[] = {ItemListState::SORT_GET,  ItemListState::SORT_SPEC,   ItemListState::SORT_LEVEL,
                        ItemListState::SORT_SELL, ItemListState::SORT_NUMBER, ItemListState::SORT_RARITY};
    for (const int key : keys) {
        for (const int value : {0, 1}) {
            SCOPED_TRACE("key " + std::to_string(key) + " value " + std::to_string(value));
            ASSERT_TRUE(test_support::tap(box, ItemListState::EVENT_SORT));
            settle();
            State* dialog = current();
            ASSERT_NE(dialog, box);
            auto* triangle = dynamic_cast<CommonButton*>(tovra::RoadTap::find(dialog, key, value));
            ASSERT_NE(triangle, nullptr);
            const bool pointsUp = triangle->getMainSprite()->isFlippedY();
            ASSERT_TRUE(test_support::tapButton(triangle, "the sort dialog"));
            settle();
            ASSERT_EQ(current(), box);
            EXPECT_EQ(box->getSortKey(), key);
            EXPECT_EQ(box->getSortAscending(), value == 1);
            EXPECT_EQ(box->getSortButton()->getMainSprite()->isFlippedY(), pointsUp);
            EXPECT_EQ(box->getSortLabel()->getString(), ItemListState::getSortTextBySortKey(key));
            EXPECT_EQ(ItemListState::unarchiveSortKey(), key);
            EXPECT_EQ(ItemListState::unarchiveSortAsc(), value == 1);
            if (key == ItemListState::SORT_LEVEL) {
                std::string ids;
                for (const auto& shown : box->getTable()->getModel()) ids += shown->getUserItemId();
                EXPECT_EQ(ids, value == 1 ? "132" : "231");  // levels 2, 4, 7
            }
        }
    }
}

}  // namespace
}  // namespace item_list_test
