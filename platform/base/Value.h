#pragma once
// engine::Value: the engine's variant, a value of one of a few kinds (none, byte, 32-bit int,
// float, double, bool, text, a list of values, a map from text keys and a map from int keys).
// It is a plain value type: copies are deep. The maps are unordered hash maps, so walking one
// gives no defined order; compare parsed values, never the text they were written to.
// Accessors convert between the scalar kinds; asking a container accessor of another kind gives
// an empty container.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

class Value {
public:
    using List = std::vector<Value>;
    using Map = std::unordered_map<std::string, Value>;
    using IntKeyMap = std::unordered_map<int, Value>;

    enum class Kind { None, Byte, Int, Float, Double, Bool, String, List, Map, IntKeyMap };

    Value() = default;
    explicit Value(unsigned char v) : m_data(v) {}
    Value(int v) : m_data(static_cast<std::int32_t>(v)) {}
    Value(float v) : m_data(v) {}
    Value(double v) : m_data(v) {}
    Value(bool v) : m_data(v) {}
    Value(const char* v) : m_data(std::string(v ? v : "")) {}
    Value(std::string v) : m_data(std::move(v)) {}
    Value(List v);
    Value(Map v);
    Value(IntKeyMap v);

    Value(const Value& other);
    Value(Value&& other) noexcept = default;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept = default;
    ~Value() = default;

    Kind kind() const { return static_cast<Kind>(m_data.index()); }
    bool isNull() const { return kind() == Kind::None; }

    // Scalar reads. Numbers convert to each other (a float or double is truncated toward zero
    // and clamped to the int range), a bool reads as 0 or 1, a text is read as a leading number
    // in the C locale. Containers and none read as 0 / false / "".
    unsigned char asByte() const;
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    // Non-zero numbers are true; a text is false when empty, "0" or "false".
    bool asBool() const;
    // Ints in decimal, floats and doubles in their shortest exact form, bools as "true"/"false".
    std::string asString() const;

    // The held container, or a shared empty one when the value is of another kind.
    const List& asList() const;
    const Map& asMap() const;
    const IntKeyMap& asIntKeyMap() const;
    // Mutable access: a value of another kind first becomes an empty container of this kind.
    List& asList();
    Map& asMap();
    IntKeyMap& asIntKeyMap();

    bool operator==(const Value& other) const;

private:
    // Containers are boxed so that Value can hold containers of itself.
    using Data = std::variant<std::monostate, unsigned char, std::int32_t, float, double, bool,
                              std::string, std::unique_ptr<List>, std::unique_ptr<Map>,
                              std::unique_ptr<IntKeyMap>>;
    Data m_data;
};

}  // namespace engine
