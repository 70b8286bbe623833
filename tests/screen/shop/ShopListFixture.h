// The fixture of the shop-side lists and dialogs: the item screens' fixture (running scene with
// a recording root state, real player-data store, loopback server with its image server, the
// process-wide master data) with the wall and game clocks pinned at 2027-01-06 12:00:00 UTC in
// the UTC zone, the toolkit's pictures, and a 612 x 680 scroll view on the root state to hold a
// list.
#pragma once

#include <cstdint>
#include <vector>

#include "Classes/Util/GameClock.h"
#include "platform/base/Clock.h"
#include "tests/Classes/Util/UtilTestSupport.h"
#include "tests/screen/items/ItemsFixture.h"
#include "ui/FastScrollView.h"

namespace items_test {

constexpr std::int32_t kShopNow = 1799236800;  // 2027-01-06 12:00:00 UTC

class ShopListFixture : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        platform::testing::setWallClock(kShopNow);
        tovra::GameClock::setSource([] { return kShopNow; });
        writeToolkitImages();
    }
    void TearDown() override {
        tovra::GameClock::resetSource();
        platform::testing::clearWallClock();
        ItemsFixture::TearDown();
    }
    // The table in a fresh 612 x 680 scroll view on the root state.
    template <class Table>
    Table* attach(Table* table) {
        EXPECT_NE(table, nullptr);
        view = vantor::FastScrollView::create();
        view->setContentSize(engine::Size(612, 680));
        view->setAnchorPoint(engine::Vec2(0, 0));
        view->setPosition(engine::Vec2(14, 111));
        rootState->addChild(view);
        table->setScroll(view);
        view->getScrollLayer()->addChild(table);
        return table;
    }
    // After the table's rows changed: the scroll size, the top, one frame to place the rows.
    template <class Table>
    void showRows(Table* table) {
        view->setScrollSize(table->getContentSize());
        view->scrollToTop();
        frames(1);
    }
    template <class Table, class Row>
    void show(Table* table, const std::vector<Row>& rows) {
        table->setData(rows);
        showRows(table);
    }

    vantor::FastScrollView* view = nullptr;
    utiltest::ScopedTimeZone zone{"UTC"};
};

}  // namespace items_test
