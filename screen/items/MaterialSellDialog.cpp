/*
 * Lets the player pick a count and sells that many pieces. Plus and minus post events that update
 * turns into a new count, and updateButtons then brings the buttons, the count text and the coins
 * in line with it. Two flags guard the flow: sending is set while a request runs, closing once the
 * dialog is on its way out, and either one stops counting, Yes and No. A failed request clears
 * sending and brings the buttons back; a successful one goes on to closing and pops the state
 * through AnimOut's callback.
 */
#include "screen/items/MaterialSellDialog.h"

#include <utility>

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/TemplateModel.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "model/UserMaterialModel.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CircleButton.h"
#include "ui/CounterButton.h"
#include "ui/DefaultLabel.h"
#include "ui/Dialog.h"
#include "ui/ItemImage.h"
#include "ui/MoneyPanel.h"

namespace tovra {

namespace {
// The window and buttons move down by this much to leave room for the icon above them.
constexpr float kShiftDown = 100.f;
}  // namespace

MaterialSellDialog* MaterialSellDialog::create(std::shared_ptr<UserMaterialModel> material) {
    return engine::twoPhaseCreate(new MaterialSellDialog(),
                                  [&](MaterialSellDialog* d) { return d->init(std::move(material)); });
}

bool MaterialSellDialog::init(std::shared_ptr<UserMaterialModel> owned) {
    if (owned == nullptr) {
        return false;
    }
    material = std::move(owned);
    // Needed before the base init, because the item's name goes into the message passed to it.
    master = MasterItemModel::create(material->getItemId());
    auto message = TemplateModel::create(MasterGameTextModel::get("txt_sell_materials_count"));
    message->assign("#1#", master->getName());
    if (!YesNoDialog::init(true, message->toString(), true, GRAVITY_DEFAULT)) {
        return false;
    }
    for (engine::Node* node : std::initializer_list<engine::Node*>{dialog, yesButton, noButton}) {
        if (node != nullptr) node->setPositionY(node->getPositionY() - kShiftDown);
    }
    icon = ItemImage::create(master->getId());
    countLabel = DefaultLabel::create("", 40.f);
    coinCounter = MoneyPanel::create(MoneyPanel::COIN, 0, MoneyPanel::CENTER, false, "");
    plusButton = CounterButton::create(AssetPathLookup::getAssetPath("image/ui/btn_plus.png"), EVENT_PLUS, 0);
    minusButton = CounterButton::create(AssetPathLookup::getAssetPath("image/ui/btn_minus.png"), EVENT_MINUS, 0);
    if (icon == nullptr || countLabel == nullptr || coinCounter == nullptr || plusButton == nullptr ||
        minusButton == nullptr || dialog == nullptr) {
        return false;
    }
    icon->setPosition(engine::Vec2(320.f, 680.f));
    icon->setScale(0.f);
    addChild(icon, 2);
    icon->animIn(8.f, false);

    countLabel->setPosition(engine::Vec2(0.f, 0.f));
    dialog->addChild(countLabel, 5);
    coinCounter->setPosition(engine::Vec2(0.f, -80.f));
    dialog->addChild(coinCounter, 5);
    plusButton->setPosition(engine::Vec2(200.f, 0.f));
    dialog->addChild(plusButton, 5);
    minusButton->setPosition(engine::Vec2(-200.f, 0.f));
    minusButton->setEnabled(false);
    dialog->addChild(minusButton, 5);

    // Shows the starting count of 0: minus and Yes are off, the text is "x0", the coins are 0, and
    // plus is on only if the quantity is at least 1.
    updateButtons();
    AnimIn(nullptr);
    return true;
}

std::int64_t MaterialSellDialog::getSellingCoins() const {
    // Both factors are widened before the multiplication: 50000 coins times 50000 pieces is
    // 2500000000, above the 2147483647 a 32-bit int can hold.
    return std::int64_t(master->getSellingCoins()) * std::int64_t(count);
}

void MaterialSellDialog::updateButtons() {
    const int quantity = material->getQuantity();
    // Switching a repeat button stops its repeat: only a change switches it.
    for (auto [button, on] : {std::pair<CounterButton*, bool>{minusButton, count >= 1}, {plusButton, count < quantity}}) {
        if (button->getEnabled() != on) button->setEnabled(on);
    }
    countLabel->setString("x" + std::to_string(count));
    if (yesButton != nullptr) yesButton->setEnabled(count >= 1);
    coinCounter->setMoney(getSellingCoins());
}

void MaterialSellDialog::update(float dt) {
    YesNoDialog::update(dt);
    // Taken off before the flags are tested, so a press made during sending or closing is
    // discarded and can't change the count later.
    const StateEvent pending = popEvent();
    if (sending || closing) {
        return;  // the count stays as it was sent
    }
    switch (pending.event) {
    case EVENT_PLUS:
        // Checked here as well as through the button's state, so an event still waiting when plus
        // is switched off can't take the count past the quantity.
        if (count < material->getQuantity()) ++count;
        updateButtons();
        break;
    case EVENT_MINUS:
        if (count > 0) --count;
        updateButtons();
        break;
    default:
        break;
    }
}

void MaterialSellDialog::yes() {
    if (sending || closing || count < 1) {
        return;
    }
    // Set before the request starts, so a second Yes is refused and the callback finds the flag
    // already set when it clears it.
    sending = true;
    yesButton->animOut();
    noButton->animOut();
    lockScreen(true);
    engine::Weak<MaterialSellDialog> self(this);
    UserDataManager::getInstance()->sellMaterialAsync(
        material->getItemId(), count, getSellingCoins(), [self](int status) {
            MaterialSellDialog* d = self.get();
            if (d == nullptr) {
                return;
            }
            // The lock and the flag are released on both outcomes, before the status is looked at;
            // otherwise a failure would leave no way to try again.
            d->lockScreen(false);
            d->sending = false;
            if (status != 0) {
                // The request layer has shown why; the count stays for another try.
                d->yesButton->animIn();
                d->noButton->animIn();
                return;
            }
            // Keeps Yes and No from acting during the out animation, where a second close would
            // pop another state.
            d->closing = true;
            d->icon->animOut();
            d->AnimOut([] { StateManager::getInstance()->popState(); });
        });
}

void MaterialSellDialog::no() {
    if (sending || closing) {
        return;
    }
    closing = true;
    icon->animOut();
    yesButton->animOut();
    noButton->animOut();
    AnimOut([] { StateManager::getInstance()->popState(); });
}

}  // namespace tovra
