// tovra::GemHistoryListCell: one entry of the gem transaction history (612 x 118): the signed
// purchased and free amounts (green, or red when either is negative), the reason and the date.
// Rows are recycled: setModel sets all three labels again. Main thread only.
#pragma once

#include <string>

#include "app/ViewBase.h"
#include "bridge/Transaction.h"

namespace engine {
class Label;
}

namespace tovra {

class GemHistoryListCell : public ViewBase {
public:
    static constexpr int HEIGHT = 118;
    enum Tag : int { TAG_DATE = 0, TAG_AMOUNT = 1, TAG_REASON = 2 };

    static GemHistoryListCell* create();
    bool init() override;
    void setModel(tarnix::Transaction transaction);
    // "txt_purchase:+300", "txt_present:-50", both joined by two spaces, or "".
    static std::string amountText(std::int64_t charged, std::int64_t free);

    engine::Label* getDateLabel() const;
    engine::Label* getAmountLabel() const;
    engine::Label* getReasonLabel() const;

protected:
    GemHistoryListCell() = default;
};

}  // namespace tovra
