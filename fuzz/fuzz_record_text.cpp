// The JSON texts of player records as the stores keep them (the avatar, owned items, guardian
// items, status values, seed counts, titles, mail counts, and the tower, guardian, friend,
// ticket, material, floor and battle records) read back through the records' own parsers; the
// first ones are then written again. Input: one text, given to every parser.
//
// Checked: a record written from what a parser read, read and written again, gives the same
// text (the stored form is stable, so a save and reload never drifts).
#include <string>

#include "fuzz/support/FuzzSupport.h"
#include "fuzz/support/InputScope.h"
#include "model/BattleConditionModel.h"
#include "model/EncounteredMonsterModel.h"
#include "model/FloorModel.h"
#include "model/FriendContainerModel.h"
#include "model/FriendModel.h"
#include "model/GuardianEquipmentsModel.h"
#include "model/GuardianInfoModel.h"
#include "model/GuardianItemModel.h"
#include "model/GuardianRegularModel.h"
#include "model/MailCategoryStateModel.h"
#include "model/PlayerModel.h"
#include "model/StatusModel.h"
#include "model/StoneSharingContainerModel.h"
#include "model/TaneStructModel.h"
#include "model/UserInvitationsModel.h"
#include "model/UserItemModel.h"
#include "model/UserMaterialModel.h"
#include "model/UserRecipeBooksModel.h"
#include "model/UserTicketModel.h"
#include "model/UserTitleModel.h"
#include "model/UserTowerSupportContainerModel.h"
#include "model/UserTowerSupportModel.h"
#include "model/UserTowerVisitsModel.h"
#include "model/UserTowersModel.h"
#include "store/SharedJson.h"

namespace {

template <class Model>
void stable(const std::shared_ptr<Model>& first, const char* what) {
    if (!first) return;
    const std::string once = first->putModelToJsonString();
    const auto again = Model::createFromJsonString(once);
    fuzz::check(again != nullptr, std::string(what) + ": its own stored form reads back");
    fuzz::check(again->putModelToJsonString() == once, std::string(what) + ": the stored form is stable");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::InputScope logScope;
    const std::string text(reinterpret_cast<const char*>(data), size);
    using namespace tovra;

    stable(PlayerModel::createFromJsonString(text), "avatar");
    if (const auto other = PlayerModel::createOtherFromJsonString(text, true)) (void)other->putModelToJsonString();
    stable(UserItemModel::createFromJsonString(text), "owned item");
    if (const auto item = UserItemModel::createFromJsonString(text)) json_decref(item->putModelToJsonObjecct(true));
    stable(GuardianItemModel::createFromJsonString(text), "guardian item");

    const auto status = StatusModel::create();
    status->setJsonStringToModel(text);
    const std::string statusText = status->putModelToJsonString();
    const auto statusAgain = StatusModel::create();
    statusAgain->setJsonStringToModel(statusText);
    fuzz::check(statusAgain->putModelToJsonString() == statusText, "status: the stored form is stable");

    (void)TaneStructModel::create(text);
    if (const auto title = UserTitleModel::createFromJsonString(text)) (void)title->getTitleId();

    (void)BattleConditionModel::create(text);
    (void)EncounteredMonsterModel::createFromJsonString(text);
    (void)FloorModel::create(text);
    (void)FriendContainerModel::createFromJsonString(text);
    (void)FriendModel::createFromJsonString(text);
    (void)GuardianEquipmentsModel::createFromJsonString(text);
    (void)GuardianInfoModel::createFromJsonString(text);
    (void)GuardianInfoModel::createFromJsonStringWithPlayerModel(text);
    (void)GuardianInfoModel::createFromEnemyJsonString(text);
    (void)GuardianRegularModel::createFromJsonString(text);
    (void)GuardianRegularModel::jsonToMap(text);
    (void)StoneSharingContainerModel::createFromJsonString(text);
    (void)UserInvitationsModel::createFromJsonString(text);
    (void)UserMaterialModel::createFromJsonString(text);
    (void)UserRecipeBooksModel::createFromJsonString(text);
    (void)UserTicketModel::createFromJsonString(text);
    (void)UserTowerSupportContainerModel::createFromJsonString(text);
    (void)UserTowerSupportModel::createFromJsonString(text);
    (void)UserTowerVisitsModel::createFromJsonString(text);
    (void)UserTowersModel::createFromJsonString(text);

    const auto mail = MailCategoryStateModel::mergeJsonString(MailCategoryStateModel::create(), text);
    if (mail) {
        (void)mail->getTotalUnreadCount();
        (void)mail->hasUnreadMail();
    }
    return 0;
}
