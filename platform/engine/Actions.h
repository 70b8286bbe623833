// Factories of the engine's action kinds (namespace engine::act). Each returns a new action
// handed to the release pool (run it or retain it within the frame).
//
// Timing of the composites:
//   - sequence keeps one clock. At time T every member ending at or before T has completed
//     (update(1); instants ran once) and the member holding T is at its local fraction.
//     Leftover time carries over, so chained totals fire within one frame of the exact sum.
//   - parallel lasts as long as its longest member; shorter members get the time scaled to
//     their own duration, clamped at 1.
//   - Zero-duration members complete the moment they are reached.
//   - The lists of sequence and parallel stop at the first null entry.
//   - Stopped during its own step (a call that stops it, or removes the target with cleanup),
//     a sequence still runs the zero-duration members that follow at once, in that step, and
//     starts no timed member.
//   - repeat runs the inner action n times, restarting it (instants fire once per loop);
//     repeatForever restarts with the leftover time and never completes.
// Moves, jumps and rotateBy are relative: each step adds delta × (t - t_prev), so moves in one
// parallel group add up. scaleBy is not: it heads for start scale × factor, the start taken when
// it starts, and sets the scale on each step, so of two scaleBys in one parallel group the last
// one's end wins (scale once by the product instead). moveTo/jumpTo/rotateTo/scaleTo capture
// their start values at start; rotateTo takes the shorter way (difference normalised to
// (-180, 180]).
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/engine/Action.h"
#include "platform/engine/Easing.h"
#include "platform/engine/Types.h"

namespace engine {

class FrameSequence;
class Node;

namespace act {

// Moves.
Action* moveBy(float duration, const Vec2& delta);
Action* moveTo(float duration, const Vec2& position);
// Jumps: `jumps` hops of `height` while travelling by `delta` (jumpTo: to `position`, turned
// into a delta at start). At fraction t the offset from the start is
// delta × t + (0, height × 4f(1 − f)) with f = frac(t × jumps); applied as deltas like the
// moves, so a jump stacks with a move or another jump.
Action* jumpBy(float duration, const Vec2& delta, float height, int jumps);
Action* jumpTo(float duration, const Vec2& position, float height, int jumps);

// Scale and rotation.
Action* scaleTo(float duration, float scale);
Action* scaleTo(float duration, float scaleX, float scaleY);
Action* scaleBy(float duration, float scaleX, float scaleY);
Action* rotateTo(float duration, float degrees);
Action* rotateBy(float duration, float degrees);

// Colour and opacity.
Action* fadeTo(float duration, uint8_t opacity);
Action* fadeIn(float duration);
Action* fadeOut(float duration);
Action* tintTo(float duration, const Rgb& colour);

// Progress of a ProgressBar target (percentages 0..100); progressTo starts from the bar's
// percentage at start.
Action* progressTo(float duration, float percentage);
Action* progressFromTo(float duration, float from, float to);

// Cubic Bézier paths from the start point (relative, stackable like the moves); bezierTo turns
// its points into offsets from the start position at start.
Action* bezierBy(float duration, const Vec2& control1, const Vec2& control2, const Vec2& end);
Action* bezierTo(float duration, const Vec2& control1, const Vec2& control2, const Vec2& end);

// Shows the frames of `frames` on a Sprite target: frame i of n shows from t = i/n of each
// loop; the last frame stays unless the sequence restores the original frame at the end.
// Lasts frames × delay × loops. (Implemented in DrawingActions.cpp.)
Action* playFrames(FrameSequence* frames);

// Instant actions.
Action* show();
Action* hide();
// Removes the target from its parent, with cleanup.
Action* removeNode();
// Places the target at `position` (the "place" action).
Action* setPosition(const Vec2& position);
// Runs fn exactly once, when reached.
Action* call(std::function<void()> fn);

// Composites.
Action* delay(float duration);
Action* sequence(std::initializer_list<Action*> actions);
Action* parallel(std::initializer_list<Action*> actions);
Action* sequence(const std::vector<Action*>& actions);
Action* parallel(const std::vector<Action*>& actions);
Action* repeat(Action* action, unsigned times);
Action* repeatForever(Action* action);
// Runs `action` on `node` instead of the runner's target.
Action* onTarget(Node* node, Action* action);

// Easing around any action, composites included. Without a param, the kind's default
// (elastic period 0.3, rate 1).
Action* ease(EaseKind kind, Action* action);
Action* ease(EaseKind kind, Action* action, float param);

}  // namespace act
}  // namespace engine
