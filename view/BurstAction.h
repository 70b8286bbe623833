// tovra::BurstAction: the play action shared by the death burst and the guardian arrival, both
// on "image/effect/fx3.png" (6 rows of 4 cells, read row by row): show the sprite, an optional
// sound, the first 5 cells `repeats` times (1/60 s a cell for up to 2 repeats, 0.05 s beyond),
// the callback, then the other 19 cells at 1/60 s while the sprite scales to 2.0 in 0.3 s, and
// the sprite's removal. Without a callback the action ends after the loops: no finale, no
// removal, the last loop cell stays. Main thread only.
#pragma once

#include <string>

namespace engine {
class Action;
class Sprite;
}  // namespace engine

namespace tovra {

class BurstAction {
public:
    static constexpr const char* SHEET = "image/effect/fx3.png";
    static constexpr int COLUMNS = 4;
    static constexpr int ROWS = 6;
    static constexpr int LOOP_CELLS = 5;

    BurstAction() = delete;

    // Targeted at the sprite. An empty sound name plays nothing.
    static engine::Action* create(engine::Sprite* sprite, int repeats, const std::string& sound, float gain,
                                  engine::Action* callback);
    // The burst sprite: cell (0, 0) of the sheet, additive, hidden.
    static engine::Sprite* createSprite();
};

}  // namespace tovra
