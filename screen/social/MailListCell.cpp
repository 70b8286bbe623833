/*
 * Builds the row's parts once and refills them for each mail bound to the row. Parts are found
 * again by tag and checked for null, so a label or image that could not be created is left out
 * without failing the row; the mark is the exception and is held by pointer. The sender's picture
 * loads separately: expectedUrl_ is handed to FriendPictureRequest both to cancel the previous
 * request and to start the next. Binding therefore resets everything that belongs to the last mail
 * before it looks up the new sender.
 */
#include "screen/social/MailListCell.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "app/ColorCode.h"
#include "app/Config.h"
#include "manager/SocialManager.h"
#include "model/FriendModel.h"
#include "model/MailModel.h"
#include "model/PlayerModel.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/social/FriendPictureRequest.h"
#include "ui/DefaultLabel.h"
#include "ui/FrameUI.h"
#include "ui/SystemFontLabel.h"
#include "ui/WindowFactory.h"

namespace tovra {

MailListCell* MailListCell::create() { return engine::twoPhaseCreate(new MailListCell()); }

bool MailListCell::init() {
    if (!ViewBase::init()) return false;
    expectedUrl_.clear();
    if (engine::Sprite* line = WindowFactory::createLine(0)) addChild(line);
    // The placeholder's anchor is its middle, so scaling it to 80 wide keeps it centred on the
    // same point of the row.
    if (engine::Sprite* picture =
            engine::Sprite::create(AssetPathLookup::getAssetPath(FriendPictureRequest::PLACEHOLDER))) {
        picture->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        picture->setPosition(64.f, 65.f);
        FriendPictureRequest::scaleToWidth(picture, 80.f);
        addChild(picture, 0, TAG_PICTURE);
    }
    if (engine::Label* sender = SystemFontLabel::create(Config::UNKNOWN_REALNAME, 25.f)) {
        sender->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        sender->setPosition(124.f, 104.f);
        sender->setDimensions(320.f, 28.f);
        sender->setColor(ColorCode::TEXT);
        addChild(sender, 0, TAG_SENDER);
    }
    if (DefaultLabel* title = DefaultLabel::create("", 30.f)) {
        title->setAnchorPoint(engine::Vec2(0.f, 1.f));
        title->setPosition(124.f, 90.f);
        title->setDimensions(500.f, 50.f);
        addChild(title, 0, TAG_TITLE);
    }
    if (DefaultLabel* received = DefaultLabel::create("", 24.f)) {
        received->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        received->setPosition(154.f, 30.f);
        received->setColor(ColorCode::GRAY_TEXT);
        addChild(received, 0, TAG_RECEIVED);
    }
    if (engine::Sprite* clock = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_clock.png"))) {
        clock->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        clock->setPosition(124.f, 30.f);
        clock->setColor(ColorCode::GRAY_TEXT);
        addChild(clock, 3, TAG_CLOCK);
    }
    mark_ = FrameUI::create();
    // setModel uses mark_ without a null check, so a row without its mark must not come into
    // being.
    if (mark_ == nullptr) return false;
    ViewBase* present = ViewBase::create();
    ViewBase* fresh = ViewBase::create();
    if (present == nullptr || fresh == nullptr) return false;
    if (engine::Sprite* icon = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_present.png"))) {
        present->addChild(icon);
    }
    if (engine::Sprite* label = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/label_new.png"))) {
        label->setScale(0.6f);
        fresh->addChild(label);
    }
    // The frames are added in the order of the Frame values, present as 0 and new as 1; keep the
    // two in step. A missing image leaves an empty frame, not a shifted index.
    mark_->addNewFrame(present, 5);
    mark_->addNewFrame(fresh, 5);
    mark_->setCurrentFrame(FRAME_PRESENT);
    markFrame_ = FRAME_PRESENT;
    mark_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    mark_->setPosition(560.f, 60.f);
    addChild(mark_, 2);
    setContentSize(engine::Size(612.f, HEIGHT));
    return true;
}

// Safe to call again and again on the same row: each part is either set anew or hidden. A null
// mail returns at once and leaves the previous contents standing.
void MailListCell::setModel(const std::shared_ptr<MailModel>& mail) {
    if (!mail) return;
    auto* title = dynamic_cast<engine::Label*>(getChildByTag(TAG_TITLE));
    auto* received = dynamic_cast<engine::Label*>(getChildByTag(TAG_RECEIVED));
    auto* picture = dynamic_cast<engine::Sprite*>(getChildByTag(TAG_PICTURE));
    auto* sender = dynamic_cast<engine::Label*>(getChildByTag(TAG_SENDER));
    engine::Node* clock = getChildByTag(TAG_CLOCK);
    if (title != nullptr) {
        title->setString(mail->getTitle());
        title->setColor(mail->getRead() ? ColorCode::GRAY_TEXT : ColorCode::WHITE);
    }
    if (received != nullptr) {
        received->setString(Converter::getTimestampAgo(static_cast<std::time_t>(mail->getReceivedAt())));
    }
    const bool friendMail = mail->getCategory() == MailModel::CATEGORY_FRIEND;
    if (picture != nullptr) picture->setVisible(friendMail);
    if (sender != nullptr) sender->setVisible(friendMail);
    // Friend mail is indented to clear the picture: title and clock at x 124 and the time at 154.
    // Other mail has them at 20 and 50, with the title raised from y 90 to 110 because there is no
    // sender line above it.
    const float x = friendMail ? 124.f : 20.f;
    if (title != nullptr) title->setPosition(x, friendMail ? 90.f : 110.f);
    if (clock != nullptr) clock->setPosition(x, 30.f);
    if (received != nullptr) received->setPosition(x + 30.f, 30.f);

    if (mail->getRead()) {
        // markFrame_ keeps its earlier value here, so it describes the row only while the mark is
        // visible.
        mark_->setVisible(false);
    } else {
        // An unread mail with a gift amount of 3 gets the present, one with 0 the new label.
        markFrame_ = mail->getGiftAmount() > 0 ? FRAME_PRESENT : FRAME_NEW;
        mark_->setCurrentFrame(markFrame_);
        mark_->setVisible(true);
    }

    if (picture != nullptr) {
        // Done before the early returns below, so a recycled row never keeps the picture of the
        // mail it showed before.
        picture->setTexture(AssetPathLookup::getAssetPath(FriendPictureRequest::PLACEHOLDER));
        FriendPictureRequest::scaleToWidth(picture, 80.f);
    }
    if (sender != nullptr) sender->setString("");
    // Cancelling must also come before the returns: a row that goes from friend mail to other mail
    // starts no new request that would replace the old one.
    FriendPictureRequest::cancel(this, TAG_LOADER, expectedUrl_);
    if (!friendMail) return;
    std::shared_ptr<PlayerModel> from = mail->getSender();
    // From here on a missing sender, an empty social id or a friend not in the cache ends the
    // binding with the placeholder visible and the name empty.
    if (!from || from->getSocialId().empty()) return;
    std::shared_ptr<FriendModel> buddy = SocialManager::getInstance()->getMyGameFriendCache(from->getSocialId());
    if (!buddy) return;
    if (sender != nullptr) sender->setString(buddy->getName());
    const float keepWidth = 0.f;  // the scale set above stays
    FriendPictureRequest::start(this, TAG_LOADER, expectedUrl_, picture, buddy->getThumbnailPathWithSuffix(), keepWidth);
}

}  // namespace tovra
