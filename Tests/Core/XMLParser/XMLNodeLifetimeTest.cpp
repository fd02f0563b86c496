// Lifetime of node tree storage: nodes handed out keep their texts and
// subtrees after the tree's root goes, after reloads and removals, and edits
// made after a load (texts, attributes, children beyond the loaded lists)
// are given back when the tree goes. Run under the address sanitizer, a
// store freed too early or a text never freed shows up here.

#include "Core/Source/XMLParser/XMLFactory.h"
#include "Tests/Core/XMLParser/XmlTestSupport.h"

#include <gtest/gtest.h>

namespace xmltest {
namespace {

std::shared_ptr<zk::IXMLNode> LoadTree(const std::string& xml) {
    auto node = zk::CreateXMLNode();
    EXPECT_TRUE(node->LoadFromStream(ReaderOf(xml), 0)) << xml;
    return node;
}

TEST(XMLNodeLifetime, HeldNodesKeepTheirSubtreeAfterTheRootGoes) {
    std::shared_ptr<zk::IXMLNode> middle;
    std::shared_ptr<zk::IXMLNode> leaf;
    {
        auto root = LoadTree("<r><m a=\"1\" b=\"&amp;\"><x>one</x><y><z k=\"v\">deep</z></y></m><n/></r>");
        middle = root->GetChild(0);
        leaf = middle->FindChild("y", 0)->GetChild(0);
    }
    // A second load that reuses the freed heap would overwrite a store that
    // went too early.
    auto other = LoadTree("<q><w>xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx</w><w>yyyyyyyyyyyyyyyyyyyyyyyyy</w></q>");
    EXPECT_STREQ(leaf->GetName(), "z");
    EXPECT_STREQ(leaf->GetValue(), "deep");
    EXPECT_STREQ(leaf->GetAttribute("k"), "v");
    EXPECT_STREQ(middle->GetAttribute("b"), "&");
    ASSERT_EQ(middle->GetChildCount(), 2);
    EXPECT_STREQ(middle->GetChild(0)->GetValue(), "one");

    // Edits of held nodes: the loaded lists are exactly full, so each of
    // these grows one.
    middle->SetAttribute("c", "3");
    for (int i = 0; i < 20; ++i) middle->AddChild()->SetName("added" + std::to_string(i));
    leaf->SetValue("changed");
    middle.reset();
    // The leaf alone now keeps the whole store.
    EXPECT_STREQ(leaf->GetValue(), "changed");
    leaf->AddChild()->SetName("under");
    EXPECT_EQ(Written(*leaf), "<z k=\"v\">changed\n\t<under/>\n</z>\n");
}

TEST(XMLNodeLifetime, EditsAfterLoadGrowListsAndReadBack) {
    auto root = LoadTree("<r a=\"1\"><c1/><c2 x=\"1\" y=\"2\">t</c2><c3><only/></c3></r>");
    std::shared_ptr<zk::IXMLNode> c2 = root->GetChild(1);
    for (int i = 0; i < 9; ++i) c2->SetAttribute("k" + std::to_string(i), std::to_string(i * i));
    c2->SetAttribute("x", "one");
    c2->RemoveAttribute("y");
    c2->SetValue("new text");
    for (int i = 0; i < 6; ++i) {
        auto added = root->AddChild();
        added->SetName("n" + std::to_string(i));
        added->SetValue("v" + std::to_string(i));
    }
    root->RemoveChild(0);
    // A loaded list of one child grows.
    for (int i = 0; i < 5; ++i) root->GetChild(1)->AddChild()->SetName("inner" + std::to_string(i));
    root->SetName("renamed");

    const std::string written = Written(*root);
    auto again = LoadTree(written);
    EXPECT_EQ(Written(*again), written);
    ASSERT_EQ(again->GetChildCount(), 8);
    EXPECT_TRUE(again->IsNamed("renamed"));
    EXPECT_STREQ(again->GetAttribute("a"), "1");
    auto c2Again = again->GetChild(0);
    EXPECT_STREQ(c2Again->GetAttribute("x"), "one");
    EXPECT_FALSE(c2Again->HasAttribute("y"));
    EXPECT_STREQ(c2Again->GetAttribute("k8"), "64");
    EXPECT_STREQ(c2Again->GetValue(), "new text");
    auto c3Again = again->GetChild(1);
    ASSERT_EQ(c3Again->GetChildCount(), 6);
    EXPECT_STREQ(c3Again->GetChildAt(0)->GetName(), "only");
    EXPECT_STREQ(c3Again->GetChildAt(5)->GetName(), "inner4");
    EXPECT_STREQ(again->GetChild(7)->GetValue(), "v5");
}

TEST(XMLNodeLifetime, ANodeOfAChildsOwnLoadOutlivesTheTree) {
    auto root = LoadTree("<r><a><b>1</b></a><c/></r>");
    std::shared_ptr<zk::IXMLNode> a = root->GetChild(0);
    // A loaded child loads a document of its own; a node of that document
    // outlives the root and the child that loaded it.
    ASSERT_TRUE(a->LoadFromStream(ReaderOf("<a2 k=\"v\"><inner>deep text</inner></a2>"), 0));
    std::shared_ptr<zk::IXMLNode> inner = a->GetChild(0);
    a->SetValue("edited after reload");
    EXPECT_EQ(Written(*root),
              "<r>\n\t<a2 k=\"v\">edited after reload\n\t\t<inner>deep text</inner>\n\t</a2>\n\t<c/>\n</r>\n");
    a.reset();
    root.reset();
    auto other = LoadTree("<q><w>xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx</w></q>");
    EXPECT_STREQ(inner->GetValue(), "deep text");
    inner->SetAttribute("after", "yes");
    EXPECT_EQ(Written(*inner), "<inner after=\"yes\">deep text</inner>\n");
}

TEST(XMLNodeLifetime, ReloadsAndRemovalsLeaveHeldNodesUsable) {
    auto root = LoadTree("<r><a><b>1</b></a><c/></r>");
    std::shared_ptr<zk::IXMLNode> oldB = root->GetChild(0)->GetChild(0);
    std::shared_ptr<zk::IXMLNode> c = root->GetChild(1);
    // Reloading the root clears the nodes of the first load, but those that
    // are held stay usable.
    ASSERT_TRUE(root->LoadFromStream(ReaderOf("<other/>"), 0));
    EXPECT_STREQ(oldB->GetName(), "");
    EXPECT_EQ(c->GetChildCount(), 0);
    oldB->SetName("reused");
    oldB->AddChild()->SetName("x");
    c->SetValue("kept");
    root.reset();
    EXPECT_EQ(Written(*oldB), "<reused>\n\t<x/>\n</reused>\n");
    EXPECT_STREQ(c->GetValue(), "kept");

    // A removed child stays usable, loads and edits included.
    auto tree = LoadTree("<t><gone><sub>s</sub></gone><stay/></t>");
    std::shared_ptr<zk::IXMLNode> gone = tree->GetChild(0);
    tree->RemoveChild(0);
    EXPECT_EQ(Written(*tree), "<t>\n\t<stay/>\n</t>\n");
    ASSERT_TRUE(gone->LoadFromStream(ReaderOf("<back><one/><two/></back>"), 0));
    tree.reset();
    EXPECT_EQ(Written(*gone), "<back>\n\t<one/>\n\t<two/>\n</back>\n");
}

TEST(XMLNodeLifetime, NewTreesHandOutNodesThatOutliveTheRoot) {
    std::shared_ptr<zk::IXMLNode> grandchild;
    {
        zk::CXMLNodeEx root;  // a root its caller holds directly
        root.SetName("root");
        auto child = root.AddChild();
        child->SetName("child");
        grandchild = child->AddChild();
        grandchild->SetName("grandchild");
        grandchild->SetAttribute("k", "v");
    }
    grandchild->SetValue("after");
    EXPECT_EQ(Written(*grandchild), "<grandchild k=\"v\">after</grandchild>\n");
}

TEST(XMLNodeLifetime, DeepestNodeOfADeepTreeOutlivesItsRoot) {
    constexpr int kDepth = 100000;
    std::string xml;
    for (int i = 0; i < kDepth; ++i) xml += "<d i=\"" + std::to_string(i) + "\">";
    xml += "bottom";
    for (int i = 0; i < kDepth; ++i) xml += "</d>";
    std::shared_ptr<zk::IXMLNode> deepest;
    {
        auto root = LoadTree(xml);
        EXPECT_FALSE(root->IsCutShort());
        std::shared_ptr<zk::IXMLNode> node = root;
        while (node->GetChildCount() == 1) node = node->GetChild(0);
        deepest = node;
        // Every level edited: each gives back its texts with the tree.
        for (zk::IXMLNode* level = root.get(); level; level = level->GetChildAt(0))
            level->SetAttribute("edited", "yes");
    }
    EXPECT_STREQ(deepest->GetAttribute("i"), std::to_string(kDepth - 1).c_str());
    EXPECT_STREQ(deepest->GetAttribute("edited"), "yes");
    EXPECT_STREQ(deepest->GetValue(), "bottom");

    // The same for a tree built by edits alone.
    std::shared_ptr<zk::IXMLNode> built;
    {
        auto root = zk::CreateXMLNode();
        root->SetName("d");
        std::shared_ptr<zk::IXMLNode> node = root;
        for (int i = 1; i < kDepth; ++i) {
            node = node->AddChild();
            node->SetName("d");
        }
        built = node;
    }
    built->SetValue("last");
    EXPECT_EQ(Written(*built), "<d>last</d>\n");
}

// Large trees take their largest blocks from those earlier large trees left;
// a block goes back only with its tree, so a held node of one tree survives
// the loads of the next ones.
TEST(XMLNodeLifetime, LargeTreesReuseBlocksOnlyOfTreesThatWent) {
    constexpr int kElements = 80000;
    auto document = [](char mark) {
        std::string xml = "<r>";
        for (int i = 0; i < kElements; ++i) xml += std::string("<e k=\"") + mark + std::to_string(i) + "\"/>";
        return xml + "</r>";
    };
    auto first = LoadTree(document('a'));
    std::shared_ptr<zk::IXMLNode> held = first->GetChild(kElements - 1);
    first.reset();
    for (const char mark : {'b', 'c', 'd'}) {
        auto next = LoadTree(document(mark));
        ASSERT_EQ(next->GetChildCount(), kElements);
        EXPECT_STREQ(next->GetChildAt(kElements - 1)->GetAttribute("k"),
                     (mark + std::to_string(kElements - 1)).c_str());
        EXPECT_STREQ(held->GetAttribute("k"), ("a" + std::to_string(kElements - 1)).c_str());
    }
    held.reset();
    auto last = LoadTree(document('e'));
    EXPECT_STREQ(last->GetChildAt(kElements / 2)->GetAttribute("k"), ("e" + std::to_string(kElements / 2)).c_str());
    last.reset();
    zk::CXMLNodeArena::ReleaseKeptBlocks();
}

}  // namespace
}  // namespace xmltest
