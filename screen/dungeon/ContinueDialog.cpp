/*
 * Offers a paid retry and carries it through: init gathers the price and the items at stake and
 * lays out the window, and update then reads the button events this state receives. Paying starts
 * an asynchronous request whose result comes back to onRetried, while giving up animates out and
 * pops. The same event slot also carries the answer to the opener, so update has to put back the
 * answers it pops. The gem total is polled every update, so both the panel and the price check
 * follow a change made elsewhere.
 */
#include "screen/dungeon/ContinueDialog.h"

#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/EventManager.h"
#include "app/StateManager.h"
#include "bridge/tracking/TrackingManager.h"
#include "manager/BattleManager.h"
#include "manager/DungeonManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "master/MasterPriceModel.h"
#include "master/MasterSharedSettingModel.h"
#include "model/PlayerModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/ContinueHorizontalListTable.h"
#include "screen/items/ItemDetailDialog.h"
#include "ui/CircleButton.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/UseGemPanel.h"
#include "ui/Window.h"

namespace tovra {

namespace {

constexpr int kQuadIn = 11;
constexpr int kQuadOut = 12;

// Lists equipment first and carried items after it, which is also the order in the strip. An
// equipped item is judged by ownership alone, with no look at its type.
std::vector<std::shared_ptr<UserItemModel>> itemsAtStakeOfRun()
{
    std::vector<std::shared_ptr<UserItemModel>> items;
    auto* dungeon = DungeonManager::getInstance();
    if (const auto player = dungeon->getPlayer()) {
        for (const auto& [slot, item] : player->getAllEquipments()) {
            (void)slot;
            if (item && !item->getIsUserItem()) items.push_back(item);
        }
    }
    for (const auto& item : dungeon->getItems()) {
        if (!item) continue;
        const int id = item->getMasterItemId();
        // Tickets are settled before the ownership check, so an owned ticket is listed too. Any
        // other item needs a master row, since its type cannot be checked without one.
        if (MasterItemModel::isTicket(id)) {
            items.push_back(item);
            continue;
        }
        const auto row = MasterItemModel::create(id);
        if (!item->getIsUserItem() && row && row->getType() != MasterItemModel::ITEM_TYPE_5) items.push_back(item);
    }
    return items;
}

}  // namespace

ContinueDialog* ContinueDialog::create(ContinueType type)
{
    return engine::twoPhaseCreate(new ContinueDialog(), [&](ContinueDialog* d) { return d->init(type); });
}

bool ContinueDialog::init(ContinueType form)
{
    if (!initDialog(true)) return false;
    type = form;
    // Read once, so the button, the check in update and the retry request all use the same price.
    payingGems = MasterPriceModel::get("continue_gem_cost");
    itemsAtStake = itemsAtStakeOfRun();
    const bool withItems = !itemsAtStake.empty();

    // The tall window has room for a second text and the item strip, the low one for a single
    // line.
    const float height = withItems ? 262.f : 72.f;
    dialogWindow = Window::create(engine::Size(Window::DEFAULT_WINDOW_WIDTH, height));
    dialogWindow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    dialogWindow->setPosition(engine::Vec2(320.f, 455.f));

    giveUpButton = CircleButton::create(1, EVENT_GIVE_UP);
    giveUpButton->setPosition(engine::Vec2(224.f, 233.f));
    giveUpButton->setTag(TAG_GIVE_UP);
    addChild(giveUpButton);
    giveUpButton->runAction(giveUpButton->getInAction());
    payButton = CircleButton::create(5, EVENT_PAY, payingGems, true);
    payButton->setPosition(engine::Vec2(416.f, 233.f));
    payButton->setTag(TAG_PAY);
    addChild(payButton);
    payButton->runAction(payButton->getInAction());

    shownGems = UserDataManager::getInstance()->getTotalGems();
    gemPanel = UseGemPanel::create();
    // Starts right of the layout, which is centred on x 320, and waits there until the AnimIn
    // callback slides it to 600. It stands 40 above the window's top edge: 455 + 131 + 40 = 626
    // with items, 455 + 36 + 40 = 531 without.
    gemPanel->setPosition(engine::Vec2(960.f, dialogWindow->getPosition().y + height * 0.5f + 40.f));
    gemPanel->setGem(shownGems, false);
    gemPanel->setTag(TAG_GEMS);
    addChild(gemPanel);

    scrollView = vantor::FastScrollView::create();
    scrollView->setScrollDirection(1);
    scrollView->setAnchorPoint(engine::Vec2(0.f, 0.f));
    scrollView->setPosition(engine::Vec2(3.f, 0.f));
    itemTable = ContinueHorizontalListTable::create();
    itemTable->setPosition(engine::Vec2(0.f, 0.f));
    itemTable->setScroll(scrollView);
    itemTable->prepare();
    scrollView->getScrollLayer()->addChild(itemTable);
    // The strip starts at x 3 and is 6 narrower than the window, which leaves 3 free on each side.
    scrollView->setContentSize(engine::Size(Window::DEFAULT_WINDOW_WIDTH - 6.f, itemTable->getItemHeight(0)));
    itemTable->setModel(itemsAtStake);
    // The scroll width is one item's width times the count, so 7 items of width 100 make 700.
    scrollView->setScrollSize(engine::Size(itemTable->getItemWidth() * static_cast<float>(itemsAtStake.size()),
                                           itemTable->getItemHeight(0)));
    scrollView->scrollToTop();

    std::string first;
    std::string second;
    switch (type) {
    case CONTINUE_TYPE_TURN: {
        auto text = TemplateModel::create(MasterGameTextModel::get("txt_recover_turn"));
        // The same setting is given to plusTurn after a successful retry, so the number promised
        // here is the number added.
        text->assign("#1#", MasterSharedSettingModel::get("retry_add_turn"));
        first = text->toString();
        second = MasterGameTextModel::get("txt_continue_turn");
        break;
    }
    case CONTINUE_TYPE_BOSS:
        first = MasterGameTextModel::get("txt_gem_recovery");
        second = MasterGameTextModel::get("txt_continue_boss");
        break;
    default:
        first = MasterGameTextModel::get("txt_continue_floor");
        second = MasterGameTextModel::get("txt_continue_floor_lost_item");
        break;
    }
    auto* firstLabel = DefaultLabel::create(first, 28.f);
    firstLabel->setColor(ColorCode::TEXT);
    // The second text and the strip join the window just when something is at stake. The fade-in
    // further down depends on the same condition and must keep doing so.
    if (withItems) {
        firstLabel->setPosition(engine::Vec2(302.f, 226.f));
        auto* secondLabel = DefaultLabel::create(second, 24.f);
        secondLabel->setColor(ColorCode::GRAY_TEXT);
        secondLabel->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        secondLabel->setPosition(engine::Vec2(10.f, 178.f));
        dialogWindow->addChild(secondLabel);
        dialogWindow->addChild(scrollView);
        dialogWindow->addLine(152);
    } else {
        firstLabel->setPosition(engine::Vec2(302.f, 33.f));
    }
    dialogWindow->addChild(firstLabel);
    addChild(dialogWindow);
    setWindow(dialogWindow);
    if (withItems) {
        scrollView->setOpacity(0);
        scrollView->runAction(Between::to(scrollView, "alpha:1", 0.7f, kQuadIn));
    }
    AnimIn([this] { gemPanel->runAction(Between::tween(gemPanel, "x:600", "x:960", 0.3f, kQuadOut)); });
    return true;
}

void ContinueDialog::buttonsOut()
{
    giveUpButton->runAction(giveUpButton->getOutAction());
    payButton->runAction(payButton->getOutAction());
}

void ContinueDialog::update(float dt)
{
    State::update(dt);
    auto* users = UserDataManager::getInstance();
    if (users->getTotalGems() != shownGems) {
        shownGems = users->getTotalGems();
        gemPanel->setGem(shownGems, true);
    }
    // popEvent takes the event out of this state, so whatever is not handled below is gone unless
    // it is set again.
    const auto pending = popEvent();
    switch (pending.event) {
    case EVENT_PAY:
        // Compared with the current total, not with the figure shown; a player holding exactly the
        // price can pay.
        if (users->getTotalGems() >= payingGems) {
            // Switched off before the request leaves, so that a second tap does not start another
            // retry while the answer is awaited.
            giveUpButton->setOperable(false);
            payButton->setOperable(false);
            buttonsOut();
            AnimOut(nullptr);
            // The callback uses this dialog, so the dialog must stay on the state stack until the
            // result arrives; onRetried is what pops it on success.
            DungeonManager::getInstance()->retryAsync(getPayingGems(), getType(), [this](int status) { onRetried(status); });
        } else {
            EventManager::getInstance()->setEvent(GEM_PURCHASE_EVENT, 0);
        }
        break;
    case EVENT_GIVE_UP:
        buttonsOut();
        gemPanel->runAction(engine::act::fadeOut(0.2f));
        AnimOut([this] {
            // Chosen by the battle running when the exit ends, not by the dialog's own form.
            setEvent(BattleManager::getInstance()->isBossBattle() ? ANSWER_REFUSED_BOSS : ANSWER_REFUSED, 0);
            StateManager::getInstance()->popState();
        });
        break;
    case EVENT_ITEM:
        if (auto* detail = ItemDetailDialog::create(MasterItemModel::create(pending.value), false))
            StateManager::getInstance()->pushState(detail, nullptr);
        break;
    case 0:
        break;
    default:
        // Events 0, 1, 2 and 6 are handled above. An answer set by the exit, such as 3, would be
        // lost if another update popped it before the opener looked, so it is set again; a
        // negative event is dropped.
        if (pending.event == 3 || pending.event == 4 || pending.event == 5 || pending.event >= 7)
            setEvent(pending.event, pending.value);  // answers stay pending for the opener
        break;
    }
}

// Zero means the retry went through. Any other status leaves the run untouched and lets the player
// choose again.
void ContinueDialog::onRetried(int status)
{
    if (status != 0) {
        giveUpButton->runAction(giveUpButton->getInAction());
        payButton->runAction(payButton->getInAction());
        // Back to how it came in: the exit turned the whole dialog off (the item strip and the
        // gem panel's "+" with the two buttons).
        setOperable(true);
        AnimIn(nullptr);
        return;
    }
    gemPanel->runAction(engine::act::fadeOut(0.2f));
    // The turn form does its work here and leaves no event, which the opener reads as 0. The turns
    // are added before autoSave so that the save contains them. The other forms just report 5.
    if (type == CONTINUE_TYPE_TURN) {
        auto* dungeon = DungeonManager::getInstance();
        dungeon->plusTurn(MasterSharedSettingModel::get("retry_add_turn"));
        dungeon->autoSave();
    } else {
        setEvent(ANSWER_RETRIED, 0);
    }
    TrackingManager::getInstance()->trackRetry(type);
    StateManager::getInstance()->popState();
}

}  // namespace tovra
