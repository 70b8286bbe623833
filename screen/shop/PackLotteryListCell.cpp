/*
 * Builds a pack row for a lottery ticket, which offers nothing to press. init sets only the size
 * and the separators, and setModel adds the name and the icon. The clip and index parameters are
 * unused here and keep the calls in line with the other good cells.
 */
#include "screen/shop/PackLotteryListCell.h"

#include "Classes/Util/AssetPathLookup.h"
#include "master/MasterItemModel.h"
#include "master/MasterLotteryTicketModel.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/shop/ShopRowParts.h"
#include "ui/DefaultLabel.h"
#include "ui/Window.h"

namespace tovra {

PackLotteryListCell* PackLotteryListCell::create(const engine::Rect& clip) {
    return engine::twoPhaseCreate(new PackLotteryListCell(), [&](PackLotteryListCell* c) { return c->init(clip); });
}

bool PackLotteryListCell::init(const engine::Rect& clip) {
    (void)clip;  // no button to clip
    if (!ViewBase::init()) return false;
    setContentSize(engine::Size(Window::DEFAULT_WINDOW_WIDTH, HEIGHT));
    ShopRowParts::addSeparators(this, HEIGHT);
    return true;
}

void PackLotteryListCell::setModel(const std::shared_ptr<MasterLotteryTicketModel>& ticket, int amount, int index) {
    (void)index;
    // Without a ticket the row stays as init left it, with nothing but its separators.
    if (ticket == nullptr) return;
    if (nameLabel != nullptr) nameLabel->removeFromParent(true);
    // A ticket's shown name is that of the item it refers to, so it is looked up through the item
    // id, not the ticket's own id.
    nameLabel = DefaultLabel::create(ShopRowParts::nameWithAmount(MasterItemModel::create(ticket->getItemId())->getName(), amount),
                                     30.f);
    nameLabel->setAlignment(engine::TextHAlignment::Left, engine::TextVAlignment::Center);
    nameLabel->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    nameLabel->setPosition(130.f, 80.f);
    addChild(nameLabel);
    engine::Sprite* icon = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/lottery_icon.png"));
    icon->setScale(0.8f);
    icon->setPosition(70.f, 80.f);
    addChild(icon);
}

}  // namespace tovra
