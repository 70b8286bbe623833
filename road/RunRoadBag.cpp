// The boxes and the full bag: a box tapped counts once the room shows it opened, and an item
// beyond the bag's limit is kept by throwing the least useful carried item away, or its box is
// left shut, through the screens the game shows for it.
#include "road/RunRoad.h"

#include <jansson.h>

#include <map>
#include <string>

#include "app/Config.h"
#include "app/StateManager.h"
#include "manager/DungeonManager.h"
#include "master/MasterItemModel.h"
#include "model/RoomModel.h"
#include "model/UserItemModel.h"
#include "road/HostFinger.h"
#include "road/RoadTap.h"
#include "road/RunRoadShared.h"
#include "screen/dungeon/DungeonScene.h"
#include "screen/dungeon/FindTreasureState.h"
#include "screen/items/ItemEventValue.h"
#include "screen/items/ItemGetDialog.h"
#include "screen/items/ItemListState.h"
#include "screen/items/ItemTrashDialog.h"
#include "ui/Button.h"
#include "ui/CircleButton.h"
#include "ui/FastScrollView.h"

namespace tovra::host_road {

namespace {

// Strokes on the carried items' list toward each of its ends before the road gives the row up,
// and the frames a stroke's glide is given before the road looks again.
constexpr int kSackStrokes = 4;
constexpr int kSackStrokeFrames = 60;

// A key, a ticket or a map: what it opens or leads to is worth more than any find's price.
bool priceless(int master) { return MasterItemModel::detectItemType(master) == MasterItemModel::ITEM_TYPE_5; }

int sellingCoins(int master) {
    auto row = MasterItemModel::create(master);
    return row ? row->getSellingCoins() : 0;
}

}  // namespace

std::string RunRoad::cellKey(int x, int y, const std::string& kind) {
    return std::to_string(run()->getFloorNum()) + "/" + std::to_string(x) + "," + std::to_string(y) + "/" + kind;
}

void RunRoad::awaitAnswer(const std::string& kind) {
    auto room = run()->getCurrentRoom();
    if (!room) return;
    awaitKey_ = roomKey(kind);
    awaitKind_ = kind;
    awaitType_ = room->getType();
}

void RunRoad::noteAnswer() {
    if (awaitKey_.empty()) return;
    auto room = run()->getCurrentRoom();
    const bool here = room && roomKey(awaitKind_) == awaitKey_;
    if (here && room->getType() == awaitType_) return;  // no answer yet
    if (here) {
        if (awaitKind_ == "treasure") {
            ++treasures_;
        } else if (roomsDone_.insert(awaitKey_).second) {
            ++roomsAnswered_[awaitKind_];
        }
        if (keptItem_ != 0) {
            // The item kept beyond the limit: its notice showed it in this room.
            shownItems_.push_back(keptItem_);
            noteRoomStep(false, keptItem_);
            std::string line = where() + ": kept item " + std::to_string(keptItem_) + " beyond the bag's limit";
            if (!throwItem_.empty() && !run()->getItem(throwItem_)) {
                thrown_.push_back(throwMaster_);
                if (throwFound_) thrownFinds_.push_back(throwMaster_);
                line += " and threw item " + std::to_string(throwMaster_) + " away (the least useful carried)";
            }
            say(line + "; " + carried());
        }
    }
    // Answered, or the road stands elsewhere: a box it left shut.
    awaitKey_.clear();
    awaitKind_.clear();
    keptItem_ = 0;
    throwItem_.clear();
    throwMaster_ = 0;
}

bool RunRoad::foundThisBlock(const std::string& userItemId) const {
    // The finds the block carried in, by master id, against what it carries of the same masters:
    // the newest beyond the carried-in count are this block's.
    std::map<int, int> carriedIn = carriedInFinds();
    std::map<int, int> seen;
    for (const auto& carriedItem : run()->getItems()) {
        if (!carriedItem || carriedItem->getIsUserItem()) continue;
        const int master = carriedItem->getMasterItemId();
        const bool found = ++seen[master] > carriedIn[master];
        if (carriedItem->getUserItemId() == userItemId) return found;
    }
    return false;
}

std::string RunRoad::leastUseful(int incoming) const {
    std::string chosen;
    int chosenCoins = 0;
    bool chosenFound = false;
    for (const auto& carriedItem : run()->getItems()) {
        if (!carriedItem || carriedItem->getIsUserItem() || priceless(carriedItem->getMasterItemId())) continue;
        const int coins = sellingCoins(carriedItem->getMasterItemId());
        const bool found = foundThisBlock(carriedItem->getUserItemId());
        // Later items are newer: a tie goes to the newer, and to a find of this block.
        if (chosen.empty() || coins < chosenCoins || (coins == chosenCoins && (found || !chosenFound))) {
            chosen = carriedItem->getUserItemId();
            chosenCoins = coins;
            chosenFound = found;
        }
    }
    if (chosen.empty()) return "";
    if (!priceless(incoming) && sellingCoins(incoming) <= chosenCoins) return "";
    return chosen;
}

bool RunRoad::scrollSack(State* top) {
    auto* sack = dynamic_cast<ItemListState*>(top);
    if (!sack || sack->getReason() != ItemListState::REASON_TRASH || throwItem_.empty()) return false;
    auto item = run()->getItem(throwItem_);
    if (!item || tovra::RoadTap::find(top, ItemListState::EVENT_REMOVE, ItemEventValue::of(*item))) return false;
    vantor::FastScrollView* list = sack->getScrollView();
    if (!list) return false;
    if (sackStrokes_ >= 2 * kSackStrokes) {
        // Not on the list however it scrolled: the list is closed and the box left shut.
        say(where() + ": item " + std::to_string(throwMaster_) + " never showed on the carried items' list");
        throwItem_.clear();
        return false;
    }
    // The chosen item's row is off the list's view: a stroke on the list toward its end, then
    // back toward its start (the rows follow the finger).
    const engine::Rect view = list->getViewRect();
    const bool towardEnd = sackStrokes_++ < kSackStrokes;
    finger()->swipe(engine::Vec2(view.midX(), view.midY()), engine::Vec2(0.f, towardEnd ? 240.f : -240.f));
    cooldown_ = kSackStrokeFrames;
    say(where() + ": stroked the carried items' list toward its " + (towardEnd ? "end" : "start") + " for item " +
        std::to_string(throwMaster_));
    return true;
}

Button* RunRoad::bagButton(State* top, std::string& what) {
    if (!dynamic_cast<DungeonScene*>(StateManager::getInstance()->getScene())) return nullptr;
    auto circle = [top](int type) {
        return tovra::RoadTap::findButton(top, [type](Button* b) {
            auto* c = dynamic_cast<CircleButton*>(b);
            return c && c->getType() == type;
        });
    };
    FindTreasureState* opening = nullptr;
    for (State* state : StateManager::getInstance()->getScene()->getStack())
        if (auto* found = dynamic_cast<FindTreasureState*>(state)) opening = found;
    if (!opening || !opening->getIsFull()) return nullptr;
    if (auto* notice = dynamic_cast<ItemGetDialog*>(top); notice && notice->isOverLimit()) {
        sackStrokes_ = 0;
        // Keep the item (yes: the carried items' list opens to throw one away) or leave it.
        const int incoming = notice->getItemId();
        const std::string drop = leastUseful(incoming);
        if (drop.empty()) {
            what = "item " + std::to_string(incoming) + " beyond the bag's limit: left in its box, worth no more than any carried";
            keptItem_ = 0;
            throwItem_.clear();
            if (roomsDone_.insert(roomKey("left treasure")).second) ++boxesLeft_;
            return circle(CircleButton::NO);
        }
        keptItem_ = incoming;
        throwItem_ = drop;
        auto item = run()->getItem(drop);
        throwMaster_ = item ? item->getMasterItemId() : 0;
        throwFound_ = foundThisBlock(drop);
        what = "item " + std::to_string(incoming) + " beyond the bag's limit: kept, item " + std::to_string(throwMaster_) +
               " to be thrown away";
        return circle(CircleButton::YES);
    }
    if (auto* sack = dynamic_cast<ItemListState*>(top); sack && sack->getReason() == ItemListState::REASON_TRASH) {
        auto item = throwItem_.empty() ? nullptr : run()->getItem(throwItem_);
        if (!item) {
            // Nothing chosen to throw (or gone): the list is closed and the box left shut.
            what = "nothing to throw away: the box left shut";
            keptItem_ = 0;
            if (roomsDone_.insert(roomKey("left treasure")).second) ++boxesLeft_;
            return tovra::RoadTap::find(top, ItemListState::EVENT_CLOSE);
        }
        what = "threw item " + std::to_string(throwMaster_) + " away";
        return tovra::RoadTap::find(top, ItemListState::EVENT_REMOVE, ItemEventValue::of(*item));
    }
    if (auto* question = dynamic_cast<ItemTrashDialog*>(top)) {
        const bool chosen = question->getItem() && question->getItem()->getUserItemId() == throwItem_;
        what = chosen ? "threw item " + std::to_string(throwMaster_) + " away: yes" : "not the item chosen: no";
        return circle(chosen ? CircleButton::YES : CircleButton::NO);
    }
    return nullptr;
}

}  // namespace tovra::host_road
