/*
 * A one-line text input made of up to three background sprites and a label, all children of the
 * field. Setters and touch callbacks change plain state and then call refresh, which derives the
 * visible background and the label from it. A touch released inside opens the keyboard, which
 * first closes the one held by another field. Opening, closing and typing report to the delegate
 * first and then to the handlers for that event. Those callbacks may re-enter or drop the field,
 * so state is updated before they run.
 */
#include "platform/engine/TextField.h"

#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Label.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Touch.h"
#include "platform/engine/TouchListener.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace engine {

namespace {
// Shared by all fields; at 0 the keyboard notices are sent within openKeyboard itself.
float g_keyboardDelay = 0.f;
Weak<TextField> g_keyboardOwner;
// closeKeyboard cancels a pending show by this key, so both calls must use the same one.
constexpr const char* kShowKey = "TextField::keyboardShow";
constexpr float kTextInset = 8.f;
}  // namespace

TextField* TextField::create(const Size& size, SlicedSprite* normal, SlicedSprite* pressed, SlicedSprite* disabled) {
    return twoPhaseCreate(new TextField(), [&](TextField* f) {
        // The normal background is required, as it is the fallback for the other two states;
        // without it creation fails.
        if (!f->initWithSizeAndBackground(size, normal)) return false;
        if (pressed) f->setBackgroundForState(BackgroundState::Highlighted, pressed);
        if (disabled) f->setBackgroundForState(BackgroundState::Disabled, disabled);
        return true;
    });
}



