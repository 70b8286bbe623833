/*
 * Runs the shop screen from the list request to the dialogs its rows open. onEnter() leads to
 * requestList() and onList(), which builds the window; from then on update() takes one event at a
 * time and passes row events to handle(). Everything shown hangs on rows_: reload() fills it for
 * one tab, the table draws it, and an event's value is an index into it. The flags requesting_,
 * ready_ and closing_ decide which events are acted on. Callbacks that can run after the shop is
 * gone hold a weak pointer and do nothing once it has expired.
 */
#include "screen/shop/ShopItemListState.h"

#include <algorithm>

#include "Classes/Util/AssetPathLookup.h"
#include "app/BGM.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "screen/guardians/GuardianSummonDialog.h"
#include "screen/guardians/LuckyBoxDialog.h"
#include "screen/home/HomeScene.h"
#include "screen/items/ItemDetailDialog.h"
#include "screen/shop/PackShopState.h"
#include "screen/shop/ShopGuardianBuyDialog.h"
#include "screen/shop/ShopItemBuyDialog.h"
#include "screen/shop/ShopItemListTable.h"
#include "screen/shop/ShopManager.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/MoneyPanel.h"
#include "ui/TabBar.h"
#include "ui/Window.h"
#include "ui/ScrollViewClip.h"
#include "view/Shop.h"

#include "manager/ScenarioManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterItemModel.h"
#include "model/ShopGuardianBoxModel.h"
#include "model/ShopItemGuardianModel.h"
#include "model/ShopItemNormalModel.h"
#include "model/ShopItemPointModel.h"
#include "model/ShopLuckyBoxModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/shop/ShopItemListModelStruct.h"

