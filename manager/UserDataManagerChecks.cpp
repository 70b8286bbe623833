// tovra::UserDataManager: small checks of the player's state: the own tower's visit limit after
// entering it, whether more item capacity can be bought, and an image file as Base64 for
// upload. Main thread.
#include "Classes/Util/Converter.h"
#include "bridge/device/LocalNotificationManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterTowerConfigModel.h"
#include "master/MasterUserQuotaPurchaseModel.h"
#include "platform/files/Base64.h"
#include "platform/files/Files.h"

namespace tovra {

namespace {

constexpr int kTowerAdmissionNotification = 2;

}  // namespace

void UserDataManager::updateEnterTowerLimit(TowerType type, const std::string& ownerId, std::uint64_t coolTime,
                                            int visitChainCount) {
    if (type != TOWER_TYPE_PLAYER || ownerId != getUid()) return;
    const int uidNumber = Converter::toInt(getUid());
    auto config = MasterTowerConfigModel::get(uidNumber, TOWER_TYPE_PLAYER, uidNumber);
    // Without a configuration in force there is no revisit limit to apply.
    if (!config || visitChainCount < config->getRevisitLimitCount()) return;
    const auto now = static_cast<std::int64_t>(getCurrentTimestamp());
    if (static_cast<std::uint64_t>(now) >= coolTime) return;
    setMyTowerVisitLimitTime(static_cast<int>(coolTime));
    auto* notifications = LocalNotificationManager::getInstance();
    notifications->cancel(kTowerAdmissionNotification);
    notifications->show(MasterGameTextModel::get("txt_unlock_mytower_admission_limit"),
                        static_cast<int>(coolTime - static_cast<std::uint64_t>(now)), kTowerAdmissionNotification);
}

bool UserDataManager::isAvailableItemQuota() {
    const int bought = getMaxItemCount(QUOTA_GAIN_SHOP);
    auto first = MasterUserQuotaPurchaseModel::selectByQuotaTypeAndLimit("max_item_count", 0);
    // No purchase row at all: nothing can be bought (and there is no unit to read).
    if (!first) return false;
    return MasterUserQuotaPurchaseModel::selectByQuotaTypeAndLimit("max_item_count", bought + first->getUnit()) !=
           nullptr;
}

std::string UserDataManager::getBase64Image(const std::string& path) {
    auto bytes = engine::Files::instance().getData(path);
    if (!bytes) return "";
    return engine::base64Encode(std::string(bytes->begin(), bytes->end()));
}

}  // namespace tovra
