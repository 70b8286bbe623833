// tovra::SkillDetailDialog: the small window that explains one skill of an item: its icon and
// name, its description and, for a skill that inflicts a condition on attack, the condition's
// icon and description right under the description. Pushed above the item detail dialog with
// an empty callback; closes on its close button (event 1) and hands the opener nothing.
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "app/State.h"

namespace tovra {

class MasterConditionAttackSkillModel;
class Window;

class SkillDetailDialog : public State {
public:
    enum IconType : int {
        ICON_SKILL = 1,      // "image/ui/icon_skill.png"
        ICON_UNSKILLED = 2,  // "image/ui/icon_unskilled.png": blood skills, condition defenses
    };
    static constexpr int EVENT_CLOSE = 1;
    static constexpr int WINDOW_HEIGHT = 482;
    // Child tags inside the window.
    static constexpr int TAG_ICON = 11;
    static constexpr int TAG_NAME = 12;
    static constexpr int TAG_DESCRIPTION = 13;
    static constexpr int TAG_CONDITION_ICON = 14;
    static constexpr int TAG_CONDITION_DESCRIPTION = 15;

    static SkillDetailDialog* create(IconType iconType, const std::string& name, const std::string& description,
                                     std::shared_ptr<MasterConditionAttackSkillModel> conditionSkill);

    using State::init;
    virtual bool init(IconType iconType, const std::string& name, const std::string& description,
                      std::shared_ptr<MasterConditionAttackSkillModel> conditionSkill);
    void update(float dt) override;

    Window* getSkillWindow() const { return skillWindow; }

protected:
    SkillDetailDialog() = default;

private:
    Window* skillWindow = nullptr;  // child
};

}  // namespace tovra
