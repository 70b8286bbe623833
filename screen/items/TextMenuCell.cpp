/*
 * Builds one menu row and refills it for the option it is to show. init creates the separator,
 * caption, badge and subtitle and fails when one of them cannot be made. The getters find three of
 * these children by tag, and setModel writes through them without a null test, so it depends on
 * init having succeeded and on the tags staying in place.
 */
#include "screen/items/TextMenuCell.h"

#include <string>

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "model/SortItemModel.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/DefaultLabel.h"
#include "ui/WindowFactory.h"

namespace tovra {

TextMenuCell* TextMenuCell::create() {
    return engine::twoPhaseCreate(new TextMenuCell());
}

bool TextMenuCell::init() {
    if (!ViewBase::init()) {
        return false;
    }
    setContentSize(engine::Size(WIDTH, HEIGHT));

    // The separator gets no tag because nothing looks it up later; the other three children are
    // reached by theirs.
    engine::Sprite* line = WindowFactory::createLine(0);
    DefaultLabel* caption = DefaultLabel::create("", 32.f);
    engine::Sprite* badge = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/label_new.png"));
    DefaultLabel* subtitle = DefaultLabel::create("", 22.f);
    if (line == nullptr || caption == nullptr || badge == nullptr || subtitle == nullptr) {
        return false;
    }
    addChild(line);

    caption->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    caption->setPosition(engine::Vec2(32.f, 48.f));
    addChild(caption, 0, CAPTION_TAG);

    // Anchored at its right edge, so the badge ends at x 590, 22 short of the row's 612, whatever
    // its scale.
    badge->setAnchorPoint(engine::Vec2(1.f, 0.5f));
    badge->setPosition(engine::Vec2(590.f, 48.f));
    badge->setScale(0.6f);
    // Hidden until setModel decides, so a row that was never given an option shows no badge.
    badge->setVisible(false);
    addChild(badge, 0, NEW_BADGE_TAG);

    subtitle->setColor(ColorCode::TEXT_DISABLE);
    subtitle->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    subtitle->setPosition(engine::Vec2(32.f, 16.f));
    addChild(subtitle, 0, SUBTITLE_TAG);
    return true;
}

// A null option changes nothing: the row keeps the name, texts and badge it had.
void TextMenuCell::setModel(std::shared_ptr<SortItemModel> option) {
    if (option == nullptr) {
        return;
    }
    // Named by the event it posts, so a row can be found whatever its text or place.
    setName("row." + std::to_string(option->getEvent()));
    DefaultLabel* caption = getCaption();
    caption->setString(option->getView());
    // Both colours are set explicitly, because a recycled row may still be grey from a disabled
    // option.
    caption->setColor(option->getEnable() ? ColorCode::WHITE : ColorCode::TEXT_DISABLE);
    getNewBadge()->setVisible(option->getIsNew());
    getSubtitle()->setString(option->getSubText());
}

DefaultLabel* TextMenuCell::getCaption() const {
    return static_cast<DefaultLabel*>(getChildByTag(CAPTION_TAG));
}

engine::Sprite* TextMenuCell::getNewBadge() const {
    return static_cast<engine::Sprite*>(getChildByTag(NEW_BADGE_TAG));
}

DefaultLabel* TextMenuCell::getSubtitle() const {
    return static_cast<DefaultLabel*>(getChildByTag(SUBTITLE_TAG));
}

}  // namespace tovra
