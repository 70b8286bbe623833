// EnemySlider: a monster's hit points as a stack of Slider bars of 10,000 each (the first holds
// the remainder), the active bar in front and the others below it, smaller and fainter; an
// emptied bar fades while the stack rises one pitch. It also carries the monster's condition
// icon, which stays put on the screen as the stack moves. A maximum of 0 or less builds no bar.
// Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/ViewBase.h"

class Slider;

namespace engine {
class Sprite;
}

class EnemySlider : public ViewBase {
public:
    static constexpr int BAR_AMOUNT_HP = 10000;

    static EnemySlider* create(int maximum, bool wide);

    using ViewBase::init;
    virtual bool init(int maximum, bool wide);
    virtual float getMoveHeight() const { return moveHeight; }
    virtual void setMoveHeight(float height) { moveHeight = height; }
    void onEnter() override { ViewBase::onEnter(); }
    void onExit() override { ViewBase::onExit(); }

    void setValue(int value);
    void setValue(int damage, float duration, float delay, std::function<void()> callback);
    void visibleConditionIcon(bool show, const std::string& picture, float duration);
    void hideConditionIcon();
    void shakeConditionIcon(float duration);
    void updateConditionIconPos(float dx, float dy);

    int getValue() const { return current; }
    const std::vector<Slider*>& getBars() const { return bars; }
    const std::vector<int>& getChunks() const { return chunks; }
    engine::Sprite* getConditionIcon() const { return icon; }

protected:
    EnemySlider() = default;

private:
    float moveHeight = 0.f;
    int maximum = 0;
    int current = 0;
    bool wide = false;
    std::vector<Slider*> bars;  // children
    std::vector<int> chunks;
    engine::Sprite* icon = nullptr;  // child
    engine::Vec2 iconBase;
};
