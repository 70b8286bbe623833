#include "rules/StatusCalculator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace tovra {

int StatusCalculator::multiply(int value, int percent) {
    // Each step is stored to a float so no wider intermediate or fused operation changes it.
    const volatile float factor = static_cast<float>(percent / 100.0);
    const volatile float product = static_cast<float>(value) * factor;
    const float up = std::ceil(product);
    if (!(up < 2147483648.0f)) return up > 0 ? 2147483647 : 1;  // beyond int (or NaN): saturate
    const int result = static_cast<int>(up);
    return result < 1 ? 1 : result;
}

int StatusCalculator::calculateMul(int base, std::vector<int> percentages) {
    std::sort(percentages.begin(), percentages.end(), std::greater<int>());
    // The product wraps as a 32-bit int would, without the undefined behaviour of signed overflow.
    for (int p : percentages) base = static_cast<std::int32_t>(static_cast<std::int64_t>(base) * p) / 100;
    return base;
}

}  // namespace tovra
