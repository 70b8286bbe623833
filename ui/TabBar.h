// tovra::TabBar: a horizontal strip of tabs that a screen fills with its own nodes. One tab is
// selected at a time; a tap on a tab moves the selection mark and highlight under it, recolours
// the tabs' labels and tab sprites (black when selected) and calls the select callback.
//
// Touch rules (its own, not the button base's): the first finger, on an operable and enabled
// strip, inside its collider (width x (height + 10)); sliding out and back does not abandon
// the press; the release must be inside the strip, on the strip still operable, visible and
// enabled, and lands on the first tab whose rectangle holds it. A disabled tab ends the release
// silently; a tab reached while another state is current than at the press is skipped. A
// release between tabs selects nothing.
//
// Easily missed: all halvings are integer divisions. setSelectedIndex with an index that has no
// tab changes the selection and recolours every tab as unselected, but reads no tab node or
// width; the mark and highlight stay where they were.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/RefCounted.h"
#include "platform/engine/Types.h"
#include "ui/Button.h"

namespace engine {
class Sprite;
}

namespace tovra {

class TabBar : public Button {
public:
    static constexpr int MARK_TAG = 21;
    static constexpr int HIGHLIGHT_TAG = 22;
    static constexpr int LEFT_CAP_TAG = 23;
    static constexpr int RIGHT_CAP_TAG = 24;
    static constexpr int FIRST_TAB_TAG = 10;
    // The width of a strip of three tabs.
    static constexpr int DEFAULT_3TAB_WIDTH = 580;
    using SelectCallback = std::function<void(int index)>;

    static TabBar* create(int width, int height);

    using Button::init;
    virtual bool init(int width, int height);
    virtual int getIndex() const { return index; }
    virtual int getcontentsX() const { return contentsX; }
    virtual std::vector<int> getitemWidthList() const { return itemWidthList; }

    bool addTab(engine::Node* node, int tabWidth);
    // The rest of the strip, up to 8 from its right end.
    bool addRightTab(engine::Node* node);
    void addLine(int x);
    void setOnSelectCallback(SelectCallback callback) { onSelectCallback = std::move(callback); }
    void setEnabledAt(int i, bool enabled);
    void setSelectedIndex(int i);
    int getSelectedIndex() const { return selectedIndex; }
    // Labels black when selected, else white; tab sprites black, else their own tint; other
    // nodes unchanged; the same for every descendant.
    void setColorLabel(engine::Node* node, bool selected);
    // The tabWidth x tabHeight rectangle centred on the node's position in world coordinates.
    engine::Rect getTabCollider(engine::Node* node, int tabWidth, int tabHeight) const;
    engine::Node* getTab(int i) const;

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onPress(bool down) override { (void)down; }

protected:
    TabBar() = default;

private:
    engine::Sprite* addDivider(int x);
    bool hasTab(int i) const { return i >= 0 && i < static_cast<int>(itemWidthList.size()); }

    int index = 0;
    int contentsX = 0;
    std::vector<int> itemWidthList;
    engine::Weak<engine::RefCounted> pressedState;
    int width = 0;
    int height = 0;
    int selectedIndex = -1;
    SelectCallback onSelectCallback;
    std::vector<int> disabledIndexList;
    bool pressing = false;
};

}  // namespace tovra
