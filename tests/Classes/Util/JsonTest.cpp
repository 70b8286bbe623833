/*
 * Checks both directions of JSON handling: LazyJSON reads typed values out of a jansson document
 * by dotted path, and JSONEncoder turns engine::Value trees and plain vectors into text. parse()
 * supplies the documents and keeps them alive through a shared_ptr, while the array and object
 * getters return pointers into that same tree. Encoded maps are parsed back or compared in either
 * order, since the order of their entries isn't fixed.
 */
#include "Classes/Util/JSONEncoder.h"
#include "Classes/Util/LazyJSON.h"
#include "tests/support/JsonHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using engine::Value;

// Uses EXPECT because gtest's ASSERT macros only work in functions returning void. Bad text
// therefore records a failure and still returns a null pointer, which callers have to allow for.
std::shared_ptr<json_t> parse(const std::string& text)
{
    auto json = testsupport::parseJson(text);
    EXPECT_TRUE(json) << text;
    return json;
}

TEST(LazyJSON, pathSplittingSkipsEmptySegments)
{
    // An empty path yields one empty segment, but a path made only of full stops yields none. The
    // lookups of "" and "." further down depend on this difference.
    struct Case { const char* path; std::vector<std::string> segments; };
    const Case cases[] = {
        {"a", {"a"}},      {"", {""}},          {"a.b", {"a", "b"}}, {"a..b", {"a", "b"}},
        {".a.", {"a"}},    {".", {}},           {"..", {}},          {"a.b.c", {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> seen;
        LazyJSON::iteratePaths(c.path, [&seen](std::string_view s) {
            seen.emplace_back(s);
            return true;
        });
        // The quotes keep the empty path visible in a failure message.
        EXPECT_EQ(seen, c.segments) << '"' << c.path << '"';
    }
    std::vector<std::string> seen;
    LazyJSON::iteratePaths("a.b.c", [&seen](std::string_view s) {
        seen.emplace_back(s);
        return s != "b";
    });
    // Returning false stops the walk after the current segment: "b" is recorded before the
    // callback refuses, and "c" is never visited.
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
}

TEST(LazyJSON, typedGettersMatchOnlyTheirType)
{
    const auto doc = parse(R"({"real": 5.0, "int": 5, "big": 4294967297, "neg": -3, "str": "hi",
                               "null": null, "t": true, "f": false, "arr": [1], "obj": {"k": 1}})");
    bool missing = false;
    // jansson keeps 5.0 and 5 as different types, and this getter does not convert between them: a
    // real gives the fallback 0 with the flag set. getNumberByPath is the one that accepts both.
    EXPECT_EQ(LazyJSON::getIntegerByPath(doc.get(), "real", &missing), 0);
    EXPECT_TRUE(missing);
    EXPECT_FLOAT_EQ(LazyJSON::getNumberByPath(doc.get(), "real", &missing), 5.0f);
    EXPECT_FALSE(missing);
    EXPECT_FLOAT_EQ(LazyJSON::getFloatByPath(doc.get(), "int", &missing), 0.0f);
    EXPECT_TRUE(missing);
    EXPECT_FLOAT_EQ(LazyJSON::getFloatByPath(doc.get(), "real", &missing), 5.0f);
    EXPECT_FALSE(missing);
    EXPECT_FLOAT_EQ(LazyJSON::getNumberByPath(doc.get(), "int"), 5.0f);
    // The type matches, so the flag stays false even though the value is cut: 4294967297 does not
    // fit in 32 bits.
    EXPECT_EQ(LazyJSON::getIntegerByPath(doc.get(), "big", &missing), 1);  // low 32 bits of 2^32 + 1
    EXPECT_FALSE(missing);
    EXPECT_EQ(LazyJSON::getIntegerByPath(doc.get(), "neg"), -3);
    EXPECT_EQ(LazyJSON::getStringByPath(doc.get(), "str", &missing), "hi");
    EXPECT_FALSE(missing);
    // A key that is present but holds null counts as missing.
    EXPECT_EQ(LazyJSON::getStringByPath(doc.get(), "null", &missing), "");
    EXPECT_TRUE(missing);
    EXPECT_EQ(LazyJSON::getStringByPath(doc.get(), "int", &missing), "");
    EXPECT_TRUE(missing);
    EXPECT_TRUE(LazyJSON::getBoolByPath(doc.get(), "t", &missing));
    EXPECT_FALSE(missing);
    // A stored false and an absent key both return false, so only the flag tells them apart.
    EXPECT_FALSE(LazyJSON::getBoolByPath(doc.get(), "f", &missing));
    EXPECT_FALSE(missing);
    EXPECT_FALSE(LazyJSON::getBoolByPath(doc.get(), "nothing"));
    // Comparing pointers shows that the getter returns the node inside the document, not a copy.
    // It is valid only while doc is alive.
    EXPECT_EQ(LazyJSON::getArrayByPath(doc.get(), "arr"), json_object_get(doc.get(), "arr"));
    EXPECT_EQ(LazyJSON::getObjectByPath(doc.get(), "arr", &missing), nullptr);
    EXPECT_TRUE(missing);
    EXPECT_EQ(LazyJSON::getObjectByPath(doc.get(), "obj"), json_object_get(doc.get(), "obj"));

    // TYPE_ANY takes anything but null; an unknown type name takes nothing.
    EXPECT_NE(LazyJSON::getJsonByPath(doc.get(), "str", LazyJSON::TYPE_ANY), nullptr);
    EXPECT_EQ(LazyJSON::getJsonByPath(doc.get(), "null", LazyJSON::TYPE_ANY), nullptr);
    EXPECT_EQ(LazyJSON::getJsonByPath(doc.get(), "str", "text"), nullptr);
    // A null root gives the fallback with the flag set.
    EXPECT_EQ(LazyJSON::getIntegerByPath(nullptr, "int", &missing), 0);
    EXPECT_TRUE(missing);
}

TEST(LazyJSON, dottedPathsWalkObjectsOnly)
{
    const auto doc = parse(R"({"a": {"b": 7}, "arr": [{"b": 7}], "x.y": 3, "s": "str"})");
    const json_t* root = doc.get();
    EXPECT_EQ(LazyJSON::getIntegerByPath(root, "a.b"), 7);
    EXPECT_EQ(LazyJSON::getIntegerByPath(root, "a..b"), 7);
    EXPECT_EQ(LazyJSON::getIntegerByPath(root, "a.b."), 7);
    EXPECT_EQ(LazyJSON::getIntegerByPath(root, "arr.b"), 0);
    // A numeric segment is not an array index, so nothing inside an array can be reached by path.
    EXPECT_EQ(LazyJSON::getIntegerByPath(root, "arr.0.b"), 0);
    EXPECT_EQ(LazyJSON::getIntegerByPath(root, "s.b"), 0);
    EXPECT_EQ(LazyJSON::getIntegerByPath(root, "a.b.c"), 0);
    EXPECT_EQ(LazyJSON::getIntegerByPath(root, "x.y"), 0);  // a key holding a full stop is out of reach
    // The empty path gives one empty segment, which matches no key here. "." gives no segments at
    // all, so the lookup stays at the root and succeeds if the root has the requested type.
    EXPECT_EQ(LazyJSON::getJsonByPath(root, "", LazyJSON::TYPE_OBJECT), nullptr);
    EXPECT_EQ(LazyJSON::getObjectByPath(root, "."), root);
    EXPECT_EQ(LazyJSON::getArrayByPath(root, "."), nullptr);

    // A flag reused across lookups reflects the last one only.
    bool missing = false;
    LazyJSON::getIntegerByPath(root, "nope", &missing);
    EXPECT_TRUE(missing);
    LazyJSON::getIntegerByPath(root, "a.b", &missing);
    EXPECT_FALSE(missing);
}

TEST(JSONEncoder, writesValuesByKind)
{
    struct Case { Value value; const char* text; };
    const Case cases[] = {
        {Value(), "null"},
        {Value(-12), "-12"},
        {Value(true), "1"},
        {Value(false), "0"},
        {Value(3.0), "3"},
        {Value(0.25), "0.25"},
        {Value(1234567.0), "1.23457e+06"},
        {Value(0.00001), "1e-05"},
        {Value(0.0001), "0.0001"},
        {Value(123456.0), "123456"},
        {Value(1.5f), "1.5"},
        {Value(0.1f), "0.1"},
        {Value(std::nan("")), "null"},
        {Value("plain"), "\"plain\""},
        {Value("q\"b\\s\x01\n\xE3\x81\x82"), "\"q\\\"b\\\\s\\u0001\\n\xE3\x81\x82\""},
        {Value(Value::List{Value(1), Value(2)}), "[1, 2]"},
        {Value(Value::List{}), "[]"},
        {Value(Value::Map{}), "{}"},
        {Value(Value::List{Value(Value::List{Value("x")}), Value(Value::Map{{"k", Value()}})}), "[[\"x\"], {\"k\":null}]"},
    };
    for (const auto& c : cases) {
        // The value goes in as a one-element vector, which is why the expected text gains a pair
        // of brackets.
        EXPECT_EQ(tovra::JSONEncoder::valueVectorToJSON({c.value}), std::string("[") + c.text + "]");
    }
}

TEST(JSONEncoder, mapEntriesComeInHashOrderAndParseBack)
{
    const Value::Map map{{"a", Value(1)}, {"b", Value("x")}};
    const std::string text = tovra::JSONEncoder::mapToJSON(map);
    // Either order is accepted, so the test doesn't depend on how the map happens to iterate.
    EXPECT_TRUE(text == R"({"a":1, "b":"x"})" || text == R"({"b":"x", "a":1})") << text;

    Value::Map nested{{"list", Value(Value::List{Value(1), Value(2)})},
                      {"inner", Value(Value::Map{{"k\"ey", Value(2.5)}})},
                      {"ids", Value(Value::IntKeyMap{{7, Value("seven")}})}};
    // Parsing the text back checks the content whatever the order of the keys, and proves that the
    // quote inside a key was escaped.
    const auto doc = parse(tovra::JSONEncoder::mapToJSON(nested));
    ASSERT_TRUE(doc);
    const json_t* list = json_object_get(doc.get(), "list");
    ASSERT_EQ(json_array_size(list), 2u);
    EXPECT_EQ(json_integer_value(json_array_get(list, 1)), 2);
    EXPECT_DOUBLE_EQ(json_real_value(json_object_get(json_object_get(doc.get(), "inner"), "k\"ey")), 2.5);
    // JSON keys are strings, so the integer key 7 is looked up as "7".
    EXPECT_STREQ(json_string_value(json_object_get(json_object_get(doc.get(), "ids"), "7")), "seven");
}

TEST(JSONEncoder, plainVectors)
{
    EXPECT_EQ(tovra::JSONEncoder::stringVectorToJSON({"a", "b\"c"}), R"(["a", "b\"c"])");
    EXPECT_EQ(tovra::JSONEncoder::stringVectorToJSON({}), "[]");
    // These lists have a space after each comma, unlike the compact ones RequestListText writes.
    EXPECT_EQ(tovra::JSONEncoder::intVectorToJSON({1, -2, 2147483647}), "[1, -2, 2147483647]");
    EXPECT_EQ(tovra::JSONEncoder::intVectorToJSON({}), "[]");
}

}  // namespace
