// tovra::GameEnvironmentModel: the server's switches ("game_environment"). Least form: the
// activation switches; the ranking factors and supplies come with the screens that read them.
#pragma once

#include <jansson.h>

#include <memory>
#include <string>

namespace tovra {

class GameEnvironmentModel {
public:
    static const std::string ACTIVATION_SETTINGS;  // "activation_setting"

    // No model for an empty record; a switch missing or not a boolean reads false.
    static std::shared_ptr<GameEnvironmentModel> create(std::shared_ptr<json_t> record);
    virtual ~GameEnvironmentModel() = default;

    virtual bool getIsCouponAvailable() const { return coupon_; }
    virtual void setIsCouponAvailable(bool v) { coupon_ = v; }
    virtual bool getIsInvitationAvailable() const { return invitation_; }
    virtual void setIsInvitationAvailable(bool v) { invitation_ = v; }
    virtual bool getIsPushNotificationAvailable() const { return push_; }
    virtual void setIsPushNotificationAvailable(bool v) { push_ = v; }

private:
    bool coupon_ = false;
    bool invitation_ = false;
    bool push_ = false;
};

}  // namespace tovra
