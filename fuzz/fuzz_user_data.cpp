// A "user_data" answer (or any answer carrying player blocks) through updateInfos into the real
// player-data store on SQLite files, then (for an answer that parses) a read-back of every table
// and of every query and cache built from the blocks. Input: the answer's JSON text.
//
// Every input starts from the same stored rows: a "user_data" download of the local server's
// sample player completed through the sender (a loopback game server), with a sentinel record
// added to every table, kept as a template and restored between inputs (only the tables the
// last input changed are rewritten). What the manager keeps in memory only (wallet, gems,
// counts) follows the inputs, as in a long session.
//
// Built twice. fuzz_user_data applies each answer as the "user_data" answer of a later sign-in
// (a new process: the full-user-data flag is false again, so each block replaces its table
// and a block left out keeps its stored rows, as when its digest matched); fuzz_user_data_update
// applies them as the answers after it (blocks change only what they name).
//
// Checked: every table whose block the answer does not carry holds the template's records,
// whether or not the answer was applied; an answer refused as a whole (one that does not parse,
// or a lone block refused) leaves every stored table as it was, in its file too; after the full
// user data, a table also keeps the sentinel unless the answer names it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/support/FuzzSupport.h"
#include "fuzz/support/InputScope.h"
#include "fuzz/support/QuickSqlite.h"
#include "fuzz/support/SenderSetUp.h"
#include "fuzz/support/StoreFolders.h"
#include "fuzz/support/StoreTemplate.h"
#include "platform/gameserver/UserDataAnswer.h"
#include "manager/UserDataManager.h"
#include "asset/ImageCacheModel.h"
#include "platform/dispatch/DispatchTesting.h"
#include "store/SharedJson.h"

