// CellBase: base of recycled list cells, with the same operable switch as ViewBase (the
// operable walk treats it as a typed node).
#pragma once

#include "app/OperableNode.h"
#include "platform/engine/TableCell.h"

class CellBase : public OperableNode<engine::TableCell> {
protected:
    CellBase() = default;
};
