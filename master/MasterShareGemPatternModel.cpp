#include "master/MasterShareGemPatternModel.h"

#include "master/MasterRowReader.h"
#include "master/MasterType.h"

namespace tovra {

std::shared_ptr<MasterShareGemPatternModel> MasterShareGemPatternModel::parse(const Row& row)
{
    MasterRowReader in(MASTER_SHARING_GEM_PATTERN, row);
    std::shared_ptr<MasterShareGemPatternModel> record(new MasterShareGemPatternModel());
    record->setMaxFriends(in.integer("max_friends"));
    record->setSharingGemAmount(in.integer("sharing_gem_amount"));
    return record;
}

std::shared_ptr<MasterShareGemPatternModel> MasterShareGemPatternModel::create(const std::string& key)
{
    const Row row = MasterDataManager::getInstance()->load(MASTER_SHARING_GEM_PATTERN, key);
    if (row.empty()) {
        return nullptr;
    }
    auto record = parse(row);
    record->setId(key);
    return record;
}

}  // namespace tovra
