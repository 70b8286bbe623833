// tovra::LuckyBoxItemListStruct: one row of a lucky box's contents list: the master item id,
// and whether the row opens a group (with its header text). Held by shared pointer; main thread.
#pragma once

#include <string>

namespace tovra {

struct LuckyBoxItemListStruct {
    int itemId = 0;
    bool header = false;
    std::string headerText;
};

}  // namespace tovra
