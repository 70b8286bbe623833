/*
 * Asks for confirmation of a decoration's price, sends the changes and moves on to the next state.
 * Button presses arrive as events that update pops. Yes takes a snapshot of the scene's working
 * copy, builds the request from its differences to the stored decoration and starts an
 * asynchronous save, whose answer ends in onSaved. Snapshot and stored model travel with the
 * request, so the answer is handled against exactly what was sent. The flags requesting and
 * closing keep a second press from starting anything while a save or an exit runs.
 */
#include "screen/home/DecorateConfirmDialog.h"

#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/StateManager.h"
#include "manager/ImageCacheManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterPriceModel.h"
#include "model/DecorationModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/home/DecorationPhotoShootState.h"
#include "screen/home/DecorationScene.h"
#include "screen/home/DecorationState.h"
#include "ui/DefaultLabel.h"
#include "ui/PayingCoinsDialogPanel.h"
#include "ui/Window.h"

namespace tovra {

namespace {
// The cache type under which DecorationScene requests its images; with another one, a file added
// after a save would not be found there.
constexpr int CACHE_TYPE = DecorationScene::CACHE_TYPE;

// The four image parts: the request key, the stored name and the working copy's path.
struct ImagePart {
    const char* key;
    std::string (DecorationModel::*stored)() const;
    std::string DecorateConfirmDialog::WorkingCopy::*path;
};
// Drives both the request and the caching after it, so the two agree on which parts exist. A
// further image needs a row here and a line in workingCopyOf.
constexpr ImagePart kImageParts[] = {
    {"wallpaper", &DecorationModel::getWallpaper, &DecorateConfirmDialog::WorkingCopy::wallpaper},
    {"exterior", &DecorationModel::getExterior, &DecorateConfirmDialog::WorkingCopy::exterior},
    {"picture1", &DecorationModel::getPicture1, &DecorateConfirmDialog::WorkingCopy::picture1},
    {"picture2", &DecorationModel::getPicture2, &DecorateConfirmDialog::WorkingCopy::picture2},
};
}  // namespace

DecorateConfirmDialog* DecorateConfirmDialog::create() { return engine::twoPhaseCreate(new DecorateConfirmDialog()); }

// Looked up on each call, so the dialog keeps no pointer to the scene. Gives null when the current
// scene is of another type, hence the tests in the callers.
DecorationScene* DecorateConfirmDialog::decorationScene() const {
    return dynamic_cast<DecorationScene*>(StateManager::getInstance()->getScene());
}

bool DecorateConfirmDialog::init() {
    if (!initDialog(false)) return false;
    DecorationScene* scene = decorationScene();
    const int n = scene ? scene->getFloorIndex() : 0;
    pricePanel = PayingCoinsDialogPanel::create(engine::Size(612, 200), "");
    if (!pricePanel) return false;
    pricePanel->setPosition(320.f, 320.f);
    pricePanel->setPrice(MasterPriceModel::get("change_deco"));
    addChild(pricePanel);
    auto text = TemplateModel::create(MasterGameTextModel::get("txt_decoration_confirm"));
    // A block spans three floors: index 3 gives 3 * 3 - 2 = 7 as the first and 3 * 3 = 9 as the
    // last.
    text->assign("#1#", 3 * n - 2);
    text->assign("#2#", 3 * n);
    if (DefaultLabel* label = DefaultLabel::create(text->toString(), 30.f)) {
        label->setColor(ColorCode::TEXT);
        label->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        label->setPosition(16.f, 160.f);
        pricePanel->getWindow()->addChild(label);
    }
    setWindow(pricePanel->getWindow());
    AnimIn(nullptr);
    return true;
}

void DecorateConfirmDialog::onEnter() {
    State::onEnter();
    if (DecorationScene* scene = decorationScene()) scene->showUI(true);
}

void DecorateConfirmDialog::update(float dt) {
    State::update(dt);
    // Popped before the flags are tested, so a press made during a save or an exit is dropped
    // instead of being acted on later.
    const StateEvent pending = popEvent();
    if (closing || requesting) return;
    if (pending.event == PayingCoinsDialogPanel::NO_EVENT) eventNo();
    if (pending.event == PayingCoinsDialogPanel::PAY_EVENT) eventYes();
}

void DecorateConfirmDialog::eventNo() {
    closing = true;
    pricePanel->animOut();
    if (DecorationScene* scene = decorationScene()) scene->showUI(false);
    AnimOut([] {
        if (DecorationState* editing = DecorationState::create()) StateManager::getInstance()->setState(editing, nullptr);
    });
}

DecorateConfirmDialog::WorkingCopy DecorateConfirmDialog::workingCopyOf(const DecorationScene& scene) {
    WorkingCopy copy;
    copy.wallpaper = scene.getWallpaperPath();
    copy.exterior = scene.getExteriorPath();
    copy.picture1 = scene.getPicture1Path();
    copy.picture2 = scene.getPicture2Path();
    copy.presetId = scene.getPresetId();
    copy.floorIndex = scene.getFloorIndex();
    return copy;
}

// Example: stored wallpaper "a.png", exterior "b.png" and preset 0, with preset 3 chosen since.
// Both paths are then empty in the copy, so wallpaper "", exterior "", preset_id "3" and the floor
// index are sent, while unchanged pictures are left out.
RequestParamMap DecorateConfirmDialog::createParameters(const DecorationModel& stored, const WorkingCopy& copy) {
    RequestParamMap params;
    UserDataManager* user = UserDataManager::getInstance();
    for (const ImagePart& part : kImageParts) {
        const std::string& path = copy.*part.path;
        if ((stored.*part.stored)() == path) continue;
        // A removed part is sent as "".
        params.emplace(part.key, std::make_pair(int(PARAM_TYPE_STRING), path.empty() ? "" : user->getBase64Image(path)));
    }
    if (stored.getPresetId() != copy.presetId) {
        params.emplace("preset_id", std::make_pair(int(PARAM_TYPE_INTEGER), std::to_string(copy.presetId)));
    }
    params.emplace("floor_block_index", std::make_pair(int(PARAM_TYPE_INTEGER), std::to_string(copy.floorIndex)));
    return params;
}

void DecorateConfirmDialog::eventYes() {
    UserDataManager* user = UserDataManager::getInstance();
    // If the gems don't cover the panel's gem share, nothing is sent and the panel stays up.
    if (user->getTotalGems() < pricePanel->getPayingGems()) return;
    DecorationScene* scene = decorationScene();
    if (!scene || !scene->getCurrentDeco()) return;
    const std::shared_ptr<DecorationModel> stored = scene->getCurrentDeco();
    WorkingCopy copy = workingCopyOf(*scene);
    RequestParamMap params = createParameters(*stored, copy);
    pricePanel->animOut();
    // Set before the call, so that even an immediate answer finds it set and onSaved has the last
    // word on it.
    requesting = true;
    engine::Weak<DecorateConfirmDialog> self(this);
    user->changeDecorationAsync(pricePanel->getPayingCoins(), pricePanel->getPayingGems(), std::move(params),
                                [self, copy, stored](int status) {
                                    if (DecorateConfirmDialog* d = self.get()) d->onSaved(status, copy, stored);
                                });
}

void DecorateConfirmDialog::onSaved(int status, WorkingCopy sent, std::shared_ptr<DecorationModel> stored) {
    requesting = false;
    if (status != 0) {
        // The request layer has shown the error; the working copy is as it was.
        pricePanel->animIn();
        return;
    }
    const std::shared_ptr<DecorationModel> updated = UserDataManager::getInstance()->getDecorationModel(sent.floorIndex);
    if (updated) {
        ImageCacheManager* cache = ImageCacheManager::getInstance();
        for (const ImagePart& part : kImageParts) {
            const std::string& path = sent.*part.path;
            const std::string name = ((*updated).*part.stored)();
            // Compared with the model from before the save, as createParameters did, because the
            // updated one already holds the new names. Unsent parts, removed parts and parts
            // without a name in the answer have nothing to cache.
            if ((stored.get()->*part.stored)() == path || path.empty() || name.empty()) continue;
            cache->addCache(path, name, CACHE_TYPE);
        }
    }
    closing = true;
    if (DecorationScene* scene = decorationScene()) {
        scene->showUI(false);
        scene->showTowerPreview(true);
    }
    // Copied out, so the closing callback needs nothing from the dialog itself.
    const int n = sent.floorIndex;
    AnimOut([n] {
        if (DecorationPhotoShootState* photo = DecorationPhotoShootState::create(n)) {
            StateManager::getInstance()->setState(photo, nullptr);
        }
    });
}

}  // namespace tovra
