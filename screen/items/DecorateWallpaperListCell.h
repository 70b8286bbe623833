// tovra::DecorateWallpaperListCell: one cell (170 x 180) of the wallpaper picker: id 0 is the
// gallery entry (folder picture and caption), any other id the thumbnail of that preset
// wallpaper. Child tags: 2 the picture, 3 the gallery caption. Main thread only.
#pragma once

#include "app/ViewBase.h"

namespace tovra {

class DecorateWallpaperListCell : public ViewBase {
public:
    static constexpr float WIDTH = 170.f;
    static constexpr float HEIGHT = 180.f;
    static constexpr int TAG_PICTURE = 2;
    static constexpr int TAG_CAPTION = 3;

    static DecorateWallpaperListCell* create();

    bool init() override;
    // Rebinds the cell to a wallpaper id (0: the gallery entry).
    void setModel(int id);

protected:
    DecorateWallpaperListCell() = default;

private:
    void setSelectItem();
    void setPresetItem(int id);
};

}  // namespace tovra
