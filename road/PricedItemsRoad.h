// PricedItemsRoad: the desktop host's priced-items road (--priced-items), looked up by name in
// the road library. Once the signed-in player stands on the own home, it plays each priced
// action of the items by a player's taps through the real screens (RoadSteps, RoadTap): seeds,
// power stones, coins and a copy of the same item as its material on an item of the box, the sale of an item, a step of the item box limit,
// the sale of a material, a combination, the next accessory slot and a shield for the left hand
// on the equipment sheet. For each it reads the price the dialog shows (the shield: the item
// chosen), confirms it as its yes button does and waits for the local server's
// answer; then it asks the host what the server's books took or credited for it (the books
// price from the master rows; the host's callback reads the books, never the client) and
// prints a line with both. An action counts as done when it was answered, not refused, and
// the books' figure is the one shown. Main thread only; the text is held until the next call.
#pragma once

#include "road/RoadSteps.h"

#include <map>
#include <string>
#include <vector>

class Button;

namespace tovra {
class ItemListState;
}

namespace tovra::host_road {

class PricedItemsRoad {
public:
    // What the books hold, as the host's callback tells it for one action: "coins C gems G
    // stones S items N left L answered A refused R materials ID=N ..." (L the user item id the
    // current preset holds in its left hand, -1 for none).
    using BooksFn = const char* (*)(const char* action);

    static void useBooks(BooksFn books) { books_ = books; }
    // Plays every action once; the lines, ending with the summary line.
    static std::string play();
    // 0 when every action was done and priced as the books price it, 5 otherwise (also before
    // play, and without the books' callback).
    static int status() { return status_; }

private:
    struct Holdings {
        long long coins = 0, gems = 0, stones = 0, items = 0, answered = 0, refused = 0;
        long long left = -1;  // the user item id in the left hand of the current preset, -1 for none
        std::map<int, long long> materials;
        long long materialPieces() const;
    };
    using Priced = RoadSteps::Priced;

    static Holdings holdings(const std::string& action);
    // Presses the confirmation `yes` of `action`, waits for the books to answer or refuse it
    // and fills `before` and `after`; "" when it was answered, else why not.
    static std::string confirm(const std::string& action, ::Button* yes, const std::string& what, Holdings& before,
                               Holdings& after);
    // The item box on top (opened through the menu unless it is on top already); null with
    // `why` set when it did not open.
    static ItemListState* itemBox(std::string& why);
    // From the item box, the strengthening screen of the item raised, its method `method` (an
    // ItemStrengthenSelectState event) pressed; "" or why not. `itemId` is the item's.
    static std::string openMethod(int method, std::string& itemId);

    static Priced stones();
    static Priced coins();
    static Priced fusion();
    static Priced seeds();
    static Priced itemSale();
    static Priced quotaStep();
    static Priced materialSale();
    static Priced combination();
    static Priced accessorySlot();
    static Priced shieldChange();

    static BooksFn books_;
    static int status_;
};

}  // namespace tovra::host_road

extern "C" {
// The host's callback that reads the books (PricedItemsRoad::BooksFn).
void tovra_host_priced_items_books(tovra::host_road::PricedItemsRoad::BooksFn books);
// Plays the road once home; its lines.
const char* tovra_host_priced_items_road();
// The road's status: 0 every action done and priced as the books price it, else 5.
int tovra_host_priced_items_status();
}
