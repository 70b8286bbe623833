/*
 * Rebuilds a row of coloured status differences from scratch on each model change. init makes only
 * an empty container, so nothing shows until setModel runs, and setModel may run again because it
 * swaps that container for a new one. Both items are reduced to their master data to check that
 * their types agree; the player then supplies the difference map, and the loop turns its non-zero
 * entries into icon and text pairs.
 */
#include "ui/AppealDiffPanel.h"

#include <cstdio>
#include <cstdlib>

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/MasterTextLookup.h"
#include "app/ColorCode.h"
#include "master/MasterItemModel.h"
#include "model/PlayerModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/LinearLayoutPanel.h"

AppealDiffPanel* AppealDiffPanel::create() { return engine::twoPhaseCreate(new AppealDiffPanel()); }

bool AppealDiffPanel::init() {
    if (!ViewBase::init()) {
        return false;
    }
    content = engine::Node::create();
    addChild(content);
    return true;
}

void AppealDiffPanel::setModel(const std::shared_ptr<tovra::UserItemModel>& item,
                               const std::shared_ptr<tovra::UserItemModel>& compared,
                               const std::shared_ptr<tovra::PlayerModel>& player) {
    using tovra::ColorCode;
    // The old container goes before the arguments are checked, so a null argument or a type
    // mismatch leaves the panel blank instead of showing the previous comparison.
    content->removeFromParent(true);
    content = engine::Node::create();
    addChild(content);
    if (!item || !compared || !player) {
        return;
    }
    auto master = tovra::MasterItemModel::create(item);
    if (master->getType() != tovra::MasterItemModel::create(compared)->getType()) {
        return;
    }
    const auto diff = player->getDiffMap(item, compared);

    engine::Sprite* arrow = engine::Sprite::create(tovra::AssetPathLookup::getAssetPath("image/ui/icon_arrow.png"));
    arrow->setScale(0.25f);
    arrow->setRotation(90.f);
    arrow->setPosition(12.f, 0.f);
    arrow->setColor(ColorCode::GRAY_TEXT);
    content->addChild(arrow);

    auto* row = tovra::LinearLayoutPanel::create();
    row->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    row->setPosition(25.f, 0.f);
    content->addChild(row);
    if (diff.empty()) {
        row->setCurrentColor(ColorCode::GRAY_TEXT);
        row->addText(tovra::MasterTextLookup::gameText("txt_same"), 20, 0.f);
        return;
    }
    bool first = true;
    for (const auto& [key, value] : diff) {
        if (value == 0) {
            continue;
        }
        // Testing a flag, not the position in the map, keeps a skipped zero from leaving a leading
        // comma.
        if (!first) {
            row->setCurrentColor(ColorCode::TEXT);
            row->addText(", ", 20, 0.f);
        }
        first = false;
        row->setCurrentColor(value > 0 ? ColorCode::STATUS_PLUS : ColorCode::STATUS_MINUS);
        engine::Sprite* icon =
            engine::Sprite::create(tovra::AssetPathLookup::getAssetPath(tovra::MasterItemModel::getStatusIconPath(key)));
        icon->setScale(0.3f);
        row->addImage(icon);
        char text[64];
        // The sign is printed as text, so the number goes in as its absolute value: 5 on "coin"
        // becomes "+5%".
        std::snprintf(text, sizeof text, "%s%d%s", value > 0 ? "+" : "\u2212", std::abs(value), key == "coin" ? "%" : "");
        row->addText(text, 20, 0.f);
    }
}
