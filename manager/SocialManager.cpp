#include "manager/SocialManager.h"

#include "Classes/Util/TemplateModel.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "model/FriendModel.h"

namespace tovra {

SocialManager* SocialManager::getInstance() {
    static SocialManager* instance = new SocialManager();
    return instance;
}

std::string SocialManager::getShareMessage(const std::string& gameTextKey, const std::string& towerName,
                                           const std::string& towerCode) {
    auto footer = TemplateModel::create(MasterGameTextModel::get("txt_share_message_footer"));
    footer->assign("#tower_name#", towerName);
    footer->assign("#tower_code#", towerCode);
    return MasterGameTextModel::get(gameTextKey) + "\n\n" + footer->toString();
}

std::shared_ptr<FriendModel> SocialManager::getMyGameFriendCache(const std::string& socialId) {
    return UserDataManager::getInstance()->getSocialGameFriendInfo(socialId);
}

}  // namespace tovra