namespace {

using tovra::UserDataManager;

const char* const kSentinelId = "fuzz-sentinel";
#ifdef TOVRA_FUZZ_AFTER_FULL_USER_DATA
constexpr bool kAfterFullUserData = true;
#else
constexpr bool kAfterFullUserData = false;
#endif

UserDataManager* store() { return UserDataManager::getInstance(); }

std::shared_ptr<json_t> sentinel() { return tovra::adoptJson(json_pack("{s:s}", "fuzz", "sentinel")); }

constexpr long kCacheSize = 524288;

// The stored rows every input starts from.
std::unique_ptr<fuzz::StoreTemplate>& storeTemplate() {
    static std::unique_ptr<fuzz::StoreTemplate> kept;
    return kept;
}

// After the tables were restored: the caches the manager builds from them, rebuilt.
void refreshCaches() {
    UserDataManager* m = store();
    m->updateUserInfoCache();
    m->updateUserItemCache();
    m->updateUserEquipmentsCache();
    m->updateUserMaterialsCache();
    m->updateGuardianEquipmentsCache();
    m->updateItemBookCache();
    m->updateMonsterBookCache();
    dispatch::testing::drainMain();
}

void readBack() {
    UserDataManager* m = store();
    (void)m->findAll();
    for (const auto& type : m->getRegisteredType()) (void)m->findByType(type);
    for (const auto& block : UserDataManager::DIGEST_AVAILABLE_BLOCKS) (void)m->getBlockDigest(block);
    (void)m->getUserInfo();
    (void)m->getGameEnvironmentModel();
    (void)m->getTitles(true);
    (void)m->hasTitle();
    (void)m->isTitleNew();
    (void)m->getProgressAchievementList(true);
    (void)m->getCompletedAchievementList();
    (void)m->getHaveRewardAchievementList();
    (void)m->isAchievementNew();
    (void)m->getMonsterBooksList(true);
    (void)m->getItemBooksList(true);
    (void)m->getImageCacheModels();
    (void)m->getUserTicketIds();
    (void)m->getTowerHeight();
    (void)m->getMaxBarrelCoins();
    (void)m->getMaxGuardianCount();
    (void)m->getElapsedDays();
    (void)m->getTowerCode();
    (void)m->getLastSharedAt();
    for (int gain : {1, 2, 3}) (void)m->getMaxItemCount(gain);
    (void)m->getName();
    (void)m->getFaceImageUrl();
    (void)m->getTitleKey();
    (void)m->getMaxAccessorySlot();
    (void)m->getCurrentEquipmentId();
    (void)m->getMaxWalletCoins();
    (void)m->getCompletedAchievementReward("coin");
    if (const auto mail = m->getMailCategoryState()) (void)mail->getTotalUnreadCount();
    // The queries over towers, guardians, items, books, mail and friends.
    (void)m->getClearedHeight(1, "1");
    (void)m->getReachedHeight(1, "1");
    (void)m->getUserTowersModel(1, 1);
    (void)m->getUserTowerVisitsModel(1, "1");
    (void)m->getDecorationModels();
    (void)m->getDecorationModel(1);
    (void)m->getVisitorSummary();
    (void)m->getUserTowerHistory();
    (void)m->isTutorial();
    for (const auto& guardian : m->getGuardiansInfo(true)) (void)guardian;
    for (const char* id : {"1", "2"}) {
        (void)m->getPlayerGuardianModel(id);
        (void)m->getGuardianInfo(id);
        (void)m->getGuardianEquipment(id);
        (void)m->getGuardianItems(id);
        (void)m->getGuardianRightHand(id);
        (void)m->getGuardianAccessory(id, 1);
        (void)m->getGuardianIngredients(id);
        (void)m->getGuardianSellingCoins(id);
    }
    (void)m->getRegularGuardianCount();
    (void)m->getReserveGuardianCount();
    (void)m->isOverGuardianPossession();
    (void)m->getAllItems();
    (void)m->isOverItemPossession();
    (void)m->getCurrentItems();
    (void)m->getFreeItems();
    (void)m->getItemIds();
    (void)m->getGuardianItemIds();
    (void)m->getUserMaterials();
    (void)m->getUserMaterialCount(5100001);
    (void)m->getUserTaneCount("hp");
    (void)m->getIngredientCount(1000100, 1);
    (void)m->isNewRecipe();
    (void)m->getUserLotteryTicketCount(1);
    (void)m->getUserBoxButtonState(1, 1, 1);
    (void)m->isItemsBookNew();
    (void)m->isMonstersBookNew();
    (void)m->isRegisterdItemBooks(1);
    (void)m->isRegisterdMonsterBooks(1);
    (void)m->hasNewPriorNotice();
    (void)m->hasUnReadMail();
    (void)m->getMail(0);
    (void)m->getMapPlayers();
    (void)m->getSocialGameFriendsCache(0, 10);
    (void)m->getSocialNonGameFriendsCache(0, 10);
    (void)m->getUserInvitedList();
    (void)m->calcInvitedCount();
    (void)m->hasInviteRewards();
    (void)m->isAvailableItemQuota();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    fuzz::useQuickSqlite();
    fuzz::useStoreFolders();
    UserDataManager* m = store();
    m->init(kCacheSize);
    m->reset();
    m->setUid("u1");
    // The sample player as the local server signs it in: past the story's second scenario,
    // with a weapon, a guardian deck and the own tower climbed.
    platform::testing::UserDataAnswer::Options player;
    player.uid = "u1";
    player.centralClearedFloor = 3;
    player.ownClearedFloor = 3;
    player.sampleWeapon = true;
    player.sampleDeck = true;
    fuzz::loopbackServer().queueAnswer(
        "user_data", platform::testing::GameServerFixture::Answer::json(platform::testing::UserDataAnswer::make(player)));
    fuzz::startTitleScene();
    bool done = false;
    m->requestUserData([&done](int, std::shared_ptr<json_t>) { done = true; }, "s1", false, false, 1);
    fuzz::check(fuzz::stepUntil([&done] { return done; }, 600), "the user-data download completed");
    fuzz::check(m->getHasFullUserData() && m->getNumberOfIdentifier("user_items") > 0, "the full user data is in");
    for (const auto& type : m->getRegisteredType()) m->insertOrUpdate(type, kSentinelId, sentinel());
    // The read-back marks what it lists as read; the template holds the rows as marked, so
    // that an input's read-back rewrites only what that input's answer changed.
    readBack();
    dispatch::testing::drainMain();
    storeTemplate() = std::make_unique<fuzz::StoreTemplate>(*m);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::InputScope logScope;
    UserDataManager* m = store();
    fuzz::StoreTemplate& kept = *storeTemplate();
    // A later sign-in is a new process: the blocks of its "user_data" answer replace their tables.
    if (!kAfterFullUserData) m->init(kCacheSize);

    const auto answer = tovra::adoptJson(json_loadb(reinterpret_cast<const char*>(data), size, 0, nullptr));
    const bool applied = m->updateInfos("u1", answer);
    dispatch::testing::drainMain();

    const bool namesSentinel = std::string_view(reinterpret_cast<const char*>(data), size).find(kSentinelId) !=
                               std::string_view::npos;
    const bool refusedWhole = !answer || (!applied && json_object_size(answer.get()) <= 1);
    // The tables read here as the template's need no second comparison when they are restored.
    std::vector<bool> readAsTemplate(kept.types().size(), false);
    for (size_t i = 0; i < kept.types().size(); ++i) {
        const auto& type = kept.types()[i];
        const bool carried = answer && json_object_get(answer.get(), type.c_str());
        if (!carried || refusedWhole) {
            const auto now = m->findByType(type);
            const auto& want = kept.records(type);
            readAsTemplate[i] = now ? json_equal(now.get(), want.get()) : json_object_size(want.get()) == 0;
            // (The messages are made only on a failure: this runs for every table of every input.)
            if (!readAsTemplate[i]) {
                fuzz::fail(refusedWhole ? "an answer refused as a whole left the table " + type + " as it was"
                                        : "the table " + type + " kept its records, which the answer did not carry");
            }
            if (carried && !kept.storedAsTemplate(type)) {
                fuzz::fail("an answer refused as a whole left the stored table " + type + " as it was");
            }
        } else if (kAfterFullUserData && !namesSentinel) {
            const auto sentinelKept = m->findByIdentifier(type, kSentinelId);
            const json_t* wanted = json_object_get(kept.records(type).get(), kSentinelId);
            if (!sentinelKept || !json_equal(sentinelKept.get(), wanted)) {
                fuzz::fail("table " + type + " kept a record the answer did not name");
            }
        }
    }
    // The read-back runs for every answer that parses. Text that does not (most of what the
    // mutations of a JSON text give) never reaches the store, since updateInfos refuses a
    // missing answer first, and the loop above has checked that every table still holds the
    // template's records: there is nothing of the input for the read-back to read.
    if (answer) {
        readBack();
        dispatch::testing::drainMain();
        // The read-back can change what it reads (it marks records as read): every table is
        // compared again before it is restored.
        readAsTemplate.assign(readAsTemplate.size(), false);
    }
    // Back to the template now rather than when the next input starts: an input that ends in
    // the state it started from frees about what it allocated, and libFuzzer reruns an input
    // that keeps more than it frees and then scans the heap for leaks.
    if (!kept.restore(readAsTemplate).empty()) refreshCaches();
    return 0;
}
