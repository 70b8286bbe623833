// RunResults: what the run road read off the run's screens, as the road hands it to the host
// (a JSON object from tovra_host_run_road_results: named fields, never the summary's text), and
// the host's checks of it: the wallet's and the items' change against what the dialogs showed,
// the gems' change against the continues paid, the porter and the reward notices, and the
// continues the road paid and saw applied against those the local server charged, and each step
// of the run's coin counter and each item notice against what the local server served in the
// room the road stood in. Each check gives its verdict and the line the host prints. Plain data;
// any thread.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/gameserver/LocalRunServer.h"

class RunResults {
public:
    struct Wallet {
        bool known = false;  // false: never home (before) or not back home (after)
        long long coins = 0;
        long long gems = 0;
        std::vector<int> items;  // master ids
    };
    // A step of the dungeon's coin counter (by `amount` coins) or an item notice (of master id
    // `amount`), with the room the road stood in and what the laid-out room kept of its served
    // record: its type as served ("" when it keeps none: `type` is then the client's name of the
    // room), its monsters (a sequence boss's in wave order), and the block it was served in.
    struct RoomStep {
        bool coins = false;
        long long amount = 0;
        int floor = 0;
        int x = 0;
        int y = 0;
        std::string signature;
        std::string served;
        std::string type;
        std::vector<int> monsters;
    };
    // The local server's books of a floor of a block (LocalRunServer::servedFloor).
    using ServedFloors =
        std::function<std::optional<platform::testing::LocalRunServer::ServedFloor>(const std::string& signature, int floor)>;
    struct Verdict {
        bool ok = false;
        std::string line;  // "results check    ..." and so on
    };

    // The road's JSON; false (with `into` left default) when the text is no such object or
    // lacks a field.
    static bool parse(const std::string& json, RunResults& into);

    // The results check: the stored wallet's and items' change against the results' coins less
    // the entry price (and, resumed, the coins credited before), the item notices less what the
    // rooms took out of the run (sold to the buyer, keys spent), with what the shop sold among
    // the notices and what the porter took home among the items gained.
    Verdict checkResults() const;
    // The gem check: the stored gems' change against the continues' pay buttons, the porter's
    // price and the reward notices' gems.
    Verdict checkGems() const;
    // The continue check: the continues the road paid against those the server charged, and
    // each paid one seen applied (the turns given, or the battle gone on as it stood).
    Verdict checkContinues(int charged) const;
    // The price check: the coins the shop took and the buyer paid, as the run's coin counter
    // showed them, against the local server's lists (master id -> coins) for the items bought
    // and sold.
    Verdict checkPrices(const std::map<int, int>& shopPrices, const std::map<int, int>& buyerPays) const;
    // The room check: each coin step matched to the room it came in, as the server served it: a
    // battle's to what the server credited for that room's drop (once; ServedRoom::pays), a shop's to a price of the floor's shop, a buyer's to a pay
    // of its list; each item notice to a room of that floor giving that item (once), or to what
    // the floor's shop sells. Every fault names the floor and the room.
    Verdict checkRooms(const ServedFloors& served) const;

    bool finished = false;
    long long shownCoins = -1;  // the results dialog's total; -1 when it never showed
    long long entryPrice = 0;
    long long creditedBefore = 0;  // a resumed run's coins the server credited before the resume
    std::vector<int> shownItems;
    Wallet before;
    Wallet after;
    std::vector<int> bought;
    long long boughtCoins = 0;
    std::vector<int> sold;
    long long soldCoins = 0;
    std::vector<int> sentHome;
    long long sentGems = 0;
    std::vector<int> keysUsed;
    std::vector<int> thrown;  // the present block's finds thrown away from a full bag
    int continuesOffered = 0;
    int continuesPaid = 0;
    int continuesApplied = 0;
    long long continueGems = 0;
    long long rewardGems = 0;
    std::vector<RoomStep> roomSteps;
};
