/*
 * Builds one base sprite and hangs a set of decorations chosen by type under it, so an animation
 * run on the base carries them all along. The create overloads end in the five-argument init,
 * which picks the picture, applies the disabled look and sets the collider. Later recolouring
 * finds the decorations by tag, not through stored pointers. Button's touch handling ends in
 * onPress, which animates on the way down and, for a tap, plays a sound and posts the event.
 */
#include "ui/CircleButton.h"

#include "Classes/Util/Animation/AnimationFactory.h"
#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "platform/engine/Actions.h"
#include "platform/engine/ClipNode.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/DefaultLabel.h"
#include "ui/EdgeLabel.h"
#include "ui/Number.h"

namespace {

constexpr float kPressSeconds = 0.05f;
const engine::Rgb kDecorationGrey(130, 130, 130);

engine::Sprite* assetSprite(const char* name) {
    return engine::Sprite::create(tovra::AssetPathLookup::getAssetPath(name));
}

// Tints a decoration: the main colour of an edged label, the front of a number, else the node.
void tint(engine::Node* node, const engine::Rgb& colour) {
    // The special cases come before the plain node because edged labels and numbers take their
    // colour through their own methods. A null node fails both casts and the last test, so a tag
    // with no child is simply ignored.
    if (auto* label = dynamic_cast<tovra::EdgeLabel*>(node)) {
        label->setMainColor(colour);
    } else if (auto* number = dynamic_cast<Number*>(node)) {
        number->setColor(colour);
    } else if (node != nullptr) {
        node->setColor(colour);
    }
}

}  // namespace

CircleButton* CircleButton::create(int type, int event) { return create(type, event, "", 0, true); }

// An int as third argument also lands here and turns into a bool: create(GEM, e, 500) gives an
// enabled button showing 0, not 500. A price needs the four-argument form.
CircleButton* CircleButton::create(int type, int event, bool enabled) { return create(type, event, "", 0, enabled); }

CircleButton* CircleButton::create(int type, int event, int value, bool enabled) {
    return create(type, event, "", value, enabled);
}

CircleButton* CircleButton::create(int type, int event, const std::string& text, int value, bool enabled) {
    return engine::twoPhaseCreate(new CircleButton(),
                                  [&](CircleButton* b) { return b->init(type, event, text, value, enabled); });
}

bool CircleButton::init(int newType, int newEvent, const std::string& text, int value, bool enabled) {
    if (!Button::init()) {
        return false;
    }
    event = newEvent;
    // The value argument is only drawn, as a price or a count. What a tap posts stays 0 until
    // setParam changes it.
    param = 0;
    type = newType;
    // A name by its kind (a screen may give it its own), so a tour or a test can find it.
    static const char* const kNames[] = {"yes", "no", "arrow", "back", "escape", "gem", "text", "camera", "power", "image", "lottery"};
    // The names follow the order of the Type enum, so a new type needs its name at the same index.
    // A type outside the table, such as 11, gets no name here.
    if (type >= 0 && type < static_cast<int>(sizeof kNames / sizeof kNames[0])) setName(kNames[type]);
    baseImage = assetSprite(type == NO ? "image/ui/btn_no.png" : type == YES ? "image/ui/btn_yes.png"
                                                                             : "image/ui/btn_blank.png");
    if (baseImage == nullptr) {
        return false;
    }
    // This uses the operable flag, which is separate from the one setEnabled writes; a tap needs
    // both.
    if (!enabled) {
        baseImage->setColor(tovra::ColorCode::BUTTON_DISABLE);
        setOperable(false);
    }
    addChild(baseImage, 0, BASE_TAG);
    addDecorations(text, value, enabled);
    // Only the base picture counts for touches: a caption at y -20 lies outside the collider and
    // cannot be tapped.
    setColliderSize(baseImage->getContentSize());
    return true;
}

