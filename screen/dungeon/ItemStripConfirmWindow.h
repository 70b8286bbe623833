// tovra::ItemStripConfirmWindow: the window of the dungeon characters' confirmations (buyer,
// porter): a grey 612 x 340 window at (320, 458) with rules at 270 and 90, the question at
// the top left, a money counter of the total in the middle of the bottom band, and between the
// rules a horizontal strip of the items concerned. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

class CircleButton;

namespace engine {
class Node;
}
namespace vantor {
class FastScrollView;
}

namespace tovra {

class ItemHorizontalListTable;
class MoneyPanel;
class UserItemModel;

struct ItemStripConfirmWindow {
    engine::Node* window = nullptr;  // not yet added to a parent
    MoneyPanel* total = nullptr;     // in the window
    vantor::FastScrollView* scrollView = nullptr;
    ItemHorizontalListTable* strip = nullptr;

    // All null when a part could not be built. moneyType: a MoneyPanel type.
    static ItemStripConfirmWindow build(const std::string& questionKey, int moneyType, int amount,
                                        const std::vector<std::shared_ptr<UserItemModel>>& items);
    // On the dialog: `no` at (220, 150) and `yes` at (420, 150), both animating in; false
    // when either is missing.
    static bool addAnswerButtons(engine::Node* dialog, CircleButton* yes, CircleButton* no);
    // The strip's long press: the detail window of the carried item's master row.
    static void showCarriedItemDetail(int userItemId);
};

}  // namespace tovra
