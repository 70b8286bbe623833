/*
 * Turns a book entry into the Look that BookCell's build draws, using the master item id for both
 * the picture and the tap event.
 */
#include "screen/items/ItemBookCell.h"

#include "Classes/Util/Converter.h"
#include "master/MasterItemModel.h"
#include "model/BookedItemModel.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

ItemBookCell* ItemBookCell::create() { return engine::twoPhaseCreate(new ItemBookCell()); }

void ItemBookCell::setModel(const std::tuple<std::shared_ptr<BookedItemModel>, bool>& entry, const engine::Rect& rect,
                            ClearNewFlag clearNewFlag) {
    // The entry needs a book model with a master; ItemBookState::loadBook drops records that lack
    // either.
    const int id = std::get<0>(entry)->getMaster()->getId();
    Look look;
    look.picture = Converter::createItemImageFilePath(id);
    look.event = EVENT_TAP;
    look.masterId = id;
    look.position = engine::Vec2(60, 62);
    look.scale = THUMBNAIL_SCALE;
    // Given before scaling: 80 / 3.5 is about 22.9, which the 3.5 scale brings back to 80.
    look.colliderSide = COLLIDER_SIZE;
    look.pixelArt = true;
    build(look, std::get<1>(entry), rect, std::move(clearNewFlag));
}

}  // namespace tovra
