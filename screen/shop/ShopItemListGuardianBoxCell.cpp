/*
 * Builds and fills one shop row for a guardian box. create runs init, which adds the children that
 * stay with the row: separator, banner, icon and name label. setModel then writes an offer into
 * them, starts the banner request through the base class, and replaces the counter instead of
 * adding a second one. It uses banner and nameLabel without a check, so init must have returned
 * true first.
 */
#include "screen/shop/ShopItemListGuardianBoxCell.h"

#include "Classes/Util/AssetPathLookup.h"
#include "manager/UserDataManager.h"
#include "master/MasterBoxButtonModel.h"
#include "master/MasterGuardianBoxModel.h"
#include "model/ShopGuardianBoxModel.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/shop/ShopItemListModelStruct.h"
#include "screen/shop/ShopItemListRowParts.h"
#include "ui/EdgeLabel.h"
#include "ui/MoneyPanel.h"
#include "ui/ScreenButton.h"
#include "ui/WindowFactory.h"

namespace tovra {

namespace {

constexpr int kPayGems = 1;
constexpr const char* kPlaceholder = "image/ui/banner_dummy_m.png";

}  // namespace

ShopItemListGuardianBoxCell* ShopItemListGuardianBoxCell::create(const engine::Rect& rect) {
    return engine::twoPhaseCreate(new ShopItemListGuardianBoxCell(),
                                  [&](ShopItemListGuardianBoxCell* c) { return c->init(rect); });
}

bool ShopItemListGuardianBoxCell::init(const engine::Rect& rect) {
    // Comes first because it creates the request handler that requestBanner later calls without a
    // null check.
    if (!initRow(rect, ShopItemListRowParts::ROW_WIDTH, ITEM_HEIGHT)) return false;
    if (engine::Sprite* separator = WindowFactory::createLine(0)) addChild(separator);
    banner = engine::Sprite::create(AssetPathLookup::getAssetPath(kPlaceholder));
    banner->setPosition(ShopItemListRowParts::ROW_WIDTH / 2.f, ITEM_HEIGHT / 2.f);
    addChild(banner);
    icon = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_summon.png"));
    icon->setPosition(64.f, 84.f);
    addChild(icon);
    nameLabel = EdgeLabel::create("", 32.f);
    if (nameLabel == nullptr) return false;
    nameLabel->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    nameLabel->setPosition(130.f, 130.f);
    addChild(nameLabel);
    return true;
}

void ShopItemListGuardianBoxCell::setModel(const std::shared_ptr<ShopItemListModelStruct>& row, int index) {
    if (row == nullptr || row->shopGuardianBox == nullptr) return;
    const ShopGuardianBoxModel& box = *row->shopGuardianBox;
    itemId = box.getId();
    const std::shared_ptr<MasterGuardianBoxModel> master = MasterGuardianBoxModel::create(box.getId());

    bannerImage = kPlaceholder;
    // The placeholder goes in before the request, so it cannot overwrite a picture delivered
    // during that call, and a row whose banner never arrives does not keep the previous box's
    // picture.
    banner->setTexture(AssetPathLookup::getAssetPath(kPlaceholder));
    // The captured this is used only after requestBanner has found the row alive and its path
    // unchanged. The file goes to setTexture as it is, while the placeholder is looked up by
    // getAssetPath.
    requestBanner(box.getPromotionBannerList(), [this](const std::string& file) {
        bannerImage = file;
        banner->setTexture(file);
    });

    // The offer's own name wins, then the master's; with neither, the label is set to an empty
    // string.
    name = !box.getName().empty() ? box.getName() : (master != nullptr ? master->getName() : std::string());
    nameLabel->setString(name);
    addGuardianBuyButton(index);

    if (counter != nullptr) counter->removeFromParent(true);
    // Cleared because only the lottery kind makes a new counter: a row refilled from kind 11 to
    // kind 5 would otherwise keep a pointer to the removed panel.
    counter = nullptr;
    if (row->type == ShopItemListModelStruct::KIND_GUARDIAN_BOX_LOTTERY) {
        const std::shared_ptr<MasterBoxButtonModel> first = MasterBoxButtonModel::create(box.getBoxButtonId1());
        const bool gems = first != nullptr && static_cast<int>(first->getPayingMethod()) == kPayGems;
        const int count =
            first != nullptr ? UserDataManager::getInstance()->getUserLotteryTicketCount(first->getLotteryTicketId()) : 0;
        counter = MoneyPanel::create(gems ? MoneyPanel::GEM : MoneyPanel::LOTTERY, count, MoneyPanel::RIGHT, false, "");
        if (counter != nullptr) {
            counter->setPosition(ShopItemListRowParts::ROW_WIDTH - 200.f, 30.f);
            addChild(counter);
        }
    }
}

void ShopItemListGuardianBoxCell::addDetailButton(int event, int value) {
    ShopItemListRowParts::setCheckTab(this, checkTab);
    engine::Node* slot = rowButton;
    rowButton = ShopItemListRowParts::setRowButton(this, slot, getClippingArea(), ITEM_HEIGHT, event, 0, value);
}

}  // namespace tovra
