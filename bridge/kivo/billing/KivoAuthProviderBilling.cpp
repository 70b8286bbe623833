// Billing operations of vek::KivoAuthProvider. The balance, the product lists and the
// reservations are signed game-server requests to the publisher endpoints under
// "kivolib/api/"; the store's own product list and the purchase go through the Java wrapper,
// whose answers come back through the stored callback slots (KivoWrapperExports.cpp).
#include <jansson.h>

#include <memory>

#include "bridge/TarnixCall.h"
#include "bridge/kivo/KivoAuthProvider.h"
#include "bridge/kivo/KivoAuthProviderShop.h"
#include "bridge/kivo/KivoWrapper.h"
#include "manager/UserDataManager.h"
#include "model/ErrorJsonResponseModel.h"
#include "net/GameServerRequest.h"
#include "net/HttpClient.h"
#include "net/ServerSettings.h"
#include "store/SharedJson.h"

namespace vek {

namespace {

// The balance query uses this shorter limit; the list queries and reservations use kListTimeout.
constexpr long kDefaultTimeout = 15;
constexpr long kListTimeout = 30;

using Answer = std::shared_ptr<json_t>;
using Fill = std::function<void(tovra::GameServerRequest&)>;

// Sends one signed request to base URL + path; the outcome comes back on the main thread.
void sendToGameServer(const std::string& path, const std::string& userId, long timeout, const Fill& fill,
                      std::function<void(Answer)> onSuccess, std::function<void(Answer)> onFailure) {
    // The user id is a parameter because the balance is asked for with the x_uid value, while the
    // other requests pass uid().
    auto request = std::make_shared<tovra::GameServerRequest>(tovra::ServerSettings::getBaseUrl() + path, userId, "",
                                                              "", "");
    request->setTimeout(timeout);
    // A caller without parameters passes nullptr, as queryBalance does; calling an empty
    // std::function would throw. The fill runs here, before the request is sent, and not later on
    // another thread.
    if (fill) fill(*request);
    // The callbacks are copied into the handlers, so they outlive this function. Both receive the
    // response JSON, since a failed request may still carry an error description.
    tovra::HttpClient::getInstance()->sendRequestAsync(
        request, [onSuccess](std::shared_ptr<tovra::JsonHttpRequest> r) { onSuccess(r->getResponseJson()); },
        [onFailure](std::shared_ptr<tovra::JsonHttpRequest> r) { onFailure(r->getResponseJson()); });
}

// The answer's error as (code, message), or (-1, "") when it carries none.
void failWithAnswerError(const AuthProvider::Failure& failure, const Answer& answer) {
    // Callers may pass no failure callback, so it is tested here once for the users of this
    // helper.
    if (!failure) return;
    if (auto error = tovra::ErrorJsonResponseModel::create(answer)) {
        failure(error->getErrorCode(), error->getMessage());
    } else {
        failure(-1, "");
    }
}

// Reads a text member. Jansson's getters accept null and return null, so a missing answer, a
// missing key and a member that is not a text all end as "". A number is not converted: an
// order_id of 12 would give "", unlike in the product maps, where it becomes "12".
std::string text(const Answer& answer, const char* key) {
    const char* v = json_string_value(json_object_get(answer.get(), key));
    return v ? v : "";
}

// An array member as a product list; nothing when it is missing or not an array.
std::vector<ProductMap> products(const Answer& answer, const char* key) {
    std::vector<ProductMap> list;
    json_t* array = json_object_get(answer.get(), key);
    if (!json_is_array(array)) return list;
    // Goes back through text so that the members follow the same conversion rules as the store's
    // own list, which keeps the ids comparable when the two are joined.
    KivoAuthProviderShop::jsonToProductList(tovra::dumpCompactJson(array), list);
    return list;
}

std::string uid() { return tovra::UserDataManager::getInstance()->getUid(); }

// A reservation: the order's id and status ("" when absent), or the failure.
void reserve(const std::string& path, const Fill& fill, KivoAuthProvider::OrderSuccess success,
             std::function<void(Answer)> onFailure) {
    // The failure handler is supplied by the caller because the two reservations report
    // differently: queryOrder passes on the server's code and message, queryPackOrder a fixed (-1,
    // "").
    sendToGameServer(
        path, uid(), kListTimeout, fill,
        [success](Answer answer) {
            if (success) success(text(answer, "order_id"), text(answer, "order_status"));
        },
        std::move(onFailure));
}

}  // namespace

// Works in two steps: queryXUID delivers a map of ids, then the balance request is sent under its
// "x_uid" entry. When the ids cannot be obtained, the caller's failure callback is handed to
// queryXUID directly and no balance request is sent.
void KivoAuthProvider::queryBalance(BalanceSuccess success, Failure failure) {
    queryXUID(
        [success, failure](std::map<std::string, std::string> ids) {
            const auto xuid = ids.find("x_uid");
            // Without an "x_uid" entry the request still goes out, with an empty user id, and the
            // server's answer decides the outcome.
            sendToGameServer(
                "kivolib/api/balance/get", xuid == ids.end() ? "" : xuid->second, kDefaultTimeout, nullptr,
                [success](Answer answer) {
                    std::map<std::string, int64_t> balance;
                    // The result holds these three keys even when the answer lacks them, because
                    // json_integer_value gives 0 for a missing or non-integer member. The total is
                    // read and not added up: charged 500 and free 20 without a "total" give a
                    // total of 0.
                    for (const char* key : {"charged", "free", "total"})
                        balance[key] = json_integer_value(json_object_get(answer.get(), key));
                    if (success) success(balance);
                },
                [failure](Answer) {
                    if (failure) failure(-1, "Query Balance is failed");
                });
        },
        failure, 0);
}

void KivoAuthProvider::queryGameServerProductList(ProductListSuccess success, Failure failure) {
    // Copied into the fill by value, so the lambda does not depend on these locals.
    const std::string country = getCountryCode();
    const std::string language = getLanguageCode();
    sendToGameServer(
        "kivolib/api/product_list/get", uid(), kListTimeout,
        [country, language](tovra::GameServerRequest& r) {
            r.addParam("country_code", country);
            r.addParam("language_code", language);
        },
        [success](Answer answer) {
            // A missing list arrives as an empty vector and a missing "cp_id" as "", so success
            // does not by itself mean that there are products.
            if (success)
                success(text(answer, "cp_id"), products(answer, "product_list"), products(answer, "package_summary_list"));
        },
        [failure](Answer answer) { failWithAnswerError(failure, answer); });
}

void KivoAuthProvider::queryGameServerPackProductList(int packageId, PackProductListSuccess success, Failure failure) {
    sendToGameServer(
        "kivolib/api/package/get", uid(), kListTimeout,
        [packageId](tovra::GameServerRequest& r) { r.addParam("package_id", packageId); },
        [success](Answer answer) {
            if (success) success(text(answer, "cp_id"), products(answer, "packages"));
        },
        [failure](Answer) {
            // The server's own error is not passed on here, in contrast to
            // queryGameServerProductList.
            if (failure) failure(-1, "");
        });
}

// Chains two queries: the game server's list first, then the store's list for the ids found in it.
// The caller gets the server's products that the store also offers, along with the package
// summaries, which are passed through unfiltered. The first lambda uses this, so the provider must
// still exist when the server answers.
void KivoAuthProvider::queryProductList(ProductListSuccess success, Failure failure) {
    queryGameServerProductList(
        [this, success, failure](std::string cpId, std::vector<ProductMap> server, std::vector<ProductMap> summaries) {
            std::vector<std::string> ids;
            KivoAuthProviderShop::getProductIds(server, ids);
            // Cleared when the server has answered, not when the query starts, so a value set
            // while the request was pending is overwritten.
            virtualPurchase_ = false;
            // If server products a, b, c meet store products a, c, the caller receives a and c.
            // Store text that is not a JSON array reaches this callback as an empty list, which
            // gives a success without products.
            const bool sent = queryStoreProductList(ids, [success, cpId, server, summaries](std::vector<ProductMap> store) {
                if (success) success(cpId, KivoAuthProviderShop::joinProductList(server, store), summaries);
            });
            // When the query was not sent, the store callback will not run, so the failure has to
            // be reported from here. A server failure takes the other path, through the handler
            // below.
            if (!sent && failure) failure(-1, "");
        },
        failure);
}

// The same chain as queryProductList for the products of one package; there are no summaries to
// pass on.
void KivoAuthProvider::queryPackProductList(int packageId, PackProductListSuccess success, Failure failure) {
    queryGameServerPackProductList(
        packageId,
        [this, success, failure](std::string cpId, std::vector<ProductMap> server) {
            std::vector<std::string> ids;
            KivoAuthProviderShop::getProductIds(server, ids);
            virtualPurchase_ = false;
            const bool sent = queryStoreProductList(ids, [success, cpId, server](std::vector<ProductMap> store) {
                if (success) success(cpId, KivoAuthProviderShop::joinProductList(server, store));
            });
            // Exactly one path reports this: a query that was sent answers through the stored
            // callback, one that was not through failure.
            if (!sent && failure) failure(-1, "");
        },
        failure);
}

// Hands the ids to Java as one JSON array text such as ["a","b"]; no ids give []. True means only
// that the call was made: the list itself arrives later through the storeList slot.
bool KivoAuthProvider::queryStoreProductList(const std::vector<std::string>& productIds, StoreListCallback callback) {
    auto ids = tovra::adoptJson(json_array());
    // json_array_append_new takes over the new string's reference, so nothing is released here.
    // For an id that is not valid UTF-8, json_string gives null and the append fails, leaving that
    // id out.
    for (const std::string& id : productIds) json_array_append_new(ids.get(), json_string(id.c_str()));
    tarnix::TarnixCall call(getKivoWrapper(), "getStoreProductList", "(Ljava/lang/String;)V");
    if (!call) {
        // Also drops the callback of an earlier query, so a late answer cannot reach it after this
        // one has returned false.
        slots().storeList.store(nullptr);
        return false;
    }
    // Stored before the Java call, because the wrapper may answer on its own thread before
    // callVoid returns; stored afterwards, the callback could miss that answer.
    slots().storeList.store(std::move(callback));
    if (call.callVoid(call.text(tovra::dumpCompactJson(ids.get())))) return true;
    // The call failed, so the callback is withdrawn: the caller learns of it from the false result
    // and must not be called as well.
    slots().storeList.store(nullptr);
    return false;
}

void KivoAuthProvider::queryOrder(const std::string& productId, const std::string& currencyCode,
                                  const std::string& price, const std::string& paymentId, int slotId,
                                  OrderSuccess success, Failure failure) {
    const std::string country = getCountryCode();
    // The fill captures copies of the arguments, and the order's id and status come back through
    // success as texts.
    reserve(
        "kivolib/api/payment/reserve",
        [=](tovra::GameServerRequest& r) {
            r.addParam("product_id", productId);
            r.addParam("country_code", country);
            r.addParam("currency_code", currencyCode);
            r.addParam("price", price);
            r.addParam("payment_id", paymentId);
            r.addParam("slot_id", slotId);
        },
        std::move(success), [failure](Answer answer) { failWithAnswerError(failure, answer); });
}

void KivoAuthProvider::queryPackOrder(const std::string& productId, const std::string& currencyCode,
                                      const std::string& price, const std::string& packageId, OrderSuccess success,
                                      Failure failure) {
    const std::string country = getCountryCode();
    // Differs from queryOrder in the endpoint, in sending package_id in place of payment_id and
    // slot_id, and in the failure it reports.
    reserve(
        "kivolib/api/package/reserve",
        [=](tovra::GameServerRequest& r) {
            r.addParam("product_id", productId);
            r.addParam("country_code", country);
            r.addParam("currency_code", currencyCode);
            r.addParam("price", price);
            r.addParam("package_id", packageId);
        },
        std::move(success), [failure](Answer) {
            if (failure) failure(-1, "");
        });
}

// Packs the order into one JSON text for Java. True means only that the purchase was handed over;
// its outcome (status, code, message) comes later through the purchase slot, so callers must not
// treat true as a completed purchase.
bool KivoAuthProvider::doInAppPurchase(const std::string& cpId, const std::string& productId,
                                       const std::string& currency, const std::string& price,
                                       const std::string& reservationId, const std::string& reservationStatus,
                                       PurchaseCallback callback) {
    auto order = tovra::adoptJson(json_object());
    // The table holds pointers to the parameters, which is valid because it is used only within
    // this call.
    const std::pair<const char*, const std::string*> members[] = {
        {"cpid", &cpId},    {"productId", &productId},         {"currency", &currency},
        {"price", &price},  {"reservationId", &reservationId}, {"reservationStatus", &reservationStatus},
    };
    // The members are JSON texts, the price included. json_object_set_new takes over each new
    // value, and a text that is not valid UTF-8 is left out of the object.
    for (const auto& [key, value] : members) json_object_set_new(order.get(), key, json_string(value->c_str()));
    // Never a virtual purchase, whatever setVirtualPurchase said.
    json_object_set_new(order.get(), "isVirtualPurchase", json_false());
    json_object_set_new(order.get(), "location", json_string(getCountryCode().c_str()));
    tarnix::TarnixCall call(getKivoWrapper(), "doInAppPurchase", "(Ljava/lang/String;)V");
    if (!call) {
        // Nothing will answer this purchase; a late answer of an earlier one must not reach
        // anybody either.
        slots().purchase.store(nullptr);
        return false;
    }
    // Set before the call for the same reason as in queryStoreProductList: the answer may come
    // from another thread before callVoid returns.
    slots().purchase.store(std::move(callback));
    if (call.callVoid(call.text(tovra::dumpCompactJson(order.get())))) return true;
    slots().purchase.store(nullptr);
    return false;
}

}  // namespace vek
