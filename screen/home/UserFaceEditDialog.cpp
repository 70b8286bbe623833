/*
 * Lets the player preview a face and then sends the choice to the server. Taps on the picker and
 * the gallery's answer do not act directly: they set events, which update takes and routes to the
 * handlers. The handlers keep the choice in selectedFaceId_, pickedPhoto_ and pickedPath_, and
 * submit reads these to decide whether to send a preset, a picture or nothing. While a request is
 * out, requesting_ blocks another submit, and onChanged ends it by closing the dialog or by
 * bringing the price panel back.
 */
#include "screen/home/UserFaceEditDialog.h"

#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "app/EventManager.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "bridge/device/ImagePicker.h"
#include "manager/ImageCacheManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterPriceModel.h"
#include "model/PlayerModel.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "platform/files/Files.h"
#include "screen/items/FaceEditHorizontalListTable.h"
#include "store/LocalStorage.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/PayingCoinsDialogPanel.h"
#include "ui/Window.h"
#include "view/Avatar.h"

namespace tovra {

namespace {
constexpr int kFaceSetEvent = 28;
}  // namespace

UserFaceEditDialog* UserFaceEditDialog::create() {
    return engine::twoPhaseCreate(new UserFaceEditDialog());
}

UserFaceEditDialog* UserFaceEditDialog::createNewPlayer() {
    // The mode is set before twoPhaseCreate because initWindow and setContents, both run from
    // init, already branch on it.
    auto* dialog = new UserFaceEditDialog();
    dialog->newPlayer_ = true;
    return engine::twoPhaseCreate(dialog);
}

bool UserFaceEditDialog::init() {
    if (!State::init()) return false;
    pickedPhoto_ = false;
    if (!initWindow()) return false;
    // setContents draws into contents_, so initWindow must have succeeded first. It returns
    // nothing; a null scrollView_ is how its failure shows.
    setContents();
    if (scrollView_ == nullptr) return false;
    // Opacity has to cascade so that the picker inside fades in together with the scroll view.
    scrollView_->setCascadeOpacityEnabled(true);
    scrollView_->setOpacity(0);
    scrollView_->runAction(Between::to(scrollView_, "alpha:1", 0.7f, 11));
    setWindow(contents_);
    AnimIn(nullptr);
    return true;
}

// Sets contents_ in both modes. A new player gets a window of its own, added here as a child; in
// change mode the window belongs to the price panel, so only the panel is added.
bool UserFaceEditDialog::initWindow() {
    if (newPlayer_) {
        contents_ = Window::create(engine::Size(612, 720));
        if (contents_ == nullptr) return false;
        contents_->setPosition(320.f, 455.f);
        const float half = contents_->getSize().width / 2.f;
        CommonButton* ok = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_ok.png"), EVENT_OK);
        if (ok == nullptr) return false;
        ok->setPosition(half, 72.f);
        contents_->addChild(ok);
        if (DefaultLabel* heading = DefaultLabel::create(MasterGameTextModel::get("txt_select_face"), 36.f)) {
            heading->setColor(ColorCode::TEXT);
            heading->setPosition(half, 790.f);
            contents_->addChild(heading);
        }
        if (DefaultLabel* editable = DefaultLabel::create(MasterGameTextModel::get("txt_editable"), 24.f)) {
            editable->setColor(ColorCode::GRAY_TEXT);
            editable->setPosition(half, 750.f);
            contents_->addChild(editable);
        }
        addChild(contents_);
        return true;
    }
    SE::play("se_open", 0.2f);
    pricePanel_ = PayingCoinsDialogPanel::create(engine::Size(612, 680), "");
    if (pricePanel_ == nullptr) return false;
    pricePanel_->setPrice(MasterPriceModel::get("change_face"));
    // The dialog opens on the current face, so there is nothing to pay for until another choice is
    // made.
    pricePanel_->setNecessaryPay(false);
    pricePanel_->setPosition(320.f, 560.f);
    addChild(pricePanel_);
    contents_ = pricePanel_->getWindow();
    return contents_ != nullptr;
}

void UserFaceEditDialog::setContents() {
    // New-player mode moves everything up by 40 to make room for the OK button: the line goes from
    // 260 to 300, the figure from 290 to 330 and the picker from 110 to 150.
    const float offset = newPlayer_ ? 40.f : 0.f;
    if (newPlayer_) contents_->addLine(136);
    contents_->addLine(static_cast<int>(260.f + offset));

    const std::shared_ptr<PlayerModel> player = UserDataManager::getInstance()->getPlayerModel(-1);
    if (Avatar* avatar = Avatar::create()) {
        avatar->showShadow(false);
        avatar->setModel(player, false);
        avatar->setTag(TAG_AVATAR);
        avatar->setPosition(310.f, 290.f + offset);
        avatar->setScale(1.2f);
        contents_->addChild(avatar);
    }
    // Both ids start equal, which is what isUnchanged relies on; without a player model both are
    // 0.
    initialFaceId_ = selectedFaceId_ = player ? player->getFaceImageId() : 0;

    scrollView_ = vantor::FastScrollView::create();
    if (scrollView_ == nullptr) return;
    scrollView_->setScrollDirection(vantor::FastScrollView::HORIZONTAL);
    scrollView_->setAnchorPoint(engine::Vec2(0.f, 0.f));
    scrollView_->setPosition(3.f, 110.f + offset);
    scrollView_->setContentSize(engine::Size(606.f, float(CELL_HEIGHT)));
    contents_->addChild(scrollView_);
    addPicker();
    // 17 cells of 132 make 2244 points of width, scrolled behind a view 606 wide, so between four
    // and five cells show at a time.
    scrollView_->setScrollSize(engine::Size(float(PICKER_CELLS * CELL_WIDTH), float(CELL_HEIGHT)));
    scrollView_->scrollToTop();
}

void UserFaceEditDialog::addPicker() {
    picker_ = FaceEditHorizontalListTable::create(FaceEditHorizontalListTable::FACE_EDIT_PLAYER);
    // Without a picker the dialog still opens, with an empty scroll view.
    if (picker_ == nullptr) return;
    std::vector<int> ids;
    for (int id = 0; id < PICKER_CELLS; ++id) ids.push_back(id);
    picker_->setScroll(scrollView_);
    engine::Weak<UserFaceEditDialog> self(this);
    // The tapped id travels as the event's value. Id 0 is the gallery cell, so it can never arrive
    // as a preset.
    picker_->setOnTouchCallback([self](engine::Node*, int id) {
        UserFaceEditDialog* dialog = self.get();
        if (dialog == nullptr) return;
        if (id == 0) {
            dialog->setEvent(EVENT_GALLERY, 0);
        } else {
            dialog->setEvent(EVENT_PRESET, id);
        }
    });
    scrollView_->getScrollLayer()->addChild(picker_);
    picker_->setModel(ids);
}

Avatar* UserFaceEditDialog::getAvatar() const {
    return contents_ ? dynamic_cast<Avatar*>(contents_->getChildByTag(TAG_AVATAR)) : nullptr;
}

void UserFaceEditDialog::update(float dt) {
    (void)dt;
    const StateEvent e = popEvent();
    switch (e.event) {
    case EVENT_PRESET:
        selectPreset(e.value);
        break;
    case EVENT_GALLERY:
        openGallery();
        break;
    case EVENT_PICTURE:
        pictureDelivered();
        break;
    case EVENT_OK:
    case PayingCoinsDialogPanel::PAY_EVENT:
        submit();
        break;
    case PayingCoinsDialogPanel::NO_EVENT:
        cancel();
        break;
    default:
        break;
    }
}

// Only the preview and the stored choice change here. If the dialog opened with face 5, tapping 7
// asks for payment and tapping 5 again withdraws it.
void UserFaceEditDialog::selectPreset(int faceId) {
    SE::play("se_click", 0.3f);
    if (Avatar* avatar = getAvatar()) avatar->changeFace(faceId);
    selectedFaceId_ = faceId;
    if (pricePanel_ != nullptr) pricePanel_->setNecessaryPay(faceId != initialFaceId_);
}

void UserFaceEditDialog::openGallery() {
    SE::play("se_click", 0.5f);
    engine::Weak<UserFaceEditDialog> self(this);
    // The callback is registered before the gallery opens, so an answer finds it in place.
    ImagePicker::getInstance()->setImageSelectedCallback([self](const std::string& path) {
        // The activity may answer on its own thread: the dialog is touched on the main one.
        dispatch::main().async([self, path] {
            UserFaceEditDialog* dialog = self.get();
            if (dialog == nullptr) return;
            // An event carries only integers, so the path waits in this field until update handles
            // the event.
            dialog->deliveredPath_ = path;
            dialog->setEvent(EVENT_PICTURE, 0);
        });
    });
    ImagePicker::getInstance()->pickImageFromGalleryForAvatar();
}

void UserFaceEditDialog::pictureDelivered() {
    // Taking and clearing the path keeps one answer from being used twice.
    const std::string path = deliveredPath_;
    deliveredPath_.clear();
    // Backed out of the gallery, or a file that cannot be read: nothing changes.
    if (path.empty() || !engine::Files::instance().isFileExist(path)) return;
    pickedPath_ = path;
    if (Avatar* avatar = getAvatar()) avatar->changeFace(path);
    // Id 0 tells submit to send a picture. pickedPhoto_ is needed as well: if the initial id is
    // also 0, the ids match and only the flag makes isUnchanged false.
    selectedFaceId_ = 0;
    pickedPhoto_ = true;
    LocalStorage::getInstance()->disableBackup(path);
    if (pricePanel_ != nullptr) pricePanel_->setNecessaryPay(!isUnchanged());
}

// Each early return comes before the panel leaves and requesting_ is set, so a submit that sends
// nothing leaves the dialog usable.
void UserFaceEditDialog::submit() {
    if (requesting_) return;
    if (isUnchanged()) {
        if (newPlayer_) {
            SE::play("se_yes", 0.5f);
            close(true);
        }
        return;
    }
    int coins = 0;
    int gems = 0;
    if (newPlayer_) {
        SE::play("se_yes", 0.5f);
    } else if (pricePanel_ != nullptr) {
        coins = pricePanel_->getPayingCoins();
        gems = pricePanel_->getPayingGems();
    }
    ProfileType type = PROFILE_TYPE_PRESET;
    std::string image;
    // Id 0 gets this far only after a picture was picked, since an initial 0 without one counts as
    // unchanged; pickedPath_ is therefore set.
    if (selectedFaceId_ == 0) {
        type = PROFILE_TYPE_IMAGE;
        image = UserDataManager::getInstance()->getBase64Image(pickedPath_);
        // The picture went away since it was picked: nothing is sent, the dialog stays.
        if (image.empty()) return;
    }
    if (pricePanel_ != nullptr) pricePanel_->animOut();
    // Set before the call, so the flag is already up even if the answer comes at once.
    requesting_ = true;
    engine::Weak<UserFaceEditDialog> self(this);
    UserDataManager::getInstance()->changeProfileAsync(type, "", image, selectedFaceId_, coins, gems, newPlayer_,
                                                       [self](int status) {
                                                           if (UserFaceEditDialog* d = self.get()) d->onChanged(status);
                                                       });
}

void UserFaceEditDialog::onChanged(int status) {
    requesting_ = false;
    if (status != 0) {
        // The request sender has shown the error; the choice stays.
        if (pricePanel_ != nullptr) pricePanel_->animIn();
        return;
    }
    const std::shared_ptr<PlayerModel> player = UserDataManager::getInstance()->getPlayerModel(-1);
    // pickedPath_ stays set when a preset is tapped after a picture, so the path alone does not
    // prove a picture was sent; the player's new face type decides.
    if (player && player->getFaceType() == 2 && !pickedPath_.empty()) {
        ImageCacheManager::getInstance()->addCache(pickedPath_, player->getFaceImageData(), FACE_CACHE_TYPE);
    }
    close(true);
}

void UserFaceEditDialog::cancel() {
    if (pricePanel_ != nullptr) pricePanel_->animOut();
    close(false);
}

// The lambda carries the flag by value and touches no member, because the pop may release the
// dialog.
void UserFaceEditDialog::close(bool postFaceSet) {
    if (scrollView_ != nullptr) scrollView_->runAction(Between::to(scrollView_, "alpha:0", 0.05f, 12));
    AnimOut([postFaceSet] {
        StateManager::getInstance()->popState();
        if (postFaceSet) EventManager::getInstance()->setEvent(kFaceSetEvent, 0);
    });
}

}  // namespace tovra
