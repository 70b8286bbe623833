// tovra::StrengthenSequence: the pieces the strengthening dialogs share around their window:
// the item icon over the window, the closing sequence (icon and buttons out, window out, pop)
// and the success sequence (screen locked, the dialog's effect at (320, 790) above everything,
// then the closing sequence with the lock released). Stateless; main thread only.
#pragma once

#include <functional>
#include <memory>

class ItemImage;
class State;

namespace engine {
class Node;
}

namespace tovra {

class MasterItemModel;
class UserItemModel;

class StrengthenSequence {
public:
    static constexpr float ICON_X = 320.f;
    static constexpr float ICON_Y = 790.f;
    static constexpr int EFFECT_Z = 100;

    // Whether the master item has a row (an item without one has nothing to price or preview).
    static bool hasMasterRow(int masterItemId);
    // The item's master record with its level and seeds; null without an item or a row.
    static std::shared_ptr<MasterItemModel> masterOf(const std::shared_ptr<UserItemModel>& item);
    // The item's name (28 pt) centred in the window at height y.
    static void addName(engine::Node* window, const MasterItemModel& master, float y);
    // The master item's icon at (320, y), popping in to `scale`; null when it cannot be made.
    static ItemImage* addIcon(State* dialog, int masterItemId, float y, float scale);
    // Icon out and `hideButtons`, then the window out and the pop (with the pending pair).
    static void close(State* dialog, ItemImage* icon, const std::function<void()>& hideButtons);
    // Locks the screen and adds `effect` (made with `onEnd`, the callback finish() returns);
    // without an effect `onEnd` runs at once, so the lock never stays.
    static void playEffect(State* dialog, engine::Node* effect, const std::function<void()>& onEnd);
    // The effect's end: the closing sequence, the lock released before the pop.
    static std::function<void()> finish(State* dialog, ItemImage* icon, std::function<void()> hideButtons);
    // Asks for the power-stone sharing state and pushes the sharing screen over `opener` (no
    // callback) when the answer is a success with a state and `opener` is still the current
    // screen (it may have closed or been covered meanwhile); otherwise nothing further.
    static void openStoneSharing(State* opener);
};

}  // namespace tovra
