// LevelUpEffect: the "level up" label that flies out of a strengthened item, started at
// creation: the additive "image/ui/levelup.png" (scale 0.4, in a node at scale 0.85) moves up
// by 140 (with scatter: by a random offset of up to 140 sideways and 100 to 200 up, the node
// turned toward its direction), scales to 1.0 and fades out over 0.6 s, then the label and the
// emptied effect node remove themselves. The caller only adds it to a parent. Random offsets
// come from the views' stream. Main thread only.
#pragma once

#include <string>

#include "platform/engine/Node.h"
#include "platform/engine/Types.h"

class LevelUpEffect : public engine::Node {
public:
    static constexpr float DURATION = 0.6f;
    static constexpr float LABEL_SCALE = 0.4f;
    static constexpr float NODE_SCALE = 0.85f;

    static LevelUpEffect* create(bool scatter);

    using engine::Node::init;
    virtual bool init(bool scatter);

    // The flight shared with the seed label: the picture as the node's one child at `start`,
    // moving by `by` and growing over 0.6 s (quadratic out) while it fades over `fadeSeconds`
    // (exponential in); then the label goes, and the node after it.
    static void fly(engine::Node* effect, const std::string& picture, const engine::Vec2& start, const engine::Vec2& by,
                    float fadeSeconds);

protected:
    LevelUpEffect() = default;
};
