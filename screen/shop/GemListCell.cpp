/*
 * Builds a gem offer row whose pieces come mostly from ShopRowParts. init stores the index and the
 * gem and creates the icon, the count and up to two notes once; setModel takes no data and
 * rebuilds only the price box and the tap button from what is stored. Calling setModel again
 * therefore refreshes the price but not the notes.
 */
#include "screen/shop/GemListCell.h"

#include <ctime>

#include "Classes/Util/Converter.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "master/MasterGameTextModel.h"
#include "model/GemModel.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/shop/ShopRowParts.h"
#include "ui/DefaultLabel.h"
#include "ui/Number.h"
#include "ui/ScreenButton.h"
#include "ui/WindowFactory.h"

namespace tovra {

GemListCell* GemListCell::create(int index, const std::shared_ptr<GemModel>& gem) {
    return engine::twoPhaseCreate(new GemListCell(), [&](GemListCell* c) { return c->init(index, gem); });
}

std::string GemListCell::iconPathForGem(const std::string& productId) { return ShopRowParts::iconPathForGem(productId); }

bool GemListCell::init(int rowIndex, const std::shared_ptr<GemModel>& model) {
    if (!ViewBase::init()) return false;
    index = rowIndex;
    gem = model;
    setContentSize(engine::Size(CellWidth, CellHeight));
    if (engine::Sprite* separator = WindowFactory::createLine(CellHeight)) addChild(separator);
    iconPath = ShopRowParts::gemIcon(gem);
    icon = ShopRowParts::addGemIcon(this, gem);
    count = ShopRowParts::addGemCount(this, gem, 70.f);
    // The count is required and its absence fails the whole cell; the icon is not checked.
    if (count == nullptr) return false;
    if (gem != nullptr) {
        // The bonus note and a sale note are independent, so a row can carry both.
        if (gem->getBonus() >= 1) {
            auto text = TemplateModel::create(MasterGameTextModel::get("txt_gem_list_otoku"));
            text->assign("#1#", gem->getBonus());
            bonusNote = ShopRowParts::addGemNote(this, text->toString(), 20.f);
        }
        // Mode 1 shows its note only with exactly one purchase left; with 0 or 2 left the row has
        // no sale note, as the other branch needs mode 2.
        if (gem->getDisplayMode() == 1 && gem->getLeftCount() == 1) {
            saleNote = ShopRowParts::addGemNote(this, MasterGameTextModel::get("txt_gem_list_first_sale"), 95.f);
        } else if (gem->getDisplayMode() == 2 && gem->getEndTime() != 0) {
            auto text = TemplateModel::create(MasterGameTextModel::get("txt_gem_list_sale_limited"));
            text->assign("#1#", Converter::getEventByString(static_cast<std::time_t>(gem->getEndTime())));
            text->assign("#2#", gem->getLeftCount());
            saleNote = ShopRowParts::addGemNote(this, text->toString(), 95.f);
        }
    }
    // Comes last because it reads the index and gem stored above.
    setModel();
    return true;
}

void GemListCell::setModel() {
    // The old box and button are removed first, so repeated calls do not stack duplicates under
    // the same tags.
    for (int tag : {TAG_PRICE_BOX, TAG_TAP_BUTTON}) {
        if (engine::Node* old = getChildByTag(tag)) old->removeFromParent(true);
    }
    if (engine::Node* box = ShopRowParts::priceBox(gem != nullptr ? gem->formattedPrice() : "")) {
        box->setPosition(520.f, 60.f);
        addChild(box, 1, TAG_PRICE_BOX);
    }
    // The button spans the whole cell, so a tap anywhere on the row raises EVENT_BUY with this
    // row's index.
    if (ScreenButton* tap = ShopRowParts::rowButton(ScreenButton::TOUCH_MODE_TAP, engine::Size(CellWidth, CellHeight),
                                                    EVENT_BUY, index, 0, 0)) {
        addChild(tap, 1, TAG_TAP_BUTTON);
    }
}

}  // namespace tovra
