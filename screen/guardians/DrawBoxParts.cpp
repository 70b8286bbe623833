/*
 * Builds and drives the pieces that the draw screens share, working on nodes and state handed in
 * by the caller, since nothing is kept here between calls. A ticket window is built once by
 * buildTicketWindow and then refreshed by showTickets through the same TicketWindow. The result
 * grid goes from buildResultWindow, whose close button carries event 1, to closeList, which plays
 * the out-animation before the pop.
 */
#include "screen/guardians/DrawBoxParts.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/SceneBase.h"
#include "app/State.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "ui/Button.h"
#include "ui/DefaultLabel.h"
#include "ui/Dialog.h"
#include "ui/FastScrollView.h"
#include "ui/MoneyPanel.h"
#include "ui/Number.h"
#include "ui/Window.h"
#include "ui/ScrollViewClip.h"

namespace tovra {

// Each part is attached to its parent as soon as it is placed, so a false answer can leave a
// partly built window under the parent, with the pointers filled so far in `out`.
bool DrawBoxParts::buildTicketWindow(engine::Node* parent, const std::string& boxName, TicketWindow& out) {
    out.window = Dialog::create(false, engine::Size(600, 200));
    if (out.window == nullptr) return false;
    auto text = TemplateModel::create(MasterGameTextModel::get("txt_lottery_dialog"));
    text->assign("#1#", boxName);
    out.window->addText(text->toString());
    out.window->setPosition(0.f, -25.f);
    parent->addChild(out.window);
    out.counter = MoneyPanel::create(MoneyPanel::LOTTERY, 0, MoneyPanel::RIGHT, false, "");
    if (out.counter == nullptr) return false;
    out.counter->setPosition(-25.f, -55.f);
    out.window->addChild(out.counter);
    engine::Sprite* arrow = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_arrow.png"));
    arrow->setScale(0.3f);
    arrow->setRotation(90.f);
    arrow->setColor(ColorCode::GRAY_TEXT);
    arrow->setPosition(5.f, -65.f);
    out.window->addChild(arrow);
    out.after = Number::create();
    if (out.after == nullptr) return false;
    out.after->setAlign(0);
    out.after->setScale(0.8f);
    out.after->setPosition(30.f, -55.f);
    out.window->addChild(out.after);
    return true;
}

// With 3 tickets owned and a cost of 5, the counter shows 3, the number shows -2 in red and the
// answer is true. With exactly 5 owned it shows 0 in white and the answer is false. A missing
// window or record also answers false and changes nothing, so false alone does not prove that
// there are enough tickets.
bool DrawBoxParts::showTickets(TicketWindow& window, const std::shared_ptr<MasterBoxButtonModel>& first) {
    if (window.window == nullptr || first == nullptr) return false;
    const int owned = UserDataManager::getInstance()->getUserLotteryTicketCount(first->getLotteryTicketId());
    const int after = owned - first->getCost();
    window.counter->setMoney(owned);
    window.after->setNumber(after);
    // The text and the red flag repeat what the number shows, so both must change together with
    // it.
    window.afterText = std::to_string(after);
    window.afterRed = after < 0;
    window.after->setColor(window.afterRed ? ColorCode::RED : ColorCode::WHITE);
    return window.afterRed;
}

engine::Sprite* DrawBoxParts::addBannerFrame(engine::Node* bannerNode) {
    for (float x : {-145.f, 145.f}) {
        engine::Sprite* rope = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/banner_rope.png"));
        rope->setPosition(x, 417.f);
        bannerNode->addChild(rope);
    }
    engine::Sprite* background = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/banner_bg.png"));
    background->setPosition(0.f, 275.f);
    bannerNode->addChild(background);
    return background;
}

void DrawBoxParts::pullString(engine::Node* string, engine::Node* bannerNode) {
    using engine::EaseKind;
    namespace act = engine::act;
    // The string's own x is reused in both moves, which keeps the pull vertical wherever the
    // string was placed.
    const float x = string->getPositionX();
    // The whole action runs on the string, and onTarget redirects one part of it to the banner.
    // The pull takes 0.2 s; then the banner needs 0.6 s and the string 0.3 s side by side, so the
    // sequence ends after 0.8 s.
    string->runAction(act::sequence(
        {act::ease(EaseKind::QuadOut, act::moveTo(0.2f, engine::Vec2(x, 260.f))),
         act::parallel({act::onTarget(bannerNode, act::ease(EaseKind::QuadOut, act::moveTo(0.6f, engine::Vec2(0.f, 0.f)))),
                        act::ease(EaseKind::QuadIn, act::moveTo(0.3f, engine::Vec2(x, 700.f)))})}));
}

bool DrawBoxParts::buildResultWindow(State* state, const std::string& titleKey, Window*& window,
                                     vantor::FastScrollView*& view, engine::Rect& clip) {
    window = Window::createFullScreen();
    if (window == nullptr) return false;
    window->setPosition(engine::Vec2(320.f, 455.f));
    state->addChild(window);
    state->setWindow(window);
    window->addLine(776);
    window->addCloseButtonWithBorder(1);
    // The title is the one optional part: without its label the window is still built and the
    // answer can be true.
    if (DefaultLabel* title = DefaultLabel::create(MasterGameTextModel::get(titleKey), 32.f)) {
        title->setColor(ColorCode::TEXT);
        title->setPosition(305.f, 823.f);
        window->addChild(title);
    }
    view = vantor::FastScrollView::create();
    if (view == nullptr) return false;
    view->setAnchorPoint(engine::Vec2(0.f, 0.f));
    view->setPosition(engine::Vec2(1.f, 96.f));
    view->setContentSize(engine::Size(608.f, 680.f));
    window->addChild(view);
    // Taken last, once the view has its place and size and hangs in the window, because a
    // rectangle on the scene depends on all of these. `clip` is a copy and does not follow a later
    // move of the window.
    clip = ScrollViewClip::sceneRect(view);
    return true;
}

void DrawBoxParts::setOperable(engine::Node* node, bool operable) {
    // The cast gives null for a null node as well as for a node of another type, so both are
    // passed over.
    if (auto* button = dynamic_cast<Button*>(node)) button->setEnabled(operable);
}

void DrawBoxParts::showChoice(GachaButton* one, GachaButton* two, Button* close, engine::Node* ticketWindow,
                              bool shown) {
    // The casts give the list one element type. Each of the three pointers may be null and is then
    // skipped.
    for (Button* button : {static_cast<Button*>(one), static_cast<Button*>(two), close}) {
        if (button == nullptr) continue;
        if (shown) {
            button->animIn();
        } else {
            button->animOut();
        }
        // Set in the same call that starts the animation, so a button on its way out is already
        // disabled.
        button->setEnabled(shown);
    }
    if (ticketWindow != nullptr) {
        ticketWindow->runAction(engine::act::ease(engine::EaseKind::QuadOut, engine::act::scaleTo(0.2f, shown ? 1.f : 0.f)));
    }
}

void DrawBoxParts::closeList(State* state, bool& closing) {
    // The flag belongs to the caller and is never reset here. Without it a second tap during the
    // out-animation would start another one, and its extra pop could remove the screen below.
    if (closing) return;
    closing = true;
    SE::play("se_close", 0.2f);
    state->AnimOut([] { StateManager::getInstance()->popState(); });
}

}  // namespace tovra
