// The walking reader over real parsers: expecting, seeking and skipping
// whole subtrees.

#include "Core/Source/XMLParser/XMLSaxReader.h"
#include "Tests/Core/XMLParser/XmlTestSupport.h"

#include <gtest/gtest.h>

namespace xmltest {
namespace {

std::shared_ptr<zk::CXMLSaxParser> ParserOf(const std::string& xml) {
    auto parser = std::make_shared<zk::CXMLSaxParser>();
    if (!parser->Open(ReaderOf(xml), 0)) return nullptr;
    return parser;
}

// The current element as the event token of the parser tests.
std::string Current(const zk::CXMLSaxReader& reader) {
    if (reader.IsFinished()) return "FINISHED";
    switch (reader.GetType()) {
        case zk::EXMLElement::START:
            return "S(" + std::string(reader.GetName()) + ")";
        case zk::EXMLElement::END:
            return "E(" + std::string(reader.GetName()) + ")";
        case zk::EXMLElement::TEXT:
            return "T(" + std::string(reader.GetText()) + ")";
        default:
            return "NONE";
    }
}

const char kDocument[] =
    "<root>"
    "<skip><x><y/><y/></x><t>text</t><z a='1'/></skip>"
    "<want id=\"7\"><inner>v</inner></want>"
    "<last/>"
    "</root>";

TEST(XMLSaxReader, AttachNeedsAParserWithAnElement) {
    zk::CXMLSaxReader reader;
    EXPECT_TRUE(reader.IsFinished());
    EXPECT_FALSE(reader.Attach(nullptr));
    EXPECT_TRUE(reader.IsFinished());
    EXPECT_FALSE(reader.Attach(ParserOf("<!-- nothing -->")));
    EXPECT_TRUE(reader.IsFinished());
    EXPECT_TRUE(reader.Attach(ParserOf(kDocument)));
    EXPECT_EQ(Current(reader), "S(root)");
}

TEST(XMLSaxReader, ExpectChecksTypeAndNameAndAdvancesOnlyWhenAsked) {
    struct Case {
        zk::EXMLElement::TYPE type;
        const char* name;
        bool advance;
        bool result;
        const char* after;
    };
    const Case cases[] = {
        {zk::EXMLElement::END, nullptr, true, false, "S(root)"},
        {zk::EXMLElement::START, "Root", true, false, "S(root)"},
        {zk::EXMLElement::START, "root", false, true, "S(root)"},
        {zk::EXMLElement::START, "root", true, true, "S(skip)"},
        {zk::EXMLElement::START, nullptr, true, true, "S(x)"},
    };
    zk::CXMLSaxReader reader;
    ASSERT_TRUE(reader.Attach(ParserOf(kDocument)));
    for (const Case& c : cases) {
        EXPECT_EQ(reader.Expect(c.type, c.name, c.advance), c.result) << c.after;
        EXPECT_EQ(Current(reader), c.after);
    }

    // Expecting the last element answers false once nothing follows it.
    ASSERT_TRUE(reader.Attach(ParserOf("<a/>")));
    EXPECT_TRUE(reader.Expect(zk::EXMLElement::START, "a", true));
    EXPECT_FALSE(reader.Expect(zk::EXMLElement::END, "a", true));
    EXPECT_TRUE(reader.IsFinished());
}

TEST(XMLSaxReader, SkipLeavesTheWholeSubtree) {
    struct Case {
        const char* xml;
        int steps;  // Next() calls before the skip
        bool result;
        const char* after;
    };
    const Case cases[] = {
        {kDocument, 1, true, "S(want)"},           // nested children, a text child, attributes
        {kDocument, 2, true, "S(t)"},              // x with two self-closed children
        {kDocument, 3, true, "S(y)"},              // a self-closed element
        {kDocument, 4, true, "S(y)"},              // an end tag: one step
        {"<a><b>t</b><c/></a>", 1, true, "S(c)"},  // a text closes b
        {"<a>t</a><b/>", 1, true, "S(b)"},         // a text: one step
        {"<a><b/></a>", 0, false, "FINISHED"},     // the input ends right after it
        {"<a><b>", 0, false, "FINISHED"},          // the input ends inside it
    };
    for (const Case& c : cases) {
        zk::CXMLSaxReader reader;
        ASSERT_TRUE(reader.Attach(ParserOf(c.xml)));
        for (int i = 0; i < c.steps; ++i) ASSERT_TRUE(reader.Next());
        EXPECT_EQ(reader.Skip(), c.result) << c.xml << " after " << c.steps;
        EXPECT_EQ(Current(reader), c.after) << c.xml << " after " << c.steps;
    }

    zk::CXMLSaxReader finished;
    EXPECT_FALSE(finished.Skip());
}

TEST(XMLSaxReader, SeekFindsElementsPastSkippedSubtrees) {
    zk::CXMLSaxReader reader;
    ASSERT_TRUE(reader.Attach(ParserOf(kDocument)));
    ASSERT_TRUE(reader.Expect(zk::EXMLElement::START, "root", true));

    // The y and z elements inside skip are never visited.
    ASSERT_TRUE(reader.Seek(zk::EXMLElement::START, "want", false));
    EXPECT_EQ(Current(reader), "S(want)");
    EXPECT_STREQ(reader.GetAttribute("id"), "7");
    EXPECT_EQ(reader.GetAttribute("ID"), nullptr);

    ASSERT_TRUE(reader.Seek(zk::EXMLElement::START, "last", true));
    EXPECT_EQ(Current(reader), "E(last)");

    // Nothing of that name follows: the reader runs to the end.
    EXPECT_FALSE(reader.Seek(zk::EXMLElement::START, "missing", true));
    EXPECT_TRUE(reader.IsFinished());
}

TEST(XMLSaxReader, DeepNestingIsSkippedWithoutRecursion) {
    constexpr int kDepth = 200000;
    std::string xml;
    for (int i = 0; i < kDepth; ++i) xml += "<d>";
    for (int i = 0; i < kDepth; ++i) xml += "</d>";
    xml += "<after/>";
    zk::CXMLSaxReader reader;
    ASSERT_TRUE(reader.Attach(ParserOf(xml)));
    EXPECT_TRUE(reader.Skip());
    EXPECT_EQ(Current(reader), "S(after)");
}

}  // namespace
}  // namespace xmltest
