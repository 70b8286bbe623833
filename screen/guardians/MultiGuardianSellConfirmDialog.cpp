#include "screen/guardians/MultiGuardianSellConfirmDialog.h"

#include <algorithm>

#include "app/ColorCode.h"
#include "app/StateManager.h"
#include "manager/GuardiansRegularManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "model/GuardianInfoModel.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/guardians/GuardianHorizontalListCell.h"
#include "screen/guardians/GuardianHorizontalListTable.h"
#include "screen/guardians/GuardianListCell.h"
#include "screen/guardians/GuardianSellDialog.h"
#include "ui/CircleButton.h"
#include "ui/ConfirmDialog.h"
#include "ui/DefaultLabel.h"
#include "ui/Dialog.h"
#include "ui/FastScrollView.h"
#include "ui/MoneyPanel.h"
#include "ui/Window.h"
#include "ui/WindowFactory.h"

namespace tovra {

MultiGuardianSellConfirmDialog* MultiGuardianSellConfirmDialog::create(const std::vector<std::string>& ids) {
    return engine::twoPhaseCreate(new MultiGuardianSellConfirmDialog(),
                                  [&](MultiGuardianSellConfirmDialog* d) { return d->init(ids); });
}

bool MultiGuardianSellConfirmDialog::init(std::vector<std::string> ids) {
    if (!State::init()) return false;
    sellingCoins = 0;
    gachaPoints = 0;
    guardianIds.clear();
    guardians.clear();
    UserDataManager* users = UserDataManager::getInstance();
    for (const std::string& id : ids) {
        auto guardian = users->getGuardianInfo(id);
        if (!guardian) continue;  // released or gone meanwhile: neither counted nor sent
        sellingCoins += users->getGuardianSellingCoins(id);
        gachaPoints += GuardianListCell::releasePoints(*guardian);
        guardianIds.push_back(id);
        guardians.push_back(std::move(guardian));
    }

    engine::SlicedSprite* window = WindowFactory::createGrayWindow(engine::Size(612.f, 340.f));
    if (!window) return false;
    window->setPosition(engine::Vec2(320.f, 458.f));
    for (int y : {270, 90}) {
        if (engine::Node* line = WindowFactory::createLine(y)) window->addChild(line);
    }
    if (DefaultLabel* title = DefaultLabel::create(MasterGameTextModel::get("txt_multi_guardian_sell_confirm"), 28.f)) {
        title->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        title->setPosition(engine::Vec2(20.f, 300.f));
        window->addChild(title);
    }
    coinPanel = MoneyPanel::create(MoneyPanel::COIN, 0, MoneyPanel::CENTER, true, "");
    pointPanel = MoneyPanel::create(MoneyPanel::BALL, 0, MoneyPanel::CENTER, true, "");
    if (!coinPanel || !pointPanel) return false;
    coinPanel->setMoney(sellingCoins);
    pointPanel->setMoney(gachaPoints);
    coinPanel->setPosition(engine::Vec2(170.f, 50.f));
    pointPanel->setPosition(engine::Vec2(410.f, 50.f));
    window->addChild(coinPanel);
    window->addChild(pointPanel);

    noButton = CircleButton::create(CircleButton::NO, EVENT_NO);
    yesButton = CircleButton::create(CircleButton::YES, EVENT_YES);
    if (!noButton || !yesButton) return false;
    noButton->setPosition(engine::Vec2(220.f, 150.f));
    yesButton->setPosition(engine::Vec2(420.f, 150.f));
    addChild(noButton, 1);
    addChild(yesButton, 1);
    noButton->animIn();
    yesButton->animIn();

    scrollView = vantor::FastScrollView::create();
    strip = GuardianHorizontalListTable::create(GuardianHorizontalListTable::LIST_TYPE_RELEASE);
    if (!scrollView || !strip) return false;
    scrollView->setScrollDirection(1);
    scrollView->setAnchorPoint(engine::Vec2(0.f, 0.f));
    scrollView->setPosition(engine::Vec2(3.f, 90.f));
    scrollView->setContentSize(engine::Size(606.f, GuardianHorizontalListCell::HEIGHT));
    window->addChild(scrollView);
    strip->setPosition(engine::Vec2(0.f, 0.f));
    strip->setScroll(scrollView);
    strip->prepare();
    scrollView->getScrollLayer()->addChild(strip);
    strip->setData(guardians);
    scrollView->setScrollSize(engine::Size(GuardianHorizontalListCell::WIDTH * float(guardians.size()),
                                           GuardianHorizontalListCell::HEIGHT));
    scrollView->scrollToTop();

    addChild(window, 0);
    setWindow(window);
    AnimIn(nullptr);
    return true;
}

void MultiGuardianSellConfirmDialog::update(float dt) {
    (void)dt;
    const StateEvent pending = popEvent();
    if (sending || closing) return;
    switch (pending.event) {
    case EVENT_NO: close(false); break;
    case EVENT_YES: onYes(); break;
    default: break;  // the strip's taps and long presses do nothing here
    }
}

void MultiGuardianSellConfirmDialog::onYes() {
    const bool rare = std::any_of(guardians.begin(), guardians.end(),
                                  [](const auto& g) { return GuardianSellDialog::isRare(g->getRarity()); });
    if (!rare) {
        send();
        return;
    }
    ConfirmDialog* confirm = ConfirmDialog::create("", true, GRAVITY_DEFAULT);
    if (!confirm) return;
    confirm->getDialog()->addText(MasterGameTextModel::get("txt_warning_guardian_rare_contains"), ColorCode::RED);
    confirm->getDialog()->addText(MasterGameTextModel::get("txt_multisell_confirm"));
    engine::Weak<MultiGuardianSellConfirmDialog> self(this);
    StateManager::getInstance()->pushState(confirm, [self](StateEvent answer) {
        if (answer.event == ConfirmDialog::EVENT_CONFIRM_YES && self) self->send();
    });
}

void MultiGuardianSellConfirmDialog::send() {
    if (sending || closing) return;
    if (guardianIds.empty()) {
        close(false);  // nothing the player still owns is left to release
        return;
    }
    sending = true;
    yesButton->animOut();
    noButton->animOut();
    engine::Weak<MultiGuardianSellConfirmDialog> self(this);
    UserDataManager::getInstance()->sellGuardianAsync(guardianIds, sellingCoins, [self](int status) {
        GuardiansRegularManager::getInstance()->sync(UserDataManager::getInstance()->getGuardiansInfo(false));
        MultiGuardianSellConfirmDialog* dialog = self.get();
        if (!dialog) return;
        dialog->sending = false;
        if (status == 0) {
            dialog->close(true);
            return;
        }
        dialog->yesButton->animIn();
        dialog->noButton->animIn();
    });
}

void MultiGuardianSellConfirmDialog::close(bool released) {
    if (closing) return;
    closing = true;
    if (!released) {
        yesButton->animOut();
        noButton->animOut();
    }
    AnimOut([this, released] {
        if (released) setEvent(EVENT_RELEASED, 0);
        StateManager::getInstance()->popState();
    });
}

}  // namespace tovra
