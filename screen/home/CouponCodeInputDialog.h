// tovra::CouponCodeInputDialog: takes the code of one coupon and sends it ("coupon/accept").
// Yes is enabled for 1 to 28 bytes; the field takes at most 29 characters, and 29 bytes or more
// raise the length warning (the rules of CodeInputDialog). On success a message naming the
// coupon replaces the dialog and takes over the opener's callback, so closing it returns
// straight to the opener; on failure the buttons come back and the typed code stays for
// correction. Main thread only.
#pragma once

#include "ui/CodeInputDialog.h"

namespace tovra {

class CouponCodeInputDialog : public CodeInputDialog {
public:
    static constexpr int MAX_CODE_BYTES = 28;
    static constexpr int FIELD_MAX_LENGTH = 29;
    // The display width the coupon's name is cut to in the success message.
    static constexpr int NAME_WIDTH = 36;

    static CouponCodeInputDialog* create();
    using YesNoDialog::init;
    bool init() override;

    void setCouponId(int id) { couponId_ = id; }
    int getCouponId() const { return couponId_; }

    void yes() override;

protected:
    CouponCodeInputDialog() = default;

private:
    int couponId_ = 0;
};

}  // namespace tovra
