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
    icon = engine::Sprite::create(ShopRowParts::gemIcon(gem));
    icon->setScale(0.7f);
    icon->setPosition(65.f, 60.f);
    addChild(icon, 0, TAG_ICON);
    count = Number::create();
    if (count == nullptr) return false;
    count->setAlign(0);
    count->setNumber(gem != nullptr ? gem->getGemCount() : 0);
    count->setPosition(160.f, 90.f);
    addChild(count);
    if (gem != nullptr && gem->getFreeGem() >= 1) {
        auto text = TemplateModel::create("(#1#+\xE3\x81\x8A\xE3\x81\xBE\xE3\x81\x91#2#)");
        text->assign("#1#", gem->getChargedGem());
        text->assign("#2#", gem->getFreeGem());
        bonusNote = DefaultLabel::create(text->toString(), 24.f);
        bonusNote->setDimensions(200.f, 40.f);
        bonusNote->setAlignment(engine::TextHAlignment::Left, engine::TextVAlignment::Center);
        bonusNote->setColor(ColorCode::BONUS_GEM_TEXT);
        bonusNote->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        bonusNote->setPosition(160.f, 40.f);
        addChild(bonusNote);
    }
    return true;
}

}  // namespace tovra
