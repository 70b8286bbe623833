/*
 * Assembles a gray frame and the standard pieces laid out on it. Once init has made the frame, the
 * overridden addChild forms and getChildByTag work on it and not on the window itself, so the
 * layout methods place their nodes in frame coordinates, with y counted up from the bottom edge.
 * init must succeed before setTextHeader is called, because that method uses the label made there.
 */
#include "ui/Window.h"

#include <cstdio>

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/LineSprite.h"
#include "ui/WeaponTypeIcon.h"
#include "ui/WindowFactory.h"

namespace tovra {

namespace {
constexpr engine::Rgb kLineColour(96, 96, 96);
// Puts horizontal separators above the paging arrows, which are added at 2.
constexpr int kHeaderLineZ = 90;

}  // namespace

Window* Window::create(const engine::Size& size) {
    return engine::twoPhaseCreate(new Window(), [&](Window* w) { return w->init(size); });
}

Window* Window::createFullScreen() {
    return create(engine::Size(float(DEFAULT_WINDOW_WIDTH), float(DEFAULT_WINDOW_HEIGHT)));
}

bool Window::init(const engine::Size& newSize) {
    if (!ViewBase::init()) {
        return false;
    }
    size = newSize;
    window = WindowFactory::createGrayWindow(size);
    if (window == nullptr) {
        return false;
    }
    // The qualified call is needed: window is already set, so this class's own addChild would try
    // to put the frame into itself.
    ViewBase::addChild(window, 0);  // the frame itself, not into the frame
    DefaultLabel* label = DefaultLabel::create("", 30.f);
    if (label == nullptr) {
        return false;
    }
    label->setColor(ColorCode::TEXT);
    header = label;
    addChild(label);
    return true;
}

engine::Node* Window::getChildByTag(int tag) const {
    return window != nullptr ? window->getChildByTag(tag) : nullptr;
}

// Without a frame the child is dropped, not kept for later.
void Window::addChild(engine::Node* child) {
    if (window != nullptr) window->addChild(child);
}

void Window::addChild(engine::Node* child, int localZ) {
    if (window != nullptr) window->addChild(child, localZ);
}

// Measures the frame in place, which setWindow may have exchanged; the requested size serves when
// there is none.
engine::Size Window::frameSize() const {
    return window != nullptr ? window->getContentSize() : size;
}

engine::Size Window::getBodySize() const {
    return engine::Size(size.width, size.height - float(headerHeight) - float(footerHeight));
}

// Positions are measured down from the window's height: at 880 the middle of the label is at y 848
// and the separator at 820.
void Window::setTextHeader(const std::string& text, Align align, bool withSeparator) {
    header->setString(text);
    if (align == CENTER) {
        header->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        header->setPosition(engine::Vec2(size.width / 2.f, size.height - 32.f));
    } else {
        header->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        header->setPosition(engine::Vec2(20.f, size.height - 32.f));
    }
    if (withSeparator) {
        addLine(static_cast<int>(size.height - 60.f));
    }
}

int Window::setAlbumHeader(int number, const std::string& title, int itemId, int unused,
                           MasterItemModel::ItemType itemType, bool noNumberShift) {
    (void)unused;
    const engine::Size frame = frameSize();
    float shift = 0.f;
    // Below 1 there is no number label and the title stays centred. Otherwise the title moves 40
    // to the right, unless noNumberShift is set.
    if (number >= 1) {
        char text[32];
        // The longest value gives 14 characters, which fits the buffer with its terminator.
        std::snprintf(text, sizeof text, "No.%d ", number);
        DefaultLabel* numberLabel = DefaultLabel::create(text, 24.f);
        numberLabel->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        numberLabel->setColor(ColorCode::TEXT);
        numberLabel->setPosition(engine::Vec2(16.f, frame.height - 26.f));
        addChild(numberLabel);
        shift = noNumberShift ? 0.f : 40.f;
    }
    DefaultLabel* titleLabel = DefaultLabel::create(title, 30.f);
    titleLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    titleLabel->setColor(ColorCode::TEXT);
    titleLabel->setPosition(engine::Vec2(shift + frame.width / 2.f, frame.height - 26.f));
    addChild(titleLabel);
    if (MasterItemModel::showWeaponTypeIcon(itemType)) {
        icon = WeaponTypeIcon::create(itemId);
        if (icon != nullptr) {
            // The icon is centred on the title's left edge, then the title moves 15 to the right
            // to make room. With a frame 612 wide, a shift of 40 and a title 200 wide, the icon
            // lands at x 246 and the title goes from 346 to 361.
            const float titleWidth = titleLabel->getContentSize().width;
            icon->setPosition(engine::Vec2(shift + frame.width / 2.f - titleWidth / 2.f, frame.height - 25.f));
            icon->getSprite()->setColor(ALBUM_ICON_TINT);
            addChild(icon);
            titleLabel->setPositionX(titleLabel->getPositionX() + 15.f);
        }
    }
    addLine(static_cast<int>(frame.height - 50.f));
    return ALBUM_HEADER_HEIGHT;
}

engine::Sprite* Window::addLine(int y) {
    return addHorizontalLine(engine::Vec2(2.f, float(y)), static_cast<int>(size.width - 4.f));
}

engine::Sprite* Window::addFooterLine() { return addLine(FOOTER_HEIGHT); }

engine::Sprite* Window::addHorizontalLine(const engine::Vec2& position, int length) {
    engine::Sprite* line = LineSprite::createAt(engine::Size(float(length), 2.f), kLineColour, position);
    if (line != nullptr) addChild(line, kHeaderLineZ);
    return line;
}

engine::Sprite* Window::addVerticalLine(const engine::Vec2& position, int length) {
    engine::Sprite* line = LineSprite::createAt(engine::Size(2.f, float(length)), kLineColour, position);
    if (line != nullptr) addChild(line);
    return line;
}

// closeButton follows the latest call and is null if that button could not be made. Its y of 48 is
// half of FOOTER_HEIGHT, the middle of the strip under the footer line.
void Window::addCloseButton(int event) {
    closeButton = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_close.png"), event, 0);
    if (closeButton == nullptr) return;
    closeButton->setPosition(engine::Vec2(size.width / 2.f, 48.f));
    closeButton->setName("close");
    addChild(closeButton);
}

void Window::addCloseButtonWithBorder(int event) {
    addCloseButton(event);
    addLine(FOOTER_HEIGHT);
}

CommonButton* Window::addPagingButton(int event, float x, float y, float rotation) {
    CommonButton* button = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_triangle.png"), event);
    if (button == nullptr) return nullptr;
    button->setPosition(engine::Vec2(x, y));
    button->setRotation(rotation);
    addChild(button, 2);
    return button;
}

// 206 here and 406 for the right arrow lie 100 either side of 306, the middle of a window 612
// wide. For other widths dx has to make up the difference, such as -14 for 584.
CommonButton* Window::addPagingLeftButton(int event, int dx, int dy) {
    return addPagingButton(event, float(dx + 206), float(dy + 48), 90.f);
}

CommonButton* Window::addPagingRightButton(int event, int dx, int dy) {
    return addPagingButton(event, float(dx + 406), float(dy + 48), -90.f);
}

}  // namespace tovra
