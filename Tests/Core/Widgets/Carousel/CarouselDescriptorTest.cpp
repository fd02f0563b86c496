// The carousel's element and images descriptors: the salted checksum over
// the kernel SHA-1, the exact messages of bad documents, "maxVisible",
// markets, locale fallback, tags, dropped elements and the caps on size and
// nesting that hold before the JSON reader runs.

#include "Core/Source/Widgets/Rotor2Descriptor.h"

#include "Core/Source/JSON/PicoJson.h"
#include "Tests/Support/LogCapture.h"
#include "ZarnelKernel/Source/Utilities/Sha1.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using zk::TestSupport::LogCapture;

const std::string kCarouselTestSalt = "{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}";
const char* const kCarouselPath = "/Menu/Carousel";

std::string CarouselSha1Hex(const std::string& bytes) {
    zk::Sha1 digest;
    digest.Update(bytes.data(), bytes.size());
    digest.Final();
    return digest.HexDigest();
}

// The compact form picojson writes: members by key, no blanks, and "/"
// escaped as "\/".
const std::string kCarouselCompactContent =
    R"({"elements":[{"id":"a","link":"https:\/\/example.org\/a","locale":{"en":{"subtitle":"Sa","title":"Ta"}}}],"maxVisible":1})";
const std::string kCarouselSpacedContent =
    R"({ "maxVisible" : 1, "elements" : [ { "locale" : { "en" : { "title" : "Ta", "subtitle" : "Sa" } },
        "link" : "https://example.org/a", "id" : "a" } ] })";

std::string CarouselDocument(const std::string& content, const std::string& checksum) {
    return "{\"checksum\":\"" + checksum + "\",\"content\":" + content + "}";
}

zk::SRotor2ParseContext CarouselContext(const std::string& language = "en") {
    zk::SRotor2ParseContext context;
    context.path = kCarouselPath;
    context.language = language;
    context.salt = kCarouselTestSalt;
    return context;
}

