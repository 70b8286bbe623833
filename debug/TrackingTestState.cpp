/*
 * Feeds the tracking code with fixed sample values, one scenario for each handled menu row. A tap
 * reaches onMenuEvent through the base class's update, and the case there builds a record and
 * hands it to the TrackingManager or starts a longer sequence. runQuest is such a sequence of
 * manager calls in order: the tower start, then a start and an end for each of three floors.
 * questBackup works on records of its own and makes no manager call.
 */
#include "debug/TrackingTestState.h"

#include <vector>

#include "bridge/tracking/TrackingKivoMoneyModel.h"
#include "bridge/tracking/TrackingKivoPlayendModel.h"
#include "bridge/tracking/TrackingManager.h"
#include "bridge/tracking/TrackingMerchantModel.h"
#include "bridge/tracking/TrackingQuestFloorModel.h"
#include "bridge/tracking/TrackingSocialModel.h"
#include "manager/UserDataManager.h"
#include "model/PlayerModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

namespace {
constexpr int kShareDecoration = 5;
constexpr int kServiceMessenger = 3;
constexpr int kRetryTurn = 0, kRetryBoss = 1, kRetryPartyBattle = 2;

// Takes a pointer to a member function without parameters, so calls that need an argument, such as
// trackBattle and trackRetry, have loops of their own. A count of zero or less makes no call.
void repeat(int times, void (TrackingManager::*call)()) {
    for (int i = 0; i < times; ++i) (TrackingManager::getInstance()->*call)();
}
}  // namespace

TrackingTestState* TrackingTestState::create() { return engine::twoPhaseCreate(new TrackingTestState()); }

bool TrackingTestState::init() {
    // The row events 1 to 7 stay clear of 0, which the base update takes as nothing pending, and
    // of 999, which it takes as the close.
    return initMenu("Tracking API", EVENT_CLOSE, Close::PopScene,
                    {TestMenuWindow::row("Merchant", EVENT_MERCHANT), TestMenuWindow::row("Social", EVENT_SOCIAL),
                     TestMenuWindow::row("Quest", EVENT_QUEST), TestMenuWindow::row("Quest_BackUp", EVENT_QUEST_BACKUP),
                     TestMenuWindow::row("Kivo Profile", EVENT_KIVO_PROFILE),
                     TestMenuWindow::row("Kivo Money", EVENT_KIVO_MONEY),
                     TestMenuWindow::row("Kivo Playend", EVENT_KIVO_PLAYEND)});
}

void TrackingTestState::runQuest() {
    TrackingManager* t = TrackingManager::getInstance();
    t->trackStartTower("test", 1, "test", 1, 30);
    t->trackStartFloor(1, 1, 40);
    // The first floor gets ten battles, eight passed as true and two as false.
    for (int i = 0; i < 8; ++i) t->trackBattle(true);
    for (int i = 0; i < 2; ++i) t->trackBattle(false);
    repeat(4, &TrackingManager::trackTreasureBox);
    repeat(6, &TrackingManager::trackExchangeGuardian);
    repeat(2, &TrackingManager::trackUseHeal);
    // Five retries follow: three of kind 0, then one each of kinds 1 and 2.
    for (int i = 0; i < 3; ++i) t->trackRetry(kRetryTurn);
    t->trackRetry(kRetryBoss);
    t->trackRetry(kRetryPartyBattle);
    // Six key uses, two with id 5000002 and four with 5000003, so the two ids end up with
    // different counts.
    for (int i = 0; i < 2; ++i) t->trackUseKey(5000002);
    for (int i = 0; i < 4; ++i) t->trackUseKey(5000003);

    std::shared_ptr<PlayerModel> player = PlayerModel::createWithInit();
    const std::vector<std::shared_ptr<UserItemModel>> items = {UserItemModel::create("1", 1000001, 1, true, "0", false),
                                                               UserItemModel::create("2", 2000001, 1, true, "0", false)};
    // Read once and passed to all three floor ends, which therefore carry the same time; the
    // number pairs before it (123 and 456, 234 and 567, 345 and 678) tell the floors apart.
    const int64_t now = UserDataManager::getInstance()->getCurrentTimestamp();
    t->trackEndFloor(player, items, 123, 456, now);
    // Floors 2 and 3 are ended straight after their start, which covers a floor with no actions
    // tracked on it.
    t->trackStartFloor(2, 10, 30);
    t->trackEndFloor(player, items, 234, 567, now);
    t->trackStartFloor(3, 10, 30);
    t->trackEndFloor(player, items, 345, 678, now);
}

std::shared_ptr<TrackingQuestFloorModel> TrackingTestState::questBackup() {
    std::shared_ptr<TrackingQuestFloorModel> record = TrackingQuestFloorModel::create();
    record->startTower("test", 1, "test", 1, 30);
    // The second record is filled from the first one's JSON text alone, so what it holds
    // afterwards has been through writing and reading. Only a tower start is recorded, no floor.
    std::shared_ptr<TrackingQuestFloorModel> restored = TrackingQuestFloorModel::create();
    if (!restored->loadJSON(record->toJsonString())) return nullptr;
    return restored;
}

void TrackingTestState::onMenuEvent(int event, int value) {
    (void)value;
    TrackingManager* t = TrackingManager::getInstance();
    switch (event) {
        case EVENT_MERCHANT: {
            auto merchant = TrackingMerchantModel::create("test");
            merchant->updateTowerInfo(3, "0", 25);
            merchant->updateShoppingInfo(501000, 12345, 125);
            t->addEvent(merchant);
            break;
        }
        case EVENT_SOCIAL: {
            auto social = TrackingSocialModel::create("test");
            social->updateSocialInfo(kShareDecoration, kServiceMessenger, 1);
            t->addEvent(social);
            break;
        }
        case EVENT_QUEST:
            runQuest();
            break;
        case EVENT_QUEST_BACKUP:
            (void)questBackup();
            break;
        case EVENT_KIVO_MONEY:
            t->sendKivoEvent(TrackingKivoMoneyModel::create(KIVO_TEST_UID));
            break;
        case EVENT_KIVO_PLAYEND: {
            auto playend = TrackingKivoPlayendModel::create(KIVO_TEST_UID);
            // The result is filled in before the record is sent, whereas the money record above
            // goes out just as it was created.
            playend->setResult(false, 12, 25, 12500, 123);
            t->sendKivoEvent(playend);
            break;
        }
        default:
            break;  // "Kivo Profile" and unknown events
    }
}

}  // namespace tovra
