// Dialog: the white dialog body: a 192-opaque white window (tag 1) with stacked text rows and
// an optional bouncing next-page indicator. The node's origin is the centre of the body; rows
// stack downward from 20 inside its top-left corner, each anchored at its own top-left.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Types.h"
#include "ui/Component.h"

namespace engine {
class Sprite;
}

namespace tovra {
class MasterItemModel;
}

class Dialog : public common::Component {
public:
    static constexpr float WINDOW_SIZE_X_DEFAULT = 600.f;
    static constexpr float WINDOW_SIZE_Y_DEFAULT = 280.f;
    static constexpr float OPACITY_WINDOW_DEFAULT = 192.f;
    static constexpr float OFFSET_MSG_LINE_X_FROM_BORDER = 20.f;
    static constexpr float OFFSET_MSG_LINE_Y_FROM_BORDER = 20.f;
    static constexpr float HEIGHT_MSG_PER_LINE_DEFAULT = 40.f;
    // The anchor of every text row: the top-left corner, despite the name.
    static const engine::Vec2 ANCHOR_POINT_CENTER;
    static constexpr int BODY_TAG = 1;
    static constexpr float ROW_FONT_SIZE = 28.f;

    static Dialog* create(bool showNext);
    static Dialog* create(bool showNext, std::optional<engine::Size> size);

    using common::Component::init;
    virtual bool init(bool showNext, std::optional<engine::Size> size);
    void animIn() override;
    void animOut() override;

    void addText(const std::string& text);
    void addText(const std::string& text, const engine::Rgb& colour);
    // With the item's kind icon before the text when its type shows one.
    void addText(const std::string& text, const std::shared_ptr<tovra::MasterItemModel>& item);
    // Replaces every row by one.
    void setText(const std::string& text, const engine::Rgb& colour);
    // Places `node` as the next row (its anchor untouched) and stacks `height` below it.
    void addNode(engine::Node* node, int height);

    engine::Node* getWindow() const { return getChildByTag(BODY_TAG); }
    engine::Size getWindowSize() const { return size; }
    engine::Sprite* getIndicator() const { return indicator; }
    int getTextHeight() const { return textHeight; }
    const std::vector<engine::Node*>& getRows() const { return rows; }

    // The bouncing next-page indicator shared with the story dialog: hidden callers show it.
    static engine::Sprite* createIndicator(const engine::Size& bodySize);

protected:
    Dialog() = default;

private:
    engine::Node* addRowLabel(const std::string& text);
    engine::Vec2 nextRowPosition() const;

    int textHeight = 0;
    engine::Size size;
    std::vector<engine::Node*> rows;  // children of the dialog
    engine::Sprite* indicator = nullptr;
};
