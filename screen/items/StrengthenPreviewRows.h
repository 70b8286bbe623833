// tovra::StrengthenPreviewRows: the status rows of the coin, power-stone and item fusion
// dialogs: per key of the item's appeal map as it is now, in key order, one row of the status
// icon, the current text, " → " and, in the plus colour, the value the preview model gives.
// Rows start at x 18 and go down 30 px from the top height; every rebuild removes the
// previous rows first. The fusion form shows the arrow and new value only while materials are
// chosen, and ends each row with the seed icon (and, on the two seed rows, the seed count
// after, in the plus colour when it changed). Main thread only.
#pragma once

#include <array>
#include <memory>
#include <string>

namespace engine {
class Node;
}

namespace tovra {

class MasterItemModel;
class UserItemModel;

class StrengthenPreviewRows {
public:
    static constexpr float ROW_X = 18.f;
    static constexpr float ROW_STEP = 30.f;
    static constexpr int FONT_SIZE = 24;

    // The seed column of the fusion form.
    struct Seeds {
        bool showChange = true;
        int before[2] = {0, 0};
        int after[2] = {0, 0};
    };

    // The item's two seed statuses: the first two keys of its appeal map ("" for a missing one).
    static std::array<std::string, 2> seedKeys(const MasterItemModel& master);
    // The item's master record with a copy of its seeds in which the two seed statuses hold
    // `counts` (at most 100 each); the item's own seed set is left as it is.
    static std::shared_ptr<MasterItemModel> seededPreview(const UserItemModel& item,
                                                          const std::array<std::string, 2>& keys,
                                                          const int (&counts)[2]);

    static void rebuild(engine::Node* node, float top, const MasterItemModel& current,
                        const MasterItemModel& preview);
    // The rows of the levelled dialogs: the preview is the master item at `level` with the
    // item's own seeds.
    static void rebuildAtLevel(engine::Node* node, float top, const MasterItemModel& current,
                               const UserItemModel& item, int level);
    static void rebuild(engine::Node* node, float top, const MasterItemModel& current, const MasterItemModel& preview,
                        const Seeds& seeds);

private:
    static void build(engine::Node* node, float top, const MasterItemModel& current, const MasterItemModel& preview,
                      const Seeds* seeds);
};

}  // namespace tovra
