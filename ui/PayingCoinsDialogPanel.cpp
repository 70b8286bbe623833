/*
 * Keeps a purchase block in step with a price and the player's wallet. setPrice, setNecessaryPay
 * and a wallet change noticed in update mark the panel dirty, and the next update runs
 * updatePaying, which splits the price into coins and gems, then updateNode, which lays out the
 * shortage row and picks the button. The order matters, since updateNode reads the split. Until
 * that update has run, getCanPay and the paying amounts still describe the previous state.
 */
#include "ui/PayingCoinsDialogPanel.h"

#include <climits>

#include "Classes/Util/Converter.h"
#include "Classes/Util/MasterTextLookup.h"
#include "app/ColorCode.h"
#include "app/Config.h"
#include "manager/UserDataManager.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CircleButton.h"
#include "ui/DefaultLabel.h"
#include "ui/MoneyPanel.h"
#include "ui/Number.h"
#include "ui/Window.h"

namespace tovra {

namespace {
constexpr int kLabelTag = 1;
constexpr int kNumberTag = 2;
constexpr int kEqualsTag = 3;
constexpr int kGemTag = 4;
}  // namespace

PayingCoinsDialogPanel* PayingCoinsDialogPanel::create(const engine::Size& size, const std::string& header) {
    return engine::twoPhaseCreate(new PayingCoinsDialogPanel(),
                                  [&](PayingCoinsDialogPanel* p) { return p->init(size, header); });
}

bool PayingCoinsDialogPanel::init(const engine::Size& size, const std::string& header) {
    if (!ViewBase::init()) {
        return false;
    }
    // With -1 in both, the first active update finds a difference from any wallet that is not
    // negative and so computes the split even if no price was set.
    coins = gems = -1;
    dirty = false;
    necessaryPay = true;
    active = true;

    window = Window::create(size);
    if (window == nullptr) {
        return false;
    }
    window->setTag(1);
    if (!header.empty()) {
        window->setTextHeader(header, Window::CENTER, true);
    }
    addChild(window);
    separator = window->addLine(96);

    priceMoney = MoneyPanel::create(MoneyPanel::COIN, -12345678, MoneyPanel::CENTER, false, "");
    if (priceMoney == nullptr) {
        return false;
    }
    priceMoney->setPosition(size.width * 0.5f, 72.f);
    window->addChild(priceMoney);
    // Must follow the creation of the window, which becomes the parent of the shortage row.
    initShortage();

    // Half the window's height and 90 more below the origin: a height of 300 gives -240.
    const float y = -size.height / 2.f - 90.f;
    noButton = CircleButton::create(CircleButton::NO, NO_EVENT);
    gemButton = CircleButton::create(CircleButton::GEM, PAY_EVENT);
    yesButton = CircleButton::create(CircleButton::YES, PAY_EVENT);
    if (noButton == nullptr || gemButton == nullptr || yesButton == nullptr) {
        return false;
    }
    noButton->setPosition(-100.f, y);
    noButton->setTag(3);
    gemButton->setPosition(100.f, y);
    gemButton->setTag(4);
    gemButton->setVisible(false);
    // Same place as the gem button. updateNode shows exactly one of the two in each of its
    // branches, so they do not overlap.
    yesButton->setPosition(100.f, y);
    yesButton->setTag(2);
    for (CircleButton* button : {noButton, gemButton, yesButton}) {
        button->animIn();
        addChild(button);
    }
    // Without this, update would not be called and a new price would never reach the split or the
    // buttons.
    scheduleUpdate();
    return true;
}

// updateNode finds these four children by tag and casts them statically, so each tag must stay
// with the type it is given here.
void PayingCoinsDialogPanel::initShortage() {
    shortageNode = engine::Node::create();
    auto* label = DefaultLabel::create(MasterTextLookup::gameText("txt_shortage") + ":", 28.f);
    Number* number = Number::create();
    auto* equals = DefaultLabel::create("＝", 28.f);
    MoneyPanel* gem = MoneyPanel::create(MoneyPanel::GEM, 0, MoneyPanel::LEFT, false, "");
    label->setColor(ColorCode::RED);
    label->setAnchorPoint(engine::Vec2::Zero);
    shortageNode->addChild(label, 0, kLabelTag);
    number->setScale(0.8f);
    number->setColor(ColorCode::RED);
    number->setAlign(Number::LEFT);
    number->setAnchorPoint(engine::Vec2::Zero);
    shortageNode->addChild(number, 0, kNumberTag);
    equals->setColor(ColorCode::TEXT);
    equals->setAnchorPoint(engine::Vec2::Zero);
    shortageNode->addChild(equals, 0, kEqualsTag);
    shortageNode->addChild(gem, 0, kGemTag);
    shortageNode->setVisible(false);
    window->addChild(shortageNode);
}

void PayingCoinsDialogPanel::setPrice(std::int64_t value) {
    price = value;
    // Only the display gets the negated amount. The stored price stays positive, as updatePaying
    // expects.
    priceMoney->setMoney(-value);
    dirty = true;
}

void PayingCoinsDialogPanel::setNecessaryPay(bool necessary) {
    necessaryPay = necessary;
    dirty = true;
}

void PayingCoinsDialogPanel::animIn() {
    // Lets update read the wallet again. It compares with the last values seen, so a change made
    // while the panel was inactive is picked up on the next frame.
    active = true;
    yesButton->animIn();
    noButton->animIn();
    gemButton->animIn();
}

void PayingCoinsDialogPanel::animOut() {
    // The wallet is no longer read, so its changes leave the amounts alone while the buttons
    // leave. setPrice and setNecessaryPay still take effect, because dirty is tested outside the
    // active check.
    active = false;
    yesButton->animOut();
    noButton->animOut();
    gemButton->animOut();
}

void PayingCoinsDialogPanel::update(float dt) {
    (void)dt;
    if (active) {
        UserDataManager* user = UserDataManager::getInstance();
        if (user->getCoins() != coins || user->getTotalGems() != gems) {
            coins = user->getCoins();
            gems = user->getTotalGems();
            dirty = true;
        }
    }
    if (dirty) {
        updatePaying();
        updateNode();
        dirty = false;
    }
}

void PayingCoinsDialogPanel::updatePaying() {
    canPay = true;
    // The paying amounts are ints, so a larger price is turned away before any narrowing.
    if (price > INT_MAX) {
        canPay = false;
        payingCoins = 0;
        payingGems = 0;
        return;
    }
    if (price <= coins) {
        // The cast cannot overflow: the price is at most coins, itself an int.
        payingCoins = int(price);
        payingGems = 0;
        return;
    }
    payingCoins = coins;
    // Exact ceiling: a float quotient could round a large shortfall down.
    const std::int64_t rate = std::int64_t(Config::GEM_RATE);
    // Adding rate - 1 rounds the division up. With a rate of 100, a price of 1250 and 1000 coins,
    // (250 + 99) / 100 gives 3 gems.
    payingGems = int((price - coins + rate - 1) / rate);
    // payingGems keeps the full count even when the player has fewer, because the row and the gem
    // button show what is needed.
    if (gems < payingGems) {
        canPay = false;
    }
}

void PayingCoinsDialogPanel::updateNode() {
    auto* label = static_cast<DefaultLabel*>(shortageNode->getChildByTag(kLabelTag));
    auto* number = static_cast<Number*>(shortageNode->getChildByTag(kNumberTag));
    auto* equals = static_cast<DefaultLabel*>(shortageNode->getChildByTag(kEqualsTag));
    auto* gem = static_cast<MoneyPanel*>(shortageNode->getChildByTag(kGemTag));
    // The row is laid out from left to right in every case, even when it ends up hidden. Each
    // position depends on the width of the item before it, so a text has to be set before it is
    // measured.
    label->setPosition(0.f, 0.f);
    number->setPosition(float(int(label->getContentSize().width)), 28.f);
    // Zero or negative when the coins suffice; the row is hidden then.
    number->setString(Converter::toMoney(price - coins));
    equals->setPosition(float(int(number->getPositionX() + number->getContentSize().width + 4.f)), 0.f);
    gem->setPosition(float(int(equals->getPositionX() + equals->getContentSize().width + 4.f)), 28.f);
    gem->setMoney(payingGems);
    // Centres the row by its right edge, cut to whole units: an edge at 181 in a window 500 wide
    // gives 250 - 90 = 160.
    shortageNode->setPosition(window->getSize().width * 0.5f - float(int((gem->getPositionX() + gem->getContentSize().width) / 2.f)),
                              4.f);

    // Tested first, so it overrides a payable split. canPay itself does not take necessaryPay into
    // account.
    if (!necessaryPay || price > INT_MAX) {
        shortageNode->setVisible(false);
        yesButton->setVisible(true);
        yesButton->setEnabled(false);
        gemButton->setVisible(false);
        gemButton->setEnabled(false);
    } else if (!canPay || payingGems != 0) {
        // A false canPay here means too few gems, since a price above the int range has already
        // gone to the first branch.
        shortageNode->setVisible(true);
        yesButton->setVisible(false);
        gemButton->setVisible(true);
        gemButton->setEnabled(true);
        gemButton->setGem(payingGems, true);
        // The same button serves both purposes, so each arm sets both the flag and the event.
        // Otherwise a player who has just gained enough gems would still be sent to the shop.
        if (gems < payingGems) {
            gemButton->setGlobal(true);
            gemButton->setEvent(GEM_SHOP_EVENT);
        } else {
            gemButton->setGlobal(false);
            gemButton->setEvent(PAY_EVENT);
        }
    } else {
        shortageNode->setVisible(false);
        yesButton->setVisible(true);
        yesButton->setEnabled(true);
        gemButton->setVisible(false);
        gemButton->setEnabled(false);
    }
}

}  // namespace tovra
