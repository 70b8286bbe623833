// tovra::GuardianStatsPanel: a framed block of a guardian's battle record: battles, wins and the
// win rate in whole percent (0 without battles). The frame is child tag 2; the three values are
// children of the frame with tags 0, 1, 2. Main thread only.
#pragma once

#include <string>

#include "app/ViewBase.h"

namespace tovra {

class DefaultLabel;

class GuardianStatsPanel : public ViewBase {
public:
    static constexpr int FRAME_TAG = 2;

    static GuardianStatsPanel* create(int wins, int losses);

    using ViewBase::init;
    virtual bool init(int wins, int losses);
    void setTotalBattles(int value) { setValue(0, value); }
    void setBattleWins(int value) { setValue(1, value); }
    void setVictoryPercent(int value) { setValue(2, value); }
    DefaultLabel* getLabel(const std::string& text) const;
    DefaultLabel* getValueLabel(int tag) const;

protected:
    GuardianStatsPanel() = default;

private:
    void setValue(int tag, int value);
};

}  // namespace tovra
