// tovra::SocialManager: the social features' manager. Least form: the text of a share message.
// One instance, made on first use. Main thread.
#pragma once

#include <string>

namespace tovra {

class SocialManager {
public:
    static SocialManager* getInstance();

    // The game text of the key, "\n\n", then the game text "txt_share_message_footer" with
    // "#tower_name#" and "#tower_code#" filled in.
    std::string getShareMessage(const std::string& gameTextKey, const std::string& towerName,
                                const std::string& towerCode);

private:
    SocialManager() = default;
};

}  // namespace tovra
