// tovra::AttackEffect: the hit sparks of a weapon. One hit plays the five cells of a random row
// of the kind's single sheet after its sound; a combo plays, per hit i, the sound and the cells
// of row i of the kind's combo sheet, then row 5 without sound. Frames last ratio / 30 s.
// Children: the sheet sprite (tag 1, additive). play() runs everything on the sprite and then
// removes the effect, with or without a callback. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "master/EquipType.h"
#include "platform/engine/RefCounted.h"
#include "view/Effect.h"
#include "view/FastForwardEffect.h"

namespace engine {
class Sprite;
}

namespace tovra {

class AttackEffect : public Effect, public FastForwardEffect {
public:
    static constexpr int WIDTH = 170;
    static constexpr int SPRITE_TAG = 1;
    static constexpr float SINGLE_ATTACK_SCALE = 2.0f;
    static constexpr float COMBO_ATTACK_SCALE = 2.4f;
    static constexpr float SOUND_GAIN = 0.4f;
    static constexpr int CELLS_PER_ROW = 5;
    static constexpr int COMBO_CLOSE_ROW = 5;

    static AttackEffect* create(EquipType type, int hits, float ratio, bool skill);

    using Effect::play;
    void play(engine::Action* callback) override;
    virtual bool init(EquipType type, int hits, float ratio, bool skill);

    int getStripRow() const { return stripRow; }
    const std::string& getSheetPath() const { return sheetPath; }

protected:
    AttackEffect() = default;

private:
    int stripRow = 0;
    int hitCount = 0;
    EquipType equipType = EQUIP_TYPE_NONE;
    std::string sheetPath;
    std::vector<engine::RefPtr<engine::Action>> actions;
    engine::Sprite* sprite = nullptr;  // child
};

}  // namespace tovra
