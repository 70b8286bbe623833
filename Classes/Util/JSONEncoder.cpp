/*
 * Writes engine values, maps and lists as JSON text by appending to one output string. appendValue
 * picks the form by kind and calls appendObject or appendList for containers, which call it again
 * for their members, so nesting depth is bounded by the stack. Texts, as keys or as values, go
 * through appendQuoted. The two typed vector methods skip engine::Value and write their elements
 * directly.
 */
#include "Classes/Util/JSONEncoder.h"

#include "Classes/Util/Converter.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace tovra {

namespace {

// Copies unescaped stretches in one go: `plain` marks where the current stretch begins, and it is
// flushed when a byte needs escaping and once more at the end. Bytes from 0x80 up pass unchanged,
// so UTF-8 text survives; the unsigned cast keeps them from looking like control bytes.
void appendQuoted(std::string& out, std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    std::size_t plain = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') {
            continue;
        }
        out.append(text.substr(plain, i - plain));
        plain = i + 1;
        out.push_back('\\');
        switch (c) {
        case '"': out.push_back('"'); break;
        case '\\': out.push_back('\\'); break;
        case '\b': out.push_back('b'); break;
        case '\f': out.push_back('f'); break;
        case '\n': out.push_back('n'); break;
        case '\r': out.push_back('r'); break;
        case '\t': out.push_back('t'); break;
        default:
            out.append("u00");
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0f]);
            break;
        }
    }
    out.append(text.substr(plain));
    out.push_back('"');
}

void appendDouble(std::string& out, double value)
{
    // JSON has no infinity or NaN: such a value is written as null so the text stays JSON.
    if (!std::isfinite(value)) {
        out.append("null");
        return;
    }
    // to_chars in general form with precision 6 is printf's "%g", without the locale.
    char buffer[32];
    // Six significant digits are kept: 0.1 stays "0.1", but 1234567.0 becomes "1.23457e+06". Such
    // output fits well within 32 bytes, so the error code is not checked.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    out.append(buffer, result.ptr);
}

// Declared ahead because the container writers below call it and it calls them.
void appendValue(std::string& out, const engine::Value& value);

void appendKey(std::string& out, const std::string& key) { appendQuoted(out, key); }

// Integer keys become decimal member names (JSON keys are texts).
void appendKey(std::string& out, int key)
{
    out.push_back('"');
    out.append(Converter::fastIntegerToString(key));
    out.push_back('"');
}

// An object from either map kind, members in the map's own iteration order.
template <class Map>
void appendObject(std::string& out, const Map& map)
{
    out.push_back('{');
    bool first = true;
    for (const auto& [key, item] : map) {
        if (!first) {
            out.append(", ");
        }
        first = false;
        // The key's type selects the overload, which lets one template serve both map kinds.
        appendKey(out, key);
        out.push_back(':');
        appendValue(out, item);
    }
    out.push_back('}');
}

void appendList(std::string& out, const engine::Value::List& list)
{
    out.push_back('[');
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) {
            out.append(", ");
        }
        appendValue(out, list[i]);
    }
    out.push_back(']');
}

void appendValue(std::string& out, const engine::Value& value)
{
    using Kind = engine::Value::Kind;
    switch (value.kind()) {
    case Kind::None: out.append("null"); break;
    case Kind::Byte:
    case Kind::Int: out.append(Converter::fastIntegerToString(value.asInt())); break;
    // Booleans are written as the numbers 1 and 0, not as true and false, so a reader must expect
    // numbers.
    case Kind::Bool: out.push_back(value.asBool() ? '1' : '0'); break;
    case Kind::Float:
    case Kind::Double: appendDouble(out, value.asDouble()); break;
    case Kind::String: appendQuoted(out, value.asString()); break;
    case Kind::List: appendList(out, value.asList()); break;
    case Kind::Map: appendObject(out, value.asMap()); break;
    case Kind::IntKeyMap: appendObject(out, value.asIntKeyMap()); break;
    }
}

}  // namespace

std::string JSONEncoder::mapToJSON(const engine::Value::Map& map)
{
    std::string out;
    appendObject(out, map);
    return out;
}

std::string JSONEncoder::valueVectorToJSON(const engine::Value::List& list)
{
    std::string out;
    appendList(out, list);
    return out;
}

std::string JSONEncoder::stringVectorToJSON(const std::vector<std::string>& texts)
{
    std::string out = "[";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) {
            out.append(", ");
        }
        appendQuoted(out, texts[i]);
    }
    out.push_back(']');
    return out;
}

std::string JSONEncoder::intVectorToJSON(const std::vector<int>& numbers)
{
    std::string out = "[";
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) {
            out.append(", ");
        }
        out.append(Converter::fastIntegerToString(numbers[i]));
    }
    out.push_back(']');
    return out;
}

}  // namespace tovra
