/*
 * Turns a list of user item ids into a sale the player can accept or refuse. init keeps the items
 * still owned, sums their prices and has MultiSellConfirmFrame lay out the dialog; update then
 * routes the yes, no and long-press events. Yes leads, through an extra question for rare items,
 * to sell, which sends the ids and closes with the outcome. The items and both totals are filled
 * once in init, so the amounts shown belong to the ids sent.
 */
#include "screen/items/MultiSellConfirmDialog.h"

#include <algorithm>

#include "Classes/Util/Converter.h"
#include "app/ColorCode.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/ItemDetailDialog.h"
#include "screen/items/ItemHorizontalListCell.h"
#include "screen/items/ItemHorizontalListTable.h"
#include "screen/items/MultiSellConfirmFrame.h"
#include "ui/CircleButton.h"
#include "ui/ConfirmDialog.h"
#include "ui/DefaultLabel.h"
#include "ui/Dialog.h"
#include "ui/FastScrollView.h"
#include "ui/MoneyPanel.h"
#include "ui/Window.h"
#include "ui/WindowFactory.h"
#include "ui/ScrollViewClip.h"

namespace tovra {

namespace {

// Ascending numeric order of non-negative decimal texts of any length ("9" before "10").
bool numericLess(const std::string& a, const std::string& b) {
    // Length decides first, which matches numeric order as long as the texts have no leading
    // zeros: "98" precedes "105" by length, while "12" and "15" are settled by the text
    // comparison.
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

}  // namespace

MultiSellConfirmDialog* MultiSellConfirmDialog::create(const std::set<int>& ids) {
    std::vector<std::string> texts;
    for (int id : ids) texts.push_back(std::to_string(id));
    return create(texts);
}

MultiSellConfirmDialog* MultiSellConfirmDialog::create(const std::vector<std::string>& userItemIds) {
    return engine::twoPhaseCreate(new MultiSellConfirmDialog(),
                                  [&](MultiSellConfirmDialog* d) { return d->init(userItemIds); });
}

bool MultiSellConfirmDialog::init(std::vector<std::string> ids) {
    if (!State::initDialog(true)) {
        return false;
    }
    std::sort(ids.begin(), ids.end(), numericLess);
    // unique drops only neighbouring duplicates, so the sort has to come first: 10, 9, 10 becomes
    // 9, 10. A repeated id would otherwise be priced and sent twice.
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    UserDataManager* users = UserDataManager::getInstance();
    for (const std::string& id : ids) {
        std::shared_ptr<UserItemModel> item = users->getUserItem(id);
        if (item == nullptr) {
            continue;  // sold or gone meanwhile: neither counted nor sent
        }
        const std::shared_ptr<MasterItemModel> master = MasterItemModel::create(item);
        sellingCoins += master->getSellingCoins();
        sellingGachaPoints += master->getSellingGachaPoints();
        items.push_back(std::move(item));
    }

    MultiSellConfirmFrame::Parts frame;
    const bool built = MultiSellConfirmFrame::build(this, MasterGameTextModel::get("txt_multi_sell_confirm"), EVENT_YES,
                                                    EVENT_NO, sellingCoins, sellingGachaPoints, frame);
    window = frame.window;
    coinCounter = frame.coins;
    pointCounter = frame.points;
    noButton = frame.no;
    yesButton = frame.yes;
    scrollView = frame.stripView;
    strip = ItemHorizontalListTable::create();
    // A failed build can leave the scroll view null, so this test has to stand before the first
    // use of it.
    if (!built || strip == nullptr) {
        return false;
    }
    strip->setPosition(engine::Vec2(0.f, 0.f));
    strip->setScroll(scrollView);
    strip->setClippingArea(ScrollViewClip::sceneRect(scrollView));
    strip->prepare();
    scrollView->getScrollLayer()->addChild(strip);
    strip->setModel(items);
    // The width follows the items kept rather than the ids asked for, so ids that were dropped
    // leave no blank cells.
    scrollView->setScrollSize(engine::Size(ItemHorizontalListTable::CELL_WIDTH * float(items.size()), 160.f));
    scrollView->getScrollLayer()->setPosition(engine::Vec2(0.f, 0.f));
    AnimIn(nullptr);
    return true;
}

void MultiSellConfirmDialog::update(float dt) {
    (void)dt;
    const StateEvent pending = popEvent();
    switch (pending.event) {
    case EVENT_NO:
        // While the request runs, neither button event has an effect, so a cancel cannot be
        // reported for a sale already sent.
        if (!selling) close(false);
        break;
    case EVENT_YES:
        if (!selling) onYes();
        break;
    case ItemHorizontalListCell::EVENT_LONG_PRESS: openDetail(pending.value); break;
    default: break;
    }
}

void MultiSellConfirmDialog::onYes() {
    const bool rare = std::any_of(items.begin(), items.end(), [](const auto& item) { return item->getRarity() >= 3; });
    if (!rare) {
        sell();
        return;
    }
    // The answer arrives later from another state, so this dialog is held weakly and nothing is
    // sold if it has gone by then.
    engine::Weak<MultiSellConfirmDialog> self(this);
    MultiSellConfirmFrame::confirmRare("txt_warning_item_rare_contains", [self] {
        if (self) self->sell();
    });
}

void MultiSellConfirmDialog::sell() {
    // Repeats the test from update because the rare-item answer calls this method directly.
    if (selling) {
        return;
    }
    if (items.empty()) {
        close(false);  // nothing the player still owns is left to sell
        return;
    }
    // Stays set for the rest of the dialog's life, as either answer closes it. close also reads it
    // to know that the buttons have already been animated out.
    selling = true;
    std::vector<std::string> ids;
    for (const auto& item : items) ids.push_back(item->getUserItemId());
    lockScreen(true);
    yesButton->animOut();
    noButton->animOut();
    engine::Weak<MultiSellConfirmDialog> self(this);
    UserDataManager::getInstance()->sellItemsAsync(ids, sellingCoins, [self](int status) {
        MultiSellConfirmDialog* dialog = self.get();
        if (dialog == nullptr) {
            return;
        }
        dialog->lockScreen(false);
        dialog->close(status == 0);
    });
}

void MultiSellConfirmDialog::close(bool sold) {
    if (!sold && !selling) {
        yesButton->animOut();
        noButton->animOut();
    }
    AnimOut([this, sold] {
        if (sold) {
            // The event must be set before the pop, since it is what the opener receives.
            setEvent(EVENT_SOLD, 0);
        }
        StateManager::getInstance()->popState();
    });
}

void MultiSellConfirmDialog::openDetail(int value) {
    // Only an item of this sale can be inspected; a value naming no single one is ignored.
    std::shared_ptr<UserItemModel> found;
    // The search goes on after the first hit to find out whether a second id converts to the same
    // int; in that case nothing is opened rather than possibly the wrong item.
    for (const auto& item : items) {
        if (Converter::toInt(item->getUserItemId()) != value) continue;
        if (found != nullptr) return;
        found = item;
    }
    // Ownership is looked up again because the item may have gone since init.
    std::shared_ptr<UserItemModel> owned =
        found != nullptr ? UserDataManager::getInstance()->getUserItem(found->getUserItemId()) : nullptr;
    if (owned == nullptr) {
        return;
    }
    if (ItemDetailDialog* detail = ItemDetailDialog::create(owned)) {
        StateManager::getInstance()->pushState(detail, [](StateEvent) {});
    }
}

}  // namespace tovra
