/*
 * Ties one image request to the lifetime of a node. Both getters go through request, which cancels
 * what was pending, stores a new id, name and callback, and hands the cache a completion bound to
 * that id. The cache's answer enters through complete, which checks the id and calls the requester
 * back. Id and name together mark a request as pending, so they are set and cleared together.
 */
#include "ui/AsyncSpriteHandler.h"

#include <cstdlib>

#include "manager/ImageCacheManager.h"
#include "platform/engine/TwoPhaseCreate.h"

AsyncSpriteHandler* AsyncSpriteHandler::create() { return engine::twoPhaseCreate(new AsyncSpriteHandler()); }

AsyncSpriteHandler::~AsyncSpriteHandler() { cancel(); }

bool AsyncSpriteHandler::init() { return engine::Node::init(); }

void AsyncSpriteHandler::onEnter() { engine::Node::onEnter(); }

void AsyncSpriteHandler::onExit() {
    cancel();
    engine::Node::onExit();
}

std::string AsyncSpriteHandler::getCallbackId() {
    static const char kChars[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::string id;
    id.reserve(CALLBACK_ID_LENGTH);
    for (size_t i = 0; i < CALLBACK_ID_LENGTH; ++i) {
        id.push_back(kChars[lrand48() % 62]);
    }
    return id;
}

void AsyncSpriteHandler::getAsync(const std::string& name, int cacheType, Callback done) {
    request(name, cacheType, std::move(done), false);
}

void AsyncSpriteHandler::getAsyncWithFileFullPath(const std::string& url, int cacheType, Callback done) {
    request(url, cacheType, std::move(done), true);
}

void AsyncSpriteHandler::cancel() {
    if (!isPending()) {
        callback = nullptr;
        return;
    }
    callback = nullptr;
    auto* cache = tovra::ImageCacheManager::getInstance();
    // Each kind of request has its own removal call, so fullPath must still describe the pending
    // request here; request therefore cancels before it overwrites the flag.
    if (fullPath) {
        cache->removeCallbackWithFileFullPath(imageName, callbackId);
    } else {
        cache->removeCallback(imageName, callbackId);
    }
    callbackId.clear();
    imageName.clear();
}

void AsyncSpriteHandler::request(const std::string& name, int cacheType, Callback done, bool full) {
    cancel();
    fullPath = full;
    // The fields are filled before the cache is asked, so a completion that runs inside that call
    // already finds its id and callback.
    callbackId = getCallbackId();
    imageName = name;
    callback = std::move(done);
    // The completion names the request it belongs to, so an answer to a request that was
    // replaced meanwhile is dropped even if the cache still delivers it.
    const std::string id = callbackId;
    auto completion = [this, id](const std::string& path) { complete(id, path); };
    auto* cache = tovra::ImageCacheManager::getInstance();
    if (full) {
        cache->getAsyncWithFileFullPath(name, cacheType, completion, id);
    } else {
        cache->getAsync(name, cacheType, completion, id);
    }
}

void AsyncSpriteHandler::complete(const std::string& id, const std::string& path) {
    if (!callback || id != callbackId) {
        return;
    }
    // The callback runs from a local, and no member is touched after it, so it stays valid even if
    // it deletes this handler.
    Callback done = std::move(callback);
    callback = nullptr;
    callbackId.clear();
    imageName.clear();
    done(path);
}
