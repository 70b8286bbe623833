// tovra::GuardianBoxResultCell: one guardian of a summon's result grid (612 x 152 content, 152
// wide in its column): the figure in stand-by, its rarity stars, sparkles from rarity 4 and a
// 152 x 152 tap area posting event 2 with the guardian id as an integer (not swallowing, so
// the grid still scrolls). Built from the guardian's current data on every setModel. Main
// thread only.
#pragma once

#include <string>

#include "app/ViewBase.h"
#include "platform/engine/Types.h"

class RarityPanel;
class TwinkleEffect;

namespace tovra {

class Avatar;
class ScreenButton;

class GuardianBoxResultCell : public ViewBase {
public:
    static constexpr int WIDTH = 152;
    static constexpr int HEIGHT = 152;
    static constexpr int EVENT_GUARDIAN = 2;

    static GuardianBoxResultCell* create();
    // The integer a tap on the guardian posts: its decimal id, saturated beyond an int.
    static int eventValueOf(const std::string& guardianId);
    bool init() override;
    // `rect`: the grid's visible rectangle, outside which the tap area ignores touches.
    void setModel(const std::string& guardianId, const engine::Rect& rect);

    Avatar* getFigure() const { return figure; }
    RarityPanel* getRarity() const { return rarity; }
    TwinkleEffect* getSparkles() const { return sparkles; }
    ScreenButton* getTapArea() const { return tapArea; }

protected:
    GuardianBoxResultCell() = default;

private:
    Avatar* figure = nullptr;  // children
    RarityPanel* rarity = nullptr;
    TwinkleEffect* sparkles = nullptr;
    ScreenButton* tapArea = nullptr;
};

}  // namespace tovra
