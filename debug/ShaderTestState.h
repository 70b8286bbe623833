// tovra::ShaderTestState: an avatar face plain and through the mosaic program, and a gate door
// plain and cut out by the alpha-mask program, over a dark layer. The shader sources and
// pictures are assets found through the asset path lookup (a downloaded copy before the
// packaged one: a debug-build tool over checksummed assets). Its close button (event 1) pops
// it. Main thread only.
#pragma once

#include "app/State.h"

namespace engine {
class Sprite;
}

namespace tovra {

class ShaderTestState : public State {
public:
    static constexpr int EVENT_CLOSE = 1;
    static constexpr int MOSAIC_LEVEL = 10;
    enum Tag : int { TAG_MOSAIC_FACE = 11, TAG_MASKED_DOOR = 12 };

    static ShaderTestState* create();
    bool init() override;
    void update(float dt) override;
    std::string getName() const override { return "tovra::ShaderTestState"; }

protected:
    ShaderTestState() = default;
};

}  // namespace tovra
