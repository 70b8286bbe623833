// FireWorksEffect: a short fireworks show that starts at creation: after 1.0 s, `bursts`
// bursts ("image/home/common/fireworks.png", additive, at random places and turns) each pop to
// a random size with "se_fireworks" and fade; a long pause (0.5 to 0.8 s) follows bursts 0, 3,
// 6, ..., a short one (0.1 to 0.5 s) the others. 2.0 s after the last pause the callback runs
// (when set) and the effect removes itself. Main thread only.
#pragma once

#include <functional>

#include "platform/engine/Node.h"

class FireWorksEffect : public engine::Node {
public:
    static constexpr const char* PICTURE = "image/home/common/fireworks.png";

    static FireWorksEffect* create(int bursts, std::function<void()> callback);

    using Node::init;
    virtual bool init(int bursts, std::function<void()> callback);

protected:
    FireWorksEffect() = default;
};
