// tovra::SelectAvatarDialog: the choice among the run's player allies, opened from the avatar
// tap area. Least form: it keeps its type and a tap closes it (event 1). Main thread only.
#pragma once

#include "app/State.h"

namespace tovra {

class SelectAvatarDialog : public State {
public:
    static SelectAvatarDialog* create(int type);

    using State::init;
    virtual bool init(int type);
    void update(float dt) override;
    std::string getName() const override { return "tovra::SelectAvatarDialog"; }

    int getType() const { return type; }

protected:
    SelectAvatarDialog() = default;

private:
    int type = 0;
};

}  // namespace tovra
