// tovra::DecorateWallpaperDialog: the wallpaper picker of the decoration scene, pushed above its
// editing state: a one-row strip of nine cells, the player's own photo from the gallery (cell
// 0) or one of eight preset wallpapers. A preset goes into the scene's working copy at once and
// the dialog stays open; a gallery photo is used only with the medium-size companion the picker
// leaves beside it ("x.png" beside "x_m.png"), the photo becoming the room's wallpaper and the
// companion the block's tower exterior. A cancelled pick (""), a path not ending in ".png" or a
// missing file changes nothing. Closes with its close button (1). Main thread only.
#pragma once

#include <string>

#include "app/State.h"

class CommonButton;

namespace vantor {
class FastScrollView;
}

namespace tovra {

class DecorateWallpaperListTable;
class DecorationScene;
class Window;

class DecorateWallpaperDialog : public State {
public:
    enum Event : int {
        EVENT_CLOSE = 1,
        EVENT_PRESET = 2,
        EVENT_GALLERY = 3,
        EVENT_PICKED = 4,
    };
    static constexpr int CELL_COUNT = 9;

    static DecorateWallpaperDialog* create();
    bool init() override;
    void update(float dt) override;
    std::string getName() const override { return "tovra::DecorateWallpaperDialog"; }

    // "dir/x.png" gives "dir/x_m.png"; "" for a path not ending in ".png".
    static std::string companionPath(const std::string& picked);

    Window* getWindowNode() const { return window; }
    DecorateWallpaperListTable* getTable() const { return wallpaperTable; }
    CommonButton* getCloseButton() const { return closeButton; }

protected:
    DecorateWallpaperDialog() = default;

private:
    void openGallery();
    void picked();
    void close();

    Window* window = nullptr;  // children
    vantor::FastScrollView* scrollView = nullptr;
    DecorateWallpaperListTable* wallpaperTable = nullptr;
    CommonButton* closeButton = nullptr;
    DecorationScene* scene = nullptr;  // the scene of the state stack
    std::string pickedPath;
    bool closing = false;
};

}  // namespace tovra
