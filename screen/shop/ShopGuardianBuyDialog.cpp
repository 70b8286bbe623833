/*
 * Confirms and carries out the purchase of a guardian for gems, ranking points or gacha points.
 * init turns the row kind into payment type, price and money counter, then builds the figure, the
 * question and the detail button. yes sends the purchase and no declines; both end in closeThen,
 * which animates everything out and then either pops the dialog or moves on to the guardian's
 * presentation. busy_ links them: while it is set, by a running purchase or a started close, yes
 * and no do nothing.
 */
#include "screen/shop/ShopGuardianBuyDialog.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/TemplateModel.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterCharactorModel.h"
#include "master/MasterGameTextModel.h"
#include "model/PlayerModel.h"
#include "model/ShopItemGuardianModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/guardians/GetGuardianRichState.h"
#include "screen/items/EquipmentState.h"
#include "screen/shop/ShopItemBuyDialog.h"
#include "screen/shop/ShopItemListModelStruct.h"
#include "ui/CircleButton.h"
#include "ui/CommonButton.h"
#include "ui/Dialog.h"
#include "ui/MoneyPanel.h"
#include "view/Avatar.h"

namespace tovra {

namespace act = engine::act;

namespace {

// Shared by the figure and the detail button, which is placed relative to it at 320 + 120 = 440
// and 530 + 270 = 800. Moving the figure moves both.
constexpr float kFigureX = 320.f;
constexpr float kFigureY = 530.f;

}  // namespace

ShopGuardianBuyDialog* ShopGuardianBuyDialog::create(std::shared_ptr<ShopItemGuardianModel> offer, int rowKind) {
    return engine::twoPhaseCreate(new ShopGuardianBuyDialog(),
                                  [&](ShopGuardianBuyDialog* d) { return d->init(std::move(offer), rowKind); });
}

// Builds a guardian from master data alone, with its status calculated before it is handed out.
// Null when there is no master record or no model can be made from it.
std::shared_ptr<PlayerModel> ShopGuardianBuyDialog::guardianFromMaster(int characterId) {
    auto character = MasterCharactorModel::create(characterId);
    if (character == nullptr) return nullptr;
    auto player = PlayerModel::createFromCharactorModel(character);
    if (player != nullptr) player->updateStatus();
    return player;
}

// Repeats the steps of guardianFromMaster because the sheet needs the master record as well as the
// model made from it. Returns false, with nothing pushed, if any of the steps fails.
bool ShopGuardianBuyDialog::pushGuardianSheet(int characterId) {
    auto character = MasterCharactorModel::create(characterId);
    if (character == nullptr) return false;
    auto player = PlayerModel::createFromCharactorModel(character);
    if (player == nullptr) return false;
    player->updateStatus();
    EquipmentState* sheet = EquipmentState::createOtherGuardian(player, character, false);
    if (sheet == nullptr) return false;
    StateManager::getInstance()->pushState(sheet, nullptr);
    return true;
}

bool ShopGuardianBuyDialog::init(std::shared_ptr<ShopItemGuardianModel> offer, int rowKind) {
    if (offer == nullptr) return false;
    UserDataManager* users = UserDataManager::getInstance();
    int counter = MoneyPanel::GEM;
    // The kind decides which base init runs, so this has to come before anything is added to the
    // dialog. An unknown kind fails here, which leaves payment_ with one of three values for yes
    // to rely on.
    switch (rowKind) {
        case ShopItemListModelStruct::KIND_GUARDIAN_GEM:
            payment_ = PAYMENT_GEMS;
            price_ = offer->getPriceGems();
            if (!initGem(price_, true, false, 320, 510)) return false;
            break;
        case ShopItemListModelStruct::KIND_GUARDIAN_RANKING_POINT:
            payment_ = PAYMENT_RANKING_POINTS;
            price_ = offer->getPricePoints();
            counter = MoneyPanel::STAR;
            // Tells the base whether the balance covers the price. An exact match is enough: 500
            // points for a price of 500 gives true, 499 gives false.
            if (!initYes(users->getRankingPoints() >= price_, 320, 510)) return false;
            break;
        case ShopItemListModelStruct::KIND_GUARDIAN_GACHA_POINT:
            payment_ = PAYMENT_GACHA_POINTS;
            price_ = offer->getPricePoints();
            counter = MoneyPanel::BALL;
            if (!initYes(users->getGachaPoints() >= price_, 320, 510)) return false;
            break;
        default:
            return false;
    }
    // The argument is empty after this move, so the code below has to use offer_.
    offer_ = std::move(offer);
    characterId_ = offer_->getCharacterId();
    auto guardian = guardianFromMaster(characterId_);
    if (guardian == nullptr) return false;
    ShopItemBuyDialog::addBackgroundLayer(this);

    figure_ = Avatar::create();
    if (figure_ == nullptr) return false;
    figure_->showShadow(false);
    // Starts at scale 0, and animIn brings the figure in once its model is set. The detail button
    // further down starts at 0 in the same way and grows to 1.
    figure_->setScale(0.f);
    figure_->setTag(TAG_FIGURE);
    figure_->setPosition(engine::Vec2(kFigureX, kFigureY));
    figure_->setState(3, false);
    figure_->setModel(guardian, true);
    addChild(figure_, 1);
    figure_->animIn(1.f);

    auto text = TemplateModel::create(MasterGameTextModel::get("txt_shop_buy_guardian_confirm"));
    text->assign("#1#", guardian->getName());
    text_ = text->toString();

    dialog_ = Dialog::create(false, engine::Size(Dialog::WINDOW_SIZE_X_DEFAULT, 240.f));
    if (dialog_ == nullptr) return false;
    dialog_->addText(text_);
    dialog_->setTag(TAG_DIALOG);
    dialog_->setPosition(engine::Vec2(320.f, 370.f));
    addChild(dialog_, 0);
    // The price is passed negated, as a change to the balance: a price of 300 goes in as -300. The
    // counter matches the payment chosen above.
    if (MoneyPanel* money = MoneyPanel::create(counter, -price_, 1, true, "")) {
        money->setPosition(engine::Vec2(0.f, -80.f));
        dialog_->addChild(money);
    }

    CommonButton* detail = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_detail.png"), EVENT_DETAIL);
    if (detail != nullptr) {
        detail->setPosition(engine::Vec2(kFigureX + 120.f, kFigureY + 270.f));
        detail->setScale(0.f);
        addChild(detail, 2);
        detail->runAction(act::ease(engine::EaseKind::BackOut, act::scaleTo(0.3f, 1.f)));
        detail_ = detail;
    }
    setWindow(dialog_);
    AnimIn([] {});
    return true;
}

void ShopGuardianBuyDialog::yes() {
    if (busy_) return;
    engine::Weak<ShopGuardianBuyDialog> self(this);
    auto done = [self](int status) {
        ShopGuardianBuyDialog* d = self.get();
        if (d == nullptr) return;
        // Has to be cleared before the branches: no() returns at once while busy_ is set, and a
        // failed purchase would then leave the dialog open. Any status other than 0 closes the
        // dialog as a refusal does.
        d->busy_ = false;
        if (status == 0) {
            d->closeThen(true);
        } else {
            d->no();
        }
    };
    const ShopItemType payment = payment_ == PAYMENT_GEMS             ? SHOP_ITEM_TYPE_NORMAL
                                 : payment_ == PAYMENT_RANKING_POINTS ? SHOP_ITEM_TYPE_RANKING_POINT
                                                                      : SHOP_ITEM_TYPE_GACHA_POINT;
    // Set before the call, so that an answer arriving during sendPurchase finds it set and is not
    // overwritten afterwards. When sendPurchase returns false, the flag is cleared again so that
    // the player can press a button once more.
    busy_ = true;
    if (!ShopItemBuyDialog::sendPurchase(payment, offer_->getId(), price_, done)) busy_ = false;
}

void ShopGuardianBuyDialog::no() {
    if (busy_) return;
    closeThen(false);
}

// Sets busy_ and never clears it, so neither button can start a second close during the animation.
// The state change waits for AnimOut to finish, which lets the figure and buttons leave the screen
// first.
void ShopGuardianBuyDialog::closeThen(bool bought) {
    busy_ = true;  // one close only
    animOutButtons();
    if (figure_ != nullptr) figure_->animOut();
    if (detail_ != nullptr) detail_->runAction(act::ease(engine::EaseKind::BackOut, act::scaleTo(0.2f, 0.f)));
    AnimOut([this, bought] {
        StateManager* states = StateManager::getInstance();
        // Without a purchase, or if the presentation cannot be made, this is null and the dialog
        // simply pops. For a gem purchase the presentation gets an empty callback, so the opener's
        // callback is not handed on.
        GetGuardianRichState* presentation = bought ? GetGuardianRichState::create(characterId_) : nullptr;
        if (presentation == nullptr) {
            states->popState();
            return;
        }
        // Point offers hand the opener's callback on, so that it runs when the presentation closes.
        states->setState(presentation, payment_ == PAYMENT_GEMS ? State::Callback() : getCallback());
    });
}

void ShopGuardianBuyDialog::update(float dt) {
    GemNoDialog::update(dt);
    // getEvent leaves the event in place, so it is cleared here; otherwise a later update could
    // see it again and push a second sheet. Events other than EVENT_DETAIL are left untouched.
    if (getEvent().event == EVENT_DETAIL) {
        clearEvent();
        pushGuardianSheet(characterId_);
    }
}

}  // namespace tovra
