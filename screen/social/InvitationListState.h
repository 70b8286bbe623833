// tovra::InvitationListState: the screen in which the player invites friends who do not play
// yet; the feature variant advertises the one reward a story step names. This form keeps the
// variant and the step it was opened for, and closes on a tap with no event; the screen itself is
// built over it. Main thread only.
#pragma once

#include "app/State.h"

namespace tovra {

class InvitationListState : public State {
public:
    // The normal screen.
    static InvitationListState* create();
    // The feature screen of story step `serial`, advertising the reward of `norm` invitations.
    static InvitationListState* createFeature(int serial, int norm);
    using State::init;
    virtual bool init(bool feature, int serial, int norm);
    void update(float dt) override;

    bool isFeature() const { return feature_; }
    int getSerial() const { return serial_; }
    int getNorm() const { return norm_; }

protected:
    InvitationListState() = default;

private:
    bool feature_ = false;
    int serial_ = 0;
    int norm_ = 0;
};

}  // namespace tovra
