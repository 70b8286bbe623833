/*
 * Shows an icon beside an amount or a timer text, with the looks chosen by type through kindOf.
 * current is the amount on display and target the one it heads for: setMoney sets both at once,
 * while countTo moves target and leaves update to step current towards it frame by frame. Amount
 * changes go through show, which rewrites the text and, when asked, places icon and number again
 * for the alignment. The other methods need a successful init, as they use icon and number
 * unchecked.
 */
#include "ui/MoneyPanel.h"

#include <cmath>

#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "app/ColorCode.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/ExpandedSprite.h"
#include "ui/Number.h"
#include "view/TwinkleEffect.h"

namespace tovra {

namespace {

// tint colours the icon and counts only when tinted is set; colour is for the number; separators
// picks Converter::toMoney over plain digits.
struct Kind {
    const char* picture;
    float scale;
    bool tinted;
    engine::Rgb tint;
    bool turned;  // rotated 90 and raised to y 9
    engine::Rgb colour;
    bool separators;
};

// A type without a case, CUSTOM included, gets the star at scale 0.3 without separators, whereas
// STAR has them. ARROW and ARROW_MONEY differ only in separators.
Kind kindOf(int type) {
    const engine::Rgb white = ColorCode::WHITE;
    switch (type) {
        case MoneyPanel::COIN: return {"image/ui/icon_coin.png", 0.6f, false, white, false, ColorCode::COIN, true};
        case MoneyPanel::GEM: return {"image/ui/icon_gem.png", 0.35f, false, white, false, white, true};
        case MoneyPanel::STAR: return {"image/ui/icon_star.png", 0.3f, false, white, false, white, true};
        case MoneyPanel::MEDAL: return {"image/ui/icon_medal.png", 0.2f, false, white, false, white, false};
        case MoneyPanel::CROWN:
            return {"image/ui/icon_crown.png", 0.6f, true, ColorCode::RANKING_TEXT, false, ColorCode::RANKING_TEXT, false};
        case MoneyPanel::ARROW: return {"image/ui/icon_arrow.png", 0.5f, true, ColorCode::GRAY_TEXT, true, white, false};
        case MoneyPanel::POWER: return {"image/ui/icon_power.png", 0.3f, false, white, false, white, false};
        case MoneyPanel::ARROW_MONEY: return {"image/ui/icon_arrow.png", 0.5f, true, ColorCode::GRAY_TEXT, true, white, true};
        case MoneyPanel::DAMAGE:
            return {"image/ui/icon_damage.png", 0.5f, true, ColorCode::GRAY_TEXT, false, ColorCode::DAMAGE_RANKING, true};
        case MoneyPanel::LOTTERY: return {"image/ui/lottery_icon.png", 0.3f, false, white, false, white, false};
        case MoneyPanel::BALL: return {"image/ui/icon_ball.png", 0.3f, false, white, false, white, true};
        case MoneyPanel::TIMER: return {"image/ui/icon_timer.png", 0.6f, false, white, false, white, false};
        default: return {"image/ui/icon_star.png", 0.3f, false, white, false, white, false};
    }
}

}  // namespace

MoneyPanel* MoneyPanel::create(int type, int amount, int align, bool showSign, const std::string& imagePath) {
    return engine::twoPhaseCreate(new MoneyPanel(), [&](MoneyPanel* p) {
        return p->init(type, amount, align, showSign, imagePath);
    });
}

bool MoneyPanel::init(int kindType, int amount, int alignment, bool sign, const std::string& imagePath) {
    if (!ViewBase::init()) {
        return false;
    }
    type = kindType;
    align = alignment;
    showSign = sign;
    current = target = amount;
    isMax = false;

    const Kind kind = kindOf(type);
    std::string picture = kind.picture;
    // Only the picture is replaced; a custom icon keeps the scale and colours of the default row.
    if (type == CUSTOM && !imagePath.empty()) {
        picture = imagePath;
    }
    icon = ExpandedSprite::create(AssetPathLookup::getAssetPath(picture));
    if (icon == nullptr) {
        return false;
    }
    iconScale = kind.scale;
    icon->setScale(iconScale);
    icon->setPosition(0.f, -4.f);
    icon->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    icon->setOperable(false);
    if (kind.tinted) {
        icon->setColor(kind.tint);
    }
    if (kind.turned) {
        icon->setRotation(90.f);
        icon->setPositionY(9.f);
    }
    addChild(icon, 0, ICON_TAG);

    number = Number::create();
    if (number == nullptr) {
        return false;
    }
    number->setAlign(Number::LEFT);
    // The icon is anchored at its left edge, so the number starts at the icon's scaled width, cut
    // to whole pixels, plus 4: a picture 101 wide at 0.6 gives 60 + 4 = 64.
    number->setPosition(float(int(iconWidth() * iconScale)) + 4.f, 0.f);
    number->setScale(0.8f);
    number->setColor(getColorCode(), engine::Rgb::Black);
    addChild(number, 0, NUMBER_TAG);

    show(true);
    scheduleUpdate();
    return true;
}

float MoneyPanel::iconWidth() const { return icon->getSprite(ExpandedSprite::MAIN_TAG)->getContentSize().width; }

engine::Rgb MoneyPanel::getColorCode() const { return isMax ? ColorCode::RED : kindOf(type).colour; }

// Fractions of a second are cut off: 125.7 gives 2 minutes and 5 seconds, "02:05". From 100
// minutes on the first part grows to three digits, so 6000 gives "100:00".
std::string MoneyPanel::timerText(float seconds) {
    const int minutes = int(seconds / 60.f);
    const int rest = int(seconds - float(minutes) * 60.f);
    return std::to_string(minutes / 10) + std::to_string(minutes % 10) + ":" + std::to_string(rest / 10) +
           std::to_string(rest % 10);
}

// A timer shows what setSecond stored and ignores the amount. With showSign, zero gets a plus too
// ("+0"), while a negative amount already carries its minus.
std::string MoneyPanel::text() const {
    if (type == TIMER) {
        return timerText_;
    }
    std::string shown = kindOf(type).separators ? Converter::toMoney(current) : std::to_string(current);
    if (showSign && current >= 0) {
        shown = "+" + shown;
    }
    return shown;
}

engine::Size MoneyPanel::getContentSize() const {
    return engine::Size(iconWidth() * icon->getScaleX() + number->getContentSize().width - 4.f, 0.f);
}

// The text is set first because the layout below measures the number. Once current has reached
// target, the highlight of countTo fades back to the normal colours. Without relayout the
// positions hold, which keeps the panel still while digits change.
void MoneyPanel::show(bool relayout) {
    number->setString(text());
    if (current == target) {
        number->fadeColor(getColorCode(), engine::Rgb::Black);
        icon->hideAdditionalColor(0.05f);
    }
    if (!relayout) {
        return;
    }
    // LEFT has no branch and keeps its x positions. With a scaled icon width of 60 and a total
    // width of 140, RIGHT puts the icon at -144 and the number at -80, CENTER at -74 and -14.
    const float width = getContentSize().width;
    if (align == RIGHT) {
        icon->setPositionX(-4.f - float(int(width)));
        number->setPositionX(float(int(iconWidth() * icon->getScaleX())) - float(int(width)));
    } else if (align == CENTER) {
        icon->setPositionX(width * -0.5f - 4.f);
        number->setPositionX(float(int(iconWidth() * icon->getScaleX())) + icon->getPositionX());
    }
}

// Making both values equal also ends a count in progress, since update then finds nothing to do.
void MoneyPanel::setMoney(std::int64_t amount) {
    current = target = amount;
    show(true);
}

// A call is ignored while an earlier pulse is running or when the amount is already shown. The
// pulse is an action on the number and the counting happens in update; counting is cleared by the
// last call of the pulse.
void MoneyPanel::countTo(std::int64_t amount) {
    if (counting || current == amount) {
        return;
    }
    counting = true;
    using namespace engine::act;
    // Taken from iconScale, not from the icon itself, so the pulse starts at the resting size. A
    // scale of 0.6 gives the strings "scale:0.600000" and "scale:0.900000".
    const float from = iconScale;
    auto start = [this, amount] {
        number->fadeColor(engine::Rgb(255, 255, 76), engine::Rgb(200, 150, 0));
        icon->setAdditionalColor(engine::Rgb::Yellow, 0.05f, 55);
        const double delta = double(amount - current) / double(COUNT_FRAMES);
        // Rounding away from zero gives a step of at least 1 in the right direction, however small
        // the difference.
        step = float(delta < 0 ? std::floor(delta) : std::ceil(delta));
        // update stays idle until this assignment, so step has to be set before it.
        target = amount;
    };
    char iconTo[48];
    char iconFrom[48];
    std::snprintf(iconTo, sizeof iconTo, "scale:%f", from);
    std::snprintf(iconFrom, sizeof iconFrom, "scale:%f", from * 1.5f);
    number->runAction(sequence({call(start),
                                parallel({Between::tween(number, "scale:0.8", "scale:1.2", pulseHalf * 2.f, 22),
                                          Between::tween(icon, iconTo, iconFrom, pulseHalf * 2.f, 22)}),
                                call([this] {
                                    show(true);
                                    counting = false;
                                })}));
}

void MoneyPanel::update(float dt) {
    (void)dt;
    if (current == target) {
        return;
    }
    const auto delta = std::int64_t(std::llround(step));
    current += delta;
    // The last step may pass the target and is pulled back to it: from 0 to 100 in steps of 7, 98
    // is followed by 105 and becomes 100. A step of 0 jumps straight to the target, as it would
    // never arrive.
    if ((delta > 0 && current > target) || (delta < 0 && current < target) || delta == 0) {
        current = target;
    }
    show(false);
}

void MoneyPanel::setIsMax(bool max) {
    isMax = max;
    number->fadeColor(getColorCode(), engine::Rgb::Black);
}

void MoneyPanel::setIconSize(float scale, int dx, int dy) {
    // Stored as well as applied, so that the next countTo pulses from the new size. The offsets
    // add to the present position; for RIGHT and CENTER the next relayout computes x afresh, while
    // y stays.
    iconScale = scale;
    icon->setScale(scale);
    icon->setPosition(icon->getPositionX() + float(dx), icon->getPositionY() + float(dy));
}

void MoneyPanel::addTwinkle() {
    TwinkleEffect* effect = TwinkleEffect::create();
    if (effect == nullptr) {
        return;
    }
    const engine::Size size = icon->getSprite(ExpandedSprite::MAIN_TAG)->getContentSize();
    effect->reset(int(size.width * icon->getScaleX()), int(size.height * icon->getScaleY()), 2, 0.4f, 0.5f);
    // The icon's anchor is at its left edge and half its height, so only x needs half the scaled
    // width to reach the middle.
    effect->setPosition(icon->getPositionX() + size.width * icon->getScaleX() * 0.5f, icon->getPositionY());
    addChild(effect);
    effect->play();
}

void MoneyPanel::setSecond(float seconds) {
    timerText_ = timerText(seconds);
    // Only the text is renewed, so the digits change in place without a new layout.
    show(false);
}

}  // namespace tovra
