/*
 * Fills one recyclable row and dresses it for one of three lists. setModel comes first: it has the
 * shared parts drop the previous item's children and take the new id, then adds the stars and the
 * appeal panel's text. One of the initFor methods follows and adds its buttons, notes or price,
 * whose events carry that id. Children that belong to an item are registered through
 * parts.addPerItem, which lets the next fill remove them, while the members here are only plain
 * pointers to them. The appeal panel is made once in init and reused.
 */
#include "screen/items/ItemListCell.h"

#include <cstdint>

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "master/MasterDungeonBuyerItemModel.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/AppealPanel.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/MoneyPanel.h"
#include "ui/RarityPanel.h"
#include "ui/ScreenButton.h"
#include "ui/ToggleButton.h"

namespace tovra {

namespace {

constexpr const char* kThrowKey = "ItemListCell::updateThrowAnimation";

// The values are positional, so their order has to follow the fields of ItemListRowParts::Layout.
// parts.build places the shared children by them.
const ItemListRowParts::Layout kLayout{ItemListCell::HEIGHT, {64.f, 80.f},  {64.f, 30.f},  {112.f, 120.f},
                                       {130.f, 120.f},        {580.f, 120.f}, 122.f};

// The anchor is the middle of the right edge, so `at` is where the text ends and a longer text
// grows to the left. The result may be null, which addPerItem accepts.
DefaultLabel* noteLabel(const std::string& text, float size, const engine::Vec2& at, const engine::Rgb& colour) {
    DefaultLabel* label = DefaultLabel::create(text, size);
    if (label != nullptr) {
        label->setAnchorPoint(engine::Vec2(1.f, 0.5f));
        label->setPosition(at);
        label->setColor(colour);
    }
    return label;
}

}  // namespace

ItemListCell* ItemListCell::create(const engine::Rect& clip) {
    return engine::twoPhaseCreate(new ItemListCell(), [&](ItemListCell* c) { return c->init(clip); });
}

bool ItemListCell::init(const engine::Rect& clip) {
    if (!ViewBase::init() || !parts.build(this, kLayout, clip)) {
        return false;
    }
    appeal = AppealPanel::create(24, 500, false);
    if (appeal == nullptr) {
        return false;
    }
    appeal->setPosition(engine::Vec2(130.f, 105.f));
    addChild(appeal);
    return true;
}

// Has to run before the initFor methods, since it removes their extras and sets the id their
// buttons send. The pointers are cleared before parts.fill because the nodes behind them go away
// there. A null or unknown item gives a row without stars and with the appeal panel hidden.
void ItemListCell::setModel(const std::shared_ptr<UserItemModel>& item, const std::shared_ptr<UserItemModel>& current,
                            const std::shared_ptr<PlayerModel>& player) {
    // The shared fill drops every per-item child.
    rarity = nullptr;
    removeButton = nullptr;
    checkBox = nullptr;
    note = rateNote = price = nullptr;
    std::shared_ptr<MasterItemModel> master = parts.fill(this, item, current);
    if (master != nullptr) {
        if (RarityPanel* stars = RarityPanel::create(master->getRarity(), RarityPanel::CENTER)) {
            stars->setPosition(engine::Vec2(64.f, 15.f));
            stars->setScale(0.7f);
            // A special item still gets its star panel, only hidden, so a non-null rarity does not
            // mean that stars are showing.
            stars->setVisible(!MasterItemModel::isSpecialItem(master->getId()));
            // Added through parts because fill has already settled the active state: in an
            // inactive row addPerItem dims the new stars to match.
            rarity = parts.addPerItem(this, stars, 0);
        }
    }
    appeal->setVisible(master != nullptr);
    if (master != nullptr) {
        updateDescription(item, current, player);
    }
}

// Refills the appeal panel alone, so a comparison can change without rebuilding the row. The
// active state, which fill derives from the compared item's type, is not touched.
void ItemListCell::updateDescription(const std::shared_ptr<UserItemModel>& item,
                                     const std::shared_ptr<UserItemModel>& current,
                                     const std::shared_ptr<PlayerModel>& player) {
    appeal->setModel(item, current, player);
}

// Takes out what the initFor methods add and leaves the stars, kind icon and tap area, so a row
// can be set up again without a refill.
void ItemListCell::dropExtras() {
    parts.drop(removeButton);
    parts.drop(checkBox);
    parts.drop(note);
    parts.drop(rateNote);
    parts.drop(price);
}

void ItemListCell::initForDungeon(engine::Node* node, bool locked) {
    // The old button goes before the lock test, so a row that was unlocked and is now locked does
    // not keep it.
    parts.drop(removeButton);
    parts.lockIcon->setVisible(locked);
    if (locked) {
        return;
    }
    CommonButton* button =
        CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_remove.png"), 3, parts.idValue());
    if (button == nullptr) {
        return;
    }
    button->setClippingArea(parts.clip);
    button->setPosition(engine::Vec2(580.f, 120.f));
    button->setColliderSize(engine::Size(120.f, 80.f));
    removeButton = static_cast<CommonButton*>(parts.addPerItem(this, button, 1));
    // Held weakly: once the node is gone get() yields null and the button keeps its last scale. A
    // later call simply puts a new node in its place.
    throwNode = node;
    // The flag is never reset, so a recycled row keeps its one scheduled update. That update reads
    // removeButton and throwNode afresh each frame and does nothing while either is null.
    if (!throwScheduled) {
        schedule([this](float dt) { updateThrowAnimation(dt); }, 0.f, kThrowKey);
        throwScheduled = true;
    }
}

void ItemListCell::updateThrowAnimation(float dt) {
    (void)dt;
    engine::Node* node = throwNode.get();
    if (removeButton != nullptr && node != nullptr) {
        removeButton->setScale(node->getScale());
    }
}

void ItemListCell::initForPorter(bool isUserItem, bool checked, bool locked) {
    dropExtras();
    if (isUserItem) {
        note = parts.addPerItem(this,
                                noteLabel(MasterGameTextModel::get("txt_porter_list_user_item"), 24.f,
                                          engine::Vec2(590.f, 30.f), ColorCode::RED),
                                0);
    }
    // Replaces the area made by fill, whose events are 2 for a tap and 16 for a long press, with
    // one that reacts to a long press only.
    parts.replaceTapArea(this, ScreenButton::TOUCH_MODE_LONG_PRESS, 0, 5);
    parts.lockIcon->setVisible(locked);
    const int id = parts.idValue();
    ToggleButton* box = ToggleButton::create(AssetPathLookup::getAssetPath("image/ui/btn_checkbox.png"),
                                             AssetPathLookup::getAssetPath("image/ui/icon_check.png"), 3, 4, id, id);
    if (box != nullptr) {
        box->setPosition(engine::Vec2(575.f, 80.f));
        box->setToggle(checked);
        box->setScale(0.9f);
        box->setClippingArea(parts.clip);
        // The box sits at z 10, above the tap area at z 0 that covers the whole row.
        checkBox = static_cast<ToggleButton*>(parts.addPerItem(this, box, 10));
    }
}

// Ends in one of three ways. The player's own item gets just a note; an item without an offer or
// master record gets the unsellable note; any other gets a price, a rate note unless the rate is
// 100, and a check box when checkable. The first two return early and leave the new badge as fill
// set it.
void ItemListCell::initForBuyer(bool isUserItem, const std::shared_ptr<MasterDungeonBuyerItemModel>& offer,
                                const std::shared_ptr<MasterItemModel>& master, bool checkable, bool checked) {
    parts.lockIcon->setVisible(false);
    dropExtras();
    parts.replaceTapArea(this, ScreenButton::TOUCH_MODE_LONG_PRESS, 0, 6);
    const engine::Vec2 noteAt(590.f, 75.f);
    if (isUserItem) {
        note = parts.addPerItem(
            this, noteLabel(MasterGameTextModel::get("txt_is_user_item_dungeon_buyer"), 24.f, noteAt, ColorCode::TEXT), 0);
        return;
    }
    if (offer == nullptr || master == nullptr) {
        note = parts.addPerItem(
            this, noteLabel(MasterGameTextModel::get("txt_unsellable_dungeon_buyer"), 24.f, noteAt, ColorCode::TEXT), 0);
        return;
    }
    // The rate is a percentage of the item's selling coins. A price of 999 at rate 85 gives 84915
    // / 100 = 849 coins.
    const int rate = offer->getRate();
    if (rate != 100) {
        const bool up = rate > 100;
        auto text = TemplateModel::create(
            MasterGameTextModel::get(up ? "txt_rate_up_dungeon_buyer" : "txt_rate_down_dungeon_buyer"));
        // The difference in 64 bits: a rate far below zero must not overflow.
        const std::int64_t difference = up ? std::int64_t(rate) - 100 : 100 - std::int64_t(rate);
        // Only the distance from 100 is shown, always positive here: rate 120 puts 20 into the
        // green text, rate 85 puts 15 into the red one.
        text->assign("#rate#", std::to_string(difference));
        rateNote = parts.addPerItem(this,
                                    noteLabel(text->toString(), 26.f, engine::Vec2(600.f, 75.f),
                                              up ? engine::Rgb(0, 255, 0) : engine::Rgb(255, 0, 0)),
                                    0);
    }
    // Truncated like the server's integer division, in 64 bits so large prices and rates stay exact.
    const std::int64_t coins = std::int64_t(master->getSellingCoins()) * rate / 100;
    if (MoneyPanel* panel = MoneyPanel::create(MoneyPanel::COIN, 0, MoneyPanel::RIGHT, true, "")) {
        panel->setMoney(coins);
        panel->setPosition(engine::Vec2(590.f, 35.f));
        price = parts.addPerItem(this, panel, 0);
    }
    if (!checkable) {
        // An offer that cannot be checked also loses the new badge that fill may have shown.
        parts.badge->setVisible(false);
        return;
    }
    const int id = parts.idValue();
    // Event 4 means on here but off in initForPorter, so a handler must know which list the row
    // belongs to.
    ToggleButton* box = ToggleButton::create(AssetPathLookup::getAssetPath("image/ui/btn_checkbox.png"),
                                             AssetPathLookup::getAssetPath("image/ui/icon_check.png"), 4, 5, id, id);
    if (box != nullptr) {
        box->setPosition(engine::Vec2(575.f, 120.f));
        box->setToggle(checked);
        box->setScale(0.9f);
        box->setClippingArea(parts.clip);
        checkBox = static_cast<ToggleButton*>(parts.addPerItem(this, box, 10));
    }
}

}  // namespace tovra
