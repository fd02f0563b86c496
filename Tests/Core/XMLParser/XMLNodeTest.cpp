// The XML node tree: loading documents (from memory and from real files),
// the written form, edits of loaded and new trees, escaping round trips,
// ownership of texts and deep trees.

#include "Core/Source/XMLParser/XMLFactory.h"
#include "Tests/Core/XMLParser/XmlTestSupport.h"

#include <gtest/gtest.h>

namespace xmltest {
namespace {

std::shared_ptr<zk::IXMLNode> Load(const std::string& xml, bool* result = nullptr,
                                   zk::EXMLText::TYPE form = zk::EXMLText::ESCAPED) {
    auto node = zk::CreateXMLNode();
    const bool loaded = node->LoadFromStream(ReaderOf(xml), 0, form);
    if (result) *result = loaded;
    return node;
}

TEST(XMLNode, LoadsDocumentsIntoTrees) {
    struct Case {
        const char* xml;
        bool result;
        const char* written;
        bool cutShort = false;
    };
    const Case cases[] = {
        {"<a x=\"1\"><b>t</b><c/></a>", true, "<a x=\"1\">\n\t<b>t</b>\n\t<c/>\n</a>\n"},
        // A second top-level element becomes a child of the first.
        {"<a/><b/>", true, "<a>\n\t<b/>\n</a>\n"},
        {"<a><b>text</b></a>", true, "<a>\n\t<b>text</b>\n</a>\n"},
        {"<?xml version=\"1.0\"?>\n<!-- c -->\n<a>\n  <b k='v'/>\n</a>\n", true, "<a>\n\t<b k=\"v\"/>\n</a>\n"},
        // A text closes its node: what follows it in the element is left out.
        {"<a><b>t<c/>u</b><d/></a>", true, "<a>\n\t<b>t</b>\n\t<d/>\n</a>\n"},
        // Malformed documents fail and leave nothing half-built: a stray or
        // wrong end tag, elements still open at the end (the node knows the
        // document was cut short), a syntax error.
        {"<a/></x>", false, ""},
        {"<a><b></a>", false, ""},
        {"<a><b><c>", false, "", true},
        {"<a><b/>", false, "", true},
        {"<a><b>text</b>", false, "", true},
        {"<a><b x=\"1", false, "", true},
        {"<a><b/><c x=1/></a>", false, ""},
        {"<a>&lt;x&gt; &amp; &#65;</a>", true, "<a>&lt;x&gt; &amp; A</a>\n"},
    };
    for (const Case& c : cases) {
        LogCapture quiet;
        bool result = false;
        auto node = Load(c.xml, &result);
        EXPECT_EQ(result, c.result) << c.xml;
        EXPECT_EQ(Written(*node), c.written) << c.xml;
        EXPECT_EQ(node->IsCutShort(), c.cutShort) << c.xml;
    }
}

TEST(XMLNode, LoadedTreeAnswersQueries) {
    auto a = Load("<a x=\"1\" e=\"\"><b>t</b><c/><row>1</row><row>2</row></a>");
    EXPECT_TRUE(a->IsNamed("a"));
    EXPECT_TRUE(a->IsNamed(std::string("a")));
    EXPECT_FALSE(a->IsNamed("A"));
    EXPECT_FALSE(a->IsNamed(std::string("a\0b", 3)));
    EXPECT_STREQ(a->GetAttribute("x"), "1");
    EXPECT_STREQ(a->GetAttribute(std::string("x")), "1");
    EXPECT_TRUE(a->HasAttribute("e"));
    EXPECT_STREQ(a->GetAttribute("e"), "");
    EXPECT_FALSE(a->HasAttribute(std::string("missing")));
    EXPECT_STREQ(a->GetAttribute("missing"), "");
    EXPECT_TRUE(a->IsValueNull());
    ASSERT_EQ(a->GetChildCount(), 4);
    EXPECT_STREQ(a->GetChild(0)->GetValue(), "t");
    EXPECT_FALSE(a->GetChild(0)->IsValueNull());
    EXPECT_TRUE(a->GetChild(1)->IsValueNull());
    EXPECT_STREQ(a->GetChild(1)->GetValue(), "");
    EXPECT_STREQ(a->GetChildAt(1)->GetName(), "c");

    EXPECT_STREQ(a->FindChild("row", 0)->GetValue(), "1");
    EXPECT_STREQ(a->FindChild("row", 1)->GetValue(), "2");
    EXPECT_EQ(a->FindChild("row", 2), nullptr);
    EXPECT_EQ(a->FindChild("row", -1), nullptr);
    EXPECT_EQ(a->FindChild("b", 1), nullptr);

    // Out-of-range indexes answer nothing.
    EXPECT_EQ(a->GetChild(4), nullptr);
    EXPECT_EQ(a->GetChild(-1), nullptr);
    EXPECT_EQ(a->GetChildAt(4), nullptr);
    EXPECT_EQ(a->GetChildAt(-1), nullptr);
}

TEST(XMLNode, WritesTabIndentedXml) {
    auto r = zk::CreateXMLNode();
    r->SetName("r");
    r->SetAttribute("a", "1");
    auto c = r->AddChild();
    c->SetName("c");
    c->SetValue("x");
    r->AddChild()->SetName("e");
    EXPECT_EQ(Written(*r), "<r a=\"1\">\n\t<c>x</c>\n\t<e/>\n</r>\n");

    // Attributes without a value are written empty; a node with a value and
    // children writes both.
    auto n = zk::CreateXMLNode();
    n->SetName("n");
    n->SetAttribute("k", nullptr);
    n->SetValue("v");
    n->AddChild()->SetName("m");
    EXPECT_EQ(Written(*n), "<n k=\"\">v\n\t<m/>\n</n>\n");

    // Extra start-tag text after a space stays out of the end tag.
    auto ns = zk::CreateXMLNode();
    ns->SetName("Workbook xmlns=\"urn:x\"");
    ns->AddChild()->SetName("Sheet");
    EXPECT_EQ(Written(*ns), "<Workbook xmlns=\"urn:x\">\n\t<Sheet/>\n</Workbook>\n");

    // An empty or absent name leaves the node and its subtree out.
    auto parent = zk::CreateXMLNode();
    parent->SetName("p");
    auto hidden = parent->AddChild();
    hidden->SetName("h");
    hidden->AddChild()->SetName("inside");
    parent->AddChild()->SetName("shown");
    hidden->SetName("");
    EXPECT_EQ(Written(*parent), "<p>\n\t<shown/>\n</p>\n");
    // With no named child left the parent is written as childless.
    parent->RemoveChild(1);
    EXPECT_EQ(Written(*parent), "<p/>\n");
    EXPECT_EQ(Written(*zk::CreateXMLNode()), "");
}

TEST(XMLNode, IndentationStopsBeyondTenLevels) {
    auto root = zk::CreateXMLNode();
    root->SetName("d0");
    std::shared_ptr<zk::IXMLNode> node = root;
    for (int depth = 1; depth <= 12; ++depth) {
        node = node->AddChild();
        node->SetName(("d" + std::to_string(depth)).c_str());
    }
    const std::string text = Written(*root);
    EXPECT_NE(text.find("\n" + std::string(10, '\t') + "<d10>\n"), std::string::npos);
    EXPECT_NE(text.find("\n<d11>\n<d12/>\n</d11>\n"), std::string::npos);
    EXPECT_NE(text.find("\n" + std::string(10, '\t') + "</d10>\n"), std::string::npos);
}

TEST(XMLNode, EditsReplaceTexts) {
    auto node = Load("<a one=\"1\" two=\"2\" three=\"3\">text</a>");
    node->SetValue("");
    EXPECT_TRUE(node->IsValueNull());
    EXPECT_STREQ(node->GetValue(), "");
    node->SetValue(nullptr);
    EXPECT_TRUE(node->IsValueNull());

    // The removed pair's place goes to the last one.
    node->RemoveAttribute("one");
    node->RemoveAttribute("missing");
    EXPECT_EQ(Written(*node), "<a three=\"3\" two=\"2\"/>\n");

    node->SetAttribute("two", "22");
    node->SetAttribute("four", "4");
    node->SetAttribute("", "ignored");
    node->SetAttribute("three", "");
    EXPECT_EQ(Written(*node), "<a three=\"\" two=\"22\" four=\"4\"/>\n");
    EXPECT_TRUE(node->HasAttribute("three"));

    node->SetName("renamed");
    EXPECT_TRUE(node->IsNamed("renamed"));
    node->SetName(nullptr);
    EXPECT_TRUE(node->IsNamed(""));

    // Many attributes set one by one.
    auto wide = zk::CreateXMLNode();
    wide->SetName("w");
    std::string expected = "<w";
    for (int i = 0; i < 12; ++i) {
        const std::string key = "k" + std::to_string(i);
        wide->SetAttribute(key.c_str(), std::to_string(i).c_str());
        expected += " " + key + "=\"" + std::to_string(i) + "\"";
    }
    EXPECT_EQ(Written(*wide), expected + "/>\n");
}

TEST(XMLNode, RemoveChildClearsTheSubtreeAndKeepsTheOrder) {
    auto root = Load("<r><a><deep/></a><b/><c/></r>");
    std::shared_ptr<zk::IXMLNode> held = root->GetChild(0);
    root->RemoveChild(0);
    root->RemoveChild(5);
    root->RemoveChild(-1);
    EXPECT_EQ(Written(*root), "<r>\n\t<b/>\n\t<c/>\n</r>\n");
    // Whoever still holds the removed child sees it cleared.
    EXPECT_STREQ(held->GetName(), "");
    EXPECT_EQ(held->GetChildCount(), 0);
}

TEST(XMLNode, NodesOutliveTheirRootWithTheirTexts) {
    std::shared_ptr<zk::IXMLNode> child;
    {
        auto root = Load("<r><keep k=\"v\"><sub>text</sub></keep></r>");
        child = root->GetChild(0);
    }
    // Dropping the root does not clear the held subtree, and the parser's
    // buffer stays alive for it.
    EXPECT_STREQ(child->GetName(), "keep");
    EXPECT_STREQ(child->GetAttribute("k"), "v");
    ASSERT_EQ(child->GetChildCount(), 1);
    EXPECT_STREQ(child->GetChild(0)->GetValue(), "text");
    child->SetAttribute("k", "edited");
    child->GetChild(0)->SetValue("new");
    EXPECT_EQ(Written(*child), "<keep k=\"edited\">\n\t<sub>new</sub>\n</keep>\n");
}

TEST(XMLNode, ReloadReplacesTheContent) {
    auto node = Load("<a x=\"1\"><b/></a>");
    node->SetAttribute("y", "2");
    ASSERT_TRUE(node->LoadFromStream(ReaderOf("<z/>"), 0));
    EXPECT_EQ(Written(*node), "<z/>\n");
}

TEST(XMLNode, EscapingRoundTripsEveryText) {
    const char* texts[] = {
        "a < b",
        "Tom & Jerry",
        "it's",
        "say \"hi\"",
        "<&'\">",
        "</a><b x=\"1\"/>",
        "&amp; stays &amp;",
        "&#60; &lt;",
        "  leading and trailing  ",
        "   ",
        "\t",
        "line1\nline2\r\n",
        // One text: the literal is split where a hex escape must end.
        ("\xC3\xBCnic\xC3\xB6"
         "de \xE2\x82\xAC"),
        "]]> --> <!--",
    };
    TempFolder temp;
    const std::string path = temp / "texts.xml";
    {
        auto root = zk::CreateXMLNode();
        root->SetName("texts");
        for (const std::string text : texts) {
            auto item = root->AddChild();
            item->SetName(std::string("item"));
            item->SetAttribute(std::string("double"), text);
            item->SetAttribute("plain", "x");
            item->SetValue(text);
        }
        ASSERT_TRUE(root->SaveToStream(FileWriter(path)));
    }
    const std::string written = ZarnelTest::ReadFileBytes(path);
    EXPECT_EQ(written.find("a < b"), std::string::npos);
    EXPECT_NE(written.find("<item double=\"a &lt; b\" plain=\"x\">a &lt; b</item>"), std::string::npos);

    auto loaded = zk::LoadXMLNode(FileReader(path), 0);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->GetChildCount(), static_cast<int>(std::size(texts)));
    for (int i = 0; i < loaded->GetChildCount(); ++i) {
        EXPECT_STREQ(loaded->GetChild(i)->GetValue(), texts[i]);
        EXPECT_STREQ(loaded->GetChild(i)->GetAttribute("double"), texts[i]);
        EXPECT_STREQ(loaded->GetChild(i)->GetAttribute("plain"), "x");
    }
}

TEST(XMLNode, RawFormKeepsTextsAsWritten) {
    auto node = zk::CreateXMLNode();
    node->SetName("a");
    node->SetAttribute("k", "x &amp; y");
    node->SetValue("&#65; & 'q'");
    const std::string raw = Written(*node, zk::EXMLText::RAW);
    EXPECT_EQ(raw, "<a k=\"x &amp; y\">&#65; & 'q'</a>\n");

    bool result = false;
    auto kept = Load(raw, &result, zk::EXMLText::RAW);
    EXPECT_TRUE(result);
    EXPECT_STREQ(kept->GetAttribute("k"), "x &amp; y");
    EXPECT_STREQ(kept->GetValue(), "&#65; & 'q'");

    // The escaping loader decodes what it recognises and keeps a bare '&'.
    auto decoded = Load(raw);
    EXPECT_STREQ(decoded->GetAttribute("k"), "x & y");
    EXPECT_STREQ(decoded->GetValue(), "A & 'q'");
}

TEST(XMLNode, FileRoundTripPreservesTheTree) {
    TempFolder temp;
    const std::string source = temp / "profile.xml";
    ZarnelTest::WriteFileBytes(source,
                               "<?xml version=\"1.0\"?>\n"
                               "<root>\n"
                               "  <Player_name>Anna &amp; Ben</Player_name>\n"
                               "  <Options music=\"0.5\" sound=\"1\">\n"
                               "    <Key id=\"1\"/>\n"
                               "    <Key id=\"2\">Escape</Key>\n"
                               "  </Options>\n"
                               "</root>\n");
    auto first = zk::LoadXMLNode(FileReader(source), 0);
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->FindChild("Player_name", 0)->GetValue(), "Anna & Ben");

