// tovra::TextMenuCell: one 612 x 96 row of a text menu: a caption (tag 1), a "new" badge (tag 2)
// and a grey subtitle (tag 3) over a separator. setModel refills the row in place, so a
// recycled row shows only the option it was last given. Main thread only.
#pragma once

#include <memory>

#include "app/ViewBase.h"

namespace engine {
class Sprite;
}

namespace tovra {

class DefaultLabel;
class SortItemModel;

class TextMenuCell : public ViewBase {
public:
    static constexpr int CAPTION_TAG = 1;
    static constexpr int NEW_BADGE_TAG = 2;
    static constexpr int SUBTITLE_TAG = 3;
    static constexpr float WIDTH = 612.f;
    static constexpr float HEIGHT = 96.f;

    static TextMenuCell* create();

    bool init() override;
    // Caption white when enabled, grey when not; the badge exactly when the option is new.
    virtual void setModel(std::shared_ptr<SortItemModel> option);

    DefaultLabel* getCaption() const;
    engine::Sprite* getNewBadge() const;
    DefaultLabel* getSubtitle() const;

protected:
    TextMenuCell() = default;
};

}  // namespace tovra
