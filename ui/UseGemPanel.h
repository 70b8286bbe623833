// tovra::UseGemPanel: the gem counter of a screen header (a right-aligned gem MoneyPanel, tag
// 201) with a plus button (tag 202) that opens the gem shop (global event 49). Main thread only.
#pragma once

#include "app/ViewBase.h"

class CommonButton;

namespace tovra {

class MoneyPanel;

class UseGemPanel : public ViewBase {
public:
    static constexpr int GEM_TAG = 201;
    static constexpr int PLUS_TAG = 202;

    static UseGemPanel* create();

    bool init() override;
    void setGem(int gems, bool animate);
    void setEnablePlusButton(bool enabled);

    MoneyPanel* getGemPanel() const;
    CommonButton* getPlusButton() const;

protected:
    UseGemPanel() = default;
};

}  // namespace tovra
