/*
 * Builds a gem row from the shared shop row parts: a separator, the icon, the count and, where
 * there are free gems, a note on how the total splits. All of it happens once in init(), so a
 * change in the gem model needs a new cell.
 */
#include "screen/shop/PackGemListCell.h"

#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "model/GemModel.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/shop/ShopRowParts.h"
#include "ui/DefaultLabel.h"
#include "ui/Number.h"
#include "ui/WindowFactory.h"

namespace tovra {

PackGemListCell* PackGemListCell::create(int index, const std::shared_ptr<GemModel>& gem) {
    return engine::twoPhaseCreate(new PackGemListCell(), [&](PackGemListCell* c) { return c->init(index, gem); });
}

std::string PackGemListCell::iconPathForGem(const std::string& productId) { return ShopRowParts::iconPathForGem(productId); }

bool PackGemListCell::init(int rowIndex, const std::shared_ptr<GemModel>& model) {
    if (!ViewBase::init()) return false;
    index = rowIndex;
    gem = model;
    setContentSize(engine::Size(CellWidth, CellHeight));
    if (engine::Sprite* separator = WindowFactory::createLine(CellHeight)) addChild(separator);
    icon = ShopRowParts::addGemIcon(this, gem);
    count = ShopRowParts::addGemCount(this, gem, 90.f);
    // The count is the one part the cell can't do without; a missing separator or icon does not
    // stop it.
    if (count == nullptr) return false;
    // With 100 charged and 20 free gems, #1# becomes 100 and #2# becomes 20; with 0 free gems no
    // note is added.
    if (gem != nullptr && gem->getFreeGem() >= 1) {
        auto text = TemplateModel::create("(#1#+\xE3\x81\x8A\xE3\x81\xBE\xE3\x81\x91#2#)");
        text->assign("#1#", gem->getChargedGem());
        text->assign("#2#", gem->getFreeGem());
        bonusNote = ShopRowParts::addGemNote(this, text->toString(), 40.f);
    }
    return true;
}

}  // namespace tovra
