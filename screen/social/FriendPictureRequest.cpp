#include "screen/social/FriendPictureRequest.h"

#include "platform/engine/Sprite.h"
#include "ui/AsyncSpriteHandler.h"

namespace tovra {

void FriendPictureRequest::scaleToWidth(engine::Sprite* sprite, float width) {
    if (sprite == nullptr || width <= 0.f) return;
    const float w = sprite->getContentSize().width;
    if (w > 0.f) sprite->setScale(width / w);
}

void FriendPictureRequest::cancel(engine::Node* row, int loaderTag, std::string& expected) {
    expected.clear();
    if (row == nullptr) return;
    if (engine::Node* old = row->getChildByTag(loaderTag)) old->removeFromParent(true);
}

void FriendPictureRequest::start(engine::Node* row, int loaderTag, std::string& expected, engine::Sprite* picture,
                                 const std::string& url, float width) {
    cancel(row, loaderTag, expected);
    // No address (a friend without a picture): the placeholder stays and nothing is asked.
    if (row == nullptr || picture == nullptr || url.empty()) return;
    AsyncSpriteHandler* loader = AsyncSpriteHandler::create();
    if (loader == nullptr) return;
    loader->setTag(loaderTag);
    row->addChild(loader);
    expected = url;
    // The loader is a child of the row: it and its request go with the row, so the pointers
    // stay valid whenever the answer runs.
    std::string* remembered = &expected;
    loader->getAsyncWithFileFullPath(url, CACHE_TYPE, [remembered, picture, url, width](const std::string& path) {
        if (*remembered != url || path.empty()) return;
        picture->setTexture(path);
        scaleToWidth(picture, width);
    });
}

}  // namespace tovra
