/*
 * Picks one drawing routine from the gift type and builds the reward from child nodes around the
 * view's origin. init stores its arguments in fields first, because the drawing routines read the
 * id, count and both flags from there. Currency pictures and items stay reachable through pointers
 * for later rescaling. An unknown type, or a missing ticket, recipe or character row, leaves the
 * view empty but initialised, so init still returns true.
 */
#include "ui/GiftImage.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "app/ColorCode.h"
#include "master/MasterCharactorModel.h"
#include "master/MasterRecipeModel.h"
#include "master/MasterTicketModel.h"
#include "model/PlayerModel.h"
#include "platform/base/Log.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/DefaultLabel.h"
#include "ui/ItemImage.h"
#include "ui/Number.h"
#include "view/Avatar.h"
#include "view/AvatarFace.h"
#include "view/TwinkleEffect.h"

namespace {
constexpr const char* kLogTag = "GiftImage";
}

GiftImage* GiftImage::create(int type, int id, int count, bool twinkle, bool showCount) {
    return engine::twoPhaseCreate(new GiftImage(),
                                  [&](GiftImage* g) { return g->init(type, id, count, twinkle, showCount); });
}

bool GiftImage::init(int giftType, int giftId, int giftCount, bool withTwinkle, bool withCount) {
    if (!ViewBase::init()) {
        return false;
    }
    type = giftType;
    id = giftId;
    count = giftCount;
    twinkle = withTwinkle;
    showCount = withCount;
    height = HEIGHT;
    switch (type) {
        case tovra::GIFT_TYPE_GEM: drawCurrency("image/ui/icon_gem.png", 1.f); break;
        case tovra::GIFT_TYPE_COIN: drawCurrency("image/ui/coin_sack.png", 0.7f); break;
        case tovra::GIFT_TYPE_STAR: drawCurrency("image/ui/icon_star.png", 1.f); break;
        case tovra::GIFT_TYPE_POWER_STONE: drawCurrency("image/ui/icon_power.png", 1.f); break;
        case tovra::GIFT_TYPE_LOTTERY_TICKET: drawCurrency("image/ui/lottery_icon.png", 1.f); break;
        case tovra::GIFT_TYPE_ITEM: drawItem(id, count, false); break;
        // The passed count is ignored here: with counts on, the label reads x1.
        case tovra::GIFT_TYPE_ITEM_SINGLE: drawItem(id, 1, false); break;
        case tovra::GIFT_TYPE_TICKET: {
            auto ticket = tovra::MasterTicketModel::create(id);
            // The ticket is drawn as the item it points to; an item id of 0 or less counts as
            // missing.
            if (!ticket || ticket->getItemId() <= 0) {
                platform::log(platform::Priority::Warn, kLogTag, "no ticket %d; nothing is drawn", id);
                break;
            }
            drawItem(ticket->getItemId(), count, false);
            break;
        }
        case tovra::GIFT_TYPE_RECIPE: {
            auto recipe = tovra::MasterRecipeModel::create(id);
            if (!recipe || recipe->getProductId() <= 0) {
                platform::log(platform::Priority::Warn, kLogTag, "no recipe %d; nothing is drawn", id);
                break;
            }
            // Grey drawing also suppresses the count label, so the 1 passed here is not displayed.
            drawItem(recipe->getProductId(), 1, true);
            break;
        }
        case tovra::GIFT_TYPE_HEADDRESS: drawHeaddress(); break;
        case tovra::GIFT_TYPE_GUARDIAN: drawGuardian(); break;
        case tovra::GIFT_TYPE_TITLE: drawTitle(); break;
        default: break;
    }
    return true;
}

void GiftImage::addTwinkle(int width, int areaHeight, float duration, const engine::Vec2& at) {
    TwinkleEffect* effect = TwinkleEffect::create();
    if (effect == nullptr) {
        return;
    }
    effect->reset(width, areaHeight, 2, 0.8f, duration);
    effect->setPosition(at);
    addChild(effect);
    effect->play();
}

