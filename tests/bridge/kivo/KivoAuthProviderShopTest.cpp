// Conversions between store and game-server JSON texts and product maps, and the join that
// keeps the server's order and members for the products the store offers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/kivo/KivoAuthProviderShop.h"

namespace {

using vek::KivoAuthProviderShop;
using vek::ProductMap;

TEST(KivoAuthProviderShopTest, MemberValuesBecomeTextByKind) {
    ProductMap map{{"kept", "old"}};
    ASSERT_TRUE(KivoAuthProviderShop::jsonToProductInfo(
        R"({"product_id":"gem_100","price":120,"real":1.5,"yes":true,"no":false,"none":null,)"
        R"("obj":{"a":1},"tags":[1,"two"],"kept":"new","big":9007199254740993})",
        map));
    const ProductMap expected{{"product_id", "gem_100"}, {"price", "120"}, {"real", ""}, {"yes", ""},
                              {"no", ""}, {"none", ""}, {"obj", ""}, {"tags", "[1,\"two\"]"},
                              {"kept", "old"}, {"big", "9007199254740993"}};
    EXPECT_EQ(map, expected);
    ProductMap untouched;
    EXPECT_FALSE(KivoAuthProviderShop::jsonToProductInfo("{not json", untouched));
    EXPECT_TRUE(untouched.empty());
}

TEST(KivoAuthProviderShopTest, ListsIdsAndTheJoin) {
    std::vector<ProductMap> server;
    ASSERT_TRUE(KivoAuthProviderShop::jsonToProductList(
        R"([{"product_id":"p3","name":"c"},{"product_id":"p1","name":"a"},7,{"name":"no id"},{"product_id":"p2"}])",
        server));
    ASSERT_EQ(server.size(), 5u);
    EXPECT_TRUE(server[2].empty());  // an element that is no object
    std::vector<std::string> ids{"x"};
    EXPECT_EQ(KivoAuthProviderShop::getProductIds(server, ids), 4);
    EXPECT_EQ(ids, (std::vector<std::string>{"x", "p3", "p1", "p2"}));

    std::vector<ProductMap> store;
    ASSERT_TRUE(KivoAuthProviderShop::jsonToProductList(
        R"([{"product_id":"p1","price":"1.99"},{"product_id":"p3"},{"product_id":"p9"},{"title":"x"}])", store));
    const auto joined = KivoAuthProviderShop::joinProductList(server, store);
    ASSERT_EQ(joined.size(), 2u);  // p2 is not in the store, p9 not on the server
    EXPECT_EQ(joined[0], (ProductMap{{"product_id", "p3"}, {"name", "c"}}));
    EXPECT_EQ(joined[1], (ProductMap{{"product_id", "p1"}, {"name", "a"}}));  // server members only

    std::vector<ProductMap> none;
    EXPECT_FALSE(KivoAuthProviderShop::jsonToProductList(R"({"product_id":"p1"})", none));
    EXPECT_FALSE(KivoAuthProviderShop::jsonToProductList("", none));
    EXPECT_TRUE(none.empty());
}

}  // namespace
