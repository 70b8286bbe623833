// A master-data table file (as the master-data download stages it, or as the package carries
// it) through the install path, then the lookups and the record classes' parsers on what was
// installed. Input: a byte choosing the table (its index modulo the table count), then the
// file's bytes.
//
// Checked: a table the input does not name keeps its rows; a refused file leaves the chosen
// table's rows as they were.
#include <functional>
#include <map>
#include <string>

#include "Classes/Util/Converter.h"
#include "fuzz/support/FuzzSupport.h"
#include "fuzz/support/InputScope.h"
#include "fuzz/support/StoreFolders.h"
#include "master/MasterDataManager.h"
#include "master/MasterType.h"
#include "store/SharedJson.h"
#include "master/MasterAbilityGrowthModel.h"
#include "master/MasterAbilityModel.h"
#include "master/MasterAchievementModel.h"
#include "master/MasterBattleResultModel.h"
#include "master/MasterBloodModel.h"
#include "master/MasterBossLoseTipsModel.h"
#include "master/MasterBoxButtonModel.h"
#include "master/MasterBoxPaymentModel.h"
#include "master/MasterCharactorModel.h"
#include "master/MasterCoinBarrelItemModel.h"
#include "master/MasterConditionAttackSkillModel.h"
#include "master/MasterConditionDefenseGroupModel.h"
#include "master/MasterConditionDefenseSkillModel.h"
#include "master/MasterCouponModel.h"
#include "master/MasterDropMulSettingModel.h"
#include "master/MasterDuelResultTextModel.h"
#include "master/MasterDungeonBuyerItemModel.h"
#include "master/MasterDungeonShopItemModel.h"
#include "master/MasterDungeonShopModel.h"
#include "master/MasterEffectModel.h"
#include "master/MasterEventModel.h"
#include "master/MasterEventSpanModel.h"
#include "master/MasterFloorEnterModel.h"
#include "master/MasterFloorStatusLockModel.h"
#include "master/MasterFloorUnlockModel.h"
#include "master/MasterFloorUnlockRequirementModel.h"
#include "master/MasterGuardianBoxModel.h"
#include "master/MasterInvitationRewardModel.h"
#include "master/MasterLocalMailModel.h"
#include "master/MasterLoginBonusItemModel.h"
#include "master/MasterLotteryTicketModel.h"
#include "master/MasterMonsterLoseTipsModel.h"
#include "master/MasterMonsterModel.h"
#include "master/MasterMuralModel.h"
#include "master/MasterMuralPatternModel.h"
#include "master/MasterOptionModel.h"
#include "master/MasterPhotoshootModel.h"
#include "master/MasterRecipeModel.h"
#include "master/MasterScenarioEventModel.h"
#include "master/MasterScenarioModel.h"
#include "master/MasterShareGemPatternModel.h"
#include "master/MasterSharingPatternModel.h"
#include "master/MasterSkillModel.h"
#include "master/MasterStaffRollModel.h"
#include "master/MasterStaticFloorModel.h"
#include "master/MasterTicketModel.h"
#include "master/MasterTitleModel.h"
#include "master/MasterTowerConfigModel.h"
#include "master/MasterTowerDramaModel.h"
#include "master/MasterTowerLevelModel.h"
#include "master/MasterTowerLevelTextModel.h"
#include "master/MasterTurnOverTipsModel.h"
#include "master/MasterUserQuotaPurchaseModel.h"
#include "master/MasterErrorTextModel.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"

