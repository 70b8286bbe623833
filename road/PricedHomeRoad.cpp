/*
 * Plays the home's priced actions through the client's own screens and puts the figure each one
 * shows beside what the local server's books recorded for it. The host must hand over its books
 * function first; play then passes the routines, in a fixed order, to RoadSteps::playPriced. A
 * typical routine walks the screens to the deciding button, presses it through confirm, takes the
 * books' change between two holdings snapshots, and ends with noLateRefusal. The login bonus and
 * the mail gift do without confirm, as their requests come from arriving home and from opening a
 * mail. A routine that cannot go on returns early with its reason in failure.
 */
#include "road/PricedHomeRoad.h"

#include <algorithm>
#include <cstdlib>
#include <vector>
#include <sstream>

#include "app/State.h"
#include "manager/UserDataManager.h"
#include "model/HomeMenuItemModel.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/Label.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TextField.h"
#include "road/RoadSteps.h"
#include "road/RoadTap.h"
#include "screen/guardians/GuardianAbilityStrengthenDialog.h"
#include "screen/guardians/GuardianListCell.h"
#include "screen/guardians/GuardianListState.h"
#include "screen/guardians/GuardianSellDialog.h"
#include "screen/guardians/HomeGuardianDialog.h"
#include "screen/home/CoinBarrelResultState.h"
#include "screen/home/DecorateConfirmDialog.h"
#include "screen/home/DecorateWallpaperDialog.h"
#include "screen/home/DecorationPhotoShootState.h"
#include "screen/home/DecorationState.h"
#include "screen/home/EnterTowerState.h"
#include "screen/home/HomeScene.h"
#include "screen/home/MailDetailDialog.h"
#include "screen/home/MailListState.h"
#include "screen/home/NoticeBoardState.h"
#include "screen/home/TutorialLoginBonusDetailDialog.h"
#include "screen/home/UserFaceEditDialog.h"
#include "screen/home/UserNameDialog.h"
#include "screen/home/UserSettingSelectDialog.h"
#include "screen/items/DecorateWallpaperListCell.h"
#include "screen/items/EquipmentState.h"
#include "screen/items/FaceEditHorizontalListCell.h"
#include "screen/items/FaceEditHorizontalListTable.h"
#include "screen/items/ItemStrengthenCoinDialog.h"
#include "screen/items/ItemStrengthenSelectState.h"
#include "screen/social/MailListCell.h"
#include "ui/AbilityPanel.h"
#include "ui/Button.h"
#include "ui/CircleButton.h"
#include "ui/CommonButton.h"
#include "ui/ConfirmDialog.h"
#include "ui/EditBoxExtend.h"
#include "ui/GiftImage.h"
#include "ui/MessageButton.h"
#include "ui/MoneyPanel.h"
#include "ui/Number.h"
#include "ui/PayingCoinsDialogPanel.h"

