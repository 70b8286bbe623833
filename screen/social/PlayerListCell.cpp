/*
 * Builds and binds two kinds of row that share a figure, a name and a new badge. initRow and
 * bindPlayer do the common part; the map row adds a floor line and, in edit mode, a remove button.
 * The fixed parts are made once and found again by tag on each binding, while the remove button is
 * made anew each time because it carries the user id of the owner shown.
 */
#include "screen/social/PlayerListCell.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "master/MasterGameTextModel.h"
#include "model/PlayerModel.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/social/PlayerListModelStruct.h"
#include "screen/social/RankingListCell.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/WindowFactory.h"
#include "view/Avatar.h"

namespace tovra {

PlayerListCell* PlayerListCell::create(const engine::Rect& clipRect) {
    return engine::twoPhaseCreate(new PlayerListCell(), [&](PlayerListCell* c) { return c->init(clipRect); });
}

bool PlayerListCell::init(const engine::Rect& clipRect) { return initRow(clipRect, 55.f); }

// rowY places the name and the badge: 55, half the row height, when the name stands alone, and 75
// in the map row, which leaves room for the floor line at 35. Parts that cannot be created are
// left out; only a failing base init fails the row.
bool PlayerListCell::initRow(const engine::Rect& clipRect, float rowY) {
    if (!ViewBase::init()) return false;
    clipRect_ = clipRect;
    setContentSize(engine::Size(612.f, HEIGHT));
    if (engine::Sprite* line = WindowFactory::createLine(0)) addChild(line);
    if (Avatar* figure = Avatar::create()) {
        figure->showShadow(false);
        // A default player fills the figure until the first binding.
        figure->setModel(PlayerModel::createWithInit(), false);
        figure->setScale(0.3f);
        figure->setPosition(56.f, 15.f);
        figure->stopAllActions();
        addChild(figure, 0, TAG_FIGURE);
    }
    if (DefaultLabel* name = DefaultLabel::create("", 32.f)) {
        name->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        name->setPosition(112.f, rowY);
        addChild(name, 0, TAG_NAME);
    }
    if (engine::Sprite* badge = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/label_new.png"))) {
        badge->setScale(0.6f);
        badge->setPosition(555.f, rowY);
        badge->setVisible(false);
        addChild(badge, 0, TAG_NEW);
    }
    return true;
}

// A null player returns before anything is touched, so the row keeps what it showed.
void PlayerListCell::bindPlayer(const std::shared_ptr<PlayerModel>& player) {
    if (!player) return;
    if (auto* figure = dynamic_cast<Avatar*>(getChildByTag(TAG_FIGURE))) {
        figure->setModel(player, true);
        figure->setState(3, false);
        // Has to follow setModel and setState, so that whatever action they start is stopped too
        // and the figure stands still.
        figure->stopAllActions();
    }
    if (auto* name = dynamic_cast<engine::Label*>(getChildByTag(TAG_NAME))) name->setString(player->getName());
    if (engine::Node* badge = getChildByTag(TAG_NEW)) badge->setVisible(!player->getIsRead());
}

void PlayerListCell::setModel(const std::shared_ptr<PlayerModel>& player) { bindPlayer(player); }

PlayerMapListCell* PlayerMapListCell::create(const engine::Rect& clipRect) {
    return engine::twoPhaseCreate(new PlayerMapListCell(), [&](PlayerMapListCell* c) { return c->init(clipRect); });
}

// Calls initRow directly and not the base init, which would put the name at 55.
bool PlayerMapListCell::init(const engine::Rect& clipRect) {
    if (!initRow(clipRect, 75.f)) return false;
    if (DefaultLabel* floor = DefaultLabel::create("", 26.f)) {
        floor->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        floor->setPosition(112.f, 35.f);
        addChild(floor, 0, TAG_FLOOR);
    }
    return true;
}

// Each number is replaced on its own: a cleared floor of 0 in a tower of 40 gives "-" and "40",
// and an unset record of -1 also gives "-".
std::string PlayerMapListCell::floorText(int maxClearedFloor, int maxHeight) {
    auto text = TemplateModel::create(MasterGameTextModel::get("txt_warpzone_other_tower"));
    text->assign("#1#", maxClearedFloor < 1 ? std::string("-") : std::to_string(maxClearedFloor));
    text->assign("#2#", maxHeight < 1 ? std::string("-") : std::to_string(maxHeight));
    return text->toString();
}

// Hides the base class's setModel, and neither is virtual, so a map row must be bound through a
// PlayerMapListCell pointer.
void PlayerMapListCell::setModel(const std::shared_ptr<PlayerListModelStruct>& row, bool editMode) {
    if (!row) return;
    bindPlayer(row->player);
    if (auto* floor = dynamic_cast<engine::Label*>(getChildByTag(TAG_FLOOR))) {
        floor->setString(floorText(row->maxClearedFloor, row->maxHeight));
        // Cleared 40 of 40 is grey, 12 of 40 is white.
        floor->setColor(row->maxHeight == row->maxClearedFloor ? ColorCode::GRAY_TEXT : ColorCode::WHITE);
    }
    // Removed before the checks below, so a row bound outside edit mode, or to an owner whose id
    // is unusable, does not keep a button for the previous owner.
    if (engine::Node* old = getChildByTag(TAG_REMOVE)) old->removeFromParent(true);
    if (!editMode || !row->player) return;
    int userId = 0;
    // The button's event carries an int, so the text id has to convert to one; otherwise the row
    // stays without a button.
    if (!RankingListCell::userIdAsInt(row->player->getId(), userId)) return;  // posts nothing for such an id
    if (CommonButton* remove =
            CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_remove.png"), EVENT_REMOVE, userId)) {
        remove->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        remove->setPosition(REMOVE_BUTTON_X, REMOVE_BUTTON_Y);
        // Limits touches to the visible list area, so a row scrolled partly out of view cannot be
        // tapped there.
        remove->setClippingArea(clipRect_);
        addChild(remove, 0, TAG_REMOVE);
    }
}

}  // namespace tovra