void CircleButton::addDecorations(const std::string& text, int value, bool enabled) {
    const bool grey = !enabled;
    // The caller passes greyed for each icon because gem and lottery icons keep their colours on a
    // disabled button, while their numbers turn grey.
    auto icon = [&](const char* name, float scale, float x, float y, float rotation, bool greyed) {
        engine::Sprite* s = assetSprite(name);
        s->setScale(scale);
        s->setPosition(engine::Vec2(x, y));
        s->setRotation(rotation);
        if (greyed) s->setColor(kDecorationGrey);
        baseImage->addChild(s, 0, ICON_TAG);
    };
    auto label = [&](float size, float x, float y, bool greyed) {
        tovra::EdgeLabel* l = tovra::EdgeLabel::create(text, size);
        l->setPosition(engine::Vec2(x, y));
        if (greyed) l->setMainColor(kDecorationGrey);
        baseImage->addChild(l, 0, LABEL_TAG);
        return l;
    };
    auto number = [&](const std::string& digits) {
        Number* n = Number::create();
        n->setString(digits);
        n->setPosition(engine::Vec2(75.f, 60.f));
        if (grey) n->setColor(kDecorationGrey);
        baseImage->addChild(n, 0, NUMBER_TAG);
    };
    switch (type) {
    case ARROW:
    case ARROW_BACK:
        // Both arrows share one picture; the back arrow is the same one turned by 180 degrees.
        icon("image/ui/icon_arrow.png", 1.f, 75.f, 75.f, type == ARROW_BACK ? 180.f : 0.f, grey);
        label(28.f, 75.f, -20.f, grey);
        break;
    case ESCAPE:
        icon("image/ui/btn_escape.png", 1.f, 79.f, 77.f, 0.f, grey);
        label(28.f, 75.f, -20.f, grey);
        break;
    case GEM:
        icon("image/ui/icon_gem.png", 0.5f, 75.f, 105.f, 0.f, false);
        number(tovra::Converter::toMoney(value));
        break;
    case TEXT: {
        tovra::DefaultLabel* l = tovra::DefaultLabel::create(text, 28.f);
        l->setPosition(engine::Vec2(75.f, 75.f));
        // Shares the tag of the edged captions, so setEnabled recolours this text too.
        baseImage->addChild(l, 0, LABEL_TAG);
        break;
    }
    case CAMERA:
        icon("image/ui/btn_camera.png", 1.f, 75.f, 75.f, 0.f, grey);
        break;
    case POWER:
        icon("image/ui/icon_power.png", 0.75f, 73.f, 77.f, 0.f, grey);
        label(28.f, 80.f, -20.f, grey);
        break;
    // The blank button picture serves as the stencil, so the picture is cut to the button's shape.
    // The clip is scaled to 0.88, which leaves a rim of the base image visible around it. The
    // sprite inside starts empty and is filled through getMaskedImage(). The clip has no tag, so
    // setEnabled does not tint the picture.
    case IMAGE: {
        engine::Sprite* stencil = assetSprite("image/ui/btn_blank.png");
        stencil->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        engine::ClipNode* clip = engine::ClipNode::create(stencil);
        clip->setInverted(false);
        clip->setAlphaThreshold(0.f);
        clip->setPosition(engine::Vec2(75.f, 75.f));
        clip->setScale(0.88f);
        maskedImage = engine::Sprite::create();
        maskedImage->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        clip->addChild(maskedImage);
        baseImage->addChild(clip);
        tovra::EdgeLabel* l = label(31.f, 75.f, -15.f, false);
        l->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        break;
    }
    case LOTTERY:
        icon("image/ui/lottery_icon.png", 0.55f, 70.f, 105.f, 0.f, false);
        number(std::to_string(value));
        break;
    // YES and NO end here: their base pictures need no decoration.
    default:
        break;
    }
}

void CircleButton::setEnabled(bool flag) {
    Button::setEnabled(flag);
    if (baseImage == nullptr) {
        return;
    }
    const engine::Rgb colour = flag ? tovra::ColorCode::WHITE : tovra::ColorCode::BUTTON_DISABLE;
    baseImage->setColor(colour);
    // No type has all three tags. An arrow, for example, has an icon and a label, and its number
    // lookup yields null, which tint ignores.
    for (int tag : {ICON_TAG, LABEL_TAG, NUMBER_TAG}) {
        tint(baseImage->getChildByTag(tag), colour);
    }
}

// Works only on a button with a number child, that is GEM or LOTTERY; on others it returns before
// changing anything. The enabled argument picks colours only and does not decide whether the
// button takes taps.
void CircleButton::setGem(int value, bool enabled) {
    auto* number = dynamic_cast<Number*>(baseImage->getChildByTag(NUMBER_TAG));
    if (number == nullptr) {
        return;
    }
    const engine::Rgb colour = enabled ? tovra::ColorCode::WHITE : tovra::ColorCode::BUTTON_DISABLE;
    baseImage->setColor(colour);
    number->setString(tovra::Converter::toMoney(value));
    number->setColor(colour);
}

void CircleButton::setOnPressSound(const std::string& name, float volume) {
    pressSound = name;
    pressSoundVolume = volume;
}

engine::Action* CircleButton::getInAction() const { return tovra::AnimationFactory::scaleIn(baseImage); }

engine::Action* CircleButton::getOutAction() const { return tovra::AnimationFactory::scaleOut(baseImage); }

void CircleButton::onPress(bool down) {
    if (down) {
        animPressIn();
        return;
    }
    // An empty name selects the default sound by type, and the stored volume is then not used.
    if (!pressSound.empty()) {
        tovra::SE::play(pressSound, pressSoundVolume);
    } else {
        tovra::SE::play(type == NO ? "se_no" : "se_yes", 0.5f);
    }
    animPressOut();
    // Posting comes last because the state's update(0) runs inside this call and may close the
    // screen that holds the button.
    postPair(event, param, param, true);
}

void CircleButton::animIdle() { baseImage->setScale(1.f); }

void CircleButton::animIn() {
    baseImage->setScale(0.f);
    baseImage->setOpacity(255);
    baseImage->runAction(tovra::AnimationFactory::scaleIn(baseImage));
}

void CircleButton::animOut() { baseImage->runAction(tovra::AnimationFactory::scaleOut(baseImage)); }

void CircleButton::animPressIn() {
    // Ends a running scale first, as two actions would otherwise fight over the same property. The
    // targets are absolute, so a press cut short at 0.97 still returns to exactly 1 on release.
    baseImage->stopAllActions();
    baseImage->runAction(engine::act::scaleTo(kPressSeconds, 0.95f));
}

void CircleButton::animPressOut() {
    baseImage->stopAllActions();
    baseImage->runAction(engine::act::scaleTo(kPressSeconds, 1.f));
}
