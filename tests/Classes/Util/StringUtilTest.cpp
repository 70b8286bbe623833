/*
 * Exercises the byte-level text helpers: trimming, splitting, measuring and cutting UTF-8 text,
 * escaping and digests, plus LogUtil's formatting. Widths are counted in units, one for an ASCII
 * character and two for any other. safeSubString takes its limit in full widths of two units,
 * while truncate takes it in single units. lengthByUsingZengaku measures the results of both
 * cutters.
 */
#include "Classes/Util/LogUtil.h"
#include "Classes/Util/StringUtil.h"

#include <gtest/gtest.h>

namespace {

using Pieces = std::vector<std::string>;

// Three-byte characters (U+3042 HIRAGANA A, U+3044 I, U+3046 U) and a four-byte one.
const std::string kA = "\xE3\x81\x82";
const std::string kI = "\xE3\x81\x84";
const std::string kU = "\xE3\x81\x86";
const std::string kEmoji = "\xF0\x9F\x98\x80";

TEST(StringUtil, trimStripsOnlyTheSetAtBothEnds)
{
    EXPECT_EQ(StringUtil::trim(" \t a b \t", " \t"), "a b");
    EXPECT_EQ(StringUtil::trim(" \t \t", " \t"), "");
    EXPECT_EQ(StringUtil::trim("", " "), "");
    EXPECT_EQ(StringUtil::trim("xxabxx", "x"), "ab");
    // An empty set strips nothing.
    EXPECT_EQ(StringUtil::trim("ab", ""), "ab");
}

TEST(StringUtil, splitKeepsEmptyPieces)
{
    EXPECT_EQ(StringUtil::split("a,,b", ','), (Pieces{"a", "", "b"}));
    EXPECT_EQ(StringUtil::split("a,b,", ','), (Pieces{"a", "b", ""}));
    // There is always at least one piece here, even for empty text.
    EXPECT_EQ(StringUtil::split("", ','), (Pieces{""}));
    EXPECT_EQ(StringUtil::split("abc", ','), (Pieces{"abc"}));
    EXPECT_EQ(StringUtil::split("a::b:c::", "::"), (Pieces{"a", "b:c", ""}));
    // The search resumes after the whole separator, so overlapping matches split once.
    EXPECT_EQ(StringUtil::split("a:::b", "::"), (Pieces{"a", ":b"}));
    // An empty separator matches nowhere, so the text stays whole.
    EXPECT_EQ(StringUtil::split("a,b", ""), (Pieces{"a,b"}));
    // A piece that isn't a number becomes 0 and keeps its place, so the result can't tell it from
    // a real 0. Empty text gives {0} for the same reason: it splits into one empty piece.
    EXPECT_EQ(StringUtil::splitToInt("1,x,3", ','), (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(StringUtil::splitToInt("", ','), (std::vector<int>{0}));
    EXPECT_EQ(StringUtil::splitToInt(" 7,-2", ','), (std::vector<int>{7, -2}));
}

TEST(StringUtil, leadingBitsClassifyBytes)
{
    struct Case { unsigned char byte; int bytes; bool lead; };
    // The count is the number of leading one bits: 0xE3 is 11100011 and gives 3, and the
    // continuation byte 0x80 gives 1. isLeadUTF8 is true for each listed byte with its top bit
    // set, continuation bytes included.
    const Case cases[] = {{'a', 0, false}, {0x7F, 0, false}, {0x80, 1, true}, {0xBF, 1, true},
                          {0xC3, 2, true}, {0xE3, 3, true},  {0xF0, 4, true}, {0xFF, 8, true}};
    for (const auto& c : cases) {
        // The cast makes gtest print the byte as a number, not as a character.
        EXPECT_EQ(StringUtil::getUTFTotalBytes(c.byte), c.bytes) << int(c.byte);
        EXPECT_EQ(StringUtil::isLeadUTF8(c.byte), c.lead) << int(c.byte);
    }
}

TEST(StringUtil, displayWidthCountsEveryNonAsciiCharacterAsTwo)
{
    EXPECT_EQ(StringUtil::lengthByUsingZengaku("ab" + kA), 4);
    EXPECT_EQ(StringUtil::lengthByUsingZengaku(""), 0);
    // 2 for the emoji, 1 for "x" and 2 for the two-byte letter: the number of bytes in a character
    // has no influence.
    EXPECT_EQ(StringUtil::lengthByUsingZengaku(kEmoji + "x" + "\xC3\xA9"), 5);
    // A stray continuation byte is one character of width 2.
    EXPECT_EQ(StringUtil::lengthByUsingZengaku("\x80" "a"), 3);
    // A character cut short by the end of the text still counts.
    EXPECT_EQ(StringUtil::lengthByUsingZengaku("a\xE3\x81"), 3);
}

TEST(StringUtil, safeSubStringNeverEndsInsideACharacter)
{
    const std::string three = kA + kI + kU;
    EXPECT_EQ(StringUtil::safeSubString(three, 2), kA + kI);
    // A limit of 1 allows two units. "a" uses one, and the next character would bring the total to
    // three.
    EXPECT_EQ(StringUtil::safeSubString("a" + kA, 1), "a");
    EXPECT_EQ(StringUtil::safeSubString("a" + kA, 0), "");
    EXPECT_EQ(StringUtil::safeSubString("", 5), "");
    EXPECT_EQ(StringUtil::safeSubString(three, 100), three);
    EXPECT_EQ(StringUtil::safeSubString("a\xE3\x81", 5), "a\xE3\x81");

    // Property: over every limit, the cut is a prefix on a character boundary within the width.
    const std::string mixed = "x" + kEmoji + "ab" + kA + "\xC3\xA9" + kU + "z";
    // The text is 12 units wide, so limits 0 to 5 cut it and 6 to 9 return it whole. The loop
    // covers both outcomes.
    for (unsigned int n = 0; n < 10; ++n) {
        const std::string cut = StringUtil::safeSubString(mixed, n);
        ASSERT_EQ(mixed.compare(0, cut.size(), cut), 0);
        EXPECT_LE(StringUtil::lengthByUsingZengaku(cut), static_cast<int>(2 * n));
        if (cut.size() < mixed.size()) {
            // Continuation bytes have the form 10xxxxxx. If the first byte left out were one, the
            // cut would have split a character.
            EXPECT_NE(static_cast<unsigned char>(mixed[cut.size()]) & 0xC0, 0x80) << "cut inside a character at n=" << n;
        }
    }
}

TEST(StringUtil, truncateKeepsTheSuffixWithinTheWidth)
{
    const std::string ten = "abcdefghij";
    // Text exactly as wide as the limit is returned unchanged, without the suffix.
    EXPECT_EQ(StringUtil::truncate(ten, 10, ".."), ten);
    EXPECT_EQ(StringUtil::truncate(ten, 9, ".."), "abcdef..");  // budget (9 - 2) / 2 = 3 full widths = 6 units
    // With no suffix the budget is 9 / 2 = 4 full widths, or 8 units, so the ninth unit goes
    // unused.
    EXPECT_EQ(StringUtil::truncate(ten, 9, ""), "abcdefgh");
    // An odd budget leaves one unit unspent: n = 11, suffix width 3 keeps width 8 at most.
    const std::string wide = kA + kI + kU + kA + kI + kU;
    EXPECT_EQ(StringUtil::truncate(wide, 11, "..."), kA + kI + kU + kA + "...");
    // The budget is (6 - 2) / 2 = 2 full widths, or 4 units. "a" and one wide character take 3,
    // and another would make 5.
    EXPECT_EQ(StringUtil::truncate("a" + wide, 6, ".."), "a" + kA + "..");
    // When the suffix alone is wider than the limit, it is returned whole, so the result is wider
    // than asked for.
    EXPECT_EQ(StringUtil::truncate(ten, 1, "..."), "...");

    // Over every limit, the kept part is a prefix cut on a character boundary, and the whole
    // stays within the limit.
    const std::string mixed = kEmoji + "ab" + kA + "\xC3\xA9" + kU + "xyz" + kI;
    // The text is 15 units wide, so limits 4 to 14 cut it and 15 to 19 leave it alone.
    for (int n = 4; n < 20; ++n) {
        const std::string cut = StringUtil::truncate(mixed, n, "..");
        if (cut == mixed) {
            EXPECT_LE(StringUtil::lengthByUsingZengaku(mixed), n);
            continue;
        }
        ASSERT_GE(cut.size(), 2u);
        // Removes the two bytes of the ".." suffix to get back the part kept from the input.
        const std::string kept = cut.substr(0, cut.size() - 2);
        ASSERT_EQ(mixed.compare(0, kept.size(), kept), 0) << n;
        EXPECT_NE(static_cast<unsigned char>(mixed[kept.size()]) & 0xC0, 0x80) << "cut inside a character at n=" << n;
        EXPECT_LE(StringUtil::lengthByUsingZengaku(cut), n);
    }
}

TEST(StringUtil, escapeRewrites)
{
    EXPECT_EQ(StringUtil::replaceEscapedLinebreak("a\\nb\\n\\n"), "a\nb\n\n");
    // The input is two backslashes and an n. The first backslash stays, and the second pairs with
    // the n to become a line feed.
    EXPECT_EQ(StringUtil::replaceEscapedLinebreak("\\\\n"), "\\\n");
    EXPECT_EQ(StringUtil::replaceEscapedLinebreak("no break \\t"), "no break \\t");
    // Adjacent quotes are each escaped separately.
    EXPECT_EQ(StringUtil::escapeJSON("say \"\"hi\" \\ end"), "say \\\"\\\"hi\\\" \\ end");
    EXPECT_EQ(StringUtil::escapeJSON(""), "");
}

TEST(StringUtil, digestMatchesTheMd5TestSuite)
{
    struct Case { const char* text; const char* md5; };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    // The digest comes back as 32 lowercase hexadecimal digits.
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtil::digest(c.text), c.md5) << '"' << c.text << '"';
    }
    // Bytes after a NUL take part in the digest.
    EXPECT_NE(StringUtil::digest(std::string("a\0b", 3)), StringUtil::digest("a"));
}

TEST(LogUtil, createStringFormatsAndCutsAtTheBuffer)
{
    EXPECT_EQ(tovra::LogUtil::createString("%s=%d (%.2f)", "hp", -5, 1.5), "hp=-5 (1.50)");
    EXPECT_EQ(tovra::LogUtil::createString("%s", ""), "");
    // Must be at least kBufferSize long, or nothing is cut. If that constant grows past 200000,
    // this length has to grow too.
    const std::string huge(200000, 'x');
    const std::string cut = tovra::LogUtil::createString("%s", huge.c_str());
    // One byte of the buffer goes to the terminating NUL.
    EXPECT_EQ(cut.size(), tovra::LogUtil::kBufferSize - 1);
    EXPECT_EQ(cut, huge.substr(0, tovra::LogUtil::kBufferSize - 1));
}

}  // namespace
