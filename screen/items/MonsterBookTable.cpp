/*
 * Builds the monster grid and fills it during creation by passing the base's displayList to
 * setData, which is why the base init has to succeed first; sorting by encountered time only
 * supplies sortBy with a key getter.
 */
#include "screen/items/MonsterBookTable.h"

#include "master/MasterMonsterModel.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

MonsterBookTable* MonsterBookTable::create(const std::vector<Entry>& entries, const engine::Rect& rect) {
    return engine::twoPhaseCreate(new MonsterBookTable(), [&](MonsterBookTable* t) { return t->init(entries, rect); });
}

bool MonsterBookTable::init(const std::vector<Entry>& entries, const engine::Rect& rect) {
    if (!BookTable::init(entries, rect)) {
        return false;
    }
    setData(displayList);
    return true;
}

void MonsterBookTable::sortByGet(bool asc) {
    sortBy(asc, [](const BookedMonsterModel& m) { return m.getEncounteredAt(); });
}

}  // namespace tovra
