// tovra::Window: the standard gray window: a header label, optional separators, a close button,
// paging arrows and an album header with a number and an item-kind icon. Every child added to
// the window goes into its frame, whose origin is the frame's lower left corner; the frame is
// centred on the window's position.
//
// Easily missed: the header and footer heights stay 0 whatever header or footer is laid out
// (the screens size their windows from the constants below), so getBodySize() is the window's
// size. setTextHeader reuses one label; setAlbumHeader and the line, close and paging
// operations add new nodes on every call.
#pragma once

#include <string>

#include "app/ViewBase.h"
#include "master/MasterItemModel.h"
#include "platform/engine/Types.h"

class CommonButton;
class WeaponTypeIcon;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace tovra {

class DefaultLabel;

class Window : public ViewBase {
public:
    // 1 centres the header; any other value puts it at the left.
    enum Align : int { LEFT = 0, CENTER = 1 };

    static constexpr int TEXT_HEADER_HEIGHT = 60;
    static constexpr int ALBUM_HEADER_HEIGHT = 50;
    static constexpr int FOOTER_HEIGHT = 96;
    static constexpr int DEFAULT_WINDOW_WIDTH = 612;
    static constexpr int DEFAULT_WINDOW_WIDTH2 = 584;
    static constexpr int DEFAULT_WINDOW_HEIGHT = 880;
    static constexpr int DEFAULT_ITEMLIST_HEIGHT = 680;
    static constexpr int DEFAULT_CONTENTS_HEIGHT = 724;
    // The tint of the album header's kind icon.
    static constexpr engine::Rgb ALBUM_ICON_TINT{188, 188, 188};

    static Window* create(const engine::Size& size);
    // 612 x 880.
    static Window* createFullScreen();

    using ViewBase::init;
    virtual bool init(const engine::Size& size);
    // In the frame.
    virtual engine::Node* getChildByTag(int tag) const;
    virtual engine::Size getSize() const { return size; }
    virtual int getHeaderHeight() const { return headerHeight; }
    virtual int getFooterHeight() const { return footerHeight; }
    virtual engine::Node* getWindow() const { return window; }
    virtual void setWindow(engine::Node* node) { window = node; }
    virtual engine::Label* getHeader() const { return header; }
    virtual void setHeader(engine::Label* label) { header = label; }

    using ViewBase::addChild;
    // Into the frame.
    void addChild(engine::Node* child) override;
    void addChild(engine::Node* child, int localZ) override;

    engine::Size getBodySize() const;
    void setTextHeader(const std::string& text, Align align, bool withSeparator);
    // Number label (from 1), title and the kind icon when the item type shows one; the
    // fourth argument is not used. Returns ALBUM_HEADER_HEIGHT.
    int setAlbumHeader(int number, const std::string& title, int itemId, int unused,
                       MasterItemModel::ItemType itemType, bool noNumberShift);
    engine::Sprite* addLine(int y);
    engine::Sprite* addFooterLine();
    engine::Sprite* addHorizontalLine(const engine::Vec2& position, int length);
    engine::Sprite* addVerticalLine(const engine::Vec2& position, int length);
    void addCloseButton(int event);
    void addCloseButtonWithBorder(int event);
    CommonButton* addPagingLeftButton(int event, int dx, int dy);
    CommonButton* addPagingRightButton(int event, int dx, int dy);

    CommonButton* getCloseButton() const { return closeButton; }
    WeaponTypeIcon* getIcon() const { return icon; }

protected:
    Window() = default;

private:
    engine::Size frameSize() const;
    CommonButton* addPagingButton(int event, float x, float y, float rotation);

    engine::Size size;
    int headerHeight = 0;
    int footerHeight = 0;
    engine::Node* window = nullptr;     // child
    engine::Label* header = nullptr;    // in the frame
    CommonButton* closeButton = nullptr;
    WeaponTypeIcon* icon = nullptr;
};

}  // namespace tovra
