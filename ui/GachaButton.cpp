/*
 * Assembles a priced button from two sibling nodes: a window that carries the title and price, and
 * a captions node that carries the three outlined texts. Splitting them lets the press animation
 * scale the window while the captions hold still, and lets the captions fade while the window
 * scales in and out. init creates the children, so the setters and animations may run only after
 * it has succeeded. The release, not the press, posts the event and then runs the callback.
 */
#include "ui/GachaButton.h"

#include "Classes/Util/Animation/AnimationFactory.h"
#include "Classes/Util/MasterTextLookup.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "master/MasterBoxButtonModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/DefaultLabel.h"
#include "ui/EdgeShadowLabel.h"
#include "ui/MoneyPanel.h"
#include "ui/WindowFactory.h"

namespace tovra {

GachaButton* GachaButton::create(const std::shared_ptr<MasterBoxButtonModel>& boxButton, int eventCode, int value,
                                 bool isWide) {
    return engine::twoPhaseCreate(new GachaButton(),
                                  [&](GachaButton* b) { return b->init(boxButton, eventCode, value, isWide); });
}

bool GachaButton::init(const std::shared_ptr<MasterBoxButtonModel>& boxButton, int eventCode, int value, bool isWide) {
    if (!Button::init()) {
        return false;
    }
    event = eventCode;
    param = value;
    size = isWide ? engine::Size(350.f, 120.f) : engine::Size(250.f, 120.f);
    window = WindowFactory::createWhiteWindow(size);
    if (window == nullptr) {
        return false;
    }
    // Opacity has to cascade here, on captions and on the button itself for the dimming in
    // setEnabled to reach the texts.
    window->setCascadeOpacityEnabled(true);
    addChild(window);

    auto text = TemplateModel::create(MasterTextLookup::gameText("txt_sequential_gacha_button"));
    text->assign("#1#", boxButton ? boxButton->getRepeatCount() : 0);
    title = DefaultLabel::create(text->toString(), float(fontSize));
    title->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    title->setPosition(size.width / 2.f, size.height - 30.f);
    window->addChild(title);

    // Paying method 1 shows the cost in gems and 2 in lottery tickets; any other method, or a null
    // row, leaves 0 gems.
    int kind = MoneyPanel::GEM;
    int amount = 0;
    if (boxButton && boxButton->getPayingMethod() == 1) {
        amount = boxButton->getCost();
    } else if (boxButton && boxButton->getPayingMethod() == 2) {
        kind = MoneyPanel::LOTTERY;
        amount = boxButton->getCost();
    }
    price = MoneyPanel::create(kind, amount, MoneyPanel::CENTER, false, "");
    if (price == nullptr) {
        return false;
    }
    price->setPosition(size.width / 2.f, 45.f);
    price->setScale(1.3f);
    window->addChild(price);
    setColliderSize(size);

    captions = engine::Node::create();
    captions->setCascadeOpacityEnabled(true);
    addChild(captions);
    auto makeCaption = [this](float y) {
        EdgeShadowLabel* label = EdgeShadowLabel::create("", 28.f);
        label->setMainColor(ColorCode::YELLOW);
        label->setEdgeColor(engine::Rgb(255, 0, 0));
        label->setShadowColor(engine::Rgb(0, 0, 0));
        label->setPosition(0.f, y);
        label->setVisible(false);
        captions->addChild(label);
        return label;
    };
    drawCountCaption = makeCaption(-85.f);
    discountCaption = makeCaption(85.f);
    assuranceCaption = makeCaption(85.f);
    setCascadeOpacityEnabled(true);
    return true;
}

// A count below 1 leaves the text empty, which hides the caption; a count of 3 replaces #1# in the
// template with 3.
void GachaButton::setDrawCount(int count) {
    std::string text;
    if (count >= 1) {
        auto filled = TemplateModel::create(MasterTextLookup::gameText("txt_box_available_draw_count"));
        filled->assign("#1#", count);
        text = filled->toString();
    }
    drawCountCaption->setString(text);
    drawCountCaption->setVisible(!text.empty());
}

// Discount and assurance share the spot at y = 85. When both are visible the discount moves up to
// 115; when either is hidden it returns to 85. Both text setters call this after changing
// visibility, because the result depends on both flags.
void GachaButton::placeDiscount() {
    discountCaption->setPositionY(assuranceCaption->isVisible() && discountCaption->isVisible() ? 115.f : 85.f);
}

void GachaButton::setDiscountText(const std::string& text) {
    discountCaption->setString(text);
    discountCaption->setVisible(!text.empty());
    placeDiscount();
}

void GachaButton::setAssuranceText(const std::string& text) {
    assuranceCaption->setString(text);
    assuranceCaption->setVisible(!text.empty());
    placeDiscount();
}

void GachaButton::setGem(int gems) { price->setMoney(gems); }

void GachaButton::setColor(const engine::Rgb& colour) { window->setColor(colour); }

void GachaButton::setEnabled(bool enabled) {
    Button::setEnabled(enabled);
    setOpacity(enabled ? 255 : 96);
}

void GachaButton::onPress(bool down) {
    if (down) {
        animPressIn();
        return;
    }
    SE::play("se_click", 0.3f);
    animPressOut();
    postPair(event, param, param, true);
    if (onPressedCallback) {
        onPressedCallback();
    }
}

void GachaButton::animIn() {
    // The starting state is set before the actions: window at scale 0 and opaque, captions
    // transparent, so neither flashes fully shown before its animation begins.
    window->setScale(0.f);
    window->setOpacity(255);
    window->runAction(AnimationFactory::scaleIn(window));
    captions->setOpacity(0);
    captions->runAction(AnimationFactory::fadeIn(captions));
}

void GachaButton::animOut() {
    window->runAction(AnimationFactory::scaleOut(window));
    captions->runAction(AnimationFactory::fadeOut(captions));
}

// Stops the window's running actions first, so an unfinished scale-in or release cannot compete
// for the same scale. Caption fades run on another node and carry on.
void GachaButton::animPressIn() {
    window->stopAllActions();
    window->runAction(engine::act::scaleTo(0.05f, 0.98f));
}

void GachaButton::animPressOut() {
    window->stopAllActions();
    window->runAction(engine::act::scaleTo(0.05f, 1.f));
}

}  // namespace tovra
