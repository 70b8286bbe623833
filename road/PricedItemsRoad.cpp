/*
 * Plays a fixed list of item actions through the client's real screens and checks the figure each
 * screen shows against the one the host's books report. Each action function walks to its dialog,
 * reads the shown figure into a Priced, then hands the final button to confirm(), which reads the
 * books before the press and again until they report an answer. The two readings give the books'
 * figure, and a text in `failure` ends the action early. The functions share whatever screen is on
 * top, the books callback and the status, so the callback has to be set before play(), and the
 * order of the actions matters where one reuses a screen another left open.
 */
#include "road/PricedItemsRoad.h"

#include <cstdlib>
#include <sstream>

#include "app/SceneBase.h"
#include "app/StateManager.h"
#include "model/HomeMenuItemModel.h"
#include "model/PlayerModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/EngineTesting.h"
#include "road/RoadSteps.h"
#include "road/RoadTap.h"
#include "screen/home/HomeMainState.h"
#include "screen/home/HomeScene.h"
#include "screen/items/EquipmentState.h"
#include "screen/items/ItemGetDialog.h"
#include "screen/items/ItemHorizontalListCell.h"
#include "screen/items/ItemHorizontalListTable.h"
#include "screen/items/ItemListState.h"
#include "screen/items/ItemStrengthenCoinDialog.h"
#include "screen/items/ItemStrengthenItemDialog.h"
#include "screen/items/ItemStrengthenPowerStonesDialog.h"
#include "screen/items/ItemStrengthenSelectState.h"
#include "screen/items/ItemStrengthenTaneDialog.h"
#include "screen/items/ItemTrashDialog.h"
#include "screen/items/MaterialListState.h"
#include "screen/items/MaterialSellDialog.h"
#include "screen/items/RecipeConfirmListDialog.h"
#include "screen/items/RecipeDetailDialog.h"
#include "screen/items/RecipeListState.h"
#include "screen/items/UnlockAccessoryDialog.h"
#include "screen/shop/UserQuotaBuyDialog.h"
#include "ui/Button.h"
#include "ui/CircleButton.h"
#include "ui/CommonButton.h"
#include "ui/MessageButton.h"
#include "ui/MoneyPanel.h"
#include "ui/Number.h"
#include "ui/PayingCoinsDialogPanel.h"
#include "ui/ScreenButton.h"