TEST(CarouselDescriptorTest, KernelSha1KnownVectorsThenSaltedChecksumOfCompactContent) {
    EXPECT_EQ(CarouselSha1Hex("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    EXPECT_EQ(CarouselSha1Hex(""), "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
    picojson::value content;
    ASSERT_TRUE(picojson::parse(content, kCarouselSpacedContent).empty());
    EXPECT_EQ(zk::ComputeRotor2Checksum(content, kCarouselTestSalt),
              CarouselSha1Hex(kCarouselCompactContent + kCarouselTestSalt));
}

TEST(CarouselDescriptorTest, ReformattedContentValidatesLowerCaseAndMissingSaltFail) {
    const std::string checksum = CarouselSha1Hex(kCarouselCompactContent + kCarouselTestSalt);
    LogCapture log;
    EXPECT_TRUE(zk::ValidateRotor2Descriptor(CarouselDocument(kCarouselSpacedContent, checksum), kCarouselTestSalt,
                                             kCarouselPath));
    EXPECT_TRUE(log.Empty());
    std::string lower = checksum;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string incorrect = "CRotor2::ParseSourceElements: Incorrect checksum in JSON! /Menu/Carousel";
    EXPECT_FALSE(zk::ValidateRotor2Descriptor(CarouselDocument(kCarouselSpacedContent, lower), kCarouselTestSalt,
                                              kCarouselPath));
    EXPECT_EQ(log.Count(incorrect), 1u);
    // No salt set: no outside document is accepted, however it is signed.
    EXPECT_FALSE(zk::ValidateRotor2Descriptor(CarouselDocument(kCarouselSpacedContent, checksum), "", kCarouselPath));
    EXPECT_EQ(log.Count(incorrect), 2u);
    zk::SRotor2ParseResult result;
    zk::SRotor2ParseContext unsalted = CarouselContext();
    unsalted.salt.clear();
    EXPECT_FALSE(
        zk::ParseRotor2Descriptor(CarouselDocument(kCarouselCompactContent, checksum), true, unsalted, result));
    // The same document read as the shipped default needs no checksum.
    EXPECT_TRUE(
        zk::ParseRotor2Descriptor(CarouselDocument(kCarouselCompactContent, checksum), false, unsalted, result));
    ASSERT_EQ(result.records.size(), 1u);
    EXPECT_EQ(result.records[0].title, "Ta");
    EXPECT_EQ(result.records[0].link, "https://example.org/a");
}

struct SCarouselBadDocument {
    const char* text;
    bool remote;
    const char* error;
};

TEST(CarouselDescriptorTest, BadDocumentsGiveTheirExactErrors) {
    const SCarouselBadDocument cases[] = {
        {"not json", false,
         "CRotor2::ParseSourceElements: Unable to parse JSON! Error: syntax error at line 1 near: ot json "
         "/Menu/Carousel"},
        {"[1,2]", false, "CRotor2::ParseSourceElements: Unable to parse JSON! Error:  /Menu/Carousel"},
        {"[1e999]", false,
         "CRotor2::ParseSourceElements: Unable to parse JSON! Error: number out of range /Menu/Carousel"},
        {R"({"a":1})", false, "CRotor2::ParseSourceElements: Unable to find 'content' in JSON! /Menu/Carousel"},
        {R"({"content":{}})", true, "CRotor2::ParseSourceElements: Unable to find 'checksum' in JSON! /Menu/Carousel"},
        {R"({"content":[]})", false,
         "CRotor2::ParseSourceElements: Wrong format of 'content' node! Should be object! /Menu/Carousel"},
        {R"({"content":{}})", false,
         "CRotor2::ParseSourceElements: Unable to find 'content.elements' in JSON! /Menu/Carousel"},
        {R"({"content":{"elements":{}}})", false,
         "CRotor2::ParseSourceElements: Wrong format of 'content.elements' node! Should be array! /Menu/Carousel"},
        {R"({"checksum":5,"content":{"elements":[]}})", true,
         "CRotor2::ParseSourceElements: Incorrect checksum in JSON! /Menu/Carousel"},
    };
    for (const SCarouselBadDocument& bad : cases) {
        SCOPED_TRACE(bad.text);
        LogCapture log;
        zk::SRotor2ParseResult result;
        result.visibleCount = 9;
        EXPECT_FALSE(zk::ParseRotor2Descriptor(bad.text, bad.remote, CarouselContext(), result));
        EXPECT_EQ(result.visibleCount, 0u);
        ASSERT_EQ(log.Messages('e').size(), 1u);
        EXPECT_EQ(log.Messages('e')[0], bad.error);
        EXPECT_EQ(log.Entries()[0].function, "zk::CRotor2::ParseSourceElements");
    }
}

TEST(CarouselDescriptorTest, OversizedAndDeeplyNestedTextsAreRefusedBeforeParsing) {
    LogCapture log;
    zk::SRotor2ParseResult result;
    const std::string deep = std::string(65, '[') + std::string(65, ']');
    EXPECT_FALSE(zk::ParseRotor2Descriptor(deep, false, CarouselContext(), result));
    EXPECT_TRUE(log.Has('w', "Descriptor of /Menu/Carousel nests deeper than 64 levels: refused"));
    // Brackets inside strings are text, not nesting.
    const std::string quoted = R"({"content":{"elements":[{"id":")" + std::string(200, '[') + R"("}]}})";
    EXPECT_TRUE(zk::ParseRotor2Descriptor(quoted, false, CarouselContext(), result));
    const std::string huge(zk::kRotor2MaxDescriptorBytes + 1, ' ');
    EXPECT_FALSE(zk::ParseRotor2Descriptor(huge, false, CarouselContext(), result));
    EXPECT_TRUE(log.Has('w', "Descriptor of /Menu/Carousel is 4194305 bytes long, more than 4194304: refused"));
    EXPECT_TRUE(log.Messages('e').empty());
}

struct SCarouselMaxVisible {
    const char* value;
    unsigned expected;
};

TEST(CarouselDescriptorTest, MaxVisibleRoundsAndClampsToTheKeptRecords) {
    const SCarouselMaxVisible cases[] = {{"2.5", 3}, {"-3", 0}, {"10", 4}, {"2.49", 2}, {"1e30", 4}};
    for (const SCarouselMaxVisible& row : cases) {
        SCOPED_TRACE(row.value);
        const std::string text = std::string(R"({"content":{"maxVisible":)") + row.value +
                                 R"(,"elements":[{"id":"a"},{"id":"b"},{"id":"c"},{"id":"d"}]}})";
        zk::SRotor2ParseResult result;
        ASSERT_TRUE(zk::ParseRotor2Descriptor(text, false, CarouselContext(), result));
        EXPECT_EQ(result.records.size(), 4u);
        EXPECT_EQ(result.visibleCount, row.expected);
    }
    LogCapture log;
    zk::SRotor2ParseResult result;
    ASSERT_TRUE(zk::ParseRotor2Descriptor(R"({"content":{"maxVisible":"3","elements":[{"id":"a"}]}})", false,
                                          CarouselContext(), result));
    EXPECT_EQ(result.visibleCount, 0u);
    EXPECT_TRUE(log.Has('w',
                        "CRotor2::ParseSourceElements: Wrong format of 'content.maxVisible' node! Should be "
                        "number! /Menu/Carousel"));
    ASSERT_TRUE(
        zk::ParseRotor2Descriptor(R"({"content":{"elements":[{"id":"a"}]}})", false, CarouselContext(), result));
    EXPECT_EQ(result.visibleCount, 0u);
}

TEST(CarouselDescriptorTest, WrongTypedKeysWarnAndTheRestOfTheElementIsKept) {
    const std::string text = R"({"content":{"maxVisible":9,"elements":[
        {"id":"a","link":7,"priceDrop":30,"tags":"sale","excludedMarkets":1,"locale":[]},
        {"id":5},
        {"id":"c","tags":["sale",5,"new"],"priceDrop":"30"}]}})";
    LogCapture log;
    zk::SRotor2ParseResult result;
    ASSERT_TRUE(zk::ParseRotor2Descriptor(text, false, CarouselContext(), result));
    const std::vector<std::string> expected = {
        "CRotor2::ParseSourceElements: \"link\" field in element #0 isn't string! Skipping! /Menu/Carousel",
        "CRotor2::ParseSourceElements: \"priceDrop\" field in element #0 isn't string! Skipping! /Menu/Carousel",
        "CRotor2::ParseSourceElements: \"tags\" field in element #0 isn't array! Skipping! /Menu/Carousel",
        "CRotor2::ParseSourceElements: \"excludedMarkets\" field in element #0 isn't array! Skipping! /Menu/Carousel",
        "CRotor2::ParseSourceElements: \"locale\" field in element #0 isn't object! Skipping! /Menu/Carousel",
        "CRotor2::ParseSourceElements: \"id\" field in element #1 isn't string! Skipping! /Menu/Carousel",
    };
    EXPECT_EQ(log.Messages('w'), expected);
    ASSERT_EQ(result.records.size(), 2u);
    EXPECT_EQ(result.records[0].id, "a");
    EXPECT_TRUE(result.records[0].link.empty());
    EXPECT_EQ(result.records[1].tags, (std::vector<std::string>{"sale", "new"}));
    EXPECT_EQ(result.records[1].priceDrop, "30");
    EXPECT_EQ(result.visibleCount, 2u);
}

