/*
 * Puts the editing buttons over the decoration scene and turns their taps into changes of the
 * scene's working copy. Buttons and the gallery picker post events; update takes one per call and
 * runs the matching operation, after which resumeButtons reads the scene again to place the
 * buttons, hide what does not apply and enable yes. The wallpaper dialog is pushed on top and its
 * callback brings the controls back, while the price confirmation takes this state's place. Once
 * leaving or confirming has begun, `closing` stops further events. Callbacks that may come late
 * hold a weak reference to this state.
 */
#include "screen/home/DecorationState.h"

#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/AssetPathLookup.h"
#include "app/StateManager.h"
#include "asset/AssetFileUtils.h"
#include "bridge/device/ImagePicker.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/home/DecorateConfirmDialog.h"
#include "screen/home/DecorateWallpaperDialog.h"
#include "screen/home/DecorationScene.h"
#include "store/LocalStorage.h"
#include "ui/CircleButton.h"
#include "ui/CommonButton.h"
#include "view/Picture.h"

namespace tovra {

namespace act = engine::act;

namespace {
constexpr Easing QUAD_OUT = 12;
constexpr float SELECT_SECONDS = 0.2f;
constexpr float ENTER_LOCK_SECONDS = 1.0f;
constexpr int CIRCLE_YES = 0;
constexpr int CIRCLE_NO = 1;
// Each of these two scales goes both to the button's setScale and to addIcon, which cancels it for
// the icon; the two uses must stay in step.
constexpr float WALLPAPER_SCALE = 0.6f;
constexpr float REMOVE_WALLPAPER_SCALE = 0.35f;

CommonButton* addButton(State* state, const char* texture, int event, int param, float x, float y) {
    CommonButton* button = CommonButton::create(AssetPathLookup::getAssetPath(texture), event, param);
    if (!button) return nullptr;
    button->setPosition(x, y);
    state->addChild(button);
    return button;
}

engine::Sprite* addIcon(engine::Node* button, const char* texture, float scale) {
    engine::Sprite* icon = engine::Sprite::create(AssetPathLookup::getAssetPath(texture));
    if (!icon || !button) return icon;
    icon->setPosition(0.f, -10.f);
    icon->setScale(1.f / scale);
    button->addChild(icon);
    return icon;
}
}  // namespace

DecorationState* DecorationState::create() { return engine::twoPhaseCreate(new DecorationState()); }

bool DecorationState::init() {
    if (!initView(false)) return false;
    yesButton = CircleButton::create(CIRCLE_YES, EVENT_YES);
    noButton = CircleButton::create(CIRCLE_NO, EVENT_NO);
    if (!yesButton || !noButton) return false;
    yesButton->setPosition(420.f, 120.f);
    noButton->setPosition(220.f, 120.f);
    addChild(yesButton);
    addChild(noButton);
    yesButton->animIn();
    noButton->animIn();

    wallpaperButton = addButton(this, "image/ui/btn_select.png", EVENT_WALLPAPER, 0, 320.f, 370.f);
    removeWallpaperButton = addButton(this, "image/ui/btn_select.png", EVENT_REMOVE_WALLPAPER, 0, 180.f, 395.f);
    if (!wallpaperButton || !removeWallpaperButton) return false;
    wallpaperButton->setName("decoration.wallpaper");
    wallpaperButton->setScale(WALLPAPER_SCALE);
    addIcon(wallpaperButton, "image/ui/btn_spin.png", WALLPAPER_SCALE);
    removeWallpaperButton->setScale(REMOVE_WALLPAPER_SCALE);
    removeWallpaperIcon = addIcon(removeWallpaperButton, "image/ui/btn_remove.png", REMOVE_WALLPAPER_SCALE);

    rightSpinButton = addButton(this, "image/ui/btn_spin.png", EVENT_PICK_PICTURE, SIDE_RIGHT,
                                DecorationScene::RIGHT_PICTURE_X, DecorationScene::PICTURE_Y);
    leftSpinButton = addButton(this, "image/ui/btn_spin.png", EVENT_PICK_PICTURE, SIDE_LEFT,
                               DecorationScene::LEFT_PICTURE_X, DecorationScene::PICTURE_Y);
    rightRemoveButton = addButton(this, "image/ui/btn_remove.png", EVENT_REMOVE_PICTURE, SIDE_RIGHT,
                                  DecorationScene::RIGHT_PICTURE_X, DecorationScene::PICTURE_Y);
    leftRemoveButton = addButton(this, "image/ui/btn_remove.png", EVENT_REMOVE_PICTURE, SIDE_LEFT,
                                 DecorationScene::LEFT_PICTURE_X, DecorationScene::PICTURE_Y);
    // resumeButtons and setPictureButtonsActive use these four without a null test, so init must
    // fail when one is missing.
    if (!rightSpinButton || !leftSpinButton || !rightRemoveButton || !leftRemoveButton) return false;
    // Shown by showSelectButtons once the state has entered.
    wallpaperButton->setOpacity(0);
    removeWallpaperButton->setOpacity(0);
    AnimIn(nullptr);
    return true;
}

// Null when the running scene is of another type.
DecorationScene* DecorationState::decorationScene() const {
    return dynamic_cast<DecorationScene*>(StateManager::getInstance()->getScene());
}

// Binds the state to the running scene and brings both back to editing. Without a decoration scene
// it stops before the screen lock is set, and update then drops its events because `scene` is
// null.
void DecorationState::onEnter() {
    State::onEnter();
    scene = decorationScene();
    if (!scene) return;
    floorIndex = scene->getFloorIndex();
    scene->showTowerPreview(true);
    // confirm gathers the room for the final check, so a return from there finds the scene still
    // in preview. The buttons copy the positions of the frames and are therefore placed only once
    // the frames are back, in the callback.
    if (scene->getIsPreview()) {
        engine::Weak<DecorationState> self(this);
        scene->previewScene(false, [self] {
            if (DecorationState* s = self.get()) s->resumeButtons();
        });
    } else {
        resumeButtons();
    }
    // The 1 s lock outlasts the 0.2 s fade of the wallpaper buttons and the 0.2 s scaling of the
    // tower preview.
    lockScreen(true);
    engine::Weak<DecorationState> self(this);
    runAction(act::sequence({act::delay(ENTER_LOCK_SECONDS), act::call([self] {
                                 if (DecorationState* s = self.get()) s->lockScreen(false);
                             })}));
    showSelectButtons(true);
}

// The scene does not notify this state, so the handlers here call this after each change to the
// working copy. It only reads the scene and may be repeated freely.
void DecorationState::resumeButtons() {
    if (!scene) return;
    Picture* right = scene->getRightPicture();
    Picture* left = scene->getLeftPicture();
    const struct {
        Picture* frame;
        CommonButton* spin;
        CommonButton* remove;
    } sides[] = {{right, rightSpinButton, rightRemoveButton}, {left, leftSpinButton, leftRemoveButton}};
    for (const auto& side : sides) {
        side.spin->setPosition(side.frame->getPosition());
        const engine::Size size = side.frame->getPictureSize();
        // Half the picture's size from the frame's position puts the button on the upper right
        // corner: a 100 x 120 picture at (430, 700) gives (480, 760).
        side.remove->setPosition(side.frame->getPositionX() + size.width / 2.f,
                                 side.frame->getPositionY() + size.height / 2.f);
        side.remove->setVisible(side.frame->getIsSet());
    }
    const bool background = scene->getIsBackgroundSet();
    // Visibility is set here, opacity in showSelectButtons, and the button is seen only when both
    // allow it. A wallpaper newly chosen in the dialog therefore needs both calls.
    removeWallpaperButton->setVisible(background);
    removeWallpaperIcon->setVisible(background);
    yesButton->setEnabled(scene->hasDiff());
}

void DecorationState::showSelectButtons(bool show) {
    const bool background = scene && scene->getIsBackgroundSet();
    for (CommonButton* button : {wallpaperButton, removeWallpaperButton}) {
        // A fade left over from an earlier call would go on changing the opacity against the new
        // one.
        button->stopAllActions();
        button->setOperable(show);
        if (show) button->setOpacity(0);
    }
    if (show) {
        wallpaperButton->runAction(Between::to(wallpaperButton, "alpha:1", SELECT_SECONDS, QUAD_OUT));
        // Without a wallpaper the remove button keeps the opacity 0 set above.
        if (background) {
            removeWallpaperButton->runAction(Between::to(removeWallpaperButton, "alpha:1", SELECT_SECONDS, QUAD_OUT));
        }
        return;
    }
    wallpaperButton->runAction(Between::to(wallpaperButton, "alpha:0", SELECT_SECONDS, QUAD_OUT));
    removeWallpaperButton->runAction(Between::to(removeWallpaperButton, "alpha:0", SELECT_SECONDS, QUAD_OUT));
}

void DecorationState::update(float dt) {
    State::update(dt);
    // Taken before the test below, so an event that arrives while the state is closing is
    // discarded instead of waiting.
    const StateEvent pending = popEvent();
    if (closing || !scene) return;
    switch (pending.event) {
    case EVENT_PICK_PICTURE:
        pickPicture(pending.value);
        break;
    case EVENT_PICTURE_PICKED:
        picturePicked(pending.value);
        break;
    case EVENT_REMOVE_PICTURE:
        if (pending.value == SIDE_RIGHT) {
            scene->removeRightPicture();
        } else {
            scene->removeLeftPicture();
        }
        resumeButtons();
        break;
    case EVENT_REMOVE_WALLPAPER:
        scene->removeDecoration();
        resumeButtons();
        break;
    case EVENT_WALLPAPER:
        openWallpaperDialog();
        break;
    case EVENT_NO:
        leave();
        break;
    case EVENT_YES:
        confirm();
        break;
    default:
        break;
    }
}

// An event carries only an integer, so the side travels as its value and the path waits in
// `pickedPath`. The weak reference is resolved after the hop to the main queue, because the state
// may be gone by the time the player has chosen.
void DecorationState::pickPicture(int side) {
    engine::Weak<DecorationState> self(this);
    ImagePicker::getInstance()->setImageSelectedCallback([self, side](const std::string& path) {
        dispatch::main().async([self, side, path] {
            DecorationState* s = self.get();
            if (!s) return;
            s->pickedPath = path;
            s->setEvent(EVENT_PICTURE_PICKED, side);
        });
    });
    ImagePicker::getInstance()->pickImageFromGalleryForPicture();
}

// Accepts the path left by pickPicture. The buttons are refreshed afterwards because the new photo
// can change whether the frame is set and where its corner lies.
void DecorationState::picturePicked(int side) {
    const std::string path = pickedPath;
    // A cancelled pick answers "": the frame keeps what it shows.
    if (path.empty() || !AssetFileUtils::existFileData(path)) return;
    if (side == SIDE_RIGHT) {
        scene->setRightPicture(path);
    } else {
        scene->setLeftPicture(path);
    }
    LocalStorage::getInstance()->disableBackup(path);
    resumeButtons();
}

void DecorationState::setPictureButtonsActive(bool active) {
    for (CommonButton* button : {rightSpinButton, leftSpinButton, rightRemoveButton, leftRemoveButton}) {
        button->setActive(active);
    }
}

void DecorationState::openWallpaperDialog() {
    // Created before anything is hidden, so a failure leaves the editing controls as they are.
    DecorateWallpaperDialog* dialog = DecorateWallpaperDialog::create();
    if (!dialog) return;
    yesButton->animOut();
    noButton->animOut();
    showSelectButtons(false);
    setPictureButtonsActive(false);
    engine::Weak<DecorationState> self(this);
    // Undoes the four steps above whatever event the dialog ends with, then reads the scene again,
    // since the wallpaper may have changed meanwhile.
    StateManager::getInstance()->pushState(dialog, [self](StateEvent) {
        DecorationState* s = self.get();
        if (!s) return;
        s->yesButton->animIn();
        s->noButton->animIn();
        s->showSelectButtons(true);
        s->setPictureButtonsActive(true);
        s->resumeButtons();
    });
}

void DecorationState::leave() {
    // Set before the animation starts, so that a further tap during it cannot begin a second exit.
    closing = true;
    yesButton->animOut();
    noButton->animOut();
    AnimOut([] { DecorationScene::replaceWithHome(); });
}

void DecorationState::confirm() {
    // The yes button is refreshed only in resumeButtons; testing again here keeps an unchanged
    // decoration from reaching the price confirmation.
    if (!scene->hasDiff()) return;
    closing = true;
    yesButton->animOut();
    noButton->animOut();
    engine::Weak<DecorationState> self(this);
    // The scene is rearranged and the dialog set only after the controls have animated out.
    AnimOut([self] {
        DecorationState* s = self.get();
        if (!s || !s->scene) return;
        s->scene->showTowerPreview(false);
        s->scene->previewScene(true, nullptr);
        if (DecorateConfirmDialog* dialog = DecorateConfirmDialog::create()) {
            StateManager::getInstance()->setState(dialog, nullptr);
        }
    });
}

}  // namespace tovra
