// PricedHomeAnswers: the player of the desktop host's priced-home road (--priced-home): the
// sample player amended with what each priced action of the guardians and the social side of
// the home needs, so that the road can play every one of them by taps, while every other run
// keeps the sample player (their pinned figures and the monkey's runs stay as they are). Its
// purse (the run's books) holds coins for every coin price (a name, a face, a decoration) and
// gems; its guardians carry an ability, one of the deck wears a sword and the one sold armour. The host's player set-up puts the visitors' coins in the barrel and a login bonus due;
// the guardians to sell (outside the deck) and the friend's mail with its gift unread are the
// sample's.
// And it reports what the books hold, the figures the road prices each action against.
// Plain functions; any thread.
#pragma once

#include <string>

#include <jansson.h>

#include "platform/gameserver/HomePlayerBooks.h"
#include "platform/gameserver/LocalRunServer.h"

namespace platform::testing {

class PricedHomeAnswers {
public:
    // Puts the road's coins and gems into the run's purse (once: a kept player holding them
    // already is left as it is).
    static void fillPurse(LocalRunServer& run);
    // Makes a "user_data" answer the road's player (before the books open from it): its
    // guardians carry the sample master's ability, to raise by feeding one to another,
    // guardian 1 (of the deck) wears a sword in its right hand, and guardian 3 (the one sold)
    // armour whose release price has a fraction to round.
    static void patchUserData(json_t* answer);
    // "coins C gems G items N guardians K answered A refused R day D bonus B": what the books
    // hold now (D the login bonus's day received last, B the pieces its rewards credited), and
    // how often they answered and refused `action`.
    static std::string holdings(LocalRunServer& run, const HomePlayerBooks& books, const std::string& action);
};

}  // namespace platform::testing
