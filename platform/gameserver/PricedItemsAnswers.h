// PricedItemsAnswers: the player of the desktop host's priced-items road (--priced-items): the
// sample player amended with what each priced item action of the home needs, so that the road
// can play every one of them by taps, while every other run keeps the sample player (their
// pinned figures and the monkey's runs stay as they are). Its purse (the run's books) holds
// coins for every coin price, gems, an item to raise with seeds, power stones and coins and a copy of it to feed it, the level-5
// ingredient of recipe 1, an item to sell and a shield to wear; its "user_data" answer adds the power stones,
// recipe 1 in the recipe book, the recipe's and the sale's ore, the seeds, one accessory slot open, its items' seed blocks (none put in yet), an item box limit
// below the coin-priced step, and invitations on (the stones' method is offered with them).
// And it reports what the books hold, the figures the road prices each action against.
// Plain functions; any thread.
#pragma once

#include <string>

#include <jansson.h>

#include "platform/gameserver/HomePlayerBooks.h"
#include "platform/gameserver/LocalRunServer.h"

namespace platform::testing {

class PricedItemsAnswers {
public:
    // Puts the road's items and coins into the run's purse (once: a kept player still holding
    // the recipe's ingredient is left as it is).
    static void fillPurse(LocalRunServer& run);
    // Makes a "user_data" answer the road's player (before the books open from it).
    static void patchUserData(json_t* answer);
    // "coins C gems G stones S items N left L answered A refused R materials ID=N ID=N ...": what
    // the books hold now (L the user item id in the current preset's left hand, -1 for none),
    // and how often they answered and refused `action`.
    static std::string holdings(LocalRunServer& run, const HomePlayerBooks& books, const std::string& action);
};

}  // namespace platform::testing