TEST(CarouselDescriptorTest, ExcludedMarketsFollowTheLanguageAndMissingPicturesDrop) {
    const std::string text = R"({"content":{"elements":[{"id":"a","excludedMarkets":["de","fr"]},{"id":"b"}]}})";
    zk::SRotor2ParseResult result;
    ASSERT_TRUE(zk::ParseRotor2Descriptor(text, false, CarouselContext("de"), result));
    ASSERT_EQ(result.records.size(), 1u);
    EXPECT_EQ(result.records[0].id, "b");
    ASSERT_TRUE(zk::ParseRotor2Descriptor(text, false, CarouselContext("en"), result));
    EXPECT_EQ(result.records.size(), 2u);
    zk::SRotor2ParseContext context = CarouselContext("en");
    context.pictureExists = [](const zk::SRotor2ElementRecord& record) { return record.id == "a"; };
    ASSERT_TRUE(zk::ParseRotor2Descriptor(text, false, context, result));
    ASSERT_EQ(result.records.size(), 1u);
    EXPECT_EQ(result.records[0].id, "a");
}

TEST(CarouselDescriptorTest, LocaleFallsBackToEnglishWithTheWarningNamingTheLanguage) {
    const std::string text =
        R"({"content":{"elements":[{"id":"a","locale":{"en":{"title":"Hello","subtitle":"World"},
                                                        "de":{"title":"Hallo","subtitle":"Welt"}}}]}})";
    LogCapture log;
    zk::SRotor2ParseResult result;
    ASSERT_TRUE(zk::ParseRotor2Descriptor(text, false, CarouselContext("fr"), result));
    EXPECT_EQ(log.Messages('w'), std::vector<std::string>{"CRotor2::ParseSourceElements: Font for title or subtitle "
                                                          "cannot show all character for locale fr! Falling back!"});
    ASSERT_EQ(result.records.size(), 1u);
    EXPECT_EQ(result.records[0].title, "Hello");
    log.Clear();
    ASSERT_TRUE(zk::ParseRotor2Descriptor(text, false, CarouselContext("de"), result));
    EXPECT_TRUE(log.Empty());
    EXPECT_EQ(result.records[0].subtitle, "Welt");
    // A font that cannot draw the German text: English is used instead.
    zk::SRotor2ParseContext context = CarouselContext("de");
    context.titleFontCovers = [](const std::string& shown) { return shown.find("Hallo") == std::string::npos; };
    ASSERT_TRUE(zk::ParseRotor2Descriptor(text, false, context, result));
    EXPECT_EQ(result.records[0].title, "Hello");
    EXPECT_TRUE(log.Has('w',
                        "CRotor2::ParseSourceElements: Font for title or subtitle cannot show all character "
                        "for locale de! Falling back!"));
}

