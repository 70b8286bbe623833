/*
 * Builds a full-screen window around a scrolling table of rank rows, then serves its buttons from
 * update. The init with arguments copies the rows, owner name and rank, makes the title and then
 * creates window, scroll view and table in that order, since each is built on the one before.
 * Afterwards update takes one event per call and leads it to the closing animation, the share
 * screen or the owner cache. A failed window, scroll view or table makes init return false.
 */
#include "screen/home/OtherTowerRankingState.h"

#include <cstdio>

#include "Classes/Util/AssetPathLookup.h"
#include "app/StateManager.h"
#include "bridge/device/ShareMedia.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/Label.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/social/RankingListCell.h"
#include "screen/social/RankingListTable.h"
#include "screen/social/ShareState.h"
#include "ui/CommonButton.h"
#include "ui/FastScrollView.h"
#include "ui/Window.h"
#include "ui/ScrollViewClip.h"

namespace tovra {

OtherTowerRankingState* OtherTowerRankingState::create(const Rows& rows, const std::string& ownerName, int rank) {
    return engine::twoPhaseCreate(new OtherTowerRankingState(),
                                  [&](OtherTowerRankingState* s) { return s->init(rows, ownerName, rank); });
}

std::string OtherTowerRankingState::getHeaderText() const {
    const std::string ranking = MasterGameTextModel::get("txt_ranking");
    // Room for both texts, the space between them and the closing zero: a title of 12 bytes and a
    // ranking text of 7 need 12 + 1 + 7 + 1 = 21.
    std::vector<char> text(towerTitle.size() + ranking.size() + 2);
    std::snprintf(text.data(), text.size(), "%s %s", towerTitle.c_str(), ranking.c_str());
    return text.data();
}

bool OtherTowerRankingState::init(const Rows& r, const std::string& name, int own) {
    if (!initView(true)) return false;
    rows = r;
    ownerName = name;
    rank = own;
    window_ = Window::createFullScreen();
    if (!window_) return false;
    window_->setPosition(engine::Vec2(320.f, 455.f));
    window_->setTag(TAG_WINDOW);
    window_->addCloseButton(EVENT_CLOSE);

    towerTitle = MasterGameTextModel::get("txt_tower");
    // Replaces the 3 bytes of the first #1# with the owner's name; a text without the mark stays
    // as it is. This must come before getHeaderText, which reads towerTitle, as share does later.
    if (const size_t at = towerTitle.find("#1#"); at != std::string::npos) towerTitle.replace(at, 3, ownerName);
    window_->setTextHeader(getHeaderText(), Window::CENTER, true);

    if (CommonButton* shareButton =
            CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_social.png"), EVENT_SHARE, 0)) {
        shareButton->setPosition(engine::Vec2(564.f, 48.f));
        shareButton->setScale(0.7f);
        window_->addChild(shareButton, 2);
    }

    scrollView_ = vantor::FastScrollView::create();
    if (!scrollView_) return false;
    scrollView_->setAnchorPoint(engine::Vec2(0.f, 0.f));
    scrollView_->setPosition(engine::Vec2(1.f, 96.f));
    scrollView_->setContentSize(engine::Size(612.f, float(Window::DEFAULT_CONTENTS_HEIGHT)));
    window_->addChild(scrollView_);
    table_ = RankingListTable::create(ScrollViewClip::sceneRect(scrollView_), false, RankingListCell::TYPE_COIN);
    if (!table_) return false;
    table_->setTag(TAG_RANKING);
    table_->setScroll(scrollView_);
    scrollView_->getScrollLayer()->addChild(table_);
    table_->setModel(rows);
    // The height is read after setModel, so the scroll range is taken from the table with its rows
    // in place.
    scrollView_->setScrollSize(engine::Size(scrollView_->getContentSize().width, table_->getContentSize().height));
    scrollView_->scrollToTop();

    addChild(window_);
    setWindow(window_);
    AnimIn({});
    return true;
}

void OtherTowerRankingState::update(float dt) {
    State::update(dt);
    // The event is taken out before closing_ is tested, so one that comes during the closing
    // animation is dropped and a second tap on close cannot pop another state.
    const StateEvent e = popEvent();
    if (closing_) return;
    switch (e.event) {
        case EVENT_CLOSE:
            closing_ = true;
            AnimOut([] { StateManager::getInstance()->popState(); });
            break;
        case EVENT_SHARE:
            share();
            break;
        case EVENT_SHOW_PLAYER:
            owners_.showPlayer(this, e.value);
            break;
        default:
            break;
    }
}

void OtherTowerRankingState::share() {
    const std::string text = ShareMedia::getShareTextForRanking(towerTitle, rank);
    if (ShareState* s = ShareState::createText(SHARE_TYPE_RANKING, text, 0)) {
        StateManager::getInstance()->pushState(s, [](StateEvent) {});
    }
}

}  // namespace tovra
