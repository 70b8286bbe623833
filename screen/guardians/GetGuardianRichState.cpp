/*
 * Builds a one-shot presentation from a character id and waits for a tap to dismiss it. All of the
 * setup happens in init: the master row gives the rarity, and a player model made from it gives
 * the figure and the name. The text sits in a node that serves as the window, while the figure,
 * stars and effects are children of the state itself, so update has to animate the figure and
 * stars away separately. The effects are optional, and a null effect pointer means that one was
 * not shown.
 */
#include "screen/guardians/GetGuardianRichState.h"
#include "screen/guardians/GuardianPresentationParts.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "master/MasterCharactorModel.h"
#include "master/MasterGameTextModel.h"
#include "model/PlayerModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/Dialog.h"
#include "ui/RarityPanel.h"
#include "ui/ScreenButton.h"
#include "view/Avatar.h"
#include "view/CommonEffect.h"
#include "view/ShineEffect.h"
#include "view/TwinkleEffect.h"

namespace tovra {

namespace {
using guardian_presentation::withName;
constexpr int kHello = guardian_presentation::AVATAR_HELLO;

ScreenButton* addCatcher(engine::Node* parent) {
    // Passes this screen's own close event to the shared helper; update waits for that event.
    return guardian_presentation::addCatcher(parent, GetGuardianRichState::EVENT_CLOSE);
}
}  // namespace

GetGuardianRichState* GetGuardianRichState::create(int characterId) {
    return engine::twoPhaseCreate(new GetGuardianRichState(),
                                  [&](GetGuardianRichState* s) { return s->init(characterId); });
}

bool GetGuardianRichState::init(int characterId) {
    if (!initDialog(true)) return false;
    const auto row = MasterCharactorModel::create(characterId);
    if (row == nullptr) return false;
    const auto model = PlayerModel::createFromCharactorModel(row);
    if (model == nullptr) return false;
    model->updateStatus();

    Dialog* text = Dialog::create(false);
    Avatar* avatar = Avatar::create();
    RarityPanel* rarity = RarityPanel::create(row->getRarity(), RarityPanel::Align(2));
    engine::Node* node = engine::Node::create();
    if (text == nullptr || avatar == nullptr || rarity == nullptr || node == nullptr) return false;
    avatar->setModel(model, false);
    avatar->showShadow(false);
    // The figure starts at scale 0, so nothing of it shows before animIn brings it in.
    avatar->setScale(0.f);
    avatar->setPosition(320.f, 450.f);
    avatar->setState(kHello, false);
    addChild(avatar, 1);
    avatar->animIn(1.0f);
    figure = avatar;

    rarity->setScale(1.7f);
    rarity->setPosition(320.f, 792.f);
    rarity->setVisible(true);
    addChild(rarity, 2);
    rarity->animPlay();
    rarityPanel = rarity;
    stars = row->getRarity();

    text->setText(withName("txt_invite_reward_guardian_body", model->getName()), ColorCode::TEXT);
    text->setPosition(0.f, -185.f);
    node->setPosition(320.f, 455.f);
    node->addChild(text, 0, TAG_PANEL);
    addChild(node, 3);

    // Shared centre of the glow and the burst, offset from the figure. With the figure at (320,
    // 450) it is (340, 560).
    const engine::Vec2 effectAt(avatar->getPositionX() + 20.f, avatar->getPositionY() + 110.f);
    if (ShineEffect* glow = ShineEffect::create(1)) {
        glow->setPosition(effectAt);
        addChild(glow, 100);
        shine = glow;
    }
    SE::play("se_open", 0.2f);
    if (addCatcher(node) == nullptr) return false;
    setWindow(node);
    AnimIn(nullptr);

    // Rarity 3 gets the glow alone; rarity 4 adds both the sparkles and the burst, each skipped if
    // it can't be created.
    if (row->getRarity() >= 4) {
        if (TwinkleEffect* sparkles = TwinkleEffect::create()) {
            const engine::Size size = avatar->getContentSize();
            // The sparkles cover 85 percent of the figure's size, cut to whole units: 200 by 300
            // gives 170 by 255. As a child of the figure they follow its movement and scale.
            sparkles->reset(int(size.width * 0.85f), int(size.height * 0.85f), 3, 0.4f, 0.125f);
            avatar->addChild(sparkles, 5);
            sparkles->play();
            twinkle = sparkles;
        }
        if (CommonEffect* effect = CommonEffect::create(14, false)) {
            effect->setScale(1.5f);
            effect->setPosition(effectAt);
            // Depth 99 puts the burst just behind the glow at 100 and in front of the text node at
            // 3.
            addChild(effect, 99);
            effect->play(nullptr);
            // The steps run one after the other: half a second of turning by 60, then half a
            // second of fading out, one second in all.
            effect->runAction(engine::act::sequence({Between::to(effect, "+rotate:60", 0.5f, 12),
                                                Between::to(effect, "alpha:0", 0.5f, 31)}));
            burst = effect;
        }
    }
    return true;
}

void GetGuardianRichState::update(float dt) {
    State::update(dt);
    // popEvent runs first in this test, so events are still drained while closing, and a second
    // tap can't pop another state.
    if (popEvent().event != EVENT_CLOSE || closing) return;
    closing = true;
    SE::play("se_close", 0.2f);
    // The figure is stored as a plain node, so the cast is needed to reach the avatar's own exit
    // animation.
    if (auto* avatar = dynamic_cast<Avatar*>(figure)) avatar->animOut();
    if (rarityPanel != nullptr) rarityPanel->runAction(Between::to(rarityPanel, "scale:0", 0.2f, 12));
    AnimOut([] { StateManager::getInstance()->popState(); });
}

}  // namespace tovra
