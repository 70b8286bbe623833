// tovra::MailListCell: one row (612 x 130) of the mail list: the title (white while unread,
// grey once read), how long ago it arrived, a mark for unread mail (the present icon when it
// carries a gift, the new label otherwise) and, for friend mail, the sender's picture and name
// with the texts indented. The sender is shown only when it is a cached game friend; a mail
// without a sender or social id shows no picture. Rows are recycled and fully refilled; a
// picture that arrives for an address the row no longer shows is dropped. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "app/ViewBase.h"

namespace tovra {

class FrameUI;
class MailModel;

class MailListCell : public ViewBase {
public:
    static constexpr float HEIGHT = 130.f;
    enum Tag : int { TAG_TITLE = 1, TAG_RECEIVED = 2, TAG_PICTURE = 3, TAG_SENDER = 4, TAG_CLOCK = 5, TAG_LOADER = 6 };
    enum Frame : int { FRAME_PRESENT = 0, FRAME_NEW = 1 };

    static MailListCell* create();
    bool init() override;
    void setModel(const std::shared_ptr<MailModel>& mail);

    FrameUI* getMark() const { return mark_; }
    int getMarkFrame() const { return markFrame_; }
    const std::string& getExpectedPictureUrl() const { return expectedUrl_; }

protected:
    MailListCell() = default;

private:
    FrameUI* mark_ = nullptr;
    int markFrame_ = FRAME_PRESENT;
    std::string expectedUrl_;
};

}  // namespace tovra
