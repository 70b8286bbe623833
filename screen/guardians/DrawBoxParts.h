// tovra::DrawBoxParts: what the two draw screens (guardian summon, lucky box) share: a draw
// button's price and captions from its box's per-button state, the ticket window counting the
// first button's lottery tickets before and after a draw, the banner frame (ropes and
// background) and the banner string's pull that lowers the banner. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "master/MasterBoxButtonModel.h"
#include "ui/GachaButton.h"

class Button;
class Dialog;
class Number;
class State;

namespace vantor {
class FastScrollView;
}

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace tovra {

class MoneyPanel;
class Window;

class DrawBoxParts {
public:
    DrawBoxParts() = delete;

    static constexpr int PAY_GEMS = 1;
    static constexpr int PAY_LOTTERY = 2;

    // The button's record, or none for an id below 1.
    static std::shared_ptr<MasterBoxButtonModel> button(int boxButtonId) {
        return boxButtonId >= 1 ? MasterBoxButtonModel::create(boxButtonId) : nullptr;
    }
    static int payingMethod(const std::shared_ptr<MasterBoxButtonModel>& record) {
        return record != nullptr ? static_cast<int>(record->getPayingMethod()) : 0;
    }
    // The price (the discount cost while the discounted draw is available), the assurance and
    // discount captions when available, and the remaining count (assured draws, else
    // discounted ones, else 0) of the draw button of `boxButtonId`.
    template <class Box>
    static void showButton(GachaButton* draw, const Box& box, int boxButtonId) {
        const auto record = button(boxButtonId);
        if (draw == nullptr || record == nullptr) return;
        const bool discount = box.getCanBuyDiscount(boxButtonId);
        const bool assurance = box.getCanBuyAssurance(boxButtonId);
        draw->setGem(discount ? record->getDiscountCost() : record->getCost());
        draw->setAssuranceText(assurance ? box.getAssuranceText(boxButtonId) : "");
        draw->setDiscountText(discount ? box.getDiscountText(boxButtonId) : "");
        const int assured = box.getAssuranceDrawAvailableCount(boxButtonId);
        const int discounted = box.getDiscountDrawAvailableCount(boxButtonId);
        draw->setDrawCount(assured >= 1 ? assured : (discounted >= 1 ? discounted : 0));
    }
    // The cost a draw with the button takes now.
    template <class Box>
    static int cost(const Box& box, int boxButtonId) {
        const auto record = button(boxButtonId);
        if (record == nullptr) return 0;
        return box.getCanBuyDiscount(boxButtonId) ? record->getDiscountCost() : record->getCost();
    }

    struct TicketWindow {
        Dialog* window = nullptr;
        MoneyPanel* counter = nullptr;
        Number* after = nullptr;
        std::string afterText;
        bool afterRed = false;
    };
    // The 600 x 200 window with "txt_lottery_dialog" (the box's name for #1#), the ticket
    // counter, the arrow and the after-draw number, at (0, -25) in `parent`. False when a part
    // cannot be made.
    static bool buildTicketWindow(engine::Node* parent, const std::string& boxName, TicketWindow& out);
    // Shows the owned count of the button's ticket and that count minus its cost (red below
    // 0); true when the difference is below 0.
    static bool showTickets(TicketWindow& window, const std::shared_ptr<MasterBoxButtonModel>& first);

    // The two ropes and the background of the banner in `bannerNode`; the background.
    static engine::Sprite* addBannerFrame(engine::Node* bannerNode);
    // The string's pull: down to 260, then the banner node down to 0 while the string goes
    // back up to 700.
    static void pullString(engine::Node* string, engine::Node* bannerNode);

    // Buttons become operable or not (other nodes are left alone).
    static void setOperable(engine::Node* node, bool operable);
    // Withdraws the choice of a draw (false) or brings it back (true): the draw buttons and the
    // close button animate out or in and stop or start taking taps; the ticket window, when
    // there is one, shrinks away or grows back.
    static void showChoice(GachaButton* one, GachaButton* two, Button* close, engine::Node* ticketWindow, bool shown);
    // A result grid's close: "se_close", the out-animation and the pop, once.
    static void closeList(State* state, bool& closing);

    // The frame of a draw's result grid on `state`: the full-screen window at (320, 455) with
    // its separator at 776, the close button with border (event 1), the title text of
    // `titleKey`, and an empty 608 x 680 scroll view at (1, 96). Fills `window` and `view`
    // and answers the view's rectangle on the scene (the cells' clipping area); false when a
    // part cannot be made.
    static bool buildResultWindow(State* state, const std::string& titleKey, Window*& window,
                                  vantor::FastScrollView*& view, engine::Rect& clip);
};

}  // namespace tovra
