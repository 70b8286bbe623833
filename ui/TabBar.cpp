/*
 * Lays tabs out from left to right and keeps one of them marked as selected. addTab records each
 * tab's width and tag, and the selection code and the touch code later find tabs through these. A
 * touch stores the current state at the press; the release looks for the tab under the finger and
 * goes through setSelectedIndex, the same path a direct call takes. Positions are relative to the
 * strip's centre.
 */
#include "ui/TabBar.h"

#include <algorithm>
#include <string>

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "platform/engine/Label.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Touch.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/LineSprite.h"
#include "ui/TabBarSprite.h"

namespace tovra {

namespace {
engine::SlicedSprite* tabSlices(const char* image, const engine::Size& size) {
    // The middle 20 x 20 of the 40 x 40 picture stretches, so the 10 wide borders keep their
    // shape.
    engine::SlicedSprite* slices = engine::SlicedSprite::create(AssetPathLookup::getAssetPath(image),
                                                                engine::Rect(0, 0, 40, 40), engine::Rect(10, 10, 20, 20));
    if (slices != nullptr) slices->setPreferredSize(size);
    return slices;
}
}  // namespace

TabBar* TabBar::create(int width, int height) {
    return engine::twoPhaseCreate(new TabBar(), [&](TabBar* t) { return t->init(width, height); });
}

bool TabBar::init(int newWidth, int newHeight) {
    if (!Button::init()) {
        return false;
    }
    width = newWidth;
    height = newHeight;
    selectedIndex = -1;
    const float h = float(height);
    engine::SlicedSprite* background = tabSlices("image/ui/9_tab_off.png", engine::Size(float(width), h));
    engine::SlicedSprite* leftCap = tabSlices("image/ui/9_tab_on.png", engine::Size(24.f, h));
    engine::SlicedSprite* rightCap = tabSlices("image/ui/9_tab_on.png", engine::Size(24.f, h));
    engine::Sprite* mark = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/btn_triangle.png"));
    // Zero width until setSelectedIndex gives it the width of the selected tab.
    engine::Sprite* highlight = LineSprite::create(engine::Size(0.f, h), ColorCode::WHITE);
    if (background == nullptr || leftCap == nullptr || rightCap == nullptr || mark == nullptr || highlight == nullptr) {
        return false;
    }
    background->setPosition(engine::Vec2(0, 0));
    addChild(background, 1);
    // The caps are 24 wide, so their centres lie 12 inside the ends: at -278 and 278 for a width
    // of 580.
    leftCap->setPosition(engine::Vec2(float(12 - width / 2), 0));
    leftCap->setVisible(false);
    addChild(leftCap, 2, LEFT_CAP_TAG);
    rightCap->setPosition(engine::Vec2(float(width / 2 - 12), 0));
    rightCap->setVisible(false);
    addChild(rightCap, 2, RIGHT_CAP_TAG);
    mark->setPosition(engine::Vec2(0, float(-4 - height / 2)));
    addChild(mark, 2, MARK_TAG);
    highlight->setPosition(engine::Vec2(0, 0));
    addChild(highlight, 2, HIGHLIGHT_TAG);
    // Left edge of the next tab, 8 in from the strip's left end: -282 for a width of 580.
    contentsX = 8 - width / 2;
    setColliderSize(engine::Size(float(width), float(height + 10)));
    return true;
}

engine::Sprite* TabBar::addDivider(int x) {
    engine::Sprite* divider = LineSprite::create(engine::Size(2.f, float(height)), ColorCode::WHITE);
    if (divider == nullptr) return nullptr;
    divider->setPosition(engine::Vec2(float(x), 0));
    addChild(divider, 2);
    return divider;
}

bool TabBar::addTab(engine::Node* node, int tabWidth) {
    if (node == nullptr) return false;
    // The divider stands on the border to the previous tab, so the first tab gets none.
    if (index >= 1) addDivider(contentsX);
    itemWidthList.push_back(tabWidth);
    node->setPosition(engine::Vec2(float(contentsX + tabWidth / 2), 0));
    if (node->getName().empty()) node->setName("tab." + std::to_string(index + 1));  // found by its place, 1 = the left one
    // Tags run up from 10 and must stay below MARK_TAG, which leaves room for 11 tabs.
    addChild(node, 3, FIRST_TAB_TAG + index);
    contentsX += tabWidth;
    ++index;
    // The first tab selects itself. This must follow the width entry and the increment, since
    // setSelectedIndex reads both; a callback set before this point is called with 0.
    if (selectedIndex == -1) setSelectedIndex(0);
    return true;
}

// With a width of 580 and two tabs of 188, contentsX is 94 and the result 580 - 8 - 94 - 290 =
// 188, which ends the tab at 282.
bool TabBar::addRightTab(engine::Node* node) { return addTab(node, width - 8 - contentsX - width / 2); }

void TabBar::addLine(int x) { addDivider(x); }

// Blocks taps only: the tab looks the same, and setSelectedIndex can still select it.
void TabBar::setEnabledAt(int i, bool enabled) {
    auto found = std::find(disabledIndexList.begin(), disabledIndexList.end(), i);
    if (enabled) {
        if (found != disabledIndexList.end()) disabledIndexList.erase(found);
    } else if (found == disabledIndexList.end()) {
        disabledIndexList.push_back(i);
    }
}

engine::Node* TabBar::getTab(int i) const { return hasTab(i) ? getChildByTag(FIRST_TAB_TAG + i) : nullptr; }

void TabBar::setSelectedIndex(int i) {
    // Selecting the current tab again does nothing, not even the callback.
    if (i == selectedIndex) return;
    selectedIndex = i;
    for (int j = 0; j < index; ++j) {
        if (engine::Node* tab = getTab(j)) setColorLabel(tab, j == i);
    }
    if (engine::Node* tab = getTab(i)) {
        tab->setColor(ColorCode::BLACK);
        const float x = tab->getPositionX();
        if (engine::Node* mark = getChildByTag(MARK_TAG)) mark->setPositionX(x);
        if (auto* highlight = dynamic_cast<engine::Sprite*>(getChildByTag(HIGHLIGHT_TAG))) {
            highlight->setPositionX(x);
            // The rectangle sets the highlight's size, so it covers exactly the selected tab's
            // width.
            highlight->setTextureRect(engine::Rect(0, 0, float(itemWidthList[static_cast<size_t>(i)]), float(height)));
        }
    }
    if (engine::Node* cap = getChildByTag(LEFT_CAP_TAG)) cap->setVisible(i == 0);
    // A lone tab is both first and last; the test for 0 gives it just the left cap.
    if (engine::Node* cap = getChildByTag(RIGHT_CAP_TAG)) cap->setVisible(i != 0 && i == index - 1);
    // Called last, so the callback sees the new index and the finished marks.
    if (onSelectCallback) onSelectCallback(i);
}

void TabBar::setColorLabel(engine::Node* node, bool selected) {
    if (node == nullptr) return;
    if (auto* sprite = dynamic_cast<TabBarSprite*>(node)) {
        if (selected) {
            sprite->setColor(ColorCode::BLACK);
        } else {
            sprite->restoreTintColor();
        }
    } else if (dynamic_cast<engine::Label*>(node) != nullptr) {
        node->setColor(selected ? ColorCode::BLACK : ColorCode::WHITE);
    }
    for (engine::Node* child : node->getChildren()) setColorLabel(child, selected);
}

engine::Rect TabBar::getTabCollider(engine::Node* node, int tabWidth, int tabHeight) const {
    // A node without a parent has no space to convert from, so its position is used as it is.
    const engine::Vec2 p = node->getParent() != nullptr ? node->getParent()->convertToWorldSpace(node->getPosition())
                                                        : node->getPosition();
    return engine::Rect(p.x - float(tabWidth / 2), p.y - float(tabHeight / 2), float(tabWidth), float(tabHeight));
}

bool TabBar::onTouchBegan(engine::Touch& touch) {
    if (touch.id() != 0) return false;
    if (!getOperable() || !getEnabled()) {
        pressing = false;
        return false;
    }
    if (!isTapped(touch.location())) return false;
    // Kept to compare at the release: if another state has become current by then, the tap must
    // not select a tab. The reference is weak, so the strip does not keep a state alive.
    pressedState = StateManager::getInstance()->getCurrent();
    onPress(true);
    pressing = true;
    return true;
}

void TabBar::onTouchMoved(engine::Touch& touch) {
    if (!isTapped(touch.location())) animPressOut();
}

void TabBar::onTouchEnded(engine::Touch& touch) {
    const bool wasPressing = pressing;
    // Cleared before the checks, so that a rejected release does not leave the strip pressed.
    pressing = false;
    if (!isTapped(touch.location()) || !wasPressing || !getOperable() || !isVisible() || !getEnabled() ||
        touch.id() != 0) {
        return;
    }
    for (int i = 0; i < index; ++i) {
        engine::Node* tab = getTab(i);
        if (tab == nullptr ||
            !getTabCollider(tab, itemWidthList[static_cast<size_t>(i)], height + 10).containsPoint(touch.location())) {
            continue;
        }
        if (std::find(disabledIndexList.begin(), disabledIndexList.end(), i) != disabledIndexList.end()) {
            return;
        }
        if (pressedState.get() == StateManager::getInstance()->getCurrent()) {
            setSelectedIndex(i);
            // Also plays when the tapped tab is already selected, although setSelectedIndex then
            // returns early.
            SE::play("se_click", 0.3f);
            break;
        }
    }
    onPress(false);
}

}  // namespace tovra
