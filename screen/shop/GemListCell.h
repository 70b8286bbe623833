// tovra::GemListCell: a gem product row of the gem purchase list (612 x 120): its icon, the gem
// count, the bonus note, a first-sale or limited-time note and the price box; a tap anywhere on
// the row posts 601 with the row index. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "app/ViewBase.h"

class Number;

namespace engine {
class Sprite;
}

namespace tovra {

class DefaultLabel;
class GemModel;

class GemListCell : public ViewBase {
public:
    static constexpr int CellWidth = 612;
    static constexpr int CellHeight = 120;
    static constexpr int EVENT_BUY = 601;
    enum Tag : int { TAG_ICON = 2, TAG_PRICE_BOX = 4, TAG_TAP_BUTTON = 5 };

    static GemListCell* create(int index, const std::shared_ptr<GemModel>& gem);
    using ViewBase::init;
    virtual bool init(int index, const std::shared_ptr<GemModel>& gem);
    static std::string iconPathForGem(const std::string& productId);
    // Rebuilds the price box and the tap button.
    void setModel();

    int getIndex() const { return index; }
    engine::Sprite* getIcon() const { return icon; }
    const std::string& getIconPath() const { return iconPath; }
    Number* getCount() const { return count; }
    DefaultLabel* getBonusNote() const { return bonusNote; }
    DefaultLabel* getSaleNote() const { return saleNote; }

protected:
    GemListCell() = default;

private:
    int index = 0;
    std::shared_ptr<GemModel> gem;
    engine::Sprite* icon = nullptr;  // children
    std::string iconPath;
    Number* count = nullptr;
    DefaultLabel* bonusNote = nullptr;
    DefaultLabel* saleNote = nullptr;
};

}  // namespace tovra
