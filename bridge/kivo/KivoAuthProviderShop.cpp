/*
 * Turns JSON text into product maps and compares product lists by the id under JSONKeyProductId. A
 * list is parsed once, then each element is written back to text and goes through the
 * single-product conversion, so both entry points share the same member rules. Nothing is kept
 * between calls, and results are added to the caller's containers without clearing them.
 */
#include "bridge/kivo/KivoAuthProviderShop.h"

#include <jansson.h>

#include <set>

#include "store/SharedJson.h"

namespace vek {

namespace {

std::string compact(json_t* value) { return tovra::dumpCompactJson(value); }

std::string memberText(json_t* value) {
    if (json_is_string(value)) return std::string(json_string_value(value), json_string_length(value));
    if (json_is_integer(value)) return std::to_string(json_integer_value(value));
    if (json_is_array(value)) return compact(value);
    return "";
}

std::shared_ptr<json_t> parse(const std::string& text) {
    json_error_t error;
    // JSON_DECODE_ANY also accepts a bare text or number as the root, so callers must check the
    // root's type themselves.
    return tovra::adoptJson(json_loadb(text.data(), text.size(), JSON_DECODE_ANY, &error));
}

}  // namespace

bool KivoAuthProviderShop::jsonToProductInfo(const std::string& text, ProductMap& map) {
    const auto root = parse(text);
    if (!root) return false;
    const char* key;
    json_t* value;
    // The loop runs zero times for a root that is not an object, so the text 5 adds nothing and
    // still returns true.
    json_object_foreach(root.get(), key, value) map.emplace(key, memberText(value));
    return true;
}

bool KivoAuthProviderShop::jsonToProductList(const std::string& text, std::vector<ProductMap>& list) {
    const auto root = parse(text);
    // Text that does not parse gives a null root, which json_is_array also answers with false.
    if (!json_is_array(root.get())) return false;
    size_t i;
    json_t* element;
    json_array_foreach(root.get(), i, element) {
        ProductMap product;
        jsonToProductInfo(compact(element), product);
        list.push_back(std::move(product));
    }
    return true;
}

int KivoAuthProviderShop::getProductIds(const std::vector<ProductMap>& list, std::vector<std::string>& ids) {
    for (const ProductMap& product : list) {
        const auto it = product.find(JSONKeyProductId);
        // An id whose JSON value had no text form is present as "" and is still appended;
        // duplicates are kept too.
        if (it != product.end()) ids.push_back(it->second);
    }
    return static_cast<int>(ids.size());
}

std::vector<ProductMap> KivoAuthProviderShop::joinProductList(const std::vector<ProductMap>& server,
                                                              const std::vector<ProductMap>& store) {
    std::set<std::string> offered;
    for (const ProductMap& product : store) {
        const auto it = product.find(JSONKeyProductId);
        if (it != product.end()) offered.insert(it->second);
    }
    std::vector<ProductMap> joined;
    for (const ProductMap& product : server) {
        const auto it = product.find(JSONKeyProductId);
        // Server ids a, b, c against store ids c, a give a, c: the set only answers membership, so
        // the store's order has no influence.
        if (it != product.end() && offered.count(it->second)) joined.push_back(product);
    }
    return joined;
}

}  // namespace vek
