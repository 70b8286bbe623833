// tovra::ErrorJsonResponseModel: the first entry of an answer's "error_list": its code (the
// "code" text as an integer) and its message. Held by shared pointer; not shared across threads.
#pragma once

#include <jansson.h>

#include <memory>
#include <string>

namespace tovra {

class ErrorJsonResponseModel {
public:
    static std::shared_ptr<ErrorJsonResponseModel> create(int code, std::string message);
    // Empty when the answer has no first element in "error_list"; a missing "code" or
    // "message" counts as the empty text.
    static std::shared_ptr<ErrorJsonResponseModel> create(const std::shared_ptr<json_t>& answer);

    virtual ~ErrorJsonResponseModel() = default;
    virtual std::string getMessage() const { return message_; }
    virtual void setMessage(const std::string& v) { message_ = v; }
    virtual int getErrorCode() const { return errorCode_; }
    virtual void setErrorCode(int v) { errorCode_ = v; }

private:
    ErrorJsonResponseModel() = default;

    int errorCode_ = 0;
    std::string message_;
};

}  // namespace tovra
