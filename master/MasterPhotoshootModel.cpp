/*
 * Picks a photo frame for a tower and floor and turns its row into layout data. get gathers the
 * fitting rows, draws one and parses only that one; parse converts position texts and percentages,
 * and getConfig later serves the avatar placements by index.
 */
#include "master/MasterPhotoshootModel.h"

#include "Classes/Util/StringUtil.h"
#include "app/RandomManager.h"
#include "master/MasterRowReader.h"
#include "master/MasterType.h"

namespace tovra {

engine::Vec2 MasterPhotoshootModel::getPointFromString(const std::string& text)
{
    const std::vector<int> numbers = StringUtil::splitToInt(text, ',');
    // Both coordinates are needed, so a text such as "120" alone gives the origin.
    if (numbers.size() < 2) {
        return engine::Vec2();
    }
    return engine::Vec2(static_cast<float>(numbers[0]), static_cast<float>(numbers[1]));
}

std::shared_ptr<MasterPhotoshootModel> MasterPhotoshootModel::parse(const Row& row)
{
    MasterRowReader in(MASTER_PHOTOSHOOT, row);
    std::shared_ptr<MasterPhotoshootModel> record(new MasterPhotoshootModel());
    record->setKey(in.text("id"));
    record->setFrame(in.text("frame"));
    record->setFooter(in.text("footer"));
    record->setFooterPos(getPointFromString(in.text("footer_pos")));
    record->setEnemyPhoto(in.text("enemy_photo"));
    // The column holds a percentage: 150 becomes 1.5.
    record->setEnemyPhotoScale(in.real("enemy_photo_scale") / 100.0f);
    record->setEnemyPhotoPos(getPointFromString(in.text("enemy_photo_pos")));
    record->setshowFloor(in.integer("show_floor") == 1);
    record->setShareTextId(in.text("share_text"));
    for (int n = 1; n <= kAvatarCount; ++n) {
        const std::string prefix = "avatar" + std::to_string(n);
        AvatarConfig config;
        const std::string& winPos = in.text((prefix + "_win_pos").c_str());
        // The win position decides whether the avatar is shown. When it is empty, the lose
        // position and scale are not read and the placement stays disabled.
        if (!winPos.empty()) {
            config.winPos = getPointFromString(winPos);
            config.losePos = getPointFromString(in.text((prefix + "_lose_pos").c_str()));
            config.scale = in.real((prefix + "_scale").c_str()) / 100.0f;
            config.enabled = true;
        }
        // Disabled placements are stored too, so that avatar n stays at index n - 1 even when an
        // earlier one is empty.
        record->m_avatarConfigs.push_back(config);
    }
    return record;
}

std::shared_ptr<MasterPhotoshootModel> MasterPhotoshootModel::get(int towerId, int floor)
{
    MasterDataManager::Rows fitting;
    for (auto& row : MasterDataManager::getInstance()->select(MASTER_PHOTOSHOOT, "tower_id",
                                                              std::to_string(towerId), true)) {
        // The tower id is compared again as a number, so a row whose cell merely resembles the
        // text passed to select is dropped.
        if (readInt(row, "tower_id") == towerId && readInt(row, "floor") == floor) {
            fitting.push_back(std::move(row));
        }
    }
    // Returns before the draw, as an empty list has no row to index.
    if (fitting.empty()) {
        return nullptr;
    }
    const int chosen = RandomManager::getInstance()->getInt(0, static_cast<int>(fitting.size()));
    return parse(fitting[static_cast<std::size_t>(chosen)]);
}

MasterPhotoshootModel::AvatarConfig MasterPhotoshootModel::getConfig(int index) const
{
    // The sign is tested before the index is converted to the unsigned size type.
    if (index < 0 || static_cast<std::size_t>(index) >= m_avatarConfigs.size()) {
        return AvatarConfig();
    }
    return m_avatarConfigs[static_cast<std::size_t>(index)];
}

}  // namespace tovra
