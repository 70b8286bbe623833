// A "user_data" answer (or any answer carrying player blocks) through updateInfos into the real
// player-data store on SQLite files, then a read-back of every table and of every query and
// cache built from the blocks. Input: the answer's JSON text.
//
// Built twice. fuzz_user_data applies the answers as the first full user data is applied (each
// block replaces its table); fuzz_user_data_update first completes a "user_data" download
// through the sender (a loopback game server), so blocks then change only what they name.
//
// Checked: a table keeps a record the answer does not touch (a sentinel put into every table),
// whether or not the answer was applied: before the full user data, in every table whose block
// the answer does not carry; after it, in every table unless the answer names the sentinel.
#include <set>
#include <string>
#include <string_view>

#include "fuzz/support/FuzzSupport.h"
#ifdef TOVRA_FUZZ_AFTER_FULL_USER_DATA
#include "fuzz/support/SenderSetUp.h"
#endif
#include "fuzz/support/StoreFolders.h"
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

// The tables written by the last input, emptied before the next one.
std::set<std::string>& touched() {
    static std::set<std::string> types;
    return types;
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
    fuzz::useStoreFolders();
    store()->init(524288);
    store()->reset();
    store()->setUid("u1");
    if (kAfterFullUserData) {
#ifdef TOVRA_FUZZ_AFTER_FULL_USER_DATA
        fuzz::loopbackServer();
        fuzz::startTitleScene();
        bool done = false;
        store()->requestUserData([&done](int, std::shared_ptr<json_t>) { done = true; }, "s1", false, false, 1);
        fuzz::check(fuzz::stepUntil([&done] { return done; }, 600), "the user-data download completed");
#endif
        fuzz::check(store()->getHasFullUserData(), "the full user data is in");
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::nextInput();
    UserDataManager* m = store();
    for (const auto& type : touched()) m->deleteByType(type);
    touched().clear();
    for (const auto& type : m->getRegisteredType()) m->insertOrUpdate(type, kSentinelId, sentinel());

    const auto answer = tovra::adoptJson(json_loadb(reinterpret_cast<const char*>(data), size, 0, nullptr));
    (void)m->updateInfos("u1", answer);
    dispatch::testing::drainMain();

    const bool namesSentinel = std::string_view(reinterpret_cast<const char*>(data), size).find(kSentinelId) !=
                               std::string_view::npos;
    for (const auto& type : m->getRegisteredType()) {
        const bool carried = answer && json_object_get(answer.get(), type.c_str());
        if (carried) touched().insert(type);
        if (kAfterFullUserData ? namesSentinel : carried) continue;
        const auto kept = m->findByIdentifier(type, kSentinelId);
        fuzz::check(kept && json_equal(kept.get(), sentinel().get()), "table " + type + " kept a record the answer did not touch");
    }
    readBack();
    dispatch::testing::drainMain();
    return 0;
}
