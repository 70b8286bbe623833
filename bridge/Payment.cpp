/*
 * Supplies the shared instance, the product lookup by identifier and the fallback bodies of the
 * account operations. The identifier forms look in the product cache first and then call the
 * overload that takes a Product, so a product list must have arrived before they can succeed. A
 * miss ends in the failure callback during the call itself.
 */
#include "bridge/Payment.h"

#include "bridge/PaymentAndroid.h"
#include "platform/base/Log.h"

namespace tarnix {

namespace {

constexpr const char* kInvalidProductMessage = "ProductIdentifier is invalid";
constexpr const char* kUnimplementedMessage = "Unimplemented method, triggering failure";

void logUnimplemented(const char* operation, const char* text) {
    platform::log(platform::Priority::Info, "tarnix", "%s : %s", operation, text);
}

// The cached product of `id`, or null after failing with 17213.
template <class Failure>
const Product* cachedProduct(const std::map<std::string, Product>& cache, const std::string& id, const Failure& failure) {
    auto it = cache.find(id);
    // The pointer leads into the map itself. Map nodes do not move when other entries are added,
    // so it stays valid as long as this entry exists.
    if (it != cache.end()) return &it->second;
    // The test matters because calling an empty std::function throws. With an empty cache, any id
    // gives failure(17213, "ProductIdentifier is invalid") and then null, so the caller stops
    // there.
    if (failure) failure(Payment::kInvalidProductIdentifier, kInvalidProductMessage);
    return nullptr;
}

}  // namespace

Payment* Payment::getInstance() {
    // Created on the first call and never deleted, so pointers to it stay valid until the process
    // ends.
    static Payment* instance = new PaymentAndroid();
    return instance;
}

void Payment::queryOrder(const std::string& productIdentifier, OrderCallback success, OrderCallback successNeedsCaution,
                         FailureCallback failure) {
    const Product* product = cachedProduct(productCache_, productIdentifier, failure);
    // failure is moved only here, after cachedProduct() has had its chance to call it.
    if (product) queryOrder(*product, std::move(success), std::move(successNeedsCaution), std::move(failure));
}

void Payment::queryPurchaseAlert(const std::string& productIdentifier, std::function<void(PurchaseAlert)> success,
                                 RefFailureCallback failure) {
    const Product* product = cachedProduct(productCache_, productIdentifier, failure);
    if (product) queryPurchaseAlert(Product(*product), std::move(success), std::move(failure));
}

std::vector<std::string> Payment::getGoogleAccountNames() {
    logUnimplemented("getGoogleAccountNames", "getGoogleAccountNames is only implemented for Android, returning empty by default.");
    return {};
}

void Payment::registerMigrationUserAccount(const std::string&, const std::string&, SuccessCallback, FailureCallback failure) {
    logUnimplemented("registerMigrationUserAccount", "registerMigrationUserAccount is only implemented for Android.");
    if (failure) failure(0, kUnimplementedMessage);
}

void Payment::verifyMigrationUserAccount(const std::string&, const std::string&, std::function<void(MigrationVerifyResult)>,
                                         FailureCallback failure) {
    logUnimplemented("verifyMigrationUserAccount", "verifyMigrationUserAccount is only implemented for Android.");
    if (failure) failure(0, kUnimplementedMessage);
}

}  // namespace tarnix
