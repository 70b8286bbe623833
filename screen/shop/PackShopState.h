// tovra::PackShopState: the pack shop screen of one package. This form keeps what it was opened
// with and closes on a tap with the screen's plain close; the screen itself is built over it. Main
// thread only.
#pragma once

#include <string>

#include "app/State.h"

namespace tovra {

class PackShopState : public State {
public:
    static PackShopState* create(int packageId);
    using State::init;
    virtual bool init(int packageId);
    void update(float dt) override;
    std::string getName() const override { return "tovra::PackShopState"; }
    int getPackageId() const { return packageId_; }

protected:
    PackShopState() = default;

private:
    int packageId_{};
};

}  // namespace tovra
