// tovra::RankingListCell: one row (612 x 144) of a tower ranking: the player's figure, "rank.
// name", the score (coins or damage; none for the duel tower), floor and level ("B" before an
// underground floor), and either the player's title or, for a cached platform friend, the
// friend's picture and platform name. Players above DUMMY_CHAR_ID_MAX get a detail button and a
// tap area on the figure, both posting (4, user id); the player's own row is highlighted.
// Rows are recycled: setModel refills everything that depends on the row. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "app/ViewBase.h"
#include "platform/engine/Types.h"

namespace tovra {

class RankingPlayerModel;

class RankingListCell : public ViewBase {
public:
    // 1 coins, 2 damage score, 3 no score (duel).
    enum RankingListType : int { TYPE_COIN = 1, TYPE_DAMAGE = 2, TYPE_NONE = 3 };
    enum Tag : int {
        TAG_FIGURE = 0,  // the player parts' tags (RankingRowParts)
        TAG_NAME = 1,
        TAG_SCORE = 2,
        TAG_FLOOR = 3,
        TAG_FRIEND_PICTURE = 4,
        TAG_FRIEND_NAME = 5,
        TAG_DETAIL = 6,
        TAG_AVATAR_TAP = 7,
        TAG_TITLE = 8,
        TAG_HIGHLIGHT = 100,
        TAG_LOADER = 98765,
    };
    static constexpr float HEIGHT = 144.f;
    static constexpr int DUMMY_CHAR_ID_MAX = 99999999;
    static constexpr int EVENT_DETAIL = 4;

    static RankingListCell* create(const engine::Rect& clipRect, int type);
    virtual bool init(const engine::Rect& clipRect, int type);

    void setModel(const std::shared_ptr<RankingPlayerModel>& row, bool isDown);
    // Detail button and figure tap area for that user id, shown above DUMMY_CHAR_ID_MAX.
    void createDetailButton(int userId);
    void createTitleLabel(int key);
    const std::string& getExpectedThumbnailPath() const { return expectedPath_; }

    // The floor and level text: "%s%dF  Lv.%d" with "B" when down.
    static std::string floorText(bool isDown, int floor, int level);
    // The user id as an int for the detail events; false for a text that is not a number, and
    // false with one log line for a number that does not fit an int (read as 64 bits, never
    // wrapped), so no other player's id is ever posted.
    static bool userIdAsInt(const std::string& text, int& out);

protected:
    RankingListCell() = default;

private:
    using ViewBase::init;

    engine::Rect clipRect_;
    int type_ = TYPE_COIN;
    std::string expectedPath_;
};

}  // namespace tovra
