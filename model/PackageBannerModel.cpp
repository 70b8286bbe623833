/*
 * Fills a pack banner and leaves the price layout to GemModel, so banners and gem products share
 * one format. The currency sign is not among create's parameters; setCurrencySign must run before
 * formattedPrice.
 */
#include "model/PackageBannerModel.h"

#include "model/GemModel.h"

namespace tovra {

std::shared_ptr<PackageBannerModel> PackageBannerModel::create(const std::string& packageId, const std::string& title,
                                                               const std::string& price, int type) {
    std::shared_ptr<PackageBannerModel> model(new PackageBannerModel());
    model->packageId_ = packageId;
    model->title_ = title;
    model->price_ = price;
    model->type_ = type;
    return model;
}

std::string PackageBannerModel::formattedPrice() const { return GemModel::formatPrice(currencySign_, price_); }

}  // namespace tovra
