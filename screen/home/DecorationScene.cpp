/*
 * Holds the room being decorated and the working copy of its decoration, and draws both. init
 * loads the stored decoration of one floor block into the working copy, builds room, pictures and
 * tower preview, and starts the editing state. The setters then change the working copy and the
 * views together, while currentDeco keeps the stored values for comparison. Images arrive
 * asynchronously through requestImage. States and dialogs on top drive the money panels, the tower
 * preview and the picture animation through the show and preview methods.
 */
#include "screen/home/DecorationScene.h"

#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/AssetPathLookup.h"
#include "app/EventManager.h"
#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "app/ViewBase.h"
#include "manager/UserDataManager.h"
#include "model/DecorationModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/ClipNode.h"
#include "platform/engine/Director.h"
#include "platform/engine/FadeTransition.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/home/DecorationState.h"
#include "screen/home/HomeScene.h"
#include "screen/shop/GemListState.h"
#include "ui/AsyncSpriteHandler.h"
#include "ui/MoneyPanel.h"
#include "ui/UseGemPanel.h"
#include "view/Picture.h"
#include "view/Room.h"
#include "view/TowerPreviewNode.h"

namespace tovra {

namespace act = engine::act;

namespace {
constexpr Easing QUAD_OUT = 12;
constexpr int GLOBAL_BUY_GEMS = 49;
constexpr float PREVIEW_SECONDS = 0.2f;
}  // namespace

engine::Scene* DecorationScene::createScene(int floorBlockIndex) {
    DecorationScene* layer = create(floorBlockIndex);
    if (!layer) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    if (scene) scene->addChild(ScreenManager::getInstance()->createLayer(layer));
    return scene;
}

DecorationScene* DecorationScene::create(int floorBlockIndex) {
    return engine::twoPhaseCreate(new DecorationScene(),
                                  [&](DecorationScene* s) { return s->init(floorBlockIndex); });
}

bool DecorationScene::init(int floorBlockIndex) {
    if (!SceneBase::init(true)) return false;
    UserDataManager* user = UserDataManager::getInstance();
    const auto decorations = user->getDecorationModels();
    for (const auto& deco : decorations) {
        // There is no break, so if several entries carry this index the last one wins.
        if (deco && deco->getFloorIndex() == floorBlockIndex) currentDeco = deco;
    }
    // A block never decorated gets an empty model, so currentDeco is non-null from here on and
    // hasDiff needs no test.
    if (!currentDeco) currentDeco = DecorationModel::createEmpty(floorBlockIndex);

    isBackgroundSet = false;
    isPreview = false;
    rootView = ViewBase::create();
    if (!rootView) return false;
    addChild(rootView);
    floorIndex = floorBlockIndex;
    // The working copy starts equal to the stored values, so hasDiff is false until something is
    // edited.
    wallpaperPath = currentDeco->getWallpaper();
    exteriorPath = currentDeco->getExterior();
    picture1Path = currentDeco->getPicture1();
    picture2Path = currentDeco->getPicture2();
    presetId = currentDeco->getPresetId();

    uiLayer = ViewBase::create();
    if (!uiLayer) return false;
    addChild(uiLayer, UI_Z);
    const float top = ScreenManager::getInstance()->getFullScreenRect().maxY();
    // The shown amounts are remembered so that update touches a panel only when the balance has
    // changed.
    shownCoins = user->getCoins();
    coinPanel = MoneyPanel::create(0, shownCoins, 0, false, "");
    if (coinPanel) {
        coinPanel->setPosition(8.f, top - 24.f);
        uiLayer->addChild(coinPanel);
    }
    shownGems = user->getTotalGems();
    gemPanel = UseGemPanel::create();
    if (gemPanel) {
        gemPanel->setGem(shownGems, false);
        gemPanel->setPosition(600.f, top - 32.f);
        uiLayer->addChild(gemPanel);
    }
    // Shown by the confirmation dialog.
    uiLayer->setCascadeOpacityEnabled(true);
    // Transparent and not operable at first; showUI switches both together, so hidden panels take
    // no touches.
    uiLayer->setOperable(false);
    uiLayer->setOpacity(0);

    // These must come before the loop below, which writes into towerPreview. They report failure
    // by leaving a pointer null, and the single test after them catches it.
    initRoom();
    initPictures();
    initPreview();
    if (!room || !leftPicture || !rightPicture || !towerPreview) return false;

    for (const auto& deco : decorations) {
        if (!deco) continue;
        // Floor indices count from 1 and the preview's blocks from 0: index 1 is block 0, index 3
        // is block 2.
        const int block = deco->getFloorIndex() - 1;
        // An exterior image takes precedence over a preset; a block with neither is left as the
        // preview drew it.
        if (!deco->getExterior().empty()) {
            requestImage(deco->getExterior(), [block](DecorationScene* s, const std::string& file) {
                s->towerPreview->setDecorationAt(block, file);
            });
        } else if (deco->getPresetId() >= 1) {
            towerPreview->setDecorationAt(block, deco->getPresetId());
        }
    }

    // The root state comes last, when the views it may use exist. The dialogs get this scene back
    // through StateManager.
    State* root = DecorationState::create();
    if (!root) return false;
    StateManager::getInstance()->init(this, root, 1);
    scheduleUpdate();
    return true;
}

void DecorationScene::initRoom() {
    room = Room::create(1, false, false, false, false);
    if (!room) return;
    room->setPosition(-64.f, 200.f);
    room->hideAllGates();
    // As in the preview, a wallpaper image goes before a preset id. isBackgroundSet turns true
    // only when the image is really there, but at once for a preset.
    if (!wallpaperPath.empty()) {
        requestImage(wallpaperPath, [](DecorationScene* s, const std::string& file) {
            s->room->setDecorationByPath(file, true);
            s->isBackgroundSet = true;
        });
    } else if (presetId >= 1) {
        room->setDecoration(presetId);
        isBackgroundSet = true;
    }
    room->setDecorationEditMode();
    rootView->addChild(room);
}

void DecorationScene::initPictures() {
    leftPicture = Picture::create();
    rightPicture = Picture::create();
    if (!leftPicture || !rightPicture) return;
    leftPicture->setPosition(LEFT_PICTURE_X, PICTURE_Y);
    rightPicture->setPosition(RIGHT_PICTURE_X, PICTURE_Y);
    rootView->addChild(leftPicture);
    rootView->addChild(rightPicture);
    // The slots are independent: an empty path requests nothing and leaves that picture unset.
    if (!picture1Path.empty()) {
        requestImage(picture1Path, [](DecorationScene* s, const std::string& file) { s->leftPicture->setPicture(file); });
    }
    if (!picture2Path.empty()) {
        requestImage(picture2Path, [](DecorationScene* s, const std::string& file) { s->rightPicture->setPicture(file); });
    }
}

// The sliced frame serves as the stencil that cuts the tower to the preview's shape. If the clip
// node can't be created, towerPreview stays null and init fails.
void DecorationScene::initPreview() {
    engine::SlicedSprite* frame =
        engine::SlicedSprite::create(AssetPathLookup::getAssetPath("image/ui/9_btn_common.png"),
                                     engine::Rect(0, 0, 80, 80), engine::Rect(20, 20, 30, 30));
    if (frame) frame->setPreferredSize(engine::Size(PREVIEW_WIDTH, PREVIEW_HEIGHT));
    previewClip = engine::ClipNode::create(frame);
    if (!previewClip) return;
    previewClip->setAlphaThreshold(0.f);
    previewClip->setInverted(false);
    previewClip->setPosition(PREVIEW_X, PREVIEW_Y);
    rootView->addChild(previewClip, 10);
    towerPreview = TowerPreviewNode::create(floorIndex);
    if (towerPreview) previewClip->addChild(towerPreview);
}

// Loads a named image and passes its local file to `shown`. The handler is added as a child so
// that it lives as long as the scene, and the weak handle covers an answer that comes later. An
// empty file name means there is no image, and `shown` is then not called.
void DecorationScene::requestImage(const std::string& name,
                                   std::function<void(DecorationScene*, const std::string&)> shown) {
    AsyncSpriteHandler* handler = AsyncSpriteHandler::create();
    if (!handler) return;
    addChild(handler);
    engine::Weak<DecorationScene> self(this);
    handler->getAsync(name, CACHE_TYPE, [self, shown = std::move(shown)](const std::string& file) {
        if (DecorationScene* s = self.get(); s && !file.empty()) shown(s, file);
    });
}

void DecorationScene::update(float dt) {
    SceneBase::update(dt);
    StateManager::getInstance()->update(dt);
    UserDataManager* user = UserDataManager::getInstance();
    // Compared with the last shown amount, so the count animation starts once per change and not
    // again on each frame.
    if (coinPanel && user->getCoins() != shownCoins) {
        shownCoins = user->getCoins();
        coinPanel->countTo(shownCoins);
    }
    if (gemPanel && user->getTotalGems() != shownGems) {
        shownGems = user->getTotalGems();
        gemPanel->setGem(shownGems, true);
    }
    EventManager* events = EventManager::getInstance();
    if (events->getEvent().event == GLOBAL_BUY_GEMS) {
        // Cleared at once, otherwise the next frame would find the same event and open the gem
        // list again.
        events->clear();
        // The plus button stays disabled until showBuyGem calls back, which keeps the list from
        // being requested twice.
        if (gemPanel) gemPanel->setEnablePlusButton(false);
        engine::Weak<DecorationScene> self(this);
        GemListState::showBuyGem([self] {
            if (DecorationScene* s = self.get(); s && s->gemPanel) s->gemPanel->setEnablePlusButton(true);
        });
    }
}

void DecorationScene::showUI(bool show) {
    if (!uiLayer) return;
    uiLayer->setOperable(show);
    // Stops a fade still running, so that quick show and hide calls don't pull the opacity in two
    // directions. Touches switch immediately, while the fade takes half a second.
    uiLayer->stopAllActions();
    uiLayer->runAction(act::fadeTo(0.5f, show ? 255 : 0));
}

void DecorationScene::showTowerPreview(bool show) {
    if (!previewClip) return;
    previewClip->stopAllActions();
    // Showing starts from nothing whatever the scale was; hiding shrinks from the present size.
    if (show) previewClip->setScale(0.f);
    previewClip->runAction(Between::to(previewClip, show ? "scale:1" : "scale:0", PREVIEW_SECONDS, QUAD_OUT));
}

// Switches between editing and a look at the bare room. Pictures not set are animated away, and a
// single set picture slides to the middle: x 320 lies halfway between the slots at 210 and 430.
// Asking for the mode already in force returns at once without calling `done`.
void DecorationScene::previewScene(bool on, std::function<void()> done) {
    if (on == isPreview) return;
    const bool left = leftPicture->getIsSet();
    const bool right = rightPicture->getIsSet();
    // Left only gives leftPicture, right only gives rightPicture, both or neither gives null.
    Picture* moving = left != right ? (left ? leftPicture : rightPicture) : nullptr;
    // Moves `done` into the action, so it may be used once per call; each path through the
    // function does so at most once.
    auto finish = [&done] {
        return act::call([done = std::move(done)] {
            if (done) done();
        });
    };
    isPreview = on;
    if (on) {
        if (!left) leftPicture->animOut();
        if (!right) rightPicture->animOut();
        // Both or no pictures: nothing moves and `done` is not called.
        if (moving) moving->runAction(act::sequence({Between::to(moving, "x:320, y:700", PREVIEW_SECONDS, QUAD_OUT), finish()}));
        return;
    }
    if (!left) leftPicture->animIn();
    if (!right) rightPicture->animIn();
    if (moving) {
        // The resting places of the two slots, written out as animation text; they have to match
        // the positions given in initPictures.
        const char* back = moving == leftPicture ? "x:210, y:700" : "x:430, y:700";
        moving->runAction(act::sequence({Between::to(moving, back, PREVIEW_SECONDS, QUAD_OUT), finish()}));
    } else {
        // With nothing to move, a delay of the same length stands in, so `done` comes after the
        // same time as with a moving picture.
        runAction(act::sequence({act::delay(PREVIEW_SECONDS), finish()}));
    }
}

void DecorationScene::setLeftPicture(const std::string& path) {
    picture1Path = path;
    leftPicture->setPicture(path);
}

void DecorationScene::setRightPicture(const std::string& path) {
    picture2Path = path;
    rightPicture->setPicture(path);
}

void DecorationScene::removeLeftPicture() {
    picture1Path.clear();
    leftPicture->removePicture();
}

void DecorationScene::removeRightPicture() {
    picture2Path.clear();
    rightPicture->removePicture();
}

// A preset and an image exclude each other: choosing a preset clears both paths, and
// setDecorationByPath sets the preset to 0. The rule matters when saving, as the cleared paths are
// what removes a stored image.
void DecorationScene::setDecoration(int id) {
    presetId = id;
    wallpaperPath.clear();
    exteriorPath.clear();
    isBackgroundSet = true;
    towerPreview->setDecorationAt(floorIndex - 1, id);
    room->setDecoration(id);
}

void DecorationScene::setDecorationByPath(const std::string& wallpaper, const std::string& exterior) {
    wallpaperPath = wallpaper;
    exteriorPath = exterior;
    presetId = 0;
    isBackgroundSet = true;
    // The preview counts blocks from 0, hence the - 1, and shows the exterior, while the room
    // shows the wallpaper.
    towerPreview->setDecorationAt(floorIndex - 1, exterior);
    room->setDecorationByPath(wallpaper, true);
}

// Returns the block to preset 0 with no images. The pictures on the wall are separate and stay.
void DecorationScene::removeDecoration() {
    presetId = 0;
    wallpaperPath.clear();
    exteriorPath.clear();
    isBackgroundSet = false;
    towerPreview->removeDecorationAt(floorIndex - 1);
    room->removeDecoration();
}

void DecorationScene::replaceWithHome() {
    // If the home scene can't be created, the present scene simply stays.
    if (engine::Scene* home = HomeScene::createScene(HomeScene::MOVE_TYPE_LOGIN)) {
        engine::Director::instance()->replaceScene(engine::FadeTransition::create(1.0f, home));
    }
}

// Compares values and not edits: with preset 2 stored, choosing 5 and then 2 again gives false.
// The five fields are those createParameters compares, so a new part must be added in both places.
bool DecorationScene::hasDiff() const {
    return currentDeco->getWallpaper() != wallpaperPath || currentDeco->getExterior() != exteriorPath ||
           currentDeco->getPicture1() != picture1Path || currentDeco->getPicture2() != picture2Path ||
           currentDeco->getPresetId() != presetId;
}

}  // namespace tovra
