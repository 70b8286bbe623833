// tovra::StatusPanel: the six statuses of a fighter (hp, attack, defense, speed, luck, coin
// bonus) in a framed column, each row a status icon and a right-aligned value (child tags 0 to
// 5); the coin row carries "%" (or "G" for monsters). Main thread only.
#pragma once

#include "app/ViewBase.h"

namespace tovra {

class DefaultLabel;

class StatusPanel : public ViewBase {
public:
    enum Tag : int { HP = 0, ATTACK = 1, DEFENSE = 2, SPEED = 3, LUCK = 4, COIN = 5 };

    static StatusPanel* create();
    static StatusPanel* createMonster();

    using ViewBase::init;
    virtual bool init(bool monster);

    void setHp(int value) { setValue(HP, value); }
    void setAttack(int value) { setValue(ATTACK, value); }
    void setDefense(int value) { setValue(DEFENSE, value); }
    void setSpeed(int value) { setValue(SPEED, value); }
    void setLuck(int value) { setValue(LUCK, value); }
    void setCoin(int value) { setValue(COIN, value); }
    void setQuestionAll();
    void setColorAt(int tag, const engine::Rgb& colour);
    DefaultLabel* getLabel() const;
    DefaultLabel* getValueLabel(int tag) const;

protected:
    StatusPanel() = default;

private:
    void setValue(int tag, int value);
};

}  // namespace tovra
