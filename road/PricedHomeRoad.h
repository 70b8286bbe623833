// PricedHomeRoad: the desktop host's priced-home road (--priced-home), looked up by name in the
// road library. Once the signed-in player stands on the own home, it plays each priced action
// of the guardians and of the social side of the home by a player's taps through the real
// screens (RoadSteps, RoadTap): the login bonus the home's arrival gives, the coin barrel
// collected, a friend's mail with a gift read, a guardian's worn sword strengthened with coins,
// a guardian sold, a guardian's ability raised by
// feeding it another, the player's face and name changed, the own tower's wallpaper changed. For each it reads the price (or the gift,
// or the coins credited) the screen shows, confirms it as its buttons do and waits for the local
// server's answer; then it asks the host what the server's books took or credited for it (the
// books price from the master rows; the host's callback reads the books, never the client) and
// prints a line with both. An action counts as done when it was answered, nothing of it was
// refused, and the books' figure is the one shown. Main thread only; the text is held until the
// next call.
#pragma once

#include "road/RoadSteps.h"

#include <string>

namespace engine {
class Node;
}

namespace tovra::host_road {

class PricedHomeRoad {
public:
    // What the books hold, as the host's callback tells it for one action: "coins C gems G
    // items N guardians K answered A refused R day D bonus B" (D the login bonus's day received
    // last, B the pieces its rewards credited).
    using BooksFn = const char* (*)(const char* action);

    static void useBooks(BooksFn books) { books_ = books; }
    // Plays every action once; the lines, ending with the summary line.
    static std::string play();
    // 0 when every action was done and priced as the books price it, 5 otherwise (also before
    // play, and without the books' callback).
    static int status() { return status_; }

private:
    struct Holdings {
        long long coins = 0, gems = 0, items = 0, guardians = 0, answered = 0, refused = 0, day = 0, bonus = 0;
    };
    using Priced = RoadSteps::Priced;

    static Holdings holdings(const std::string& action);
    // Presses `target` (a button, or a node a tap reaches), answers a confirmation question that comes with yes, waits for the books
    // to answer or refuse `action` and fills `before` and `after`; "" when it was answered,
    // else why not.
    static std::string confirm(const std::string& action, engine::Node* target, const std::string& what,
                               Holdings& before, Holdings& after);
    // After an answered action, a few frames more: "" when the books refused nothing more of
    // it (a request repeated behind the player's back), else why not.
    static std::string noLateRefusal(const std::string& action, const Holdings& after);

    static Priced barrel();
    static Priced mailGift();
    static Priced guardianItem();
    static Priced guardianSale();
    static Priced guardianAbility();
    static Priced faceChange();
    static Priced nameChange();
    static Priced decoration();
    static Priced loginBonus();

    static BooksFn books_;
    static int status_;
};

}  // namespace tovra::host_road

extern "C" {
// The host's callback that reads the books (PricedHomeRoad::BooksFn).
void tovra_host_priced_home_books(tovra::host_road::PricedHomeRoad::BooksFn books);
// Plays the road once home; its lines.
const char* tovra_host_priced_home_road();
// The road's status: 0 every action done and priced as the books price it, else 5.
int tovra_host_priced_home_status();
}
