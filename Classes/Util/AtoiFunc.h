#pragma once
// tovra::AtoiFunc: parses a decimal int of known length (an optional "-" and 1 to 10 digits,
// nothing else) without streams, locale or allocation. It sits on the master-data row
// conversion path, so it is inline with the place values unrolled into a table. The value read
// stays in the object; callers use it when the call returned true and 0 otherwise.

#include <cstddef>
#include <cstdint>

namespace tovra {

struct AtoiFunc {
    // The last parse's value; on a failed parse, the digits read before the offending byte
    // (each at its place value), or 0 when the length was wrong.
    std::int32_t value = 0;

    bool operator()(const char* chars, std::size_t length)
    {
        static constexpr std::uint32_t kPlace[10] = {1000000000u, 100000000u, 10000000u, 1000000u, 100000u,
                                                     10000u,      1000u,      100u,      10u,      1u};
        value = 0;
        if (length == 0 || chars == nullptr) {
            return false;
        }
        const bool negative = chars[0] == '-';
        if (negative) {
            ++chars;
            --length;
        }
        if (length < 1 || length > 10) {
            return false;
        }
        // Digits are summed unsigned: a ten-digit text beyond the int range wraps (callers
        // parse ids and counts within it) instead of overflowing a signed sum.
        std::uint32_t sum = 0;
        const std::uint32_t* place = kPlace + (10 - length);
        for (std::size_t i = 0; i < length; ++i) {
            const std::uint32_t digit = static_cast<unsigned char>(chars[i]) - static_cast<unsigned char>('0');
            if (digit > 9) {
                value = static_cast<std::int32_t>(sum);
                return false;
            }
            sum += digit * place[i];
        }
        value = static_cast<std::int32_t>(negative ? 0u - sum : sum);
        return true;
    }

    std::int32_t getValue() const { return value; }
};

}  // namespace tovra
