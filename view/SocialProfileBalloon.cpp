/*
 * Builds a bubble that is complete with a placeholder picture before the friend's thumbnail is
 * asked for. The init sizes the frame to the name, hangs the tail under it, starts the entry tween
 * if wanted and lastly gives an image handler a callback. That callback finds the picture through
 * the child tags, so the tags link the two stages.
 */
#include "view/SocialProfileBalloon.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Animation/Between.h"
#include "model/FriendModel.h"
#include "platform/base/Log.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TextureCache.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/AsyncSpriteHandler.h"
#include "ui/SystemFontLabel.h"
#include "ui/WindowFactory.h"

namespace tovra {

SocialProfileBalloon* SocialProfileBalloon::create(std::shared_ptr<FriendModel> friendModel, float y, bool animate) {
    return engine::twoPhaseCreate(new SocialProfileBalloon(),
                                  [&](SocialProfileBalloon* b) { return b->init(std::move(friendModel), y, animate); });
}

bool SocialProfileBalloon::init(std::shared_ptr<FriendModel> friendModel, float y, bool animate) {
    if (!ViewBase::init() || !friendModel) return false;
    engine::SlicedSprite* frame = WindowFactory::createFrameBg(engine::Size(395, 68));
    if (!frame) return false;
    // The negative anchor puts the frame's lower edge 0.2 x 68 = 13.6 above y, which leaves room
    // for the tail.
    frame->setAnchorPoint({0.5f, -0.2f});
    frame->setPositionY(y);
    frame->setTag(FRAME_TAG);

    engine::Sprite* picture = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_thumbnail.png"));
    const float pictureWidth = picture->getContentSize().width;
    // A placeholder of no width keeps scale 1.
    if (pictureWidth > 0) picture->setScale(51.f / pictureWidth);
    picture->setPosition(35, 34);
    frame->addChild(picture, 0, PICTURE_TAG);

    engine::Label* name = SystemFontLabel::create(friendModel->getName(), 24);
    name->setPosition(70, 34);
    name->setAnchorPoint({0.f, 0.5f});
    name->setHorizontalAlignment(engine::TextHAlignment::Left);
    name->setColor(engine::Rgb{0, 0, 0});
    frame->addChild(name, 0, NAME_TAG);

    // Has to come before the tail is placed, because the tail is centred on half of the resulting
    // width.
    frame->setPreferredSize(engine::Size(pictureWidth + name->getContentSize().width + 30, 68));

    engine::Sprite* tail = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/btn_triangle.png"));
    tail->setPosition(frame->getContentSize().width / 2, -8);
    tail->setScale(0.7f);
    frame->addChild(tail);

    addChild(frame, 100);
    if (animate) {
        // The entry tween scales the frame while getOutAction scales the balloon itself, so the
        // two do not write the same node's scale.
        frame->runAction(Between::tween(frame, "scale:1,alpha:0.8", "scale:0.5,alpha:0", 0.6f, 22));
    } else {
        frame->setOpacity(180);
    }

    AsyncSpriteHandler* handler = AsyncSpriteHandler::create();
    addChild(handler);
    const std::string key = friendModel->getThumbnailPathWithSuffix();
    handler->getAsync(key, THUMBNAIL_CACHE_TYPE, [this, key](const std::string& path) {
        // Looked up again instead of captured, so a frame or picture removed during the wait just
        // ends the callback.
        engine::Node* shownFrame = getChildByTag(FRAME_TAG);
        auto* shownPicture = shownFrame ? dynamic_cast<engine::Sprite*>(shownFrame->getChildByTag(PICTURE_TAG)) : nullptr;
        if (!shownPicture) return;
        // An empty path is caught before load is called; the log names the key because the path
        // may be empty.
        if (path.empty() || engine::Director::instance()->textureCache()->load(path) == nullptr) {
            platform::log(platform::Priority::Warn, "SocialProfileBalloon", "thumbnail %s did not arrive", key.c_str());
            return;
        }
        // The picture keeps the placeholder's scale.
        shownPicture->setTexture(path);
    });
    return true;
}

engine::Action* SocialProfileBalloon::getOutAction(float duration) { return Between::to(this, "scale:0", duration, 12); }

}  // namespace tovra
