// tovra::ShopItemListRowParts: what the four shop item rows share: the price tab with its
// currency icon, the "check" tab of the draw rows, the row button that covers a row (tap, and
// long press when asked), the 28-point header above a row's item area, and the header texts of
// an offer ("limited until" and "daily"). Main thread only.
#pragma once

#include <string>

#include "platform/engine/Types.h"

namespace engine {
class Node;
}  // namespace engine

namespace tovra {

class DefaultLabel;
class ScreenButton;
class ShopItemModel;

class ShopItemListRowParts {
public:
    ShopItemListRowParts() = delete;

    static constexpr float ROW_WIDTH = 610.f;

    // The currency icon of a payment type: 1 gems, 2 ranking points, 3 gacha points, 4 dungeon
    // coins; any other value gives the gem icon.
    static std::string currencyIcon(int paymentType);
    // The tab at the lower right of a row holding the currency icon and the price with
    // thousands separators: 160 wide for gems, 205 for the other currencies. Replaces `slot`.
    static engine::Node* setPriceTab(engine::Node* row, engine::Node*& slot, int price, int paymentType);
    // The small tab labelled "txt_shop_check" at the lower right. Replaces `slot`.
    static engine::Node* setCheckTab(engine::Node* row, engine::Node*& slot);
    // A button over the whole item area (ROW_WIDTH x height) posting (event, value) on a tap and
    // (longPressEvent, value) on a long press; long press 0 makes it tap only. Its collider
    // follows the row, touches outside `clip` are ignored and it never swallows, so the list
    // still scrolls. Replaces `slot`.
    static ScreenButton* setRowButton(engine::Node* row, engine::Node*& slot, const engine::Rect& clip, float height,
                                      int event, int longPressEvent, int value);
    // A 28-point label left-aligned in the band from `bandBottom` to `bandBottom + bandHeight`;
    // replaces `slot`.
    static DefaultLabel* setHeader(engine::Node* row, DefaultLabel*& slot, const std::string& text, float bandBottom,
                                   float bandHeight);

    // "txt_limited" with the end time (decimal Unix seconds) in the dated format.
    static std::string limitedText(const std::string& endTime);
    // Whether an offer row carries a header band: an end time, or a weekday mask from 1 to 126.
    static bool hasHeaderBand(const ShopItemModel& offer);
    // The header of an offer: "limited" for an end time with every weekday (127), else, when
    // `daily` and the mask is from 1 to 126, "txt_daily_item"; else "".
    static std::string offerHeader(const ShopItemModel& offer, bool daily);
};

}  // namespace tovra
