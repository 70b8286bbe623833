// tovra::JsonHttpRequest: a request whose body is a JSON object of named parameters (written
// compact, members in the order they were first added) and whose answer is parsed as JSON
// (an object or an array; anything else parses to nothing) and handed to handleJsonResponse.
// The base handler keeps nothing, so only subclasses ever hold a response JSON.
#pragma once

#include <jansson.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/HttpRequest.h"

namespace tovra {

class JsonHttpRequest : public HttpRequest {
public:
    explicit JsonHttpRequest(const std::string& url);

    // Each sets one member of the body; a later call with the same name replaces it.
    void addParam(const std::string& name, int value);
    void addParam(const std::string& name, const std::string& value);
    void addParam(const std::string& name, const std::vector<std::string>& values);
    void addParam(const std::string& name, const std::vector<int>& values);
    // Takes a reference of its own; the caller keeps its reference. Null adds nothing.
    void addParam(const std::string& name, json_t* value);
    // A text literal is a JSON string, not a JSON value.
    void addParam(const std::string& name, const char* value) { addParam(name, std::string(value ? value : "")); }

    std::string getPostData() override;
    void handleResponse(int code, std::string headers, std::string body) override;
    virtual void handleJsonResponse(int code, std::string headers, std::shared_ptr<json_t> json);

    std::shared_ptr<json_t> getResponseJson() const { return responseJson_; }

protected:
    void setResponseJson(std::shared_ptr<json_t> json) { responseJson_ = std::move(json); }
    // While held, getPostData gives the text serialised when the hold began: one send's body,
    // written once for both its signature and its transfer. The sending thread only.
    void holdPostData() { heldPostData_ = getPostData(); }
    void releasePostData() { heldPostData_.reset(); }

private:
    std::shared_ptr<json_t> responseJson_;
    std::optional<std::string> heldPostData_;
    std::shared_ptr<json_t> params_;
};

}  // namespace tovra
