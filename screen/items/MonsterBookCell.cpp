/*
 * Describes a monster's thumbnail for BookCell, which does the building; the master id selects the
 * picture and goes with the tap event.
 */
#include "screen/items/MonsterBookCell.h"

#include "Classes/Util/Converter.h"
#include "master/MasterMonsterModel.h"
#include "model/BookedMonsterModel.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

MonsterBookCell* MonsterBookCell::create() { return engine::twoPhaseCreate(new MonsterBookCell()); }

void MonsterBookCell::setModel(const std::tuple<std::shared_ptr<BookedMonsterModel>, bool>& entry,
                               const engine::Rect& rect, ClearNewFlag clearNewFlag) {
    const int id = std::get<0>(entry)->getMaster()->getId();
    Look look;
    look.picture = Converter::createMonsterThumbnailImageFilePath(id);
    look.event = EVENT_TAP;
    look.masterId = id;
    // Across, half the 120 width plus the margin of 4 gives 64; up, 62 is half the 124 height.
    look.position = engine::Vec2(60 + THUMBNAIL_MARGIN, 62);
    build(look, std::get<1>(entry), rect, std::move(clearNewFlag));
}

}  // namespace tovra
