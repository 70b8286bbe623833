/*
 * Works out whether the discounted and the assured draw of one box button can be bought, how many
 * are left and which label to show. The availability and count methods fetch the button's master
 * row and pass its limit, with the player's state, to two shared helpers that take the counter to
 * read as a member function pointer. The text methods ask the availability check first, so a label
 * is empty exactly when the draw cannot be bought.
 */
#include "model/ShopDrawButton.h"

#include <algorithm>
#include <cmath>

#include "Classes/Util/TemplateModel.h"
#include "manager/UserDataManager.h"
#include "master/MasterBoxButtonModel.h"
#include "master/MasterGameTextModel.h"
#include "model/UserBoxButtonStateModel.h"

namespace tovra {

namespace {

// May give null; both helpers below read that as no draws taken.
std::shared_ptr<UserBoxButtonStateModel> stateOf(int boxId, int buttonId, int boxType) {
    return UserDataManager::getInstance()->getUserBoxButtonState(boxId, buttonId, boxType);
}

// An offered draw: unlimited (limit 0), never drawn, or drawn fewer times than the limit.
bool canBuy(int limit, const std::shared_ptr<UserBoxButtonStateModel>& state,
            int (UserBoxButtonStateModel::*count)() const) {
    // Has to come before the comparison: with a stored state and a count of 0, 0 < 0 would refuse
    // an unlimited draw.
    if (limit == 0) return true;
    return !state || ((*state).*count)() < limit;
}

// A result of 0 can mean not offered, unlimited or used up, so only the canBuy methods tell these
// apart. A limit of 3 with 1 draw taken gives 2; with 5 taken, 3 - 5 is raised to 0.
int remaining(bool offered, int limit, const std::shared_ptr<UserBoxButtonStateModel>& state,
              int (UserBoxButtonStateModel::*count)() const) {
    if (!offered || limit < 1) return 0;
    return std::max(0, limit - (state ? ((*state).*count)() : 0));
}

}  // namespace

bool ShopDrawButton::canBuyDiscount() const {
    const auto button = MasterBoxButtonModel::create(buttonId_);
    if (!button->getDiscountable()) return false;
    return canBuy(button->getDiscountDrawLimit(), stateOf(boxId_, buttonId_, boxType_),
                  &UserBoxButtonStateModel::getDiscountDrawCount);
}

bool ShopDrawButton::canBuyAssurance() const {
    const auto button = MasterBoxButtonModel::create(buttonId_);
    if (!button->getAssurable()) return false;
    return canBuy(button->getAssuranceDrawLimit(), stateOf(boxId_, buttonId_, boxType_),
                  &UserBoxButtonStateModel::getAssuranceDrawCount);
}

int ShopDrawButton::discountDrawAvailableCount() const {
    const auto button = MasterBoxButtonModel::create(buttonId_);
    return remaining(button->getDiscountable(), button->getDiscountDrawLimit(), stateOf(boxId_, buttonId_, boxType_),
                     &UserBoxButtonStateModel::getDiscountDrawCount);
}

int ShopDrawButton::assuranceDrawAvailableCount() const {
    const auto button = MasterBoxButtonModel::create(buttonId_);
    return remaining(button->getAssurable(), button->getAssuranceDrawLimit(), stateOf(boxId_, buttonId_, boxType_),
                     &UserBoxButtonStateModel::getAssuranceDrawCount);
}

std::string ShopDrawButton::discountText() const {
    if (!canBuyDiscount()) return "";
    const auto button = MasterBoxButtonModel::create(buttonId_);
    if (button->getDiscountCost() == 0) return MasterGameTextModel::get("txt_box_discount_free");
    // A button without a positive cost shows no discount rather than dividing by it.
    int percent = 0;
    if (button->getCost() > 0) {
        // Both sides become float first, as integer division would drop the fraction. Cost 300 and
        // discounted cost 200 give a share of about 0.667, then 33.3, shown as 33.
        const float share = static_cast<float>(button->getDiscountCost()) / static_cast<float>(button->getCost());
        percent = static_cast<int>(std::lround(100.0f - share * 100.0f));
    }
    auto text = TemplateModel::create(MasterGameTextModel::get("txt_gacha_discount_label_new"));
    text->assign("#1#", percent);
    return text->toString();
}

std::string ShopDrawButton::assuranceText() const {
    if (!canBuyAssurance()) return "";
    const auto button = MasterBoxButtonModel::create(buttonId_);
    auto text = TemplateModel::create(MasterGameTextModel::get(button->getAssuranceGameTextId()));
    // This count comes from the button's master row; the method of the same name on the player's
    // state counts the draws taken.
    text->assign("#1#", button->getAssuranceDrawCount());
    return text->toString();
}

}  // namespace tovra
