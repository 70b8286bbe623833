// tovra::MasterSharedSettingModel: game settings shared with the server ("shared_setting"), by
// key: "invite_limit_count" (most invitations a player may send), "retry_add_turn" (turns
// added when a floor is retried).
#pragma once

#include <string>

namespace tovra {

class MasterSharedSettingModel {
public:
    MasterSharedSettingModel() = delete;

    // The "value" of the row with that key; 0 when the row or the column is missing.
    static int get(const std::string& key);
};

}  // namespace tovra