namespace tovra {

namespace {

using Kind = ShopItemListModelStruct::Kind;
namespace act = engine::act;

// The cast gives null when the current scene is not the home scene, so callers must test the
// result.
HomeScene* homeScene() { return dynamic_cast<HomeScene*>(StateManager::getInstance()->getScene()); }

// The member pointer says which model field of the row to fill, so one template serves all the
// model types. Kind and field must match, because later code picks the field by row type. Null
// models are skipped here, which is why onList() can read a box's id without testing the pointer.
template <class Model>
void addRows(ShopItemListState::Rows& rows, const std::vector<std::shared_ptr<Model>>& models, Kind kind,
             std::shared_ptr<Model> ShopItemListModelStruct::*field) {
    for (const auto& model : models) {
        if (model == nullptr) continue;
        auto row = std::make_shared<ShopItemListModelStruct>();
        row.get()->*field = model;
        row->type = kind;
        rows.push_back(std::move(row));
    }
}

ShopItemListState::Rows parsePointShop(ShopItemListState::PointOffers& offers,
                                       const std::vector<std::shared_ptr<ShopItemGuardianModel>>& guardians, Kind itemKind,
                                       Kind guardianKind) {
    UserDataManager* users = UserDataManager::getInstance();
    ShopItemListState::PointOffers kept;
    for (const auto& offer : offers) {
        if (offer == nullptr) continue;
        const int item = offer->getItemId();
        if (MasterItemModel::isHeaddress(item) && users->isRegisteredHeaddress(item)) continue;
        kept.push_back(offer);
    }
    // Writes the reduced list back to the caller, so gachaOffers_ or rankingOffers_ holds the same
    // offers, in the same order, as the rows built from it.
    offers = kept;
    ShopItemListState::Rows rows;
    addRows(rows, kept, itemKind, &ShopItemListModelStruct::shopItemPoint);
    addRows(rows, guardians, guardianKind, &ShopItemListModelStruct::shopItemGuardian);
    return rows;
}

// Boxes fall to the default and get 0, so they sort ahead of every offer with a positive order.
// For example, two boxes, an item with order 3 and a guardian with order 2 end up as box, box,
// guardian, item.
int listOrder(const ShopItemListModelStruct& row) {
    switch (row.type) {
        case ShopItemListModelStruct::KIND_GUARDIAN_GEM:
        case ShopItemListModelStruct::KIND_GUARDIAN_GACHA_POINT:
        case ShopItemListModelStruct::KIND_GUARDIAN_RANKING_POINT:
            return row.shopItemGuardian ? row.shopItemGuardian->getListOrder() : 0;
        case ShopItemListModelStruct::KIND_ITEM_RANKING_POINT:
        case ShopItemListModelStruct::KIND_ITEM_GACHA_POINT:
            return row.shopItemPoint ? row.shopItemPoint->getListOrder() : 0;
        case ShopItemListModelStruct::KIND_ITEM_GEM:
            return row.shopItemNormal ? row.shopItemNormal->getListOrder() : 0;
        default:
            return 0;
    }
}

// Only the two gem box kinds have a priority here. Lottery boxes count as 0 like the offers, so
// sorting a lottery list by priority leaves the order made by parseLotteryShop().
int bannerPriority(const ShopItemListModelStruct& row) {
    if (row.type == ShopItemListModelStruct::KIND_LUCKY_BOX_GEM && row.shopLuckyBox) {
        return row.shopLuckyBox->getPromotionBannerPriority();
    }
    if (row.type == ShopItemListModelStruct::KIND_GUARDIAN_BOX_GEM && row.shopGuardianBox) {
        return row.shopGuardianBox->getPromotionBannerPriority();
    }
    return 0;
}

}  // namespace

ShopItemListState::Rows ShopItemListState::parseGemShop(const std::vector<std::shared_ptr<ShopLuckyBoxModel>>& luckyBoxes,
                                                        const std::vector<std::shared_ptr<ShopGuardianBoxModel>>& guardianBoxes,
                                                        const std::vector<std::shared_ptr<ShopItemNormalModel>>& items,
                                                        const std::vector<std::shared_ptr<ShopItemGuardianModel>>& guardians) {
    Rows rows;
    // These rows go in ahead of the lucky boxes, and both sorts are stable, so a guardian box
    // stays before a lucky box of equal priority.
    if (ScenarioManager::getInstance()->checkVisibleGuardianSummon()) {
        addRows(rows, guardianBoxes, ShopItemListModelStruct::KIND_GUARDIAN_BOX_GEM, &ShopItemListModelStruct::shopGuardianBox);
    }
    addRows(rows, luckyBoxes, ShopItemListModelStruct::KIND_LUCKY_BOX_GEM, &ShopItemListModelStruct::shopLuckyBox);
    addRows(rows, items, ShopItemListModelStruct::KIND_ITEM_GEM, &ShopItemListModelStruct::shopItemNormal);
    addRows(rows, guardians, ShopItemListModelStruct::KIND_GUARDIAN_GEM, &ShopItemListModelStruct::shopItemGuardian);
    return rows;
}

ShopItemListState::Rows ShopItemListState::parseGachaPointShop(PointOffers& offers,
                                                               const std::vector<std::shared_ptr<ShopItemGuardianModel>>& guardians) {
    return parsePointShop(offers, guardians, ShopItemListModelStruct::KIND_ITEM_GACHA_POINT,
                          ShopItemListModelStruct::KIND_GUARDIAN_GACHA_POINT);
}

ShopItemListState::Rows ShopItemListState::parseRankingPointShop(PointOffers& offers,
                                                                 const std::vector<std::shared_ptr<ShopItemGuardianModel>>& guardians) {
    return parsePointShop(offers, guardians, ShopItemListModelStruct::KIND_ITEM_RANKING_POINT,
                          ShopItemListModelStruct::KIND_GUARDIAN_RANKING_POINT);
}

ShopItemListState::Rows ShopItemListState::parseLotteryShop(const std::vector<std::shared_ptr<ShopLuckyBoxModel>>& luckyBoxes,
                                                            const std::vector<std::shared_ptr<ShopGuardianBoxModel>>& guardianBoxes) {
    // Two passes keep the incoming order within each group: boxes A (ending), B (open), C (ending)
    // come out as B, A, C.
    std::vector<std::shared_ptr<ShopLuckyBoxModel>> open, ending;
    for (const auto& box : luckyBoxes) {
        if (box == nullptr) continue;
        (box->getEndTime().empty() ? open : ending).push_back(box);
    }
    Rows rows;
    addRows(rows, open, ShopItemListModelStruct::KIND_LUCKY_BOX_LOTTERY, &ShopItemListModelStruct::shopLuckyBox);
    addRows(rows, ending, ShopItemListModelStruct::KIND_LUCKY_BOX_LOTTERY, &ShopItemListModelStruct::shopLuckyBox);
    addRows(rows, guardianBoxes, ShopItemListModelStruct::KIND_GUARDIAN_BOX_LOTTERY, &ShopItemListModelStruct::shopGuardianBox);
    return rows;
}

void ShopItemListState::sortByOrder(Rows& rows) {
    // The comparison dereferences both rows, so the list must hold no null entries; addRows()
    // never adds one.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return listOrder(*a) < listOrder(*b); });
}

void ShopItemListState::sortByPriority(Rows& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return bannerPriority(*a) > bannerPriority(*b); });
}

