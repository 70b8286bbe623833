// tovra::PackItemListModelStruct: one row of the pack contents list: the pack's gem product
// (type 1), one good of the pack (type 2) or the pack banner (type 3). Held by shared pointer;
// main thread.
#pragma once

#include <memory>

namespace tovra {

class GemModel;
class PackItemModel;
class PackageBannerModel;

struct PackItemListModelStruct {
    enum Type : int { TYPE_GEM = 1, TYPE_GOOD = 2, TYPE_BANNER = 3 };

    std::shared_ptr<GemModel> gem;
    std::shared_ptr<PackItemModel> item;
    std::shared_ptr<PackageBannerModel> banner;
    int type = 0;
};

}  // namespace tovra
