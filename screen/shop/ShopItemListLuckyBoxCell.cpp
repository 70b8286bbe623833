/*
 * Shows one lucky box as a shop row whose look depends on how its first button is paid and on its
 * promotion type. setModel works from the general to the special: a placeholder banner and the
 * name, then the lottery placeholder over the first one, then a requested picture that replaces
 * both placeholder and name. The row kind, not the paying method, chooses the button event and the
 * header text. setModel uses banner and nameLabel unchecked, so init must have returned true.
 */
#include "screen/shop/ShopItemListLuckyBoxCell.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "manager/UserDataManager.h"
#include "master/MasterBoxButtonModel.h"
#include "master/MasterLuckyBoxTextModel.h"
#include "model/ShopLuckyBoxModel.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/shop/ShopItemListModelStruct.h"
#include "screen/shop/ShopItemListRowParts.h"
#include "ui/DefaultLabel.h"
#include "ui/MoneyPanel.h"
#include "ui/ScreenButton.h"
#include "ui/WindowFactory.h"

namespace tovra {

namespace {

constexpr int kPayGems = 1;
constexpr int kPayLottery = 2;
constexpr int kPromotionText = 1;
constexpr int kPromotionBanner = 2;

}  // namespace

ShopItemListLuckyBoxCell* ShopItemListLuckyBoxCell::create(const engine::Rect& rect) {
    return engine::twoPhaseCreate(new ShopItemListLuckyBoxCell(),
                                  [&](ShopItemListLuckyBoxCell* c) { return c->init(rect); });
}

bool ShopItemListLuckyBoxCell::init(const engine::Rect& rect) {
    if (!initRow(rect, ShopItemListRowParts::ROW_WIDTH, ITEM_HEIGHT)) return false;
    if (engine::Sprite* separator = WindowFactory::createLine(0)) addChild(separator);
    banner = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/banner_dummy_lucky_m.png"));
    banner->setPosition(ShopItemListRowParts::ROW_WIDTH / 2.f, ITEM_HEIGHT / 2.f);
    addChild(banner);
    icon = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_luckybox.png"));
    icon->setPosition(64.f, 84.f);
    addChild(icon);
    nameLabel = DefaultLabel::create("", 32.f);
    if (nameLabel == nullptr) return false;
    nameLabel->setColor(ColorCode::WHITE);
    nameLabel->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    nameLabel->setPosition(130.f, 130.f);
    addChild(nameLabel);
    return true;
}

void ShopItemListLuckyBoxCell::setModel(const std::shared_ptr<ShopItemListModelStruct>& row, int index) {
    if (row == nullptr || row->shopLuckyBox == nullptr) return;
    const ShopLuckyBoxModel& box = *row->shopLuckyBox;
    const std::shared_ptr<MasterBoxButtonModel> first = MasterBoxButtonModel::create(box.getBoxButtonId1());
    // A missing master button gives 0, which matches neither paying method, so the counter stays
    // hidden.
    const int method = first != nullptr ? static_cast<int>(first->getPayingMethod()) : 0;

    if (counter != nullptr) counter->removeFromParent(true);
    // Made for each model but hidden; only a lottery payment below gives it an amount and shows
    // it. A gem box has method 1, so its GEM panel keeps 0 and stays invisible.
    counter = MoneyPanel::create(method == kPayGems ? MoneyPanel::GEM : MoneyPanel::LOTTERY, 0, MoneyPanel::RIGHT,
                                 false, "");
    if (counter != nullptr) {
        counter->setVisible(false);
        counter->setPosition(ShopItemListRowParts::ROW_WIDTH - 200.f, 30.f);
        addChild(counter);
    }

    // The row forgets its earlier banner: a picture for it that arrives late is ignored.
    forgetBanner();
    showBanner("image/ui/banner_dummy_lucky_m.png");
    // A box without a name falls back to the text stored under its id as a string, so id 12 looks
    // up "12".
    nameLabel->setString(!box.getName().empty() ? box.getName()
                                                : MasterLuckyBoxTextModel::get(std::to_string(box.getId())));
    if (method == kPayLottery && first != nullptr) {
        if (counter != nullptr) {
            counter->setMoney(UserDataManager::getInstance()->getUserLotteryTicketCount(first->getLotteryTicketId()));
            counter->setVisible(true);
        }
        showBanner("image/ui/banner_dummy_lottery_m.png");
    }
    // Asked for after the name and placeholders are set, because the arriving picture replaces
    // them; set later, they would undo a picture delivered during the call.
    if (box.getPromotionType() == kPromotionBanner) showPromotionBanner(box.getPromotionBannerList());

    if (row->type == ShopItemListModelStruct::KIND_LUCKY_BOX_LOTTERY) {
        addLotteryLuckyBuyButton(index);
        if (!box.getEndTime().empty()) setHeader(ShopItemListRowParts::limitedText(box.getEndTime()));
    } else {
        addLuckyBuyButton(index);
        if (box.getPromotionType() == kPromotionText) setHeader(box.getPromotionText());
    }
}

void ShopItemListLuckyBoxCell::showBanner(const std::string& image) {
    // Keeps the path as passed in, while the texture gets the looked-up one, so getBannerImage
    // returns the unresolved path for placeholders.
    bannerImage = image;
    banner->setTexture(AssetPathLookup::getAssetPath(image));
}

void ShopItemListLuckyBoxCell::showPromotionBanner(const std::string& path) {
    requestBanner(path, [this](const std::string& file) {
        bannerImage = file;
        banner->setTexture(file);
        // The name goes only once a picture is here. An empty file never reaches this function, so
        // the row then keeps its placeholder and name.
        nameLabel->setString("");
    });
}

void ShopItemListLuckyBoxCell::addDetailButton(int event, int value) {
    ShopItemListRowParts::setCheckTab(this, checkTab);
    engine::Node* slot = rowButton;
    // The previous button goes in as slot, and the returned one takes its place in rowButton.
    rowButton = ShopItemListRowParts::setRowButton(this, slot, getClippingArea(), ITEM_HEIGHT, event, 0, value);
}

void ShopItemListLuckyBoxCell::setHeader(const std::string& text) {
    ShopItemListRowParts::setHeader(this, header, text, ITEM_HEIGHT, HEADER_HEIGHT);
    // Grows the row to 168 + 40 = 208; the banner, icon and name keep their positions.
    setContentSize(engine::Size(ShopItemListRowParts::ROW_WIDTH, ITEM_HEIGHT + HEADER_HEIGHT));
}

}  // namespace tovra
