/*
 * Asks for and carries out one quota purchase in one of two payment modes, fixed in init by the
 * row's purchase type. Gem mode builds its own window and leaves update to GemNoDialog; coin mode
 * hosts a PayingCoinsDialogPanel and polls its two events. yes sends the purchase, no refuses it,
 * and both end in close, which animates out, posts the result and pops the dialog. The busy flag,
 * set while a request runs and again by close, keeps a second answer from acting.
 */
#include "screen/shop/UserQuotaBuyDialog.h"

#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/EventManager.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterUserQuotaPurchaseModel.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CircleButton.h"
#include "ui/DefaultLabel.h"
#include "ui/MessageDialog.h"
#include "ui/MoneyPanel.h"
#include "ui/PayingCoinsDialogPanel.h"
#include "ui/Window.h"
#include "ui/YesNoDialog.h"

namespace tovra {

namespace {

constexpr const char* kItemBoxQuota = "max_item_count";
constexpr int kGemShopEvent = 49;

// The text key is built from the quota type, as in "txt_do_buy_max_item_count"; only that type has
// #1# filled with the row's unit. A null label makes init fail.
DefaultLabel* messageLabel(const MasterUserQuotaPurchaseModel& row) {
    auto text = TemplateModel::create(MasterGameTextModel::get("txt_do_buy_" + row.getQuotaType()));
    if (row.getQuotaType() == kItemBoxQuota) {
        text->assign("#1#", row.getUnit());
    }
    DefaultLabel* label = DefaultLabel::create(text->toString(), 30.f);
    if (label != nullptr) {
        label->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        label->setPosition(engine::Vec2(16.f, 260.f));
        label->setColor(ColorCode::TEXT);
    }
    return label;
}

}  // namespace

UserQuotaBuyDialog* UserQuotaBuyDialog::create(std::shared_ptr<MasterUserQuotaPurchaseModel> row,
                                               bool noCompletionMessage) {
    return engine::twoPhaseCreate(new UserQuotaBuyDialog(), [&](UserQuotaBuyDialog* d) {
        return d->init(std::move(row), noCompletionMessage);
    });
}

bool UserQuotaBuyDialog::init(std::shared_ptr<MasterUserQuotaPurchaseModel> quotaRow, bool noMessage) {
    if (quotaRow == nullptr) {
        return false;
    }
    const engine::Size size(float(Window::DEFAULT_WINDOW_WIDTH), 300.f);
    if (quotaRow->getPurchaseType() == MasterUserQuotaPurchaseModel::PURCHASE_TYPE_GEM) {
        mode = PAY_GEMS;
        if (!initGem(quotaRow->getPrice(), true, true, 320, 590)) {  // dimmed behind, as in coin mode
            return false;
        }
    } else if (quotaRow->getPurchaseType() == MasterUserQuotaPurchaseModel::PURCHASE_TYPE_COIN) {
        mode = PAY_COINS;
        if (!State::initDialog(true)) {
            return false;
        }
    } else {
        return false;
    }
    // quotaRow is empty after this move; from here on only the member may be read.
    row = std::move(quotaRow);
    noCompletionMessage = noMessage;
    message = messageLabel(*row);
    if (message == nullptr) {
        return false;
    }
    if (mode == PAY_GEMS) {
        gemWindow = Window::create(size);
        MoneyPanel* gems = MoneyPanel::create(MoneyPanel::GEM, -row->getPrice(), MoneyPanel::CENTER, false, "");
        if (gemWindow == nullptr || gems == nullptr) {
            return false;
        }
        gemWindow->setPosition(engine::Vec2(320.f, 455.f));
        gemWindow->addLine(72);
        gemWindow->addChild(message);
        gems->setPosition(engine::Vec2(size.width / 2.f, 42.f));
        gemWindow->addChild(gems);
        addChild(gemWindow, 0);
        setWindow(gemWindow);
    } else {
        coinPanel = PayingCoinsDialogPanel::create(size, "");
        if (coinPanel == nullptr) {
            return false;
        }
        coinPanel->setPosition(engine::Vec2(320.f, 455.f));
        coinPanel->getWindow()->addChild(message);
        coinPanel->setPrice(row->getPrice());
        addChild(coinPanel, 0);
        setWindow(coinPanel->getWindow());
    }
    AnimIn(nullptr);
    return true;
}

void UserQuotaBuyDialog::update(float dt) {
    if (mode == PAY_GEMS) {
        GemNoDialog::update(dt);
        return;
    }
    // Takes at most one answer a frame, with payment looked at first.
    if (YesNoDialog::takePending(*this, PayingCoinsDialogPanel::PAY_EVENT)) {
        yes();
    } else if (YesNoDialog::takePending(*this, PayingCoinsDialogPanel::NO_EVENT)) {
        no();
    }
}

void UserQuotaBuyDialog::yes() {
    if (busy) {
        return;
    }
    UserDataManager* users = UserDataManager::getInstance();
    int payingCoins = 0;
    int payingGems = row->getPrice();
    if (mode == PAY_GEMS) {
        // Too few gems: busy is still false on this return, so the player can answer again after
        // visiting the shop.
        if (users->getTotalGems() < row->getPrice()) {
            EventManager::getInstance()->setEvent(kGemShopEvent, 0);
            return;
        }
    } else {
        // The panel has already split the price into coins and gems. With 3 gems owned and 5 to
        // pay the difference is -2, and the dialog stays open with nothing sent.
        if (users->getTotalGems() - coinPanel->getPayingGems() < 0) {
            return;
        }
        payingCoins = coinPanel->getPayingCoins();
        payingGems = coinPanel->getPayingGems();
    }
    // Set before the request goes out, so that yes and no return at once until the reply.
    busy = true;
    setOperable(false);
    // The reply may come after the dialog is gone; the handle then gives null and the reply is
    // dropped.
    engine::Weak<UserQuotaBuyDialog> self(this);
    users->unlockUserQuotaAsync(row->getQuotaType(), row->getUnit(), payingCoins, payingGems, [self](int status) {
        UserQuotaBuyDialog* dialog = self.get();
        if (dialog == nullptr) {
            return;
        }
        // Must be cleared before no(), which returns at once while busy is set; a failed purchase
        // would otherwise leave the dialog open.
        dialog->busy = false;
        if (status == 0) {
            dialog->close(true);
        } else {
            dialog->no();
        }
    });
}

void UserQuotaBuyDialog::no() {
    if (busy) {
        return;
    }
    close(false);
}

void UserQuotaBuyDialog::close(bool bought) {
    busy = true;  // one close only
    if (yesButton != nullptr) yesButton->animOut();
    if (noButton != nullptr) noButton->animOut();
    // The panel exists in coin mode only.
    if (coinPanel != nullptr) coinPanel->animOut();
    const bool showMessage = bought && !noCompletionMessage;
    const std::string done = showMessage ? MasterGameTextModel::get("txt_do_buy_" + row->getQuotaType() + "_complete") : "";
    // The result is posted before the dialog is popped, and the notice is pushed after that, so it
    // lies on the state below and is not the one popped. The message text was built beforehand, so
    // the callback does not need the row.
    AnimOut([this, bought, showMessage, done] {
        setEvent(bought ? EVENT_BOUGHT : EVENT_NOT_BOUGHT, 0);
        StateManager::getInstance()->popState();
        if (showMessage) {
            if (State* notice = MessageDialog::create(done, true, GRAVITY_DEFAULT)) {
                StateManager::getInstance()->pushState(notice, nullptr);
            }
        }
    });
}

}  // namespace tovra
