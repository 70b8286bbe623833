// tovra::LoginBonusCell: one day of the login-bonus calendar (122 x 114): the day number, the
// reward with its amount, a green highlight for a pickup day and the received stamp, which
// animCheck() stamps on with a small animation. Main thread only.
#pragma once

#include <memory>

#include "app/ViewBase.h"
#include "platform/engine/Types.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class GiftImage;

namespace tovra {

struct LoginBonusModelStruct;

class LoginBonusCell : public ViewBase {
public:
    static constexpr int WIDTH = 122;
    static constexpr int HEIGHT = 114;

    static LoginBonusCell* create();
    bool init() override;

    // `rect` is the list's visible rectangle; the cell does not use it.
    void setModel(const std::shared_ptr<LoginBonusModelStruct>& row, const engine::Rect& rect);
    virtual std::shared_ptr<LoginBonusModelStruct> getModel() const { return model; }
    // Stamps the received mark on: fade in while shrinking from 2.5 to 0.5, then back to 1.
    void animCheck();

    engine::Sprite* getStamp() const { return stamp; }
    engine::Sprite* getPickup() const { return pickup; }
    engine::Label* getDayLabel() const { return dayLabel; }
    engine::Label* getAmountLabel() const { return amountLabel; }
    GiftImage* getGift() const { return gift; }

protected:
    LoginBonusCell() = default;

private:
    std::shared_ptr<LoginBonusModelStruct> model;
    engine::Sprite* stamp = nullptr;  // children
    engine::Sprite* pickup = nullptr;
    engine::Label* dayLabel = nullptr;
    engine::Label* amountLabel = nullptr;
    GiftImage* gift = nullptr;
};

}  // namespace tovra
