/*
 * Shows the finished room with its floor range and turns it into a shareable screenshot. update
 * takes one event at a time and either leaves for home or starts a shot. A shot rearranges the
 * screen, captures it asynchronously, restores the layout in onCaptured and hands the file to the
 * share state. The flag capturing spans the time from the press to the answer, and closing is set
 * for good once the player leaves.
 */
#include "screen/home/DecorationPhotoShootState.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/StateManager.h"
#include "app/ViewBase.h"
#include "asset/AssetFileUtils.h"
#include "manager/SocialManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/Capture.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/home/DecorationScene.h"
#include "screen/social/ShareState.h"
#include "store/LocalStorage.h"
#include "ui/CircleButton.h"
#include "ui/EdgeLabel.h"
#include "ui/Number.h"

namespace tovra {

namespace {
// Button kinds for CircleButton::create, separate from the event codes beside them in the calls:
// kind 1 is the no button, but event 1 is the camera.
constexpr int CIRCLE_NO = 1;
constexpr int CIRCLE_CAMERA = 7;
}  // namespace

DecorationPhotoShootState* DecorationPhotoShootState::create(int floorBlockIndex) {
    return engine::twoPhaseCreate(new DecorationPhotoShootState(),
                                  [&](DecorationPhotoShootState* s) { return s->init(floorBlockIndex); });
}

// Block 1 gives "1-3F" and block 3 gives "7-9F".
std::string DecorationPhotoShootState::floorCaption(int n) {
    return std::to_string(3 * n - 2) + "-" + std::to_string(3 * n) + "F";
}

bool DecorationPhotoShootState::init(int floorBlockIndex) {
    if (!initView(false)) return false;
    floorIndex = floorBlockIndex;
    captionView = ViewBase::create();
    if (!captionView) return false;
    captionView->setPosition(320.f, 930.f);
    addChild(captionView);
    if (Number* floors = Number::create()) {
        floors->setString(floorCaption(floorIndex));
        floors->setScale(1.6f);
        floors->setColor(ColorCode::WHITE);
        captionView->addChild(floors, 6);
    }
    if (EdgeLabel* fin = EdgeLabel::create(MasterGameTextModel::get("txt_decoration_fin"), 27.f)) {
        fin->setPosition(0.f, -70.f);
        captionView->addChild(fin);
    }
    cameraButton = CircleButton::create(CIRCLE_CAMERA, EVENT_CAMERA);
    noButton = CircleButton::create(CIRCLE_NO, EVENT_NO);
    if (!cameraButton || !noButton) return false;
    cameraButton->setPosition(420.f, 120.f);
    noButton->setPosition(220.f, 120.f);
    addChild(cameraButton);
    addChild(noButton);
    cameraButton->animIn();
    noButton->animIn();
    // Created hidden, as it belongs only in the screenshot. It is optional: without the image the
    // state still works, hence the null tests in shoot and restoreLayout.
    titleLogo = engine::Sprite::create(AssetPathLookup::getAssetPath("image/title.png"));
    if (titleLogo) {
        titleLogo->setPosition(320.f, 60.f);
        titleLogo->setScale(0.5f);
        titleLogo->setVisible(false);
        addChild(titleLogo);
    }
    AnimIn(nullptr);
    return true;
}

std::string DecorationPhotoShootState::getShareText() const {
    UserDataManager* user = UserDataManager::getInstance();
    auto text = TemplateModel::create(
        SocialManager::getInstance()->getShareMessage("txt_decoration_done_message", user->getName(), user->getTowerCode()));
    // The same floor arithmetic as in floorCaption, so text and caption name the same range; block
    // 3 fills in 7 and 9.
    text->assign("#floor1#", 3 * floorIndex - 2);
    text->assign("#floor2#", 3 * floorIndex);
    return text->toString();
}

void DecorationPhotoShootState::update(float dt) {
    State::update(dt);
    const StateEvent pending = popEvent();
    // Buttons are ignored during a capture, so a second shot can't start and the player can't
    // leave before the layout is back.
    if (closing || capturing) return;
    if (pending.event == EVENT_NO) leave();
    if (pending.event == EVENT_CAMERA) shoot();
}

void DecorationPhotoShootState::leave() {
    closing = true;
    cameraButton->animOut();
    noButton->animOut();
    AnimOut([] { DecorationScene::replaceWithHome(); });
}

void DecorationPhotoShootState::shoot() {
    const std::time_t now = UserDataManager::getInstance()->getCurrentTimestamp();
    // From here to the capture call the screen is put into its photo layout; restoreLayout undoes
    // each of these steps and must be kept in line with them.
    capturing = true;
    cameraButton->setVisible(false);
    noButton->setVisible(false);
    if (titleLogo) titleLogo->setVisible(true);
    lockScreen(true);
    const std::string name = std::string(FILE_PREFIX) + Converter::getFormattedDateStringForPhotoShootFileName(now) + ".png";
    // A strong reference, unlike a weak handle, keeps the state alive until the capture answers,
    // so onCaptured can run and release the screen lock.
    const engine::RefPtr<DecorationPhotoShootState> self(this);
    engine::captureScreen([self](bool ok, const std::string& path) { self->onCaptured(ok, path); }, name);
}

void DecorationPhotoShootState::restoreLayout() {
    capturing = false;
    cameraButton->setVisible(true);
    noButton->setVisible(true);
    if (titleLogo) titleLogo->setVisible(false);
    lockScreen(false);
}

void DecorationPhotoShootState::onCaptured(bool ok, const std::string& path) {
    // Done before the result is looked at, so failure and success alike leave the buttons visible
    // and the screen unlocked.
    restoreLayout();
    if (!ok) {
        AssetFileUtils::deleteFile(path);  // whatever part of it was written
        return;
    }
    LocalStorage::getInstance()->disableBackup(path);
    ShareState* share = ShareState::create(SHARE_TYPE_DECORATION, getShareText(), path, 0);
    // Without a share state no closing callback would run, so the file has to be deleted here.
    if (!share) {
        AssetFileUtils::deleteFile(path);
        return;
    }
    // The path is captured by value because the callback runs long after this function has
    // returned.
    StateManager::getInstance()->pushState(share, [path](StateEvent) { AssetFileUtils::deleteFile(path); });
}

}  // namespace tovra
