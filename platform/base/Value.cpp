/*
 * Implements copying, conversion and comparison for a variant whose containers sit behind
 * unique_ptr boxes. kind() is the variant index cast to Kind, so the enum and the variant
 * alternatives must stay in the same order. Scalar reads switch on the kind and fall back to zero,
 * false or empty text. Const container reads leave the value alone, while the mutable ones may
 * replace what it holds. A moved-from container value keeps its kind with a null box, which the
 * container code treats as empty.
 */
#include "platform/base/Value.h"

#include "platform/base/ToFloat.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace engine {

namespace {

// Casting a NaN or an out-of-range double to int is undefined behaviour, so those cases are
// settled before the cast. In-range values lose their fraction: 2.9 gives 2 and -2.9 gives -2.
int clampToInt(double v)
{
    if (std::isnan(v)) {
        return 0;
    }
    if (v >= 2147483647.0) {
        return INT_MAX;
    }
    if (v <= -2147483648.0) {
        return INT_MIN;
    }
    return static_cast<int>(v);
}

// Leading decimal integer in the manner of atoi, saturating instead of overflowing.
int parseLeadingInt(const std::string& s)
{
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) {
        ++i;
    }
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    long long v = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        v = v * 10 + (s[i] - '0');
        // Holding v at 2^31 keeps the next multiplication well inside long long however many
        // digits follow. It is one above INT_MAX so that the negated value can still be INT_MIN:
        // "-99999999999" gives -2147483648.
        if (v > 2147483648LL) {
            v = 2147483648LL;
        }
    }
    v = negative ? -v : v;
    if (v > INT_MAX) {
        return INT_MAX;
    }
    return static_cast<int>(v);
}

// to_chars without a precision writes the fewest digits that read back to the same value of type
// T. Keeping T matters: 0.1f gives "0.1", while the same number widened to double would give a
// longer text.
template <typename T>
std::string shortest(T v)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Copies the container itself, so the two values share nothing; nested values are copied in turn
// through Value's copy constructor. A null box becomes a fresh empty container.
template <typename T>
std::unique_ptr<T> clone(const std::unique_ptr<T>& p)
{
    return p ? std::make_unique<T>(*p) : std::make_unique<T>();
}

}  // namespace

Value::Value(List v) : m_data(std::make_unique<List>(std::move(v))) {}
Value::Value(Map v) : m_data(std::make_unique<Map>(std::move(v))) {}
Value::Value(IntKeyMap v) : m_data(std::make_unique<IntKeyMap>(std::move(v))) {}

// m_data starts out as the none alternative, so the assignment below has a valid value to replace.
Value::Value(const Value& other)
{
    *this = other;
}

Value& Value::operator=(const Value& other)
{
    if (this == &other) {
        return *this;
    }
    std::visit(
        [this](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            // unique_ptr can't be copied, so boxed containers need clone(); the scalar and text
            // kinds take the plain copy in the other branch.
            if constexpr (std::is_same_v<T, std::unique_ptr<List>> ||
                          std::is_same_v<T, std::unique_ptr<Map>> ||
                          std::is_same_v<T, std::unique_ptr<IntKeyMap>>) {
                // Copy first: `held` may live inside *this (a value assigned from its own child).
                auto copy = clone(held);
                m_data = std::move(copy);
            } else {
                // The copy comes first here too: replacing m_data may destroy the container that
                // `held` lives in.
                T copy = held;
                m_data = std::move(copy);
            }
        },
        other.m_data);
    return *this;
}

unsigned char Value::asByte() const
{
    if (const auto* b = std::get_if<unsigned char>(&m_data)) {
        return *b;
    }
    // Keeps only the low eight bits of the int: 300 gives 44 and -1 gives 255.
    return static_cast<unsigned char>(asInt());
}

int Value::asInt() const
{
    switch (kind()) {
    case Kind::Byte: return std::get<unsigned char>(m_data);
    case Kind::Int: return std::get<std::int32_t>(m_data);
    case Kind::Float: return clampToInt(std::get<float>(m_data));
    case Kind::Double: return clampToInt(std::get<double>(m_data));
    case Kind::Bool: return std::get<bool>(m_data) ? 1 : 0;
    case Kind::String: return parseLeadingInt(std::get<std::string>(m_data));
    case Kind::None:
    case Kind::List:
    case Kind::Map:
    case Kind::IntKeyMap: return 0;
    }
    return 0;
}

float Value::asFloat() const
{
    switch (kind()) {
    case Kind::Float: return std::get<float>(m_data);
    // Parsed directly as float, because going through double would round twice.
    case Kind::String: return toFloat(std::get<std::string>(m_data));
    // A double holds every 32-bit int exactly, so ints are rounded once, in this cast.
    default: return static_cast<float>(asDouble());
    }
}

