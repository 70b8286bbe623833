// The rooms that sell and take: the dungeon shop, the buyer and the porter, their screens answered
// by their buttons and what they moved once they have closed.
#include "road/RunRoad.h"

#include <jansson.h>

#include <algorithm>
#include <type_traits>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "app/Config.h"
#include "app/StateManager.h"
#include "manager/BattleManager.h"
#include "manager/DungeonManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterDungeonBuyerItemModel.h"
#include "master/MasterDungeonShopItemModel.h"
#include "model/FighterModel.h"
#include "model/FloorModel.h"
#include "model/RoomModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/Node.h"
#include "platform/files/Files.h"
#include "road/HostFinger.h"
#include "road/RoadTap.h"
#include "road/RunRoadShared.h"
#include "screen/dungeon/DungeonBuyerConfirmDialog.h"
#include "screen/dungeon/DungeonBuyerItemListState.h"
#include "screen/dungeon/DungeonBuyerState.h"
#include "screen/dungeon/DungeonPorterConfirmDialog.h"
#include "screen/dungeon/DungeonPorterItemListState.h"
#include "screen/dungeon/DungeonPorterState.h"
#include "screen/dungeon/DungeonScene.h"
#include "screen/dungeon/DungeonShopItemListState.h"
#include "screen/dungeon/DungeonShopOpenDialog.h"
#include "screen/dungeon/MeetsAvatarState.h"
#include "screen/home/SpaDialog.h"
#include "screen/shop/ShopItemBuyDialog.h"
#include "ui/AvatarSerifButton.h"
#include "ui/CircleButton.h"
#include "ui/ConfirmDialog.h"

namespace tovra::host_road {

// A room counts as answered either when its key is in roomsDone_ or while its own sale is still
// pending. The second case matters between the press on YES and the moment noteRoomMoves sees the
// money move: without it the screens would be answered a second time and the same sale made twice.
// A sale pending in another room does not count, since the keys differ in floor or cell.
bool RunRoad::answeredHere(const std::string& kind) const {
    const std::string key = roomKey(kind);
    return roomsDone_.count(key) > 0 || (!pendingKind_.empty() && pendingKey_ == key);
}

// Counts, by master id, the entries of the run's start items that are not the player's own.
// chooseItem sets these counts against what the run holds now. Text that does not parse gives a
// null list, which jansson treats as an array of size 0, so the map comes back empty.
std::map<int, int> RunRoad::carriedInFinds() const {
    std::map<int, int> carriedIn;
    json_t* start = json_loads(run()->getStartItems().c_str(), 0, nullptr);
    size_t i;
    json_t* item;
    json_array_foreach(start, i, item) {
        // An entry with no is_user_item field is counted as a find too, because a missing value is
        // not true.
        if (!json_is_true(json_object_get(item, "is_user_item")))
            ++carriedIn[static_cast<int>(json_integer_value(json_object_get(item, "item_id")))];
    }
    json_decref(start);
    return carriedIn;
}

// Gives the user item id of the item to sell or send home, or an empty string when nothing
// qualifies. The player's own items are never chosen, and neither is a find whose count has not
// risen above what was carried in.
std::string RunRoad::chooseItem(bool forBuyer) const {
    // The finds the block carried in, by master id.
    std::map<int, int> carriedIn = carriedInFinds();
    std::set<int> takes;
    // The buyer takes only what its offer group lists. With no room, or a dump that does not
    // parse, the jansson calls work on null and the group comes out as 0.
    if (forBuyer) {
        auto room = run()->getCurrentRoom();
        json_t* current = room ? json_loads(room->getDumpData("current").c_str(), 0, nullptr) : nullptr;
        const int group = static_cast<int>(json_integer_value(json_object_get(current, "group_id")));
        json_decref(current);
        for (const auto& offer : MasterDungeonBuyerItemModel::select(group))
            if (offer) takes.insert(offer->getItemId());
    }
    const auto items = forBuyer ? run()->getItems() : run()->getItemsWithoutSpecial();
    std::map<int, int> count;
    // Only finds are counted, to match carriedInFinds, which also leaves the player's own items
    // out.
    for (const auto& carriedItem : items)
        if (carriedItem && !carriedItem->getIsUserItem()) ++count[carriedItem->getMasterItemId()];
    // The newest item of a master id the block found more of than it carried in.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const auto& candidate = *it;
        if (!candidate || candidate->getIsUserItem()) continue;
        const int master = candidate->getMasterItemId();
        // With one item of master 7 carried in and two held now, 2 > 1 lets the last one in the
        // list go; with one held, 1 <= 1 skips it. A master never carried in reads as 0 here, so a
        // single new find is enough.
        if (count[master] <= carriedIn[master]) continue;
        if (forBuyer && !takes.count(master)) continue;
        return candidate->getUserItemId();
    }
    return "";
}

