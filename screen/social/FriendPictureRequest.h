// tovra::FriendPictureRequest: how a list row loads a platform friend's picture. The row's
// loader node (an AsyncSpriteHandler kept under a tag of the row) is replaced, which cancels
// the request of the previous binding, so a row never has more than one request pending; the
// row remembers the address it asked for, and an answer is applied only while the row still
// expects that address (a recycled row bound to someone else drops a late answer).
// Main thread only.
#pragma once

#include <string>

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace tovra {

class FriendPictureRequest {
public:
    FriendPictureRequest() = delete;

    // The image cache kind of friends' pictures (kept seven days).
    static constexpr int CACHE_TYPE = 2;
    static constexpr const char* PLACEHOLDER = "image/ui/icon_thumbnail.png";

    // Asks for `url` for `picture`. `expected` is the row's remembered address; `width` > 0
    // scales the picture to that width when the file arrives, 0 keeps its scale. An empty
    // address asks for nothing.
    static void start(engine::Node* row, int loaderTag, std::string& expected, engine::Sprite* picture,
                      const std::string& url, float width);
    // Forgets the remembered address and removes the loader (cancelling its request).
    static void cancel(engine::Node* row, int loaderTag, std::string& expected);
    // Scales `sprite` so that it is `width` wide (nothing for a sprite without width).
    static void scaleToWidth(engine::Sprite* sprite, float width);
};

}  // namespace tovra
