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
#include "ui/CircleButton.h"
#include "ui/ConfirmDialog.h"
#include "ui/DefaultLabel.h"
#include "ui/Dialog.h"
#include "ui/FastScrollView.h"
#include "ui/MoneyPanel.h"
#include "ui/Window.h"
#include "ui/WindowFactory.h"

namespace tovra {

namespace {

// Ascending numeric order of non-negative decimal texts of any length ("9" before "10").
bool numericLess(const std::string& a, const std::string& b) {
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

    window = WindowFactory::createGrayWindow(engine::Size(612.f, 340.f));
    if (window == nullptr) {
        return false;
    }
    window->setPosition(engine::Vec2(320.f, 458.f));
    for (int y : {270, 90}) {
        if (engine::Node* line = WindowFactory::createLine(y)) window->addChild(line);
    }
    if (DefaultLabel* text = DefaultLabel::create(MasterGameTextModel::get("txt_multi_sell_confirm"), 28.f)) {
        text->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        text->setPosition(engine::Vec2(20.f, 300.f));
        window->addChild(text);
    }
    coinCounter = MoneyPanel::create(MoneyPanel::COIN, 0, MoneyPanel::CENTER, true, "");
    pointCounter = MoneyPanel::create(MoneyPanel::BALL, 0, MoneyPanel::CENTER, true, "");
    if (coinCounter == nullptr || pointCounter == nullptr) {
        return false;
    }
    coinCounter->setMoney(sellingCoins);
    pointCounter->setMoney(sellingGachaPoints);
    coinCounter->setPosition(engine::Vec2(170.f, 50.f));
    pointCounter->setPosition(engine::Vec2(410.f, 50.f));
    window->addChild(coinCounter);
    window->addChild(pointCounter);

    noButton = CircleButton::create(CircleButton::NO, EVENT_NO);
    yesButton = CircleButton::create(CircleButton::YES, EVENT_YES);
    if (noButton == nullptr || yesButton == nullptr) {
        return false;
    }
    noButton->setPosition(engine::Vec2(220.f, 150.f));
    yesButton->setPosition(engine::Vec2(420.f, 150.f));
    addChild(noButton, 1);
    addChild(yesButton, 1);
    noButton->animIn();
    yesButton->animIn();

    scrollView = vantor::FastScrollView::create();
    strip = ItemHorizontalListTable::create();
    if (scrollView == nullptr || strip == nullptr) {
        return false;
    }
    scrollView->setScrollDirection(1);
    scrollView->setAnchorPoint(engine::Vec2(0.f, 0.f));
    scrollView->setPosition(engine::Vec2(3.f, 90.f));
    scrollView->setContentSize(engine::Size(float(Window::DEFAULT_WINDOW_WIDTH) - 6.f, 160.f));
    window->addChild(scrollView);
    strip->setPosition(engine::Vec2(0.f, 0.f));
    strip->setScroll(scrollView);
    strip->prepare();
    scrollView->getScrollLayer()->addChild(strip);
    strip->setModel(items);
    scrollView->setScrollSize(engine::Size(ItemHorizontalListTable::CELL_WIDTH * float(items.size()), 160.f));
    scrollView->getScrollLayer()->setPosition(engine::Vec2(0.f, 0.f));

    addChild(window, 0);
    setWindow(window);
    AnimIn(nullptr);
    return true;
}

void MultiSellConfirmDialog::update(float dt) {
    (void)dt;
    const StateEvent pending = popEvent();
    switch (pending.event) {
    case EVENT_NO:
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
    ConfirmDialog* confirm = ConfirmDialog::create("", true, GRAVITY_DEFAULT);
    if (confirm == nullptr) {
        return;
    }
    confirm->getDialog()->addText(MasterGameTextModel::get("txt_warning_item_rare_contains"), ColorCode::RED);
    confirm->getDialog()->addText(MasterGameTextModel::get("txt_multisell_confirm"));
    engine::Weak<MultiSellConfirmDialog> self(this);
    StateManager::getInstance()->pushState(confirm, [self](StateEvent answer) {
        if (answer.event == ConfirmDialog::EVENT_CONFIRM_YES && self) {
            self->sell();
        }
    });
}

void MultiSellConfirmDialog::sell() {
    if (selling) {
        return;
    }
    if (items.empty()) {
        close(false);  // nothing the player still owns is left to sell
        return;
    }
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
            setEvent(EVENT_SOLD, 0);
        }
        StateManager::getInstance()->popState();
    });
}

void MultiSellConfirmDialog::openDetail(int value) {
    // Only an item of this sale can be inspected; a value naming no single one is ignored.
    std::shared_ptr<UserItemModel> found;
    for (const auto& item : items) {
        if (Converter::toInt(item->getUserItemId()) != value) continue;
        if (found != nullptr) return;
        found = item;
    }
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
