/*
 * Joins a remembered store country with the currency table to build price prefixes. getCountry
 * either runs its continuation at once or parks it in waiting_ and starts a query if none is out;
 * success and failure both end in answered, which releases the parked ones. The synchronous
 * getters work with whatever countryCode_ holds, so it is empty until a query has succeeded, and
 * callers that need a fresh country go through getCountry or getCurrencySign.
 */
#include "screen/shop/CountryManager.h"

#include "Classes/Util/Converter.h"
#include "Classes/Util/GameClock.h"
#include "bridge/Payment.h"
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

// A second load adds to the table instead of replacing it; the finders stop at the first match, so
// earlier rows win over later duplicates.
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

void CountryManager::getCountry(std::function<void()> then) {
    constexpr std::int64_t kFreshSeconds = 12 * 60 * 60;
    // An answer exactly 43200 seconds old still counts as fresh; at 43201 a query starts.
    if (!querying_ && std::int64_t{GameClock::now()} - answeredAt_ <= kFreshSeconds) {
        if (then) then();
        return;
    }
    // Parked before the query starts, so an answer delivered from inside queryCountry would still
    // find it.
    if (then) waiting_.push_back(std::move(then));
    if (querying_) return;
    querying_ = true;
    // A failure leaves countryCode_ and answeredAt_ alone: the previous country stays in use and a
    // later getCountry asks again.
    tarnix::Payment::getInstance()->queryCountry(
        [this](const std::string& country) {
            countryCode_ = country;
            answeredAt_ = GameClock::now();
            answered();
        },
        [this](int, const std::string&) { answered(); });
}

void CountryManager::answered() {
    // Cleared before the continuations run, so one that calls getCountry can start a new query
    // instead of waiting for an answer that has already come.
    querying_ = false;
    // The list is moved out because a continuation may add to waiting_ while the loop runs, which
    // could invalidate its iterators.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& then : waiting) then();
}

void CountryManager::getCurrencySign(std::function<void(std::string)> then) {
    getCountry([this, then = std::move(then)] {
        if (then) then(getPreferCurrencySign());
    });
}

std::shared_ptr<CountryManager::CurrencyModel> CountryManager::findCurrency(const std::string& countryCode) const {
    for (const auto& currency : currencies_) {
        // The id of a currency row is matched against the country code, not the currency code.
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

// With use sign 2, code "USD" and price 1200 this gives "USD1,200"; without a matching row only
// "1,200" remains.
std::string CountryManager::formattedPrice(int price) const { return getPreferCurrencySign() + Converter::toMoney(price); }

}  // namespace tovra
