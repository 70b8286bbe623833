// tovra::CouponCodeInputDialog: takes the code of one coupon and sends it ("coupon/accept").
// Yes is enabled for 1 to 28 bytes; the field takes at most 29 characters, and 29 bytes or more
// raise the length warning. Yes or no tapped while the keyboard comes up is ignored. On
// success a message naming the coupon replaces the dialog and takes over the opener's
// callback, so closing it returns straight to the opener; on failure the buttons come back and
// the typed code stays for correction. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/TextField.h"
#include "ui/YesNoDialog.h"

class EditBoxExtend;

namespace tovra {

class DefaultLabel;

class CouponCodeInputDialog : public YesNoDialog, public engine::TextFieldDelegate {
public:
    static constexpr int MAX_CODE_BYTES = 28;
    static constexpr int FIELD_MAX_LENGTH = 29;
    // The display width the coupon's name is cut to in the success message.
    static constexpr int NAME_WIDTH = 36;

    static CouponCodeInputDialog* create();
    using YesNoDialog::init;
    bool init() override;
    ~CouponCodeInputDialog() override;

    void setCouponId(int id) { couponId_ = id; }
    int getCouponId() const { return couponId_; }

    void yes() override;
    void no() override;
    void onExit() override;
    void onResume() override;

    void editingDidBegin(engine::TextField*) override {}
    void editingDidEnd(engine::TextField*) override {}
    void textChanged(engine::TextField* field, const std::string& text) override;
    void returned(engine::TextField*) override {}

    EditBoxExtend* getField() const { return field_; }
    DefaultLabel* getWarning() const { return warning_; }
    const std::string& getWarningText() const { return warningText_; }

protected:
    CouponCodeInputDialog() = default;

private:
    bool keyboardMoving() const;

    int couponId_ = 0;
    EditBoxExtend* field_ = nullptr;
    DefaultLabel* warning_ = nullptr;
    std::string warningText_;
    bool waiting_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tovra
