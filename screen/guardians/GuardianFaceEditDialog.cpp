/*
 * Lets a face be tried on a figure before it is saved. Taps on the strip and the buttons only post
 * events; update() takes them one at a time, changes the figure and records the choice. confirm()
 * compares that choice with the face worn at opening and either closes or sends the request, and
 * close() runs the exit once. The requesting and closing flags keep a second confirmation or exit
 * from starting.
 */
#include "screen/guardians/GuardianFaceEditDialog.h"

#include <vector>

#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "model/GuardianInfoModel.h"
#include "model/PlayerModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/FaceEditHorizontalListTable.h"
#include "ui/CircleButton.h"
#include "ui/FastScrollView.h"
#include "ui/Window.h"
#include "view/Avatar.h"

namespace tovra {

namespace {

// The face type that marks a picture of the guardian's own, as opposed to a preset face.
constexpr int kOwnPictureFace = 2;

}  // namespace

GuardianFaceEditDialog* GuardianFaceEditDialog::createDialog(std::shared_ptr<GuardianInfoModel> guardian) {
    return engine::twoPhaseCreate(new GuardianFaceEditDialog(),
                                  [&](GuardianFaceEditDialog* d) { return d->init(std::move(guardian)); });
}

bool GuardianFaceEditDialog::init(std::shared_ptr<GuardianInfoModel> guardian) {
    // The guardian is checked here because setContents() uses it without a test of its own.
    if (guardian == nullptr || !State::init()) return false;
    guardian_ = std::move(guardian);
    SE::play("se_open", 0.2f);
    window_ = Window::create(engine::Size(612, 580));
    if (window_ == nullptr) return false;
    window_->setPosition(320.f, 554.f);
    addChild(window_);
    okButton_ = CircleButton::create(0, EVENT_OK, true);
    cancelButton_ = CircleButton::create(1, EVENT_CANCEL);
    if (okButton_ == nullptr || cancelButton_ == nullptr) return false;
    okButton_->setPosition(420.f, 160.f);
    cancelButton_->setPosition(220.f, 160.f);
    addChild(okButton_, 5);
    addChild(cancelButton_, 5);
    okButton_->animIn();
    cancelButton_->animIn();
    setContents();
    // setContents() returns nothing, so a failure inside it shows only as a missing scroll view or
    // strip. close() relies on the scroll view being there.
    if (scrollView_ == nullptr || strip_ == nullptr) return false;
    // Lets the faces inside follow the opacity of the view; the fades here and in close() act on
    // the view alone.
    scrollView_->setCascadeOpacityEnabled(true);
    scrollView_->setOpacity(0);
    scrollView_->runAction(engine::act::ease(engine::EaseKind::QuadIn, engine::act::fadeIn(0.7f)));
    setWindow(window_);
    AnimIn(nullptr);
    return true;
}

void GuardianFaceEditDialog::setContents() {
    window_->addLine(155);
    const std::shared_ptr<PlayerModel> model = guardian_->getPlayerModel();
    if (Avatar* figure = Avatar::create()) {
        figure->showShadow(false);
        figure->setModel(model, false);
        figure->setPosition(310.f, 200.f);
        figure->setScale(1.3f);
        window_->addChild(figure, 0, TAG_FIGURE);
    }
    const std::string original = guardian_->getOriginalFaceImageName();
    // Decided by the original face, not the one worn now, so the own picture is still offered
    // while a preset is worn.
    ownPicture_ = PlayerModel::getFaceTypeByUri(original) == kOwnPictureFace;
    const bool wearsPreset = model != nullptr && model->getFaceType() != kOwnPictureFace;
    // Wearing preset 7 gives 7 for both ids. Wearing the own picture, or having no model, gives 0.
    startingFaceId_ = chosenFaceId_ = wearsPreset ? model->getFaceImageId() : 0;

    scrollView_ = vantor::FastScrollView::create();
    if (scrollView_ == nullptr) return;
    scrollView_->setScrollDirection(vantor::FastScrollView::HORIZONTAL);
    scrollView_->setAnchorPoint(engine::Vec2(0.f, 0.f));
    scrollView_->setPosition(3.f, 15.f);
    window_->addChild(scrollView_);
    strip_ = FaceEditHorizontalListTable::create(ownPicture_ ? FaceEditHorizontalListTable::FACE_EDIT_GUARDIAN_UPLOADED
                                                             : FaceEditHorizontalListTable::FACE_EDIT_GUARDIAN);
    if (strip_ == nullptr) return;
    if (ownPicture_) strip_->setUploadFacePath(original);
    const float height = strip_->getItemHeight(0);
    scrollView_->setContentSize(engine::Size(606.f, height));
    const int cells = strip_->getColumnCount();
    // The strip's model is just the cell indices, so 4 cells give 0, 1, 2, 3.
    std::vector<int> ids;
    for (int i = 0; i < cells; ++i) ids.push_back(i);
    strip_->setScroll(scrollView_);
    engine::Weak<GuardianFaceEditDialog> self(this);
    const bool picture = ownPicture_;
    // The strip may call back after the dialog is gone, hence the weak handle. The tap is only
    // posted as an event, and update() does the work.
    strip_->setOnTouchCallback([self, picture](engine::Node*, int index) {
        GuardianFaceEditDialog* dialog = self.get();
        if (dialog == nullptr) return;
        if (picture && index == 0) {
            dialog->setEvent(EVENT_OWN_PICTURE, 0);
        } else {
            // Preset ids start at 1. With the own picture in cell 0, cell 3 is preset 3; without
            // it every preset moves one cell left, and cell 0 is preset 1.
            dialog->setEvent(EVENT_PRESET, picture ? index : index + 1);
        }
    });
    scrollView_->getScrollLayer()->addChild(strip_);
    strip_->setModel(ids);
    // The scroll width is the sum of the cells: 8 cells of 100 would give 800, wider than the 606
    // view, so the strip can be scrolled.
    scrollView_->setScrollSize(engine::Size(static_cast<float>(cells) * strip_->getItemWidth(), height));
    scrollView_->scrollToTop();
}

Avatar* GuardianFaceEditDialog::getFigure() const {
    // Null when the window or the figure could not be made, so callers test the result; choosing a
    // face works without a figure.
    return window_ != nullptr ? dynamic_cast<Avatar*>(window_->getChildByTag(TAG_FIGURE)) : nullptr;
}

void GuardianFaceEditDialog::update(float dt) {
    State::update(dt);
    const StateEvent e = popEvent();
    switch (e.event) {
    case EVENT_PRESET:
        SE::play("se_click", 0.3f);
        if (Avatar* figure = getFigure()) figure->changeFace(e.value);
        chosenFaceId_ = e.value;
        break;
    case EVENT_OWN_PICTURE:
        SE::play("se_click", 0.3f);
        if (Avatar* figure = getFigure()) figure->changeFaceAsync(guardian_->getOriginalFaceImageName());
        chosenFaceId_ = 0;
        break;
    case EVENT_OK: confirm(); break;
    case EVENT_CANCEL: close(false); break;
    default: break;
    }
}

void GuardianFaceEditDialog::confirm() {
    // A second confirmation is ignored while a request is under way. Cancel is not held back by
    // it, and a success that arrives later then finds closing_ set and does nothing more.
    if (requesting_ || closing_) return;
    // Only the final choice counts: starting at 4, tapping 6 and then 4 again closes without a
    // request.
    if (chosenFaceId_ == startingFaceId_) {
        close(false);
        return;
    }
    requesting_ = true;
    engine::Weak<GuardianFaceEditDialog> self(this);
    UserDataManager::getInstance()->changeGuardianFaceAsync(chosenFaceId_, guardian_->getGuardianId(), [self](int status) {
        GuardianFaceEditDialog* dialog = self.get();
        // The dialog can still exist after it has left the scene, so its parent is tested as well.
        if (dialog == nullptr || dialog->getParent() == nullptr) return;
        // Cleared on failure too, so that the player can confirm again.
        dialog->requesting_ = false;
        if (status == 0) dialog->close(true);  // otherwise the error was shown; the dialog stays
    });
}

void GuardianFaceEditDialog::close(bool afterChange) {
    // The exit must run once only, since each run ends in a popState() and a second one would
    // remove the screen beneath.
    if (closing_) return;
    closing_ = true;
    okButton_->animOut();
    cancelButton_->animOut();
    namespace act = engine::act;
    vantor::FastScrollView* strip = scrollView_;
    if (!afterChange) {
        strip->runAction(act::ease(engine::EaseKind::QuadOut, act::fadeOut(0.05f)));
        AnimOut([] { StateManager::getInstance()->popState(); });
        return;
    }
    // The pop comes last in the sequence, after the strip's fade, because the strip belongs to the
    // dialog being removed.
    AnimOut([strip] {
        strip->runAction(act::sequence({act::ease(engine::EaseKind::QuadOut, act::fadeOut(0.05f)),
                                        act::call([] { StateManager::getInstance()->popState(); })}));
    });
}

}  // namespace tovra
