/*
 * Passes an image path to the activity, and fills the ranking message from a template. The share
 * callback runs before shareImageFile() returns, and its status 0 says that the activity method
 * was found and called, not that the player finished sharing.
 */
#include "bridge/device/ShareMedia.h"

#include "Classes/Util/TemplateModel.h"
#include "app/Config.h"
#include "bridge/device/JavaStaticCall.h"
#include "manager/SocialManager.h"
#include "manager/UserDataManager.h"

namespace tovra {

void ShareMedia::shareImageFile(const std::string& path, const Callback& callback) {
    JavaStaticCall call("net/corvane/tovra/TovraActivity", "shareMedia", "(Ljava/lang/String;)V");
    // Tested here because callVoid() does nothing when the method is missing, and the caller would
    // then be told "Success".
    if (!call.found()) {
        if (callback) callback(-1, "Failed to load Android Class");
        return;
    }
    call.callVoid(call.string(path));
    if (callback) callback(0, "Success");
}

std::string ShareMedia::getShareTextForRanking(const std::string& towerName, int ranking) {
    UserDataManager* user = UserDataManager::getInstance();
    auto text = TemplateModel::create(
        SocialManager::getInstance()->getShareMessage("txt_tower_new_record_message", user->getName(), user->getTowerCode()));
    text->assign("#tower_name#", towerName);
    text->assign("#ranking#", ranking);
    text->assign("#url_scheme#", Config::URL_SCHEME);
    return text->toString();
}

}  // namespace tovra
