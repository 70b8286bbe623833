// tovra::PackageBannerModel: the banner of a pack in the gem list (type 1) or on the pack
// screen (type 2). Held by shared pointer; main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace tovra {

class PackageBannerModel {
public:
    // The four fields; banner and url empty.
    static std::shared_ptr<PackageBannerModel> create(const std::string& packageId, const std::string& title,
                                                      const std::string& price, int type);

    virtual ~PackageBannerModel() = default;
    virtual std::string getCurrencySign() const { return currencySign_; }
    virtual void setCurrencySign(const std::string& v) { currencySign_ = v; }
    virtual std::string getCurrencyCode() const { return currencyCode_; }
    virtual void setCurrencyCode(const std::string& v) { currencyCode_ = v; }
    virtual std::string getPackageId() const { return packageId_; }
    virtual void setPackageId(const std::string& v) { packageId_ = v; }
    virtual std::string getTitle() const { return title_; }
    virtual void setTitle(const std::string& v) { title_ = v; }
    virtual std::string getPrice() const { return price_; }
    virtual void setPrice(const std::string& v) { price_ = v; }
    virtual std::string getBanner() const { return banner_; }
    virtual void setBanner(const std::string& v) { banner_ = v; }
    virtual std::string getUrl() const { return url_; }
    virtual void setUrl(const std::string& v) { url_ = v; }
    virtual std::uint64_t getEndTime() const { return endTime_; }
    virtual void setEndTime(std::uint64_t v) { endTime_ = v; }
    virtual std::int32_t getType() const { return type_; }
    virtual void setType(std::int32_t v) { type_ = v; }

    // As the gem products show their prices.
    std::string formattedPrice() const;

private:
    PackageBannerModel() = default;

    std::string currencySign_;
    std::string currencyCode_;
    std::string packageId_;
    std::string title_;
    std::string price_;
    std::string banner_;
    std::string url_;
    std::uint64_t endTime_ = 0;
    std::int32_t type_ = 0;
};

}  // namespace tovra
