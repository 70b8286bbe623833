// tovra::UserDataManager: the player's data on the device (a typed document store) and the
// sender of every game-server action.
//
// What is here so far: the player's uid and the parent SDK's UUID, the server-clock offset, the
// application of an answer (only answers without user-data blocks, until the block updaters
// exist: an answer with a block is refused, so nothing is reported applied that was not), and
// the request sender with its error routing (UserDataManagerRequest.cpp).
//
// Creating the manager connects it to the game-server requests (answers, server clock, country
// code) and makes the game clock read its server-corrected time. Main thread only, except
// updateInfos (the request queue) and getCurrentTimestamp (any thread).
#pragma once

#include <jansson.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Classes/Util/RequestParam.h"
#include "store/DataStore.h"

namespace tovra {

class GameEnvironmentModel;
class GameServerRequest;
class ImageCacheModel;

class UserDataManager : public DataStore {
public:
    using ParamType = tovra::ParamType;
    using Callback = std::function<void(int status, std::shared_ptr<json_t> json)>;

    static UserDataManager* getInstance();

    // Local blocks: records the device keeps for itself, never sent by the server.
    static const char* const BLOCK_IMAGE_CACHE;  // "image_cache"

    // Registers the document tables built so far (the local blocks) and opens the store, once;
    // later calls do nothing. The server's block tables join as their updaters are built.
    void init(long cacheSize);

    // Records of the image cache, one per cache key.
    std::vector<std::shared_ptr<ImageCacheModel>> getImageCacheModels();
    void removeImageCacheModel(const std::string& name);
    void addImageCacheModel(const std::shared_ptr<ImageCacheModel>& model);

    virtual std::string getUid();
    virtual void setUid(std::string uid);
    virtual std::string getUuidCache();
    void setUuidCache(const std::string& uuid);

    // Readers of stored records (UserDataManagerRecords.cpp): the "game_environment" record of
    // the uid (empty when there is none), and the player's name and tower code from the
    // "user_info" record ("" when it is missing or not an object).
    std::shared_ptr<GameEnvironmentModel> getGameEnvironmentModel();
    std::string getName();
    std::string getTowerCode();

    // Applies a successful answer; false for an empty answer or one whose blocks could not be
    // applied. Request queue, under the signing lock.
    bool updateInfos(std::string uid, std::shared_ptr<json_t> answer);
    // Keeps the server time minus the device's current unix time.
    void updateTimestampDifference(unsigned serverTime);
    // The device clock plus the kept difference.
    std::int32_t getCurrentTimestamp();

    // The sender. t is the time-out factor (recorded as t x 10 s, or 15 s for t <= 1).
    void requestGameServerAsync(const std::string& path, int t, const RequestParamMap* params, Callback callback,
                                bool showLoading, bool showErrorDialog);
    void requestGameServerAsync(const std::string& path, int t, const RequestParamMap* params, Callback callback);
    void requestGameServerAsync(const std::string& path, int t, Callback callback, bool showLoading,
                                bool showErrorDialog);
    void requestGameServerAsync(const std::string& path, int t, Callback callback);
    void requestGameServerAsyncFullAction(const std::string& path, int t, const RequestParamMap* params,
                                          Callback callback, bool rootPath, bool showLoading, bool showErrorDialog);
    // Whether the publisher login is still verified; when not, shows the notice that leads back
    // to the title scene.
    bool checkAuthConsitency();

    // The outcome of the request that completed last (0, an error code or -1).
    int getLastResultCode() const { return lastResultCode_; }
    std::shared_ptr<json_t> getLastResultJson() const { return lastResultJson_; }

protected:
    UserDataManager();

private:
    struct Outcome;
    void completeSuccess(const std::shared_ptr<Outcome>& outcome);
    void completeFailure(const std::shared_ptr<Outcome>& outcome);
    void closeLoading(const std::shared_ptr<Outcome>& outcome);
    void loadingClosed(const std::shared_ptr<Outcome>& outcome);
    void showErrorDialog(const std::shared_ptr<Outcome>& outcome);
    void routeError(const std::shared_ptr<Outcome>& outcome);

    std::once_flag initOnce_;
    std::string uid_;
    std::string uuid_;
    std::atomic<std::int64_t> timestampDifference_{0};
    int lastResultCode_ = 0;
    std::shared_ptr<json_t> lastResultJson_;
};

}  // namespace tovra