ShopItemListState* ShopItemListState::create() { return engine::twoPhaseCreate(new ShopItemListState()); }

bool ShopItemListState::init() { return initView(true); }

void ShopItemListState::onEnter() {
    State::onEnter();
    // Stays locked through the zoom and the request; onList() releases it whether the list arrived
    // or failed.
    lockScreen(true);
    HomeScene* home = homeScene();
    engine::Action* zoom = home != nullptr ? home->getZoomInShopAction() : nullptr;
    engine::Weak<ShopItemListState> self(this);
    if (zoom == nullptr) {
        // No home field under the shop: no camera to move. The request (and its loading
        // overlay) waits a frame, until the shop has become the current state.
        scheduleOnce([self](float) {
            if (ShopItemListState* s = self.get()) s->requestList();
        }, 0.f, "shop list");
        return;
    }
    // The request starts only after the zoom has finished, so the window cannot appear while the
    // camera is still moving in.
    runAction(act::sequence({zoom, act::call([self] {
                                 if (ShopItemListState* s = self.get()) s->requestList();
                             })}));
}

void ShopItemListState::requestList() {
    // While this is set, update() returns before it takes an event, so nothing is handled until
    // onList() clears it.
    requesting_ = true;
    const bool packages = UserDefaultManager::getInstance()->getBoolForKey(KEY_SHOP_POPUP_PACK_DIALOG, false);
    engine::Weak<ShopItemListState> self(this);
    ShopManager::getInstance()->updateShopListAsync(
        [self](int status, int packageId) {
            if (ShopItemListState* s = self.get()) s->onList(status, packageId);
        },
        packages);
}

