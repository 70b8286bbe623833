// tovra::TowerCodeSuccessDialog: presents the owner of the tower just registered by code: the
// owner's figure waving above a message with the owner's name. A tap anywhere closes it.
// Main thread only.
#pragma once

#include <memory>

#include "app/State.h"

namespace tovra {

class PlayerModel;

class TowerCodeSuccessDialog : public State {
public:
    static constexpr int EVENT_CLOSE = 1;
    enum Tag : int { TAG_CONTAINER = 1, TAG_MESSAGE = 2, TAG_FIGURE = 3, TAG_TAP = 4 };

    static TowerCodeSuccessDialog* create(std::shared_ptr<PlayerModel> owner);
    using State::init;
    virtual bool init(std::shared_ptr<PlayerModel> owner);
    void update(float dt) override;

protected:
    TowerCodeSuccessDialog() = default;

private:
    bool closing_ = false;
};

}  // namespace tovra
