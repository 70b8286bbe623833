/*
 * Joins the master names of a key's two titles and leaves out a half whose id is 0: without the
 * gap, key 7 gives just title 7's name.
 */
#include "manager/TitleManager.h"

#include "master/MasterTitleModel.h"

namespace tovra {

TitleManager* TitleManager::getInstance() {
    static TitleManager instance;
    return &instance;
}

std::string TitleManager::getName(int key, bool withGap) const {
    std::string name;
    if (static_cast<unsigned>(key) >= 1000u) name += MasterTitleModel::create(getFrontTitleId(key))->getName();
    if (withGap) name += "  ";
    if (getBackTitleId(key) != 0) name += MasterTitleModel::create(getBackTitleId(key))->getName();
    return name;
}

}  // namespace tovra
