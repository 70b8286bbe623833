// tovra::UserFaceEditDialog: chooses the avatar's face, one of 16 preset faces or a picture from
// the device's gallery, previewed on the player's figure (window child tag 1) above a
// horizontal face picker before anything is sent.
//
// Two modes, chosen by the factory:
//   - new player (createNewPlayer): pushed by the title flow after the name, free, with an OK
//     button (event 1); it cannot be cancelled. OK without a change closes at once without a
//     request;
//   - change (create): opened from the profile menu in its place; the change costs the price
//     "change_face" through the price panel (events 5000 and 5001), whose OK is enabled only
//     while the choice differs from the face the dialog opened with.
// Events: (2, n) preset face n tapped; (4, 0) the gallery cell tapped; (5, 0) a picture
// delivered. A preset sends "profile/change" type 3 with an empty image, a picture type 2 with
// the file's bytes as Base64; after success the picture goes into the image cache under the
// player's new face key, so the new face shows without a download. Every successful close
// posts global event 28 (both modes).
//
// The gallery answers through ImagePicker's callback, on whatever thread it arrives; the dialog
// moves it to the main thread. An empty pick or a file that cannot be read changes nothing.
// The picture's path and bytes are never logged. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "app/State.h"

namespace engine {
class Node;
}

namespace vantor {
class FastScrollView;
}

namespace tovra {

class Avatar;
class FaceEditHorizontalListTable;
class PayingCoinsDialogPanel;
class Window;

class UserFaceEditDialog : public State {
public:
    static constexpr int TAG_AVATAR = 1;
    static constexpr int EVENT_OK = 1;
    static constexpr int EVENT_PRESET = 2;
    static constexpr int EVENT_GALLERY = 4;
    static constexpr int EVENT_PICTURE = 5;
    // The picker's cells: 0 the gallery, 1..16 the preset faces.
    static constexpr int PICKER_CELLS = 17;
    static constexpr int CELL_WIDTH = 132;
    static constexpr int CELL_HEIGHT = 160;
    // Image-cache kind of the player's own uploaded face (kept without expiry).
    static constexpr int FACE_CACHE_TYPE = 1;

    // Change mode.
    static UserFaceEditDialog* create();
    // New-player mode.
    static UserFaceEditDialog* createNewPlayer();

    bool init() override;
    void update(float dt) override;

    // Builds the figure and the picker.
    void setContents();

    bool isNewPlayer() const { return newPlayer_; }
    int getInitialFaceId() const { return initialFaceId_; }
    int getSelectedFaceId() const { return selectedFaceId_; }
    bool getIsPickedPhoto() const { return pickedPhoto_; }
    const std::string& getPickedPath() const { return pickedPath_; }
    Window* getContentsWindow() const { return contents_; }
    PayingCoinsDialogPanel* getPricePanel() const { return pricePanel_; }
    vantor::FastScrollView* getScrollView() const { return scrollView_; }
    FaceEditHorizontalListTable* getPicker() const { return picker_; }
    Avatar* getAvatar() const;

protected:
    UserFaceEditDialog() = default;

private:
    bool initWindow();
    void addPicker();
    bool isUnchanged() const { return selectedFaceId_ == initialFaceId_ && !pickedPhoto_; }
    void selectPreset(int faceId);
    void openGallery();
    void pictureDelivered();
    void submit();
    void onChanged(int status);
    void cancel();
    // The scroll view fades out, the state animates out and pops; with true global event 28
    // follows the pop.
    void close(bool postFaceSet);

    bool newPlayer_ = false;
    bool pickedPhoto_ = false;
    bool requesting_ = false;
    int initialFaceId_ = 0;
    int selectedFaceId_ = 0;
    std::string pickedPath_;
    std::string deliveredPath_;  // the gallery's last answer, taken by event 5
    Window* contents_ = nullptr;                   // the window (a child)
    PayingCoinsDialogPanel* pricePanel_ = nullptr;  // change mode: a child
    vantor::FastScrollView* scrollView_ = nullptr;  // a child of the window
    FaceEditHorizontalListTable* picker_ = nullptr;  // in the scroll view
};

}  // namespace tovra
