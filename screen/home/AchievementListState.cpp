/*
 * Shows the achievements in two scrolling lists under tabs, with a counter of the completed ones.
 * init builds both lists from the same helper, and the first update then asks the server for fresh
 * data under a locked screen. The reply goes through reload, which refills both lists and the
 * counter from the user data. A tap opens the detail dialog; a claimable row first sends the
 * claim, and the lists are refilled once that dialog has closed.
 */
#include "screen/home/AchievementListState.h"

#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "model/AchievementProgressModel.h"
#include "platform/engine/Layer.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/home/AchievementDetailDialog.h"
#include "screen/social/AchievementListTable.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/MoneyPanel.h"
#include "ui/TabBar.h"
#include "ui/Window.h"

namespace tovra {

namespace {

constexpr float kFooter = 96.f;
// The list fills the space from the footer at 96 up to 96 + 650 = 746, where init draws the line
// under the tabs. Change these values together.
constexpr float kListHeight = 650.f;

using Tapped = std::function<void(const std::shared_ptr<AchievementProgressModel>&)>;

// A scroll view of the list's geometry at `x`, holding `table`.
vantor::FastScrollView* addList(Window* window, AchievementListTable* table, float x, Tapped tapped) {
    vantor::FastScrollView* view = vantor::FastScrollView::create();
    // A null result makes init fail, so later code can count on both views and tables.
    if (view == nullptr || table == nullptr) return nullptr;
    view->setAnchorPoint(engine::Vec2(0.f, 0.f));
    view->setPosition(x, kFooter);
    view->setContentSize(engine::Size(float(Window::DEFAULT_WINDOW_WIDTH), kListHeight));
    window->addChild(view);
    table->setPosition(0.f, 0.f);
    table->setScroll(view);
    table->prepare();
    // A touch without a model stops here, so the handlers may use the progress without checking
    // it.
    table->setOnTouchCallback([tapped = std::move(tapped)](engine::Node*, std::shared_ptr<AchievementProgressModel> p) {
        if (p) tapped(p);
    });
    view->getScrollLayer()->addChild(table);
    // The scroll size is taken from the table after prepare, and the jump to the top follows it;
    // reload keeps the same order.
    view->setScrollSize(table->getContentSize());
    view->scrollToTop();
    return view;
}

void pushDetail(const std::shared_ptr<AchievementProgressModel>& progress, State::Callback closed) {
    if (AchievementDetailDialog* detail = AchievementDetailDialog::create(progress)) {
        StateManager::getInstance()->pushState(detail, std::move(closed));
    }
}

}  // namespace

AchievementListState* AchievementListState::create() { return engine::twoPhaseCreate(new AchievementListState()); }

bool AchievementListState::init() {
    if (!initView(true)) return false;
    SE::play("se_open", 0.2f);
    window_ = Window::createFullScreen();
    if (window_ == nullptr) return false;
    window_->setPosition(320.f, 455.f);
    window_->addCloseButton(EVENT_CLOSE);
    window_->addFooterLine();
    addChild(window_);

    if (DefaultLabel* heading = DefaultLabel::create(MasterGameTextModel::get("txt_achievements"), 30.f)) {
        heading->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        heading->setPosition(305.f, 845.f);
        heading->setColor(ColorCode::TEXT);
        window_->addChild(heading, 101);
    }
    window_->addLine(746);

    progressTable_ = AchievementListTable::createProgress();
    // Both lists stay in the window all the time and differ only in x. Rows in progress may need a
    // claim, while completed ones just open their detail.
    progressView_ = addList(window_, progressTable_, 0.f, [this](const auto& p) { progressTapped(p); });
    completedTable_ = AchievementListTable::createCompleted();
    completedView_ = addList(window_, completedTable_, HIDDEN_X, [](const auto& p) { pushDetail(p, nullptr); });
    if (progressView_ == nullptr || completedView_ == nullptr) return false;

    tabs_ = TabBar::create(468, 50);
    if (tabs_ == nullptr) return false;
    tabs_->addTab(DefaultLabel::create(MasterGameTextModel::get("txt_progress"), 28.f), 234);
    tabs_->addRightTab(DefaultLabel::create(MasterGameTextModel::get("txt_completed"), 28.f));
    tabs_->setPosition(float(Window::DEFAULT_WINDOW_WIDTH / 2), 788.f);
    tabs_->setOnSelectCallback([this](int index) { selectTab(index); });
    tabs_->setSelectedIndex(0);
    window_->addChild(tabs_);
    // Places both views explicitly, so the first layout does not depend on the tab bar reporting
    // its initial selection.
    selectTab(0);

    medal_ = MoneyPanel::create(MoneyPanel::MEDAL, 999, MoneyPanel::LEFT, false, "");
    if (medal_ != nullptr) {
        medal_->setTag(MEDAL_TAG);
        window_->addChild(medal_);
        // The real count replaces the initial 999 before the counter is placed, because its
        // position depends on its width.
        medal_->setMoney(static_cast<std::int64_t>(UserDataManager::getInstance()->getCompletedAchievementList().size()));
        placeMedalCounter();
    }
    setWindow(window_);
    AnimIn({});
    return true;
}

void AchievementListState::update(float dt) {
    State::update(dt);
    if (!fetched_) {
        // The flag is set before the call, so the request goes out once in the life of the state.
        fetched_ = true;
        fetch();
    }
    if (popEvent().event == EVENT_CLOSE) {
        SE::play("se_close", 0.2f);
        AnimOut([] { StateManager::getInstance()->popState(); });
    }
}

void AchievementListState::fetch() {
    lockScreen(true);
    std::weak_ptr<bool> alive = alive_;
    // The reference keeps the state in memory until the reply has been handled. The weak token is
    // tested first, and once it has expired the reply touches nothing.
    engine::RefPtr<AchievementListState> keep(this);
    UserDataManager::getInstance()->fetchAchievementsWithAsync([this, alive, keep](int) {
        if (alive.expired()) return;
        // A failed fetch still shows what is stored.
        reload(true);
        lockScreen(false);
    });
}

void AchievementListState::reload(bool scrollToTop) {
    UserDataManager* user = UserDataManager::getInstance();
    const auto completed = user->getCompletedAchievementList();
    struct List {
        AchievementListTable* table;
        vantor::FastScrollView* view;
        std::vector<std::shared_ptr<AchievementProgressModel>> rows;
    };
    // Each table travels with its own view and rows, so both get the same treatment: rows first,
    // then the table, then the scroll size that follows from it.
    for (List list : {List{progressTable_, progressView_, user->getProgressAchievementList(true)},
                      List{completedTable_, completedView_, completed}}) {
        if (list.table == nullptr || list.view == nullptr) continue;
        list.table->setModel(list.rows);
        list.table->reload();
        list.view->setScrollSize(list.table->getContentSize());
        if (scrollToTop) list.view->scrollToTop();
    }
    if (medal_ != nullptr) {
        medal_->setMoney(static_cast<std::int64_t>(completed.size()));
        placeMedalCounter();
    }
}

void AchievementListState::placeMedalCounter() {
    // The x is worked back from a fixed right edge at 588: a width of 120 gives 468. It must be
    // called again after each change of the amount, or a longer number would run past that edge.
    if (medal_ != nullptr) medal_->setPosition(588.f - medal_->getContentSize().width, 55.f);
}

void AchievementListState::selectTab(int index) {
    if (progressView_ == nullptr || completedView_ == nullptr) return;
    // The unselected list is moved aside, not rebuilt, so it keeps its rows. Any index other than
    // 0 shows the completed list.
    progressView_->setPositionX(index == 0 ? 0.f : HIDDEN_X);
    completedView_->setPositionX(index == 0 ? HIDDEN_X : 0.f);
}

void AchievementListState::progressTapped(const std::shared_ptr<AchievementProgressModel>& progress) {
    // State 2 is the claimable one; in any other state the tap only opens the detail.
    if (progress->getProgress() != 2) {
        pushDetail(progress, nullptr);
        return;
    }
    // Further claims are ignored while one is under way. The reply clears the flag before it looks
    // at the status, so a refused claim can be tried again.
    if (claiming_) return;
    claiming_ = true;
    std::weak_ptr<bool> alive = alive_;
    engine::RefPtr<AchievementListState> keep(this);
    UserDataManager::getInstance()->getAchievemntReward({progress->getId()}, [this, alive, keep, progress](int status) {
        if (alive.expired()) return;
        claiming_ = false;
        // A refused claim: the request layer has shown the error.
        if (status != 0 || !isRunning()) return;
        // The closing callback runs long after this reply and holds no reference of its own, so it
        // takes a new token to test before it touches the state.
        std::weak_ptr<bool> stillAlive = alive_;
        pushDetail(progress, [this, stillAlive](StateEvent) {
            // The lists keep their scroll position here, so the player returns to the place of the
            // tapped row.
            if (!stillAlive.expired()) reload(false);
        });
    });
}

}  // namespace tovra
