// The prior-notice screen: the seen mark written at open, the locked screen until the bouncing
// mark and during the play, each record's time on screen and the pause between records, a
// picture scaled to the screen's width, a picture that does not load, and a notice without
// records.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/PriorNoticeModel.h"
#include "platform/engine/Sprite.h"
#include "screen/home/PerformanceState.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "tests/screen/home/notices/NoticesFixture.h"
#include "ui/DefaultLabel.h"

namespace tovra::home_test {
namespace {

constexpr float kDt = 1.f / 60.f;

class PerformanceStateTest : public NoticesFixture {
protected:
    void SetUp() override {
        NoticesFixture::SetUp();
        // The spinner's strip, so its one-shot turn takes its real time.
        writePicture("image/ui/loading.png", 880, 60);
    }
    static std::shared_ptr<PriorNoticeModel> notice(const std::vector<std::pair<int, std::string>>& records) {
        auto model = PriorNoticeModel::create(nullptr);
        if (!model) return nullptr;
        PriorNoticeModel::Records list;
        int id = 1;
        for (const auto& [type, value] : records)
            list.push_back(PriorNoticeRecordModel::create(id++, 1, 1, 0, type, value, 0));
        model->setPriorNoticeRecords(list);
        return model;
    }
    PerformanceState* play(const std::shared_ptr<PriorNoticeModel>& model) {
        PerformanceState* state = PerformanceState::create(model);
        open(state);
        return state;
    }
    // Waits for the mark, then taps.
    static void tapAfterMark(PerformanceState* s) {
        ASSERT_GE(stepUntil([s] { return s->getMark() != nullptr; }, 8.f, kDt), 0.f);
        stepUntil([] { return false; }, 0.1f, kDt);
        engine::testing::tap(engine::Vec2(320, 480));
        engine::testing::stepFrames(1, kDt);
    }
    // A tap delivered with the next frame, stepping no frame itself.
    static void queueTap() {
        engine::testing::touchDown(0, engine::Vec2(320, 480));
        engine::testing::touchUp(0, engine::Vec2(320, 480));
    }
    bool closed(PerformanceState* s) const { return current() != s && !answers.empty(); }
};

TEST_F(PerformanceStateTest, MarksTheNoticesSeenAtOnceAndIgnoresTapsUntilTheMark) {
    UserDefaultManager::getInstance()->setIntegerForKey(UserDefaultKeys::KEY_LAST_VIEW_PRIOR_NOTICE, 5);
    PerformanceState* s = play(notice({}));
    engine::RefPtr<PerformanceState> keep(s);
    EXPECT_EQ(UserDefaultManager::getInstance()->getIntegerForKey(UserDefaultKeys::KEY_LAST_VIEW_PRIOR_NOTICE, 0), kNow);
    EXPECT_EQ(s->getLockCount(), 1);
    // The spinner plays its one-shot turn; taps meanwhile reach nothing.
    for (int i = 0; i < 20; ++i) {
        queueTap();
        engine::testing::stepFrames(12, kDt);
    }
    EXPECT_EQ(s->getMark(), nullptr);
    EXPECT_EQ(current(), s);
    ASSERT_GE(stepUntil([s] { return s->getMark() != nullptr; }, 2.f, kDt), 0.f);
    EXPECT_EQ(s->getLockCount(), 0);
    EXPECT_EQ(s->getBackdrop()->getOpacity(), 255);
    // Without records the tap closes it.
    engine::testing::tap(engine::Vec2(320, 480));
    ASSERT_GE(stepUntil([&] { return closed(s); }, 2.f, kDt), 0.f);
    EXPECT_EQ(answers.back(), (State::StateEvent{0, 0}));
    expectSettled(s);
    expectSettled(root);
}

TEST_F(PerformanceStateTest, RecordsFollowEachOtherFourSecondsOnScreenAndHalfASecondApart) {
    const std::string wide = writePicture("image/notice/wide.png", 1280, 20);
    PerformanceState* s = play(notice({{0, "Coming soon"}, {1, wide}, {1, "image/notice/missing.png"}, {0, "Stay tuned"}}));
    engine::RefPtr<PerformanceState> keep(s);
    tapAfterMark(s);
    EXPECT_EQ(s->getSpinner(), nullptr);
    EXPECT_EQ(s->getMark(), nullptr);
    EXPECT_EQ(s->getLockCount(), 1);

    // Per frame: which record is on screen (text or picture), with the picture's scale.
    struct Span {
        std::string what;
        float from = -1.f, to = -1.f;
    };
    std::vector<Span> spans;
    std::vector<float> pictureScales;
    float t = 0.f;
    engine::Node* shown = nullptr;
    std::vector<engine::Node*> seen;
    while (!closed(s) && t < 20.f) {
        engine::Node* now = nullptr;
        std::string what;
        for (engine::Node* child : s->getChildren()) {
            if (auto* label = dynamic_cast<DefaultLabel*>(child)) {
                now = label;
                what = label->getString();
            } else if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && sprite != s->getBackdrop()) {
                now = sprite;
                what = "picture";
                pictureScales.push_back(sprite->getScaleX());
            }
        }
        if (now != shown) {
            if (shown != nullptr) spans.back().to = t;
            if (now != nullptr) spans.push_back({what, t, -1.f});
            shown = now;
        }
        // Taps during the play change nothing.
        queueTap();
        engine::testing::stepFrames(1, kDt);
        t += kDt;
    }
    ASSERT_TRUE(closed(s));
    ASSERT_EQ(spans.size(), 3u) << "the missing picture is skipped";
    EXPECT_EQ(spans[0].what, "Coming soon");
    EXPECT_EQ(spans[1].what, "picture");
    EXPECT_EQ(spans[2].what, "Stay tuned");
    for (const Span& span : spans) EXPECT_NEAR(span.to - span.from, 4.0f, 2 * kDt) << span.what;
    EXPECT_NEAR(spans[1].from - spans[0].to, 0.5f, 2 * kDt);
    // The skipped picture costs one more pause, not a play.
    EXPECT_NEAR(spans[2].from - spans[1].to, 1.0f, 2 * kDt);
    ASSERT_FALSE(pictureScales.empty());
    EXPECT_NEAR(pictureScales.front(), 0.6f, 0.01f);
    EXPECT_NEAR(pictureScales.back(), 0.5f, 0.01f);
    EXPECT_EQ(s->getRecordIndex(), 4);
    EXPECT_EQ(answers.back(), (State::StateEvent{0, 0}));
    expectSettled(s);
    expectSettled(root);
}

}  // namespace
}  // namespace tovra::home_test
