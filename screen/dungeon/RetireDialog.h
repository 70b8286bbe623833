// tovra::RetireDialog: the yes/no question whether to give up the running tower run. Yes, once
// the dialog has animated out, marks the run as retired (result type 3), posts the global
// event 13 (on which the dungeon screen ends the run) and closes; no just closes. Either
// answer closes with (0, 0). Main thread only.
#pragma once

#include "ui/YesNoDialog.h"

namespace tovra {

class RetireDialog : public YesNoDialog {
public:
    static constexpr int RESULT_TYPE_RETIRED = 3;
    static constexpr int GLOBAL_EVENT_RETIRED = 13;

    static RetireDialog* create();

    using YesNoDialog::init;
    bool init() override;
    void yes() override;
    void no() override;

protected:
    RetireDialog() = default;

private:
    void close(bool retire);
    bool closing_ = false;
};

}  // namespace tovra
