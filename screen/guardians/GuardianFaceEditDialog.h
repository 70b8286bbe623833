// tovra::GuardianFaceEditDialog: the face chooser of a guardian whose face can be edited: the
// guardian's figure large above a one-row strip of faces (its own picture first when its own
// face is a picture, then the preset faces). A tap puts the face on the figure at once;
// confirming sends "guardian/face/change" only when the choice differs from the face worn at
// opening (0 standing for the own picture), and closes on success; a failed request leaves
// the dialog open. Cancelling (or confirming the face worn at opening) fades the strip out with
// the window's exit and pops; after a sent change the strip fades once the window has gone.
// Events: 1 confirm, 2 cancel, 3 a preset face (its id), 4 the own picture. Main thread only.
#pragma once

#include <memory>

#include "app/State.h"

class CircleButton;

namespace vantor {
class FastScrollView;
}

namespace tovra {

class Avatar;
class FaceEditHorizontalListTable;
class GuardianInfoModel;
class Window;

class GuardianFaceEditDialog : public State {
public:
    enum Event : int { EVENT_OK = 1, EVENT_CANCEL = 2, EVENT_PRESET = 3, EVENT_OWN_PICTURE = 4 };
    static constexpr int TAG_FIGURE = 1;

    static GuardianFaceEditDialog* createDialog(std::shared_ptr<GuardianInfoModel> guardian);

    using State::init;
    virtual bool init(std::shared_ptr<GuardianInfoModel> guardian);
    void update(float dt) override;
    void setContents();

    std::shared_ptr<GuardianInfoModel> getGuardian() const { return guardian_; }
    FaceEditHorizontalListTable* getStrip() const { return strip_; }
    vantor::FastScrollView* getStripView() const { return scrollView_; }
    Avatar* getFigure() const;
    int getStartingFaceId() const { return startingFaceId_; }
    int getChosenFaceId() const { return chosenFaceId_; }
    bool hasOwnPicture() const { return ownPicture_; }
    bool isRequesting() const { return requesting_; }

protected:
    GuardianFaceEditDialog() = default;

private:
    void confirm();
    // With `afterChange`, the strip fades out after the window's exit, else together with it.
    void close(bool afterChange);

    std::shared_ptr<GuardianInfoModel> guardian_;
    int startingFaceId_ = 0;
    int chosenFaceId_ = 0;
    bool ownPicture_ = false;
    bool requesting_ = false;
    bool closing_ = false;
    Window* window_ = nullptr;  // children
    CircleButton* okButton_ = nullptr;
    CircleButton* cancelButton_ = nullptr;
    vantor::FastScrollView* scrollView_ = nullptr;
    FaceEditHorizontalListTable* strip_ = nullptr;
};

}  // namespace tovra
