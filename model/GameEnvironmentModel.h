// tovra::GameEnvironmentModel: the operator's switches of the "game_environment" block: which
// features are open (coupons, invitations, push notifications, review requests), whether the
// home screen fades in, the ranking-factor id of each ranking, and the two supply campaigns.
// Held by shared pointer; not shared across threads.
#pragma once

#include <jansson.h>

#include <memory>
#include <vector>

#include "model/SupplyCampaignModel.h"

namespace tovra {

class GameEnvironmentModel {
public:
    static constexpr const char* ACTIVATION_SETTINGS = "activation_setting";
    static constexpr const char* RANKING_FACTOR = "ranking_factor";
    static constexpr const char* STONE_SUPPLY = "stone_supply";
    static constexpr const char* STAR_SUPPLY = "star_supply";

    // The ranking factor of one event tower.
    class EventTowerFactorStruct {
    public:
        virtual ~EventTowerFactorStruct() = default;
        virtual int getEventTowerId() const { return eventTowerId_; }
        virtual void setEventTowerId(int v) { eventTowerId_ = v; }
        virtual int getEventTowerFactor() const { return eventTowerFactor_; }
        virtual void setEventTowerFactor(int v) { eventTowerFactor_ = v; }

    private:
        int eventTowerId_ = 0;
        int eventTowerFactor_ = 0;
    };

    // Always a record: what the block lacks (or a block that is not an object) keeps its default.
    static std::shared_ptr<GameEnvironmentModel> create(const std::shared_ptr<json_t>& block);

    virtual ~GameEnvironmentModel() = default;
    virtual bool getIsCouponAvailable() const { return coupon_; }
    virtual void setIsCouponAvailable(bool v) { coupon_ = v; }
    virtual bool getIsInvitationAvailable() const { return invitation_; }
    virtual void setIsInvitationAvailable(bool v) { invitation_ = v; }
    virtual bool getIsPushNotificationAvailable() const { return pushNotification_; }
    virtual void setIsPushNotificationAvailable(bool v) { pushNotification_ = v; }
    virtual bool getIsReviewRequestAvailable() const { return review_; }
    virtual void setIsReviewRequestAvailable(bool v) { review_ = v; }
    virtual bool getIsFadeHome() const { return fadeHome_; }
    virtual void setIsFadeHome(bool v) { fadeHome_ = v; }
    virtual int getCentralTowerFactor() const { return centralTowerFactor_; }
    virtual int getBattleTowerFactor() const { return battleTowerFactor_; }
    virtual int getUndergroundFactor() const { return undergroundFactor_; }
    virtual int getGoldenTowerFactor() const { return goldenTowerFactor_; }
    virtual std::shared_ptr<SupplyCampaignModel> getStoneSupply() const { return stoneSupply_; }
    virtual std::shared_ptr<SupplyCampaignModel> getStarSupply() const { return starSupply_; }

    // The factor of the first entry for the event tower; 0 when there is none.
    int getEventTowerFactor(int eventTowerId) const;
    const std::vector<EventTowerFactorStruct>& getEventTowerFactors() const { return eventFactors_; }

private:
    GameEnvironmentModel() = default;

    bool coupon_ = false, invitation_ = false, pushNotification_ = false, review_ = false, fadeHome_ = false;
    int centralTowerFactor_ = 0, battleTowerFactor_ = 0, undergroundFactor_ = 0, goldenTowerFactor_ = 0;
    std::vector<EventTowerFactorStruct> eventFactors_;
    std::shared_ptr<SupplyCampaignModel> stoneSupply_;
    std::shared_ptr<SupplyCampaignModel> starSupply_;
};

}  // namespace tovra
