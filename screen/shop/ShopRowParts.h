// tovra::ShopRowParts: what the gem, pack and shop rows share: the white price box, the
// invisible row button (tap and long press, collider following the row, not swallowing so the
// list still scrolls), a good's name with its amount, the icon of a gem product by its store
// id, and the two separators of a 150-high good row. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Types.h"

namespace engine {
class Node;
}

namespace tovra {

class GemModel;
class ScreenButton;

class ShopRowParts {
public:
    ShopRowParts() = delete;

    // A 150 x 60 white box with the price in 28 points.
    static engine::Node* priceBox(const std::string& price);
    // An invisible button over a row of `size` in the touch mode; event 0 posts nothing.
    static ScreenButton* rowButton(int touchMode, const engine::Size& size, int event, int param, int longPressEvent,
                                   int longPressParam);
    // Replaces the row's long-press button held in `slot`: a tap posts nothing, a long press
    // (event, value); touches outside `clip` are ignored.
    static ScreenButton* setLongPressButton(engine::Node* row, engine::Node*& slot, const engine::Rect& clip,
                                            const engine::Size& size, int longPressEvent, int value);
    // The name, followed by " × " and the amount from 2 on.
    static std::string nameWithAmount(const std::string& name, int amount);
    // The icon picture of a store product id ("image/ui/gem1.png" for an unknown id).
    static std::string iconPathForGem(const std::string& productId);
    // The product's own picture when it names one, else the icon of its id; resolved as an asset.
    static std::string gemIcon(const std::shared_ptr<GemModel>& gem);
    // Separators along the bottom and the top edge of a row of that height.
    static void addSeparators(engine::Node* row, int height);
};

}  // namespace tovra
