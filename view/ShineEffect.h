// ShineEffect: a shine burst that starts at creation: a growing, fading circle and, for kind 2,
// five beams with five flowers (kind 1 and others: six beams with six stars), each beam and
// particle with a random turn and life of 0.5 to 0.8 s. Every child removes itself when done,
// and the emptied effect node removes itself after the last one. Main thread only.
#pragma once

#include "platform/engine/Node.h"

class ShineEffect : public engine::Node {
public:
    static ShineEffect* create(int kind);

    using Node::init;
    virtual bool init(int kind);

    int getKind() const { return kind; }

protected:
    ShineEffect() = default;

private:
    int kind = 0;
};
