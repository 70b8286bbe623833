// tovra::SocialManager: the social features' manager. Least form: the text of a share message
// and the cached game friends.
// One instance, made on first use. Main thread.
#pragma once

#include <memory>
#include <string>

namespace tovra {

class FriendModel;

class SocialManager {
public:
    static SocialManager* getInstance();

    // The game text of the key, "\n\n", then the game text "txt_share_message_footer" with
    // "#tower_name#" and "#tower_code#" filled in.
    std::string getShareMessage(const std::string& gameTextKey, const std::string& towerName,
                                const std::string& towerCode);
    // The game friend with that platform member id from the player-data store's game-friend
    // cache, or none.
    std::shared_ptr<FriendModel> getMyGameFriendCache(const std::string& socialId);

private:
    SocialManager() = default;
};

}  // namespace tovra
