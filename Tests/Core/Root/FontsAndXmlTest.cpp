// The root's font registry queries and font keys, and XML documents whose
// parse errors name their line and column.

#include "Core/Source/XMLParser/XMLNode.h"
#include "Core/Source/XMLParser/XmlDocument.h"
#include "Tests/Support/Core/WindowlessRoot.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempFolder.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"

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

// Malformed documents, written as files, fail with the place of the fault
// through every entry that reads XML: the document parser (with its "Line,
// Column" text, a CR LF pair ending one line) and the root's node loader;
// the pull parser logs the same place. Nothing half-built is handed out.
TEST_F(WindowlessRoot, MalformedDocumentsFailWithThePlaceOfTheFault) {
    ZarnelTest::TempFolder folder;
    ASSERT_TRUE(folder.Made());
    struct Case {
        const char* kind;
        const char* bytes;
        const char* error;  // empty: well-formed
    };
    const Case cases[] = {
        {"well-formed", "<a>\n<b x=\"1\">t</b>\n<c/>\n</a>\n", ""},
        {"well-formed", "<?xml version=\"1.0\"?>\r\n<a>\r\n<b></b >\r\n</a>\r\n", ""},
        {"well-formed", "<a/>\n<b/>", ""},
        {"unclosed", "<a>\n\n<b", "Line 3, Column 3"},
        {"unclosed", "<a>\r\n\r\n<b", "Line 3, Column 3"},
        {"unclosed", "<a>\n<b/>\n", "Line 3, Column 1"},
        {"unclosed", "<a>\r\n<b/>\r\n", "Line 3, Column 1"},
        {"unclosed", "<a>\r<b>t</b>\r", "Line 3, Column 1"},
        {"wrongly nested", "<a>\n<b></a>", "Line 2, Column 4"},
        {"wrongly nested", "<a>\r\n<b></a>", "Line 2, Column 4"},
        {"wrongly nested", "<a>\r\n<b>t</c>\r\n</a>", "Line 2, Column 5"},
        {"wrongly nested", "<a/>\n</a>", "Line 2, Column 1"},
        {"wrongly nested", "<a/>\r\n</a>", "Line 2, Column 1"},
        {"truncated", "<a>\n<b x=\"1", "Line 2, Column 8"},
        {"truncated", "<a>\r\n<b>te", "Line 2, Column 6"},
        {"truncated", "<a>\n</a", "Line 2, Column 1"},
        {"truncated", "<a>\r\n</a", "Line 2, Column 1"},
        {"truncated", "<a></a>\r\n<", "Line 2, Column 1"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + ": " + c.bytes);
        const bool good = std::string(c.error).empty();
        const std::string path = folder.Root() + "/case" + std::to_string(index++) + ".xml";
        std::ofstream(path, std::ios::binary) << c.bytes;
        const std::string bytes = ReadFile(path);

        TestSupport::LogCapture log;
        SXmlDocument document;
        EXPECT_EQ(ParseXmlDocument(bytes.data(), bytes.size(), document), good);
        EXPECT_EQ(document.error, c.error);
        EXPECT_EQ(bool(document.root), good) << "nothing half-built";

        auto stream = MemoryStream::Create(bytes.data(), static_cast<uint32_t>(bytes.size()), false, true, "case.xml");
        std::shared_ptr<IXMLNode> node = Root().LoadXMLNode(StreamReader::Create(stream, true));
        EXPECT_EQ(bool(node), good);
        EXPECT_EQ(log.Contains("Error in 'case.xml' XML file around the '"), !good);
    }
}

}  // namespace
}  // namespace roottest
