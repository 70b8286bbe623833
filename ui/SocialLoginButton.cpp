/*
 * Builds a pressable picture button that reports its event on the press and not on the release.
 * init stores the event and hangs the icon, the caption and a green copy of the caption on the
 * background, so all of them move with it; onPress later posts the stored event.
 */
#include "ui/SocialLoginButton.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/MasterTextLookup.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/DefaultLabel.h"

SocialLoginButton* SocialLoginButton::create(int eventCode) {
    return engine::twoPhaseCreate(new SocialLoginButton(), [&](SocialLoginButton* b) { return b->init(eventCode); });
}

bool SocialLoginButton::init(int eventCode) {
    if (!Button::init()) {
        return false;
    }
    event = eventCode;
    background = engine::SlicedSprite::create(tovra::AssetPathLookup::getAssetPath("image/ui/9_btn_kivo.png"),
                                              engine::Rect(0.f, 0.f, 96.f, 114.f), engine::Rect(44.f, 53.f, 8.f, 8.f));
    if (background == nullptr) {
        return false;
    }
    background->setPreferredSize(engine::Size(496.f, 108.f));
    background->setPosition(0.f, 0.f);
    addChild(background);
    // Read after setPreferredSize, so that the touch area follows the stretched picture and not
    // its 96 x 114 source.
    setColliderSize(background->getContentSize());

    const std::string text = tovra::MasterTextLookup::gameText("txt_kivo_login");
    engine::Sprite* icon = engine::Sprite::create(tovra::AssetPathLookup::getAssetPath("image/ui/icon_kivo.png"));
    icon->setScale(0.5f);
    const float iconWidth = icon->getContentSize().width * 0.5f;
    // Centres icon, 16 gap and caption as one group on 248, half of the 496 width. With a scaled
    // icon 40 wide and a caption 200 wide, x is 276 and the icon's centre 140, so the group spans
    // 120 to 376.
    const float x = 240.f + float(int(iconWidth / 2.f + 16.f));
    auto* caption = tovra::DefaultLabel::create(text, 30.f);
    auto* shade = tovra::DefaultLabel::create(text, 30.f);
    if (caption == nullptr || shade == nullptr) {
        return false;
    }
    caption->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    caption->setPosition(x, 58.f);
    background->addChild(caption, 4);
    shade->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    shade->setColor(engine::Rgb(50, 180, 0));
    // Two units off the caption and one layer below it, so just a green edge shows.
    shade->setPosition(x, 60.f);
    background->addChild(shade, 3);
    icon->setPosition(x - caption->getContentSize().width / 2.f - 16.f - iconWidth / 2.f, 58.f);
    background->addChild(icon, 5);
    return true;
}

void SocialLoginButton::onPress(bool down) {
    // The press-down asks; the release of the same press does not ask again.
    if (down) postToState(event, 0, false);
}