TEST(CarouselDescriptorTest, ImagesDescriptorFillsTheMapAndReportsItsErrors) {
    std::map<std::string, std::string> pictures{{"old", "old.png"}};
    LogCapture log;
    ASSERT_TRUE(zk::ParseRotor2ImagesDescriptor(
        R"({"content":{"images":[{"id":"a","filename":"a.png"},{"id":3,"filename":"x.png"},{"id":"a","filename":"a2.png"}]}})",
        kCarouselPath, pictures));
    EXPECT_EQ(pictures, (std::map<std::string, std::string>{{"a", "a2.png"}, {"old", "old.png"}}));
    EXPECT_EQ(log.Messages('w'), std::vector<std::string>{"CRotor2::PrepareImages: \"id\" field in element #1 isn't "
                                                          "string! Skipping! /Menu/Carousel"});
    const std::pair<const char*, const char*> cases[] = {
        {"{", "CRotor2::PrepareImages: Unable to parse JSON! Error: syntax error at line 1 near:  /Menu/Carousel"},
        {"{}", "CRotor2::PrepareImages: Unable to find 'content' in JSON! /Menu/Carousel"},
        {R"({"content":[]})", "CRotor2::PrepareImages: Unable to find 'images' in JSON! /Menu/Carousel"},
        {R"({"content":{"images":{}}})",
         "CRotor2::ParseSourceElements: Wrong format of 'images' node! Should be array! /Menu/Carousel"},
    };
    for (const auto& [text, error] : cases) {
        log.Clear();
        EXPECT_FALSE(zk::ParseRotor2ImagesDescriptor(text, kCarouselPath, pictures));
        EXPECT_EQ(log.Messages('e'), std::vector<std::string>{error});
    }
}

}  // namespace
