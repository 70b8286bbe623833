// tovra::FreeTurnDialog: the tutorial's notice, shown instead of the continue offer, that the
// turns have run out for the count-th time. Least form: it keeps the count and a tap closes it
// (event 1). Main thread only.
#pragma once

#include "app/State.h"

namespace tovra {

class FreeTurnDialog : public State {
public:
    static FreeTurnDialog* create(int count);

    using State::init;
    virtual bool init(int count);
    void update(float dt) override;
    std::string getName() const override { return "tovra::FreeTurnDialog"; }

    int getCount() const { return count; }

protected:
    FreeTurnDialog() = default;

private:
    int count = 0;
};

}  // namespace tovra
