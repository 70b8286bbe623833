// tovra::MasterPhotoshootModel: a commemorative photo frame offered after clearing given floors
// of given towers ("photoshoot"): frame and footer pictures, an optional enemy picture, the
// placement of up to three avatars for a won and a lost battle, and the game text used when
// the photo is shared.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "master/MasterModelBase.h"
#include "platform/engine/Types.h"

namespace tovra {

class MasterPhotoshootModel : public MasterModelBase {
public:
    struct AvatarConfig {
        engine::Vec2 winPos;
        engine::Vec2 losePos;
        bool enabled = false;
        float scale = 0.0f;
    };
    static constexpr int kAvatarCount = 3;

    // Every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterPhotoshootModel> parse(const Row& row);
    // One of the rows for that tower and floor, drawn uniformly; null when none fits.
    static std::shared_ptr<MasterPhotoshootModel> get(int towerId, int floor);
    // "120,-40" as (120, -40); numbers after the second are ignored, fewer than two give (0, 0).
    static engine::Vec2 getPointFromString(const std::string& text);

    virtual ~MasterPhotoshootModel() = default;

    virtual std::string getKey() const { return m_key; }
    virtual void setKey(const std::string& value) { m_key = value; }
    virtual std::string getFooter() const { return m_footer; }
    virtual void setFooter(const std::string& value) { m_footer = value; }
    virtual engine::Vec2 getFooterPos() const { return m_footerPos; }
    virtual void setFooterPos(engine::Vec2 value) { m_footerPos = value; }
    virtual std::string getFrame() const { return m_frame; }
    virtual void setFrame(const std::string& value) { m_frame = value; }
    virtual bool getshowFloor() const { return m_showFloor; }
    virtual void setshowFloor(bool value) { m_showFloor = value; }
    virtual std::string getEnemyPhoto() const { return m_enemyPhoto; }
    virtual void setEnemyPhoto(const std::string& value) { m_enemyPhoto = value; }
    virtual engine::Vec2 getEnemyPhotoPos() const { return m_enemyPhotoPos; }
    virtual void setEnemyPhotoPos(engine::Vec2 value) { m_enemyPhotoPos = value; }
    virtual float getEnemyPhotoScale() const { return m_enemyPhotoScale; }
    virtual void setEnemyPhotoScale(float value) { m_enemyPhotoScale = value; }
    virtual std::string getShareTextId() const { return m_shareTextId; }
    virtual void setShareTextId(const std::string& value) { m_shareTextId = value; }

    // A copy of avatar placement 0, 1 or 2 (a parsed record always holds three); any other
    // index gives a placement that is not shown.
    AvatarConfig getConfig(int index) const;

private:
    MasterPhotoshootModel() = default;

    std::string m_key;
    std::string m_footer;
    engine::Vec2 m_footerPos;
    std::string m_frame;
    bool m_showFloor = false;
    std::string m_enemyPhoto;
    engine::Vec2 m_enemyPhotoPos;
    float m_enemyPhotoScale = 0.0f;
    std::string m_shareTextId;
    std::vector<AvatarConfig> m_avatarConfigs;
};

}  // namespace tovra
