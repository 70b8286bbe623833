#include "manager/GuardianDeckManager.h"

#include "Classes/Util/Converter.h"
#include "manager/UserDataManager.h"
#include "model/GuardianDeckModel.h"
#include "model/GuardianInfoModel.h"

namespace tovra {

namespace {
constexpr int kDeckCount = 5;
}

GuardianDeckManager* GuardianDeckManager::getInstance() {
    static GuardianDeckManager* instance = new GuardianDeckManager();
    return instance;
}

void GuardianDeckManager::sync(std::shared_ptr<json_t> decks) {
    if (decks_.size() < kDeckCount) {
        for (int n = 1; n <= kDeckCount; ++n) decks_.push_back(GuardianDeckModel::createEmpty(n));
    }
    ++syncCount_;
    if (!json_is_array(decks.get())) return;
    for (size_t i = 0; i < json_array_size(decks.get()); ++i) {
        json_t* element = json_array_get(decks.get(), i);
        if (!element) break;
        updateDeckData(GuardianDeckModel::create(json_object_get(element, "data")));
    }
}

void GuardianDeckManager::updateDeckData(const std::shared_ptr<GuardianDeckModel>& deck) {
    const int id = deck ? deck->getGuardianDeckId() : 0;
    if (id < 1 || id > static_cast<int>(decks_.size())) return;
    decks_[id - 1] = deck;
}

std::shared_ptr<GuardianDeckModel> GuardianDeckManager::getGuardianDeckModel(int id) const {
    if (id < 1 || id > static_cast<int>(decks_.size())) return nullptr;
    return decks_[id - 1];
}

bool GuardianDeckManager::isDeckGuardian(int guardianId) const {
    const std::string id = Converter::toString(guardianId);
    for (const auto& deck : decks_) {
        for (int position = 1; position <= 4; ++position) {
            if (deck->getGuardianId(position) == id) return true;
        }
    }
    return false;
}

std::vector<std::shared_ptr<GuardianInfoModel>> GuardianDeckManager::getGuardianInfoModelsAtDeck(int id) const {
    std::vector<std::shared_ptr<GuardianInfoModel>> guardians;
    const auto deck = getGuardianDeckModel(id);
    for (int position = 1; position <= 4; ++position) {
        const std::string guardianId = deck ? deck->getGuardianId(position) : std::string();
        auto info = guardianId.empty() ? nullptr : UserDataManager::getInstance()->getGuardianInfo(guardianId);
        guardians.push_back(info ? info : GuardianInfoModel::createEmpty());
    }
    return guardians;
}

}  // namespace tovra