namespace tovra::host_road {

namespace {

// The guardian whose worn sword the road strengthens: one of the deck (never sold nor fed).
constexpr const char* kDressedGuardian = "1";
// The name the road gives the player: one the sample's player does not have.
constexpr const char* kNewName = "Road Walker";

// The amount a gift icon shows ("x3" for items, "+3" for a currency): the number of its label
// that starts so; false without one.
bool giftAmount(const engine::Node* node, long long& amount) {
    // Depth first: the first label that passes both tests gives the amount, and the search stops
    // there. A null node counts as one without an amount, so callers need no check of their own.
    if (node == nullptr) return false;
    if (const auto* label = dynamic_cast<const engine::Label*>(node)) {
        const std::string text = label->getString();
        // The prefix is tested before the number is read, so "x3" or "+3" is taken while a bare
        // "3" elsewhere in the icon is passed over. The empty test must come first, since text[0]
        // is looked at next. A label's own children are not searched.
        return !text.empty() && (text[0] == 'x' || text[0] == '+') && RoadSteps::shownNumber(label, amount);
    }
    for (const engine::Node* child : node->getChildren())
        if (giftAmount(child, amount)) return true;
    return false;
}

}  // namespace

// Null until the host calls tovra_host_priced_home_books; play refuses to start without it, and
// holdings reads an empty text in its place.
PricedHomeRoad::BooksFn PricedHomeRoad::books_ = nullptr;
// Starts at the value play sets again at its beginning, so a status asked for before a run, or
// after a play that stopped for want of books, is 5.
int PricedHomeRoad::status_ = 5;

// Takes one snapshot of the books as they stand for `action`. The counts are running totals, so
// callers compare two snapshots instead of reading one, except loginBonus, which expects the very
// first answer.
PricedHomeRoad::Holdings PricedHomeRoad::holdings(const std::string& action) {
    Holdings h;
    std::istringstream in(books_ ? books_(action.c_str()) : "");
    std::string word;
    long long value = 0;
    // The text is word and number pairs: "coins 1200 items 7" sets coins to 1200 and items to 7. A
    // word this chain does not know is skipped with its number, and a word not followed by a
    // number ends the reading, leaving later fields at their defaults.
    while (in >> word >> value) {
        if (word == "coins") h.coins = value;
        else if (word == "gems") h.gems = value;
        else if (word == "items") h.items = value;
        else if (word == "guardians") h.guardians = value;
        else if (word == "answered") h.answered = value;
        else if (word == "refused") h.refused = value;
        else if (word == "day") h.day = value;
        else if (word == "bonus") h.bonus = value;
    }
    return h;
}

// Presses `target` and waits until the books have answered or refused `action`. `before` and
// `after` are filled for the caller's subtraction; they hold a finished exchange only when the
// result is "", the one case in which callers go on to use them.
std::string PricedHomeRoad::confirm(const std::string& action, engine::Node* target, const std::string& what,
                                    Holdings& before, Holdings& after) {
    // Must be read ahead of the press: an answer already counted in `before` would never show as a
    // rise, and the wait below would run out.
    before = holdings(action);
    // A button as its press takes it; another node (the barrel on the board) by a tap on it.
    if (auto* button = dynamic_cast<::Button*>(target); button != nullptr || target == nullptr) {
        // A null target comes here too, so a button that was not found is reported by
        // RoadSteps::press under the name in `what`.
        if (const std::string why = RoadSteps::press(button, what); !why.empty()) return why;
    } else if (!RoadSteps::tapNode(target)) {
        return "cannot press " + what;
    }
    // Kept outside the polled lambda because that runs again and again; without it a question
    // still on top at the next poll would be pressed a second time.
    bool asked = false;
    std::string why;
    const bool came = RoadSteps::waitFor([&] {
        after = holdings(action);
        // Answers and refusals are added up so that either ends the wait: with 4 answered and 1
        // refused before, a refusal makes 6 against 5 and stops it at once, leaving the check
        // after the wait to tell which it was.
        if (after.answered + after.refused > before.answered + before.refused) return true;
        // A question the screen asks before it sends ("change the name to ...?"): yes, once.
        if (auto* question = dynamic_cast<ConfirmDialog*>(RoadSteps::top()); question != nullptr && !asked) {
            // A question that has not settled yet is left for a later poll; `asked` is still false
            // then, so its yes is not lost.
            if (RoadSteps::settled<ConfirmDialog>() != question) return false;
            asked = true;
            why = RoadSteps::press(RoadSteps::yes(question), "the confirmation's yes");
            // True only when the press failed, which ends the wait early. After a good press the
            // polling goes on until the books move.
            return !why.empty();
        }
        return false;
    });
    // Has to come before the look at `came`, which is also true when the yes could not be pressed
    // and the books never moved.
    if (!why.empty()) return why;
    // The wait ran out. Naming the state on top tells the reader where the client was stuck, for
    // instance on a dialog this routine does not know.
    if (!came) {
        State* now = RoadSteps::top();
        return "the local server's books never saw " + action + " (" + (now ? now->getName() : "no screen") + " on top)";
    }
    if (after.refused > before.refused) return "the books refused " + action;
    return "";
}

// Lets 30 more frames run after a request was settled and fails if the books count anything
// further for `action`. `after` must be the snapshot the price was taken from, so that a repeat is
// told apart from the request itself.
std::string PricedHomeRoad::noLateRefusal(const std::string& action, const Holdings& after) {
    for (int i = 0; i < 30; ++i) RoadSteps::stepFrame();
    const Holdings later = holdings(action);
    // Refusals are looked at first, so a repeat that was refused is reported as such even if
    // another one was answered in the same frames.
    if (later.refused > after.refused) return "the books refused " + action + " sent again after its answer";
    if (later.answered > after.answered) return "the client sent " + action + " again after its answer";
    return "";
}

// `shown` and `books` both start at -1 here and in the other routines, so a figure that was never
// read cannot pass for a real 0. The pattern "return p.failure = ..., p" sets the reason and then
// returns the whole record.
PricedHomeRoad::Priced PricedHomeRoad::barrel() {
    Priced p{"coin barrel", "coins", -1, -1, ""};
    if (p.failure = RoadSteps::backHome(); !p.failure.empty()) return p;
    if (p.failure = RoadSteps::tapNamed("home.board", nullptr, "the home's notice board"); !p.failure.empty()) return p;
    auto* board = RoadSteps::settled<NoticeBoardState>();
    if (board == nullptr) return p.failure = "the notice board did not open", p;
    // The coins fly from the board to the home's wallet: what the wallet shows more is what the
    // player was given.
    auto* home = dynamic_cast<HomeScene*>(RoadTap::findTopmost(
        engine::Director::getInstance()->runningScene(), [](engine::Node* n) { return dynamic_cast<HomeScene*>(n) != nullptr; }));
    if (home == nullptr) return p.failure = "the home scene is not running", p;
    // Read before the barrel is pressed, because the wallet's figure includes what the player
    // already had; only its growth is the barrel's.
    const long long walletBefore = home->getShownCoins();
    Holdings before, after;
    if (p.failure = confirm("history/summary/confirm", RoadSteps::namedNode("board.coin-barrel"), "the coin barrel",
                            before, after);
        !p.failure.empty())
        return p;
    // confirm returns as soon as the books have moved, which says nothing about the screen.
    // Waiting for the result here keeps the wallet from being read too early.
    auto* result = RoadSteps::settled<CoinBarrelResultState>();
    if (result == nullptr) return p.failure = "the barrel's result did not open", p;
    // A wallet going from 500 to 620 gives 120, to be held against the books' own rise in coins
    // below.
    p.shown = home->getShownCoins() - walletBefore;
    // Only coins are compared, so gems credited by the same answer would otherwise go unnoticed.
    if (after.gems != before.gems) return p.failure = "the books credited gems for the barrel's coins", p;
    p.books = after.coins - before.coins;
    p.failure = noLateRefusal("history/summary/confirm", after);
    return p;
}

// Opens a friend's mail and adds up the amounts on its gift icons against the items the books
// gained. The tap on the row is what sends mail/read, so the snapshots are taken around that tap
// directly.
PricedHomeRoad::Priced PricedHomeRoad::mailGift() {
    Priced p{"mail gift", "items", -1, -1, ""};
    if (p.failure = RoadSteps::openMenu(HomeMenuItemModel::MAIL); !p.failure.empty()) return p;
    auto* box = RoadSteps::settled<MailListState>();
    if (box == nullptr) return p.failure = "the mail box did not open", p;
    // The friends' tab holds the mail with a gift.
    if (p.failure = RoadSteps::tapNamed("tab.2", box, "the mail box's friends tab"); !p.failure.empty())
        return p;
    // The tab named "tab.2" is the one getSelectedTab reports as 1. Comparing with `box` also
    // makes sure the same mail box still stands before its rows are searched.
    if (RoadSteps::settled<MailListState>([](MailListState* s) { return s->getSelectedTab() == 1; }) != box)
        return p.failure = "the friends tab did not show", p;
    auto* row = dynamic_cast<MailListCell*>(
        RoadTap::findTopmost(box, [](engine::Node* n) { return dynamic_cast<MailListCell*>(n) != nullptr; }));
    if (row == nullptr) return p.failure = "the friends tab shows no mail", p;
    // Taken before the tap for the same reason as in confirm. The second snapshot waits for the
    // detail dialog to settle or for that wait to give up.
    const Holdings before = holdings("mail/read");
    if (!RoadSteps::tapNode(row)) return p.failure = "the mail's row cannot be seen", p;
    auto* detail = RoadSteps::settled<MailDetailDialog>();
    const Holdings after = holdings("mail/read");
    // A refusal first: its error dialog stands where the mail would.
    if (after.refused > before.refused)
        return p.failure = "the books refused mail/read " + std::to_string(after.refused - before.refused) + " time(s)", p;
    // Tested before the missing dialog, so that a request the books never saw is named as the
    // cause and not the screen that failed to follow from it.
    if (after.answered <= before.answered) return p.failure = "the books never answered mail/read", p;
    if (detail == nullptr) return p.failure = "the mail did not open", p;
    // Starts the sum from zero in place of the -1 above; otherwise icons showing x2 and x3 would
    // come to 4 and not 5.
    p.shown = 0;
    for (GiftImage* icon : detail->getGiftIcons()) {
        long long amount = 0;
        if (!giftAmount(icon, amount))
            return p.failure = "a gift of the mail shows no amount (it shows \"" + RoadSteps::labelText(icon) + "\")", p;
        p.shown += amount;
    }
    // With no icons the loop leaves the sum at 0, which could agree with books that gave nothing.
    // This turns that case into a failure.
    if (detail->getGiftIcons().empty()) return p.failure = "the mail shows no gift", p;
    p.books = after.items - before.items;
    p.failure = noLateRefusal("mail/read", after);
    return p;
}

namespace {

// The guardian list, opened from the home menu's guardian entry; null with `why` set when it did
// not open.
GuardianListState* guardianList(std::string& why) {
    // Callers pass their own p.failure as `why`, so on null the reason is already in place and
    // they return p as it is.
    if (why = RoadSteps::openMenu(HomeMenuItemModel::GUARDIAN); !why.empty()) return nullptr;
    auto* menu = RoadSteps::settled<HomeGuardianDialog>();
    if (menu == nullptr) return why = "the guardian menu did not open", nullptr;
    // The row's node name is built from the dialog's own event number, so it follows the enum if
    // that is renumbered, as long as the rows are still named by their events.
    if (why = RoadSteps::tapNamed("row." + std::to_string(HomeGuardianDialog::EVENT_LIST), menu,
                                  "the guardian menu's list row");
        !why.empty())
        return nullptr;
    auto* list = RoadSteps::settled<GuardianListState>();
    if (list == nullptr) why = "the guardian list did not open";
    return list;
}

}  // namespace

// Sells one guardian and compares the coins the dialog promises with the coins the books added.
PricedHomeRoad::Priced PricedHomeRoad::guardianSale() {
    Priced p{"guardian sale", "coins", -1, -1, ""};
    GuardianListState* list = guardianList(p.failure);
    if (list == nullptr) return p;
    // The first guardian a finger can let go (unlocked, in no deck): its row's sell button.
    if (p.failure = RoadSteps::press(RoadTap::find(list, GuardianListState::EVENT_SELL), "a guardian's sell button");
        !p.failure.empty())
        return p;
    auto* dialog = RoadSteps::settled<GuardianSellDialog>();
    if (dialog == nullptr) return p.failure = "the guardian sale dialog did not open", p;
    // Read while the dialog is still up; once its yes is pressed the panel can no longer be
    // counted on.
    if (!RoadSteps::shownNumber(dialog->getCoinPanel(), p.shown))
        return p.failure = "the guardian sale dialog shows no coins", p;
    Holdings before, after;
    if (p.failure = confirm("guardian/dismiss", RoadSteps::yes(dialog), "the guardian sale's yes", before, after);
        !p.failure.empty())
        return p;
    // The sale must cost exactly one guardian: from 12 to 11 passes, from 12 to 10 fails with "let
    // 2 guardians go". Without this a right sum of coins could hide a wrong number sold.
    if (after.guardians != before.guardians - 1)
        return p.failure = "the books let " + std::to_string(before.guardians - after.guardians) + " guardians go", p;
    // A sale pays the player, so the difference is after minus before, the reverse of the routines
    // that spend.
    p.books = after.coins - before.coins;
    p.failure = noLateRefusal("guardian/dismiss", after);
    return p;
}

// Strengthens the item in the right hand of guardian kDressedGuardian with coins. The row is
// looked up by that guardian's event value, not by its place in the list, so the list's order does
// not matter.
PricedHomeRoad::Priced PricedHomeRoad::guardianItem() {
    Priced p{"guardian's item strengthening", "coins", -1, -1, ""};
    GuardianListState* list = guardianList(p.failure);
    if (list == nullptr) return p;
    if (p.failure = RoadSteps::press(RoadTap::find(list, GuardianListState::EVENT_SHEET,
                                                   GuardianListCell::eventValue(kDressedGuardian)),
                                     std::string("the row of guardian ") + kDressedGuardian);
        !p.failure.empty())
        return p;
    auto* sheet = RoadSteps::settled<EquipmentState>();
    if (sheet == nullptr) return p.failure = "the guardian's sheet did not open", p;
    // The power-up of the item in its right hand, with coins.
    if (p.failure = RoadSteps::press(RoadTap::find(sheet, EquipmentState::EVENT_POWER_UP_RIGHT), "the right hand's power-up");
        !p.failure.empty())
        return p;
    auto* select = RoadSteps::settled<ItemStrengthenSelectState>();
    if (select == nullptr) return p.failure = "the strengthening screen did not open", p;
    if (p.failure = RoadSteps::press(select->getMethodButton(ItemStrengthenSelectState::EVENT_COINS), "the coin method");
        !p.failure.empty())
        return p;
    auto* dialog = RoadSteps::settled<ItemStrengthenCoinDialog>();
    if (dialog == nullptr) return p.failure = "the coin dialog did not open", p;
    // The price has to be taken from the panel before confirm presses the yes on that same panel.
    if (!RoadSteps::panelPrice(dialog->getPanel(), p.shown)) return p.failure = "the coin dialog shows no price", p;
    Holdings before, after;
    if (p.failure = confirm("guardian/item/enhance", dialog->getPanel()->getYesButton(), "the coin dialog's yes", before,
                            after);
        !p.failure.empty())
        return p;
    if (after.gems != before.gems) return p.failure = "the books took gems for a strengthening priced in coins", p;
    // Spending is before minus after, so it comes out positive like the price: 1000 down to 850 is
    // 150.
    p.books = before.coins - after.coins;
    p.failure = noLateRefusal("guardian/item/enhance", after);
    return p;
}

// The price of this action is guardians, so the figure shown is how many are selected and the
// books' figure is how many left the player.
PricedHomeRoad::Priced PricedHomeRoad::guardianAbility() {
    Priced p{"guardian ability", "guardians", -1, -1, ""};
    GuardianListState* list = guardianList(p.failure);
    if (list == nullptr) return p;
    // The first guardian's sheet, as a tap on its row opens it.
    if (p.failure = RoadSteps::press(RoadTap::find(list, GuardianListState::EVENT_SHEET), "a guardian's row");
        !p.failure.empty())
        return p;
    auto* sheet = RoadSteps::settled<EquipmentState>();
    if (sheet == nullptr) return p.failure = "the guardian's sheet did not open", p;
    AbilityPanel* panel = sheet->getAbilityPanel();
    // A sheet without an ability panel hands press a null button, so that case ends in the same
    // failure as a button that cannot be pressed.
    if (p.failure = RoadSteps::press(panel != nullptr ? panel->getPowerUpButton() : nullptr, "the ability's power-up");
        !p.failure.empty())
        return p;
    auto* dialog = RoadSteps::settled<GuardianAbilityStrengthenDialog>();
    if (dialog == nullptr) {
        State* now = RoadSteps::top();
        return p.failure = std::string("the ability dialog did not open (") + (now ? now->getName() : "no screen") +
                           " on top)",
               p;
    }
    // One guardian fed, as a tap on the first of the strip picks it.
    if (p.failure = RoadSteps::press(RoadTap::find(dialog, GuardianAbilityStrengthenDialog::EVENT_TAP_CANDIDATE),
                                     "a guardian of the strip");
        !p.failure.empty())
        return p;
    // Picking a candidate must leave the same dialog up; `dialog` is used again below, and a
    // changed screen would make that pointer stale.
    if (RoadSteps::settled<GuardianAbilityStrengthenDialog>() != dialog) return p.failure = "the ability dialog went away", p;
    // Counts what the dialog really selected, not the one tap made, so a tap that selected two, or
    // none, shows up against the books.
    p.shown = static_cast<long long>(dialog->getSelectedIds().size());
    Holdings before, after;
    if (p.failure = confirm("guardian/enhance", dialog->getStrengthenButton(), "the ability dialog's yes", before, after);
        !p.failure.empty())
        return p;
    // Neither currency may move, as the comparison below looks at guardians alone.
    if (after.coins != before.coins || after.gems != before.gems)
        return p.failure = "the books took coins or gems for an ability paid in guardians", p;
    p.books = before.guardians - after.guardians;
    p.failure = noLateRefusal("guardian/enhance", after);
    return p;
}

namespace {

// The profile menu's row `row` (a UserSettingSelectDialog event) pressed from the equipment
// sheet's profile button; "" or why not.
std::string openProfileRow(int row) {
    // The sheet and the menu must each settle before the next press. It returns right after the
    // last tap, so the caller waits for the dialog its row opens.
    if (std::string why = RoadSteps::openMenu(HomeMenuItemModel::EQUIPMENT); !why.empty()) return why;
    auto* sheet = RoadSteps::settled<EquipmentState>();
    if (sheet == nullptr) return "the equipment sheet did not open";
    if (std::string why = RoadSteps::tapNamed("equipment.profile", sheet, "the sheet's profile button");
        !why.empty())
        return why;
    auto* menu = RoadSteps::settled<UserSettingSelectDialog>();
    if (menu == nullptr) return "the profile menu did not open";
    return RoadSteps::tapNamed("row." + std::to_string(row), menu, "the profile menu's row " + std::to_string(row));
}

}  // namespace

PricedHomeRoad::Priced PricedHomeRoad::faceChange() {
    Priced p{"face change", "coins", -1, -1, ""};
    if (p.failure = openProfileRow(UserSettingSelectDialog::EVENT_FACE); !p.failure.empty()) return p;
    auto* dialog = RoadSteps::settled<UserFaceEditDialog>();
    if (dialog == nullptr) return p.failure = "the face dialog did not open", p;
    // A preset face other than the player's, as a tap on its cell in the picker chooses it.
    for (int tries = 0; tries < 8 && (dialog->getSelectedFaceId() == dialog->getInitialFaceId() ||
                                      dialog->getSelectedFaceId() == 0);
         ++tries) {
        // Each try takes the next visible cell: on the third, `tries` is 2, so the cells numbered
        // 0 and 1 are passed and the one numbered 2 is tapped. The count starts afresh on each
        // try, since a tap may change which cells are in view.
        int seen = 0;
        engine::Node* cell = RoadTap::findTopmost(dialog->getPicker(), [&seen, tries](engine::Node* n) {
            if (dynamic_cast<FaceEditHorizontalListCell*>(n) == nullptr) return false;
            // Cells with no visible width are left out of the count, as a finger could not reach
            // them.
            if (engine::testing::visibleWorldRect(n).size.width <= 0.f) return false;
            return seen++ == tries;
        });
        // Running out of visible cells is no failure in itself; the test after the loop decides by
        // what is selected.
        if (cell == nullptr) break;
        RoadSteps::tapNode(cell);
        if (RoadSteps::settled<UserFaceEditDialog>() != dialog) return p.failure = "the face dialog went away", p;
    }
    // The loop can end by success, by eight tries or by the break, so its condition is asked once
    // more. An id of 0 is refused along with the player's present face.
    if (dialog->getSelectedFaceId() == dialog->getInitialFaceId() || dialog->getSelectedFaceId() == 0)
        return p.failure = "no other preset face could be chosen", p;
    if (!RoadSteps::panelPrice(dialog->getPricePanel(), p.shown)) return p.failure = "the face dialog shows no price", p;
    Holdings before, after;
    if (p.failure = confirm("profile/change", dialog->getPricePanel()->getYesButton(), "the face dialog's pay button",
                            before, after);
        !p.failure.empty())
        return p;
    if (after.gems != before.gems) return p.failure = "the books took gems for a face priced in coins", p;
    // The face and the name both go out as profile/change. Taking differences around each press
    // keeps the earlier change from counting in the later one.
    p.books = before.coins - after.coins;
    p.failure = noLateRefusal("profile/change", after);
    return p;
}

// Renames the player to kNewName and compares the dialog's price with the coins taken. A
// confirmation asked after the pay button is answered inside confirm.
PricedHomeRoad::Priced PricedHomeRoad::nameChange() {
    Priced p{"name change", "coins", -1, -1, ""};
    if (p.failure = openProfileRow(UserSettingSelectDialog::EVENT_NAME); !p.failure.empty()) return p;
    auto* dialog = RoadSteps::settled<UserNameDialog>();
    if (dialog == nullptr) return p.failure = "the name dialog did not open", p;
    // The new name, as a player types it: a tap on the field brings the keyboard up, the keys
    // type the name, the return key puts the keyboard away.
    EditBoxExtend* field = dialog->getEditBox();
    if (!RoadSteps::tapNode(field)) return p.failure = "the name field cannot be seen", p;
    // Typing has to wait until the field is no longer loading its keyboard.
    if (!RoadSteps::waitFor([field] { return !field->getLoadingKeyboard(); }))
        return p.failure = "the keyboard never came up", p;
    engine::testing::typeText(field, kNewName);
    // One frame passes between the typed text and the return key, so the client runs once with the
    // new text before the field is closed.
    RoadSteps::stepFrame();
    engine::testing::pressReturn(field);
    // Waits for the dialog to settle after the keyboard is dismissed, and makes sure it is the
    // same one before its price panel is read.
    if (RoadSteps::settled<UserNameDialog>() != dialog) return p.failure = "the name dialog went away", p;
    if (!RoadSteps::panelPrice(dialog->getPricePanel(), p.shown)) return p.failure = "the name dialog shows no price", p;

    Holdings before, after;
    if (p.failure = confirm("profile/change", dialog->getPricePanel()->getYesButton(), "the name dialog's pay button",
                            before, after);
        !p.failure.empty())
        return p;
    if (after.gems != before.gems) return p.failure = "the books took gems for a name priced in coins", p;
    p.books = before.coins - after.coins;
    p.failure = noLateRefusal("profile/change", after);
    return p;
}

// Changes the wallpaper of the own tower's first block. The price appears only at the end, in a
// dialog that follows the decoration screen's yes, so a wallpaper must be chosen first.
PricedHomeRoad::Priced PricedHomeRoad::decoration() {
    Priced p{"decoration change", "coins", -1, -1, ""};
    if (p.failure = RoadSteps::backHome(); !p.failure.empty()) return p;
    if (p.failure = RoadSteps::tapNamed("tower.block.1", nullptr, "the own tower's first block"); !p.failure.empty())
        return p;
    auto* entry = RoadSteps::settled<EnterTowerState>();
    if (entry == nullptr) return p.failure = "the tower's entry window did not open", p;
    if (p.failure = RoadSteps::tapNamed("entry.decoration", entry, "the entry window's decoration button");
        !p.failure.empty())
        return p;
    auto* editing = RoadSteps::settled<DecorationState>();
    if (editing == nullptr) return p.failure = "the decoration screen did not open", p;
    if (p.failure = RoadSteps::press(editing->getWallpaperButton(), "the wallpaper button"); !p.failure.empty()) return p;
    auto* wallpapers = RoadSteps::settled<DecorateWallpaperDialog>();
    if (wallpapers == nullptr) return p.failure = "the wallpaper list did not open", p;
    // A preset wallpaper: the cells a finger can reach, left to right; the first is the gallery.
    std::vector<engine::Node*> cells;
    // The search is used as a plain walk of the tree: the predicate never accepts a node, so the
    // walk is not cut short and every matching cell is collected.
    RoadTap::findTopmost(wallpapers, [&cells](engine::Node* n) {
        if (dynamic_cast<DecorateWallpaperListCell*>(n) != nullptr && engine::testing::visibleWorldRect(n).size.width > 0.f)
            cells.push_back(n);
        return false;
    });
    // The walk gives no promise of screen order, so the cells are sorted by the left edge of their
    // visible part; the index used below means a position only after this.
    std::sort(cells.begin(), cells.end(), [](engine::Node* a, engine::Node* b) {
        return engine::testing::visibleWorldRect(a).origin.x < engine::testing::visibleWorldRect(b).origin.x;
    });
    // The third cell is the one wanted, so at least three are needed. With left edges at 10, 90
    // and 170, the cell at 170 is tapped.
    if (cells.size() < 3) return p.failure = "the wallpaper list shows no preset to choose", p;
    if (!RoadSteps::tapNode(cells[2])) return p.failure = "the wallpaper cannot be pressed", p;
    if (RoadSteps::settled<DecorateWallpaperDialog>() != wallpapers) return p.failure = "the wallpaper list went away", p;
    if (p.failure = RoadSteps::press(wallpapers->getCloseButton(), "the wallpaper list's close"); !p.failure.empty())
        return p;
    // Fetched again after the list has closed, both to wait for the decoration screen to be on top
    // and to avoid leaning on the pointer from before.
    editing = RoadSteps::settled<DecorationState>();
    if (editing == nullptr) return p.failure = "the decoration screen did not come back", p;
    if (p.failure = RoadSteps::press(editing->getYesButton(), "the decoration's yes"); !p.failure.empty()) return p;
    auto* dialog = RoadSteps::settled<DecorateConfirmDialog>();
    if (dialog == nullptr) return p.failure = "the decoration's price did not show (nothing changed?)", p;
    if (!RoadSteps::panelPrice(dialog->getPricePanel(), p.shown))
        return p.failure = "the decoration dialog shows no price", p;
    Holdings before, after;
    if (p.failure = confirm("tower/decoration/change", dialog->getPricePanel()->getYesButton(),
                            "the decoration dialog's pay button", before, after);
        !p.failure.empty())
        return p;
    if (after.gems != before.gems) return p.failure = "the books took gems for a decoration priced in coins", p;
    p.books = before.coins - after.coins;
    p.failure = noLateRefusal("tower/decoration/change", after);
    // Unlike the other routines, this one goes on after the late check, and the last press below
    // overwrites p.failure. Without this return a repeated request would be forgotten.
    if (!p.failure.empty()) return p;
    // The finished room for a picture: its no goes back home.
    auto* photo = RoadSteps::settled<DecorationPhotoShootState>();
    if (photo == nullptr) return p.failure = "the finished room did not show", p;
    p.failure = RoadSteps::press(photo->getNoButton(), "the finished room's no");
    return p;
}

PricedHomeRoad::Priced PricedHomeRoad::loginBonus() {
    // The home's arrival after the sign-in asks for the waiting login bonus and shows the day's
    // reward. Its figure: the amount the reward shows against what the books credited for it
    // (the master rows of the day they gave).
    Priced p{"login bonus", "pieces", -1, -1, ""};
    // Nothing is pressed to bring this up, so the wait is three times the usual limit, leaving
    // room for the arrival and its request. A null result is not reported yet: the books may give
    // a better reason.
    auto* day = RoadSteps::settled<TutorialLoginBonusDetailDialog>(
        [](TutorialLoginBonusDetailDialog*) { return true; }, 3 * RoadSteps::kGiveUpFrames);
    // There is no snapshot from before the request, so the counts are read as totals. That holds
    // only if no login bonus was asked for earlier in the books' life, and exactly one answer is
    // expected.
    const Holdings after = holdings("login_bonus/receive");
    if (after.refused > 0) return p.failure = "the books refused login_bonus/receive", p;
    if (after.answered != 1) return p.failure = "the books gave " + std::to_string(after.answered) + " login bonuses", p;
    if (day == nullptr) {
        State* now = RoadSteps::top();
        return p.failure = std::string("the login bonus's day did not show (") + (now ? now->getName() : "no screen") + " on top)", p;
    }
    if (!giftAmount(day->getGift(), p.shown)) return p.failure = "the login bonus shows no amount", p;
    p.books = after.bonus;
    // The reward is in the client's store once its notice shows, and nothing else has moved the
    // player since the sign-in: the store's coins, gems and items are the books'. (A later answer
    // carries the items whole and would hide a reward never stored from the checks at the end.)
    UserDataManager* user = UserDataManager::getInstance();
    // Made signed to match the books' figure, so the comparison below does not mix signed and
    // unsigned numbers.
    const long long items = static_cast<long long>(user->getAllItems().size());
    // Compares whole holdings, not changes, so this step has to run before any other routine
    // spends or earns. All six numbers go into the message to show which one differs.
    if (user->getCoins() != after.coins || user->getTotalGems() != after.gems || items != after.items)
        return p.failure = "the client's store holds coins " + std::to_string(user->getCoins()) + ", gems " +
                           std::to_string(user->getTotalGems()) + ", items " + std::to_string(items) + "; the books coins " +
                           std::to_string(after.coins) + ", gems " + std::to_string(after.gems) + ", items " +
                           std::to_string(after.items),
               p;
    // The closing tap puts the reward away for the routines that follow. Its result is the
    // routine's own: "" when the press worked, else why not.
    return p.failure = RoadSteps::press(RoadTap::find(day, TutorialLoginBonusDetailDialog::EVENT_TAP),
                                        "the login bonus's tap area"),
           p;
}

// Runs the whole road and returns playPriced's text, or the reason it could not start. The status
// is reset first, so a run that stops early does not leave the one from the run before.
std::string PricedHomeRoad::play() {
    status_ = 5;
    if (books_ == nullptr) return "priced home: the host gave no books to price against";
    // The login bonus must stay first: it waits for a dialog that arrival brings up by itself and
    // compares the store with the books before anything else moves them. playPriced receives
    // status_ to set the outcome.
    return RoadSteps::playPriced("priced home", {&loginBonus, &barrel, &mailGift, &guardianItem, &guardianSale, &guardianAbility, &faceChange, &nameChange, &decoration}, status_);
}

}  // namespace tovra::host_road

// To be called before tovra_host_priced_home_road. The function is called many times during the
// run, once for each snapshot, so it must stay valid until the run is over.
extern "C" void tovra_host_priced_home_books(tovra::host_road::PricedHomeRoad::BooksFn books) {
    tovra::host_road::PricedHomeRoad::useBooks(books);
}

// The text is static so that the returned pointer outlives the call; the next call replaces it, so
// a host that wants to keep it must copy it first.
extern "C" const char* tovra_host_priced_home_road() {
    static std::string text;
    text = tovra::host_road::PricedHomeRoad::play();
    return text.c_str();
}

// Meaningful after tovra_host_priced_home_road has returned, and then tells of the latest run
// only.
extern "C" int tovra_host_priced_home_status() { return tovra::host_road::PricedHomeRoad::status(); }
