/*
 * Draws one calendar day out of sprites, labels and a gift image. setModel() throws away the old
 * children and builds the new ones from the row, so it can be called again on the same cell.
 * animCheck() works on the stamp that setModel() left behind and has no effect before it or after
 * a row without a reward.
 */
#include "screen/shop/LoginBonusCell.h"

#include <string>

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "master/MasterLoginBonusItemModel.h"
#include "model/GiftType.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/shop/LoginBonusModelStruct.h"
#include "ui/DefaultLabel.h"
#include "ui/GiftImage.h"

namespace tovra {

namespace {

constexpr engine::Rgb kLineColour{96, 96, 96};

// Makes a bar 2 thick from a sprite without an image. The anchor is its lower left corner, so
// position and rotation both refer to the end where the bar starts.
engine::Sprite* line(float width, const engine::Vec2& at, float rotation) {
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setTextureRect(engine::Rect(0, 0, width, 2));
    sprite->setColor(kLineColour);
    sprite->setAnchorPoint(engine::Vec2(0.f, 0.f));
    sprite->setPosition(at);
    sprite->setRotation(rotation);
    return sprite;
}

}  // namespace

LoginBonusCell* LoginBonusCell::create() { return engine::twoPhaseCreate(new LoginBonusCell()); }

bool LoginBonusCell::init() {
    if (!ViewBase::init()) return false;
    setContentSize(engine::Size(WIDTH, HEIGHT));
    return true;
}

void LoginBonusCell::setModel(const std::shared_ptr<LoginBonusModelStruct>& row, const engine::Rect& rect) {
    (void)rect;
    model = row;
    removeAllChildren();
    // The children are gone, so the pointers are reset before the early return below; animCheck()
    // and the getters then see null instead of a removed node.
    stamp = pickup = nullptr;
    dayLabel = amountLabel = nullptr;
    gift = nullptr;
    addChild(line(WIDTH, engine::Vec2(0.f, 0.f), 0.f));
    addChild(line(HEIGHT, engine::Vec2(WIDTH, HEIGHT), 90.f));
    if (row == nullptr || row->item == nullptr) return;
    const MasterLoginBonusItemModel& item = *row->item;

    dayLabel = DefaultLabel::create(std::to_string(item.getReceiveDays()), 22.f);
    dayLabel->setColor(ColorCode::GRAY_TEXT);
    dayLabel->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    dayLabel->setPosition(10.f, 89.f);
    addChild(dayLabel);

    amountLabel = DefaultLabel::create("x" + std::to_string(item.getAmount()), 22.f);
    amountLabel->setColor(ColorCode::WHITE);
    amountLabel->setAnchorPoint(engine::Vec2(1.f, 0.5f));
    amountLabel->setPosition(117.f, 15.f);
    const int type = item.getRewardType();
    // Items and recipes hide the amount, but the label still exists, so getAmountLabel() is not
    // null for them.
    amountLabel->setVisible(type != GIFT_TYPE_ITEM && type != GIFT_TYPE_RECIPE);
    addChild(amountLabel);

    stamp = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_done.png"));
    stamp->setPosition(40.f, 40.f);
    stamp->setVisible(row->received);
    // Order 10 keeps the stamp above the gift, although the gift is added later; the highlight
    // goes in at -1, behind the other children.
    addChild(stamp, 10);

    pickup = engine::Sprite::create();
    pickup->setTextureRect(engine::Rect(0, 0, WIDTH, HEIGHT));
    pickup->setColor(engine::Rgb(0, 147, 0));
    pickup->setOpacity(90);
    pickup->setPosition(61.f, 57.f);
    pickup->setVisible(item.getPickup());
    addChild(pickup, -1);

    gift = GiftImage::create(type, item.getRewardId(), item.getAmount(), false, false);
    if (gift != nullptr) {
        gift->setPosition(61.f, 60.f);
        // Each kind of picture needs its own scale to suit the cell; types not listed keep the
        // size GiftImage gave them.
        switch (type) {
        case GIFT_TYPE_ITEM:
        case GIFT_TYPE_RECIPE:
        case GIFT_TYPE_TICKET: gift->setItemImageScale(2.2f); break;
        case GIFT_TYPE_GEM:
        case GIFT_TYPE_STAR:
        case GIFT_TYPE_POWER_STONE: gift->setCurrencyScale(0.45f); break;
        case GIFT_TYPE_COIN: gift->setCurrencyScale(0.3f); break;
        default: break;
        }
        addChild(gift);
    }
}

// Changes the picture only: the row's received flag stays as it is, so a cell built afresh shows
// the stamp by that flag. Running actions are stopped first, so a second call starts over instead
// of mixing with the first.
void LoginBonusCell::animCheck() {
    if (stamp == nullptr) return;
    stamp->stopAllActions();
    stamp->setVisible(true);
    stamp->setOpacity(0);
    stamp->setScale(2.5f);
    // The steps run one after another: 0.2 s of fading in and shrinking, the sound at the moment
    // the stamp lands, then 0.2 s of growing back, 0.4 s in all.
    stamp->runAction(engine::act::sequence({
        engine::act::parallel({engine::act::fadeIn(0.2f), engine::act::scaleTo(0.2f, 0.5f)}),
        engine::act::call([] { SE::play("se_pickup", 0.5f); }),
        engine::act::scaleTo(0.2f, 1.0f),
    }));
}

}  // namespace tovra
