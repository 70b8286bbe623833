// HomePlayerBooks: the local game server's books of the player for the home's actions, beside
// the run's (LocalRunServer, which keeps the coins, gems, owned items and tower records: one
// player serves both, through its purse). These books keep what only the home's screens change:
// the materials, the items' locks, the equipment presets, the guardians and their decks, the mail box (each mail read or not, its gift received once), the coin barrel,
// the login bonus, and the player's title, name and face. Every answer is made from the books, with the changed blocks as the
// real server sends them; a request the player could not make (a material not owned, gems
// short, a mail not in the box, a second read, a login bonus with none waiting, a barrel
// confirmed with figures other than the summary served) is refused with an error list and changes
// nothing. An enhancement with coins, an item, material or guardian sale are priced by the
// master rows (useMasterRows), as the client's dialogs price them, never by the request's
// figure, and so is a change of name or face (the "price" table's "change_name" and
// "change_face", free at the first set-up); another payment is refused ("2003"). The refusal
// codes are HomeRefusalCodes.h's; the actions' sources are split by concern (HomePlayerBooks,
// -Items, -Guardians, -Social, -Shop). A
// duel ("dungeon/start" of tower type 10) is refused: this server serves no duel (no opponent
// party, no duel floors).
//
// The books live in memory and, given a file, in that file (written whole through a temporary
// file and a rename after every change), so a second host process on the same data folder meets
// the same player; a crash loses at most the change being written. Any thread: one lock.
#pragma once

#include <jansson.h>

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/gameserver/GameServerFixture.h"
#include "platform/gameserver/HomeRefusalCodes.h"
#include "platform/gameserver/LocalRunServer.h"
#include "platform/gameserver/ServedMasterRows.h"

namespace platform::testing {

class HomePlayerBooks {
public:
    // `run` keeps the purse and the records; `stateFile` "" keeps these books in memory only.
    HomePlayerBooks(LocalRunServer& run, std::string stateFile);
    // The master rows enhancements and material sales are priced by (the "item" table), kept
    // by the caller for the books' life; without them every such price is 0.
    void useMasterRows(const ServedMasterRows* rows);

    // The answer to a home action, or nothing for an action these books do not keep.
    std::optional<GameServerFixture::Answer> answer(const GameServerFixture::Request& request);
    // Puts the books' blocks (the materials) into a "user_data" answer; the first answer's
    // materials open the books when they hold none yet.
    void patchUserData(json_t* answer);
    // "coins C; gems G; items N [master ids]; locked [user item ids]; materials [id xN ...];
    // decks [ID NAME: P1 P2 P3 P4; ...] (the decks not empty, "-" an empty position); guardians
    // [guardian ids, a locked one marked "*"]; presets [N: SLOT=ITEM ...; ...] (the filled slots of each preset not empty); title K;
    // name NAME; face FACE ("-" for none); towers [T/ID cleared C, reached R; ...]", then the item and guardian
    // records, the user_info numbers, the social books, the unread mail, the barrel and the login bonus
    // (HomePlayerBooksDescribe.cpp names each table), as the monkey's check compares it with the client's store.
    std::string describe() const;
    // Sets each "user_items" record of an answer's body (the run's too) locked as the books
    // hold it, so an answer that carries the items whole keeps the player's locks.
    // A wallet of the answer carries the books' power stones.
    void stampLocks(GameServerFixture::Answer& answer);

