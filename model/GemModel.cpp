/*
 * Fills a store product and turns its price text into the price to show.
 */
#include "model/GemModel.h"

#include "Classes/Util/Converter.h"

namespace tovra {

std::shared_ptr<GemModel> GemModel::create(const std::string& gemId, const std::string& title, const std::string& price,
                                           int gemCount, int chargedGem, int freeGem) {
    std::shared_ptr<GemModel> model(new GemModel());
    model->gemId_ = gemId;
    model->title_ = title;
    model->price_ = price;
    model->gemCount_ = gemCount;
    model->chargedGem_ = chargedGem;
    model->freeGem_ = freeGem;
    return model;
}

// The price text becomes an integer first, because the separators are put into a number, not into
// the text.
std::string GemModel::formatPrice(const std::string& currencySign, const std::string& price) {
    return currencySign + Converter::toMoney(Converter::toInt(price));
}

// create leaves the currency sign empty, so without setCurrencySign the number stands alone.
std::string GemModel::formattedPrice() const { return formatPrice(currencySign_, price_); }

}  // namespace tovra
