// tovra::GuardianFaceEditDialog: the face chooser of a guardian whose face can be edited.
// This least form keeps its arguments and closes on a tap anywhere with (0, 0); the guardian
// screens complete it in place. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "app/State.h"

namespace tovra {

class GuardianInfoModel;

class GuardianFaceEditDialog : public State {
public:
    static GuardianFaceEditDialog* createDialog(std::shared_ptr<GuardianInfoModel> guardian);

    using State::init;
    virtual bool init(std::shared_ptr<GuardianInfoModel> guardian);
    void update(float dt) override;

    std::shared_ptr<GuardianInfoModel> getGuardian() const { return guardian_; }
protected:
    GuardianFaceEditDialog() = default;

private:
    std::shared_ptr<GuardianInfoModel> guardian_;
};

}  // namespace tovra