void ShopItemListState::onList(int status, int packageId) {
    lockScreen(false);
    if (status != 0) {
        // close() sets closing_ before requesting_ is cleared, so update() stays idle on this path
        // while the shop leaves the screen.
        close();
        requesting_ = false;
        return;
    }
    if (HomeScene* home = homeScene()) {
        if (Shop* shop = home->getShop()) shop->hideBoard();
    }
    UserDefaultManager::getInstance()->setIntegerForKey(UserDefaultKeys::KEY_LAST_VIEW_SHOP,
                                                        UserDataManager::getInstance()->getCurrentTimestamp());
    SE::play("se_open", 0.2f);
    buildWindow();
    ready_ = true;
    requesting_ = false;
    // Only a positive id opens a pack. Its state is pushed after the window has been built, so the
    // finished shop lies beneath it.
    if (packageId > 0) {
        if (PackShopState* pack = PackShopState::create(packageId)) StateManager::getInstance()->pushState(pack, nullptr);
    }
    // Looks the box up in rows_ after buildWindow() has loaded and sorted the gem tab, because the
    // event needs the final row index. With jumpBoxId_ 42 found at row 3, a guardian box jump sets
    // event 112 with value 3, the same pair handle() expects from a row. If no row matches, no
    // event is set and the shop simply stays open on its list.
    const auto jump = [this](int kind, int event) {
        for (size_t i = 0; i < rows_.size(); ++i) {
            const auto& r = rows_[i];
            if (r->type != kind) continue;
            const int id = kind == ShopItemListModelStruct::KIND_GUARDIAN_BOX_GEM ? r->shopGuardianBox->getId()
                                                                                  : r->shopLuckyBox->getId();
            if (id == jumpBoxId_) {
                setEvent(event, static_cast<int>(i));
                return;
            }
        }
    };
    if (jumpToGuardianBox_) jump(ShopItemListModelStruct::KIND_GUARDIAN_BOX_GEM, EVENT_GUARDIAN_BOX);
    if (jumpToLuckyBox_) jump(ShopItemListModelStruct::KIND_LUCKY_BOX_GEM, EVENT_LUCKY_BOX);
}

void ShopItemListState::buildWindow() {
    BGM::play("bgm_shop", true, 0.1f);
    window_ = Window::createFullScreen();
    if (window_ == nullptr) return;
    window_->setPosition(engine::Vec2(320.f, 455.f));
    window_->setTag(WINDOW_TAG);
    window_->addLine(760);
    window_->addCloseButtonWithBorder(EVENT_CLOSE);
    addChild(window_, 1);

    // The order is part of the logic: the select callback turns a tab's index into a shop type, so
    // entries must stay in the order of ShopType.
    const struct {
        const char* text;
        const char* icon;
    } tabs[] = {{"txt_by_gem", "image/ui/icon_gem.png"},
                {"txt_shop_gacha_point", "image/ui/icon_ball.png"},
                {"txt_shop_star_point", "image/ui/icon_star.png"},
                {"txt_lottery", "image/ui/lottery_icon.png"}};
    // Widths of the first three tabs, 420 of the bar's 570 units together; the lottery tab is
    // added without a width.
    const int widths[] = {136, 142, 142};
    tabs_ = TabBar::create(570, 75);
    if (tabs_ != nullptr) {
        for (int i = 0; i < 4; ++i) {
            engine::Node* content = engine::Node::create();
            if (engine::Sprite* icon = engine::Sprite::create(AssetPathLookup::getAssetPath(tabs[i].icon))) {
                icon->setPosition(engine::Vec2(0.f, 15.f));
                icon->setScale(0.27f);
                content->addChild(icon);
            }
            if (DefaultLabel* label = DefaultLabel::create(MasterGameTextModel::get(tabs[i].text), 22.f)) {
                label->setPosition(engine::Vec2(0.f, -20.f));
                content->addChild(label);
            }
            if (i < 3) {
                tabs_->addTab(content, widths[i]);
            } else {
                tabs_->addRightTab(content);
            }
        }
        tabs_->setPosition(engine::Vec2(307.f, 822.f));
        // Selected before the callback is registered, so this choice cannot start a reload through
        // it while the scroll view and table do not exist yet. The first load is the explicit call
        // further down.
        tabs_->setSelectedIndex(0);
        engine::Weak<ShopItemListState> self(this);
        tabs_->setOnSelectCallback([self](int index) {
            // Index 0 gives type 1 (gems), 1 gives 2 and 2 gives 3; every other index falls to the
            // lottery, type 4.
            if (ShopItemListState* s = self.get()) s->reload(index >= 0 && index <= 2 ? index + 1 : SHOP_TYPE_LOTTERY);
        });
        window_->addChild(tabs_, 3);
    }

    UserDataManager* users = UserDataManager::getInstance();
    // The values on display are remembered so that update() can notice a later change and count to
    // the new amount.
    shownRankingPoints_ = users->getRankingPoints();
    shownGachaPoints_ = users->getGachaPoints();
    const float right = float(Window::DEFAULT_WINDOW_WIDTH) - 30.f;
    rankingCounter_ = MoneyPanel::create(MoneyPanel::STAR, shownRankingPoints_, 2, false, "");
    if (rankingCounter_ != nullptr) {
        rankingCounter_->setPosition(engine::Vec2(right, 75.f));
        window_->addChild(rankingCounter_);
    }
    gachaCounter_ = MoneyPanel::create(MoneyPanel::BALL, shownGachaPoints_, 2, false, "");
    if (gachaCounter_ != nullptr) {
        gachaCounter_->setPosition(engine::Vec2(right, 35.f));
        window_->addChild(gachaCounter_);
    }

    scroll_ = vantor::FastScrollView::create();
    if (scroll_ != nullptr) {
        const engine::Size size(float(Window::DEFAULT_WINDOW_WIDTH), 664.f);
        scroll_->setAnchorPoint(engine::Vec2(0.f, 0.f));
        scroll_->setPosition(engine::Vec2(0.f, 96.f));
        scroll_->setContentSize(size);
        window_->addChild(scroll_);
        // Taken after the scroll view has its position and size and is inside the window, since
        // the rectangle is meant in scene terms and the table receives it once, at creation.
        const engine::Rect visible = ScrollViewClip::sceneRect(scroll_);
        table_ = ShopItemListTable::create(visible, false);
        if (table_ != nullptr) {
            table_->setPosition(engine::Vec2(0.f, 0.f));
            table_->setScroll(scroll_);
            scroll_->getScrollLayer()->addChild(table_);
        }
    }
    reload(SHOP_TYPE_GEM);
    requesting_ = false;
    // The first reload() stores the fresh scroll layer's position as the gem tab's own, because
    // shopType_ already starts as the gem type. That position may not be the top, so the view is
    // moved there explicitly.
    if (scroll_ != nullptr) scroll_->scrollToTop();
    setWindow(window_);
    AnimIn([] {});
}

