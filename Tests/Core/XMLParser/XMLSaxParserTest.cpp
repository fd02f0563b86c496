// The pull parser on documents from memory and from real files: the events
// of every shape of input, attribute lists, errors with their lines, and the
// optional decoding of references.

#include "Tests/Core/XMLParser/XmlTestSupport.h"

#include <gtest/gtest.h>

namespace xmltest {
namespace {

struct EventCase {
    const char* xml;
    const char* events;
};

TEST(XMLSaxParser, EventsOfEachShapeOfInput) {
    const EventCase cases[] = {
        {"<a/>", "S(a) E(a)"},
        {"<a />", "S(a) E(a)"},
        {"<a x=\"1\"/>", "S(a x=1) E(a)"},
        // A text closes its element: no end event for a, and nothing of
        // what follows the text inside it.
        {"<a>hello</a><b/>", "S(a) T(hello) S(b) E(b)"},
        {"<a>t<b>u</b>v<c/></a><d/>", "S(a) T(t) S(d) E(d)"},
        {"<r><a>t<!-- c --><![CDATA[x]]></a ></r>", "S(r) S(a) T(t) E(r)"},
        {"<r><a>t</a><b/></r>", "S(r) S(a) T(t) S(b) E(b) E(r)"},
        // White-space-only runs are no text; leading and trailing spaces of
        // a text are kept.
        {"<a>  <b/>  </a>", "S(a) S(b) E(b) E(a)"},
        {"<a>\n\t<b/>\n</a>", "S(a) S(b) E(b) E(a)"},
        {"<a> hi </a>", "S(a) T( hi )"},
        // Text after a child element is skipped.
        {"<a><b/>tail</a>", "S(a) S(b) E(b) E(a)"},
        {"<a x=\"it's\"></a>", "S(a x=it's) E(a)"},
        {"<a x='say \"hi\"'/>", "S(a x=say \"hi\") E(a)"},
        {"<a x=\"<b>\n\"/>", "S(a x=<b>\n) E(a)"},
        {"<a x = \"1\"\ty='2'\n/>", "S(a x=1 y=2) E(a)"},
        {"<a x=\"1\" x=\"2\"/>", "S(a x=2) E(a)"},
        // Bytes between an end tag's name and '>' stay in the name.
        {"<a></a >", "S(a) E(a )"},
        // A self-closed element ends under its own name.
        {"<a/b>", "S(a) E(a)"},
        // Declarations, comments and CDATA sections are skipped.
        {"<?xml version=\"1.0\"?><a/>", "S(a) E(a)"},
        {"<!-- c --><a/>", "S(a) E(a)"},
        {"<!----><a/>", "S(a) E(a)"},
        {"<!-- c ---><a/>", "S(a) E(a)"},
        {"<!-- <b/> -- --><a/>", "S(a) E(a)"},
        {"<![CDATA[x>y]]><a/>", "S(a) E(a)"},
        {"<![CDATA[a>b<c/>]]><d/>", "S(d) E(d)"},
        {"<r><!-- x --><a/></r>", "S(r) S(a) E(a) E(r)"},
        // Unicode names and texts pass through as bytes.
        {"<\xC3\xA4 \xC3\xB6=\"\xE2\x82\xAC\">\xC3\xBC</\xC3\xA4>", "S(\xC3\xA4 \xC3\xB6=\xE2\x82\xAC) T(\xC3\xBC)"},
        // Several top-level elements; text outside them is skipped.
        {"<a/>between<b></b>", "S(a) E(a) S(b) E(b)"},
        {"plain text only", ""},
        // References stay as written unless decoding is asked for.
        {"<a x=\"&amp;\">&lt;&#65;</a>", "S(a x=&amp;) T(&lt;&#65;)"},
    };
    for (const EventCase& c : cases) EXPECT_EQ(EventsOf(c.xml), c.events) << "input: " << c.xml;
}

TEST(XMLSaxParser, DecodesReferencesWhenAsked) {
    const EventCase cases[] = {
        {"<a x=\"&amp;&lt;&gt;&quot;&apos;\"/>", "S(a x=&<>\"') E(a)"},
        {"<a>&#65;&#x42;&#X43;&#x20AC;&#128512;</a>", "T(ABC\xE2\x82\xAC\xF0\x9F\x98\x80)"},
        // What is no reference stays as written.
        {"<a>&bogus; &amp &#; &#x; &#0; &#xD800; &#x110000; &#12a; & x</a>",
         "T(&bogus; &amp &#; &#x; &#0; &#xD800; &#x110000; &#12a; & x)"},
        {"<a>&amp;lt;</a>", "T(&lt;)"},
        {"<a>x&amp;</a><b y=\"&#10;\"/>", "T(x&) S(b y=\n) E(b)"},
    };
    for (const EventCase& c : cases) {
        std::string events = EventsOf(c.xml, true);
        // The start of a is the same in every case; compare what follows it.
        if (events.rfind("S(a) ", 0) == 0) events = events.substr(5);
        EXPECT_EQ(events, c.events) << "input: " << c.xml;
    }
}

// Values and texts are scanned several bytes at a time: a reference at any
// place in a run of any length, before or after the run's end within the
// same bytes, is decoded where it lies and only there.
TEST(XMLSaxParser, DecodesReferencesAtEveryPlaceOfARun) {
    for (size_t length = 0; length <= 20; ++length) {
        for (size_t at = 0; at <= length; ++at) {
            const std::string plain(length, 'x');
            const std::string written = plain.substr(0, at) + "&amp;" + plain.substr(at);
            const std::string decoded = plain.substr(0, at) + "&" + plain.substr(at);
            // The neighbour holds a reference right after the first value's
            // closing quote, and the second text one after its '<'.
            const std::string xml = "<a k=\"" + written + "\" n=\"&lt;\" p=\"" + plain + "\">" + written + "</a><b>y" +
                                    plain + "</b><c>&gt;</c>";
            EXPECT_EQ(EventsOf(xml, true),
                      "S(a k=" + decoded + " n=< p=" + plain + ") T(" + decoded + ") S(b) T(y" + plain + ") S(c) T(>)")
                << xml;
            EXPECT_EQ(EventsOf(xml, false), "S(a k=" + written + " n=&lt; p=" + plain + ") T(" + written +
                                                ") S(b) T(y" + plain + ") S(c) T(&gt;)")
                << xml;
        }
    }
}

TEST(XMLSaxParser, AttributeListGrowsBeyondItsInlinePairs) {
    std::string xml = "<a";
    std::string expected = "S(a";
    for (int i = 0; i < 23; ++i) {
        xml += " k" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
        expected += " k" + std::to_string(i) + "=" + std::to_string(i);
    }
    // Repeats of names in the inline part and in the heap part replace the
    // values in place.
    xml += " k2=\"two\" k17=\"seventeen\"/>";
    expected.replace(expected.find(" k2=2"), 5, " k2=two");
    expected.replace(expected.find(" k17=17"), 7, " k17=seventeen");
    EXPECT_EQ(EventsOf(xml), expected + ") E(a)");

    zk::SXMLAttributeList copy;
    {
        zk::CXMLSaxParser parser;
        ASSERT_TRUE(parser.Open(ReaderOf(xml), 0));
        zk::SXMLElement element;
        ASSERT_TRUE(parser.NextElement(element));
        copy = element.attributes;
        // The record is reused: the next event starts with an empty list.
        ASSERT_TRUE(parser.NextElement(element));
        EXPECT_EQ(element.attributes.GetCount(), 0);
        EXPECT_EQ(copy.GetCount(), 23);
        EXPECT_STREQ(copy.Get("k22"), "22");
        EXPECT_EQ(copy.Get("K22"), nullptr);
        copy.RemoveAt(0);
        EXPECT_STREQ(copy[0].name, "k22");
        EXPECT_EQ(copy.GetCount(), 22);
    }
}

struct ErrorCase {
    const char* xml;
    bool decode;
    const char* message;
    int line;
    int column;
    const char* element;
};

// Errors name the start of the bad attribute, the opener of an unclosed
// comment or CDATA section, the wrong end tag, or the end of an input that
// stops inside an element.
TEST(XMLSaxParser, SyntaxErrorsAreLoggedWithTheirPosition) {
    const ErrorCase cases[] = {
        {"<a x=1>", false, "Bad XML: parameter 'x' doesn't have apostrof in value", 1, 4, "a"},
        {"<a x>", false, "Bad XML: parameter 'x>' doesn't have '=' after it's name", 1, 4, "a"},
        {"<a x y=\"1\"/>", false, "Bad XML: parameter 'x' doesn't have '=' after it's name", 1, 4, "a"},
        {"<r>\n  <a x=\"1\"/>\n  <b y z=\"2\"/>\n</r>", false,
         "Bad XML: parameter 'y' doesn't have '=' after it's name", 3, 6, "b"},
        {"<r>\r\n\t<a/>\r\n\t<b c='1' d=2/>\r\n</r>", false, "Bad XML: parameter 'd' doesn't have apostrof in value", 3,
         11, "b"},
        // Line feeds that ended names were overwritten in the buffer; they
        // still count.
        {"<r\n>\n<a\nb\n=\n1/>", false, "Bad XML: parameter 'b' doesn't have apostrof in value", 4, 1, "a"},
        // Decoded references neither add lines nor shift columns.
        {"<r a=\"&#10;&#10;&#10;\">\n<b x=1/>", true, "Bad XML: parameter 'x' doesn't have apostrof in value", 2, 4,
         "b"},
        {"<r a=\"&amp;&#x20AC;&#10;\" b=1>", true, "Bad XML: parameter 'b' doesn't have apostrof in value", 1, 27, "r"},
        {"<a/>\n\n<!-- open", false, "Bad XML: couldn't find end of comment section", 3, 1, "(null)"},
        {"<a/>\n  <![CDATA[ x > y ]]", false, "Bad XML: couldn't find end of DATA section", 2, 3, "(null)"},
        {"<!---><a/>", false, "Bad XML: couldn't find end of comment section", 1, 1, "(null)"},
        // Wrong nesting: the '<' of the end tag that closes the wrong
        // element, or none.
        {"<a>\n<b></a>", false, "Bad XML: end tag 'a' doesn't close the element 'b'", 2, 4, "a"},
        {"<a>\r\n<b></a>", false, "Bad XML: end tag 'a' doesn't close the element 'b'", 2, 4, "a"},
        {"<r><a>t</b></r>", false, "Bad XML: end tag 'b' doesn't close the element 'a'", 1, 8, "b"},
        {"<r><a>t<b></a></r>", false, "Bad XML: end tag 'a' doesn't close the element 'b'", 1, 11, "a"},
        {"<a/></x>", false, "Bad XML: end tag 'x' closes no open element", 1, 5, "x"},
        {"<a></a>\n</a>", false, "Bad XML: end tag 'a' closes no open element", 2, 1, "a"},
        {"<ab></a>", false, "Bad XML: end tag 'a' doesn't close the element 'ab'", 1, 5, "a"},
        // Cut by the end of the input: elements still open (the place is
        // the end), or a tag, end tag or declaration without its '>'.
        {"<a>\n\n<b", false, "Bad XML: the input ends inside the 'b' element", 3, 3, "(null)"},
        {"<a>\r\n\r\n<b>", false, "Bad XML: the input ends inside the 'b' element", 3, 4, "(null)"},
        {"<a>text", false, "Bad XML: the input ends inside the 'a' element", 1, 8, "(null)"},
        {"<a x=\"1", false, "Bad XML: the input ends inside the 'a' element", 1, 8, "(null)"},
        {"<a><b/>", false, "Bad XML: the input ends inside the 'a' element", 1, 8, "(null)"},
        {"<a></a", false, "Bad XML: couldn't find end of the 'a' tag", 1, 4, "a"},
        {"<a/", false, "Bad XML: couldn't find end of the 'a' tag", 1, 1, "a"},
        {"<a></a><", false, "Bad XML: the input ends inside a tag", 1, 8, "(null)"},
        {"<?xml version=\"1.0\"", false, "Bad XML: couldn't find end of declaration", 1, 1, "(null)"},
    };
    for (const ErrorCase& c : cases) {
        LogCapture log;
        zk::CXMLSaxParser parser;
        parser.SetDecodeReferences(c.decode);
        ASSERT_TRUE(parser.Open(ReaderOf(c.xml), 0));
        const std::string events = EventsOf(parser);
        EXPECT_EQ(events.substr(events.size() - 3), "ERR") << c.xml;
        EXPECT_EQ(parser.GetErrorPosition().line, c.line) << c.xml;
        EXPECT_EQ(parser.GetErrorPosition().column, c.column) << c.xml;
        EXPECT_TRUE(log.Has('e', c.message)) << c.xml;
        const std::string where = std::string("Error in 'memory.xml' XML file around the '") + c.element +
                                  "' element at " + std::to_string(c.line) + " line, column " +
                                  std::to_string(c.column);
        EXPECT_TRUE(log.Has('e', where)) << c.xml << " expected: " << where;
    }
}

TEST(XMLSaxParser, ReadsRealFilesAndNamesThemInErrors) {
    TempFolder temp;
    const std::string good = temp / "options.xml";
    ZarnelTest::WriteFileBytes(good,
                               "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                               "<!-- settings -->\r\n"
                               "<OPTIONS>\r\n"
                               "\t<OPTION NAME=\"STARTUP_PROJECT\">game.morlproject</OPTION>\r\n"
                               "\t<OPTION NAME=\"Volume\" MUSIC=\"0.5\" SOUND='1'/>\r\n"
                               "</OPTIONS>\r\n");
    zk::CXMLSaxParser parser;
    ASSERT_TRUE(parser.Open(FileReader(good), 0));
    EXPECT_EQ(parser.GetName(), good);
    EXPECT_EQ(EventsOf(parser),
              "S(OPTIONS) S(OPTION NAME=STARTUP_PROJECT) T(game.morlproject) "
              "S(OPTION NAME=Volume MUSIC=0.5 SOUND=1) E(OPTION) E(OPTIONS)");
    EXPECT_FALSE(parser.HasError());

    const std::string bad = temp / "broken.xml";
    ZarnelTest::WriteFileBytes(bad, "<root>\n<item id=\"1\"/>\n<item id=2/>\n</root>\n");
    LogCapture log;
    zk::CXMLSaxParser broken;
    ASSERT_TRUE(broken.Open(FileReader(bad), 0));
    EXPECT_EQ(EventsOf(broken), "S(root) S(item id=1) E(item) ERR");
    EXPECT_TRUE(log.Has('e', "Error in '" + bad + "' XML file around the 'item' element at 3 line, column 7"));
}

TEST(XMLSaxParser, OpenReadsTheRequestedPartOfTheStream) {
    const std::string text = "junk<a/><b/>";
    auto stream = zk::MemoryStream::Create(text.data(), static_cast<uint32_t>(text.size()), false, true, "part");
    auto reader = zk::StreamReader::Create(stream, false);

    // Size 0 reads from the current position to the end.
    ASSERT_TRUE(stream->Seek(4, zk::SeekBegin));
    zk::CXMLSaxParser rest;
    ASSERT_TRUE(rest.Open(reader, 0));
    EXPECT_EQ(EventsOf(rest), "S(a) E(a) S(b) E(b)");

    ASSERT_TRUE(stream->Seek(4, zk::SeekBegin));
    zk::CXMLSaxParser part;
    ASSERT_TRUE(part.Open(reader, 4));
    EXPECT_EQ(EventsOf(part), "S(a) E(a)");
}

TEST(XMLSaxParser, OpenFailures) {
    LogCapture log;
    zk::CXMLSaxParser parser;
    zk::SXMLElement element;

    EXPECT_FALSE(parser.Open(nullptr, 0));
    EXPECT_TRUE(parser.HasError());
    EXPECT_FALSE(parser.NextElement(element));

    // An empty stream fails without a message.
    EXPECT_FALSE(parser.Open(ReaderOf(""), 0));
    EXPECT_TRUE(log.Empty());

    EXPECT_FALSE(parser.Open(ReaderOf("<a/>"), 100));
    EXPECT_TRUE(log.Has('e', "Size of read buffer not match. Stream read 4 bytes, should be 100"));
    EXPECT_FALSE(parser.NextElement(element));

    // A good open clears the error again.
    EXPECT_TRUE(parser.Open(ReaderOf("<a/>"), 0));
    EXPECT_FALSE(parser.HasError());
    EXPECT_EQ(EventsOf(parser), "S(a) E(a)");
}

TEST(XMLSaxParser, TextsStayValidAfterLaterEvents) {
    zk::CXMLSaxParser parser;
    ASSERT_TRUE(parser.Open(ReaderOf("<a x=\"1\"><b>two</b><c y='3'/></a>"), 0));
    zk::SXMLElement element;
    std::vector<const char*> texts;
    while (parser.NextElement(element)) {
        if (element.name) texts.push_back(element.name);
        if (element.text) texts.push_back(element.text);
        for (int i = 0; i < element.attributes.GetCount(); ++i) texts.push_back(element.attributes[i].value);
    }
    std::string joined;
    for (const char* text : texts) joined += std::string(text) + "|";
    EXPECT_EQ(joined, "a|1|b|two|c|3|c|a|");
}

}  // namespace
}  // namespace xmltest