namespace {

using tovra::MasterDataManager;
using Row = MasterDataManager::Row;
using namespace tovra;

// The record classes that convert rows of one table.
const std::multimap<int, std::function<void(const Row&)>>& parsers() {
    // Built on the first call and kept for the life of the process, so every later input reuses
    // the same table and the returned reference stays valid. Each entry throws the parsed record
    // away: what counts is that the parser gets through whatever columns and texts the row holds.
    // A multimap lets one table feed several record classes; a new class needs just one more line
    // here.
    static const std::multimap<int, std::function<void(const Row&)>> table = {
        {MASTER_ABILITY_TEXT, [](const Row& r) { (void)MasterAbilityModel::parse(r); }},
        {MASTER_ACHIEVEMENT, [](const Row& r) { (void)MasterAchievementModel::parse(r); }},
        {MASTER_BATTLE_RESULT, [](const Row& r) { (void)MasterBattleResultModel::parse(r); }},
        {MASTER_BLOOD, [](const Row& r) { (void)MasterBloodModel::parse(r); }},
        {MASTER_BOSS_LOSE_TIPS, [](const Row& r) { (void)MasterBossLoseTipsModel::parse(r); }},
        {MASTER_BOX_BUTTON, [](const Row& r) { (void)MasterBoxButtonModel::parse(r); }},
        {MASTER_BOX_PAYMENT, [](const Row& r) { (void)MasterBoxPaymentModel::parse(r); }},
        {MASTER_CHARACTER, [](const Row& r) { (void)MasterCharactorModel::parse(r); }},
        {MASTER_COIN_BARREL_ITEM, [](const Row& r) { (void)MasterCoinBarrelItemModel::parse(r); }},
        {MASTER_CONDITION_ATTACK_SKILL, [](const Row& r) { (void)MasterConditionAttackSkillModel::parse(r); }},
        {MASTER_CONDITION_DEFENSE_GROUP, [](const Row& r) { (void)MasterConditionDefenseGroupModel::parse(r); }},
        {MASTER_CONDITION_DEFENSE_SKILL, [](const Row& r) { (void)MasterConditionDefenseSkillModel::parse(r); }},
        {MASTER_COUPON, [](const Row& r) { (void)MasterCouponModel::parse(r); }},
        {MASTER_DROP_MUL_SETTING, [](const Row& r) { (void)MasterDropMulSettingModel::parse(r); }},
        {MASTER_DUEL_RESULT_TEXT, [](const Row& r) { (void)MasterDuelResultTextModel::parse(r); }},
        {MASTER_DUNGEON_BUYER_ITEM, [](const Row& r) { (void)MasterDungeonBuyerItemModel::parse(r); }},
        {MASTER_DUNGEON_SHOP_ITEM, [](const Row& r) { (void)MasterDungeonShopItemModel::parse(r); }},
        {MASTER_DUNGEON_SHOP, [](const Row& r) { (void)MasterDungeonShopModel::parse(r); }},
        {MASTER_EFFECT, [](const Row& r) { (void)MasterEffectModel::parse(r); }},
        {MASTER_EVENT, [](const Row& r) { (void)MasterEventModel::parse(r); }},
        {MASTER_EVENT_SPAN, [](const Row& r) { (void)MasterEventSpanModel::parse(r); }},
        {MASTER_FLOOR_ENTER, [](const Row& r) { (void)MasterFloorEnterModel::parse(r); }},
        {MASTER_FLOOR_STATUS_LOCK, [](const Row& r) { (void)MasterFloorStatusLockModel::parse(r); }},
        {MASTER_FLOOR_UNLOCK, [](const Row& r) { (void)MasterFloorUnlockModel::parse(r); }},
        {MASTER_FLOOR_UNLOCK_REQUIREMENT, [](const Row& r) { (void)MasterFloorUnlockRequirementModel::parse(r); }},
        {MASTER_GUARDIAN_BOX, [](const Row& r) { (void)MasterGuardianBoxModel::parse(r); }},
        {MASTER_INVITATION_REWARD, [](const Row& r) { (void)MasterInvitationRewardModel::parse(r); }},
        {MASTER_LOCAL_MAIL, [](const Row& r) { (void)MasterLocalMailModel::parse(r); }},
        {MASTER_LOGIN_BONUS_ITEM, [](const Row& r) { (void)MasterLoginBonusItemModel::parse(r); }},
        {MASTER_LOTTERY_TICKET, [](const Row& r) { (void)MasterLotteryTicketModel::parse(r); }},
        {MASTER_MONSTER_LOSE_TIPS, [](const Row& r) { (void)MasterMonsterLoseTipsModel::parse(r); }},
        {MASTER_MONSTER, [](const Row& r) { (void)MasterMonsterModel::parse(r); }},
        {MASTER_MURAL, [](const Row& r) { (void)MasterMuralModel::parse(r); }},
        {MASTER_MURAL_PATTERN, [](const Row& r) { (void)MasterMuralPatternModel::parse(r); }},
        {MASTER_OPTION, [](const Row& r) { (void)MasterOptionModel::parse(r); }},
        {MASTER_PHOTOSHOOT, [](const Row& r) { (void)MasterPhotoshootModel::parse(r); }},
        {MASTER_RECIPE, [](const Row& r) { (void)MasterRecipeModel::parse(r); }},
        {MASTER_SCENARIO_EVENT, [](const Row& r) { (void)MasterScenarioEventModel::parse(r); }},
        {MASTER_SCENARIO, [](const Row& r) { (void)MasterScenarioModel::parse(r); }},
        {MASTER_SHARING_GEM_PATTERN, [](const Row& r) { (void)MasterShareGemPatternModel::parse(r); }},
        {MASTER_SHARING_PATTERN, [](const Row& r) { (void)MasterSharingPatternModel::parse(r); }},
        {MASTER_SKILL, [](const Row& r) { (void)MasterSkillModel::parse(r); }},
        {MASTER_STAFF_ROLL, [](const Row& r) { (void)MasterStaffRollModel::parse(r); }},
        {MASTER_STATIC_FLOOR, [](const Row& r) { (void)MasterStaticFloorModel::parse(r); }},
        {MASTER_TICKET, [](const Row& r) { (void)MasterTicketModel::parse(r); }},
        {MASTER_TITLE, [](const Row& r) { (void)MasterTitleModel::parse(r); }},
        {MASTER_TOWER_CONFIG, [](const Row& r) { (void)MasterTowerConfigModel::parse(r); }},
        {MASTER_TOWER_DRAMA, [](const Row& r) { (void)MasterTowerDramaModel::parse(r); }},
        {MASTER_TOWER_LEVEL, [](const Row& r) { (void)MasterTowerLevelModel::parse(r); }},
        {MASTER_TOWER_LEVEL_TEXT, [](const Row& r) { (void)MasterTowerLevelTextModel::parse(r); }},
        {MASTER_TURN_OVER_TIPS, [](const Row& r) { (void)MasterTurnOverTipsModel::parse(r); }},
        {MASTER_USER_QUOTA_PURCHASE, [](const Row& r) { (void)MasterUserQuotaPurchaseModel::parse(r); }},
        {MASTER_ABILITY_GROWTH, [](const Row& r) { (void)MasterAbilityGrowthModel::parse(r); }},
    };
    return table;
}

// The sentinel table: installed once, never named by an input.
constexpr int kSentinel = MASTER_ERROR_TEXT;

// The rows come back by value, so a caller can hold the state from before an install and compare
// it with a second call made after it.
MasterDataManager::Rows rowsOf(int type) { return MasterDataManager::getInstance()->loadAll(type, false); }

// Rows are compared by position and columns by name: the same rows in another order count as a
// difference, while the order of columns within a row plays no part. Two empty tables are equal,
// so a caller that needs rows to be there must check the count itself.
bool sameRows(const MasterDataManager::Rows& a, const MasterDataManager::Rows& b) {
    // Equal sizes are settled first because the loop indexes b with a's positions.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The loop below looks only for a's columns in b, so this count is what catches a column
        // that b has in addition. Without it {id:1} against {id:1, text:x} would pass as equal.
        if (a[i].size() != b[i].size()) return false;
        for (const auto& [column, text] : a[i]) {
            // A find keeps a missing column apart from one that is present with an empty text;
            // both differ from a column that has text, but only the missing one has no iterator to
            // read.
            const auto it = b[i].find(column);
            if (it == b[i].end() || it->second != text) return false;
        }
    }
    return true;
}

