/*
 * Shows two lists in one window, each in its own scroll view and fetched by its own request.
 * update() first sends the visitor request and handles no event until the answer has built the
 * window. Choosing a tab swaps the places of the two views, one on the window and one far to the
 * right. Both requests share requesting_, so only one runs at a time, and their callbacks hold a
 * weak reference because the screen may be gone when an answer comes.
 */
#include "screen/home/MyNoticeBoardDetailState.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "model/RankingPlayerModel.h"
#include "model/RankingType.h"
#include "model/VisitorListModel.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/social/RankingListCell.h"
#include "screen/social/RankingListTable.h"
#include "screen/social/VisitorListTable.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/TabBar.h"
#include "ui/Window.h"
#include "ui/WindowFactory.h"
#include "ui/ScrollViewClip.h"

namespace tovra {

namespace {
const engine::Vec2 SHOWN_VIEW(1.f, 96.f);
// Only x differs from SHOWN_VIEW. A hidden view stays a child of the window, so its table survives
// while the other tab is shown.
const engine::Vec2 HIDDEN_VIEW(MyNoticeBoardDetailState::HIDDEN_X, 96.f);

// Call this after setModel, because the table's height is read at this moment. A table 1500 high
// in the 612 wide view gives a scroll size of 612 x 1500. Going back to the top keeps a shorter
// list from being left scrolled past its end.
void fitAndTop(vantor::FastScrollView* view, engine::Node* table) {
    if (!view || !table) return;
    view->setScrollSize(engine::Size(view->getContentSize().width, table->getContentSize().height));
    view->scrollToTop();
}
}  // namespace

MyNoticeBoardDetailState* MyNoticeBoardDetailState::create() {
    return engine::twoPhaseCreate(new MyNoticeBoardDetailState());
}

bool MyNoticeBoardDetailState::init() { return State::initView(true); }

void MyNoticeBoardDetailState::update(float dt) {
    State::update(dt);
    if (!visitorsLoaded_) {
        // requesting_ stays set while the answer is awaited and also after a failure, so the
        // visitor request is sent once.
        if (!requesting_ && !closing_) requestVisitors();
        return;
    }
    // Taken off before the closing_ test, so that taps made during the closing animation are
    // dropped.
    const StateEvent e = popEvent();
    if (closing_) return;
    switch (e.event) {
        case EVENT_CLOSE:
            closing_ = true;
            AnimOut([] { StateManager::getInstance()->popState(); });
            break;
        case EVENT_SHOW_PLAYER:
            owners_.showPlayer(this, e.value);
            break;
        default:
            break;
    }
}

void MyNoticeBoardDetailState::closeOnFailure() {
    // The request layer shows its error over this screen: it closes once the error has gone.
    closing_ = true;
    StateManager::getInstance()->closeState(this);
}

void MyNoticeBoardDetailState::requestVisitors() {
    requesting_ = true;
    engine::Weak<MyNoticeBoardDetailState> self(this);
    UserDataManager::getInstance()->getVisitorListAsync(
        [self](int status, std::vector<std::shared_ptr<VisitorListModel>> visitors) {
            MyNoticeBoardDetailState* s = self.get();
            if (!s) return;
            if (status != 0) {
                s->closeOnFailure();
                return;
            }
            // The view comes first because setVisitorModel writes to the nodes it makes; the
            // tables are built with still empty lists and filled just after. visitorsLoaded_ is
            // set last, once the list is in place, and lets update() start handling events.
            s->createView();
            s->AnimIn({});
            s->visitors_ = std::move(visitors);
            s->setVisitorModel(s->visitors_);
            s->visitorsLoaded_ = true;
            s->requesting_ = false;
        });
}

void MyNoticeBoardDetailState::createView() {
    engine::SlicedSprite* window = WindowFactory::createGrayWindow();
    if (!window) return;
    window->setPosition(engine::Vec2(320.f, 460.f));
    addChild(window);
    setWindow(window);
    for (int y : {736, 96}) {
        if (engine::Sprite* line = WindowFactory::createLine(y)) window->addChild(line, 90);
    }
    if (CommonButton* close = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_close.png"), EVENT_CLOSE, 0)) {
        close->setPosition(engine::Vec2(306.f, 48.f));
        close->setName("close");
        window->addChild(close, 2);
    }
    std::string title = MasterGameTextModel::get("txt_tower");
    // Replaces the first mark only, 3 being its length: with the name Ann, "Tower of #1#" becomes
    // "Tower of Ann". A text without the mark is shown as it is.
    if (const size_t at = title.find("#1#"); at != std::string::npos) {
        title.replace(at, 3, UserDataManager::getInstance()->getName());
    }
    if (DefaultLabel* label = DefaultLabel::create(title, 28.f)) {
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        label->setPosition(engine::Vec2(305.f, 843.f));
        label->setColor(ColorCode::TEXT);
        window->addChild(label, 101);
    }
    if (DefaultLabel* label = DefaultLabel::create(MasterGameTextModel::get("txt_empty_ranking"), 28.f)) {
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        label->setPosition(engine::Vec2(305.f, 480.f));
        label->setColor(ColorCode::TEXT);
        // One label serves both tabs. The model setters show it for an empty list, and selectTab
        // hides it first, so a ranking still being fetched does not already read as empty.
        label->setVisible(false);
        window->addChild(label, 101);
        empty_ = label;
    }
    auto makeView = [window] {
        vantor::FastScrollView* view = vantor::FastScrollView::create();
        if (!view) return view;
        view->setAnchorPoint(engine::Vec2(0.f, 0.f));
        view->setPosition(SHOWN_VIEW);
        view->setContentSize(engine::Size(612.f, 640.f));
        window->addChild(view);
        return view;
    };
    rankingView_ = makeView();
    visitorView_ = makeView();
    // Each early return in this method leaves the later pointers null, which is why selectTab and
    // the model setters test them before use.
    if (!rankingView_ || !visitorView_) return;

    // The clip rectangle is taken while the ranking view still stands at SHOWN_VIEW, the place
    // where its list is seen. Keep this before the move to HIDDEN_VIEW further down.
    rankingList_ = RankingListTable::create(ScrollViewClip::sceneRect(rankingView_), false, RankingListCell::TYPE_COIN);
    if (rankingList_) {
        rankingList_->setScroll(rankingView_);
        rankingView_->getScrollLayer()->addChild(rankingList_);
        rankingList_->setModel(ranking_);
        fitAndTop(rankingView_, rankingList_);
    }
    visitorList_ = VisitorListTable::create(false, 680);
    if (visitorList_) {
        visitorList_->setScroll(visitorView_);
        visitorView_->getScrollLayer()->addChild(visitorList_);
        visitorList_->setModel(visitors_);
        fitAndTop(visitorView_, visitorList_);
    }
    rankingView_->setPosition(HIDDEN_VIEW);

    tabs_ = TabBar::create(500, 50);
    if (!tabs_) return;
    tabs_->addTab(DefaultLabel::create(MasterGameTextModel::get("txt_visit_history"), 28.f), 250);
    tabs_->addRightTab(DefaultLabel::create(MasterGameTextModel::get("txt_ranking"), 28.f));
    tabs_->setPosition(engine::Vec2(305.f, 790.f));
    // Selected before the callback is set: building runs no tab action.
    tabs_->setSelectedIndex(0);
    engine::Weak<MyNoticeBoardDetailState> self(this);
    tabs_->setOnSelectCallback([self](int index) {
        if (MyNoticeBoardDetailState* s = self.get()) s->selectTab(index);
    });
    window->addChild(tabs_);
}

// Indexes other than 0 and 1 are ignored. Each switch sets the visibility of both tables as well
// as the positions of both views, so the two must be changed together.
void MyNoticeBoardDetailState::selectTab(int index) {
    if (!visitorView_ || !rankingView_) return;
    if (index == 0) {
        if (!visitorsLoaded_) return;
        if (empty_) empty_->setVisible(false);
        if (rankingList_) rankingList_->setVisible(false);
        if (visitorList_) visitorList_->setVisible(true);
        visitorView_->setPosition(SHOWN_VIEW);
        rankingView_->setPosition(HIDDEN_VIEW);
        setVisitorModel(visitors_);
        return;
    }
    if (index != 1) return;
    if (empty_) empty_->setVisible(false);
    if (rankingList_) rankingList_->setVisible(true);
    if (visitorList_) visitorList_->setVisible(false);
    visitorView_->setPosition(HIDDEN_VIEW);
    rankingView_->setPosition(SHOWN_VIEW);
    // If a request is already under way, neither branch runs: coming back to this tab sends no
    // second request, and the pending answer fills the list through setRankingModel.
    if (rankingLoaded_) {
        setRankingModel(ranking_);
    } else if (!requesting_) {
        requestRanking();
    }
}

void MyNoticeBoardDetailState::requestRanking() {
    requesting_ = true;
    engine::Weak<MyNoticeBoardDetailState> self(this);
    UserDataManager* user = UserDataManager::getInstance();
    user->getCoinRankingAsync(TOWER_TYPE_PLAYER, user->getUid(), RANKING_TYPE_1,
                              [self](int status, std::vector<std::shared_ptr<RankingPlayerModel>> ranking) {
                                  MyNoticeBoardDetailState* s = self.get();
                                  if (!s) return;
                                  if (status != 0) {
                                      s->closeOnFailure();
                                      return;
                                  }
                                  // Kept in the member so that later visits to the tab need no
                                  // request. An empty ranking also counts as loaded:
                                  // rankingLoaded_, not the list's size, tells whether an answer
                                  // has come.
                                  s->ranking_ = std::move(ranking);
                                  s->setRankingModel(s->ranking_);
                                  s->rankingLoaded_ = true;
                                  s->requesting_ = false;
                              });
}

// The label follows the list even when there is no table. selectTab also comes through here on
// each return to the tab, so the list then starts at the top again.
void MyNoticeBoardDetailState::setVisitorModel(const std::vector<std::shared_ptr<VisitorListModel>>& list) {
    if (empty_) empty_->setVisible(list.empty());
    if (!visitorList_) return;
    visitorList_->setModel(list);
    fitAndTop(visitorView_, visitorList_);
}

void MyNoticeBoardDetailState::setRankingModel(const std::vector<std::shared_ptr<RankingPlayerModel>>& list) {
    if (empty_) empty_->setVisible(list.empty());
    if (!rankingList_) return;
    rankingList_->setModel(list);
    fitAndTop(rankingView_, rankingList_);
}

}  // namespace tovra
