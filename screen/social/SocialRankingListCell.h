// tovra::SocialRankingListCell: one row (612 x 144) of the friends ranking of the publisher
// platform: the friend's picture, "rank. name" cut to 27 display columns (nothing appended) and
// the score. The row without a friend is the player's own: its picture and name are the ones the
// provider cached, and it is highlighted. Rows are recycled; a picture answer that arrives
// after the row was bound to someone else is dropped. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "app/ViewBase.h"

namespace tovra {

class SocialRankingPlayerModel;

class SocialRankingListCell : public ViewBase {
public:
    enum SocialRankingListType : int { TYPE_COIN = 1, TYPE_DAMAGE = 2 };
    enum Tag : int { TAG_PICTURE = 0, TAG_NAME = 1, TAG_SCORE = 2, TAG_HIGHLIGHT = 3, TAG_LOADER = 98765 };
    static constexpr float HEIGHT = 144.f;
    static constexpr int NAME_WIDTH = 27;

    static SocialRankingListCell* create(int type);
    virtual bool init(int type);

    // The flag is not used by this row.
    void setModel(const std::shared_ptr<SocialRankingPlayerModel>& row, bool isDown);
    const std::string& getExpectedPictureUrl() const { return expectedUrl_; }

protected:
    SocialRankingListCell() = default;

private:
    using ViewBase::init;
    std::string expectedUrl_;
};

}  // namespace tovra
