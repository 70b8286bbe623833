/*
 * Draws a small grey table by placing children at fixed offsets from the origin, with rows going
 * down as negative y. It all happens once in init, which create runs with the item. The number of
 * appeal values fixes the frame height first, and the loop then puts its rows on the same 35-unit
 * pitch as the frame lines.
 */
#include "ui/AppealGridPanel.h"

#include <string>

#include "Classes/Util/AssetPathLookup.h"
#include "master/MasterItemModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/AppealPanel.h"
#include "ui/DefaultLabel.h"
#include "ui/FrameBox.h"
#include "ui/RarityPanel.h"

namespace {

engine::Sprite* greyIcon(const std::string& name, float scale, float x, float y) {
    engine::Sprite* icon = engine::Sprite::create(tovra::AssetPathLookup::getAssetPath(name));
    icon->setColor(AppealPanel::GREY);
    icon->setScale(scale);
    icon->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    icon->setPosition(x, y);
    return icon;
}

tovra::DefaultLabel* greyLabel(const std::string& text, const engine::Vec2& anchor, float x, float y) {
    auto* label = tovra::DefaultLabel::create(text, 24.f);
    label->setColor(AppealPanel::GREY);
    label->setAnchorPoint(anchor);
    label->setPosition(x, y);
    return label;
}

}  // namespace

AppealGridPanel* AppealGridPanel::create(const std::shared_ptr<tovra::UserItemModel>& item) {
    return engine::twoPhaseCreate(new AppealGridPanel(), [&](AppealGridPanel* p) { return p->init(item); });
}

bool AppealGridPanel::init(const std::shared_ptr<tovra::UserItemModel>& item) {
    // A null item fails init before any model is made from it.
    if (!ViewBase::init() || !item) {
        return false;
    }
    auto master = tovra::MasterItemModel::create(item);
    const auto values = master->getAppealVaueMap();
    const bool twoRows = values.size() >= 2;
    const int h = twoRows ? 105 : 70;
    FrameBox* frame = FrameBox::create(engine::Size(280.f, float(h)));
    if (frame == nullptr) {
        return false;
    }
    // The half is an integer division: a height of 105 puts the frame at y -52, and 70 puts it at
    // -35.
    frame->setPosition(140.f, -float(h / 2));
    frame->addLine(35);
    if (twoRows) {
        frame->addLine(70);
    }
    frame->addVerticalLine(40, h);
    frame->addVerticalLine(190, h - 35);
    addChild(frame);

    addChild(greyIcon("image/ui/icon_star_monochrome.png", 0.4f, 8.f, -17.f));
    RarityPanel* stars = RarityPanel::create(master->getRarity(), 1);
    stars->setPosition(50.f, -18.f);
    stars->setScale(0.8f);
    stars->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    stars->setVisible(!tovra::MasterItemModel::isSpecialItem(master->getId()));
    addChild(stars);

    int i = 1;
    for (const auto& [key, value] : values) {
        // The frame is sized for two value rows at most, so further map entries are dropped.
        if (i > 2) {
            break;
        }
        // i = 1 gives -53 and i = 2 gives -88; the star row takes the place of row 0 at about -18,
        // which is why i starts at 1.
        const float y = -35.f * float(i) - 18.f;
        addChild(greyIcon(tovra::MasterItemModel::getStatusIconPath(key), 0.4f, 8.f, y));
        addChild(greyLabel(value, engine::Vec2(0.f, 0.5f), 50.f, y));
        const int seeds = item->getTaneCount(key);
        // Without seeds the right-hand cell stays empty. The count is anchored by its right edge
        // at x 270, so longer numbers grow towards the icon.
        if (seeds > 0) {
            addChild(greyIcon("image/ui/icon_seed_monochrome.png", 0.5f, 195.f, -35.f * float(i) - 16.f));
            addChild(greyLabel(std::to_string(seeds), engine::Vec2(1.f, 0.5f), 270.f, y));
        }
        ++i;
    }
    return true;
}