bool TextField::initWithSizeAndBackground(const Size& size, SlicedSprite* normal) {
    if (!normal || !Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Must precede setBackgroundForState, which stretches and centres the background by the
    // content size.
    setContentSize(size);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setBackgroundForState(BackgroundState::Normal, normal);
    m_label = Label::createWithSystemFont("", "", float(m_fontSize));
    m_label->setAnchorPoint(Vec2(0.f, 0.5f));
    // With its anchor at the left middle, the text starts 8 units in and grows rightwards; a field
    // 40 high puts it at (8, 20).
    m_label->setPosition(Vec2(kTextInset, size.height * 0.5f));
    // Order 1 keeps the text above the backgrounds, which are added at 0, even when one is
    // replaced later.
    addChild(m_label, 1);

    auto* listener = TouchListener::create();
    listener->setSwallow(true);
    listener->onBegan = [this](Touch& t) { return onTouchBegan(t); };
    listener->onEnded = [this](Touch& t) { onTouchEnded(t); };
    listener->onCancelled = [this](Touch&) {
        // A cancelled touch only drops the pressed look; no event is fired and the keyboard stays
        // as it was.
        m_pressed = false;
        refresh();
    };
    eventDispatcher()->addListener(listener, this);
    refresh();
    return true;
}

void TextField::setBackgroundForState(BackgroundState state, SlicedSprite* background) {
    if (!background) return;
    SlicedSprite*& slot = state == BackgroundState::Normal        ? m_normal
                          : state == BackgroundState::Highlighted ? m_highlighted
                                                                  : m_disabled;
    if (slot) removeChild(slot, true);
    slot = background;
    const Size& size = getContentSize();
    background->setPreferredSize(size);
    background->setAnchorPoint(Vec2(0.5f, 0.5f));
    background->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
    addChild(background, 0);
    refresh();
}

// A state without its own background falls back to the normal one. Disabled wins over pressed.
SlicedSprite* TextField::shownBackground() const {
    if (!m_enabled && m_disabled) return m_disabled;
    if (m_enabled && m_pressed && m_highlighted) return m_highlighted;
    return m_normal;
}

void TextField::refresh() {
    SlicedSprite* shown = shownBackground();
    for (SlicedSprite* bg : {m_normal, m_highlighted, m_disabled})
        if (bg) bg->setVisible(bg == shown);
    // The first background is set during init, before the label exists, so refresh must cope with
    // a null label.
    if (!m_label) return;
    const bool placeholder = m_text.empty();
    const std::string& path = placeholder ? m_placeholderFontPath : m_fontPath;
    const int size = placeholder ? m_placeholderFontSize : m_fontSize;
    if (path.empty()) {
        m_label->setSystemFont("", float(size));
    } else {
        FontSpec spec;
        spec.path = path;
        spec.size = size;
        m_label->setFontSpec(spec);
    }
    m_label->setTextColor(placeholder ? m_placeholderColor : m_fontColor);
    // The placeholder stays readable in password mode; only entered text is masked.
    if (placeholder || !m_password) {
        m_label->setString(placeholder ? m_placeholder : m_text);
        return;
    }
    std::string masked;
    for (unsigned char c : m_text)
        if ((c & 0xC0) != 0x80) masked += '*';  // one per UTF-8 lead byte
    m_label->setString(masked);
}

void TextField::setPasswordMode(bool secret) {
    m_password = secret;
    refresh();
}

void TextField::setText(const std::string& text) {
    m_text = text;
    refresh();
}

void TextField::setPlaceholder(const std::string& text) {
    m_placeholder = text;
    refresh();
}

void TextField::setFont(const std::string& path, int size) {
    m_fontPath = path;
    m_fontSize = size;
    refresh();
}

void TextField::setFontColor(const Rgba& colour) {
    m_fontColor = colour;
    refresh();
}

void TextField::setPlaceholderFont(const std::string& path, int size) {
    m_placeholderFontPath = path;
    m_placeholderFontSize = size;
    refresh();
}

void TextField::setPlaceholderFontColor(const Rgba& colour) {
    m_placeholderColor = colour;
    refresh();
}

void TextField::setEnabled(bool enabled) {
    m_enabled = enabled;
    // Forgets the press, so enabling the field again does not bring back the highlighted
    // background.
    if (!enabled) m_pressed = false;
    refresh();
}

void TextField::addHandler(ControlEvent event, Handler handler) {
    // Empty handlers are dropped here, which lets fire call each match unchecked. One event may
    // have several handlers; they run in the order added.
    if (handler) m_handlers.emplace_back(event, std::move(handler));
}

void TextField::fire(ControlEvent event) {
    // A handler may release the field or add handlers. The reference keeps the field alive through
    // the loop, and the copy keeps the iteration valid; a handler added meanwhile first runs at
    // the next event.
    RefPtr<TextField> keep(this);
    const auto handlers = m_handlers;
    for (const auto& [e, h] : handlers)
        if (e == event) h(this, event);
}

bool TextField::contains(const Vec2& world) const {
    // Tested in the field's own space, so its position, scale and rotation are accounted for.
    // Edges count as inside: in a 200 x 40 field, (200, 40) is a hit.
    const Vec2 local = convertToNodeSpace(world);
    const Size& s = getContentSize();
    return local.x >= 0.f && local.y >= 0.f && local.x <= s.width && local.y <= s.height;
}

bool TextField::onTouchBegan(Touch& touch) {
    // Returning false leaves the touch unclaimed, so no later ended or cancelled call is expected
    // for it.
    if (!m_enabled || !isVisible() || !contains(touch.location())) return false;
    m_pressed = true;
    refresh();
    fire(ControlEvent::TouchDown);
    return true;
}

void TextField::onTouchEnded(Touch& touch) {
    RefPtr<TextField> keep(this);
    m_pressed = false;
    refresh();
    if (!contains(touch.location())) {
        fire(ControlEvent::TouchUpOutside);
        return;
    }
    fire(ControlEvent::TouchUpInside);
    // Checked after the handlers, since one of them may have disabled the field or taken it out of
    // the scene.
    if (m_enabled && isRunning()) openKeyboard();
}

void TextField::openKeyboard() {
    if (m_editing) return;
    // The former owner finishes first, so its end-of-editing events arrive before this field's
    // begin events.
    if (TextField* other = g_keyboardOwner.get(); other && other != this) other->closeKeyboard();
    m_editing = true;
    g_keyboardOwner = this;
    if (m_delegate) m_delegate->editingDidBegin(this);
    fire(ControlEvent::EditingDidBegin);
    auto show = [this](float) {
        // A begin callback may already have closed the keyboard, in which case nothing is shown.
        if (!m_editing) return;
        KeyboardInfo info;
        keyboardWillShow(info);
        keyboardDidShow(info);
    };
    if (g_keyboardDelay <= 0.f) show(0.f);
    else scheduleOnce(show, g_keyboardDelay, kShowKey);
}

void TextField::closeKeyboard() {
    if (!m_editing) return;
    RefPtr<TextField> keep(this);
    // Cleared before any callback, so a nested closeKeyboard returns at once and the end events
    // are not sent twice.
    m_editing = false;
    unschedule(kShowKey);
    // Ownership is given up only if it is still this field's.
    if (g_keyboardOwner.get() == this) g_keyboardOwner = nullptr;
    if (m_delegate) m_delegate->editingDidEnd(this);
    fire(ControlEvent::EditingDidEnd);
    KeyboardInfo info;
    keyboardWillHide(info);
    keyboardDidHide(info);
}

void TextField::insertTypedText(const std::string& text) {
    // The typed text replaces the whole content. The limit counts code points, not bytes, so no
    // character is cut in half: with a limit of 3, "héllo" becomes "hél", which is 4 bytes. A
    // limit of 0 or less means none.
    std::u32string cps = TextMetrics::decodeUtf8(text);
    if (m_maxLength > 0 && cps.size() > static_cast<size_t>(m_maxLength)) cps.resize(static_cast<size_t>(m_maxLength));
    m_text = TextMetrics::encodeUtf8(cps);
    refresh();
    if (m_delegate) m_delegate->textChanged(this, m_text);
    fire(ControlEvent::ValueChanged);
}

void TextField::pressReturn() {
    RefPtr<TextField> keep(this);
    // The delegate hears of the return key before editing ends; if it closes the keyboard itself,
    // the call below does nothing.
    if (m_delegate) m_delegate->returned(this);
    closeKeyboard();
}

void TextField::onExit() {
    // Leaving the scene ends editing, which also cancels a pending show and releases the keyboard
    // for other fields.
    closeKeyboard();
    Node::onExit();
}

// Negative values become 0, meaning no delay.
void TextField::setKeyboardDelay(float seconds) { g_keyboardDelay = seconds > 0.f ? seconds : 0.f; }
float TextField::keyboardDelay() { return g_keyboardDelay; }
TextField* TextField::keyboardOwner() { return g_keyboardOwner.get(); }

namespace testing {
void typeText(TextField* field, const std::string& text) {
    if (field) field->insertTypedText(text);
}
void pressReturn(TextField* field) {
    if (field) field->pressReturn();
}
void closeKeyboard() {
    // Does nothing when no field holds the keyboard.
    if (TextField* field = TextField::keyboardOwner()) field->closeKeyboard();
}
void setKeyboardDelay(float seconds) { TextField::setKeyboardDelay(seconds); }
}  // namespace testing

}  // namespace engine
