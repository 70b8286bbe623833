// tovra::MoneyPanel: an icon followed by a number, in thirteen kinds (coins, gems, stars, medals,
// crowns, arrows, power, damage, lottery tickets, balls, a custom image, a timer). It shows an
// amount at once (setMoney) or counts to it (countTo): the colours flash, number and icon pulse
// for 0.5 s, and each frame the shown amount moves by a step fixed at the start,
// (target - shown) / 15 rounded away from zero, clamped at the target, so every count ends.
// The number is child tag 2, the icon (an ExpandedSprite) child tag 1. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "app/ViewBase.h"

class ExpandedSprite;
class Number;

namespace tovra {

class MoneyPanel : public ViewBase {
public:
    enum Align : int { LEFT = 0, CENTER = 1, RIGHT = 2 };
    enum Type : int {
        COIN = 0,
        GEM = 1,
        STAR = 2,
        MEDAL = 3,
        CROWN = 4,
        ARROW = 5,
        POWER = 6,
        ARROW_MONEY = 7,
        DAMAGE = 8,
        LOTTERY = 9,
        BALL = 10,
        CUSTOM = 11,
        TIMER = 12,
    };
    static constexpr int ICON_TAG = 1;
    static constexpr int NUMBER_TAG = 2;
    static constexpr int COUNT_FRAMES = 15;

    static MoneyPanel* create(int type, int amount, int align, bool showSign, const std::string& imagePath);

    using ViewBase::init;
    virtual bool init(int type, int amount, int align, bool showSign, const std::string& imagePath);
    void update(float dt) override;

    void setMoney(std::int64_t amount);
    void countTo(std::int64_t amount);
    void setIsMax(bool max);
    void setIconSize(float scale, int dx, int dy);
    void addTwinkle();
    void setSecond(float seconds);
    virtual engine::Size getContentSize() const;
    engine::Rgb getColorCode() const;
    void show(bool relayout);

    // The text the number shows for the panel's kind, sign and amount.
    std::string text() const;
    int getType() const { return type; }
    std::int64_t getCurrent() const { return current; }
    std::int64_t getTarget() const { return target; }
    bool isCounting() const { return counting; }
    Number* getNumber() const { return number; }
    ExpandedSprite* getIcon() const { return icon; }

    // "MM:SS" of a number of seconds; the minutes may run past 99 ("100:00").
    static std::string timerText(float seconds);

protected:
    MoneyPanel() = default;

private:
    float iconWidth() const;

    Number* number = nullptr;        // children
    ExpandedSprite* icon = nullptr;
    int align = LEFT;
    int type = COIN;
    bool showSign = false;
    bool counting = false;
    std::int64_t current = 0;
    std::int64_t target = 0;
    std::string timerText_;
    float pulseHalf = 0.25f;
    float step = 0.f;
    float iconScale = 0.6f;
    bool isMax = false;
};

}  // namespace tovra
