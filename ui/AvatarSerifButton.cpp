/*
 * Builds a picture, icon and caption under one inner node and animates that node, not the button
 * itself. The type picks rotation, icon, offsets and text in init, which ends by starting the
 * pop-in and setting the touch area. Touch handling comes from the base class, which calls
 * onPress; on release that posts the stored event code to the current state.
 */
#include "ui/AvatarSerifButton.h"

#include <cstdio>

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/MasterTextLookup.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/EdgeLabel.h"

AvatarSerifButton* AvatarSerifButton::createAlle(int eventCode, int turns) { return create(HELLO, eventCode, turns); }

AvatarSerifButton* AvatarSerifButton::createTogether(int eventCode) { return create(TOGETHER, eventCode, 0); }

AvatarSerifButton* AvatarSerifButton::createMap(int eventCode) { return create(MAP, eventCode, 0); }

AvatarSerifButton* AvatarSerifButton::create(Type type, int eventCode, int turns) {
    return engine::twoPhaseCreate(new AvatarSerifButton(),
                                  [&](AvatarSerifButton* b) { return b->init(type, eventCode, turns); });
}

bool AvatarSerifButton::init(Type type, int eventCode, int turns) {
    if (!Button::init()) {
        return false;
    }
    event = eventCode;
    engine::Node* bubble = engine::Node::create();
    // The bubble has to be added under its tag before animIn runs, because the animations look it
    // up by that tag.
    addChild(bubble, 0, BUBBLE_TAG);
    engine::Sprite* sprite = engine::Sprite::create(tovra::AssetPathLookup::getAssetPath("image/ui/btn_select.png"));
    sprite->setRotation(type == HELLO ? 40.f : -40.f);
    bubble->addChild(sprite, 0, BUBBLE_SPRITE_TAG);

    const char* iconPath = "image/ui/icon_hi.png";
    engine::Vec2 iconAt(-15.f, 0.f);
    engine::Vec2 textAt(-5.f, -135.f);
    std::string text;
    // Only this type uses turns: with a game text of "T" and 3 turns the caption is "T:+3".
    if (type == HELLO) {
        char buffer[128];
        std::snprintf(buffer, sizeof buffer, "%s:+%d", tovra::MasterTextLookup::gameText("txt_turns").c_str(), turns);
        text = buffer;
    } else {
        // A type that is neither HELLO nor TOGETHER gets the map icon and text.
        iconPath = type == TOGETHER ? "image/ui/icon_join.png" : "image/ui/icon_map.png";
        iconAt = engine::Vec2(10.f, -10.f);
        textAt = engine::Vec2(5.f, -135.f);
        text = tovra::MasterTextLookup::gameText(type == TOGETHER ? "txt_together" : "txt_get_map");
    }
    engine::Sprite* icon = engine::Sprite::create(tovra::AssetPathLookup::getAssetPath(iconPath));
    icon->setPosition(iconAt);
    bubble->addChild(icon);
    tovra::EdgeLabel* label = tovra::EdgeLabel::create(text, 30.f);
    if (label == nullptr) {
        return false;
    }
    label->setPosition(textAt);
    bubble->addChild(label);
    animIn();
    // The collider follows the button's own scale, not the bubble's, so it has the full picture
    // size even while the bubble is still growing from 0.
    setColliderSize(sprite->getContentSize());
    return true;
}

void AvatarSerifButton::onPress(bool down) {
    if (down) {
        animPressIn();
        return;
    }
    // Posting straight to the state bypasses the global route of postPair.
    postToState(event, 0, false);
    animPressOut();
}

void AvatarSerifButton::animIn() {
    engine::Node* bubble = getBubble();
    bubble->setScale(0.f);
    bubble->runAction(engine::act::ease(engine::EaseKind::RateIn, engine::act::scaleTo(0.3f, 1.f), 2.f));
}

void AvatarSerifButton::animOut() {
    getBubble()->runAction(engine::act::ease(engine::EaseKind::RateOut, engine::act::scaleTo(0.3f, 0.f), 2.f));
}

void AvatarSerifButton::animIdle() { getBubble()->setScale(1.f); }

// The press targets are absolute, 0.95 and 1, so repeated presses do not shrink the bubble
// further.
void AvatarSerifButton::animPressIn() { getBubble()->runAction(engine::act::scaleTo(0.05f, 0.95f)); }

void AvatarSerifButton::animPressOut() { getBubble()->runAction(engine::act::scaleTo(0.05f, 1.f)); }
