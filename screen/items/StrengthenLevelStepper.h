// tovra::StrengthenLevelStepper: the target level stepper of the coin and power-stone
// strengthening dialogs: an up triangle (event 1, drawn upside down) over the "L%d" number over
// a down triangle (event 2), and the MAX label beside the number. The target starts at the
// item's level + 1 and stays between level + 1 and the max level. After each change the number
// pops from scale 3.9 back to 3.0; reaching the max level also makes both triangles inoperable
// for the pop and shows the MAX label after it. The parts are children of the dialog's window
// (number and label under the tags the dialog gives). Not a node: the dialog holds it as a
// member. Main thread only.
#pragma once

#include "platform/engine/Types.h"

class CommonButton;
class Number;

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace tovra {

class StrengthenLevelStepper {
public:
    static constexpr int EVENT_UP = 1;
    static constexpr int EVENT_DOWN = 2;
    static constexpr float NUMBER_SCALE = 3.f;
    static constexpr float POP_SCALE = 3.9f;
    static constexpr float POP_SECONDS = 0.2f;

    // Adds the parts to `window` around `centre`; false when a part could not be made.
    bool build(engine::Node* window, const engine::Vec2& centre, int numberTag, int maxTag, int level, int maxLevel);

    // Event 1 and event 2; the caller refreshes afterwards.
    void up();
    void down();
    // up() for event 1, down() for event 2; false (nothing moved) for any other event.
    bool step(int event);
    // The triangles' activity, the number, the pop and the MAX label.
    void refresh();

    int getTargetLevel() const { return targetLevel; }
    int getLevel() const { return level; }
    int getMaxLevel() const { return maxLevel; }
    CommonButton* getUpButton() const { return upButton; }
    CommonButton* getDownButton() const { return downButton; }
    Number* getNumber() const { return number; }
    engine::Sprite* getMaxLabel() const { return maxLabel; }

private:
    void placeMaxLabel();

    int level = 1;
    int maxLevel = 1;
    int targetLevel = 2;
    CommonButton* upButton = nullptr;  // children of the window
    CommonButton* downButton = nullptr;
    Number* number = nullptr;
    engine::Sprite* maxLabel = nullptr;
};

}  // namespace tovra
