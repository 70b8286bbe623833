// tovra::CountryManager: the player's store country and the currency table ("currency_code"
// master rows, read once when the manager is made), turning integer prices into display texts.
// The store country comes from the parent SDK's payment service, asked at most once every 12
// hours of game time; it lives in memory only, so a restart asks again. One instance, made on
// first use. Main thread only (the SDK answers on the main thread).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "master/MasterRow.h"

namespace tovra {

class CountryManager {
public:
    class CurrencyModel {
    public:
        std::string getId() const { return id_; }
        std::string getCurrencySign() const { return currencySign_; }
        std::string getCurrencyCode() const { return currencyCode_; }
        int getUseSign() const { return useSign_; }

    private:
        friend class CountryManager;
        std::string id_;
        std::string currencySign_;
        std::string currencyCode_;
        int useSign_ = 0;  // 0 the id, 1 the sign, 2 the code prefixes a price; else nothing
    };

    static CountryManager* getInstance();
    virtual ~CountryManager() = default;

    // Appends one row per master row, in the given order.
    void loadCurrencyTableFormMasterData(const std::vector<MasterRow>& rows);
    // Makes sure the store country is fresh, then calls `then` (at once when it is; after the
    // SDK's answer otherwise, whether it succeeded or not). Calls made while a query is out wait
    // for that answer; each continuation runs once. An empty `then` is not called.
    void getCountry(std::function<void()> then);
    // getCountry, then `then` with getPreferCurrencySign().
    void getCurrencySign(std::function<void(std::string)> then);
    std::string getCountryCode() const { return countryCode_; }
    // The prefix of prices for the store country ("" without a row or a known use sign).
    std::string getPreferCurrencySign() const;
    // The first row for that country code, or none.
    std::shared_ptr<CurrencyModel> findCurrency(const std::string& countryCode) const;
    // The sign of the first row with that currency code; "" when none has it.
    std::string findCurrencySign(const std::string& currencyCode) const;
    // The prefix followed directly by the price with thousands separators.
    std::string formattedPrice(int price) const;

private:
    CountryManager();

    std::vector<std::shared_ptr<CurrencyModel>> currencies_;
    void answered();

    std::string countryCode_;
    std::int64_t answeredAt_ = 0;  // game time of the last successful answer
    bool querying_ = false;
    std::vector<std::function<void()>> waiting_;
};

}  // namespace tovra
