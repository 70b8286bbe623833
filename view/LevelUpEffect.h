// LevelUpEffect: the "level up" label that flies out of a strengthened item: an additive
// "image/ui/levelup.png" that moves up (with scatter: by a random offset sideways and 100 to
// 200 up, turned toward its direction), scales up and fades out over 0.6 s, then removes the
// effect. The caller only adds it to a parent. Main thread only.
#pragma once

#include "platform/engine/Node.h"

class LevelUpEffect : public engine::Node {
public:
    static constexpr float DURATION = 0.6f;

    static LevelUpEffect* create(bool scatter);

    using engine::Node::init;
    virtual bool init(bool scatter);

protected:
    LevelUpEffect() = default;
};
