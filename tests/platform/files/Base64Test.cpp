// Base64 of RFC 4648 with a strict decoder.
#include <gtest/gtest.h>

#include "platform/files/Base64.h"

TEST(Base64, EncodesTheRfcVectorsAndRoundTripsAllBytes) {
    // Lengths 0 to 6 cover every remainder modulo 3, hence no, two and one padding characters.
    const std::pair<const char*, const char*> vectors[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},
                                                           {"foo", "Zm9v"},  {"foob", "Zm9vYg=="},  {"fooba", "Zm9vYmE="},
                                                           {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(engine::base64Encode(plain), encoded);
        EXPECT_EQ(engine::base64Decode(encoded), std::optional<std::string>(plain));
    }
    std::string all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
    EXPECT_EQ(engine::base64Decode(engine::base64Encode(all)), std::optional<std::string>(all));
    // The bits 111110 111111 1111 give 62, 63 and, filled up with zeros, 60: the characters +, /
    // and 8.
    EXPECT_EQ(engine::base64Encode("\xfb\xff").substr(0, 3), "+/8");
}

TEST(Base64, RejectsBadCharactersLengthsAndPadding) {
    // Zh== and Zm9= have valid characters and length, but their unused low bits are not zero, so a
    // second spelling of the same bytes is refused.
    for (const char* bad : {"Zg", "Zg=", "Zg===", "Z===", "Zm9v\n", "Zm 9v", "Zm9-", "Zm9_", "Zg==Zg==", "=Zg=",
                            "Zh==", "Zm9=", "Zm8=Zm8=", "====", "Zm9v====", "Zm=v", "Zm9vZ=8="}) {
        EXPECT_EQ(engine::base64Decode(bad), std::nullopt) << bad;
    }
}
