// tovra::BookCell: what the item and the monster book cells share: a picture button (tag 1)
// posting (event, master id) and the new label (tag 2) above it. The button is clipped to the
// grid's visible rectangle and does not swallow touches, so a drag that starts on it still
// scrolls the book. A tap first posts the pair, then clears the entry's new flag through the
// grid and hides the label. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "app/ViewBase.h"
#include "platform/engine/Types.h"

namespace tovra {

class BookCell : public ViewBase {
public:
    static constexpr int TAG_BUTTON = 1;
    static constexpr int TAG_NEW = 2;
    static constexpr float NEW_ICON_HEIGHT = 119.f;
    static constexpr float NEW_ICON_SCALE = 0.4f;

    // Clears the entry's new flag in the grid's display list; answers whether it was set.
    using ClearNewFlag = std::function<bool()>;

    struct Look {
        std::string picture;           // asset path of the picture
        int event = 0;
        int masterId = 0;
        engine::Vec2 position;         // of the button
        float scale = 1.f;
        float colliderSide = 0.f;      // 0: the standard button's touch rectangle
        bool pixelArt = false;         // aliased filtering
    };

    bool init() override;

protected:
    BookCell() = default;
    // Rebuilds the button and the label for one entry.
    void build(const Look& look, bool isNew, const engine::Rect& clip, ClearNewFlag clearNewFlag);
};

}  // namespace tovra
