// tovra::VisitorListCell: one row (612 x 144) of the visitors of the player's own tower: the
// visitor's figure (lying down for clear status 2), name, score, floor and level ("B" before
// the floor when the table is down), a winner label for status 1 and, for a cached platform
// friend, the friend's picture and name. Cells are reused and fully refilled; a picture that
// arrives for an address the row no longer shows is dropped. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "app/ViewBase.h"

namespace tovra {

class VisitorListModel;

class VisitorListCell : public ViewBase {
public:
    static constexpr float HEIGHT = 144.f;
    enum Tag : int { TAG_FIGURE = 0, TAG_NAME = 1, TAG_SCORE = 2, TAG_FLOOR = 3, TAG_FRIEND_PICTURE = 4,
                     TAG_FRIEND_NAME = 5, TAG_WINNER = 100, TAG_LOADER = 98765 };

    static VisitorListCell* create();
    bool init() override;
    void setModel(const std::shared_ptr<VisitorListModel>& visitor, bool isDown);
    const std::string& getExpectedPictureUrl() const { return expectedUrl_; }

protected:
    VisitorListCell() = default;

private:
    std::string expectedUrl_;
};

}  // namespace tovra
