/*
 * Makes an error record either from a code and message at hand or from the first entry of a server
 * answer.
 */
#include "model/ErrorJsonResponseModel.h"

#include "Classes/Util/Converter.h"
#include "Classes/Util/LazyJSON.h"

namespace tovra {

std::shared_ptr<ErrorJsonResponseModel> ErrorJsonResponseModel::create(int code, std::string message) {
    std::shared_ptr<ErrorJsonResponseModel> error(new ErrorJsonResponseModel());
    error->errorCode_ = code;
    error->message_ = std::move(message);
    return error;
}

std::shared_ptr<ErrorJsonResponseModel> ErrorJsonResponseModel::create(const std::shared_ptr<json_t>& answer) {
    json_t* list = json_object_get(answer.get(), "error_list");
    // jansson returns null when asked for a member of a null or non-object value, or for element 0
    // of an empty array, so these cases all end in the empty result below.
    json_t* first = json_is_array(list) ? json_array_get(list, 0) : nullptr;
    if (!first) return nullptr;
    std::shared_ptr<ErrorJsonResponseModel> error(new ErrorJsonResponseModel());
    error->errorCode_ = Converter::toInt(LazyJSON::getStringByPath(first, "code"));
    error->message_ = LazyJSON::getStringByPath(first, "message");
    return error;
}

}  // namespace tovra
