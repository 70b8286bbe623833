/*
 * Keeps the ids of the regular guardians and splits a list of owned guardians into regulars and
 * reserves. Both the id list and the guardians are put in ascending id order first, so mergeWalk
 * can separate them in a single pass. sync and the update methods rebuild the list, sort it and
 * save it to the device settings. Code that changes ids_ must call sortIds before the next split.
 */
#include "manager/GuardiansRegularManager.h"

#include <algorithm>

#include "Classes/Util/Compare.h"
#include "Classes/Util/Converter.h"
#include "Classes/Util/StringUtil.h"
#include "app/Config.h"
#include "model/GuardianInfoModel.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"

namespace tovra {

GuardiansRegularManager* GuardiansRegularManager::getInstance() {
    static GuardiansRegularManager* instance = new GuardiansRegularManager();
    return instance;
}

void GuardiansRegularManager::sortIds() {
    std::stable_sort(ids_.begin(), ids_.end(),
                     [](const std::string& a, const std::string& b) { return Compare::numberStringAsc(a, b); });
}

bool GuardiansRegularManager::load() {
    const std::string text = UserDefaultManager::getInstance()->getStringForKey(UserDefaultKeys::KEY_GUARDIAN_REGULAR_IDS, "");
    // Cleared before the check, so ids from an earlier load do not survive when nothing is stored.
    ids_.clear();
    if (text.empty()) return false;
    ids_ = StringUtil::split(text, ',');
    sortIds();
    return true;
}

bool GuardiansRegularManager::save() {
    if (ids_.empty()) return false;
    sortIds();
    std::string text;
    for (size_t i = 0; i < ids_.size(); ++i) {
        if (i) text += ",";
        text += ids_[i];
    }
    UserDefaultManager::getInstance()->setStringForKey(UserDefaultKeys::KEY_GUARDIAN_REGULAR_IDS, text);
    return true;
}

// Walks both sorted lists together; the guardians must not be null, but either output may be. With
// saved ids 3, 5, 9 and guardians 3, 4, 9, guardian 3 matches, 4 goes to the others because 5 is
// larger, 5 is skipped as unowned, and 9 matches.
void GuardiansRegularManager::mergeWalk(const Guardians& sorted, Guardians* regulars, Guardians* others) const {
    size_t i = 0, j = 0;
    while (i < sorted.size()) {
        const auto& guardian = sorted[i];
        // Once the saved ids run out, the remaining guardians all belong to the others.
        if (j >= ids_.size()) {
            if (others) others->push_back(guardian);
            ++i;
        } else if (guardian->getGuardianId() == ids_[j]) {
            if (regulars) regulars->push_back(guardian);
            ++i;
            ++j;
        } else if (Converter::toInt(ids_[j]) >= Converter::toInt(guardian->getGuardianId())) {
            if (others) others->push_back(guardian);
            ++i;
        } else {
            ++j;  // a saved id of no owned guardian
        }
    }
}

GuardiansRegularManager::Guardians GuardiansRegularManager::extract(Guardians& guardians, bool wantRegulars) const {
    std::stable_sort(guardians.begin(), guardians.end(), GuardianInfoModel::lessGuardianId);
    Guardians regulars, others;
    mergeWalk(guardians, &regulars, &others);
    return wantRegulars ? regulars : others;
}

GuardiansRegularManager::Guardians GuardiansRegularManager::extractRegulars(Guardians& guardians) const {
    // Up to the regular count everyone is a regular, whatever ids are saved, and the list comes
    // back in the order given, unsorted.
    if (static_cast<int>(guardians.size()) > Config::REGULAR_GUARDIAN_COUNT) return extract(guardians, true);
    return guardians;
}

GuardiansRegularManager::Guardians GuardiansRegularManager::extractReserves(Guardians& guardians) const {
    // The counterpart of extractRegulars: up to the regular count there are no reserves.
    if (static_cast<int>(guardians.size()) > Config::REGULAR_GUARDIAN_COUNT) return extract(guardians, false);
    return {};
}

bool GuardiansRegularManager::sync(const Guardians& guardians) {
    // A free deck position arrives as a guardian without an id; it is nobody to keep.
    Guardians sorted;
    for (const auto& g : guardians) {
        if (g && !g->getGuardianId().empty()) sorted.push_back(g);
    }
    std::stable_sort(sorted.begin(), sorted.end(), GuardianInfoModel::lessGuardianId);
    Guardians kept, others;
    mergeWalk(sorted, &kept, &others);
    std::vector<std::string> ids;
    for (const auto& g : kept) ids.push_back(g->getGuardianId());
    // The others are already in id order, so free places go to the lowest ids: with two places
    // left and others 4, 7 and 8, guardians 4 and 7 are added.
    for (size_t k = 0; k < others.size() && static_cast<int>(ids.size()) < Config::REGULAR_GUARDIAN_COUNT; ++k) {
        ids.push_back(others[k]->getGuardianId());
    }
    ids_ = std::move(ids);
    // The added ids stand after the kept ones, so 3, 9 plus 4 has to be reordered to 3, 4, 9.
    sortIds();
    save();
    return true;
}

bool GuardiansRegularManager::updateRegulars(const Guardians& guardians) {
    ids_.clear();
    for (const auto& g : guardians) {
        // The limit counts ids already taken, so a null entry does not use up a place.
        if (static_cast<int>(ids_.size()) >= Config::REGULAR_GUARDIAN_COUNT) break;
        if (g) ids_.push_back(g->getGuardianId());
    }
    sortIds();
    save();
    return true;
}

bool GuardiansRegularManager::updateRecommendRegulars(Guardians& guardians) {
    // The strength order only decides who falls within the count; updateRegulars then stores the
    // chosen ids in id order.
    std::stable_sort(guardians.begin(), guardians.end(), GuardianInfoModel::moreParameter);
    return updateRegulars(guardians);
}

bool GuardiansRegularManager::changeRegular(const std::string& newId, const std::string& oldId) {
    const auto it = std::find(ids_.begin(), ids_.end(), oldId);
    // Only the first match is removed. The change lives in memory, so a load before the next save
    // drops it.
    if (it != ids_.end()) ids_.erase(it);
    ids_.push_back(newId);
    sortIds();
    return true;
}

}  // namespace tovra
