/*
 * Builds request parameters with the typed creators and checks the JSON object that buildBody
 * makes of them. Each entry is a name with a type code and a text, and the text is only
 * interpreted when the body is built. That is why unusable entries can sit in the map and are left
 * out at that point.
 */
#include "Classes/Util/RequestParam.h"
#include "tests/support/JsonHelpers.h"

#include <gtest/gtest.h>

namespace {

using tovra::RequestParam;
using tovra::RequestParamMap;

using testsupport::dumpJson;

TEST(RequestParam, creatorsMakeTypedTextEntries)
{
    // Code 1 marks an integer, 2 a string and 3 JSON text, which the two array creators share. A
    // string is stored unescaped.
    EXPECT_EQ(RequestParam::createInt("n", -42), (tovra::RequestParamEntry{"n", {1, "-42"}}));
    EXPECT_EQ(RequestParam::createString("s", "a\"b"), (tovra::RequestParamEntry{"s", {2, "a\"b"}}));
    EXPECT_EQ(RequestParam::createJSON("j", "{\"k\":1}"), (tovra::RequestParamEntry{"j", {3, "{\"k\":1}"}}));
    EXPECT_EQ(RequestParam::createIntArray("ids", {3, -1}), (tovra::RequestParamEntry{"ids", {3, "[3, -1]"}}));
    EXPECT_EQ(RequestParam::createStringArray("names", {"x", "y"}),
              (tovra::RequestParamEntry{"names", {3, "[\"x\", \"y\"]"}}));
}

TEST(RequestParam, bodyHoldsOneMemberPerUsableEntry)
{
    RequestParamMap params;
    params.emplace(RequestParam::createInt("level", 5));
    params.emplace(RequestParam::createInt("level", 9));  // the first value of a name wins
    params.emplace(RequestParam::createString("name", "hero"));
    params.emplace(RequestParam::createIntArray("empty", {}));
    params.emplace(RequestParam::createStringArray("tags", {"a", "b"}));
    params.emplace(RequestParam::createJSON("obj", R"({"k":[1,2]})"));
    params.emplace(RequestParam::createJSON("bare", "17"));
    params.emplace(RequestParam::createJSON("broken", "{\"k\":"));
    // Made by hand, because createInt takes a number and could not produce such text.
    params.emplace("digits", std::make_pair(1, std::string("12ab")));
    params.emplace("letters", std::make_pair(1, std::string("ab")));
    params.emplace("wide", std::make_pair(1, std::string("3000000000")));  // beyond the int range: kept
    params.emplace("unknown", std::make_pair(9, std::string("x")));
    params.emplace("badutf8", std::make_pair(2, std::string("\xFF")));

    // "bare", "broken", "unknown" and "badutf8" are dropped without harming the rest: a lone 17 is
    // neither object nor array, and the others have cut-off JSON, an unhandled code and invalid
    // UTF-8. Integer text is read up to its first non-digit, so "12ab" gives 12 and "ab" gives 0.
    EXPECT_EQ(dumpJson(RequestParam::buildBody(&params)),
              R"({"digits":12,"empty":[],"letters":0,"level":5,"name":"hero","obj":{"k":[1,2]},"tags":["a","b"],)"
              R"("wide":3000000000})");
}

TEST(RequestParam, noParametersGiveAnEmptyObject)
{
    const RequestParamMap empty;
    EXPECT_EQ(dumpJson(RequestParam::buildBody(nullptr)), "{}");
    EXPECT_EQ(dumpJson(RequestParam::buildBody(&empty)), "{}");
}

}  // namespace
