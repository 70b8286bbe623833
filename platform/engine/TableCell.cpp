/*
 * Creates list cells by two-phase creation; they start without a row index.
 */
#include "platform/engine/TableCell.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace engine {

TableCell* TableCell::create() { return twoPhaseCreate(new TableCell()); }

}  // namespace engine
