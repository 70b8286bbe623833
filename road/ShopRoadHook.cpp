/*
 * Walks one shop purchase as a state machine driven by a call per frame. Each call first moves the
 * host's finger and returns early while a tap is in delivery; otherwise the current step looks at
 * the top screen, waits for it to settle, presses a button and moves on. A failure jumps to Done
 * through stop. All progress lives in a single Road that is never reset, so a process walks the
 * road once.
 */
#include "road/ShopRoadHook.h"

#include <string>

#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "model/ShopItemNormalModel.h"
#include "screen/home/HomeMainState.h"
#include "screen/home/HomeScene.h"
#include "road/HostFinger.h"
#include "road/MainRoadHook.h"
#include "screen/items/ItemGetDialog.h"
#include "screen/shop/ShopItemBuyDialog.h"
#include "screen/shop/ShopItemListModelStruct.h"
#include "screen/shop/ShopItemListState.h"
#include "ui/Button.h"
#include "ui/CommonButton.h"
#include "road/RoadTap.h"
#include "road/ScreenSettle.h"
#include "view/Shop.h"

namespace {

// Each waiting step is named for the screen it expects. The step advances as soon as the finger
// accepts a press, before the tap has been delivered, so a miss is noticed while the next step is
// already set.
enum class Step { WaitHome, WaitList, WaitDialog, WaitNotice, WaitBack, Done };

// The most frames any step waits.
constexpr int kGiveUpFrames = 900;

struct Road {
    Step step = Step::WaitHome;
    int waited = 0;  // frames the step has waited for its screen
    tovra::host_road::ScreenSettle settle;
    int gemsBefore = 0;
    int price = 0;
    int itemId = 0;
    // Splits WaitBack in two: until it is set, the list on top still has to be closed; afterwards
    // the list is only waited on, so the close button is not pressed twice.
    bool closeSent = false;
    std::string pressing;  // what the finger's tap in delivery is meant for
    std::string text;
};

Road& road() {
    static Road r;
    return r;
}

// The reason is returned by the call that stops; later calls clear the text and, in Done, give "".
void stop(Road& r, const std::string& why) {
    r.step = Step::Done;
    r.text = "shop road: " + why;
}

// Presses `button` (named `what` in the line when it cannot) with the host's finger, which
// delivers the tap over the next frames of the host's own loop: the road stops if it cannot.
bool press(Road& r, ::Button* button, const std::string& what) {
    if (button == nullptr) {
        stop(r, "cannot find " + what);
        return false;
    }
    if (!tovra::host_road::HostFinger::getInstance()->press(button)) {
        stop(r, "cannot press " + what + ": the button cannot be seen");
        return false;
    }
    // A non-empty name makes the following calls wait for the finger. The restart makes whatever
    // screen comes next stand still for the full count, even if it is the one just pressed.
    r.pressing = what;
    r.settle.restart();
    return true;
}

}  // namespace

