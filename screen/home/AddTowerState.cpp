/*
 * Builds the window for buying the next block and runs the purchase. init works out the block,
 * price and requirement and lays out the price panel; the first update calls loadAsync, which
 * counts the player's stock, fetches accepted support where the requirement uses it, and has
 * addItem draw the rows. Both ways out set closing first, which stops event handling: close pops
 * with a cancel event, while eventYes sends the request after the closing animation and onAdded
 * decides the result.
 */
#include "screen/home/AddTowerState.h"

#include <algorithm>

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/StateManager.h"
#include "bridge/device/LocalNotificationManager.h"
#include "manager/SocialManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterFloorUnlockModel.h"
#include "master/MasterFloorUnlockRequirementModel.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "model/UserItemModel.h"
#include "model/UserTowerSupportContainerModel.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/home/HomeScene.h"
#include "screen/social/RequestFriendListState.h"
#include "ui/AchievementSlider.h"
#include "ui/CircleButton.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/ItemImage.h"
#include "ui/MessageButton.h"
#include "ui/MessageDialog.h"
#include "ui/MoneyPanel.h"
#include "ui/Number.h"
#include "ui/PayingCoinsDialogPanel.h"
#include "ui/Window.h"

namespace tovra {

namespace {
constexpr int OWN_TOWER = 1;
constexpr int VISIT_LIMIT_NOTIFICATION = 2;
// Half of the panel's width of 612, so a row placed at this x is centred in the window.
constexpr float CENTRE_X = 306.f;

DefaultLabel* addLabel(Window* window, const std::string& text, float size, float x, float y, engine::Vec2 anchor) {
    DefaultLabel* label = DefaultLabel::create(text, size);
    if (!label) return nullptr;
    label->setColor(ColorCode::TEXT);
    label->setAnchorPoint(anchor);
    label->setPosition(x, y);
    window->addChild(label);
    return label;
}
}  // namespace

AddTowerState* AddTowerState::create(int towerType) {
    return engine::twoPhaseCreate(new AddTowerState(), [&](AddTowerState* s) { return s->init(towerType); });
}

// A row with an amount below 1 counts as no requirement. Code that reads the requirement tests
// this first, which also covers the null pointer.
bool AddTowerState::hasCountingRequirement() const { return requirement && requirement->getAmount() >= 1; }

int AddTowerState::getWindowHeight() const {
    if (!hasCountingRequirement()) return WINDOW_HEIGHT - 450;
    return WINDOW_HEIGHT - (requirement->getUseSupport() ? 0 : 180);
}

bool AddTowerState::init(int type) {
    if (!initView(true)) return false;
    towerType = type;
    const int height = UserDataManager::getInstance()->getTowerHeight();
    // A block is three floors and the index counts the blocks already built: at height 6 it is 2,
    // and the text below names floors 7 and 9.
    floorBlockIndex = height / 3;
    friendListShown = false;
    floorUnlock = MasterFloorUnlockModel::create(towerType, floorBlockIndex);
    // The extra requirement goes by the block index (its floor_unlock_id column holds it), with
    // or without a price row.
    if (towerType == OWN_TOWER) requirement = MasterFloorUnlockRequirementModel::create(floorBlockIndex);
    requiredCoins = floorUnlock ? floorUnlock->getRequiredCoins() : 0;

    const int windowHeight = getWindowHeight();
    // Height taken off the full window. Subtracting it from y keeps the text 10 below the top
    // edge: 450 puts it at 230 in a window of 240, 180 puts it at 500 in one of 510.
    const float m = float(WINDOW_HEIGHT - windowHeight);
    pricePanel = PayingCoinsDialogPanel::create(engine::Size(612, float(windowHeight)), "");
    if (!pricePanel) return false;
    pricePanel->setPosition(320.f, 540.f);
    addChild(pricePanel);
    Window* window = pricePanel->getWindow();
    auto text = TemplateModel::create(MasterGameTextModel::get("txt_add_floor"));
    text->assign("#1#", height + 1);
    text->assign("#2#", height + 3);
    addLabel(window, text->toString(), 30.f, CENTRE_X, 680.f - m, engine::Vec2(0.5f, 1.f));
    pricePanel->setPrice(requiredCoins);

    if (hasCountingRequirement()) {
        helpButton = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_help.png"), EVENT_HELP, 0, false);
        if (helpButton) {
            helpButton->setPosition(570.f, 415.f);
            window->addChild(helpButton);
        }
        // The stock has not been counted yet, so the buttons stay invisible and the price hidden
        // until addItem knows which of them apply.
        for (CircleButton* button : {pricePanel->getNoButton(), pricePanel->getYesButton(), pricePanel->getGemButton()}) {
            button->setOpacity(0);
        }
        pricePanel->getShortageNode()->setVisible(false);
        pricePanel->getPriceMoney()->setVisible(false);
    }
    setWindow(window);
    AnimIn(nullptr);
    return true;
}

void AddTowerState::update(float dt) {
    State::update(dt);
    if (closing) return;  // the closing event waits for the pop
    if (!loaded) {
        // Set before the call so that loading runs once and is not started again while the answer
        // is awaited.
        loaded = true;
        loadAsync();
    }
    switch (popEvent().event) {
    case EVENT_NO:
        eventNo();
        break;
    case EVENT_YES:
        eventYes();
        break;
    case EVENT_FRIEND:
        eventFriend();
        break;
    case EVENT_HELP:
        if (MessageDialog* help = MessageDialog::create(MasterGameTextModel::get("txt_help_addtower"), GRAVITY_LOWER)) {
            StateManager::getInstance()->pushState(help, nullptr);
        }
        break;
    default:
        break;
    }
}

// Fetches the friends' support for this block into supportList; a failed answer leaves the earlier
// list in place. done runs after the list is stored, and not at all once the state is gone, which
// is why the callbacks passed in use their pointer without a null test.
void AddTowerState::requestSupportList(std::function<void(bool ok)> done) {
    engine::Weak<AddTowerState> self(this);
    SocialManager::getInstance()->towerSupportList(
        towerType, floorBlockIndex,
        [self, done = std::move(done)](int status, std::shared_ptr<UserTowerSupportContainerModel> list) {
            AddTowerState* s = self.get();
            if (!s) return;
            const bool ok = status == 0 && list;
            if (ok) s->supportList = std::move(list);
            done(ok);
        });
}

void AddTowerState::loadAsync() {
    if (!hasCountingRequirement()) return;
    const int target = requirement->getTargetId();
    int have = 0;
    for (const auto& item : UserDataManager::getInstance()->getFreeItems()) {
        if (item && item->getMasterItemId() == target) ++have;
    }
    if (!requirement->getUseSupport()) {
        addItem(target, requirement->getAmount(), have, false);
        return;
    }
    lockScreen(true);
    engine::Weak<AddTowerState> self(this);
    requestSupportList([self, target, have](bool ok) {
        AddTowerState* s = self.get();
        s->lockScreen(false);
        if (!ok) {
            s->close(EVENT_CANCEL);
            return;
        }
        // Accepted support counts like the player's own stock: 2 free items and a total of 1
        // accepted give 3.
        s->addItem(target, s->requirement->getAmount(), have + s->supportList->getTotalAccept(), true);
    });
}

// Draws the requirement rows and brings back the buttons hidden in init. Call it once per window,
// since it adds new children each time.
void AddTowerState::addItem(int itemId, int amount, int have, bool support) {
    // Without support the window is 180 shorter, so the rows move down with its top edge: the line
    // at 634 of 690 becomes 454 of 510.
    const float f = support ? 0.f : 180.f;
    Window* window = pricePanel->getWindow();
    window->addLine(int(634.f - f));
    addLabel(window, MasterGameTextModel::get("txt_required_item"), 25.f, CENTRE_X, 615.f - f, engine::Vec2(0.5f, 1.f));
    if (MoneyPanel* coins = MoneyPanel::create(0, 0, 1, false, "")) {
        coins->setMoney(requiredCoins);
        coins->setPosition(CENTRE_X, 560.f - f);
        window->addChild(coins);
    }
    addLabel(window, "+", 35.f, CENTRE_X, 500.f - f, engine::Vec2(0.5f, 0.5f));
    if (ItemImage* icon = ItemImage::create(itemId)) {
        icon->setScale(3.f);
        icon->setPosition(CENTRE_X, 435.f - f);
        window->addChild(icon);
    }

    // The shown count stops at the demand. With 5 wanted, a stock of 8 gives 5/5 and the check
    // mark; a stock of 3 gives 3/5, the shortage note and, with support, an enabled friend button.
    const int count = std::min(amount, have);
    for (CircleButton* button : {pricePanel->getNoButton(), pricePanel->getYesButton(), pricePanel->getGemButton()}) {
        button->setOpacity(255);
    }
    // Missing items block the purchase however many coins the player has, so the price and the
    // offer to pay with gems are hidden as well.
    if (count < amount) {
        pricePanel->setNecessaryPay(false);
        pricePanel->update(0.f);  // lays the disabled yes out now
        pricePanel->getGemButton()->setVisible(false);
        pricePanel->getShortageNode()->setVisible(false);
        pricePanel->getPriceMoney()->setVisible(false);
    } else {
        pricePanel->getPriceMoney()->setVisible(true);
    }
    pricePanel->animIn();

    const auto item = MasterItemModel::create(itemId);
    addLabel(window, (item ? item->getName() : "") + " × " + std::to_string(amount), 28.f, CENTRE_X, 365.f - f,
             engine::Vec2(0.5f, 0.5f));
    slider = AchievementSlider::create(600);
    if (slider) {
        slider->setScale(0.8f);
        slider->setPosition(CENTRE_X, 325.f - f);
        slider->setNorm(amount);
        slider->setProgress(count);
        window->addChild(slider);
    }
    fraction = Number::create();
    if (fraction) {
        fraction->setString(std::to_string(count) + "/" + std::to_string(amount));
        fraction->setScale(0.8f);
        fraction->setPosition(538.f, 317.f - f);
        window->addChild(fraction, 10);
    }
    checkMark = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_check.png"));
    if (checkMark) {
        checkMark->setAnchorPoint(engine::Vec2(1.f, 0.5f));
        checkMark->setColor(ColorCode::TEXT);
        checkMark->setPosition(597.f, 330.f - f);
        checkMark->setVisible(count >= amount);
        window->addChild(checkMark);
    }
    shortageNote = DefaultLabel::create(MasterGameTextModel::get("txt_item_shortage"), 30.f);
    if (shortageNote) {
        shortageNote->setColor(ColorCode::RED);
        shortageNote->setPosition(CENTRE_X, 51.f);
        shortageNote->setVisible(count < amount);
        window->addChild(shortageNote);
    }
    // The rows below belong to the support case, where supportList is already loaded; eventFriend
    // hands that list on at the first tap.
    if (!support) return;
    if (DefaultLabel* help = addLabel(window, MasterGameTextModel::get("txt_required_item_friends_help"), 24.f, CENTRE_X,
                                      280.f, engine::Vec2(0.5f, 1.f))) {
        help->setDimensions(580.f, 100.f);
    }
    friendButton = MessageButton::create(MasterGameTextModel::get("txt_required_item_friends_help_button"), EVENT_FRIEND,
                                         0, engine::Size(420, 70), true);
    if (friendButton) {
        friendButton->setFontSize(30);
        friendButton->setPosition(CENTRE_X, 150.f);
        friendButton->setEnabled(count < amount);
        window->addChild(friendButton);
    }
}

// Leaves without a purchase. The event is set after the animation, directly before the pop, and
// closing keeps update from taking it.
void AddTowerState::close(int event) {
    closing = true;
    pricePanel->animOut();
    AnimOut([this, event] {
        setEvent(event, 0);
        StateManager::getInstance()->popState();
    });
}

void AddTowerState::eventNo() { close(EVENT_CANCEL); }

void AddTowerState::eventYes() {
    UserDataManager* user = UserDataManager::getInstance();
    // With too few gems for the gem part of the price the window stays open and nothing is sent.
    if (user->getTotalGems() < pricePanel->getPayingGems()) return;
    // Read before the panel animates out, so the request carries the amounts that held at the tap.
    const int coins = pricePanel->getPayingCoins();
    const int gems = pricePanel->getPayingGems();
    closing = true;
    pricePanel->animOut();
    // Held through the animation and the request; onAdded releases it on success and on failure.
    lockScreen(true);
    setEvent(EVENT_DONE, 0);
    engine::Weak<AddTowerState> self(this);
    AnimOut([self, coins, gems] {
        AddTowerState* s = self.get();
        if (!s) return;
        UserDataManager::getInstance()->addTowerFloorAsync(TowerType(s->towerType), s->floorBlockIndex, coins, gems,
                                                           [self](int status) {
                                                               if (AddTowerState* state = self.get()) state->onAdded(status);
                                                           });
    });
}

void AddTowerState::onAdded(int status) {
    lockScreen(false);
    if (status != 0) {
        // The request layer has shown the error: the opener must not take this for an add.
        setEvent(EVENT_CANCEL, 0);
        StateManager::getInstance()->popState();
        return;
    }
    UserDataManager::getInstance()->setMyTowerVisitLimitTime(0);
    LocalNotificationManager::getInstance()->cancel(VISIT_LIMIT_NOTIFICATION);
    // If the running scene is not the home scene, no growth can be shown and the window pops at
    // once; otherwise the pop waits until addTower calls back.
    HomeScene* home = dynamic_cast<HomeScene*>(StateManager::getInstance()->getScene());
    engine::Weak<AddTowerState> self(this);
    auto pop = [self] {
        if (self.get()) StateManager::getInstance()->popState();
    };
    if (!home) {
        pop();
        return;
    }
    home->addTower(TowerType(towerType), pop);
}

// The first tap opens the friend list with the support data from loadAsync; later taps fetch it
// again, so the list opens with current data. If that fetch fails, nothing opens.
void AddTowerState::eventFriend() {
    if (!friendListShown) {
        friendListShown = true;
        if (RequestFriendListState* screen = RequestFriendListState::create()) {
            screen->setTowerInfo(towerType, floorBlockIndex, supportList);
            StateManager::getInstance()->pushState(screen, nullptr);
        }
        return;
    }
    engine::Weak<AddTowerState> self(this);
    requestSupportList([self](bool ok) {
        AddTowerState* s = self.get();
        if (!ok) return;
        if (RequestFriendListState* screen = RequestFriendListState::create()) {
            screen->setTowerInfo(s->towerType, s->floorBlockIndex, s->supportList);
            StateManager::getInstance()->pushState(screen, nullptr);
        }
    });
}

}  // namespace tovra
