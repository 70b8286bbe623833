/*
 * All the content is placed once in init, from the top of a fixed-height window downwards: icon
 * and name, a line, the description and then the optional condition block. The condition's
 * position depends on the measured height of the description, so that label must exist first.
 * After that the dialog only waits for its close event.
 */
#include "screen/items/SkillDetailDialog.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "master/MasterConditionAttackSkillModel.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/DefaultLabel.h"
#include "ui/Window.h"

namespace tovra {

SkillDetailDialog* SkillDetailDialog::create(IconType iconType, const std::string& name, const std::string& description,
                                             std::shared_ptr<MasterConditionAttackSkillModel> conditionSkill) {
    // The lambda refers to create's own parameters and moves conditionSkill out of the capture, so
    // it may run only once and only before create returns.
    return engine::twoPhaseCreate(new SkillDetailDialog(), [&](SkillDetailDialog* d) {
        return d->init(iconType, name, description, std::move(conditionSkill));
    });
}

bool SkillDetailDialog::init(IconType iconType, const std::string& name, const std::string& description,
                             std::shared_ptr<MasterConditionAttackSkillModel> conditionSkill) {
    if (!initView(true)) {
        return false;
    }
    SE::play("se_open", 0.2f);
    const float width = static_cast<float>(Window::DEFAULT_WINDOW_WIDTH);
    skillWindow = Window::create(engine::Size(width, static_cast<float>(WINDOW_HEIGHT)));
    if (skillWindow == nullptr) {
        return false;
    }
    skillWindow->setPosition(engine::Vec2(320, 344));
    skillWindow->addCloseButtonWithBorder(EVENT_CLOSE);
    addChild(skillWindow);
    setWindow(skillWindow);

    // Any type other than ICON_UNSKILLED gets the skill icon.
    const char* iconName = iconType == ICON_UNSKILLED ? "image/ui/icon_unskilled.png" : "image/ui/icon_skill.png";
    engine::Sprite* icon = engine::Sprite::create(AssetPathLookup::getAssetPath(iconName));
    icon->setScale(0.5f);
    icon->setPosition(engine::Vec2(36, 457));
    skillWindow->addChild(icon);
    icon->setTag(TAG_ICON);

    DefaultLabel* nameLabel = DefaultLabel::create(name, 24);
    DefaultLabel* descriptionLabel = DefaultLabel::create(description, 24);
    // Both labels are checked before either is used; a failure of one makes init return false.
    if (nameLabel == nullptr || descriptionLabel == nullptr) {
        return false;
    }
    nameLabel->setColor(ColorCode::TEXT);
    nameLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
    nameLabel->setPosition(engine::Vec2(56, 457));
    nameLabel->setTag(TAG_NAME);
    skillWindow->addChild(nameLabel);
    skillWindow->addLine(432);
    descriptionLabel->setColor(ColorCode::TEXT);
    // The anchor is the top left corner, so the text hangs down from y 430, just under the line at
    // 432, however many lines it has.
    descriptionLabel->setAnchorPoint(engine::Vec2(0, 1));
    descriptionLabel->setPosition(engine::Vec2(16, 430));
    descriptionLabel->setTag(TAG_DESCRIPTION);
    skillWindow->addChild(descriptionLabel);

    // Without a condition skill the window ends with the description.
    if (conditionSkill) {
        // The block moves down with the height of the description. For h = 48 the icon's centre is
        // at 430 - 48 - 24 = 358 and the top of the condition text at 432 - 48 - 12 = 372.
        const float h = descriptionLabel->getContentSize().height;
        engine::Sprite* conditionIcon = engine::Sprite::create(AssetPathLookup::getAssetPath(conditionSkill->getIcon()));
        conditionIcon->setScale(0.5f);
        conditionIcon->setPosition(engine::Vec2(36, 430 - h - 24));
        conditionIcon->setTag(TAG_CONDITION_ICON);
        skillWindow->addChild(conditionIcon);
        DefaultLabel* conditionLabel = DefaultLabel::create(conditionSkill->getDescription(), 24);
        if (conditionLabel == nullptr) {
            return false;
        }
        conditionLabel->setColor(ColorCode::TEXT);
        conditionLabel->setAnchorPoint(engine::Vec2(0, 1));
        conditionLabel->setPosition(engine::Vec2(61, 432 - h - 12));
        // The 76 is the left edge at 61 plus 15 left free on the right.
        conditionLabel->setDimensions(width - 76, conditionLabel->getContentSize().height);
        conditionLabel->setTag(TAG_CONDITION_DESCRIPTION);
        skillWindow->addChild(conditionLabel);
    }
    // Last, so that no failing path above has started the animation.
    AnimIn(nullptr);
    return true;
}

void SkillDetailDialog::update(float dt) {
    (void)dt;
    if (popEvent().event == EVENT_CLOSE) {
        // The state is popped only after the out animation, and the callback captures nothing from
        // the dialog.
        AnimOut([] { StateManager::getInstance()->popState(); });
    }
}

}  // namespace tovra
