// tovra::CountryManager: the player's store country and the currency table ("currency_code"
// master rows, read once when the manager is made), turning integer prices into display texts.
// Least form: the table lookups and the price texts; the store country stays empty (so prices
// show the bare number) until the country query to the payment service is added. One
// instance, made on first use. Main thread.
#pragma once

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
    std::string countryCode_;
};

}  // namespace tovra
