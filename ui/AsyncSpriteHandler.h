// AsyncSpriteHandler: an invisible node through which a view asks the image cache for one
// picture at a time. It keeps the one request it has pending: a new request cancels the one
// before, and leaving the scene graph or being destroyed cancels it, so a late picture never
// reaches a view that has moved on or gone. A completion clears the request before it calls
// back, so the callback may ask again or remove the handler. Main thread only (the image cache
// delivers there).
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Node.h"

class AsyncSpriteHandler : public engine::Node {
public:
    using Callback = std::function<void(const std::string& path)>;

    static constexpr size_t CALLBACK_ID_LENGTH = 25;

    static AsyncSpriteHandler* create();
    ~AsyncSpriteHandler() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // An image name of the image server, kept for `cacheType` (tovra::ImageCacheModel).
    void getAsync(const std::string& name, int cacheType, Callback callback);
    // An image at a full address.
    void getAsyncWithFileFullPath(const std::string& url, int cacheType, Callback callback);
    // A fresh id of 25 digits and ASCII letters.
    static std::string getCallbackId();

    bool isPending() const { return !callbackId.empty() && !imageName.empty(); }
    const std::string& getPendingCallbackId() const { return callbackId; }

protected:
    AsyncSpriteHandler() = default;

private:
    void request(const std::string& name, int cacheType, Callback done, bool fullPath);
    void cancel();
    void complete(const std::string& id, const std::string& path);

    bool fullPath = false;
    std::string callbackId;
    std::string imageName;
    Callback callback;
};
