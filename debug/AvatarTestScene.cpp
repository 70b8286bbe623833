#include "debug/AvatarTestScene.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/EventManager.h"
#include "debug/TestSceneParts.h"
#include "model/PlayerModel.h"
#include "platform/engine/Director.h"
#include "platform/engine/Layer.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CommonButton.h"
#include "ui/MessageButton.h"
#include "view/Avatar.h"
#include "view/ShineEffect.h"

namespace {
constexpr int kAvatarZ = 100;
constexpr int kShineZ = 100;
}  // namespace

const std::vector<AvatarTestScene::Button>& AvatarTestScene::buttons() {
    static const std::vector<Button> table = {
        {"Standby", 60, 120, 280, 4, 0, 0, -1},
        {"Attack", 70, 320, 280, 14, 0, 0, -1},
        {"Damaged", 71, 520, 280, 15, 0, 0, -1},
        {"Walk", 61, 120, 200, 5, 0, 0, -1},
        {"HelloLeft", 62, 320, 200, 6, 2, 160, -1},
        {"HelloRight", 63, 520, 200, 7, 2, 160, -1},
        {"Hop", 64, 120, 120, 8, 1, 200, -1},
        {"DownLeft", 65, 320, 120, 10, 0, 0, -1},
        {"DownRight", 66, 520, 120, 11, 0, 0, -1},
        {"Join", 67, 120, 40, 9, 0, 0, -1},
        {"GetupLeft", 68, 320, 40, 12, 0, 0, -1},
        {"GetupRight", 69, 520, 40, 13, 0, 0, -1},
        {"fine", 72, 120, 360, -1, 0, 0, 0},
        {"tired", 73, 520, 360, -1, 0, 0, 1},
    };
    return table;
}

engine::Scene* AvatarTestScene::createScene() { return tovra::TestSceneParts::wrap(create()); }

AvatarTestScene* AvatarTestScene::create() { return engine::twoPhaseCreate(new AvatarTestScene()); }

bool AvatarTestScene::init() {
    if (!engine::Layer::init()) return false;
    if (tovra::TestSceneParts::addRoomView(this) == nullptr) return false;
    // The close button here has no tag and the default z order.
    CommonButton* close = CommonButton::create(tovra::AssetPathLookup::getAssetPath("image/ui/btn_close.png"), EVENT_CLOSE);
    tovra::Avatar* avatar = tovra::Avatar::create();
    if (close == nullptr || avatar == nullptr) return false;
    close->setPosition(engine::Vec2(576, 896));
    close->setGlobal(true);
    addChild(close);
    avatar->setModel(tovra::PlayerModel::createWithInit(), true);
    avatar->setTag(TAG_AVATAR);
    avatar->setPosition(engine::Vec2(320, 360));
    addChild(avatar, kAvatarZ);
    for (const Button& b : buttons()) {
        MessageButton* button = MessageButton::create(b.label, b.event);
        if (button == nullptr) return false;
        button->setGlobal(true);
        button->setPosition(engine::Vec2(b.x, b.y));
        addChild(button);
    }
    scheduleUpdate();
    return true;
}

void AvatarTestScene::update(float dt) {
    (void)dt;
    tovra::EventManager* mailbox = tovra::EventManager::getInstance();
    const int event = static_cast<int>(mailbox->getEvent().event);
    if (event == 0) return;
    mailbox->clear();
    if (event == EVENT_CLOSE) {
        engine::Director::getInstance()->popScene();
        return;
    }
    auto* avatar = dynamic_cast<tovra::Avatar*>(getChildByTag(TAG_AVATAR));
    if (avatar == nullptr) return;
    for (const Button& b : buttons()) {
        if (b.event != event) continue;
        if (b.shineKind != 0) {
            if (ShineEffect* shine = ShineEffect::create(b.shineKind)) {
                shine->setPosition(engine::Vec2(avatar->getPosition().x, avatar->getPosition().y + b.shineAbove));
                addChild(shine, kShineZ);
            }
        }
        if (b.state >= 0) avatar->setState(b.state, false);
        if (b.health >= 0) avatar->setHealthWithAction(b.health, HEALTH_SECONDS);
        return;
    }
}