// Works over several calls, one press each: the first ticks a box and stores the choice, a later
// one finds the choice set and returns OK, and once the sale is pending or done the list is
// cancelled. Gives null when the wanted button is not found.
Button* RunRoad::listButton(State* top, const ListEvents& events, bool forBuyer, std::string& what) {
    // A list: tick the chosen item, then OK; once answered, or with nothing to tick, cancel.
    const char* kind = forBuyer ? "buyer" : "porter";
    if (answeredHere(kind)) return tovra::RoadTap::find(top, events.cancel);
    // A choice already made means its box was offered for the tick before, so choosing again would
    // press the same box. If no OK button is found, the code falls through and chooses anew.
    if (!chosenItem_.empty()) {
        if (Button* ok = tovra::RoadTap::find(top, events.ok)) return ok;
    }
    const std::string id = chooseItem(forBuyer);
    // The list has one check button per item, told apart by the numeric item id. An empty id skips
    // the search and leads to cancel.
    Button* box = id.empty() ? nullptr : tovra::RoadTap::find(top, events.check, std::atoi(id.c_str()));
    if (!box) {
        what = std::string("nothing from this block the ") + kind + " takes";
        return tovra::RoadTap::find(top, events.cancel);
    }
    // The choice is the road's: kept until the sale's screen has closed (noteRoomMoves).
    chosenItem_ = id;
    // The master id is kept beside the user item id because the confirm dialogs report and book
    // the sale by master id.
    for (const auto& item : run()->getItems())
        if (item && item->getUserItemId() == id) chosenMaster_ = item->getMasterItemId();
    what = "ticked item " + std::to_string(chosenMaster_);
    return box;
}