// The old tab's position is saved under shopType_ before the table and scroll size change, and
// shopType_ takes the new type only at the end. Reloading the tab already shown therefore saves
// and restores the same place. Row indexes from before the call no longer hold. A type outside 1
// to 4 gives an empty list scrolled to the top, and the next call then saves no position for it.
void ShopItemListState::reload(int type) {
    rows_.clear();
    if (shopType_ >= 1 && shopType_ <= 4 && scroll_ != nullptr) {
        scrollPositions_[shopType_ - 1] = scroll_->getScrollLayer()->getPosition();
    }
    ShopManager* shop = ShopManager::getInstance();
    switch (type) {
        case SHOP_TYPE_GEM:
            rows_ = parseGemShop(shop->getLuckyBoxList(), shop->getGemGuardianBoxList(), shop->getNormalItemList(),
                                 shop->getGuardianItemGemList());
            // The later sort decides and the earlier one breaks ties. Take box A with priority 0,
            // box B with priority 5 and offers with orders 2 and 1: the first sort gives A, B,
            // offer 1, offer 2, and the second moves B to the front and leaves the rest as it was.
            sortByOrder(rows_);
            sortByPriority(rows_);
            break;
        case SHOP_TYPE_GACHA_POINT:
            // The member is a copy of the manager's list, so removing owned headdresses below
            // shortens only this copy. The models themselves are shared.
            gachaOffers_ = shop->getGachaPointItemList();
            rows_ = parseGachaPointShop(gachaOffers_, shop->getGuardianItemGachaList());
            sortByOrder(rows_);
            break;
        case SHOP_TYPE_RANKING_POINT:
            rankingOffers_ = shop->getRankingPointItemList();
            rows_ = parseRankingPointShop(rankingOffers_, shop->getGuardianItemRankingList());
            sortByOrder(rows_);
            break;
        case SHOP_TYPE_LOTTERY:
            rows_ = parseLotteryShop(shop->getLotteryLuckyBoxList(), shop->getLotteryGuardianBoxList());
            sortByPriority(rows_);
            break;
        default:
            break;
    }
    if (table_ != nullptr && scroll_ != nullptr) {
        // The table must be rebuilt before its height is read for the scroll size, and the scroll
        // size must be set before a position is restored, or the move would be measured against
        // the previous tab's length.
        table_->setModel(rows_);
        table_->reload();
        scroll_->setScrollSize(engine::Size(scroll_->getContentSize().width, table_->getContentSize().height));
        const bool known = type >= 1 && type <= 4;
        const engine::Vec2 saved = known ? scrollPositions_[type - 1] : engine::Vec2(1.f, 1.f);
        // An exact float comparison is enough here, as the marker is stored as the literal 1 and
        // not calculated.
        if (saved.x == 1.f && saved.y == 1.f) {
            scroll_->scrollToTop();
        } else {
            scroll_->scrollToPoint(saved, false);
        }
    }
    shopType_ = type;
}

