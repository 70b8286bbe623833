// The power-stone sharing list as a player touches it, on the three device sizes with the
// packaged pictures: a friend's tick box scrolled under the list's lower or upper edge ticks
// from the band that shows and not from its part outside the list, and the boxes take taps up
// to both sides of their pictures.
#include <algorithm>
#include <string>

#include "app/WebViewState.h"
#include "model/StoneSharingContainerModel.h"
#include "screen/social/StoneSharingListState.h"
#include "tests/screen/social/jvm/SocialScreenHost.h"
#include "tests/support/ListEdgeTaps.h"
#include "tests/support/ScreenDevices.h"
#include "ui/CommonButton.h"
#include "ui/ToggleButton.h"

namespace social_test {
namespace {

using tovra::StoneSharingContainerModel;
using tovra::StoneSharingListState;

class StoneSharingTouch : public SocialScreenHost, public test_support::OnDevices {
protected:
    void SetUp() override {
        test_support::useDevice(GetParam());
        packagedPictures_ = true;
        SocialScreenHost::SetUp();
        apply("{\"user_wallet\":[" + upd("{\"power_stones\":100}") + "]}");
    }
    // Nobody shared with yet, and a first page of twenty friends.
    StoneSharingListState* open() {
        jvmtest::setAnswer("KivoWrapper.getMyGameFriends", ("ok:" + page(0, 20, 20)).c_str());
        auto model = StoneSharingContainerModel::createFromJsonString(
            "{\"last_shared_at\":\"" + std::to_string(kNow - 3600) + "\",\"recipients\":[]}");
        StoneSharingListState* screen = StoneSharingListState::create(std::move(model));
        EXPECT_NE(screen, nullptr);
        StateManager::getInstance()->pushState(screen, nullptr);
        pump([&] { return current() == screen && !screen->isAnimating() && screen->getFriendPage() != nullptr; });
        frames(5);
        return screen;
    }
    static bool isTickBox(const ::Button* b) { return dynamic_cast<const tovra::ToggleButton*>(b) != nullptr; }
};

TEST_P(StoneSharingTouch, TickBoxesTickOnlyFromTheirPartInsideTheList) {
    StoneSharingListState* screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(current(), screen);
    for (test_support::Edge side :
         {test_support::Edge::Lower, test_support::Edge::Upper, test_support::Edge::Left, test_support::Edge::Right}) {
        SCOPED_TRACE(test_support::edgeName(side));
        const test_support::ListEdge edge =
            test_support::placeAtEdge(test_support::firstScrollView(screen), isTickBox, side);
        ASSERT_TRUE(edge.failure.empty()) << edge.failure;
        const int rest = screen->getRestPeople();
        if (edge.hasOutside) {
            const test_support::TapRead outside = test_support::tapReading(edge.outside);
            EXPECT_NE(outside.outcome.claimedBy, edge.button) << "outside the list at " << edge.outside.x << "," << edge.outside.y;
            frames(3);
            EXPECT_EQ(screen->getRestPeople(), rest) << "a tap outside the list ticked a friend";
        }
        const test_support::TapRead inside = test_support::tapReading(edge.inside);
        EXPECT_EQ(inside.outcome.claimedBy, edge.button) << "on the box's part that shows";
        frames(3);
        EXPECT_EQ(screen->getRestPeople(), rest - 1) << "the tick did not count";
        // Untick it again through the same box, so every edge starts from the same counts.
        EXPECT_EQ(test_support::tapReading(edge.inside).outcome.claimedBy, edge.button);
        frames(3);
        EXPECT_EQ(screen->getRestPeople(), rest);
    }
}

// The campaign banner above the rows opens its address; after a failed page the list's layer
// is hidden, the banner with it, and a finger where the banner stands opens nothing.
TEST_P(StoneSharingTouch, TheBannerOpensItsAddressOnlyWhileTheListShows) {
    for (bool failed : {false, true}) {
        SCOPED_TRACE(failed ? "failed page" : "page shown");
        jvmtest::setAnswer("KivoWrapper.getMyGameFriends", failed ? "fail:7:busy" : ("ok:" + page(0, 2, 2)).c_str());
        auto model = StoneSharingContainerModel::createFromJsonString(
            "{\"last_shared_at\":\"" + std::to_string(kNow - 3600) +
            "\",\"recipients\":[],\"url\":\"https://example.invalid/campaign\",\"list_banner_path\":\"banner/a.png\"}");
        StoneSharingListState* screen = StoneSharingListState::create(std::move(model));
        ASSERT_NE(screen, nullptr);
        StateManager::getInstance()->pushState(screen, nullptr);
        pump([&] { return current() == screen && !screen->isAnimating() && screen->getFriendPage() != nullptr; });
        frames(5);
        ASSERT_EQ(screen->getScrollView()->getScrollLayer()->isVisible(), !failed);
        ::CommonButton* banner = screen->getBannerButton();
        ASSERT_NE(banner, nullptr);
        ASSERT_TRUE(banner->isVisible()) << "placed with the page, shown or not";
        // Where the banner stands inside the list's window.
        const engine::Rect area = banner->getCollider();
        const engine::Rect list = banner->getClippingArea();
        const float left = std::max(area.minX(), list.minX());
        const float right = std::min(area.maxX(), list.maxX());
        const float bottom = std::max(area.minY(), list.minY());
        const float top = std::min(area.maxY(), list.maxY());
        ASSERT_TRUE(left < right && bottom < top) << "the banner stands in the list";
        const test_support::TapRead read = test_support::tapReading(engine::Vec2((left + right) / 2.f, (bottom + top) / 2.f));
        frames(5);
        if (failed) {
            EXPECT_NE(read.outcome.claimedBy, banner);
            EXPECT_EQ(current(), screen) << "the hidden banner opened " << current()->getName();
        } else {
            EXPECT_EQ(read.outcome.claimedBy, banner);
            EXPECT_NE(dynamic_cast<tovra::WebViewState*>(current()), nullptr);
        }
        while (current() != root) {
            StateManager::getInstance()->popState();
            frames(5);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, StoneSharingTouch, test_support::allDevices(), test_support::deviceName);

}  // namespace
}  // namespace social_test
