// The in-app web page screen on a running scene: the page kinds, the close button, page reports
// arriving through the web-view bridge's handlers (and dropped once the page has closed), and
// the one error message of a failed page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Config.h"
#include "app/WebViewState.h"
#include "bridge/device/WebView.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/engine/Actions.h"
#include "tests/app/StateTestFixture.h"
#include "ui/CommonButton.h"
#include "ui/LoadingSpinner.h"
#include "ui/MessageDialog.h"

namespace {

using tovra::WebViewState;

// Drives WebViewState on the fixture's scene from both sides: the player's, through taps and
// eventClose, and the native web view's, through WebView::pageFinished and pageError. A test
// pushes a page, steps frames until its animation is over, acts, steps again and then looks at the
// state on top of the stack. The frames in between matter, because closing, page reports and
// messages take effect over later frames and not inside the call.
class WebViewStateTest : public state_test::StateFixture {
protected:
    // Steps the engine and then the StateManager by the same 1/60 s; the fixture's own frames()
    // steps the engine alone.
    void frame() {
        engine::testing::stepFrames(1, 1.f / 60.f);
        manager()->update(1.f / 60.f);
    }
    // Hides the fixture's static frames(), so a call with one argument in these tests updates the
    // manager too.
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    template <class T>
    static T* currentAs() {
        // Null when nothing is current as well as when the top state is of another type, so
        // callers assert the result before using it.
        return dynamic_cast<T*>(StateManager::getInstance()->getCurrent());
    }
    // The close button's centre on the screen.
    static engine::Vec2 closeButton(WebViewState* page) {
        for (engine::Node* child : page->getFooter()->getChildren()) {
            if (auto* button = dynamic_cast<CommonButton*>(child)) {
                // A node's position is relative to its parent, so the parent does the conversion
                // to world coordinates.
                return button->getParent()->convertToWorldSpace(button->getPosition());
            }
        }
        ADD_FAILURE() << "no close button";
        return {};
    }
    void tapAt(engine::Vec2 at) {
        engine::testing::tap(at);
        frames(2);
    }
};

TEST_F(WebViewStateTest, BoardKindsPushNothingAndNeverCallBack) {
    int calls = 0;
    for (auto type : {WebViewState::CONTENT_TYPE_BUSINESS_RULES, WebViewState::CONTENT_TYPE_FUNDS_SETTLEMENT}) {
        // For these two kinds the push itself answers false, and the counter shows that the
        // callback passed in is dropped, not called with some result.
        EXPECT_FALSE(WebViewState::pushWebViewState(type, [&calls](State::StateEvent) { ++calls; }));
        frames(5);
        EXPECT_EQ(manager()->getCurrent(), root);
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(WebViewStateTest, EachKindOpensItsAddress) {
    const std::string endpoint = tovra::Config::WEB_STATIC_ENDPOINT;
    const std::string maker = tovra::Config::WEB_MAKER_SITE;
    // Kinds 10 and 42 have no address, yet the push still succeeds and the page opens with an
    // empty one.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, endpoint + "web/html/policies.html"},
        {2, maker + "terms.html"},
        {3, tovra::Config::NEWS_URL},
        {5, std::string(tovra::Config::WEB_HELP_SITE) + "?action=inquiry_form"},
        {6, endpoint + "static/html/license.html"},
        {7, maker + "gem.html"},
        {9, endpoint + "web/html/migration.html"},
        {10, ""},
        {42, ""},
    };
    for (const auto& [type, url] : cases) {
        SCOPED_TRACE(type);
        ASSERT_TRUE(WebViewState::pushWebViewState(static_cast<WebViewState::ContentType>(type)));
        WebViewState* page = currentAs<WebViewState>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getUrl(), url);
        // Kind 5, the inquiry form, is the one case here that is sent as a POST.
        EXPECT_EQ(page->getIsPost(), type == 5);
        EXPECT_EQ(page->getLocalZOrder(), WebViewState::Z_ORDER);
        page->eventClose();
        // 40 frames, about 0.67 s, let the page leave the stack, so the next kind starts from the
        // root again.
        frames(40);
        EXPECT_EQ(manager()->getCurrent(), root);
    }
}

TEST_F(WebViewStateTest, CloseWorksWhileLoadingAndLaterReportsAreDropped) {
    std::vector<State::StateEvent> received;
    ASSERT_TRUE(WebViewState::pushWebViewState(WebViewState::CONTENT_TYPE_NEWS,
                                               [&received](State::StateEvent e) { received.push_back(e); }));
    WebViewState* page = currentAs<WebViewState>();
    ASSERT_NE(page, nullptr);
    frames(40);  // the in-animation, then the page is shown
    // Full opacity means the page still counts as loading when the close button is tapped.
    EXPECT_EQ(page->getSpinner()->getOpacity(), 255);
    tapAt(closeButton(page));
    // The native view was dismissed before the out-animation: its handlers are gone.
    WebView::pageFinished();
    WebView::pageError();
    frames(40);
    // One callback in total: the close gives {0, 0}, and the two late reports add nothing.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], (State::StateEvent{0, 0}));
    EXPECT_EQ(manager()->getCurrent(), root);
    // The late reports were dropped at the bridge and did not leave a task waiting on the main
    // queue.
    EXPECT_FALSE(dispatch::testing::mainPending());
}

TEST_F(WebViewStateTest, AFinishedPageStopsTheSpinner) {
    ASSERT_TRUE(WebViewState::pushWebViewState("https://example.invalid/page"));
    WebViewState* page = currentAs<WebViewState>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getUrl(), "https://example.invalid/page");
    frames(40);
    WebView::pageFinished();  // the activity's thread hands it to the main queue
    // Half a second covers both the delivery from the main queue and the spinner's fade to 0.
    frames(30);
    EXPECT_EQ(page->getSpinner()->getOpacity(), 0);
    EXPECT_EQ(currentAs<WebViewState>(), page);
    page->eventClose();
    frames(40);
}

TEST_F(WebViewStateTest, AFailedPageShowsOneMessageThenCloses) {
    int calls = 0;
    ASSERT_TRUE(
        WebViewState::pushWebViewState(WebViewState::CONTENT_TYPE_TERMS, [&calls](State::StateEvent) { ++calls; }));
    WebViewState* page = currentAs<WebViewState>();
    ASSERT_NE(page, nullptr);
    frames(40);
    WebView::pageError();
    WebView::pageError();  // dismissed after the first: the second reaches nothing
    frames(2);
    auto* message = currentAs<tovra::MessageDialog>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getLocalZOrder(), WebViewState::Z_ORDER_MESSAGE);
    // A second message for the second report would show here as a greater depth.
    EXPECT_EQ(manager()->getDepth(), 2);
    // The message gets time to finish its in-animation before the tap at the centre of the 640 by
    // 960 screen.
    frames(40);
    tapAt(engine::Vec2(320, 480));
    frames(60);
    // The failed page still reports to its caller exactly once, after the message has been
    // dismissed.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(manager()->getCurrent(), root);
}

}  // namespace
