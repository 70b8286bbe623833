// tovra::GemListModelStruct: one row of the gem purchase list: a gem product (type 1) or a
// pack banner (type 2). Held by shared pointer; main thread.
#pragma once

#include <memory>

namespace tovra {

class GemModel;
class PackageBannerModel;

struct GemListModelStruct {
    enum Type : int { TYPE_GEM = 1, TYPE_BANNER = 2 };

    std::shared_ptr<GemModel> gem;
    std::shared_ptr<PackageBannerModel> banner;
    int type = 0;
};

}  // namespace tovra
