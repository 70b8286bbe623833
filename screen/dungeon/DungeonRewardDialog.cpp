/*
 * Builds a reward notice and closes it on the first tap. init fills the text template, lays out
 * the dialog, the avatar and the tap button, and starts the opening animation; update polls for
 * the button's event, starts the closing animation and has the state popped from its callback. The
 * dialog is registered as the state's window, while the avatar is a separate child with a closing
 * action of its own.
 */
#include "screen/dungeon/DungeonRewardDialog.h"

#include "Classes/Util/TemplateModel.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/DungeonManager.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/Dialog.h"
#include "ui/ScreenButton.h"
#include "view/Avatar.h"
#include "view/ShineEffect.h"

namespace tovra {

namespace {

constexpr int kDialogTag = 2;
constexpr int kAvatarTag = 3;

// Null for a value outside the enum; init then skips the template and the dialog gets an empty
// text.
const char* textKey(DungeonRewardDialog::Type type)
{
    switch (type) {
    case DungeonRewardDialog::TYPE_CLEAR: return "txt_reward_clear";
    case DungeonRewardDialog::TYPE_RANK_IN: return "txt_reward_rankin";
    case DungeonRewardDialog::TYPE_SCORE: return "txt_reward_score";
    default: return nullptr;
    }
}

}  // namespace

DungeonRewardDialog* DungeonRewardDialog::create(Type type, int value, int amount, MoneyPanel::Type moneyType)
{
    return engine::twoPhaseCreate(new DungeonRewardDialog(),
                                  [&](DungeonRewardDialog* d) { return d->init(type, value, amount, moneyType); });
}

bool DungeonRewardDialog::init(Type type, int value, int amount, MoneyPanel::Type moneyType)
{
    if (!State::init()) return false;
    if (const char* key = textKey(type)) {
        auto filled = TemplateModel::create(MasterGameTextModel::get(key));
        // With value 12, a text such as "Floor #1#" becomes "Floor 12".
        filled->assign("#1#", value);
        text = filled->toString();
    }
    auto* dialog = Dialog::create(true);
    dialog->addText(text);
    dialog->setTag(kDialogTag);
    dialog->setPosition(engine::Vec2(320.f, 300.f));
    addChild(dialog);

    avatar = Avatar::create();
    avatar->showShadow(false);
    avatar->setModel(DungeonManager::getInstance()->getPlayer(), true);
    avatar->setTag(kAvatarTag);
    avatar->setPosition(engine::Vec2(320.f, 540.f));
    avatar->setState(16, false);
    addChild(avatar);
    // A child of the avatar, so it moves and shrinks together with it.
    avatar->addChild(ShineEffect::create(1), 100);

    auto* money = MoneyPanel::create(moneyType, amount, 1, true, "");
    money->setPosition(engine::Vec2(0.f, -85.f));
    money->setIconSize(0.45f, -14, 0);
    money->addTwinkle();
    dialog->addChild(money);

    SE::play("se_open", 0.2f);
    addChild(ScreenButton::create(0, ScreenButton::SCREEN_BUTTON_DEFAULT_RECT, EVENT_TAP, 0), 99);
    setWindow(dialog);
    AnimIn([] { SE::play("se_applause", 0.8f); });
    return true;
}

void DungeonRewardDialog::update(float dt)
{
    State::update(dt);
    // popEvent runs before closing is tested, so a tap during the closing animation is taken and
    // dropped. Without the flag a second tap would start another AnimOut and with it a second
    // popState.
    if (popEvent().event != EVENT_TAP || closing) return;
    closing = true;
    avatar->runAction(engine::act::parallel({engine::act::fadeOut(0.25f), engine::act::scaleTo(0.25f, 0.f)}));
    SE::play("se_close", 0.2f);
    AnimOut([] { StateManager::getInstance()->popState(); });
}

}  // namespace tovra
