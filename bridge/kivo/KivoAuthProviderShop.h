// vek::KivoAuthProviderShop: conversions between the store's and the game server's JSON texts
// and product maps (a map of text to text per product, identified by "product_id"). Member
// values become text: a JSON text as it is, an integer in decimal, an array as its compact JSON
// text, anything else (object, real, true, false, null) the empty text. Any thread.
#pragma once

#include <string>
#include <vector>

#include "bridge/kivo/KivoAuthProvider.h"

namespace vek {

class KivoAuthProviderShop {
public:
    KivoAuthProviderShop() = delete;

    // Inserts each member of a JSON object (an existing key keeps its value); false when the
    // text is not JSON.
    static bool jsonToProductInfo(const std::string& text, ProductMap& map);
    // Appends one product map per element of a JSON array (an element that is not an object
    // gives an empty map); false when the text is not an array.
    static bool jsonToProductList(const std::string& text, std::vector<ProductMap>& list);
    // Appends each product's "product_id" in order (products without one are skipped);
    // returns the size of `ids`.
    static int getProductIds(const std::vector<ProductMap>& list, std::vector<std::string>& ids);
    // The server's products, in its order and with its members, whose "product_id" the store
    // also lists.
    static std::vector<ProductMap> joinProductList(const std::vector<ProductMap>& server,
                                                   const std::vector<ProductMap>& store);
};

}  // namespace vek