// Picks the button for whichever room screen is on top and puts the line to say in what; null
// means that none of these screens wants a press. Where a press is meant to answer the room,
// nextAimRoom_ is set to its kind, and for a sale pendingSale_ holds the item until noteRoomMoves
// books it.
Button* RunRoad::roomScreenButton(State* top, std::string& what) {
    SceneBase* layer = StateManager::getInstance()->getScene();
    if (!dynamic_cast<DungeonScene*>(layer)) return nullptr;
    auto circle = [top](int type) {
        return tovra::RoadTap::findButton(top, [type](Button* b) {
            auto* c = dynamic_cast<CircleButton*>(b);
            return c && c->getType() == type;
        });
    };
    // The screen under `top` (the current state; the stack holds those below it): whose question
    // a confirm dialog asks.
    State* under = nullptr;
    // Left null when top is not the scene's current state or nothing lies below it; the casts on
    // it then fail and no confirm dialog is taken for the buyer's or the porter's.
    if (top == layer->getCurrentState() && !layer->getStack().empty()) under = layer->getStack().back();
    auto done = [this](const char* kind) { return answeredHere(kind); };
    // The entry question gets YES the first time and NO once the shop is answered, so standing in
    // the room again does not reopen it.
    if (dynamic_cast<DungeonShopOpenDialog*>(top)) {
        what = done("shop") ? "the shop: passed by again" : "the shop: came in";
        return circle(done("shop") ? CircleButton::NO : CircleButton::YES);
    }
    // ConfirmDialog is a general class, so the dialog alone does not tell who asks; the state
    // below it does.
    if (dynamic_cast<ConfirmDialog*>(top) && (dynamic_cast<DungeonBuyerState*>(under) || dynamic_cast<DungeonPorterState*>(under))) {
        const char* kind = dynamic_cast<DungeonBuyerState*>(under) ? "buyer" : "porter";
        // A tick from an earlier list must not carry over, or listButton would look for OK before
        // anything is ticked in the new one.
        chosenItem_.clear();
        what = std::string("the ") + kind + (done(kind) ? ": passed by again" : ": came in");
        return circle(done(kind) ? CircleButton::NO : CircleButton::YES);
    }
    if (dynamic_cast<DungeonShopItemListState*>(top)) {
        // With a full bag no offer is pressed and the list is only closed.
        const bool full = static_cast<int>(run()->getItems().size()) >= Config::DUNGEON_ITEM_SIZE;
        if (!done("shop") && !full) {
            // A normal offer is preferred; a daily one is looked for only when there is none.
            Button* buy = tovra::RoadTap::find(top, DungeonShopItemListState::EVENT_BUY_NORMAL);
            if (!buy) buy = tovra::RoadTap::find(top, DungeonShopItemListState::EVENT_BUY_DAILY);
            if (buy && !offersTried_.count(roomKey("shop offer"))) {  // one offer tried
                what = "the shop: the first offer";
                return buy;
            }
        }
        what = full ? "the shop: the bag is full" : "the shop: closed";
        return tovra::RoadTap::find(top, DungeonShopItemListState::EVENT_CLOSE);
    }
    if (auto* buy = dynamic_cast<ShopItemBuyDialog*>(top); buy && buy->getMode() == ShopItemBuyDialog::MODE_DUNGEON) {
        // Marked before the answer is known, so whether the offer is bought or declined, the list
        // below finds the room's one try used up and closes.
        offersTried_.insert(roomKey("shop offer"));
        if (Button* yes = circle(CircleButton::YES)) {
            const auto offer = buy->getDungeonOffer();
            pendingSale_ = offer ? offer->getItemId() : 0;
            what = "the shop: bought item " + std::to_string(pendingSale_);
            nextAimRoom_ = "shop";
            return yes;
        }
        // A dialog without a YES button is read as a price the run cannot meet, and is declined.
        what = "the shop: the run cannot pay for it";
        return circle(CircleButton::NO);
    }
    if (dynamic_cast<DungeonBuyerItemListState*>(top)) {
        return listButton(top, {DungeonBuyerItemListState::EVENT_CHECK, DungeonBuyerItemListState::EVENT_OK,
                                DungeonBuyerItemListState::EVENT_CANCEL}, true, what);
    }
    if (dynamic_cast<DungeonBuyerConfirmDialog*>(top)) {
        // With no stored choice there would be no item to book, so the sale is declined.
        if (done("buyer") || chosenItem_.empty()) return tovra::RoadTap::find(top, DungeonBuyerConfirmDialog::EVENT_NO);
        pendingSale_ = chosenMaster_;
        what = "the buyer: sold item " + std::to_string(chosenMaster_);
        nextAimRoom_ = "buyer";
        return tovra::RoadTap::find(top, DungeonBuyerConfirmDialog::EVENT_YES);
    }
    if (dynamic_cast<DungeonPorterItemListState*>(top)) {
        return listButton(top, {DungeonPorterItemListState::EVENT_CHECK, DungeonPorterItemListState::EVENT_OK,
                                DungeonPorterItemListState::EVENT_CANCEL}, false, what);
    }
    if (auto* confirm = dynamic_cast<DungeonPorterConfirmDialog*>(top)) {
        const int gems = UserDataManager::getInstance()->getTotalGems();
        // The price only has to be covered: 5 gems held against a price of 5 send the item, 4 do
        // not.
        if (done("porter") || chosenItem_.empty() || gems < confirm->getPrice()) {
            what = "the porter: " + std::to_string(gems) + " gems do not pay " + std::to_string(confirm->getPrice());
            // Goes into roomsDone_ without raising roomsAnswered_, so this porter is left alone
            // from now on while wantsVisit can still send the road to another one.
            roomsDone_.insert(roomKey("porter"));  // its list is closed next, nothing sent
            return tovra::RoadTap::find(top, DungeonPorterConfirmDialog::EVENT_NO);
        }
        pendingSale_ = chosenMaster_;
        what = "the porter: sent item " + std::to_string(chosenMaster_) + " home for " +
               std::to_string(confirm->getPrice()) + " gems";
        nextAimRoom_ = "porter";
        return tovra::RoadTap::find(top, DungeonPorterConfirmDialog::EVENT_YES);
    }
    if (dynamic_cast<MeetsAvatarState*>(top)) {
        // Greeted once a screen; answered once the room shows the avatar met, so a meeting shown
        // again after a resume (the greeting never saved) is greeted again.
        if (done("meeting") || greetedScreen_ == topSeen_.serial) return nullptr;
        what = "the meeting: greeted";
        nextAimRoom_ = "meeting";
        return tovra::RoadTap::findButton(top, [](Button* b) {
            auto* serif = dynamic_cast<AvatarSerifButton*>(b);
            // Only the greeting's button will do; other buttons of the same class are passed over.
            return serif && serif->getEvent() == MeetsAvatarState::EVENT_HELLO;
        });
    }
    if (dynamic_cast<SpaDialog*>(top) && !done("spa")) {
        auto room = run()->getCurrentRoom();
        // The dialog is answered only in a spa room, since the answer is booked under the room the
        // run stands in.
        if (!room || room->getType() != ROOM_TYPE_SPA) return nullptr;
        nextAimRoom_ = "spa";
        what = "the spa: rested";
        return answerButton(top, options_.acceptContinue, what);
    }
    return nullptr;
}

