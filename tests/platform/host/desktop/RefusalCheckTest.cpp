// The host's refusal check: the list of the refusals a host run may meet, read with a reason on
// every line, and the error lists of one run against it; the planted run fault covers only the
// action it names, and any refusal not on the list fails the run naming its action and code.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/host/desktop/RefusalCheck.h"
#include "tests/support/TempDir.h"

using platform::host::RefusalCheck;
using testsupport::TempDir;

namespace {

std::string listFile(const TempDir& dir, const std::string& text) {
    const std::string path = dir.file("expected.txt");
    FILE* f = std::fopen(path.c_str(), "w");
    if (f) {
        std::fputs(text.c_str(), f);
        std::fclose(f);
    }
    return path;
}

std::string errorList(const std::string& code) {
    return "{\"error_list\":[{\"code\":\"" + code + "\",\"message\":\"refused\"}]}";
}

// The summary lines and the status of one run's refusals.
int summarized(const RefusalCheck& check, std::string& out) {
    testing::internal::CaptureStdout();
    const int status = check.summarize();
    std::fflush(stdout);
    out = testing::internal::GetCapturedStdout();
    return status;
}

TEST(RefusalCheckTest, EveryLineOfTheListNeedsAnActionACodeAndItsReason) {
    TempDir dir;
    for (const char* bad : {"dungeon/start 9002\n", "dungeon/start | no code\n", "dungeon/start 9002 |   \n",
                            "dungeon/start 9002 extra | a word too many\n"}) {
        std::vector<RefusalCheck::Expected> list;
        std::string error;
        EXPECT_FALSE(RefusalCheck::read(listFile(dir, std::string("# comment\n\n") + bad), list, error)) << bad;
        EXPECT_NE(error.find("expected.txt:3: expected \"ACTION CODE | why\""), std::string::npos) << error;
    }
    std::vector<RefusalCheck::Expected> list;
    std::string error;
    ASSERT_TRUE(RefusalCheck::read(listFile(dir, "dungeon/start 9002 | no duel here\n"), list, error)) << error;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].reason, "no duel here");
    EXPECT_FALSE(RefusalCheck::read(dir.file("missing.txt"), list, error));
}

TEST(RefusalCheckTest, ARefusalNotOnTheListFailsTheRunByItsActionAndCode) {
    TempDir dir;
    std::vector<RefusalCheck::Expected> list;
    std::string error;
    ASSERT_TRUE(RefusalCheck::read(listFile(dir, "dungeon/start 9002 | no duel\nrun-fault 9001 | planted\n"), list, error));
    struct Case {
        const char* planted;
        std::vector<std::pair<std::string, std::string>> answers;  // (action, body)
        int status;
        const char* line;
    } cases[] = {
        {"", {{"mail/get", "{\"mail_tabs\":[]}"}}, 0, "  refusals         none\n  refusal check    every refusal"},
        {"", {{"dungeon/start", errorList("9002")}, {"dungeon/start", errorList("9002")}}, 0,
         "  refusals         dungeon/start refused 9002 x2\n  refusal check    every refusal"},
        // The planted error list of the run's fault, on its own action only.
        {"dungeon/end", {{"dungeon/end", errorList("9001")}}, 0, "  refusal check    every refusal"},
        {"dungeon/end", {{"dungeon/next", errorList("9001")}}, 5,
         "  refusal check    FAILED: dungeon/next refused 9001 x1: not among"},
        {"", {{"dungeon/end", errorList("9001")}}, 5, "  refusal check    FAILED: dungeon/end refused 9001 x1: not among"},
        // The listed action with another code, and a home action's refusal.
        {"", {{"dungeon/start", errorList("2101")}, {"mail/read", errorList("20810102")}}, 5,
         "  refusal check    FAILED: dungeon/start refused 2101 x1, mail/read refused 20810102 x1: not among"},
    };
    for (const Case& c : cases) {
        RefusalCheck check(list, c.planted);
        for (const auto& [action, body] : c.answers) check.note(action, body);
        std::string out;
        EXPECT_EQ(summarized(check, out), c.status) << out;
        EXPECT_NE(out.find(c.line), std::string::npos) << out;
    }
}

}  // namespace
