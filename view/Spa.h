// tovra::Spa: the hot spring of a spa room: its picture (tag 1) and five steam clouds drifting
// up from it for ever. Each of the five slots always holds exactly one cloud: a cloud that ends
// starts its successor and removes itself. The first five clouds start 1/5 to 5/5 of the way up
// and take only the rest of their time. Draws come from the views' random stream. Main thread
// only.
#pragma once

#include "app/ViewBase.h"

namespace tovra {

class Spa : public ViewBase {
public:
    static constexpr int PICTURE_TAG = 1;
    static constexpr int CLOUD_COUNT = 5;
    static constexpr float MAX_CLOUD_WIDTH = 350.f;

    static Spa* create();
    bool init() override;

    // (Re)starts the cloud of slot `index` (0..4); `initial` for the first five.
    void resetCloud(int index, bool initial);
    // The clouds alive now.
    int getCloudCount() const;

protected:
    Spa() = default;
};

}  // namespace tovra
