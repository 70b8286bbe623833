#include "screen/shop/CountryManager.h"

#include "Classes/Util/Converter.h"
#include "master/MasterDataManager.h"
#include "master/MasterType.h"

namespace tovra {

namespace {

std::string column(const MasterRow& row, const char* name) {
    const auto it = row.find(name);
    return it == row.end() ? std::string() : it->second;
}

}  // namespace

CountryManager* CountryManager::getInstance() {
    static CountryManager* instance = new CountryManager();
    return instance;
}

CountryManager::CountryManager() {
    loadCurrencyTableFormMasterData(MasterDataManager::getInstance()->loadAll(MASTER_CURRENCY_CODE, false));
}

void CountryManager::loadCurrencyTableFormMasterData(const std::vector<MasterRow>& rows) {
    for (const auto& row : rows) {
        auto currency = std::make_shared<CurrencyModel>();
        currency->id_ = column(row, "id");
        currency->currencySign_ = column(row, "currency_sign");
        currency->currencyCode_ = column(row, "currency_code");
        currency->useSign_ = Converter::toInt(column(row, "use_sign"));
        currencies_.push_back(std::move(currency));
    }
}

std::shared_ptr<CountryManager::CurrencyModel> CountryManager::findCurrency(const std::string& countryCode) const {
    for (const auto& currency : currencies_) {
        if (currency->id_ == countryCode) return currency;
    }
    return nullptr;
}

std::string CountryManager::findCurrencySign(const std::string& currencyCode) const {
    for (const auto& currency : currencies_) {
        if (currency->currencyCode_ == currencyCode) return currency->currencySign_;
    }
    return "";
}

std::string CountryManager::getPreferCurrencySign() const {
    const auto currency = findCurrency(countryCode_);
    if (!currency) return "";
    switch (currency->useSign_) {
        case 0: return currency->id_;
        case 1: return currency->currencySign_;
        case 2: return currency->currencyCode_;
        default: return "";
    }
}

std::string CountryManager::formattedPrice(int price) const { return getPreferCurrencySign() + Converter::toMoney(price); }

}  // namespace tovra
