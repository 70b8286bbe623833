// tovra::SocialProfileBalloon: the speech bubble with a friend's picture and name that floats
// above a figure on the home field. Children by tag: the frame (1), inside it the picture (2)
// and the name (3). The picture starts as the placeholder and is replaced by the friend's
// thumbnail when the image cache delivers a file that loads; otherwise the placeholder stays.
// Main thread only.
#pragma once

#include <memory>

#include "app/ViewBase.h"

namespace engine {
class Action;
}

namespace tovra {

class FriendModel;

class SocialProfileBalloon : public ViewBase {
public:
    static constexpr int FRAME_TAG = 1;
    static constexpr int PICTURE_TAG = 2;
    static constexpr int NAME_TAG = 3;
    static constexpr int THUMBNAIL_CACHE_TYPE = 2;

    static SocialProfileBalloon* create(std::shared_ptr<FriendModel> friendModel, float y, bool animate);
    virtual bool init(std::shared_ptr<FriendModel> friendModel, float y, bool animate);

    // Shrinks the balloon to nothing over `duration`; the caller runs it and removes the balloon.
    engine::Action* getOutAction(float duration);

protected:
    SocialProfileBalloon() = default;
};

}  // namespace tovra
