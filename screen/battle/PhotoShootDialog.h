// tovra::PhotoShootDialog: the souvenir photo after certain boss battles. The defeated boss in
// a framed picture with the player and the allies standing (or lying, when they fell) in front
// of it, the floor number, a caption with the boss's name and the date. Close (event 1) pops
// it; the camera (event 2) captures the screen into "qm_ps_<date with hour>.png" in the writable
// directory and opens the share screen with it; the first rewarded share of a run uses the
// star reward up. Each file is deleted once its share screen closes; a failed capture brings
// the photo back and opens nothing. Two kinds: the central tower's fixed layout and the event
// towers' layout from a photoshoot row. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "app/State.h"
#include "platform/engine/Types.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

class CircleButton;

namespace tovra {

class Avatar;
class EdgeLabel;
class MasterPhotoshootModel;
class MoneyPanel;
class PlayerModel;

class PhotoShootDialog : public State {
public:
    static constexpr int EVENT_CLOSE = 1;
    static constexpr int EVENT_CAMERA = 2;
    static constexpr int TAG_CLOSE = 2;
    static constexpr int TAG_CAMERA = 3;
    static constexpr const char* FILE_PREFIX = "qm_ps_";

    static PhotoShootDialog* createForCentral(int monsterId);
    // Null for an empty row.
    static PhotoShootDialog* createForEvent(int monsterId, std::shared_ptr<MasterPhotoshootModel> row);
    // The asset path of "image/dungeon/photoshoot/photo_<id>.png".
    static std::string getPathEnemyPhoto(int monsterId);

    using State::init;
    virtual bool initCentralTowerview(int monsterId);
    virtual bool initEventTowerView(int monsterId, std::shared_ptr<MasterPhotoshootModel> row);
    void update(float dt) override;

    void setPhotoFrame(const std::string& path);
    engine::Sprite* setEnemyPhoto(const std::string& path, const engine::Vec2& position);
    void setFloorNumber(int floor);
    void setFooterText(const std::string& text, const engine::Vec2& position);
    void setFooterDate(const std::string& text);
    void setAvatars(engine::Sprite* enemyPhoto, const std::shared_ptr<MasterPhotoshootModel>& row);
    void prepareSocialButtons();
    Avatar* createAvatar(const std::shared_ptr<PlayerModel>& player);
    static engine::Vec2 adjustPointToPhotoshoot(const engine::Vec2& point) { return {point.x + 277.f, point.y - 157.f}; }

    std::string getShareText() const;

    int getMonsterId() const { return monsterId; }
    std::shared_ptr<MasterPhotoshootModel> getRow() const { return row; }
    int getStarReward() const { return starReward; }
    int getMultiplier() const { return multiplier; }
    const std::string& getBossName() const { return bossName; }
    const std::string& getAlly1Name() const { return ally1Name; }
    const std::string& getAlly2Name() const { return ally2Name; }
    engine::Node* getRoot() const { return root; }
    engine::Sprite* getFrame() const { return frame; }
    engine::Sprite* getEnemyPhotoSprite() const { return enemyPhoto; }
    MoneyPanel* getStarCounter() const { return starCounter; }
    EdgeLabel* getCampaignLabel() const { return campaignLabel; }
    CircleButton* getCloseButton() const { return closeButton; }
    CircleButton* getCameraButton() const { return cameraButton; }
    // The party's figures and name labels as drawn (null where a member is not drawn): 0 the
    // player, 1 and 2 the allies.
    Avatar* getFigure(int index) const { return figures[index]; }
    engine::Node* getNameLabel(int index) const { return nameLabels[index]; }

protected:
    PhotoShootDialog() = default;

private:
    bool startCommon();
    void startEntry();
    void capture();
    void onCaptured(bool ok, const std::string& path);
    void restoreAfterCapture();
    void useUpReward();
    Avatar* placeMember(int index, const std::shared_ptr<PlayerModel>& member, engine::Sprite* photo,
                        const engine::Vec2& at, float rotation, const engine::Vec2& labelAt, int figureDepth,
                        int labelDepth, float scale);

    int monsterId = 0;
    std::shared_ptr<MasterPhotoshootModel> row;  // empty for the central tower
    int starReward = 0;
    int multiplier = 0;
    std::string bossName;
    std::string ally1Name;
    std::string ally2Name;
    bool closing = false;
    bool capturing = false;

    engine::Node* root = nullptr;  // the node tree owns every node below
    engine::Sprite* frame = nullptr;
    engine::Sprite* enemyPhoto = nullptr;
    MoneyPanel* starCounter = nullptr;
    EdgeLabel* campaignLabel = nullptr;
    CircleButton* closeButton = nullptr;
    CircleButton* cameraButton = nullptr;
    Avatar* figures[3] = {nullptr, nullptr, nullptr};
    engine::Node* nameLabels[3] = {nullptr, nullptr, nullptr};
};

}  // namespace tovra