void GiftImage::drawCurrency(const char* picture, float scale) {
    currency = engine::Sprite::create(tovra::AssetPathLookup::getAssetPath(picture));
    currency->setScale(scale);
    addChild(currency);
    // With a count the picture moves up to y = 40 to make room for the number at -30; without one
    // it stays at the origin. The number is a sibling, so the picture's scale does not affect it.
    if (showCount) {
        currency->setPosition(0.f, 40.f);
        Number* number = Number::createWithBorder(true);
        if (number != nullptr) {
            number->setString("+" + tovra::Converter::toMoney(count));
            number->setPosition(0.f, -30.f);
            number->setScale(1.2f);
            addChild(number);
        }
    }
    // Runs after the picture has been placed, since the sparkles take its position at this moment
    // and do not follow later moves.
    if (twinkle) {
        const engine::Size size = currency->getContentSize();
        addTwinkle(int(size.width), int(size.height), 0.5f, currency->getPosition());
    }
}

void GiftImage::drawItem(int itemId, int shownCount, bool grey) {
    itemImage = ItemImage::create(itemId);
    if (itemImage == nullptr) {
        return;
    }
    itemImage->setScale(7.f);
    if (grey) {
        itemImage->createGray(itemId);
    }
    addChild(itemImage);
    if (showCount && !grey) {
        itemImage->setPositionY(50.f);
        auto* label = tovra::DefaultLabel::create("x" + tovra::Converter::toMoney(shownCount), 40.f);
        if (label != nullptr) {
            label->setPosition(0.f, -80.f);
            addChild(label);
        }
    }
    if (twinkle) {
        // The content size leaves out the node's scale, so it is multiplied in: a 10 x 10 item at
        // scale 7 gets a 70 x 70 area.
        const engine::Size size = itemImage->getContentSize();
        addTwinkle(int(size.width * itemImage->getScale()), int(size.height * itemImage->getScale()), 0.3f,
                   itemImage->getPosition());
    }
}

void GiftImage::drawHeaddress() {
    AvatarFace* face = AvatarFace::create(1, id);
    if (face == nullptr) {
        return;
    }
    face->setColor(tovra::ColorCode::AVATAR_BODY_DISABLE);
    face->setPosition(0.f, -100.f);
    addChild(face);
    if (twinkle) {
        addTwinkle(200, 200, 0.3f, engine::Vec2::Zero);
    }
}

void GiftImage::drawGuardian() {
    if (!tovra::MasterCharactorModel::exists(id)) {
        platform::log(platform::Priority::Warn, kLogTag, "no character %d; nothing is drawn", id);
        return;
    }
    auto character = tovra::MasterCharactorModel::create(id);
    tovra::Avatar* avatar = tovra::Avatar::create();
    if (avatar == nullptr) {
        return;
    }
    // Anchored at the bottom centre, so y = -80 is where the figure stands; the special label is
    // placed at the same point.
    avatar->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    avatar->setScale(0.7f);
    avatar->setPosition(0.f, -80.f);
    avatar->setModel(tovra::PlayerModel::createFromCharactorModel(character), true);
    addChild(avatar);
    if (character->isSpecial()) {
        engine::Sprite* label = engine::Sprite::create(tovra::AssetPathLookup::getAssetPath("image/ui/label_special.png"));
        label->setScale(0.5f);
        label->setPosition(0.f, -80.f);
        addChild(label);
        // Sparkles are reserved for special characters; for others the twinkle flag has no effect.
        if (twinkle) {
            addTwinkle(200, 200, 0.3f, engine::Vec2::Zero);
        }
    }
}

// Keeps the picture in the currency field, so setCurrencyScale also works on titles. Neither id
// nor count is shown.
void GiftImage::drawTitle() {
    currency = engine::Sprite::create(tovra::AssetPathLookup::getAssetPath("image/ui/icon_title.png"));
    addChild(currency);
    if (twinkle) {
        const engine::Size size = currency->getContentSize();
        addTwinkle(int(size.width), int(size.height), 0.5f, currency->getPosition());
    }
}

// Replaces the scale chosen while drawing instead of multiplying it: coins start at 0.7, and
// passing 0.5 gives 0.5, not 0.35. Does nothing for types without a currency or title picture.
void GiftImage::setCurrencyScale(float scale) {
    if (currency != nullptr) {
        currency->setScale(scale);
    }
}

// Takes effect only once an item, ticket or recipe has been drawn; the label and sparkles keep
// their size.
void GiftImage::setItemImageScale(float scale) {
    if (itemImage != nullptr) {
        itemImage->setScale(scale);
    }
}
