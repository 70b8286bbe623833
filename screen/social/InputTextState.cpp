/*
 * Shows a modal window for editing a text and hands the result to the opener. init builds the
 * nodes and gives the ones needed later a tag, by which getInputText, textChanged and update find
 * them again. Typing reaches textChanged through the edit box's delegate, while button taps arrive
 * as events in update. OK and cancel both go through close, which plays the out animation, posts
 * the event and then pops the state. onExit and onResume detach and restore the input handling.
 */
#include "screen/social/InputTextState.h"

#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "Classes/Util/AssetPathLookup.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Label.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CircleButton.h"
#include "ui/DefaultLabel.h"
#include "ui/EditBoxExtend.h"
#include "ui/ToggleButton.h"
#include "ui/Window.h"

namespace tovra {

namespace {
constexpr const char* kField = "image/ui/9_text_field.png";
}

InputTextState* InputTextState::create(const std::string& iconPath, const std::string& editText,
                                       const std::string& appendedText, bool showTickBox) {
    return engine::twoPhaseCreate(new InputTextState(), [&](InputTextState* s) {
        return s->init(iconPath, editText, appendedText, showTickBox);
    });
}

InputTextState::~InputTextState() {
    // The box holds a plain pointer to this state, so it is cleared before the state goes. The
    // comparison leaves a delegate set by someone else alone.
    if (editBox_ != nullptr && editBox_->getDelegate() == this) editBox_->setDelegate(nullptr);
}

bool InputTextState::init(const std::string& iconPath, const std::string& editText, const std::string& appendedText,
                          bool showTickBox) {
    if (!State::init()) return false;
    append_ = true;
    window_ = Window::create(engine::Size(610, 610));
    if (window_ == nullptr) return false;
    window_->setPosition(320.f, 528.f);
    addChild(window_);
    setWindow(window_);
    // These repeat the window's size and must change with it, since the nodes in the top row are
    // placed from them: h - 60 puts that row at y 550.
    const float w = 610.f;
    const float h = 610.f;

    if (engine::SlicedSprite* frame = engine::SlicedSprite::create(AssetPathLookup::getAssetPath(kField))) {
        frame->setContentSize(engine::Size(570, 70));
        frame->setPosition(w / 2.f, h - 60.f);
        window_->addChild(frame);
    }
    engine::SlicedSprite* boxBackground = engine::SlicedSprite::create(AssetPathLookup::getAssetPath(kField));
    // Without a background there is no edit box. The window still opens, but getInputText then
    // returns an empty string.
    editBox_ = boxBackground ? EditBoxExtend::create(engine::Size(500, 45), boxBackground) : nullptr;
    if (editBox_ != nullptr) {
        // The shift leaves room for the icon at x 60: centred on 305 + 35 = 340, a box 500 wide
        // begins at 90.
        editBox_->setPosition(w / 2.f + 35.f, h - 60.f);
        editBox_->setFontColor(engine::Rgba(0, 0, 0, 255));
        editBox_->setFont("", 15);
        editBox_->setInputMode(engine::TextField::InputMode::SingleLine);
        editBox_->setReturnType(engine::TextField::ReturnType::Done);
        editBox_->setText(editText);
        editBox_->setTag(TAG_EDIT_BOX);
        editBox_->setDelegate(this);
        window_->addChild(editBox_);
    }
    if (engine::Sprite* icon = engine::Sprite::create(AssetPathLookup::getAssetPath(iconPath))) {
        icon->setPosition(60.f, h - 60.f);
        icon->setScale(0.6f);
        window_->addChild(icon);
    }
    // Without the tick box nothing sends EVENT_APPEND, so append_ stays true and the fixed text is
    // part of the result.
    if (showTickBox) {
        if (DefaultLabel* label = DefaultLabel::create(MasterGameTextModel::get("txt_append_below"), 24.f)) {
            label->setAnchorPoint(engine::Vec2(1.f, 0.5f));
            label->setPosition(540.f, 460.f);
            window_->addChild(label);
        }
        // Both states send the same event and differ in the value, 1 or 0, which update stores as
        // append_.
        if (ToggleButton* tick = ToggleButton::create(AssetPathLookup::getAssetPath("image/ui/btn_checkbox.png"),
                                                      AssetPathLookup::getAssetPath("image/ui/icon_check.png"),
                                                      EVENT_APPEND, EVENT_APPEND, 1, 0)) {
            tick->setPosition(570.f, 460.f);
            // Must agree with append_, which init sets to true; otherwise the box would show the
            // opposite of what getInputText does until the first tap.
            tick->setToggle(true);
            tick->setTag(TAG_TICK_BOX);
            window_->addChild(tick);
        }
    }
    if (DefaultLabel* fixed = DefaultLabel::create(appendedText, 24.f)) {
        fixed->setDimensions(400.f, 410.f);
        fixed->setHorizontalAlignment(engine::TextHAlignment::Left);
        fixed->setVerticalAlignment(engine::TextVAlignment::Top);
        // Anchored at its top left corner, the 410 high box hangs from y 410 down to the window's
        // bottom edge.
        fixed->setAnchorPoint(engine::Vec2(0.f, 1.f));
        fixed->setPosition(20.f, 410.f);
        fixed->setColor(ColorCode::TEXT);
        fixed->setTag(TAG_FIXED_TEXT);
        window_->addChild(fixed);
    }
    // The starting state comes from editText, because textChanged adjusts the button only once the
    // text changes. The negative y places both buttons below the window.
    if (CircleButton* ok = CircleButton::create(CircleButton::YES, EVENT_OK, !editText.empty())) {
        ok->setPosition(w / 2.f + 100.f, -105.f);
        ok->setTag(TAG_OK);
        window_->addChild(ok);
        ok->animIn();
    }
    if (CircleButton* cancel = CircleButton::create(CircleButton::NO, EVENT_CANCEL)) {
        cancel->setPosition(w / 2.f - 100.f, -105.f);
        cancel->setTag(TAG_CANCEL);
        window_->addChild(cancel);
        cancel->animIn();
    }
    SE::play("se_open", 0.3f, 0);
    AnimIn({});
    return true;
}

std::string InputTextState::getInputText() const {
    auto* fixed = window_ ? dynamic_cast<engine::Label*>(window_->getChildByTag(TAG_FIXED_TEXT)) : nullptr;
    // The label is required even with append off, so removing it from the window would empty the
    // result in both modes.
    if (editBox_ == nullptr || fixed == nullptr) return "";
    std::string text = editBox_->getText();
    if (!append_) return text;
    // The line break goes in only between two parts: "Hi" and "Play" give "Hi", a break and
    // "Play", while an empty box gives just "Play".
    if (!text.empty()) text += "\n";
    return text + fixed->getString();
}

void InputTextState::textChanged(engine::TextField*, const std::string& text) {
    if (auto* ok = window_ ? dynamic_cast<CircleButton*>(window_->getChildByTag(TAG_OK)) : nullptr) {
        ok->setEnabled(!text.empty());
    }
}

void InputTextState::update(float) {
    const StateEvent e = popEvent();
    switch (e.event) {
        case EVENT_APPEND: {
            append_ = e.value != 0;
            if (auto* fixed = window_ ? window_->getChildByTag(TAG_FIXED_TEXT) : nullptr) {
                fixed->setColor(append_ ? ColorCode::TEXT : ColorCode::TEXT_DISABLE);
            }
            break;
        }
        case EVENT_OK:
        case EVENT_CANCEL:
            // A tap while the keyboard comes up or goes away is dropped.
            if (editBox_ != nullptr && editBox_->getLoadingKeyboard()) break;
            close(e.event);
            break;
        default:
            break;
    }
}

void InputTextState::close(int event) {
    // OK and cancel can both be tapped before the animation ends. The first one decides, and the
    // opener gets a single event and a single pop.
    if (closing_) return;
    closing_ = true;
    AnimOut([this, event] {
        if (editBox_ != nullptr && editBox_->getDelegate() == this) editBox_->setDelegate(nullptr);
        SE::play("se_close", 0.3f, 0);
        // Set before the pop, so the result is in place when the opener gets control back. Nothing
        // in the callback touches this state after popState.
        setEvent(event, 0);
        StateManager::getInstance()->popState();
    });
}

void InputTextState::onExit() {
    // onResume undoes both this and the dispatcher switch below, so a change to one method needs
    // its counterpart in the other.
    if (editBox_ != nullptr && editBox_->getDelegate() == this) editBox_->setDelegate(nullptr);
    State::onExit();
    eventDispatcher()->setEnabled(false);
}

void InputTextState::onResume() {
    State::onResume();
    // onExit may have cleared the delegate. Without setting it again, typing would no longer reach
    // textChanged and the OK button would keep its old state.
    if (editBox_ != nullptr) editBox_->setDelegate(this);
    eventDispatcher()->setEnabled(true);
}

}  // namespace tovra
