// The root's font registry queries and font keys, and XML documents whose
// parse errors name their line and column.

#include "Core/Source/XMLParser/XMLNode.h"
#include "Core/Source/XMLParser/XmlDocument.h"
#include "Tests/Support/Core/WindowlessRoot.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace roottest {
namespace {

using namespace zk;

SFontDescription Face(const char* source, float genSize, float outline) {
    SFontDescription description;
    description.source = source;
    description.genSize = genSize;
    description.outlineSize = outline;
    return description;
}

TEST_F(WindowlessRoot, FontKeys) {
    struct Case {
        const char* source;
        float genSize;
        float outline;
        const char* key;
    };
    const Case cases[] = {{"arial.ttf", 12.0f, 0.0f, "ARIAL_TTF_768"},
                          {"arial.ttf", 12.0f, 1.5f, "ARIAL_TTF_768_O96"},
                          {"a.b.otf", 12.3f, 0.0f, "A_B_OTF_787"},
                          {"x.ttf", 0.0f, -1.0f, "X_TTF_0_O-64"}};
    for (const Case& c : cases) EXPECT_EQ(Root().MakeFontKey(Face(c.source, c.genSize, c.outline)), c.key) << c.key;
}

TEST_F(WindowlessRoot, FontRegistryQueries) {
    EXPECT_TRUE(Root().AddFont("Title", Face("title.ttf", 20, 0)));
    EXPECT_FALSE(Root().AddFont("TITLE", Face("other.ttf", 10, 0)));
    EXPECT_TRUE(Root().AddFont("body", Face("body.ttf", 12, 0)));
    EXPECT_EQ(Root().GetFontNames(), (std::vector<std::string>{"body", "title"}));
    for (uint32_t c = 0x20; c < 0x7F; ++c) EXPECT_TRUE(Root().GetCharacterSet().count(c)) << c;

    SFontDescription out = Face("untouched", 1, 0);
    EXPECT_TRUE(Root().GetFontDescription("TiTlE", out));
    EXPECT_EQ(out.source, "title.ttf");
    out = Face("untouched", 1, 0);
    EXPECT_FALSE(Root().GetFontDescription("missing", out));
    EXPECT_EQ(out.source, "untouched");
    EXPECT_TRUE(Root().UpdateFont("BODY", Face("body2.ttf", 14, 0)));
    EXPECT_FALSE(Root().UpdateFont("missing", Face("x", 1, 0)));
    EXPECT_TRUE(Root().GetFontDescription("body", out));
    EXPECT_EQ(out.source, "body2.ttf");
    EXPECT_FALSE(Root().RemoveFont("missing"));
    EXPECT_TRUE(Root().RemoveFont("Body"));
    EXPECT_EQ(Root().GetFontNames(), (std::vector<std::string>{"title"}));

    Root().SetFontCharacters({"a.ttf", 12, 0}, {'a', 'b'});
    Root().SetFontCharacters({"b.ttf", 12, 1}, {'b', 'c'});
    std::unordered_set<uint32_t> characters = {'z'};
    EXPECT_FALSE(Root().GetFontCharacters("a.ttf", 12, 1, characters));
    EXPECT_EQ(characters.size(), 1u);
    EXPECT_TRUE(Root().GetFontCharacters("a.ttf", 12, 0, characters));
    EXPECT_TRUE(Root().GetFontCharacters("b.ttf", 12, 1, characters));
    EXPECT_EQ(characters, (std::unordered_set<uint32_t>{'z', 'a', 'b', 'c'}));
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(XmlDocument, ParseErrorsOfRealFilesNameLineAndColumn) {
    ZarnelTest::TempFolder folder;
    ASSERT_TRUE(folder.Made());
    struct Case {
        const char* name;
        const char* bytes;
        const char* error;
    };
    const Case cases[] = {
        {"lf.xml", "<root>\n  <a x=\"1\">\n  <b y=2/>\n</root>\n", "Line 3, Column 6"},
        {"crlf.xml", "<root>\r\n  <a/>\r\n  <b y=2/>\r\n</root>", "Line 3, Column 6"},
        {"cr.xml", "<root>\r  <a/>\r  <b y=2/>\r</root>", "Line 3, Column 6"},
        {"good.xml", "<root><a x=\"1\"/></root>", ""},
    };
    for (const Case& c : cases) {
        const std::string path = folder.Root() + "/" + c.name;
        std::ofstream(path, std::ios::binary) << c.bytes;
        const std::string bytes = ReadFile(path);
        SXmlDocument document;
        const bool parsed = ParseXmlDocument(bytes.data(), bytes.size(), document);
        EXPECT_EQ(parsed, std::string(c.error).empty()) << c.name;
        EXPECT_EQ(document.error, c.error) << c.name;
        EXPECT_EQ(bool(document.root), parsed) << c.name;
    }
}

}  // namespace
}  // namespace roottest
