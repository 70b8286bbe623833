// tovra::TutorialLoginBonusDetailDialog: the notice of today's login-bonus reward over the
// calendar: the day in "txt_login_bonus_dialog", the reward picture and, for an item (type 3),
// a ticket (6) or a recipe (11, "txt_recipe_of" with the product's name and the recipe icon left
// of it), the reward's name below. Any other type shows the picture alone, and so does a reward
// whose item, ticket or recipe row is missing (logged). A tap anywhere (event 1) closes it with
// no event. Main thread only.
#pragma once

#include <memory>

#include "app/State.h"

class Dialog;
class ExpandedSprite;
class GiftImage;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace tovra {

struct LoginBonusModelStruct;

class TutorialLoginBonusDetailDialog : public State {
public:
    static constexpr int EVENT_TAP = 1;
    static constexpr int DIALOG_TAG = 2;

    static TutorialLoginBonusDetailDialog* create(const std::shared_ptr<LoginBonusModelStruct>& day);
    using State::init;
    virtual bool init(const std::shared_ptr<LoginBonusModelStruct>& day);
    void update(float dt) override;

    Dialog* getDialog() const { return dialog_; }
    engine::Label* getDayLabel() const { return dayLabel_; }
    GiftImage* getGift() const { return gift_; }
    // The reward's name, or null when the type names none.
    engine::Label* getNameLabel() const { return nameLabel_; }
    // The recipe icon of a recipe reward, or null.
    ExpandedSprite* getRecipeIcon() const { return recipeIcon_; }

protected:
    TutorialLoginBonusDetailDialog() = default;

private:
    void addName(int rewardType, int rewardId);

    bool closing_ = false;
    Dialog* dialog_ = nullptr;  // children
    engine::Label* dayLabel_ = nullptr;
    GiftImage* gift_ = nullptr;
    engine::Label* nameLabel_ = nullptr;
    ExpandedSprite* recipeIcon_ = nullptr;
};

}  // namespace tovra
