// Base64 decoding of the private copy.
#include "Tests/ZarnelKernel/Compression/TestSupport.h"

#include "ZarnelKernel/Source/IO/Compression/Base64.h"

using namespace zkprv;
using namespace testsupport;

namespace {
const char* const kCharacterError = "Non-Valid Character in Base 64!";
const char* const kPaddingError = "Invalid Padding in Base 64!";
}  // namespace

TEST(Base64Decode, DecodesAndRejectsAsTabled) {
    struct Case {
        const char* text;
        Bytes bytes;
        const char* error;  // null: no error line
    };
    const Case cases[] = {
        {"QQ==", {0x41}, nullptr},
        {"QUI=", {0x41, 0x42}, nullptr},
        {"QUJD", {0x41, 0x42, 0x43}, nullptr},
        {"QUJDRA==", {0x41, 0x42, 0x43, 0x44}, nullptr},
        {"+/+/", {0xFB, 0xFF, 0xBF}, nullptr},
        {"AAAA", {0, 0, 0}, nullptr},
        {"", {}, nullptr},
        {"Q=DD", {}, kPaddingError},  // padding in the middle of a group
        {"QQ==QUJD", {}, kPaddingError},
        {"====", {}, kPaddingError},
        {"QU D", {}, kCharacterError},  // white space is no Base64 character
        {"QUJD\n", {}, kCharacterError},
        {"QU-D", {}, kCharacterError},
        // Too short or ragged: the padding would be looked for outside the text.
        {"Q", {}, kCharacterError},
        {"=", {}, kCharacterError},
        {"QUJ", {}, kCharacterError},
        {"QUJDR", {}, kCharacterError},
    };
    for (const Case& c : cases) {
        ZK_NS::TestSupport::LogCapture log;
        EXPECT_EQ(Base64Decode(c.text), c.bytes) << c.text;
        const auto entries = ErrorLines(log);
        if (!c.error) {
            EXPECT_TRUE(entries.empty()) << c.text;
            continue;
        }
        ASSERT_EQ(entries.size(), 1u) << c.text;
        EXPECT_EQ(entries[0], std::string("Base64Decode: ") + c.error) << c.text;
    }
}

TEST(Base64Decode, InputIsNeverReadPastItsEnd) {
    // Heap copies of exactly the text's length: ASan reports any over-read.
    for (const char* text : {"Q", "QQ", "QQ=", "Q=", "=="}) {
        const std::string_view view(text);
        auto exact = std::make_unique<char[]>(view.size());
        std::copy(view.begin(), view.end(), exact.get());
        EXPECT_TRUE(Base64Decode(std::string_view(exact.get(), view.size())).empty()) << text;
    }
}

TEST(Base64DecodeToString, GivesTheBytesAsAString) {
    EXPECT_EQ(Base64DecodeToString("aGVsbG8gd29ybGQ="), "hello world");
    EXPECT_EQ(Base64DecodeToString("AEEA"), std::string("\0A\0", 3));
    EXPECT_EQ(Base64DecodeToString("a b="), "");
}
