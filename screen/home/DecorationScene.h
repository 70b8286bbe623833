// tovra::DecorationScene: the scene in which the player dresses one floor block of the own
// tower (blocks from 1, block n holding floors 3n - 2 to 3n). The tower entry window opens it
// by replacing the running scene; it is left only by replacing the running scene with the home.
//
// The scene shows the block's room from inside (wallpaper and two framed pictures), a small
// preview of the tower exterior clipped by a rounded 200 x 280 frame, and the player's coins
// and gems. It holds the decoration stored for the block when it opened (`currentDeco`, never
// changed) beside a working copy of five values (two picture paths, wallpaper and exterior
// paths, preset id) that the editing states change through the operations below; it sends
// nothing itself. A block's look is a preset (id >= 1, no images), an image pair (wallpaper
// for the room, exterior for the tower outside, preset 0) or nothing.
//
// Stored decorations hold the server's image names; the images come through the image cache
// (type 1), each through its own asynchronous handler, and one that never arrives leaves its
// wall, frame or preview block plain. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/SceneBase.h"

class AsyncSpriteHandler;
class ViewBase;

namespace engine {
class ClipNode;
class Scene;
}  // namespace engine

namespace tovra {

class DecorationModel;
class MoneyPanel;
class Picture;
class Room;
class TowerPreviewNode;
class UseGemPanel;

class DecorationScene : public SceneBase {
public:
    static constexpr int CACHE_TYPE = 1;
    static constexpr int UI_Z = 9000;
    static constexpr float PREVIEW_WIDTH = 200.f;
    static constexpr float PREVIEW_HEIGHT = 280.f;
    static constexpr float PREVIEW_X = 520.f;
    static constexpr float PREVIEW_Y = 350.f;
    static constexpr float LEFT_PICTURE_X = 210.f;
    static constexpr float RIGHT_PICTURE_X = 430.f;
    static constexpr float PICTURE_Y = 700.f;
    static constexpr float CENTRE_PICTURE_X = 320.f;

    // A scene holding a new decoration layer for the block; null when it cannot be made.
    static engine::Scene* createScene(int floorBlockIndex);
    static DecorationScene* create(int floorBlockIndex);

    void onForeground() override { verifyKivoAuthAsync(); }
    using SceneBase::init;
    virtual bool init(int floorBlockIndex);
    virtual bool getIsBackgroundSet() const { return isBackgroundSet; }
    virtual bool getIsPreview() const { return isPreview; }
    virtual std::shared_ptr<DecorationModel> getCurrentDeco() const { return currentDeco; }
    virtual int getFloorIndex() const { return floorIndex; }
    virtual const std::string& getPicture1Path() const { return picture1Path; }
    virtual const std::string& getPicture2Path() const { return picture2Path; }
    virtual const std::string& getWallpaperPath() const { return wallpaperPath; }
    virtual const std::string& getExteriorPath() const { return exteriorPath; }
    virtual int getPresetId() const { return presetId; }

    void update(float dt) override;

    // The currency layer operable and faded in (true) or inoperable and faded out, 0.5 s.
    void showUI(bool show);
    // The preview frame scales in from 0 or out to 0, 0.2 s.
    void showTowerPreview(bool show);
    // The room gathered for the final check (on) or back to editing (off); `done` runs only
    // where a frame moved (or after 0.2 s when turning off with nothing to move back).
    void previewScene(bool on, std::function<void()> done);
    void setLeftPicture(const std::string& path);
    void setRightPicture(const std::string& path);
    void removeLeftPicture();
    void removeRightPicture();
    void setDecoration(int presetId);
    void setDecorationByPath(const std::string& wallpaper, const std::string& exterior);
    void removeDecoration();
    // The working copy differs from the stored decoration.
    bool hasDiff() const;
    // Leaves the editor: the running scene is replaced by the own home (a plain arrival)
    // through a fade of 1 s.
    static void replaceWithHome();

    // Views, for the editing states and inspection.
    Picture* getLeftPicture() const { return leftPicture; }
    Picture* getRightPicture() const { return rightPicture; }
    Room* getRoom() const { return room; }
    TowerPreviewNode* getTowerPreview() const { return towerPreview; }
    engine::ClipNode* getPreviewClip() const { return previewClip; }
    ViewBase* getUILayer() const { return uiLayer; }
    MoneyPanel* getCoinPanel() const { return coinPanel; }
    UseGemPanel* getGemPanel() const { return gemPanel; }
    int getShownCoins() const { return shownCoins; }
    int getShownGems() const { return shownGems; }

protected:
    DecorationScene() = default;

private:
    // Asks the image cache for `name` through a handler of its own on this layer.
    void requestImage(const std::string& name, std::function<void(DecorationScene*, const std::string&)> shown);
    void initRoom();
    void initPictures();
    void initPreview();

    bool isBackgroundSet = false;
    bool isPreview = false;
    std::shared_ptr<DecorationModel> currentDeco;
    int floorIndex = 1;
    std::string picture1Path;
    std::string picture2Path;
    std::string wallpaperPath;
    std::string exteriorPath;
    int presetId = 0;
    // Children of this layer (the engine holds them).
    ViewBase* rootView = nullptr;
    Picture* leftPicture = nullptr;
    Picture* rightPicture = nullptr;
    TowerPreviewNode* towerPreview = nullptr;
    engine::ClipNode* previewClip = nullptr;
    Room* room = nullptr;
    int shownGems = 0;
    int shownCoins = 0;
    ViewBase* uiLayer = nullptr;
    MoneyPanel* coinPanel = nullptr;
    UseGemPanel* gemPanel = nullptr;
    bool gemListOpen = false;
};

}  // namespace tovra
