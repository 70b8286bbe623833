/*
 * Empties five singleton stores back to back and only then hands over to the title scene, so the
 * new sign-in starts after the last reset call has returned.
 */
#include "screen/home/LocalDataReset.h"

#include "app/TitleScene.h"
#include "asset/AssetManager.h"
#include "manager/ImageCacheManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterDataManager.h"
#include "store/UserDefaultManager.h"

namespace tovra {

void LocalDataReset::clearAllAndRestart() {
    ImageCacheManager::getInstance()->cleanAllCache();
    UserDataManager::getInstance()->reset();
    UserDefaultManager::getInstance()->reset();
    AssetManager::getInstance()->clearLocalDefinition();
    MasterDataManager::getInstance()->reset();
    TitleScene::restart(RESTART_FADE_SECONDS);
}

}  // namespace tovra
