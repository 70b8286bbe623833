// tovra::Enemy: the drawn figure of a monster: its picture (the main sprite, name "main", z 2,
// anchor bottom centre) over a shadow fitted to the picture's width (name "shadow", z 1), with a
// gentle breathing loop and the battle actions of tovra::Fighter. setMonsterId shows the
// monster's picture (the empty monster picture when it has none) at its master offset, drawn
// at (x, -y); an id without a master row is logged once and shown at (0, 0). Main thread only.
#pragma once

#include "view/Fighter.h"

namespace tovra {

class Enemy : public Fighter {
public:
    static constexpr const char* EMPTY_PICTURE = "image/monsters/empty_m.png";

    static Enemy* create();

    bool init() override;

    void setMonsterId(int monsterId);
    // Restarts the breathing loop and makes the figure fully visible.
    void runIdleAction();
    // Fits the shadow to 0.8 of the picture's scaled width (unchanged while either has no width).
    void updateShadowScale();
    // The picture at (x, -y).
    void setOffset(float x, float y);
    // Hides the picture and the shadow; runIdleAction() brings them back.
    void hide();
    // Stops the picture's actions.
    void stopAction();
    // Hiding the shadow also stops the picture's actions; showing it restarts nothing.
    void setShadowVisible(bool visible);

    engine::Action* getDeadAction(bool boss, std::function<void()> callback) override;

protected:
    Enemy() = default;
};

}  // namespace tovra
