// tovra::PackGemListCell: the gem product row of the pack contents list (612 x 120): its icon,
// the gem count and, when it holds free gems, the note of charged and free gems. It has no
// price and no button. Main thread only.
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

class PackGemListCell : public ViewBase {
public:
    static constexpr int CellWidth = 612;
    static constexpr int CellHeight = 120;
    enum Tag : int { TAG_ICON = 2 };

    static PackGemListCell* create(int index, const std::shared_ptr<GemModel>& gem);
    using ViewBase::init;
    virtual bool init(int index, const std::shared_ptr<GemModel>& gem);
    static std::string iconPathForGem(const std::string& productId);

    engine::Sprite* getIcon() const { return icon; }
    Number* getCount() const { return count; }
    DefaultLabel* getBonusNote() const { return bonusNote; }

protected:
    PackGemListCell() = default;

private:
    int index = 0;
    std::shared_ptr<GemModel> gem;
    engine::Sprite* icon = nullptr;  // children
    Number* count = nullptr;
    DefaultLabel* bonusNote = nullptr;
};

}  // namespace tovra
