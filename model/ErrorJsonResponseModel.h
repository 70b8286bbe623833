// tovra::ErrorJsonResponseModel: the first entry of an answer's "error_list": its code (the
// "code" text as an integer) and its message. Least form: what callers of failed answers read.
// Held by shared pointer; not shared across threads.
#pragma once

#include <jansson.h>

#include <memory>
#include <string>

namespace tovra {

class ErrorJsonResponseModel {
public:
    // Empty when the answer has no first element in "error_list".
    static std::shared_ptr<ErrorJsonResponseModel> create(const std::shared_ptr<json_t>& answer);

    int getErrorCode() const { return errorCode_; }
    const std::string& getMessage() const { return message_; }

private:
    ErrorJsonResponseModel() = default;

    int errorCode_ = 0;
    std::string message_;
};

}  // namespace tovra
