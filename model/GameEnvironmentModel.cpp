/*
 * Copies the switches, ranking factors and supply campaigns out of one JSON block into a model,
 * whose event factors are then looked up by event tower id. Each nested object is read only when
 * it is there, so a missing one leaves its fields at false or 0 without affecting the rest.
 */
#include "model/GameEnvironmentModel.h"

#include "Classes/Util/LazyJSON.h"

namespace tovra {

std::shared_ptr<GameEnvironmentModel> GameEnvironmentModel::create(const std::shared_ptr<json_t>& block) {
    std::shared_ptr<GameEnvironmentModel> model(new GameEnvironmentModel());
    json_t* b = block.get();
    model->fadeHome_ = LazyJSON::getBoolByPath(b, "fade");
    if (json_t* activation = LazyJSON::getObjectByPath(b, ACTIVATION_SETTINGS)) {
        model->coupon_ = LazyJSON::getBoolByPath(activation, "coupon");
        model->invitation_ = LazyJSON::getBoolByPath(activation, "invitation");
        model->pushNotification_ = LazyJSON::getBoolByPath(activation, "push");
        model->review_ = LazyJSON::getBoolByPath(activation, "review");
    }
    if (json_t* ranking = LazyJSON::getObjectByPath(b, RANKING_FACTOR)) {
        model->centralTowerFactor_ = LazyJSON::getIntegerByPath(ranking, "central_tower");
        model->battleTowerFactor_ = LazyJSON::getIntegerByPath(ranking, "battle_tower");
        model->undergroundFactor_ = LazyJSON::getIntegerByPath(ranking, "underground");
        model->goldenTowerFactor_ = LazyJSON::getIntegerByPath(ranking, "golden_tower");
        if (json_t* events = LazyJSON::getArrayByPath(ranking, "event_factors")) {
            size_t index;
            json_t* entry;
            // Entries keep the order of the array, which decides the winner when an event id
            // occurs twice.
            json_array_foreach(events, index, entry) {
                EventTowerFactorStruct factor;
                factor.setEventTowerId(LazyJSON::getIntegerByPath(entry, "event_id"));
                factor.setEventTowerFactor(LazyJSON::getIntegerByPath(entry, "factor_id"));
                model->eventFactors_.push_back(factor);
            }
        }
    }
    // json_object_get gives null for a missing key and for a null or non-object block, so the
    // supply factory is called in every case.
    model->stoneSupply_ = SupplyCampaignModel::create(json_object_get(b, STONE_SUPPLY));
    model->starSupply_ = SupplyCampaignModel::create(json_object_get(b, STAR_SUPPLY));
    return model;
}

int GameEnvironmentModel::getEventTowerFactor(int eventTowerId) const {
    // With entries (5, 31) and (5, 32), id 5 gives 31; id 6 gives 0, the same answer as a stored
    // factor of 0.
    for (const auto& factor : eventFactors_) {
        if (factor.getEventTowerId() == eventTowerId) return factor.getEventTowerFactor();
    }
    return 0;
}

}  // namespace tovra
