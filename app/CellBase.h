// CellBase: base of recycled list cells, with the same operable switch as ViewBase (the
// operable walk treats it as a typed node).
#pragma once

#include "platform/engine/TableCell.h"

class CellBase : public engine::TableCell {
public:
    void setOperable(bool flag);
    // Sets this cell's mark, then walks `node`'s subtree (see app/OperableWalk.h).
    void setOperable(engine::Node* node, bool flag, int depth);
    bool getOperable() const { return operable; }

    void setVisible(bool visible) override;

protected:
    CellBase() = default;

private:
    bool operable = true;
};
