// tovra::LuckyBoxResultCell: one item of a lucky box draw in the result grid (612 x 152
// content, 152 wide in its column): the item's icon, its rarity stars (none for special
// items), the "new" label for an item new to the item book, sparkles from rarity 4, and a
// 152 x 152 tap area posting event 2 with the record's index (not swallowing, so the grid
// still scrolls). Main thread only.
#pragma once

#include <memory>

#include "app/ViewBase.h"
#include "platform/engine/Types.h"

class ItemImage;
class RarityPanel;
class TwinkleEffect;

namespace engine {
class Sprite;
}  // namespace engine

namespace tovra {

class ScreenButton;
struct LuckyBoxResultStruct;

class LuckyBoxResultCell : public ViewBase {
public:
    static constexpr int WIDTH = 152;
    static constexpr int HEIGHT = 152;
    static constexpr int EVENT_ITEM = 2;

    static LuckyBoxResultCell* create();
    bool init() override;
    virtual std::shared_ptr<LuckyBoxResultStruct> getModel() const { return model; }
    void setModel(const std::shared_ptr<LuckyBoxResultStruct>& record, int index, const engine::Rect& rect);

    RarityPanel* getRarity() const { return rarity; }
    engine::Sprite* getNewLabel() const { return newLabel; }
    TwinkleEffect* getSparkles() const { return sparkles; }
    ScreenButton* getTapArea() const { return tapArea; }

protected:
    LuckyBoxResultCell() = default;

private:
    std::shared_ptr<LuckyBoxResultStruct> model;
    ItemImage* icon = nullptr;  // children
    RarityPanel* rarity = nullptr;
    engine::Sprite* newLabel = nullptr;
    TwinkleEffect* sparkles = nullptr;
    ScreenButton* tapArea = nullptr;
};

}  // namespace tovra