namespace tovra::host_road {

namespace {

// The sample's items the road acts on, by master id: the sword raised (its copy fed to it), the
// bow sold; recipe 1, and the ore it takes and the material box sells.
constexpr int kRaisedMaster = 1000001;
constexpr int kSoldMaster = 9;
// The shield the road puts in the avatar's left hand.
constexpr int kShieldMaster = 2;
// materialSale() sells a piece of the same ore that combination() spends, and it is listed first,
// so the sample player needs one piece more than the recipe takes.
constexpr int kRecipe = 1;
constexpr int kOre = 5100001;

// The button posting `event` on the row of an item of master `master` in the box that a finger
// can reach, the list swiped up a row at a time (as a player looks down the list) until one
// shows; null when none does. `itemId` is its item's.
::Button* rowButton(ItemListState* list, int master, int event, std::string& itemId) {
    // The list is searched before it is swiped, so a row already in view costs no swipe. The bound
    // keeps a list that goes on accepting swipes from holding the road forever.
    for (int swipes = 0; swipes < 10; ++swipes) {
        for (const auto& item : list->getShownItems()) {
            // Several copies can share a master id, so the master only picks the candidates; the
            // button itself is looked up by the item's own id, which tells one copy's row from
            // another's.
            if (item->getMasterItemId() != master) continue;
            ::Button* button = RoadTap::find(list, event, std::atoi(item->getUserItemId().c_str()));
            // Shown in the list's visible part, not clipped away below it.
            if (button != nullptr && engine::testing::visibleWorldRect(button).size.height > 0.f) {
                // Written only on success: when null comes back, the caller's string is as it was.
                itemId = item->getUserItemId();
                return button;
            }
        }
        // A swipe that reports false ends the search early, since the rows in view would be the
        // same ones again.
        if (!RoadSteps::swipe(list->getScrollView(), 0.f, 150.f)) break;
    }
    return nullptr;
}

}  // namespace

PricedItemsRoad::BooksFn PricedItemsRoad::books_ = nullptr;
// Starts at the failing value, so a host that asks before any run is not told of a success.
int PricedItemsRoad::status_ = 5;

// Sums the pieces of every material, so seeds() can measure what was taken without knowing which
// seed the dialog used: 3 of one and 4 of another make 7, and with either one spent the sum is 6.
long long PricedItemsRoad::Holdings::materialPieces() const {
    long long pieces = 0;
    for (const auto& [id, count] : materials) pieces += count;
    return pieces;
}

// Turns the books' text into numbers by reading word pairs. "coins 500 gems 3 materials 7=2 9=1"
// gives coins 500, gems 3 and two materials; a key that is absent keeps its default, which is -1
// for `left` and 0 for the others.
PricedItemsRoad::Holdings PricedItemsRoad::holdings(const std::string& action) {
    Holdings h;
    // The stream copies the text, so the callback may reuse its buffer on the next call. A
    // callback that is set must not return null, because a std::string is built from the result.
    std::istringstream in(books_ ? books_(action.c_str()) : "");
    std::string word;
    while (in >> word) {
        // The materials have to come last in the text: the inner loop reads to the end, and a pair
        // such as "left 5" after them would be dropped as words without '='.
        if (word == "materials") {
            while (in >> word) {
                // The part before '=' is the master id and the part after it the count:
                // "5100001=12" stores 12 under 5100001.
                const size_t eq = word.find('=');
                if (eq != std::string::npos)
                    h.materials[std::atoi(word.substr(0, eq).c_str())] = std::atoll(word.substr(eq + 1).c_str());
            }
            break;
        }
        // A number is read after every other key, even one not known here, so an added key does
        // not shift the pairs behind it. A value that is not a number fails the stream and ends
        // the loop.
        long long value = 0;
        in >> value;
        if (word == "coins") h.coins = value;
        else if (word == "gems") h.gems = value;
        else if (word == "stones") h.stones = value;
        else if (word == "items") h.items = value;
        else if (word == "left") h.left = value;
        else if (word == "answered") h.answered = value;
        else if (word == "refused") h.refused = value;
    }
    return h;
}

// Detects the answer by counting: with answered 2 and refused 0 before the press, the wait ends
// once the sum passes 2, whichever of the two counters grew. On "" the caller can take the price
// from the difference of `before` and `after`; on any other result the two must not be compared.
std::string PricedItemsRoad::confirm(const std::string& action, ::Button* yes, const std::string& what, Holdings& before,
                                     Holdings& after) {
    // Read before the press, so that an answer that arrives at once still counts as new.
    before = holdings(action);
    if (const std::string why = RoadSteps::press(yes, what); !why.empty()) return why;
    // The condition rereads the books each time it is asked, so `after` is the very reading in
    // which the answer appeared. The books must therefore have the coins or items booked by the
    // time they count the action as answered.
    const bool came = RoadSteps::waitFor([&] {
        after = holdings(action);
        return after.answered + after.refused > before.answered + before.refused;
    });
    if (!came) return "the local server's books never saw " + action;
    // Checked on its own because the wait ends on either counter; if both grew, the refusal wins.
    if (after.refused > before.refused) return "the books refused " + action;
    return "";
}

// Returns the box ready for taps, whether it was open already or not. The test on the top screen
// goes by type alone, and the shield box of shieldChange() is an ItemListState too, so an action
// that leaves that one open must not come before a caller of this method.
ItemListState* PricedItemsRoad::itemBox(std::string& why) {
    // The box on top stays open from one action to the next, as a player keeps it open.
    if (dynamic_cast<ItemListState*>(RoadSteps::top()) == nullptr) {
        if (why = RoadSteps::openMenu(HomeMenuItemModel::ITEM_BOX); !why.empty()) return nullptr;
    }
    // Fetched again after the menu, and also when the box was on top already, so the caller gets
    // the screen once it has settled.
    auto* list = RoadSteps::settled<ItemListState>();
    if (list == nullptr) why = "the item box did not open";
    return list;
}

// Goes from the box through the row's power-up button to the strengthening screen and presses one
// method there. It does not wait for the method's dialog: each caller does that with the dialog
// type it expects. Since it starts at itemBox(), it works from the box as well as from any screen
// the menu can be opened on.
std::string PricedItemsRoad::openMethod(int method, std::string& itemId) {
    std::string why;
    ItemListState* list = itemBox(why);
    if (list == nullptr) return why;
    ::Button* powerUp = rowButton(list, kRaisedMaster, ItemListState::EVENT_POWER_UP, itemId);
    if (powerUp == nullptr) return "the box shows no power-up button of an item " + std::to_string(kRaisedMaster);
    // rowButton() has filled `itemId` by now, so the step's name tells which copy was pressed.
    if (why = RoadSteps::press(powerUp, "the power-up button of item " + itemId); !why.empty()) return why;
    auto* select = RoadSteps::settled<ItemStrengthenSelectState>();
    if (select == nullptr) return "the strengthening screen did not open";
    return RoadSteps::press(select->getMethodButton(method), "the method button " + std::to_string(method));
}

// Both figures start at -1 and are replaced only once they have been read, so an early return
// leaves them visibly unset.
PricedItemsRoad::Priced PricedItemsRoad::stones() {
    Priced p{"stone strengthening", "power stones", -1, -1, ""};
    std::string itemId;
    if (p.failure = openMethod(ItemStrengthenSelectState::EVENT_STONES, itemId); !p.failure.empty()) return p;
    auto* dialog = RoadSteps::settled<ItemStrengthenPowerStonesDialog>();
    // The comma form used throughout sets the failure text first and then returns the whole `p`,
    // not the string.
    if (dialog == nullptr) return p.failure = "the stone dialog did not open", p;
    // The dialog shows the balance and what is left after paying: the price is between them.
    long long balance = 0, left = 0;
    if (!RoadSteps::shownNumber(dialog->getStoneCounter(), balance) || !RoadSteps::shownNumber(dialog->getRemaining(), left))
        return p.failure = "the stone dialog shows no balance or remainder", p;
    // A balance of 120 with 115 remaining gives a price of 5.
    p.shown = balance - left;
    Holdings before, after;
    if (p.failure = confirm("item/enhance/stones", dialog->getYesButton(), "the stone dialog's yes", before, after);
        !p.failure.empty())
        return p;
    // Spending is measured as before minus after, so a price taken comes out positive; the sales
    // turn the subtraction round.
    p.books = before.stones - after.stones;
    return p;
}

PricedItemsRoad::Priced PricedItemsRoad::seeds() {
    Priced p{"seed strengthening", "seeds", -1, -1, ""};
    std::string itemId;
    if (p.failure = openMethod(ItemStrengthenSelectState::EVENT_SEEDS, itemId); !p.failure.empty()) return p;
    auto* dialog = RoadSteps::settled<ItemStrengthenTaneDialog>();
    if (dialog == nullptr) return p.failure = "the seed dialog did not open", p;
    // One seed, as the plus button of the first status the player holds seeds for gives it.
    ::Button* plus = RoadTap::find(dialog, ItemStrengthenTaneDialog::EVENT_PLUS_FIRST);
    // The second status is tried only when the first has no plus button to find, so a single seed
    // is added either way.
    if (plus == nullptr) plus = RoadTap::find(dialog, ItemStrengthenTaneDialog::EVENT_PLUS_SECOND);
    if (p.failure = RoadSteps::press(plus, "a seed status's plus"); !p.failure.empty()) return p;
    // The press may have changed the top screen. Comparing the pointers makes sure the dialog used
    // below is still the one that was opened, not a gone or newly built one.
    if (RoadSteps::settled<ItemStrengthenTaneDialog>() != dialog) return p.failure = "the seed dialog went away", p;
    long long first = 0, second = 0;
    if (!RoadSteps::shownNumber(dialog->getGroup(0).chosenCounter, first))
        return p.failure = "the seed dialog shows no count chosen", p;
    // The second group may have no counter, in which case it adds nothing. With one press the sum
    // is expected to be 1, as 1 + 0 or 0 + 1, depending on the status that took the seed.
    if (dialog->getGroup(1).chosenCounter != nullptr) RoadSteps::shownNumber(dialog->getGroup(1).chosenCounter, second);
    p.shown = first + second;
    Holdings before, after;
    if (p.failure = confirm("item/enhance/materials", dialog->getYesButton(), "the seed dialog's yes", before, after);
        !p.failure.empty())
        return p;
    // Compares total pieces, so the figure covers both seed groups at once.
    p.books = before.materialPieces() - after.materialPieces();
    return p;
}

PricedItemsRoad::Priced PricedItemsRoad::coins() {
    Priced p{"coin strengthening", "coins", -1, -1, ""};
    std::string itemId;
    if (p.failure = openMethod(ItemStrengthenSelectState::EVENT_COINS, itemId); !p.failure.empty()) return p;
    auto* dialog = RoadSteps::settled<ItemStrengthenCoinDialog>();
    if (dialog == nullptr) return p.failure = "the coin dialog did not open", p;
    if (!RoadSteps::panelPrice(dialog->getPanel(), p.shown)) return p.failure = "the coin dialog shows no price", p;
    Holdings before, after;
    if (p.failure = confirm("item/enhance", dialog->getPanel()->getYesButton(), "the coin dialog's yes", before, after);
        !p.failure.empty())
        return p;
    // The coin difference alone would not reveal a charge in gems, so the gem balance has to be
    // unchanged as well.
    if (after.gems != before.gems) return p.failure = "the books took gems for a strengthening priced in coins", p;
    p.books = before.coins - after.coins;
    return p;
}

PricedItemsRoad::Priced PricedItemsRoad::fusion() {
    Priced p{"material strengthening", "items", -1, -1, ""};
    std::string itemId;
    if (p.failure = openMethod(ItemStrengthenSelectState::EVENT_ITEMS, itemId); !p.failure.empty()) return p;
    auto* dialog = RoadSteps::settled<ItemStrengthenItemDialog>();
    if (dialog == nullptr) return p.failure = "the material dialog did not open", p;
    // The first copy on the strip chosen as the material, as a tap on it chooses it.
    ItemHorizontalListTable* strip = dialog->getStrip();
    // The strip or its first cell may be missing; null is then handed on to the press instead of
    // being dereferenced here.
    ItemHorizontalListCell* first = strip != nullptr ? strip->getCell(0) : nullptr;
    if (p.failure = RoadSteps::press(first != nullptr ? first->getLongPressArea() : nullptr, "the strip's first copy");
        !p.failure.empty())
        return p;
    if (RoadSteps::settled<ItemStrengthenItemDialog>() != dialog) return p.failure = "the material dialog went away", p;
    // The copies the strip shows chosen (framed).
    p.shown = 0;
    // Counts the frames rather than assuming one, so a tap that chose nothing shows 0 and one that
    // chose two copies shows 2, and neither would match a single item taken by the books.
    // Positions without a cell or a visible frame are passed over.
    for (int i = 0; i < static_cast<int>(dialog->getCandidates().size()); ++i) {
        ItemHorizontalListCell* cell = strip->getCell(i);
        if (cell != nullptr && cell->getFrame() != nullptr && RoadTap::shown(cell->getFrame())) ++p.shown;
    }
    Holdings before, after;
    if (p.failure = confirm("item/enhance/items", dialog->getYesButton(), "the material dialog's yes", before, after);
        !p.failure.empty())
        return p;
    // The number of items held drops by the copies used up: 12 before and 11 after means one was
    // taken.
    p.books = before.items - after.items;
    return p;
}

PricedItemsRoad::Priced PricedItemsRoad::itemSale() {
    Priced p{"item sale", "coins", -1, -1, ""};
    // The failure text doubles as the `why` of itemBox(), so a null list already carries its
    // reason in `p`.
    ItemListState* list = itemBox(p.failure);
    if (list == nullptr) return p;
    std::string id;
    ::Button* sell = rowButton(list, kSoldMaster, ItemListState::EVENT_SELL, id);
    if (sell == nullptr) return p.failure = "the box shows no sell button of an item " + std::to_string(kSoldMaster), p;
    if (p.failure = RoadSteps::press(sell, "the sell button of item " + id); !p.failure.empty()) return p;
    auto* dialog = RoadSteps::settled<ItemTrashDialog>();
    if (dialog == nullptr) return p.failure = "the sale dialog did not open", p;
    if (!RoadSteps::shownNumber(dialog->getCoinCounter(), p.shown)) return p.failure = "the sale dialog shows no coins", p;
    Holdings before, after;
    if (p.failure = confirm("item/sell", RoadSteps::yes(dialog), "the sale dialog's yes", before, after); !p.failure.empty())
        return p;
    // A sale credits coins, hence after minus before: 500 then 530 gives 30, to be compared with
    // the coins the dialog promised.
    p.books = after.coins - before.coins;
    return p;
}

PricedItemsRoad::Priced PricedItemsRoad::quotaStep() {
    Priced p{"item box limit step", "coins", -1, -1, ""};
    ItemListState* list = itemBox(p.failure);
    if (list == nullptr) return p;
    if (p.failure = RoadSteps::press(list->getPlusButton(), "the item box's plus button"); !p.failure.empty()) return p;
    auto* dialog = RoadSteps::settled<UserQuotaBuyDialog>();
    if (dialog == nullptr) return p.failure = "the limit dialog did not open", p;
    // Checked before the coin panel is touched, because only a step sold for coins can be compared
    // with the coin balance below.
    if (dialog->getPaymentMode() != UserQuotaBuyDialog::PAY_COINS)
        return p.failure = "the limit's next step is not sold for coins", p;
    if (!RoadSteps::panelPrice(dialog->getCoinPanel(), p.shown)) return p.failure = "the limit dialog shows no price", p;
    Holdings before, after;
    if (p.failure = confirm("shop/user_quota/buy", dialog->getCoinPanel()->getYesButton(), "the limit dialog's yes",
                            before, after);
        !p.failure.empty())
        return p;
    if (after.gems != before.gems) return p.failure = "the books took gems for a step priced in coins", p;
    p.books = before.coins - after.coins;
    return p;
}

PricedItemsRoad::Priced PricedItemsRoad::materialSale() {
    Priced p{"material sale", "coins", -1, -1, ""};
    if (p.failure = RoadSteps::openMenu(HomeMenuItemModel::MATERIAL_BOX); !p.failure.empty()) return p;
    auto* list = RoadSteps::settled<MaterialListState>();
    if (list == nullptr) return p.failure = "the material box did not open", p;
    // The row is found by the material's master id itself, not by a player's item id as in
    // rowButton(), and nothing is swiped here, so the ore's button must be reachable as the box
    // opens.
    if (p.failure = RoadSteps::press(RoadTap::find(list, MaterialListState::EVENT_SELL, kOre),
                                     "the sell button of material " + std::to_string(kOre));
        !p.failure.empty())
        return p;
    auto* dialog = RoadSteps::settled<MaterialSellDialog>();
    if (dialog == nullptr) return p.failure = "the material sale dialog did not open", p;
    // One piece, as its plus button adds it.
    if (p.failure = RoadSteps::press(RoadTap::find(dialog, MaterialSellDialog::EVENT_PLUS), "the material sale's plus");
        !p.failure.empty())
        return p;
    // The coins are read only after the plus has taken effect, and only if the same dialog is
    // still in front.
    if (RoadSteps::settled<MaterialSellDialog>() != dialog) return p.failure = "the material sale dialog went away", p;
    if (!RoadSteps::shownNumber(dialog->getCoinCounter(), p.shown))
        return p.failure = "the material sale dialog shows no coins", p;
    Holdings before, after;
    if (p.failure = confirm("item/material/sell", RoadSteps::yes(dialog), "the material sale's yes", before, after);
        !p.failure.empty())
        return p;
    p.books = after.coins - before.coins;
    return p;
}

// Takes two confirmations: the recipe dialog shows the price, and its yes leads to a question
// whose own yes sends the request. Only the second press goes through confirm(); waiting on the
// books after the first would wait for an answer to a request not yet sent.
PricedItemsRoad::Priced PricedItemsRoad::combination() {
    Priced p{"combination", "coins", -1, -1, ""};
    if (p.failure = RoadSteps::openMenu(HomeMenuItemModel::RECIPE); !p.failure.empty()) return p;
    auto* list = RoadSteps::settled<RecipeListState>();
    if (list == nullptr) return p.failure = "the recipe list did not open", p;
    if (p.failure = RoadSteps::press(RoadTap::find(list, RecipeListState::EVENT_RECIPE, kRecipe),
                                     "the row of recipe " + std::to_string(kRecipe));
        !p.failure.empty())
        return p;
    auto* detail = RoadSteps::settled<RecipeDetailDialog>();
    if (detail == nullptr) return p.failure = "the recipe dialog did not open", p;
    // The price has to be read here, before the yes brings up the question.
    if (!RoadSteps::panelPrice(detail->getPaymentPanel(), p.shown)) return p.failure = "the recipe dialog shows no price", p;
    if (p.failure = RoadSteps::press(detail->getPaymentPanel()->getYesButton(), "the recipe dialog's yes");
        !p.failure.empty())
        return p;
    auto* question = RoadSteps::settled<RecipeConfirmListDialog>();
    if (question == nullptr) return p.failure = "the combination's confirmation did not open", p;
    Holdings before, after;
    if (p.failure = confirm("item/combine", RoadTap::find(question, RecipeConfirmListDialog::EVENT_YES),
                            "the confirmation's yes", before, after);
        !p.failure.empty())
        return p;
    if (after.gems != before.gems) return p.failure = "the books took gems for a combination priced in coins", p;
    // The figure is settled before the notice is dealt with. A notice that does not come, or a
    // press on it that fails, leaves the result as it is.
    p.books = before.coins - after.coins;
    // The product's notice, closed as its tap area closes it.
    if (auto* notice = RoadSteps::settled<ItemGetDialog>())
        RoadSteps::press(RoadTap::find(notice, ItemGetDialog::EVENT_TAP), "the item notice's tap area");
    return p;
}

// Opens the equipment sheet through the menu and does not close it, which lets shieldChange()
// carry on from there when the sheet is back on top.
PricedItemsRoad::Priced PricedItemsRoad::accessorySlot() {
    Priced p{"accessory slot", "coins", -1, -1, ""};
    if (p.failure = RoadSteps::openMenu(HomeMenuItemModel::EQUIPMENT); !p.failure.empty()) return p;
    auto* sheet = RoadSteps::settled<EquipmentState>();
    if (sheet == nullptr) return p.failure = "the equipment sheet did not open", p;
    if (p.failure = RoadSteps::press(RoadTap::find(sheet, EquipmentState::EVENT_UNLOCK_ACCESSORY), "the slot's unlock button");
        !p.failure.empty())
        return p;
    auto* dialog = RoadSteps::settled<UnlockAccessoryDialog>();
    if (dialog == nullptr) return p.failure = "the slot dialog did not open", p;
    if (!RoadSteps::panelPrice(dialog->getPanel(), p.shown)) return p.failure = "the slot dialog shows no price", p;
    Holdings before, after;
    if (p.failure = confirm("equipment/accessory/unlock", dialog->getPanel()->getYesButton(), "the slot dialog's yes",
                            before, after);
        !p.failure.empty())
        return p;
    if (after.gems != before.gems) return p.failure = "the books took gems for a slot priced in coins", p;
    p.books = before.coins - after.coins;
    return p;
}

PricedItemsRoad::Priced PricedItemsRoad::shieldChange() {
    // A shield chosen for the left hand on the equipment sheet, as a player chooses it: the
    // slot's tap opens the box of the shields, a tap on the shield's row chooses it. Its figure:
    // the item the row showed, against the item the books' current preset holds in its left
    // hand once they answered (a shield sent under another slot's key they refuse).
    Priced p{"shield change", "(item id)", -1, -1, ""};
    // Takes over the sheet if an earlier action left it on top, and opens it through the menu
    // otherwise, so the action does not depend on accessorySlot() having succeeded.
    auto* sheet = dynamic_cast<EquipmentState*>(RoadSteps::top());
    if (sheet == nullptr) {
        if (p.failure = RoadSteps::openMenu(HomeMenuItemModel::EQUIPMENT); !p.failure.empty()) return p;
        sheet = RoadSteps::settled<EquipmentState>();
        if (sheet == nullptr) return p.failure = "the equipment sheet did not open", p;
    }
    if (p.failure = RoadSteps::press(RoadTap::find(sheet, EquipmentState::EVENT_LEFT_HAND), "the sheet's left-hand slot");
        !p.failure.empty())
        return p;
    // The shield box is the same class as the item box, which is why rowButton() works on it; here
    // the row is asked for its select event instead of power-up or sell.
    auto* list = RoadSteps::settled<ItemListState>();
    if (list == nullptr) return p.failure = "the shield box did not open", p;
    std::string chosen;
    ::Button* row = rowButton(list, kShieldMaster, ItemListState::EVENT_SELECT, chosen);
    if (row == nullptr) return p.failure = "the box shows no row of a shield " + std::to_string(kShieldMaster), p;
    // The item id stands where other actions have a price: for a row of item "37" the shown figure
    // is 37, and the books must report 37 in the left hand.
    p.shown = std::atoll(chosen.c_str());
    Holdings before, after;
    if (p.failure = confirm("equipment/set", row, "the row of shield " + chosen, before, after); !p.failure.empty())
        return p;
    // Taken from the later reading alone, not as a difference. A shield that was already in the
    // left hand therefore still matches, as long as the books answered the request.
    p.books = after.left;
    // The box closes on the answer and the sheet shows the shield in the left hand.
    sheet = RoadSteps::settled<EquipmentState>();
    // The sheet is fetched anew because the shield box was on top in between; the earlier pointer
    // is not relied on after the choice.
    if (sheet == nullptr) return p.failure = "the sheet did not come back after the choice", p;
    const auto left = sheet->getPlayer() ? sheet->getPlayer()->getLeftHand() : nullptr;
    // Checks the client's side too: the books can hold the right shield while the sheet still
    // shows another or none, and that counts as a failure even though both figures are filled in.
    if (!left || left->getUserItemId() != chosen)
        return p.failure = "the sheet's left hand shows item " + (left ? left->getUserItemId() : std::string("none")), p;
    return p;
}

// The status goes back to failing first, so a run that stops early cannot leave the success of an
// earlier run standing.
std::string PricedItemsRoad::play() {
    status_ = 5;
    if (books_ == nullptr) return "priced items: the host gave no books to price against";
    // The order keeps screens in use: the first six actions start from the item box, and
    // accessorySlot() comes right before shieldChange() because both work on the equipment sheet.
    // A new action belongs beside those that share its screen. `status_` is passed along to
    // receive the outcome.
    return RoadSteps::playPriced("priced items", {&seeds, &stones, &coins, &fusion, &itemSale, &quotaStep, &materialSale, &combination, &accessorySlot, &shieldChange}, status_);
}

}  // namespace tovra::host_road

// Has to be called before the road is played, since play() returns at once without a callback. The
// function pointer is kept and called again on every look at the books, so it must stay valid for
// the whole run.
extern "C" void tovra_host_priced_items_books(tovra::host_road::PricedItemsRoad::BooksFn books) {
    tovra::host_road::PricedItemsRoad::useBooks(books);
}

// The static string keeps the text alive after the return. The next call replaces it, so a host
// that wants to keep the lines has to copy them first.
extern "C" const char* tovra_host_priced_items_road() {
    static std::string text;
    text = tovra::host_road::PricedItemsRoad::play();
    return text.c_str();
}

extern "C" int tovra_host_priced_items_status() { return tovra::host_road::PricedItemsRoad::status(); }
