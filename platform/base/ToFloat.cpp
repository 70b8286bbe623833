#include "platform/base/ToFloat.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine {

namespace {

bool isCSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Splits off white space and sign; returns false when no number can follow.
bool prepare(std::string_view text, const char*& first, const char*& last, bool& negative)
{
    first = text.data();
    last = text.data() + text.size();
    while (first != last && isCSpace(*first)) {
        ++first;
    }
    negative = false;
    if (first != last && (*first == '+' || *first == '-')) {
        negative = *first == '-';
        ++first;
    }
    // from_chars accepts its own "-"; a second sign ("+-5", "--5") is not a number.
    return first != last && *first != '-' && *first != '+';
}

// Whether an out-of-range result was too large (an overflow) rather than too small.
bool overflowed(const char* first, const char* last)
{
    for (const char* p = first; p != last; ++p) {
        if (*p == 'e' || *p == 'E') {
            return p + 1 == last || p[1] != '-';
        }
    }
    return true;
}

template <typename T>
T parse(std::string_view text)
{
    const char* first = nullptr;
    const char* last = nullptr;
    bool negative = false;
    if (!prepare(text, first, last, negative)) {
        return T(0);
    }
    T value = T(0);
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec == std::errc::invalid_argument) {
        return T(0);
    }
    if (result.ec == std::errc::result_out_of_range) {
        value = overflowed(first, result.ptr) ? std::numeric_limits<T>::infinity() : T(0);
    }
    return negative ? -value : value;
}

}  // namespace

float toFloat(std::string_view text)
{
    return parse<float>(text);
}

double toDouble(std::string_view text)
{
    return parse<double>(text);
}

}  // namespace engine