    // Keeps describe() as the player's start, once (at the first sign-in's answer).
    void markStart();
    // The player at its start ("" before markStart).
    std::string start() const;
    // "T/ID T/ID ..." of every tower record the run's books hold.
    std::string towers() const;
    // Home actions answered so far, by action (refusals counted as "ACTION refused CODE").
    std::map<std::string, int> counts() const;
    // How often `action` was refused, whatever the code.
    int refusals(const std::string& action) const;
    // The power stones the books hold (-1 before a sign-in's wallet gave them), and the
    // materials (master item id -> pieces): what the home's priced actions spend and credit.
    int powerStones() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return stones_;
    }
    std::map<int, int> materials() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return materials_;
    }
    // What the avatar wears as the books hold it: the current preset's slots and the accessory
    // slots open (what a run starts in: LocalRunServer::useEquipment).
    LocalRunServer::Equipment currentEquipment() const;
    // A price in coins as the client's price panel pays it: (coins, gems), the coins while they
    // cover it, else every coin held and the rest in gems.
    static std::pair<long long, long long> coinsThenGems(long long price, long long coinsHeld);
    // The guardians the books hold, and the login bonus's day received last (0 before one).
    int guardianCount() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return static_cast<int>(guardians_.size());
    }
    int loginBonusDay() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return loginBonusDay_;
    }
    // The pieces the last login bonus received credited (its rewards' amounts added up; 0
    // before one).
    long long loginBonusCredited() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return loginBonusCredited_;
    }
    // The master rows the books price by (null without them).
    const ServedMasterRows* masterRows() const { return master_; }

    // The error code of a second "mail/read" of a mail already read.
    static constexpr const char* kAlreadyRead = home_refusal::kAlreadyRead;

