// tovra::LoginBonusModelStruct: one day of the login-bonus calendar: the master reward of that
// day and whether the player has received it. Held by shared pointer; main thread.
#pragma once

#include <memory>

namespace tovra {

class MasterLoginBonusItemModel;

struct LoginBonusModelStruct {
    std::shared_ptr<MasterLoginBonusItemModel> item;
    bool received = false;
};

}  // namespace tovra
