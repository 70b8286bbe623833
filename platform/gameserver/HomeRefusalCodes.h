// HomeRefusalCodes: the error codes the home's books (HomePlayerBooks) refuse a request with, one
// value to a meaning. The first three are the run's books' too (LocalRunServer): an offer not
// sold, a payment short, another price. The rest are the books' own, grouped by what they keep;
// the client shows the master error text of the code, and the tests and the host's lists of
// refusals name them, so a value once given is kept. No state.
#pragma once

namespace platform::testing::home_refusal {

// Shop and money.
constexpr const char* kNoSuchOffer = "2001";     // an offer, a box or a limit step the server does not sell
constexpr const char* kNotEnoughToPay = "2002";  // the gems, coins or power stones held do not cover the price
constexpr const char* kAnotherPrice = "2003";    // the request pays or asks a figure other than the books' price

// Materials.
constexpr const char* kMaterialNotOwned = "2301";  // a material not owned, or fewer pieces than named
constexpr const char* kNegativePrice = "2302";     // a sale that names a negative price

// Mail.
constexpr const char* kNoSuchMail = "2311";          // a mail not in the box
constexpr const char* kAlreadyRead = "20810102";     // a mail read a second time

// Items.
constexpr const char* kItemNotOwned = "2321";     // an item named that the player does not own
constexpr const char* kNothingToSell = "2331";    // a sale that names no item
constexpr const char* kItemLocked = "2332";       // a locked item sold, fed or combined
constexpr const char* kNothingToRaise = "2341";   // an enhancement that names no item, level, material or seed
constexpr const char* kFedItself = "2342";        // an item fed to itself
constexpr const char* kLevelOutOfReach = "2343";  // a level not above the item's own, or beyond its highest
constexpr const char* kNotWornByGuardian = "2344";  // an item the guardian named does not wear
constexpr const char* kNoSeed = "2345";           // a material that is no seed spent as one
constexpr const char* kSeedsFull = "2346";        // seeds past the most a status holds
constexpr const char* kNotOfTheItemsKind = "2347";  // an item fed to one of another master item
constexpr const char* kNoSuchRecipe = "2351";     // a combination of no recipe
constexpr const char* kNamedTwice = "2352";       // one item named twice in a request
constexpr const char* kItemWorn = "2353";         // an item worn in a preset fed or combined
constexpr const char* kNotAnIngredient = "2354";  // an item the recipe does not need, or one it needs missing

// Guardian decks and guardians.
constexpr const char* kNoSuchDeck = "2361";          // a deck number beyond the decks
constexpr const char* kGuardianNotOwned = "2362";    // a guardian named that the player does not own (or named twice)
constexpr const char* kGuardianTwiceInDeck = "2363";  // one guardian in two positions of a deck

// Presets and the avatar's record.
constexpr const char* kHeaddressNotOwned = "2371";  // a headdress not owned put on a preset
constexpr const char* kNoSuchPreset = "2372";       // a preset number beyond the presets
constexpr const char* kNotTheNextSlot = "2373";     // an accessory slot not the next to open
constexpr const char* kWrongKindForSlot = "2374";   // an item of a kind the preset slot does not take
constexpr const char* kNoSuchSlot = "2375";         // a preset slot key the presets do not have

// The player's title, name and face.
constexpr const char* kNoTitlePart = "2381";     // a title part not named
constexpr const char* kTitleNotOwned = "2382";   // a title part the player does not own
constexpr const char* kNotSignedIn = "2383";     // an action before the first sign-in gave the player's record
constexpr const char* kNoName = "2384";          // a name of nothing but white space
constexpr const char* kNoFace = "2385";          // no face picture sent, or a preset face not offered
constexpr const char* kNoProfileType = "2386";   // a profile change of no known type

// A guardian's own actions.
constexpr const char* kNoGuardianNamed = "2391";    // a release that names no guardian
constexpr const char* kGuardianLocked = "2392";     // a locked guardian released or fed
constexpr const char* kGuardianInDeck = "2393";     // a guardian in a deck released or fed
constexpr const char* kNoGuardianToFeed = "2394";   // an ability enhancement that feeds no guardian
constexpr const char* kTooManyFed = "2395";         // more guardians fed at once than the dialog offers
constexpr const char* kNoAbility = "2396";          // a guardian without an ability to enhance
constexpr const char* kGuardianFedItself = "2397";  // a guardian fed to itself
constexpr const char* kNoFaceNamed = "2398";        // a guardian's face change that names no face
constexpr const char* kNoOwnPicture = "2399";       // a guardian's own picture asked when it has none

// Bookmarks and towers.
constexpr const char* kNoPlayerNamed = "2401";     // a bookmark of no player
constexpr const char* kOwnTowerBookmark = "2402";  // the player's own tower bookmarked
constexpr const char* kBookmarkedAlready = "2403";  // a player bookmarked a second time
constexpr const char* kNotBookmarked = "2404";     // a bookmark removed that is not held
constexpr const char* kNoTowerCode = "2411";       // a tower search without a code
constexpr const char* kOwnTowerCode = "2412";      // the player's own tower's code searched
constexpr const char* kNoTowerWithCode = "2413";   // a code no tower has (the server knows no other player)
constexpr const char* kNoFloorBlock = "2421";      // a decoration of no floor block

// Friends and rewards (the friends as the platform names them: the books cannot see them).
constexpr const char* kNoFriendToAsk = "2431";       // a support asked of no friend, or of one named twice
constexpr const char* kAskedAlready = "2432";        // a friend asked for the same block's support again
constexpr const char* kNoAchievementNamed = "2441";  // a reward that names no achievement
constexpr const char* kNoRewardToTake = "2442";      // an achievement not achieved, its reward taken, or named twice
constexpr const char* kNoFriendToInvite = "2451";    // an invitation of no friend, or of one named twice
constexpr const char* kInvitedAlready = "2452";      // a friend invited a second time
constexpr const char* kNoFriendToShareWith = "2461";  // an item shared with no friend, or with one named twice
constexpr const char* kNoSharingPattern = "2462";    // an item share without its pattern
constexpr const char* kNoFriendForStones = "2471";   // stones shared with no friend, or with one named twice
constexpr const char* kStonesSharedAlready = "2472";  // a stone shared with a friend a second time
constexpr const char* kNoStoneShareLeft = "2473";    // more stones shared than the shares left
constexpr const char* kNoCampaign = "2481";          // a coupon, campaign or invitation code (no campaign is open)

// The coin barrel and the login bonus.
constexpr const char* kNoLoginBonusWaiting = "2491";  // a login bonus received with none waiting
constexpr const char* kNotTheSummaryServed = "2492";  // a barrel confirmed with coins or visitors other than the summary served

// Runs.
constexpr const char* kNoDuel = "9002";  // a duel's start: this server serves no duel

}  // namespace platform::testing::home_refusal