// Runs the generic reads for the whole table, then for each row that has an id the reads by that
// id and the table's record parsers. All results are dropped, since the rows are arbitrary and
// there is no expected value to compare with; a crash or a sanitizer report is the finding.
void lookups(int type) {
    MasterDataManager* master = MasterDataManager::getInstance();
    // The flag is true here and false in rowsOf, so one input takes loadAll through both of its
    // settings.
    const auto rows = master->loadAll(type, true);
    (void)master->findAll(type, "id", true);
    for (const auto& row : rows) {
        const auto id = row.find("id");
        // A row without an id is skipped entirely, so the record parsers do not see it either.
        if (id == row.end()) continue;
        (void)master->load(type, id->second);  // by row key, which the id usually is
        (void)master->select(type, "id", id->second, true);
        // A table with no entry in parsers(), such as MASTER_ITEM, gives an empty range and the
        // loop runs zero times.
        const auto range = parsers().equal_range(type);
        for (auto it = range.first; it != range.second; ++it) it->second(row);
        // The id is whatever text the file carried, so it need not be a number; the result goes on
        // to the lookups without a range check.
        const int number = Converter::toInt(id->second);
        // These classes are reached by an id instead of a row, which is why they are called here
        // and have no entry in parsers().
        if (type == MASTER_ITEM) (void)MasterItemModel::create(number);
        if (type == MASTER_GAME_TEXT) (void)MasterGameTextModel::get(id->second);
        if (type == MASTER_ERROR_TEXT) (void)MasterErrorTextModel::get(number);
    }
}

}  // namespace

