#include "master/MasterDuelResultTextModel.h"

#include "app/RandomManager.h"

namespace tovra {

std::shared_ptr<MasterDuelResultTextModel> MasterDuelResultTextModel::parse(const Row& row)
{
    std::shared_ptr<MasterDuelResultTextModel> record(new MasterDuelResultTextModel());
    record->setId(readWholeInt(row, "id"));
    record->setIsWin(readBool(row, "win"));
    record->setText(MasterModelBase::getText(MASTER_DUEL_RESULT_TEXT, "message", record->getId()));
    return record;
}

std::shared_ptr<MasterDuelResultTextModel> MasterDuelResultTextModel::getAtRandom(bool win)
{
    std::vector<std::shared_ptr<MasterDuelResultTextModel>> kept;
    for (const auto& row : MasterDataManager::getInstance()->loadAll(MASTER_DUEL_RESULT_TEXT, true)) {
        if (readBool(row, "win") == win) {
            kept.push_back(parse(row));
        }
    }
    if (kept.empty()) {
        return nullptr;
    }
    return kept[static_cast<std::size_t>(RandomManager::getInstance()->getInt(0, static_cast<int>(kept.size())))];
}

}  // namespace tovra
