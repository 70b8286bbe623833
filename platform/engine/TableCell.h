// TableCell: a plain node that is the base of the game's recycled list cells. Keeps the index
// of the row it shows; reset() forgets it.
#pragma once

#include <cstddef>

#include "platform/engine/Node.h"

namespace engine {

class TableCell : public Node {
public:
    static constexpr ptrdiff_t kNoIndex = -1;

    static TableCell* create();

    ptrdiff_t getIdx() const { return m_idx; }
    ptrdiff_t idx() const { return m_idx; }
    void setIdx(ptrdiff_t idx) { m_idx = idx; }
    virtual void reset() { m_idx = kNoIndex; }

protected:
    TableCell() = default;

private:
    ptrdiff_t m_idx = kNoIndex;
};

}  // namespace engine
