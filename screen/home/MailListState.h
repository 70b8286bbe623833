// tovra::MailListState: the mail box, its tabs set before the push. This form keeps what it was
// opened with and closes on a tap with the screen's plain close; the screen itself is built over
// it. Main thread only.
#pragma once

#include "app/State.h"
#include "manager/UserMailManager.h"

namespace tovra {

class MailListState : public State {
public:
    static MailListState* create();
    void setMailTabs(UserMailManager::MailMap tabs) { tabs_ = std::move(tabs); }
    const UserMailManager::MailMap& getMailTabs() const { return tabs_; }
    bool init() override;
    void update(float dt) override;

protected:
    MailListState() = default;

private:
    UserMailManager::MailMap tabs_;
};

}  // namespace tovra