private:
    struct Outcome {
        std::string text;
        std::string code;  // "" when answered
        std::string message;
    };
    Outcome sellMaterial(json_t* request);
    Outcome buyShopItem(json_t* request);
    Outcome readMail(json_t* request);
    Outcome readAllMail(json_t* request);
    Outcome confirmBarrel(json_t* request);
    Outcome lockItem(json_t* request);
    Outcome sellItems(json_t* request);
    Outcome enhanceItems(json_t* request);
    Outcome feedItem(json_t* request);
    Outcome setEquipment(json_t* request, const std::string& body);
    Outcome setHeaddress(json_t* request);
    Outcome changeDeck(const std::string& action, json_t* request);
    Outcome setTitle(json_t* request);
    Outcome changeProfile(json_t* request);
    // Keeps the answer's user_info record and owned titles, its title, name and face the books' own.
    void takeUserInfo(json_t* answer);
    // Sets the books' title, name and face (those they hold) on a user_info record.
    void applyProfile(json_t* info) const;
    // The latest user_info record with the books' title, name and face, or null before a sign-in.
    json_t* userInfo() const;
    void stamp(json_t* answer) const;
    // Credits the day's rewards from the master rows (gems, coins, items, materials, power
    // stones: what the books keep); refused when none waits.
    Outcome receiveLoginBonus();
    // Whether a login bonus waits: the latest sign-in's answer said so and none was received since.
    bool loginBonusWaiting_ = false;
    // The "mail_category_states" block of the server's categories, their unread counts as the
    // books hold the reads (the sign-in's answer and every read carry it).
    json_t* mailCategoryStates() const;
    std::string mailList() const;
    void materialsBlock(json_t* answer, const std::set<int>& ids) const;
    // Credits the gifts of `mails` (their ids) through the purse; the blocks set on `answer`.
    void creditGifts(const std::set<int>& mails, json_t* answer);
    void load();
    void save() const;

    // A column of a master row, 0 when missing or with no rows handed in.
    long long masterNumber(const char* table, long long id, const char* column) const;
    long long masterNumber(const char* table, const std::string& key, const char* column) const;

    LocalRunServer& run_;
    const ServedMasterRows* master_ = nullptr;
    std::string file_;
    mutable std::mutex mutex_;
    bool opened_ = false;            // the materials were taken from a sign-in's answer
    std::map<int, int> materials_;   // master item id -> quantity
    std::set<int> readMails_;
    std::set<std::string> locked_;  // user item ids
    // The guardian decks (1 to kDecks): a name and four positions ("" empty), and the guardians
    // owned, from the sign-in's answer.
    static constexpr int kDecks = 5;
    struct Deck {
        std::string name;
        std::string positions[4];
        bool empty() const { return name.empty() && positions[0].empty() && positions[1].empty() &&
                                    positions[2].empty() && positions[3].empty(); }
    };
    std::map<int, Deck> decks_;
    // The equipment presets: slot key -> user item id, by preset number.
    std::map<int, std::map<std::string, std::string>> presets_;
    std::set<int> headdresses_;  // master item ids owned, from the sign-in's answer
    json_t* presetJson(int id) const;
    // The guardians owned, by guardian id: each one's "user_guardian_infos" record (JSON text),
    // from the sign-in's answer.
    std::map<std::string, std::string> guardians_;
    Outcome dismissGuardians(json_t* request);
    Outcome lockGuardians(json_t* request);
    json_t* deckJson(int id) const;
    // The coin barrel's summary as served (the sign-in's, emptied by a confirmation): its
    // coins and its visitors ("visitor_count"), which a confirmation must name.
    int barrelCoins_ = 0;
    int barrelVisitors_ = 0;
    int loginBonusDay_ = 0;
    long long loginBonusCredited_ = 0;
    // The player's title (its front part's id times 1000 plus its back part's, as the client
    // makes the key); -1 until a sign-in's answer gave it.
    int titleKey_ = -1;
    // The player's name and face picture name ("preset://face_image/N" or an uploaded ".png"),
    // unset until a sign-in's answer gave them.
    std::optional<std::string> name_;
    std::optional<std::string> face_;
    std::set<int> titles_;   // the title ids the player owns, from the latest "user_data" answer
    std::string userInfo_;   // the latest "user_data" answer's user_info record, as served
    std::map<std::string, int> counts_;
    std::string start_;
    // The guardians' own actions: feeding guardians to one, its face, and the items it wears
    // (their records from the sign-in's answer, by record id, as JSON text).
    std::map<std::string, std::string> guardianItems_;
    bool guardianItemsOpened_ = false;  // taken from a sign-in's answer
    // Takes the worn items and the guardians' equipment records from the first sign-in's answer
    // and puts the books' records into every "user_data" answer; reads and writes them in the
    // state file.
    void patchGuardianItems(json_t* answer);
    void loadGuardianItems(const json_t* state);
    void saveGuardianItems(json_t* state) const;
    // The guardians' equipment records ("user_guardian_equipments", by guardian id, as JSON
    // text), taken from the first sign-in's answer beside the worn items: a release is priced by
    // what each guardian wears.
    std::map<std::string, std::string> guardianEquipments_;
    bool guardianEquipmentsOpened_ = false;
    // What a guardian sells for, as the client's release dialogs count it: 70 % of the selling
    // coins of what it wears (its headdress at level 1, the rest at their levels), rounded up, at
    // least 1.
    long long guardianSellingCoins(const std::string& guardian) const;
    Outcome enhanceGuardian(json_t* request);
    Outcome changeGuardianFace(json_t* request);
    Outcome enhanceGuardianItems(const std::string& action, json_t* request);
    // The ability level an ability of that id has at `exp`, as the client counts it from the
    // master growth rows (1 without rows), and the growth row's column at that level.
    int abilityLevel(long long ability, long long exp) const;
    long long abilityGrowth(long long ability, int level, const char* column) const;
    // The item actions of the combination and the seed strengthening; the presets' slots
    // (the headdress aside) hold the worn items.
    bool worn(const std::string& userItemId) const;
    Outcome combineItems(json_t* request);
    Outcome enhanceWithMaterials(json_t* request);
    // The user_info numbers the home's actions changed (the current preset, the accessory slots
    // open, a player limit bought), laid over every sign-in's record.
    std::map<std::string, long long> infoNumbers_;
    long long infoNumber(const std::string& key, long long fallback) const;
    void applyInfoNumbers(json_t* answer) const;
    // Keeps the number and answers the user_info record with it on `answer` (taken).
    Outcome setInfoNumber(const std::string& key, long long value, json_t* answer);
    // Pays a price in coins as the coin dialog's panel pays it, through the purse; takePayment
    // checks and takes it inside a purse change of its own ("2003" for another payment, "2002"
    // for gems short; `what` names the price in the refusal).
    bool payPrice(long long price, long long coins, long long gems, Outcome& refusal, json_t* answer);
    static bool takePayment(LocalRunServer::Purse& purse, long long price, long long coins, long long gems, const char* what,
                            Outcome& refusal);
    Outcome changeCurrentPreset(json_t* request);
    Outcome unlockAccessory(json_t* request);
    Outcome buyUserQuota(json_t* request);
    // The power stones (-1 until a sign-in's wallet gave them); every wallet answered carries them.
    int stones_ = -1;
    void stampStones(json_t* answer);
    Outcome enhanceWithStones(json_t* request);
    // What an item of that master item sells for at `level`: the row's selling coins times the
    // level held to the item's highest, as the client's record of the item counts it.
    long long itemSellingCoins(long long master, long long level) const;
    // An item an enhancement raises: its id, master item and level now.
    struct Raise {
        std::string id;
        long long master = 0;
        int level = 0;
    };
    // The items to raise and their price, or the refusal: the items `ids` names, each found by
    // `find` (which sets the refusal of an item not found) and named once, raised to `level`,
    // above its own level and at most its master item's highest; the price is the coin dialog's
    // (or, with `stones`, the stone dialog's) for all of them.
    struct Raising {
        std::vector<Raise> items;
        long long price = 0;
    };
    std::optional<Raising> itemsToRaise(const std::vector<std::string>& ids, long long level, bool stones,
                                        const std::function<std::optional<Raise>(const std::string&, Outcome&)>& find,
                                        Outcome& refusal) const;
    // An owned item of the purse to raise, or nothing with the refusal.
    static std::optional<Raise> ownedToRaise(const LocalRunServer::Purse& purse, const std::string& id, Outcome& refusal);
    // The refusal of items fed to `target` that are not free (locked, worn, named twice, the
    // target itself), or none.
    Outcome freeToFeed(const std::vector<std::string>& used, const std::string& target) const;
    // The level an item of that master item at `level` reaches fed items of `levels` levels in
    // all: at most its highest, never below its own.
    int raisedLevel(long long master, int level, long long levels) const;

    // The social side of the books: bookmarks, the own tower's decorations, the achievements'
    // rewards, the power stones shared, the friends invited and asked for support (social ids
    // as the platform names the friends; the books cannot see the friends, so they take them
    // as named). Kept beside the books' file in "<file>-social.json", written whole after every
    // change as the books are (a crash loses at most the change being written); opened on first
    // use, from the file, else from the sign-in's answer. Under the books' lock.
