// The virtual tables that other code calls by slot: the battle phases' common base, the status
// and player records, the tower and visit records and the decoration record. None of them has
// a virtual destructor, so each table begins with the first listed operation and keeps the
// listed order; a phase's own operations come after the base's seven.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/DecorationModel.h"
#include "model/PlayerModel.h"
#include "model/StatusModel.h"
#include "model/TowerOwnerModel.h"
#include "model/UserTowerHistoryModel.h"
#include "model/UserTowerVisitsModel.h"
#include "model/UserTowersModel.h"
#include "model/VisitorListModel.h"
#include "model/VisitorSummaryModel.h"
#include "screen/battle/EnemyAttackPhase.h"
#include "screen/battle/EnemyCriticalAttackPhase.h"
#include "screen/battle/PhaseBase.h"
#include "tests/support/VirtualSlots.h"

namespace {

using testsupport::slotOf;

// One class's listed operations, in table order, and the slot the first of them must take;
// for a class the destructor rule applies to, whether its destructor is virtual.
struct SlotTable {
    // Used only in the failure messages, to tell which class is out of order.
    std::string name;
    // 0 for a class whose table starts with its own operations, 7 for a phase that continues the
    // base's table.
    std::ptrdiff_t first;
    // The slots as measured from the member pointers, written in the order the operations are
    // meant to have. Entry i is expected to equal first + i.
    std::vector<std::ptrdiff_t> slots;
    // Stays false for the tables made by ownSlots, which leaves them out of the destructor check.
    bool destructorRuled = false;
    // Has a meaning only when destructorRuled is set; table() fills it from the type itself.
    bool virtualDestructor = false;
};

// T cannot be deduced from the arguments and has to be named at each call; it is needed only to
// ask the compiler about the destructor. Under the Itanium ABI a virtual destructor takes two
// entries of the table, so one declared ahead of the operations would push each of them two slots
// further.
template <class T>
SlotTable table(std::string name, std::ptrdiff_t first, std::vector<std::ptrdiff_t> slots)
{
    return {std::move(name), first, std::move(slots), true, std::has_virtual_destructor_v<T>};
}

// A phase's own operations after the base's seven (the enemy attack's destructor, the only one
// in the phases' tables, follows them).
SlotTable ownSlots(std::string name, std::vector<std::ptrdiff_t> slots)
{
    // The base's operations fill slots 0 to 6, so the first one a phase adds takes 7. Adding an
    // operation to PhaseBase moves this number, and the list for PhaseBase has to grow with it.
    // The two flags keep their defaults, so no destructor rule applies here.
    return {std::move(name), 7, std::move(slots)};
}

// Catches a virtual operation that was moved, inserted or removed, which would still compile but
// would send a call by slot to the wrong function. A new virtual between getAttack and getDefense
// of StatusModel, for example, would make its slots read 0, 1, 3, 4, 5, 6 where 0 to 5 are
// expected.
TEST(SlotTablesTest, EachListedOperationStandsInItsSlot)
{
    using namespace tovra;
    using P = PlayerModel;
    // The order inside each list is the thing under test, so the entries must not be sorted or
    // regrouped. PlayerModel shows why: most of its pairs list the getter first, but setLevel,
    // setExp and setDiffLevel stand before their getters. The cast on getLevel picks the const
    // overload, since the address of an overloaded name is ambiguous without a target type. An
    // operation appended to the end of a class is not noticed until it is listed here as well.
    const std::vector<SlotTable> tables = {
        table<PhaseBase>("PhaseBase", 0,
                         {slotOf(&PhaseBase::onEnter), slotOf(&PhaseBase::onExit), slotOf(&PhaseBase::update),
                          slotOf(&PhaseBase::updateActive), slotOf(&PhaseBase::onResume),
                          slotOf(&PhaseBase::onEnterComplete), slotOf(&PhaseBase::onExitComplete)}),
        ownSlots("EnemyAttackPhase", {slotOf(&EnemyAttackPhase::getAttackedAction)}),
        ownSlots("EnemyCriticalAttackPhase", {slotOf(&EnemyCriticalAttackPhase::getAttackedAction)}),
        table<StatusModel>("StatusModel", 0,
                           {slotOf(&StatusModel::getHp), slotOf(&StatusModel::getAttack),
                            slotOf(&StatusModel::getDefense), slotOf(&StatusModel::getSpeed),
                            slotOf(&StatusModel::getLuck), slotOf(&StatusModel::getCoinMul)}),
        table<P>("PlayerModel", 0,
                 {slotOf(&P::getIsRead), slotOf(&P::setIsRead), slotOf(&P::getName), slotOf(&P::setName),
                  slotOf(&P::getId), slotOf(&P::setId), slotOf(&P::getSocialId), slotOf(&P::setSocialId),
                  slotOf(&P::setLevel), slotOf(static_cast<int (P::*)() const>(&P::getLevel)),
                  slotOf(&P::setExp), slotOf(&P::getExp),
                  slotOf(&P::setDiffLevel), slotOf(&P::getDiffLevel), slotOf(&P::getBaseStatus),
                  slotOf(&P::setBaseStatus), slotOf(&P::getBattleStatus), slotOf(&P::setBattleStatus),
                  slotOf(&P::getClearedUserTowerFloor), slotOf(&P::setClearedUserTowerFloor),
                  slotOf(&P::getClearedBattleTowerFloor), slotOf(&P::setClearedBattleTowerFloor),
                  slotOf(&P::getClearedUndergroundFloor), slotOf(&P::setClearedUndergroundFloor),
                  slotOf(&P::getItemBookCount), slotOf(&P::setItemBookCount), slotOf(&P::getMonsterBookCount),
                  slotOf(&P::setMonsterBookCount), slotOf(&P::getCompletedAchievementCount),
                  slotOf(&P::setCompletedAchievementCount), slotOf(&P::getMaxHeight), slotOf(&P::setMaxHeight),
                  slotOf(&P::getBattleWins), slotOf(&P::setBattleWins), slotOf(&P::getBattleLoses),
                  slotOf(&P::setBattleLoses), slotOf(&P::getDuelWins), slotOf(&P::setDuelWins),
                  slotOf(&P::getDuelLoses), slotOf(&P::setDuelLoses), slotOf(&P::getTitleKey),
                  slotOf(&P::setTitleKey), slotOf(&P::getAccessoryCount), slotOf(&P::setAccessoryCount),
                  slotOf(&P::getLeftHand), slotOf(&P::setLeftHand), slotOf(&P::getRightHand),
                  slotOf(&P::setRightHand), slotOf(&P::getBody), slotOf(&P::setBody), slotOf(&P::getHead),
                  slotOf(&P::setHead), slotOf(&P::getFaceMask), slotOf(&P::setFaceMask)}),
        table<TowerOwnerModel>(
            "TowerOwnerModel", 0,
            {slotOf(&TowerOwnerModel::getPlayer), slotOf(&TowerOwnerModel::setPlayer),
             slotOf(&TowerOwnerModel::getMaxHeight), slotOf(&TowerOwnerModel::setMaxHeight),
             slotOf(&TowerOwnerModel::getAvailableAt), slotOf(&TowerOwnerModel::setAvailableAt),
             slotOf(&TowerOwnerModel::getGuestCount), slotOf(&TowerOwnerModel::setGuestCount),
             slotOf(&TowerOwnerModel::getClearedFloor), slotOf(&TowerOwnerModel::setClearedFloor),
             slotOf(&TowerOwnerModel::getReachedFloor), slotOf(&TowerOwnerModel::setReachedFloor)}),
        table<UserTowerHistoryModel>("UserTowerHistoryModel", 0,
                                     {slotOf(&UserTowerHistoryModel::getTowerId),
                                      slotOf(&UserTowerHistoryModel::getVisitDatetime),
                                      slotOf(&UserTowerHistoryModel::getPlayer)}),
        table<UserTowersModel>("UserTowersModel", 0,
                               {slotOf(&UserTowersModel::getId), slotOf(&UserTowersModel::getType),
                                slotOf(&UserTowersModel::getTowerId), slotOf(&UserTowersModel::getMaxHeight),
                                slotOf(&UserTowersModel::getCurrentHeight)}),
        table<UserTowerVisitsModel>(
            "UserTowerVisitsModel", 0,
            {slotOf(&UserTowerVisitsModel::getId), slotOf(&UserTowerVisitsModel::getTowerType),
             slotOf(&UserTowerVisitsModel::getLastVisitedAt), slotOf(&UserTowerVisitsModel::getVisitCount),
             slotOf(&UserTowerVisitsModel::getMaxCoins), slotOf(&UserTowerVisitsModel::getMaxCoinsFloor),
             slotOf(&UserTowerVisitsModel::getMaxClearedFloor), slotOf(&UserTowerVisitsModel::getMaxReachedFloor),
             slotOf(&UserTowerVisitsModel::getCurrentCoinRanking)}),
        table<VisitorListModel>(
            "VisitorListModel", 0,
            {slotOf(&VisitorListModel::getUserId), slotOf(&VisitorListModel::setUserId),
             slotOf(&VisitorListModel::getScore), slotOf(&VisitorListModel::setScore),
             slotOf(&VisitorListModel::getFloor), slotOf(&VisitorListModel::setFloor),
             slotOf(&VisitorListModel::getLevel), slotOf(&VisitorListModel::setLevel),
             slotOf(&VisitorListModel::getClearStatus), slotOf(&VisitorListModel::setClearStatus),
             slotOf(&VisitorListModel::getVisitedAt), slotOf(&VisitorListModel::setVisitedAt),
             slotOf(&VisitorListModel::getPlayer), slotOf(&VisitorListModel::setPlayer)}),
        table<VisitorSummaryModel>(
            "VisitorSummaryModel", 0,
            {slotOf(&VisitorSummaryModel::getTotalVisitors), slotOf(&VisitorSummaryModel::getVisitors),
             slotOf(&VisitorSummaryModel::getSummonedCount), slotOf(&VisitorSummaryModel::getGetCoins),
             slotOf(&VisitorSummaryModel::getEntryFee), slotOf(&VisitorSummaryModel::getUpdatedAt)}),
        table<DecorationModel>("DecorationModel", 0,
                               {slotOf(&DecorationModel::getFloorIndex), slotOf(&DecorationModel::getPresetId),
                                slotOf(&DecorationModel::getWallpaper), slotOf(&DecorationModel::getExterior),
                                slotOf(&DecorationModel::getPicture1), slotOf(&DecorationModel::getPicture2)}),
    };
    for (const auto& t : tables) {
        // Comes before the check for readable slots, because the type trait works with every
        // compiler, while the slot numbers do not.
        EXPECT_FALSE(t.destructorRuled && t.virtualDestructor) << t.name << " has a virtual destructor";
        if (!testsupport::kVirtualSlotsReadable) continue;
        std::vector<std::ptrdiff_t> listed(t.slots.size());
        // Builds the unbroken run that is expected: 0 to 5 for the six operations of StatusModel,
        // and the single slot 7 for each of the two attack phases. The cast keeps the sum in the
        // signed type of the slots.
        for (std::size_t i = 0; i < listed.size(); ++i) listed[i] = t.first + static_cast<std::ptrdiff_t>(i);
        // Whole lists are compared, so a failure prints both and the first difference shows where
        // the order breaks.
        EXPECT_EQ(t.slots, listed) << t.name << "'s operations in their listed order";
    }
    // Stands after the loop because GTEST_SKIP leaves the test at once; at the top it would drop
    // the destructor checks too. Where the slots cannot be read, the test is thus reported as
    // skipped and does not pass as if the order had been compared.
    if (!testsupport::kVirtualSlotsReadable)
        GTEST_SKIP() << "the slots are read from pointers to members as the Itanium ABI of x86 lays them out";
}

}  // namespace
