// tovra::ShopRowParts: what the gem, pack and shop rows share: the white price box, the
// invisible row button (tap and long press, collider following the row, not swallowing so the
// list still scrolls), a good's name with its amount, the icon of a gem product by its store
// id, and the two separators of a 150-high good row. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Types.h"

class AppealPanel;
class ItemImage;
class Number;
class RarityPanel;
class WeaponTypeIcon;

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace tovra {

class DefaultLabel;
class GemModel;
class MasterItemModel;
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
    // The product's icon (tag 2, 0.7 scale at (65, 60)) and its gem count (left aligned at
    // (160, countY)) on a gem row.
    static engine::Sprite* addGemIcon(engine::Node* row, const std::shared_ptr<GemModel>& gem);
    static Number* addGemCount(engine::Node* row, const std::shared_ptr<GemModel>& gem, float countY);
    // A 24-point note of a gem row in the bonus colour, 200 x 40 from (160, y).
    static DefaultLabel* addGemNote(engine::Node* row, const std::string& text, float y);

    // The fixed parts of an item row: the icon of the placeholder item (4x at (64, 80)), the
    // white name label (left middle at (130, 120)) and the status appeal (at (130, 105)); false
    // when one cannot be made.
    static bool addItemParts(engine::Node* row, int placeholderItemId, float nameSize, ItemImage*& icon,
                             DefaultLabel*& name, AppealPanel*& appeal);
    // The marks of an item row: the skill mark (a skill, else an unskilled mark for a blood
    // attack or a condition defense, else none), the rarity stars replacing `rarity` (hidden
    // for special items), and the kind icon replacing `kindIcon` (when the item type shows one,
    // or always) with the name moved right of it.
    static void showSkillMark(engine::Sprite* mark, const MasterItemModel& item);
    static RarityPanel* replaceRarity(engine::Node* row, RarityPanel* rarity, const MasterItemModel& item);
    static WeaponTypeIcon* replaceKindIcon(engine::Node* row, WeaponTypeIcon* kindIcon, const MasterItemModel& item,
                                           engine::Node* name, bool always);
    // Separators along the bottom and the top edge of a row of that height.
    static void addSeparators(engine::Node* row, int height);
};

}  // namespace tovra
