// tovra::RankingRowParts: the parts that the ranking-style rows (tower ranking, friends ranking,
// visitors) share: the own-row highlight, the score counter, and the friend badge (a platform
// friend's small picture and platform name at the row's right end) with its binding to the
// cached game friend of a social id. Main thread only.
#pragma once

#include <string>

namespace engine {
class Node;
}

namespace tovra {

class RankingRowParts {
public:
    RankingRowParts() = delete;

    // The player parts of the tower ranking and visitor rows, under these tags: the figure
    // (dressed as the player's own until bound, 0.35 at (60, 20)), the name and the floor and
    // level labels at `textX`, and the score counter of `scoreKind` at (scoreX, scoreY).
    enum Tag : int { TAG_FIGURE = 0, TAG_NAME = 1, TAG_SCORE = 2, TAG_FLOOR = 3 };
    static void addPlayerParts(engine::Node* row, float textX, int scoreKind, float scoreX, float scoreY);
    // A 606 x `height` green highlight centred in a 612-wide row, hidden, behind the others.
    static void addHighlight(engine::Node* row, float height, int tag);
    // A coin (kind 0) or damage (kind 8) counter at `x`, 0.75 scale, placeholder amount.
    static void addScore(engine::Node* row, int kind, float x, float y, int tag);
    // The friend picture (51 wide at (570, 72)) and name (right-aligned, grey), both hidden.
    static void addFriendBadge(engine::Node* row, int pictureTag, int nameTag);
    // Resets the badge to the placeholder and hides it; then, when `socialId` is a cached game
    // friend, shows the friend's name and asks for the picture (one request per row). False
    // when the id is empty or not a cached friend.
    static bool bindFriend(engine::Node* row, int pictureTag, int nameTag, int loaderTag, std::string& expected,
                           const std::string& socialId);
};

}  // namespace tovra
