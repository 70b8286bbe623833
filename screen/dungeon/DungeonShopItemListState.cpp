/*
 * Shows the dungeon shop's goods in a scrolling window and turns taps on the rows into dialogs.
 * create runs init, which builds the window and an empty scroll view; parseShopItems needs that
 * view to add its rows. A tap comes back as an event with no more than an index, so buy and
 * showDetail fetch the offer again through offerAt when update takes the event. The rows must
 * therefore be filled from the lists ShopManager holds, in the same order.
 */
#include "screen/dungeon/DungeonShopItemListState.h"

#include "Classes/Util/TemplateModel.h"
#include "app/Config.h"
#include "app/SE.h"
#include "app/SceneBase.h"
#include "app/StateManager.h"
#include "manager/DungeonManager.h"
#include "master/MasterDungeonShopItemModel.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/ItemDetailDialog.h"
#include "screen/shop/ShopItemBuyDialog.h"
#include "screen/shop/ShopItemListCell.h"
#include "screen/shop/ShopItemListModelStruct.h"
#include "screen/shop/ShopManager.h"
#include "ui/FastScrollView.h"
#include "ui/MessageDialog.h"
#include "ui/Window.h"
#include "ui/ScrollViewClip.h"

namespace tovra {

namespace {
constexpr int kRowHeight = ShopItemListCell::ITEM_HEIGHT;

// The list is read afresh at each tap, and an index that no longer fits gives null instead of a
// wrong element. The sign is tested before the cast, since -1 as a size_t would be a huge number.
// The returned shared_ptr keeps the offer alive even if the manager's list is replaced.
std::shared_ptr<MasterDungeonShopItemModel> offerAt(bool daily, int index) {
    const auto offers =
        daily ? ShopManager::getInstance()->getDungeonDailyItemList() : ShopManager::getInstance()->getDungeonNormalItemList();
    if (index < 0 || index >= static_cast<int>(offers.size())) return nullptr;
    return offers[static_cast<std::size_t>(index)];
}

// The master item is looked up by id and then given the offer's level; null when there is no such
// item.
std::shared_ptr<MasterItemModel> masterOf(const MasterDungeonShopItemModel& offer) {
    auto item = MasterItemModel::create(offer.getItemId());
    if (item) item->setLevel(offer.getLevel());
    return item;
}
}  // namespace

DungeonShopItemListState* DungeonShopItemListState::create() {
    return engine::twoPhaseCreate(new DungeonShopItemListState(), [](DungeonShopItemListState* s) { return s->init(); });
}

// A list without offers adds neither rows nor header. With 3 daily and 2 normal offers the height
// is 5 * kRowHeight + 72; with 3 daily and none normal it is 3 * kRowHeight + 36.
int DungeonShopItemListState::contentHeight(std::size_t dailyCount, std::size_t normalCount) {
    int height = 0;
    if (dailyCount > 0) height = static_cast<int>(dailyCount) * kRowHeight + SECTION_HEADER_HEIGHT;
    if (normalCount > 0) height += SECTION_HEADER_HEIGHT + static_cast<int>(normalCount) * kRowHeight;
    return height;
}

bool DungeonShopItemListState::init() {
    if (!initView(false)) return false;
    SE::play("se_open", 0.2f);
    listWindow = Window::createFullScreen();
    if (!listWindow) return false;
    listWindow->setPosition(engine::Vec2(320.f, 455.f));
    listWindow->setTextHeader(MasterGameTextModel::get("txt_title_dungeon_shop"), Window::CENTER, true);
    listWindow->addCloseButtonWithBorder(EVENT_CLOSE);
    addChild(listWindow);

    scrollView = vantor::FastScrollView::create();
    if (!scrollView) return false;
    scrollView->setAnchorPoint(engine::Vec2(0.f, 0.f));
    scrollView->setPosition(engine::Vec2(0.f, 96.f));
    scrollView->setContentSize(engine::Size(Window::DEFAULT_WINDOW_WIDTH, Window::DEFAULT_WINDOW_HEIGHT - 156));
    listWindow->addChild(scrollView);
    scrollView->scrollToTop();

    setWindow(listWindow);
    AnimIn(nullptr);
    return true;
}

// Needs a successful init, as scrollView is used unchecked. Rows are only added, so a second call
// would lay a second set over the first.
void DungeonShopItemListState::parseShopItems(Offers& daily, Offers& normal) {
    const int height = contentHeight(daily.size(), normal.size());
    scrollView->setScrollSize(engine::Size(Window::DEFAULT_WINDOW_WIDTH, static_cast<float>(height)));
    scrollView->scrollToTop();
    const engine::Rect visible = ScrollViewClip::sceneRect(scrollView);
    float y = static_cast<float>(height);
    auto place = [&](const Offers& offers, int kind) {
        for (std::size_t i = 0; i < offers.size(); ++i) {
            if (!offers[i]) continue;
            ShopItemListCell* cell = ShopItemListCell::create(visible);
            if (!cell) continue;
            auto row = std::make_shared<ShopItemListModelStruct>();
            row->dungeonShopItem = offers[i];
            row->type = kind;
            // The index is the offer's place in its own list, counted with null entries included,
            // so a skipped null does not shift the indices that offerAt looks up later.
            cell->setModel(row, static_cast<int>(i));
            y -= kRowHeight;
            cell->setPosition(engine::Vec2(0.f, y));
            scrollView->getScrollLayer()->addChild(cell);
        }
    };
    place(daily, KIND_DAILY);
    place(normal, KIND_NORMAL);
}

// The limit itself counts as full: with DUNGEON_ITEM_SIZE items carried the answer is already
// true. It is also true when the message cannot be made, so buy stops either way.
bool DungeonShopItemListState::showItemMaxDialog() {
    if (static_cast<int>(DungeonManager::getInstance()->getItems().size()) < Config::DUNGEON_ITEM_SIZE) return false;
    const auto text = TemplateModel::create(MasterGameTextModel::get("txt_item_over"));
    if (auto* message = MessageDialog::create(text->toString(), true, GRAVITY_DEFAULT))
        StateManager::getInstance()->pushState(message, nullptr);
    return true;
}

void DungeonShopItemListState::buy(bool daily, int index) {
    SE::play("se_click", 0.3f);
    if (showItemMaxDialog()) return;
    auto offer = offerAt(daily, index);
    if (!offer) return;
    if (auto* dialog = ShopItemBuyDialog::create(offer)) StateManager::getInstance()->pushState(dialog, nullptr);
}

void DungeonShopItemListState::showDetail(bool daily, int index) {
    scrollView->resetTouch();
    SE::play("se_click", 0.3f);
    auto offer = offerAt(daily, index);
    if (!offer) return;
    if (auto* detail = ItemDetailDialog::create(masterOf(*offer), false))
        StateManager::getInstance()->pushState(detail, nullptr);
}

void DungeonShopItemListState::update(float dt) {
    State::update(dt);
    const StateEvent pending = popEvent();
    switch (pending.event) {
    case EVENT_CLOSE:
        // A second close event during the closing animation is dropped; otherwise popState would
        // run twice and take the state below as well.
        if (closing) break;
        closing = true;
        AnimOut([] { StateManager::getInstance()->popState(); });
        break;
    case EVENT_BUY_DAILY: buy(true, pending.value); break;
    case EVENT_BUY_NORMAL: buy(false, pending.value); break;
    case EVENT_DETAIL_DAILY: showDetail(true, pending.value); break;
    case EVENT_DETAIL_NORMAL: showDetail(false, pending.value); break;
    default: break;
    }
}

}  // namespace tovra
