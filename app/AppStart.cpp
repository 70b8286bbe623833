#include "app/AppStart.h"

#include "app/GameApplication.h"
#include "manager/ScenarioManager.h"
#include "model/FloorGenerator.h"
#include "net/HttpHeaderUtil.h"
#include "platform/base/Log.h"
#include "platform/engine/Plugins.h"
#include "rules/DungeonGenerator.h"
#include "store/LocalStorageAndroid.h"

extern "C" void tovra_app_start(JNIEnv* env, jobject activity) {
    (void)activity;
    platform::log(platform::Priority::Debug, "main", "tovra_app_start");

    // Asks the activity for the asset-data and document directories.
    tovra::LocalStorageAndroid::setupLocalStorage();

    // The version, OS, user agent and client key for the game-server request headers.
    tovra::HttpHeaderUtil::setUp();

    // The floor records lay out server floors through the rules' maze generator.
    tovra::FloorGenerator::install(&tovra::DungeonGenerator::generate);

    // Tower configs and floor status locks read the story's step and level from the story rules.
    tovra::ScenarioManager::installStorySources();

    // Exactly one application per process: a repeated call keeps the running one.
    if (engine::Application::instance() == nullptr) {
        new GameApplication();
    }

    // The engine's plug-ins (social sharing) reach Java through this VM.
    JavaVM* vm = nullptr;
    if (env != nullptr && env->GetJavaVM(&vm) == JNI_OK && vm != nullptr) {
        engine::plugins::setJavaVM(vm);
    }
}
