/*
 * Shows the contents of a lucky box as one scrolling list and turns taps into state events. init
 * flattens the box's two id lists into rows with rowsOf, hands them to the table inside the scroll
 * view, and adds a banner block to the same table when the box has a url. Row taps are posted to
 * the current state, and update pops one event per call and opens the detail, opens the page or
 * closes. Sizes flow one way: the rows fix the table's height, the banner is placed from that
 * height, and the scroll range is taken from it last.
 */
#include "screen/guardians/LuckyBoxItemListDialog.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/SceneBase.h"
#include "app/StateManager.h"
#include "master/MasterBoxButtonModel.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "model/ShopLuckyBoxModel.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/guardians/BoxPageLink.h"
#include "screen/guardians/LuckyBoxItemListStruct.h"
#include "screen/guardians/LuckyBoxItemListTable.h"
#include "screen/items/ItemDetailDialog.h"
#include "ui/AsyncSpriteHandler.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/LineSprite.h"
#include "ui/MessageButton.h"
#include "ui/Window.h"
#include "ui/ScrollViewClip.h"

namespace tovra {

namespace {

constexpr int kPromotionBanner = 2;
constexpr int kCacheKept = 1;
// The view sits at y 96, so its top edge is at 96 + 694 = 790, the same value init passes to
// addLine; change the three together.
constexpr float kListHeight = 694.f;

// Fills the header template: #1# takes the draw button's repeat count and #2# the number of items
// in the group. A button id without a master record still gives a header, with 0 for #1#.
std::string groupHeader(int boxButtonId, size_t count) {
    const auto record = MasterBoxButtonModel::create(boxButtonId);
    auto text = TemplateModel::create(MasterGameTextModel::get("txt_gacha_detail_header"));
    text->assign("#1#", record != nullptr ? record->getRepeatCount() : 0);
    text->assign("#2#", static_cast<int>(count));
    return text->toString();
}

}  // namespace

LuckyBoxItemListDialog* LuckyBoxItemListDialog::create(const std::string& boxName,
                                                       const std::shared_ptr<ShopLuckyBoxModel>& box) {
    return engine::twoPhaseCreate(new LuckyBoxItemListDialog(),
                                  [&](LuckyBoxItemListDialog* d) { return d->init(boxName, box); });
}

// Flattens both lists into one, keeping the order within each. With 3 items in the first and 2 in
// the second, rows 0 and 3 carry headers with the counts 3 and 2. If either list is empty no row
// gets a header, and if both are empty the result is empty.
std::vector<std::shared_ptr<LuckyBoxItemListStruct>> LuckyBoxItemListDialog::rowsOf(const ShopLuckyBoxModel& box) {
    const std::vector<std::int32_t> first = box.getBox1items();
    const std::vector<std::int32_t> second = box.getBox2items();
    const bool grouped = !first.empty() && !second.empty();
    std::vector<std::shared_ptr<LuckyBoxItemListStruct>> rows;
    const auto add = [&](const std::vector<std::int32_t>& items, int buttonId) {
        for (size_t i = 0; i < items.size(); ++i) {
            auto row = std::make_shared<LuckyBoxItemListStruct>();
            row->itemId = items[i];
            if (grouped && i == 0) {
                row->header = true;
                row->headerText = groupHeader(buttonId, items.size());
            }
            rows.push_back(row);
        }
    };
    add(first, box.getBoxButtonId1());
    add(second, box.getBoxButtonId2());
    return rows;
}

// Returns false on a null box before any dialog set-up runs, and again when the window, the scroll
// view or the table can't be created. A missing caption is tolerated.
bool LuckyBoxItemListDialog::init(const std::string& boxName, const std::shared_ptr<ShopLuckyBoxModel>& luckyBox) {
    if (luckyBox == nullptr || !initDialog(true)) return false;
    // Stored before the list is built, because buildBanner and update read the box from the
    // member.
    box = luckyBox;
    SE::play("se_open", 0.2f);
    window = Window::createFullScreen();
    if (window == nullptr) return false;
    window->setPosition(engine::Vec2(320.f, 455.f));
    addChild(window);
    setWindow(window);
    window->addCloseButtonWithBorder(EVENT_CLOSE);
    window->setTextHeader(boxName, Window::LEFT, false);
    window->addLine(790);
    if (DefaultLabel* caption = DefaultLabel::create(MasterGameTextModel::get("txt_gacha_gettable"), 24.f)) {
        caption->setColor(ColorCode::GRAY_TEXT);
        caption->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        caption->setPosition(22.f, 815.f);
        window->addChild(caption);
    }

    scrollView = vantor::FastScrollView::create();
    if (scrollView == nullptr) return false;
    scrollView->setAnchorPoint(engine::Vec2(0.f, 0.f));
    scrollView->setPosition(engine::Vec2(0.f, 96.f));
    scrollView->setContentSize(engine::Size(612.f, kListHeight));
    window->addChild(scrollView);
    // Taken once the view has its position, size and parent. The table keeps its own copy, so
    // moving the view later would leave the rows' touch area where it was.
    engine::Rect clip = ScrollViewClip::sceneRect(scrollView);

    table = LuckyBoxItemListTable::create();
    if (table == nullptr) return false;
    table->setClip(clip);
    table->setPosition(engine::Vec2(0.f, 0.f));
    table->setScroll(scrollView);
    scrollView->getScrollLayer()->addChild(table);
    table->prepare();
    // The band is reserved under the same url test that later calls buildBanner. If the two tests
    // differed, the list would show an empty band or put the banner over the first rows.
    if (!box->getUrl().empty()) table->setOffsetTop(BANNER_BAND_HEIGHT);
    table->setModel(rowsOf(*box));
    // Captures nothing and looks up the current state at the time of the tap, so the event goes to
    // whichever state is current then.
    table->setOnTouchCallback([](engine::Node*, std::shared_ptr<LuckyBoxItemListStruct> row) {
        if (row == nullptr) return;
        if (State* current = StateManager::getInstance()->getCurrent()) current->setEvent(EVENT_ITEM_DETAIL, row->itemId);
    });
    // Has to follow setModel, since the banner is positioned from the table's finished height.
    if (!box->getUrl().empty()) buildBanner();
    scrollView->setScrollSize(table->getContentSize());
    scrollView->scrollToTop();
    AnimIn(nullptr);
    return true;
}

// Places the banner from the top of the table downwards, with y growing upwards. For a table 1000
// high the dividing line lies at 1000 - 298 = 702 and the footer node at 732; the text button and
// the banner sit 30 and 90 above that node. The x of 306 is half the 612 wide list.
void LuckyBoxItemListDialog::buildBanner() {
    const float height = table->getContentSize().height;
    engine::Node* footer = engine::Node::create();
    footer->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    footer->setPosition(306.f, height - BANNER_BAND_HEIGHT + 30.f);
    table->addChild(footer);
    bannerButton = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/banner_dummy_m.png"), EVENT_PAGE);
    if (bannerButton != nullptr) {
        bannerButton->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        bannerButton->setScaleAnim(false);
        bannerButton->setPosition(0.f, 90.f);
        footer->addChild(bannerButton);
        // Records the path of the picture now on the button: the placeholder first, then the
        // downloaded one if it arrives.
        bannerTexture = "image/ui/banner_dummy_m.png";
    }
    if (MessageButton* more =
            MessageButton::create(MasterGameTextModel::get("txt_login_bonus_detail"), EVENT_PAGE, engine::Size(360, 70))) {
        more->setPosition(0.f, 30.f);
        footer->addChild(more);
    }
    // The banner and its button scroll with the rows: they take touches only where the list shows.
    ScrollViewClip::clipButtons(footer, table->getClip());
    if (engine::Node* line = LineSprite::createAt(engine::Size(608.f, 2.f), engine::Rgb(96, 96, 96),
                                                  engine::Vec2(304.f, height - BANNER_BAND_HEIGHT))) {
        table->addChild(line);
    }
    // The button is tested here because the reply below sets its texture without checking it
    // again. For other promotion types the placeholder stays.
    if (box->getPromotionType() == kPromotionBanner && bannerButton != nullptr) {
        bannerRequest = AsyncSpriteHandler::create();
        if (bannerRequest == nullptr) return;
        addChild(bannerRequest);
        // The reply may come after the dialog has gone, so it holds a weak reference and does
        // nothing when that is empty. An empty path leaves the placeholder in place.
        engine::Weak<LuckyBoxItemListDialog> self(this);
        bannerRequest->getAsync(box->getPromotionBannerList(), kCacheKept, [self](const std::string& path) {
            LuckyBoxItemListDialog* d = self.get();
            if (d == nullptr || path.empty()) return;
            d->bannerTexture = path;
            d->bannerButton->setTexture(path);
        });
    }
}

void LuckyBoxItemListDialog::onEnter() {
    State::onEnter();
    ready = true;
}

// Cleared before the base class runs its own exit, so the list already counts as not ready during
// it.
void LuckyBoxItemListDialog::onExit() {
    ready = false;
    State::onExit();
}

void LuckyBoxItemListDialog::update(float dt) {
    State::update(dt);
    const StateEvent e = popEvent();
    switch (e.event) {
    case EVENT_CLOSE:
        // closing is never reset, so a second close event during the closing animation can't call
        // popState twice and take away the state underneath as well.
        if (closing) return;
        closing = true;
        SE::play("se_close", 0.2f);
        AnimOut([] { StateManager::getInstance()->popState(); });
        break;
    case EVENT_ITEM_DETAIL:
        // The event has already been popped, so a tap that comes too early is dropped, not kept
        // for later.
        if (!ready) return;
        scrollView->resetTouch();
        SE::play("se_click", 0.3f);
        // When no detail can be created nothing is pushed and the list stays current.
        if (ItemDetailDialog* detail = ItemDetailDialog::create(MasterItemModel::create(e.value), false)) {
            StateManager::getInstance()->pushState(detail, State::Callback());
        }
        break;
    case EVENT_PAGE:
        if (ready) BoxPageLink::open(box->getUrl());
        break;
    default: break;
    }
}

}  // namespace tovra
