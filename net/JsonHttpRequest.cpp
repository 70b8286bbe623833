/*
 * Gathers named parameters in one jansson object and turns it into the POST body, then parses the
 * answer for a subclass. The addParam overloads write into params_; the base class's post()
 * fetches the text through getPostData, and send() hands the raw answer to handleResponse.
 */
#include "net/JsonHttpRequest.h"

#include <cstdlib>

#include "store/SharedJson.h"

namespace tovra {

JsonHttpRequest::JsonHttpRequest(const std::string& url) : HttpRequest(url), params_(adoptJson(json_object())) {}

void JsonHttpRequest::addParam(const std::string& name, int value) {
    json_object_set_new(params_.get(), name.c_str(), json_integer(value));
}

void JsonHttpRequest::addParam(const std::string& name, const std::string& value) {
    json_object_set_new(params_.get(), name.c_str(), json_stringn(value.data(), value.size()));
}

void JsonHttpRequest::addParam(const std::string& name, const std::vector<std::string>& values) {
    json_t* array = json_array();
    for (const auto& v : values) json_array_append_new(array, json_stringn(v.data(), v.size()));
    json_object_set_new(params_.get(), name.c_str(), array);
}

void JsonHttpRequest::addParam(const std::string& name, const std::vector<int>& values) {
    json_t* array = json_array();
    for (int v : values) json_array_append_new(array, json_integer(v));
    json_object_set_new(params_.get(), name.c_str(), array);
}

void JsonHttpRequest::addParam(const std::string& name, json_t* value) {
    if (!value) return;
    // json_object_set takes a new reference, whereas the _new calls above consume the one just
    // created.
    json_object_set(params_.get(), name.c_str(), value);
}

std::string JsonHttpRequest::getPostData() {
    // Parameters added during a hold stay out of the body until releasePostData, so signed and
    // sent text match.
    if (heldPostData_) return *heldPostData_;
    auto copy = adoptJson(json_copy(params_.get()));
    if (!copy) return "";
    char* text = json_dumps(copy.get(), JSON_COMPACT);
    if (!text) return "";
    std::string body(text);
    // json_dumps allocates the text and leaves freeing it to the caller.
    std::free(text);
    return body;
}

void JsonHttpRequest::handleResponse(int code, std::string headers, std::string body) {
    json_error_t error;
    // An empty or malformed body makes json_loadb return null; the handler is still called.
    auto json = adoptJson(json_loadb(body.data(), body.size(), 0, &error));
    handleJsonResponse(code, std::move(headers), std::move(json));
}

void JsonHttpRequest::handleJsonResponse(int, std::string, std::shared_ptr<json_t>) {}

}  // namespace tovra