// libFuzzer calls this once, before the first input. The manager set up here is not reset between
// inputs, so an accepted table stays installed and is the starting state of later inputs.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    fuzz::useStoreFolders();
    MasterDataManager* master = MasterDataManager::getInstance();
    master->init(MasterDataManager::kDefaultCacheSize);
    // Two rows, keyed "1" and "2"; the check after each install counts on exactly this number, so
    // a row added here has to be matched there.
    const auto sentinel = tovra::adoptJson(json_loads(R"({"1":{"id":1,"text":"kept"},"2":{"id":2,"text":"too"}})", 0, nullptr));
    // A failed install stops the run here, before any input is judged against a sentinel that is
    // not in place.
    fuzz::check(master->installJsonData(MasterDataManager::getMasterTypeName(kSentinel), sentinel), "sentinel installed");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::InputScope logScope;
    // An empty input has no byte to choose a table, and size - 1 below would wrap around to a huge
    // length.
    if (size == 0) return 0;
    // With N tables, byte 0 and byte N choose the same one, so any first byte is a valid choice.
    int type = data[0] % MasterDataManager::kMasterTypeCount;
    // The sentinel has to stay out of reach of the install, so its index is sent to the game text
    // table, which two indexes therefore lead to.
    if (type == kSentinel) type = MASTER_GAME_TEXT;
    const std::string name = MasterDataManager::getMasterTypeName(type);
    const std::string file = fuzz::scratch() + "/staged.json";
    // A five-byte input stages a four-byte file; a one-byte input stages an empty one, which the
    // install has to cope with as well.
    fuzz::check(fuzz::writeFile(file, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1)),
                "staged file written");

    MasterDataManager* master = MasterDataManager::getInstance();
    // Both snapshots must be taken before the install. They are taken anew for each input because
    // the chosen table may still hold rows that an earlier input installed.
    const auto sentinelBefore = rowsOf(kSentinel);
    const auto before = rowsOf(type);
    const bool replaced = master->installJsonDataFromTemporaryFile(name, file);
    // Only a refusal is compared: after an accepted file the new rows are the input's own, and
    // nothing here says what they should be.
    if (!replaced) fuzz::check(sameRows(rowsOf(type), before), "a refused file leaves the table as it was");
    // The count of two keeps the comparison from passing on nothing: if the sentinel read back
    // empty both before and after, sameRows alone would be satisfied.
    fuzz::check(sameRows(rowsOf(kSentinel), sentinelBefore) && sentinelBefore.size() == 2,
                "a table the input does not name keeps its rows");
    // Runs after a refusal too, then on the rows the table already had.
    lookups(type);
    // MASTER_ABILITY has no entry in parsers(), so beyond the generic lookups this call is the one
    // step made specially for it. It is made whether or not the file was accepted.
    if (type == MASTER_ABILITY || type == MASTER_ABILITY_GROWTH) master->initPreloadModels();
    return 0;
}
