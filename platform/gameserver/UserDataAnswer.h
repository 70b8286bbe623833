// UserDataAnswer: full "user_data" answers of the test game server, made from a few numbers
// instead of typed by hand: every one of the 31 blocks a sign-in answer carries (multi-record
// blocks with `records` records each, numbered from `firstId`), plus the asset and master-data
// version members. Deterministic: the same options give the same text. Any thread.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace platform::testing {

class UserDataAnswer {
public:
    struct Options {
        std::string uid = "u1";
        int records = 2;  // per multi-record block
        int firstId = 1;
        std::map<std::string, int> recordsOf;  // per-block override of `records`
        std::set<std::string> omit;            // blocks left out (as a matching digest does)
        int coins = 100;
        // The sign-in flow: when above 0, a record of the central tower cleared to this floor
        // joins "user_tower_visits" (3 puts the sample player past story scenario 2, so the
        // title skips the new player's name and face).
        int centralClearedFloor = 0;
        // Equipment sheet road: when set, "user_items" also holds the owned weapon
        // SAMPLE_WEAPON_ID (master 1000001), so the sample player has a weapon to equip.
        bool sampleWeapon = false;
        // Tower entry road: when set, the answer also carries "user_guardian_decks" with deck 1
        // holding guardians "1" and "2" (the first two "user_guardian_infos" records), as a
        // tower with guardian allies needs before a run.
        bool sampleDeck = false;
        // Coins the own tower's visitors left in its coin barrel ("tower_visitor_summary").
        int visitorCoins = 0;
        // When above 0, a record of the own tower cleared to this floor joins
        // "user_tower_visits" (3, the sample tower's height, lets it grow a floor).
        int ownClearedFloor = 0;
        // When set, the answer says a login bonus is waiting ("has_login_bonus"), so the home
        // asks for it ("login_bonus/receive") once the player arrives after a sign-in.
        bool hasLoginBonus = false;
    };

    // --- equipment sheet road ---
    static constexpr const char* SAMPLE_WEAPON_ID = "90001";
    // The answer of "equipment/set" as the real server gives it: the preset of the request's
    // "equipment_id" holding exactly the slots the request names. An unreadable body gives "{}".
    static std::string equipmentSet(const std::string& requestBody);

    // The 31 block names in the order the client applies them.
    static const std::vector<std::string>& blockNames();
    // The blocks stored one record per identifier (the ones `records` applies to).
    static const std::vector<std::string>& multiRecordBlocks();
    // The answer's JSON text.
    static std::string make(const Options& options);
    // Options whose multi-record blocks hold `total` records between them (within one block's
    // worth of rounding up).
    static Options withTotalRecords(int total);
    // The sample player's "visitor/get" answer: `count` visitors "v1", "v2", ... (newest first).
    static std::string visitorList(int count = 3);
    // A "ranking/get" answer of `count` rows "r1", "r2", ... by falling score, the player `uid`
    // among them as the last row.
    static std::string coinRanking(const std::string& uid, int count = 3);

    // Tower entry: a "dungeon/start" answer of one block of three small floors and a balcony.
    static std::string dungeonStart();

    // --- shop road ---
    // The sample player's gem total in every "user_data" answer, and the one shop offer: item
    // SHOP_ITEM_MASTER_ID (offer SHOP_OFFER_ID) for SHOP_ITEM_PRICE gems.
    static constexpr int SAMPLE_GEMS = 30;
    static constexpr int SHOP_OFFER_ID = 501;
    static constexpr int SHOP_ITEM_MASTER_ID = 1000001;
    static constexpr int SHOP_ITEM_PRICE = 10;
    static constexpr const char* SHOP_ITEM_ID = "90501";
    // The "shop/list" answer: that offer in "shop_items", the other lists empty, no package.
    static std::string shopList();
    // The "shop/shop_item/buy" answer: the bought item SHOP_ITEM_ID in "user_items" and the gems
    // block less the request's "paying_gems" (never below 0); "" for an unreadable body or
    // another offer, which the server refuses.
    static std::string shopItemBuy(const std::string& requestBody);
};

}  // namespace platform::testing
