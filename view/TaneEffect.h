// TaneEffect: the seed label of a strengthening, started at creation: the additive
// "image/ui/fx_seed.png" grows and fades (0.3 s) in place, or with scatter flies in from a
// random point to the centre with the node turned along its path; then the label and the
// emptied effect node remove themselves (the flight of LevelUpEffect). Main thread only.
#pragma once

#include "platform/engine/Node.h"

class TaneEffect : public engine::Node {
public:
    static constexpr float FADE_SECONDS = 0.3f;

    static TaneEffect* create(bool scatter);

    using engine::Node::init;
    virtual bool init(bool scatter);

protected:
    TaneEffect() = default;
};
