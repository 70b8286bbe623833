// The shop's product list with its welcome value.
#pragma once

#include <cstdint>
#include <vector>

#include "bridge/Product.h"

namespace tarnix {

// Holds the products in list order beside the welcome number; a default-built list is empty with
// welcome 0.
class ProductList {
public:
    ProductList() = default;
    ProductList(const std::vector<Product>& products, int32_t welcome) : products_(products), welcome_(welcome) {}
    ProductList(const ProductList&) = default;
    ProductList& operator=(const ProductList&) = default;
    virtual ~ProductList() = default;

    // Hands out the stored vector itself, so edits through it change this list, and the reference
    // must not outlive it.
    std::vector<Product>& products() { return products_; }
    int32_t welcome() { return welcome_; }
    void setWelcome(int32_t welcome) { welcome_ = welcome; }

private:
    std::vector<Product> products_;
    int32_t welcome_ = 0;
};

}  // namespace tarnix
