// StatusIcon: the icon of one of the six statuses (0 hp, 1 attack, 2 defense, 3 speed, 4 luck,
// 5 coin), grey-white when enabled and dark when not, at scale 0.425 for size 0. A type outside
// 0..5 has no picture: an empty path and no sprite. Main thread only.
#pragma once

#include <string>

#include "app/ViewBase.h"

namespace engine {
class Sprite;
}

class StatusIcon : public ViewBase {
public:
    using Type = int;
    using Size = int;
    static constexpr float SMALL_SCALE = 0.425f;

    static StatusIcon* create(Type type, Size size, bool enabled);
    // The resolved path of the type's picture; empty outside 0..5.
    static std::string getPath(Type type);

    using ViewBase::init;
    virtual bool init(Type type, Size size, bool enabled);

    engine::Sprite* getSprite() const { return sprite; }

protected:
    StatusIcon() = default;

private:
    engine::Sprite* sprite = nullptr;  // child, when the type has a picture
};
