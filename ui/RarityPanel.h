// RarityPanel: a row of yellow rarity stars 30 apart, from x 15 or (align 2) centred on the
// origin; animPlay pops them in one after another. Main thread only.
#pragma once

#include <vector>

#include "app/ViewBase.h"

namespace engine {
class Sprite;
}

class RarityPanel : public ViewBase {
public:
    using Align = int;
    static constexpr Align CENTER = 2;
    static constexpr float STAR_SCALE = 0.225f;
    static constexpr const char* STAR_PICTURE = "image/ui/icon_rarity.png";

    static RarityPanel* create(int count, Align align);

    using ViewBase::init;
    virtual bool init(int count, Align align);
    void animPlay();

    const std::vector<engine::Sprite*>& getStars() const { return stars; }

protected:
    RarityPanel() = default;

private:
    std::vector<engine::Sprite*> stars;  // children
};
