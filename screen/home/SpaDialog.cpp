/*
 * Adds a stamina icon and a name label to the window that MessageDialog::init() prepares. Both are
 * optional decoration, while a failed base init or a null window fails the dialog.
 */
#include "screen/home/SpaDialog.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/DefaultLabel.h"

namespace tovra {

SpaDialog* SpaDialog::create() { return engine::twoPhaseCreate(new SpaDialog()); }

bool SpaDialog::init() {
    // The leading line break moves the message down one line, clear of the icon and name placed
    // above it.
    const std::string text = "\n" + MasterGameTextModel::get("txt_stamina_spa_dialog");
    if (!MessageDialog::init(text, false,
                             engine::Size(float(DIALOG_DEFAULT_WIDTH), float(DIALOG_DEFAULT_HEIGHT)),
                             GRAVITY_UPPER)) {
        return false;
    }
    // Asked for only after the base init has succeeded, since both decorations become children of
    // this window.
    engine::Node* window = getWindow();
    if (window == nullptr) {
        return false;
    }
    icon = engine::Sprite::create(AssetPathLookup::getAssetPath(ICON_PATH));
    if (icon != nullptr) {
        icon->setScale(0.55f);
        icon->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        icon->setColor(ColorCode::STAMINA_ON);
        // Both parts are anchored at their left middle on y 100, so they form one row: the icon
        // starts at x -276 and the name 38 further right, at -238.
        icon->setPosition(-276.f, 100.f);
        window->addChild(icon);
    }
    nameLabel = DefaultLabel::create(MasterGameTextModel::get("txt_stamina_spa_name"), 30.f);
    if (nameLabel != nullptr) {
        nameLabel->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        nameLabel->setColor(ColorCode::STAMINA_ON);
        nameLabel->setPosition(-238.f, 100.f);
        window->addChild(nameLabel);
    }
    return true;
}

}  // namespace tovra