extern "C" const char* tovra_host_shop_road() {
    Road& r = road();
    r.text.clear();
    // A tap in delivery is waited for; then the road learns whether its button took it.
    tovra::host_road::HostFinger* finger = tovra::host_road::HostFinger::getInstance();
    finger->step();
    if (r.step != Step::Done && !r.pressing.empty()) {
        // Frames spent here do not add to waited, so delivery time is not charged to the next
        // step's limit.
        if (finger->busy()) return r.text.c_str();
        const std::string what = r.pressing;
        r.pressing.clear();
        if (const std::string miss = finger->takeMiss(); !miss.empty()) {
            stop(r, "cannot press " + what + ": " + miss);
            return r.text.c_str();
        }
    }
    StateManager* states = StateManager::getInstance();
    State* top = states->getCurrent();
    tovra::UserDataManager* users = tovra::UserDataManager::getInstance();
    switch (r.step) {
        case Step::WaitHome: {
            tovra::HomeMainState* home = tovra::host_road::settledHome(r.settle, r.text, "shop road");
            // No frame limit applies here: the road stays on this step for as long as settledHome
            // gives null.
            if (home == nullptr) break;
            r.gemsBefore = users->getTotalGems();
            auto* scene = dynamic_cast<tovra::HomeScene*>(states->getScene());
            // A scene of another class or a missing ship ends as a null button, which press
            // reports as "cannot find the flying shop's button".
            tovra::Shop* ship = scene != nullptr ? scene->getShop() : nullptr;
            if (!press(r, ship != nullptr ? ship->getShopButton() : nullptr, "the flying shop's button")) break;
            // waited needs no reset here, since WaitHome does not count frames and it is still 0.
            r.step = Step::WaitList;
            r.text = "shop road: tapped the flying shop (" + std::to_string(r.gemsBefore) + " gems)";
            break;
        }
        case Step::WaitList: {
            auto* shop = dynamic_cast<tovra::ShopItemListState*>(top);
            if (shop == nullptr || !shop->isReady()) {
                // A list that is open but not ready counts as waiting too. With the limit at 900,
                // the 901st such frame stops the road; frames spent settling afterwards are not
                // counted.
                if (++r.waited > kGiveUpFrames) stop(r, "no shop list opened");
                break;
            }
            if (!r.settle.settled(shop)) break;
            const auto& rows = shop->getRows();
            for (size_t i = 0; i < rows.size(); ++i) {
                // Skipped rows still take up an index, because the same index picks the buy button
                // below: if rows 0 and 1 are passed over, row 2 is chosen and the button is looked
                // up with 2.
                if (rows[i]->type != tovra::ShopItemListModelStruct::KIND_ITEM_GEM || !rows[i]->shopItemNormal) continue;
                r.itemId = rows[i]->shopItemNormal->getItemId();
                r.price = rows[i]->shopItemNormal->getPriceGems();
                const std::string what = "the buy button of row " + std::to_string(i);
                if (!press(r, tovra::RoadTap::find(shop, tovra::ShopItemListState::EVENT_BUY_GEM, static_cast<int>(i)), what)) {
                    // Returns instead of breaking: a break would only leave the loop and reach the
                    // stop below, which would replace the reason press has just given.
                    return r.text.c_str();
                }
                r.step = Step::WaitDialog;
                r.waited = 0;
                r.text = "shop road: list open (" + std::to_string(rows.size()) + " rows), chose item " +
                         std::to_string(r.itemId) + " for " + std::to_string(r.price) + " gems";
                return r.text.c_str();
            }
            stop(r, "the list sells no item for gems");
            break;
        }
        case Step::WaitDialog: {
            auto* dialog = dynamic_cast<tovra::ShopItemBuyDialog*>(top);
            if (dialog == nullptr) {
                if (++r.waited > kGiveUpFrames) stop(r, "no buy dialog opened");
                break;
            }
            if (!r.settle.settled(dialog)) break;
            if (!press(r, tovra::RoadTap::find(dialog, tovra::ShopItemBuyDialog::EVENT_BUY), "the buy dialog's buy button")) {
                break;
            }
            r.step = Step::WaitNotice;
            r.waited = 0;
            r.text = "shop road: confirmed the purchase";
            break;
        }
        case Step::WaitNotice: {
            auto* notice = dynamic_cast<tovra::ItemGetDialog*>(top);
            if (notice == nullptr) {
                // The list back on top without a notice is taken as a refusal at the first look,
                // without using up the frame limit.
                if (dynamic_cast<tovra::ShopItemListState*>(top) != nullptr) {
                    stop(r, "the purchase was refused");
                } else if (++r.waited > kGiveUpFrames) {
                    stop(r, "no item-obtained notice");
                }
                break;
            }
            if (!r.settle.settled(notice)) break;
            if (!press(r, tovra::RoadTap::find(notice, tovra::ItemGetDialog::EVENT_TAP), "the item notice's tap area")) break;
            r.step = Step::WaitBack;
            r.waited = 0;
            // The id is read from the notice, not from r.itemId, so the line shows what the notice
            // itself names.
            r.text = "shop road: item " + std::to_string(notice->getItemId()) + " obtained";
            break;
        }
        case Step::WaitBack: {
            auto* shop = dynamic_cast<tovra::ShopItemListState*>(top);
            if (shop != nullptr) {
                // Before the close is pressed, a list that is still settling adds nothing to
                // waited; only a list that stays after the press runs towards the limit.
                if (!r.closeSent && r.settle.settled(shop)) {
                    if (!press(r, tovra::RoadTap::find(shop, tovra::ShopItemListState::EVENT_CLOSE), "the shop's close button")) {
                        break;
                    }
                    r.closeSent = true;
                    r.waited = 0;
                } else if (r.closeSent && ++r.waited > kGiveUpFrames) {
                    stop(r, "the shop did not close");
                }
                break;
            }
            auto* home = dynamic_cast<tovra::HomeScene*>(states->getScene());
            auto* root = dynamic_cast<tovra::HomeMainState*>(top);
            // settled is asked only once both casts succeed. Unlike in the earlier steps, frames
            // spent settling count here, on top of those the shop took to close.
            if (home == nullptr || root == nullptr || !r.settle.settled(root)) {
                if (++r.waited > kGiveUpFrames) stop(r, "did not return home");
                break;
            }
            r.step = Step::Done;
            // The wallet is read afresh and printed beside the amount noted before the first tap:
            // 100 gems and a price of 30 should read "100 -> 70". The home's shown gems are a
            // separate reading.
            r.text = "shop road: bought item " + std::to_string(r.itemId) + " for " + std::to_string(r.price) +
                     " gems, wallet " + std::to_string(r.gemsBefore) + " -> " + std::to_string(users->getTotalGems()) +
                     ", home shows " + std::to_string(home->getShownGems());
            break;
        }
        case Step::Done:
            break;
    }
    return r.text.c_str();
}

// Turns 1 during the call that returns the closing line, so that line must be read before the road
// is called again.
extern "C" int tovra_host_shop_road_done() { return road().step == Step::Done ? 1 : 0; }
