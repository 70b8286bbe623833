// tovra::DecorationState: the root state of the decoration scene, its editing controls: the
// circular yes (1) and no (2) buttons, a button that opens the wallpaper picker (3) and one that
// removes the wallpaper (4), and per picture frame a button that picks a photo (5) and one that
// removes it (6); param 0 always means the right frame (picture 2), param 1 the left one
// (picture 1). Every change goes into the scene's working copy at once. No leaves for the own
// home (move type 1) without saving; yes, enabled only while the working copy differs from the
// stored decoration, hands over to the price confirmation.
//
// The gallery picker answers with the chosen file's path, "" when the player backed out; a
// path that is empty or names no file changes nothing. The picker may answer on another
// thread: the answer is moved to the main queue and only sets the pending event. Main thread.
#pragma once

#include <string>

#include "app/State.h"

class CircleButton;
class CommonButton;

namespace engine {
class Sprite;
}

namespace tovra {

class DecorationScene;

class DecorationState : public State {
public:
    enum Event : int {
        EVENT_YES = 1,
        EVENT_NO = 2,
        EVENT_WALLPAPER = 3,
        EVENT_REMOVE_WALLPAPER = 4,
        EVENT_PICK_PICTURE = 5,
        EVENT_REMOVE_PICTURE = 6,
        EVENT_PICTURE_PICKED = 7,
    };
    static constexpr int SIDE_RIGHT = 0;
    static constexpr int SIDE_LEFT = 1;

    static DecorationState* create();
    bool init() override;
    void onEnter() override;
    void update(float dt) override;
    std::string getName() const override { return "tovra::DecorationState"; }

    // Places the picture buttons on their frames, shows what applies and refreshes yes.
    void resumeButtons();
    // Shows (fading in) or hides the two wallpaper buttons.
    void showSelectButtons(bool show);

    CircleButton* getYesButton() const { return yesButton; }
    CircleButton* getNoButton() const { return noButton; }
    CommonButton* getWallpaperButton() const { return wallpaperButton; }
    CommonButton* getRemoveWallpaperButton() const { return removeWallpaperButton; }
    CommonButton* getSpinButton(int side) const { return side == SIDE_RIGHT ? rightSpinButton : leftSpinButton; }
    CommonButton* getRemoveButton(int side) const { return side == SIDE_RIGHT ? rightRemoveButton : leftRemoveButton; }
    engine::Sprite* getRemoveWallpaperIcon() const { return removeWallpaperIcon; }

protected:
    DecorationState() = default;

private:
    DecorationScene* decorationScene() const;
    void pickPicture(int side);
    void picturePicked(int side);
    void openWallpaperDialog();
    void setPictureButtonsActive(bool active);
    void leave();
    void confirm();

    DecorationScene* scene = nullptr;  // the scene of the state stack, owned by the engine
    CircleButton* yesButton = nullptr;  // children
    CircleButton* noButton = nullptr;
    CommonButton* wallpaperButton = nullptr;
    CommonButton* removeWallpaperButton = nullptr;
    CommonButton* rightSpinButton = nullptr;
    CommonButton* leftSpinButton = nullptr;
    CommonButton* rightRemoveButton = nullptr;
    CommonButton* leftRemoveButton = nullptr;
    engine::Sprite* removeWallpaperIcon = nullptr;
    int floorIndex = 0;
    std::string pickedPath;
    bool closing = false;
};

}  // namespace tovra
