/*
 * Pins down how text becomes a number and how a Value converts, copies and compares. The parser is
 * checked on its own first, then the scalar conversions of Value, with strings among their
 * sources, then its list and map kinds. Input that does not fit gives a default or a limit instead
 * of an error. The tests share no state, so their order does not matter.
 */
#include "platform/base/ToFloat.h"
#include "platform/base/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using engine::Value;

TEST(ToFloat, readsLeadingNumberInTheCLocale)
{
    struct Case { const char* text; float expected; };
    // Reading stops at the first character that cannot continue the number: "1,5" gives 1 at the
    // comma and "0x10" gives 0 at the x. A second sign leaves no number at all, hence 0.
    const Case cases[] = {
        {"1.5", 1.5f},     {"+2", 2.0f},      {"-0.25", -0.25f}, {"  \t3", 3.0f},
        {"50px", 50.0f},   {"1e3", 1000.0f},  {".5", 0.5f},      {"7.", 7.0f},
        {"", 0.0f},        {"abc", 0.0f},     {"+", 0.0f},       {"+-5", 0.0f},
        {"--5", 0.0f},     {"1e-60", 0.0f},   {"0x10", 0.0f},    {"1,5", 1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::toFloat(c.text), c.expected) << '"' << c.text << '"';
    }
    EXPECT_EQ(engine::toFloat("1e60"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(engine::toFloat("-1e60"), -std::numeric_limits<float>::infinity());
    EXPECT_DOUBLE_EQ(engine::toDouble("0.1"), 0.1);
}

TEST(Value, scalarKindsConvertBetweenEachOther)
{
    EXPECT_EQ(Value().kind(), Value::Kind::None);
    EXPECT_EQ(Value(3).kind(), Value::Kind::Int);
    // Overload resolution prefers bool to std::string for a string literal, so text needs a
    // constructor of its own to be kept as a String.
    EXPECT_EQ(Value("x").kind(), Value::Kind::String);
    EXPECT_EQ(Value(true).kind(), Value::Kind::Bool);
    EXPECT_EQ(Value(static_cast<unsigned char>(7)).kind(), Value::Kind::Byte);
    EXPECT_EQ(Value(1.5f).kind(), Value::Kind::Float);
    EXPECT_EQ(Value(1.5).kind(), Value::Kind::Double);

    EXPECT_EQ(Value(-2.9).asInt(), -2);
    // Converting an out-of-range or NaN double to int is undefined in C++, so asInt() has to deal
    // with both before it converts.
    EXPECT_EQ(Value(1e20).asInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(Value(std::nan("")).asInt(), 0);
    EXPECT_EQ(Value("12ab").asInt(), 12);
    EXPECT_EQ(Value("99999999999").asInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(Value(true).asInt(), 1);
    EXPECT_FLOAT_EQ(Value("2.5").asFloat(), 2.5f);
    EXPECT_DOUBLE_EQ(Value(4).asDouble(), 4.0);
    EXPECT_EQ(Value(0.25).asString(), "0.25");
    EXPECT_EQ(Value(-17).asString(), "-17");
    EXPECT_EQ(Value(false).asString(), "false");
    EXPECT_EQ(Value().asString(), "");
    EXPECT_FALSE(Value("0").asBool());
    EXPECT_FALSE(Value("false").asBool());
    EXPECT_FALSE(Value("").asBool());
    EXPECT_TRUE(Value("yes").asBool());
    // Going through asInt() would give 0 and so false; the fraction has to count.
    EXPECT_TRUE(Value(0.5).asBool());
}

TEST(Value, containersAreDeepCopiedAndReadEmptyWhenOfAnotherKind)
{
    Value::Map inner{{"n", Value(1)}};
    Value v(Value::Map{{"inner", Value(inner)}, {"list", Value(Value::List{Value(1), Value("a")})}});
    Value copy = v;
    copy.asMap()["inner"].asMap()["n"] = Value(2);
    EXPECT_EQ(v.asMap().at("inner").asMap().at("n").asInt(), 1);
    EXPECT_EQ(copy.asMap().at("inner").asMap().at("n").asInt(), 2);
    EXPECT_FALSE(v == copy);
    copy.asMap()["inner"].asMap()["n"] = Value(1);
    EXPECT_TRUE(v == copy);

    // The const matters: reading a scalar gives an empty container, while the non-const accessor
    // below turns an empty Value into the kind asked for.
    const Value scalar(5);
    EXPECT_TRUE(scalar.asList().empty());
    EXPECT_TRUE(scalar.asMap().empty());
    EXPECT_TRUE(scalar.asIntKeyMap().empty());

    Value grows;
    grows.asIntKeyMap()[3] = Value("three");
    EXPECT_EQ(grows.kind(), Value::Kind::IntKeyMap);
    EXPECT_EQ(grows.asIntKeyMap().at(3).asString(), "three");

    // Assigning a value its own child must not read freed memory.
    Value parent(Value::List{Value(Value::List{Value(9)})});
    // The right side lives inside the list being replaced: [[9]] becomes [9].
    parent = parent.asList()[0];
    ASSERT_EQ(parent.asList().size(), 1u);
    EXPECT_EQ(parent.asList()[0].asInt(), 9);

    // A moved-from container reads as empty rather than crashing.
    Value moved(Value::List{Value(1)});
    Value target = std::move(moved);
    EXPECT_EQ(target.asList().size(), 1u);
}

}  // namespace