    const std::string copy = temp / "copy.xml";
    ASSERT_TRUE(first->SaveToStream(FileWriter(copy)));
    const std::string expected =
        "<root>\n"
        "\t<Player_name>Anna &amp; Ben</Player_name>\n"
        "\t<Options music=\"0.5\" sound=\"1\">\n"
        "\t\t<Key id=\"1\"/>\n"
        "\t\t<Key id=\"2\">Escape</Key>\n"
        "\t</Options>\n"
        "</root>\n";
    EXPECT_EQ(ZarnelTest::ReadFileBytes(copy), expected);

    // Loading the copy and writing it again gives the same bytes.
    auto second = zk::LoadXMLNode(FileReader(copy), 0);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Written(*second), expected);
}

TEST(XMLNode, LoadFailuresAreReported) {
    LogCapture log;
    EXPECT_EQ(zk::LoadXMLNode(nullptr, 0), nullptr);
    EXPECT_EQ(zk::LoadXMLNode(ReaderOf(""), 0), nullptr);
    EXPECT_EQ(zk::CreateXMLSaxParser(ReaderOf(""), 0), nullptr);
    EXPECT_NE(zk::CreateXMLSaxParser(ReaderOf("<a/>"), 0), nullptr);

    TempFolder temp;
    const std::string path = temp / "broken.xml";
    ZarnelTest::WriteFileBytes(path, "<root>\n\t<a/>\n\t<b x=\"1\" y/>\n</root>\n");
    EXPECT_EQ(zk::LoadXMLNode(FileReader(path), 0), nullptr);
    EXPECT_TRUE(log.Has('e', "Bad XML: parameter 'y/>' doesn't have '=' after it's name"));
    EXPECT_TRUE(log.Has('e', "Error in '" + path + "' XML file around the 'b' element at 3 line, column 11"));
}