std::shared_ptr<ShopItemListModelStruct> ShopItemListState::row(int index) const {
    // An index outside the list gives null, which covers an event whose row went away in a reload
    // to a shorter list.
    if (index < 0 || index >= static_cast<int>(rows_.size())) return nullptr;
    return rows_[static_cast<size_t>(index)];
}

// Runs once; closing_ is never reset, so a second close event cannot pop another state. The pop is
// handed to exactly one animation: to the camera's zoom out when there is a home scene, else to
// the window's own closing animation. It captures nothing, so it does not depend on this object
// still being alive.
void ShopItemListState::close() {
    if (closing_) return;
    closing_ = true;
    auto pop = [] { StateManager::getInstance()->popState(); };
    if (HomeScene* home = homeScene()) {
        home->zoomOutRunIn(pop, false);
        AnimOut([] {});
    } else {
        AnimOut(pop);
    }
}

void ShopItemListState::update(float dt) {
    State::update(dt);
    // Checked before popEvent(), so an event that arrives during a request is not taken here and
    // lost.
    if (requesting_ || closing_) return;
    const StateEvent event = popEvent();
    // Handled ahead of the ready_ test, so closing does not depend on a loaded list. Any other
    // event taken before the shop is ready is dropped.
    if (event.event == EVENT_CLOSE) {
        close();
        return;
    }
    if (!ready_) return;
    UserDataManager* users = UserDataManager::getInstance();
    // Points can change while a dialog opened from here is at work, so the totals are compared on
    // each update and the counter runs only when they differ.
    if (users->getRankingPoints() != shownRankingPoints_) {
        shownRankingPoints_ = users->getRankingPoints();
        if (rankingCounter_ != nullptr) rankingCounter_->countTo(shownRankingPoints_);
    }
    if (users->getGachaPoints() != shownGachaPoints_) {
        shownGachaPoints_ = users->getGachaPoints();
        if (gachaCounter_ != nullptr) gachaCounter_->countTo(shownGachaPoints_);
    }
    if (event.event != 0) handle(event);
}