// Settles a pending sale by the money it moved, measured from the coins and gems that roomAnswered
// stored. pendingKind_ doubles as the flag that a sale is open.
void RunRoad::noteRoomMoves() {
    if (pendingKind_.empty()) return;
    const int coins = run()->getCoins();
    const int gems = UserDataManager::getInstance()->getTotalGems();
    const std::string here = where() + ": ";
    // The direction of the change has to fit the kind: coins fall at the shop and rise at the
    // buyer, gems fall at the porter. With 300 coins before and 220 now, the shop's sale is booked
    // at 80.
    if (pendingKind_ == "shop" && coins < coinsBefore_) {
        bought_.push_back(pendingSale_);
        boughtCoins_ += coinsBefore_ - coins;
        say(here + "the shop sold item " + std::to_string(pendingSale_) + " for " + std::to_string(coinsBefore_ - coins) +
            " coins; " + std::to_string(coins) + " coins, " + carried());
    } else if (pendingKind_ == "buyer" && coins > coinsBefore_) {
        sold_.push_back(pendingSale_);
        soldCoins_ += coins - coinsBefore_;
        say(here + "the buyer paid " + std::to_string(coins - coinsBefore_) + " coins for item " +
            std::to_string(pendingSale_) + "; " + std::to_string(coins) + " coins, " + carried());
    } else if (pendingKind_ == "porter" && gems < gemsBefore_) {
        sentHome_.push_back(pendingSale_);
        sentGems_ += gemsBefore_ - gems;
        say(here + "the porter took item " + std::to_string(pendingSale_) + " home for " +
            std::to_string(gemsBefore_ - gems) + " gems; " + std::to_string(gems) + " gems, " + carried());
    } else {
        // Nothing has moved yet, so the sale stays pending and is looked at again on the next
        // call.
        return;
    }
    // The insert tells whether the room is new to roomsDone_, which keeps one room from being
    // counted twice.
    if (roomsDone_.insert(pendingKey_).second) ++roomsAnswered_[pendingKind_];
    pendingKind_.clear();
    pendingKey_.clear();
    chosenItem_.clear();
}

}  // namespace tovra::host_road
