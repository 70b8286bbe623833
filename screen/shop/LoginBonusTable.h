// tovra::LoginBonusTable: the login-bonus calendar, five days to a row, one LoginBonusCell
// per day; cells are never recycled (each placement builds a new one). checkAt(day) stamps
// the received mark on every drawn cell of that day. Main thread only.
#pragma once

#include <memory>

#include "screen/shop/LoginBonusModelStruct.h"
#include "ui/GridViewLayer.h"

namespace tovra {

class LoginBonusTable : public vantor::GridViewLayer<std::shared_ptr<LoginBonusModelStruct>> {
public:
    static constexpr int COLUMNS = 5;

    // `rect`: the scroll view's visible rectangle in world coordinates.
    static LoginBonusTable* create(const engine::Rect& rect);
    using vantor::GridViewLayer<std::shared_ptr<LoginBonusModelStruct>>::init;
    virtual bool init(const engine::Rect& rect);

    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemWidth() override;
    float getItemHeight(int row) override;
    int getColumnCount() override;

    void checkAt(int day);
    const engine::Rect& getRect() const { return rect; }

protected:
    LoginBonusTable() = default;

private:
    engine::Rect rect;
};

}  // namespace tovra
