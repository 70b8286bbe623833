/*
 * Ties the engine's life cycle to the game's screens and sound. Launch prepares the view, screen
 * and sound before the title scene is built, then registers the frame step that keeps music
 * moving. The background and foreground handlers mirror each other around the director: screen
 * hooks run while it is still active, and sound is handled last both ways.
 */
#include "app/GameApplication.h"

#include "app/BGM.h"
#include "app/SE.h"
#include "app/SceneBase.h"
#include "app/ScreenManager.h"
#include "app/State.h"
#include "app/StateManager.h"
#include "app/TitleScene.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/View.h"

bool GameApplication::onLaunch() {
    engine::Director* director = engine::Director::instance();
    // A view supplied by the host is kept; creating another would replace it.
    if (director->view() == nullptr) {
        director->setView(engine::View::create(VIEW_TITLE));
    }

    tovra::ScreenManager::getInstance()->init();

    tovra::BGM::init();
    tovra::SE::init();  // loads the default sound bank

    if (engine::Scene* title = tovra::TitleScene::createScene()) {
        director->runWithScene(title);
    }

    director->scheduler()->scheduleUpdate(this, 0, false);
    return true;
}

void GameApplication::update(float dt) {
    tovra::BGM::update(dt);
}

void GameApplication::onEnterBackground() {
    StateManager* states = StateManager::getInstance();
    if (SceneBase* scene = states->getScene()) {
        scene->onBackground();
        // Read after the scene's hook, so if that hook changes the current state, the new one is
        // notified. Without a scene, no state is asked.
        if (State* current = states->getCurrent()) {
            current->onBackground();
        }
    }

    engine::Director* director = engine::Director::instance();
    director->stopAnimation();
    director->pause();

    tovra::BGM::onPause();
    tovra::SE::onPause();
}

void GameApplication::onEnterForeground() {
    engine::Director* director = engine::Director::instance();
    // Restarted before the hooks, so whatever they start meets a running director.
    director->startAnimation();
    director->resume();

    StateManager* states = StateManager::getInstance();
    if (SceneBase* scene = states->getScene()) {
        scene->onForeground();
        if (State* current = states->getCurrent()) {
            current->onForeground();
        }
    }

    tovra::BGM::onResume();
    tovra::SE::onResume();
}
