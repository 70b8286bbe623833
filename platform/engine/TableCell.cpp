#include "platform/engine/TableCell.h"

namespace engine {

TableCell* TableCell::create() {
    TableCell* cell = new TableCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->releaseLater();
    return cell;
}

}  // namespace engine