double Value::asDouble() const
{
    switch (kind()) {
    case Kind::Byte: return std::get<unsigned char>(m_data);
    case Kind::Int: return std::get<std::int32_t>(m_data);
    case Kind::Float: return std::get<float>(m_data);
    case Kind::Double: return std::get<double>(m_data);
    case Kind::Bool: return std::get<bool>(m_data) ? 1.0 : 0.0;
    case Kind::String: return toDouble(std::get<std::string>(m_data));
    case Kind::None:
    case Kind::List:
    case Kind::Map:
    case Kind::IntKeyMap: return 0.0;
    }
    return 0.0;
}

bool Value::asBool() const
{
    switch (kind()) {
    case Kind::Byte: return std::get<unsigned char>(m_data) != 0;
    case Kind::Int: return std::get<std::int32_t>(m_data) != 0;
    case Kind::Float: return std::get<float>(m_data) != 0.0f;
    case Kind::Double: return std::get<double>(m_data) != 0.0;
    case Kind::Bool: return std::get<bool>(m_data);
    case Kind::String: {
        const auto& s = std::get<std::string>(m_data);
        // The match is exact and the text is not read as a number, so "0.0" and "False" count as
        // true.
        return !(s.empty() || s == "0" || s == "false");
    }
    case Kind::None:
    case Kind::List:
    case Kind::Map:
    case Kind::IntKeyMap: return false;
    }
    return false;
}

std::string Value::asString() const
{
    switch (kind()) {
    case Kind::Byte: return std::to_string(std::get<unsigned char>(m_data));
    case Kind::Int: return std::to_string(std::get<std::int32_t>(m_data));
    case Kind::Float: return shortest(std::get<float>(m_data));
    case Kind::Double: return shortest(std::get<double>(m_data));
    case Kind::Bool: return std::get<bool>(m_data) ? "true" : "false";
    case Kind::String: return std::get<std::string>(m_data);
    case Kind::None:
    case Kind::List:
    case Kind::Map:
    case Kind::IntKeyMap: return std::string();
    }
    return std::string();
}

const Value::List& Value::asList() const
{
    // Static, so the returned reference stays valid after the call; all values of another kind
    // share this one list.
    static const List empty;
    const auto* p = std::get_if<std::unique_ptr<List>>(&m_data);
    // The second test covers a moved-from value, whose box is null.
    return p && *p ? **p : empty;
}

const Value::Map& Value::asMap() const
{
    static const Map empty;
    const auto* p = std::get_if<std::unique_ptr<Map>>(&m_data);
    return p && *p ? **p : empty;
}

const Value::IntKeyMap& Value::asIntKeyMap() const
{
    static const IntKeyMap empty;
    const auto* p = std::get_if<std::unique_ptr<IntKeyMap>>(&m_data);
    return p && *p ? **p : empty;
}

namespace {

// Backs the mutable accessors. Data of another kind is discarded, so calling one on a text value
// loses the text. The returned reference lasts only while the value keeps this box; assigning to
// the value replaces it.
template <typename C, typename Data>
C& mutableContainer(Data& data)
{
    auto* p = std::get_if<std::unique_ptr<C>>(&data);
    if (!p) {
        data = std::make_unique<C>();
        p = std::get_if<std::unique_ptr<C>>(&data);
    } else if (!*p) {
        *p = std::make_unique<C>();
    }
    return **p;
}

}  // namespace

Value::List& Value::asList()
{
    return mutableContainer<List>(m_data);
}

Value::Map& Value::asMap()
{
    return mutableContainer<Map>(m_data);
}

Value::IntKeyMap& Value::asIntKeyMap()
{
    return mutableContainer<IntKeyMap>(m_data);
}

bool Value::operator==(const Value& other) const
{
    // No conversion takes place here: an int 1 and a double 1.0 are unequal although asDouble()
    // gives the same for both.
    if (kind() != other.kind()) {
        return false;
    }
    switch (kind()) {
    case Kind::None: return true;
    case Kind::Byte: return std::get<unsigned char>(m_data) == std::get<unsigned char>(other.m_data);
    case Kind::Int: return std::get<std::int32_t>(m_data) == std::get<std::int32_t>(other.m_data);
    // Floating-point comparison is exact, and a NaN is unequal even to itself.
    case Kind::Float: return std::get<float>(m_data) == std::get<float>(other.m_data);
    case Kind::Double: return std::get<double>(m_data) == std::get<double>(other.m_data);
    case Kind::Bool: return std::get<bool>(m_data) == std::get<bool>(other.m_data);
    case Kind::String: return std::get<std::string>(m_data) == std::get<std::string>(other.m_data);
    // This method is const, so the read-only accessors are chosen. They compare contents instead
    // of box addresses, recursing through nested values, and a null box equals an empty container.
    case Kind::List: return asList() == other.asList();
    case Kind::Map: return asMap() == other.asMap();
    case Kind::IntKeyMap: return asIntKeyMap() == other.asIntKeyMap();
    }
    return false;
}

}  // namespace engine
