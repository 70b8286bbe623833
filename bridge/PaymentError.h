// The description of a payment error code, built through PaymentError::Builder.
#pragma once

#include <cstdint>
#include <string>

#include "bridge/TarnixTypes.h"

namespace tarnix {

// Carries one payment failure as a code, a message, a level and a location, with getters and no
// setters. Callers fill a Builder through its chained setters and call build(), which hands the
// Builder to the constructor that copies the values out.
class PaymentError {
public:
    class Builder {
    public:
        Builder& setErrorCode(int32_t v) {
            errorCode_ = v;
            return *this;
        }
        Builder& setErrorMessage(const std::string& v) {
            errorMessage_ = v;
            return *this;
        }
        Builder& setErrorLevel(ErrorLevelType v) {
            errorLevel_ = v;
            return *this;
        }
        Builder& setErrorLocation(ErrorLocationType v) {
            errorLocation_ = v;
            return *this;
        }
        PaymentError build() const { return PaymentError(*this); }

    private:
        friend class PaymentError;
        // A setter that is not called leaves its field at zero or the empty text, so build() also
        // works on a partly filled Builder: one given only code 5 yields 5, an empty message,
        // level 0 and location 0.
        int32_t errorCode_ = 0;
        std::string errorMessage_;
        ErrorLevelType errorLevel_ = 0;
        ErrorLocationType errorLocation_ = 0;
    };

    explicit PaymentError(const Builder& b)
        : errorCode_(b.errorCode_), errorMessage_(b.errorMessage_), errorLevel_(b.errorLevel_), errorLocation_(b.errorLocation_) {}

    int32_t errorCode() const { return errorCode_; }
    std::string errorMessage() const { return errorMessage_; }
    ErrorLevelType errorLevel() const { return errorLevel_; }
    ErrorLocationType errorLocation() const { return errorLocation_; }

private:
    int32_t errorCode_;
    std::string errorMessage_;
    ErrorLevelType errorLevel_;
    ErrorLocationType errorLocation_;
};

}  // namespace tarnix