TEST(XMLNode, SaveFailuresAreReported) {
    LogCapture log;
    auto node = Load("<a><b>some text that does not fit</b></a>");
    EXPECT_FALSE(node->SaveToStream(nullptr));
    EXPECT_TRUE(log.Has('e', "Empty write stream pointer!"));

    char small[8] = {};
    auto fixed = zk::MemoryStream::Create(small, sizeof small, true, false, "small");
    EXPECT_FALSE(node->SaveToStream(zk::StreamWriter::Create(fixed, false)));
    bool reported = false;
    for (const auto& line : log.Entries())
        reported |= line.kind == 'e' && line.message.find("Failed to write XML to 'small'") != std::string::npos;
    EXPECT_TRUE(reported);
}

TEST(XMLNode, DeepTreesLoadWriteAndGoWithoutRecursion) {
    constexpr int kDepth = 200000;
    std::string xml;
    for (int i = 0; i < kDepth; ++i) xml += "<d>";
    for (int i = 0; i < kDepth; ++i) xml += "</d>";
    bool result = false;
    auto root = Load(xml, &result);
    EXPECT_TRUE(result);
    int depth = 0;
    for (zk::IXMLNode* node = root.get(); node->GetChildCount() == 1; node = node->GetChildAt(0)) ++depth;
    EXPECT_EQ(depth, kDepth - 1);

    const std::string text = Written(*root);
    size_t opened = 0;
    for (size_t at = text.find("<d>"); at != std::string::npos; at = text.find("<d>", at + 1)) ++opened;
    EXPECT_EQ(opened, static_cast<size_t>(kDepth - 1));
    EXPECT_EQ(text.rfind("<d>\n\t<d>\n\t\t<d>", 0), 0u);
    EXPECT_NE(text.find("<d/>"), std::string::npos);

    auto built = zk::CreateXMLNode();
    built->SetName("d");
    std::shared_ptr<zk::IXMLNode> node = built;
    for (int i = 1; i < kDepth; ++i) node = node->AddChild();
    node.reset();
    static_cast<zk::CXMLNodeEx&>(*built).Clear();
    EXPECT_EQ(built->GetChildCount(), 0);
    root.reset();
}

}  // namespace
}  // namespace xmltest
