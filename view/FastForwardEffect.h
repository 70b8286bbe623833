// tovra::FastForwardEffect: the fast-forward ratio that figures and battle effects multiply
// their durations by (1.0 normally, 0.125 while the battle screen is held). A data-only mix-in;
// the battle phases write the ratio right after creating the figure or effect. Main thread.
#pragma once

namespace tovra {

class FastForwardEffect {
public:
    static constexpr float DEFAULT_RATIO = 1.0f;

    float getFastForwardRatio() const { return fastForwardRatio; }
    void setFastForwardRatio(float ratio) { fastForwardRatio = ratio; }

protected:
    float fastForwardRatio = DEFAULT_RATIO;
};

}  // namespace tovra
