// The hand-written JSON list texts of action parameters, byte for byte.
#include <gtest/gtest.h>
#include <jansson.h>

#include <string>
#include <vector>

#include "Classes/Util/RequestListText.h"

namespace tovra {
namespace {

// The comparison is on raw text, so a space after a comma would already fail. quoted() puts quotes
// around integers too, turning {12, -3} into ["12","-3"], while plain() leaves them bare and keeps
// the given order. one() quotes a string and leaves an int bare.
TEST(RequestListText, WritesTheExactForms) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {RequestListText::quoted(std::vector<std::string>{"12", "45"}), R"(["12","45"])"},
        {RequestListText::quoted(std::vector<std::string>{"a1", "b2"}), R"(["a1","b2"])"},
        {RequestListText::quoted(std::vector<int>{12, -3}), R"(["12","-3"])"},
        {RequestListText::plain({3, 1, 2}), "[3,1,2]"},
        {RequestListText::plain({5, 7}), "[5,7]"},
        {RequestListText::one(std::string("77")), R"(["77"])"},
        {RequestListText::one(30), "[30]"},
        {RequestListText::quoted(std::vector<std::string>{}), "[]"},
        {RequestListText::quoted(std::vector<int>{}), "[]"},
        {RequestListText::plain({}), "[]"},
        {RequestListText::one(std::string("")), R"([""])"},
        // Multi-byte text passes through unchanged.
        {RequestListText::one(std::string("\xe5\xa1\x94")), "[\"\xe5\xa1\x94\"]"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(RequestListText, AnIdWithQuotesStaysOneElement) {
    // Without escaping, the first id would close its string early and read as two elements.
    const std::vector<std::string> ids = {"a\",\"b", "c\\", "line\nbreak"};
    const std::string text = RequestListText::quoted(ids);
    EXPECT_EQ(text, R"(["a\",\"b","c\\","line\u000abreak"])");
    json_t* parsed = json_loads(text.c_str(), 0, nullptr);
    // json_is_array is false for a null pointer as well, so this also catches text that failed to
    // parse.
    ASSERT_TRUE(json_is_array(parsed));
    ASSERT_EQ(json_array_size(parsed), 3u);
    for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(json_string_value(json_array_get(parsed, i)), ids[i]);
    json_decref(parsed);
}

}  // namespace
}  // namespace tovra
