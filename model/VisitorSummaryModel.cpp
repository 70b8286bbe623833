/*
 * Reads the visitor summary from a JSON object that stays the caller's.
 */
#include "model/VisitorSummaryModel.h"

#include "Classes/Util/Converter.h"
#include "Classes/Util/LazyJSON.h"

namespace tovra {

std::shared_ptr<VisitorSummaryModel> VisitorSummaryModel::createFromJson(json_t* summary) {
    if (!json_is_object(summary)) return nullptr;
    std::shared_ptr<VisitorSummaryModel> model(new VisitorSummaryModel());
    model->totalVisitors_ = LazyJSON::getIntegerByPath(summary, "total_visitors");
    model->visitors_ = LazyJSON::getIntegerByPath(summary, "visitor_count");
    model->summonedCount_ = LazyJSON::getIntegerByPath(summary, "summoned_count");
    model->getCoins_ = LazyJSON::getIntegerByPath(summary, "entry_fee_coins");
    // One JSON member feeds two getters: "entry_fee_coins" of 250 makes both getGetCoins and
    // getEntryFee return 250.
    model->entryFee_ = model->getCoins_;
    model->updatedAt_ = Converter::toInt(LazyJSON::getStringByPath(summary, "updated_at"));
    return model;
}

}  // namespace tovra