void ShopItemListState::handle(StateEvent event) {
    // Holds its own reference to the row, so the row stays valid to the end of the call even if
    // rows_ is refilled meanwhile.
    const auto r = row(event.value);
    if (r == nullptr) return;
    SE::play("se_click", 0.3f);
    StateManager* states = StateManager::getInstance();
    engine::Weak<ShopItemListState> self(this);
    // Makes a callback for pushState() that reloads a fixed tab and ignores the event it is given.
    // The type is copied into it, so it does not follow later changes of shopType_.
    const auto reloadTab = [self](int type) {
        return [self, type](StateEvent) {
            if (ShopItemListState* s = self.get()) s->reload(type);
        };
    };
    // Level 0 or less leaves the created item's level as it is; point offers pass 0 for that
    // reason. The touch is reset first because the sheet opens over a list that may still be
    // tracking the finger.
    const auto detail = [this, states](int itemId, int level) {
        if (scroll_ != nullptr) scroll_->resetTouch();
        auto item = MasterItemModel::create(itemId);
        if (item == nullptr) return;
        if (level > 0) item->setLevel(level);
        if (ItemDetailDialog* sheet = ItemDetailDialog::create(item, false)) states->pushState(sheet, nullptr);
    };
    switch (event.event) {
        case EVENT_LUCKY_BOX:
        case EVENT_LOTTERY_LUCKY_BOX:
            if (r->shopLuckyBox == nullptr) return;
            if (LuckyBoxDialog* draw = LuckyBoxDialog::create(r->shopLuckyBox)) {
                // A lottery draw reloads its tab on return, while a draw from the gem tab passes
                // an empty callback and leaves the rows alone.
                states->pushState(draw, event.event == EVENT_LOTTERY_LUCKY_BOX ? reloadTab(SHOP_TYPE_LOTTERY) : State::Callback());
            }
            break;
        case EVENT_BUY_GEM:
            if (r->shopItemNormal == nullptr) return;
            if (ShopItemBuyDialog* buy = ShopItemBuyDialog::create(r->shopItemNormal)) states->pushState(buy, nullptr);
            break;
        case EVENT_BUY_RANKING:
        case EVENT_BUY_GACHA:
            if (r->shopItemPoint == nullptr) return;
            if (ShopItemBuyDialog* buy = ShopItemBuyDialog::create(r->shopItemPoint)) {
                // The reload runs the offers through parsePointShop() again, so a headdress that
                // is registered as owned by then drops out of the list.
                states->pushState(buy, reloadTab(event.event == EVENT_BUY_RANKING ? SHOP_TYPE_RANKING_POINT : SHOP_TYPE_GACHA_POINT));
            }
            break;
        case EVENT_DETAIL_GEM:
            if (r->shopItemNormal != nullptr) detail(r->shopItemNormal->getItemId(), r->shopItemNormal->getLevel());
            break;
        case EVENT_DETAIL_RANKING:
        case EVENT_DETAIL_GACHA:
            if (r->shopItemPoint != nullptr) detail(r->shopItemPoint->getItemId(), 0);
            break;
        case EVENT_GUARDIAN_BOX:
            if (r->shopGuardianBox == nullptr) return;
            if (GuardianSummonDialog* draw = GuardianSummonDialog::create(r->shopGuardianBox)) {
                states->pushState(draw, [self](StateEvent) {
                    ShopItemListState* s = self.get();
                    // Reloads whichever tab is shown when the draw returns, not a fixed one, and
                    // skips it when a request is running or the window has not been built.
                    if (s != nullptr && !s->requesting_ && s->ready_) s->reload(s->shopType_);
                });
            }
            break;
        case EVENT_GUARDIAN_DETAIL:
            if (r->shopItemGuardian == nullptr) return;
            if (scroll_ != nullptr) scroll_->resetTouch();
            ShopGuardianBuyDialog::pushGuardianSheet(r->shopItemGuardian->getCharacterId());
            break;
        case EVENT_BUY_GUARDIAN:
            if (r->shopItemGuardian == nullptr) return;
            // One event serves guardians sold for gems, gacha points and ranking points, so the
            // row's kind is passed along to tell the dialog which of them it is.
            if (ShopGuardianBuyDialog* buy = ShopGuardianBuyDialog::create(r->shopItemGuardian, r->type)) {
                states->pushState(buy, nullptr);
            }
            break;
        default:
            break;
    }
}

}  // namespace tovra
