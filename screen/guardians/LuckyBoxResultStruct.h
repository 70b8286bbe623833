// tovra::LuckyBoxResultStruct: one item of a lucky box draw: the master item, the owned item
// the draw created when the reply named one (else empty), and whether the item was new to the
// item book before the draw. Held by shared pointer; main thread.
#pragma once

#include <memory>

namespace tovra {

class MasterItemModel;
class UserItemModel;

struct LuckyBoxResultStruct {
    std::shared_ptr<MasterItemModel> masterItem;
    std::shared_ptr<UserItemModel> userItem;
    bool isNew = false;
};

}  // namespace tovra