public:
    // "bookmarks [USER=RECORD ...]; decorations [FLOOR:preset P ...]; achievements [ID=PROGRESS ...];
    // stones shared [SOCIAL ...] of N; invited [SOCIAL=RECORD ...]; supports [TYPE/BLOCK SOCIAL ...];
    // item shares N".
    std::string socialBooks() const;

private:
    Outcome addBookmark(json_t* request);
    Outcome deleteBookmark(json_t* request);
    Outcome setTowerCode(json_t* request);
    Outcome changeDecoration(json_t* request);
    Outcome requestSupport(json_t* request);
    Outcome mailState() const;
    Outcome rewardAchievements(json_t* request);
    Outcome inviteFriends(json_t* request);
    Outcome shareItem(json_t* request);
    Outcome shareStones(json_t* request);
    Outcome sharedStones() const;
    // Opens the social books once: from their file, else from `signIn` (may be null).
    void openSocial(const json_t* signIn);
    // Opens them from a "user_data" answer and puts their blocks into it, over the sample's.
    void patchSocial(json_t* answer);
    void saveSocial() const;
    std::string socialFile() const;
    bool socialOpened_ = false;
    bool socialFromSignIn_ = false;  // filled, from their file or a sign-in's answer
    std::map<std::string, long long> bookmarks_;  // bookmarked user id -> its record id
    long long nextBookmark_ = 1;
    std::map<int, std::string> decorations_;  // floor block index -> its record (JSON text)
    struct Achievement {
        int progress = 1;
        std::string count = "0";
    };
    std::map<int, Achievement> achievements_;
    std::vector<std::string> stoneRecipients_;  // social ids shared with, in order
    int stoneShares_ = 0;                       // the shares the sign-in's answer allows
    long long lastSharedAt_ = 0;
    std::map<std::string, long long> invited_;  // social id -> its invitation record id
    long long nextInvitation_ = 1;              // past every invitation record id taken
    std::set<std::string> supports_;            // "TYPE/BLOCK SOCIAL" asked for support
    int itemShares_ = 0;
    std::string userId_;                        // the player's own, from the sign-in's answer
    std::string towerCode_;                     // the own tower's code, from the same
};

}  // namespace platform::testing
