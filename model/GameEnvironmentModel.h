// tovra::GameEnvironmentModel: the server's switches of the "game_environment" block. Least
// form: the push-notification switch ("activation_setting"."push"), which the local
// notifications follow. Held by shared pointer; not shared across threads.
#pragma once

#include <jansson.h>

#include <memory>

namespace tovra {

class GameEnvironmentModel {
public:
    static constexpr const char* ACTIVATION_SETTINGS = "activation_setting";

    // Empty for a null record or one that is not an object.
    static std::shared_ptr<GameEnvironmentModel> create(const std::shared_ptr<json_t>& record);

    virtual ~GameEnvironmentModel() = default;
    virtual bool getIsPushNotificationAvailable() const { return pushNotification_; }
    virtual void setIsPushNotificationAvailable(bool value) { pushNotification_ = value; }

private:
    GameEnvironmentModel() = default;

    bool pushNotification_ = false;
};

}  // namespace tovra
