/*
 * Shows one title's name and description in a read-only window. init looks the texts up in the
 * master data through the title's id and lays them out; after that, update waits only for the
 * close event, which eventClose turns into an animation and a pop.
 */
#include "screen/home/UserTitleDetailDialog.h"

#include "Classes/Util/Converter.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "master/MasterTitleModel.h"
#include "model/UserTitleModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/DefaultLabel.h"
#include "ui/Window.h"

namespace tovra {

UserTitleDetailDialog* UserTitleDetailDialog::create(const std::shared_ptr<UserTitleModel>& title) {
    return engine::twoPhaseCreate(new UserTitleDetailDialog(),
                                  [&](UserTitleDetailDialog* d) { return d->init(title); });
}

bool UserTitleDetailDialog::init(const std::shared_ptr<UserTitleModel>& title) {
    if (!initDialog(true)) return false;
    SE::play("se_open", 0.2f);
    // A null title is accepted as well and is treated like one without a master row.
    title_ = title;
    // A title without its master row shows empty texts.
    const std::shared_ptr<MasterTitleModel> master = title ? MasterTitleModel::create(title->getTitleId()) : nullptr;
    const engine::Size size(static_cast<float>(Window::DEFAULT_WINDOW_WIDTH2), 540.f);
    window_ = Window::create(size);
    if (window_ == nullptr) return false;
    window_->setTag(TAG_WINDOW);
    // Pins the top edge at 732 whatever the height, given a centred anchor: with 540 the centre
    // lies at 732 - 270 = 462.
    window_->setPosition(320.f, 732.f - size.height / 2.f);
    window_->addCloseButtonWithBorder(EVENT_CLOSE);
    window_->setAlbumHeader(master ? master->getAlbumId() : 0, master ? master->getName() : "", 0, 0,
                            MasterItemModel::ITEM_TYPE_NONE, false);
    addChild(window_);
    DefaultLabel* description =
        DefaultLabel::create(master ? Converter::convertMasterIdToName(master->getDescription()) : "", 30);
    if (description == nullptr) return false;
    description->setDimensions(552.f, 0.f);
    // Anchored at its top left corner, so a longer description grows downwards from 468 and not up
    // into the header.
    description->setAnchorPoint(engine::Vec2(0, 1));
    description->setPosition(16.f, 468.f);
    description->setColor(ColorCode::TEXT);
    window_->addChild(description);
    setWindow(window_);
    AnimIn(nullptr);
    return true;
}

void UserTitleDetailDialog::eventClose() {
    // Set first, so that update ignores further close events during the animation and the state is
    // popped only once.
    closing_ = true;
    SE::play("se_close", 0.2f);
    AnimOut([] { StateManager::getInstance()->popState(); });
}

void UserTitleDetailDialog::update(float dt) {
    (void)dt;
    if (closing_) return;
    if (popEvent().event == EVENT_CLOSE) eventClose();
}

}  // namespace tovra
