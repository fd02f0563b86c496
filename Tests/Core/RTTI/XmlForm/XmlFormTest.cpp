// Objects in the XML form: saved to real files in a temporary folder and
// loaded back into fresh objects.

#include "Core/Source/Morl.h"
#include "Core/Source/PortingManager.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Core/Source/RTTI/XmlForm/MultiValue.h"
#include "Core/Source/RTTI/XmlForm/XmlEscape.h"
#include "Core/Source/XMLParser/XMLFactory.h"
#include "Core/Source/XMLParser/XMLNode.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/RTTI/XmlForm/XmlFormClasses.h"
#include "Tests/Support/FileContents.h"
#include "ZarnelKernel/Source/File/Generic/File.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <set>

namespace xmltest {
namespace {

std::shared_ptr<CXmlDoor> NewDoor(const std::string& name = "door") {
    std::shared_ptr<CRttiClass> object;
    CXmlDoor::GetStaticTypeInfo()->CreateInstance(object, NewGuid(), name);
    return rtti_pointer_cast<CXmlDoor>(object);
}

// Saves the object into an element of a document written to path.
void SaveToFile(CRttiClass& object, const std::string& path) {
    std::shared_ptr<IXMLNode> root = CreateXMLNode();
    root->SetName("OBJECT");
    ASSERT_TRUE(object.Save(root));
    std::shared_ptr<IStreamWriter> writer =
        StreamWriter::CreateForFile(path, FileModeWrite, FileLocationExecutable, FileBufferingAuto);
    ASSERT_TRUE(writer);
    ASSERT_TRUE(root->SaveToStream(writer));
}

std::shared_ptr<IXMLNode> LoadFile(const std::string& path) {
    return LoadXMLNode(StreamReader::CreateForFile(path, FileModeRead, FileLocationExecutable, FileBufferingAuto), 0);
}

// The element of a document given as text.
std::shared_ptr<IXMLNode> Parse(const ZarnelTest::TempFolder& folder, const std::string& xml) {
    const std::string path = folder / "input.xml";
    std::ofstream(path, std::ios::binary) << xml;
    return LoadFile(path);
}

std::set<std::string> PropertyNames(const std::shared_ptr<IXMLNode>& node) {
    std::set<std::string> names;
    for (int i = 0; i < node->GetChildCount(); ++i)
        if (node->GetChild(i)->IsNamed("PROPERTY")) names.insert(node->GetChild(i)->GetAttribute("NAME"));
    return names;
}

TEST(XmlForm, ObjectRoundTripsThroughFile) {
    ZarnelTest::TempFolder folder;
    const std::string path = folder / "door.xml";
    auto door = NewDoor();
    door->m_Title = "Front <door> & \"the\" 'gate'";
    door->m_Speed = -12;
    door->m_Color = "blue";
    door->m_Deep = 99;
    door->m_Hidden = "changed";
    door->m_Fixed = 8;
    door->m_NoBinary = 5;
    door->m_Tags = {"one", "two words", "a<b"};
    door->m_Blob = {0x00, 0xAB, 0x7F};
    door->m_WriteBlob = true;
    door->SetBoolFields(reftest::CTestNode::kLockedBit);
    SaveToFile(*door, path);

    auto root = LoadFile(path);
    ASSERT_TRUE(root);
    // Defaults stay out except the always-saved field; the field kept out
    // of XML never appears; the one kept out of binary forms does.
    EXPECT_EQ(PropertyNames(root), (std::set<std::string>{"Locked", "Title", "Speed", "Appearance.Color", "A.B.C",
                                                          "Fixed", "Version", "NoBinary", "Tags"}));
    EXPECT_EQ(ZarnelTest::ReadFileBytes(path).find("changed"), std::string::npos);
    std::shared_ptr<IXMLNode> custom = root->FindChild("CUSTOMDATA", 0);
    ASSERT_TRUE(custom);
    EXPECT_STREQ(custom->GetValue(), "x00ab7f");

    auto loaded = NewDoor("copy");
    zk::TestSupport::LogCapture log;
    ASSERT_TRUE(loaded->Load(root, SLoadContext()));
    EXPECT_EQ(loaded->m_Title, door->m_Title);
    EXPECT_EQ(loaded->m_Speed, -12);
    EXPECT_EQ(loaded->m_Color, "blue");
    EXPECT_EQ(loaded->m_Deep, 99);
    EXPECT_EQ(loaded->m_Hidden, "secret");
    EXPECT_EQ(loaded->m_Fixed, 7);  // written, but never read
    EXPECT_EQ(loaded->m_Version, 1);
    EXPECT_EQ(loaded->m_NoBinary, 5);
    EXPECT_EQ(loaded->m_Tags, door->m_Tags);
    EXPECT_EQ(loaded->GetBoolFields(), reftest::CTestNode::kLockedBit);
    // The blob and one zero byte.
    EXPECT_EQ(loaded->m_LoadedBlob, (std::vector<uint8_t>{0x00, 0xAB, 0x7F, 0x00}));
    EXPECT_TRUE(loaded->m_Missing.empty());
    EXPECT_NE(loaded->GetObjectFlags() & kObjectLoadedFromXml, 0u);
    for (const zk::TestSupport::CapturedLogEntry& line : log.Entries()) EXPECT_NE(line.kind, 'e') << line.message;
}

TEST(XmlForm, DefaultObjectWritesOnlyAlwaysSavedFields) {
    auto door = NewDoor();
    door->m_WriteBlob = true;  // an empty blob still gives the bare "x"
    std::shared_ptr<IXMLNode> root = CreateXMLNode();
    ASSERT_TRUE(door->Save(root));
    EXPECT_EQ(PropertyNames(root), std::set<std::string>{"Version"});
    ASSERT_TRUE(root->FindChild("CUSTOMDATA", 0));
    EXPECT_STREQ(root->FindChild("CUSTOMDATA", 0)->GetValue(), "x");
    EXPECT_FALSE(root->FindChild("TRIGGERS", 0));

    // ... which the loader ignores.
    auto loaded = NewDoor();
    ASSERT_TRUE(loaded->Load(root, SLoadContext()));
    EXPECT_EQ(loaded->m_BlobLoads, 0);

    door->m_WriteBlob = false;
    std::shared_ptr<IXMLNode> plain = CreateXMLNode();
    ASSERT_TRUE(door->Save(plain));
    EXPECT_FALSE(plain->FindChild("CUSTOMDATA", 0));
}

struct NamedProperty {
    const char* xml;
    std::string title, color;
    int32_t deep;
    std::vector<std::string> tags;
    int32_t fixed;
    std::vector<std::string> missing;  // "group|name=value"
};

std::vector<std::string> MissingOf(const CXmlDoor& door) {
    std::vector<std::string> out;
    for (const MissingField& m : door.m_Missing) out.push_back(m.group + "|" + m.name + "=" + m.value);
    return out;
}

TEST(XmlForm, PropertyNamesCurrentLegacyAndMissing) {
    ZarnelTest::TempFolder folder;
    const NamedProperty cases[] = {
        {R"(<PROPERTY NAME="Appearance.Color">green</PROPERTY>)", "door", "green", 0, {}, 7, {}},
        {R"(<PROPERTY NAME="A.B.C">42</PROPERTY>)", "door", "red", 42, {}, 7, {}},
        {R"(<PROPERTY NAME="Title">t&amp;amp;</PROPERTY>)", "t&", "red", 0, {}, 7, {}},
        // A short name of a grouped field without its group is another field.
        {R"(<PROPERTY NAME="Color">green</PROPERTY>)", "door", "red", 0, {}, 7, {"|Color=green"}},
        {R"(<PROPERTY NAME="B.C">5</PROPERTY>)", "door", "red", 0, {}, 7, {"B|C=5"}},
        // Old names the class maps itself.
        {R"(<PROPERTY NAME="Caption">old</PROPERTY>)", "old", "red", 0, {}, 7, {}},
        {R"(<PROPERTY NAME="Label">x</PROPERTY><PROPERTY NAME="Label">y z</PROPERTY>)",
         "door",
         "red",
         0,
         {"x", "y z"},
         7,
         {}},
        {R"(<PROPERTY NAME="Sealed">9</PROPERTY>)", "door", "red", 0, {}, 7, {}},
        // A field of another class is not written through this object.
        {R"(<PROPERTY NAME="Foreign">1</PROPERTY>)", "door", "red", 0, {}, 7, {"|Foreign=1"}},
        {R"(<PROPERTY NAME="Gone.Away">&lt;v&gt;</PROPERTY>)", "door", "red", 0, {}, 7, {"Gone|Away=<v>"}},
        // Never read from XML.
        {R"(<PROPERTY NAME="Fixed">100</PROPERTY>)", "door", "red", 0, {}, 7, {}},
        {R"(<OTHER NAME="Title">x</OTHER>)", "door", "red", 0, {}, 7, {}},
    };
    for (const NamedProperty& c : cases) {
        auto door = NewDoor();
        ASSERT_TRUE(door->Load(Parse(folder, std::string("<OBJECT>") + c.xml + "</OBJECT>"), SLoadContext()));
        EXPECT_EQ(door->m_Title, c.title) << c.xml;
        EXPECT_EQ(door->m_Color, c.color) << c.xml;
        EXPECT_EQ(door->m_Deep, c.deep) << c.xml;
        EXPECT_EQ(door->m_Tags, c.tags) << c.xml;
        EXPECT_EQ(door->m_Fixed, c.fixed) << c.xml;
        EXPECT_EQ(MissingOf(*door), c.missing) << c.xml;
    }
}

TEST(XmlForm, LegacyListReplacedWhole) {
    ZarnelTest::TempFolder folder;
    auto door = NewDoor();
    door->m_Tags = {"stale"};
    std::string saved;
    {
        auto source = NewDoor();
        source->m_Tags = {"p", "q"};
        std::string text;
        CXmlDoor::GetStaticTypeInfo()->FindField("Tags")->ToString(source.get(), text);
        saved = text;
    }
    auto root = CreateXMLNode();
    auto property = root->AddChild();
    property->SetName("PROPERTY");
    property->SetAttribute("NAME", "AllLabels");
    property->SetValue(zk::XmlEscape(saved));
    ASSERT_TRUE(door->Load(root, SLoadContext()));
    EXPECT_EQ(door->m_Tags, (std::vector<std::string>{"p", "q"}));

    // Without the whole-value answer the same text is one more element.
    property->SetAttribute("NAME", "Label");
    ASSERT_TRUE(door->Load(root, SLoadContext()));
    EXPECT_EQ(door->m_Tags.size(), 3u);
}

TEST(XmlForm, LoadErrors) {
    ZarnelTest::TempFolder folder;
    auto door = NewDoor("lobby");
    {
        zk::TestSupport::LogCapture log;
        EXPECT_FALSE(door->Load(nullptr, SLoadContext()));
        EXPECT_TRUE(log.Has('e', "Empty node in loading!"));
        EXPECT_EQ(door->GetObjectFlags() & kObjectLoadedFromXml, 0u);
    }
    for (const char* xml : {R"(<PROPERTY NAME="">1</PROPERTY>)", R"(<PROPERTY NAME="Appearance.">1</PROPERTY>)",
                            R"(<PROPERTY>1</PROPERTY>)"}) {
        zk::TestSupport::LogCapture log;
        ASSERT_TRUE(door->Load(Parse(folder, std::string("<OBJECT>") + xml + "</OBJECT>"), SLoadContext()));
        EXPECT_TRUE(log.Has('e', "Read of property without name, object ")) << xml;
        EXPECT_TRUE(door->m_Missing.empty()) << xml;
    }
}

struct MultiCase {
    std::vector<std::string> activeGroups;
    const char* values;
    std::string expected;
};

TEST(XmlForm, MultiValuedPropertyFollowsActiveGroups) {
    ZarnelTest::TempFolder folder;
    const MultiCase cases[] = {
        {{"tablet", "mobile"},
         R"(<VALUE GROUP="mobile">m</VALUE><VALUE>d</VALUE><VALUE GROUP="tablet">t</VALUE>)",
         "t"},
        {{"mobile", "tablet"},
         R"(<VALUE GROUP="mobile">m</VALUE><VALUE>d</VALUE><VALUE GROUP="tablet">t</VALUE>)",
         "m"},
        {{"console"}, R"(<VALUE GROUP="mobile">m</VALUE><VALUE>d</VALUE><VALUE GROUP="tablet">t</VALUE>)", "d"},
        {{}, R"(<VALUE GROUP="mobile">m</VALUE><VALUE GROUP="tablet">t</VALUE>)", ""},
        {{"mobile"}, R"(<VALUE>first</VALUE><VALUE GROUP="">second</VALUE>)", "second"},
        {{"mobile"}, R"(<VALUE GROUP="mobile">a</VALUE><VALUE GROUP="mobile">b</VALUE>)", "a"},
        {{"mobile"}, R"(<VALUE GROUP="mobile">x &amp;amp; y</VALUE><OTHER GROUP="mobile">o</OTHER>)", "x & y"},
    };
    for (const MultiCase& c : cases) {
        GetPortingManager()->SetPreferredTags(c.activeGroups);
        auto door = NewDoor();
        door->m_Title = "unset";
        const std::string xml =
            std::string(R"(<OBJECT><PROPERTY NAME="Title" MULTIVALUED="1">)") + c.values + "</PROPERTY></OBJECT>";
        ASSERT_TRUE(door->Load(Parse(folder, xml), SLoadContext()));
        EXPECT_EQ(door->m_Title, c.expected) << c.values;
    }
    GetPortingManager()->SetPreferredTags({});

    // Without the attribute the element's own text counts.
    auto root = CreateXMLNode();
    auto property = root->AddChild();
    property->SetName("PROPERTY");
    property->SetAttribute("NAME", "Title");
    property->SetAttribute("MULTIVALUED", "0");
    property->SetValue("own");
    auto value = property->AddChild();
    value->SetName("VALUE");
    value->SetValue("d");
    auto door = NewDoor();
    ASSERT_TRUE(door->Load(root, SLoadContext()));
    EXPECT_EQ(door->m_Title, "own");
}

struct CustomCase {
    const char* text;
    int loads;
    std::vector<uint8_t> blob;
};

TEST(XmlForm, CustomDataTextDecoding) {
    ZarnelTest::TempFolder folder;
    const CustomCase cases[] = {
        {"x0102", 1, {0x01, 0x02, 0x00}},
        {"XFF", 1, {0xFF, 0x00}},
        {"x", 0, {}},
        {"", 0, {}},
        {"0102", 0, {}},  // no leading "x": not decoded
    };
    for (const CustomCase& c : cases) {
        auto door = NewDoor();
        ASSERT_TRUE(door->Load(Parse(folder, std::string("<OBJECT><CUSTOMDATA>") + c.text + "</CUSTOMDATA></OBJECT>"),
                               SLoadContext()));
        EXPECT_EQ(door->m_BlobLoads, c.loads) << c.text;
        EXPECT_EQ(door->m_LoadedBlob, c.blob) << c.text;
    }
}

TEST(XmlForm, ReferenceFieldTakesHierarchyNumber) {
    std::shared_ptr<CRttiClass> object;
    reftest::CTestBasicTypes::GetStaticTypeInfo()->CreateInstance(object, NewGuid(), "holder");
    auto holder = rtti_pointer_cast<reftest::CTestBasicTypes>(object);
    ASSERT_TRUE(holder);
    holder->JoinHierarchy(std::make_shared<reftest::CTestHierarchy>(3));
    const MORL_GUID target = NewGuid();
    std::shared_ptr<CClassField> field = reftest::CTestBasicTypes::GetStaticTypeInfo()->FindField("Reference");
    ASSERT_TRUE(field);

    auto root = CreateXMLNode();
    auto property = root->AddChild();
    property->SetName("PROPERTY");
    property->SetAttribute("NAME", field->GetFullName());
    property->SetValue(GuidToString(target));
    ASSERT_TRUE(holder->Load(root, SLoadContext()));
    const MORL_GUID& stored = holder->m_Reference.GetGuid();
    EXPECT_EQ(std::memcmp(&stored, &target, 16), 0);
    EXPECT_EQ(stored.tag, 3u);
}

}  // namespace
}  // namespace xmltest

namespace xmltest {
namespace {

std::shared_ptr<CXmlDoor> LiveDoor(const std::string& name) {
    auto door = NewDoor(name);
    door->JoinHierarchy(std::make_shared<reftest::CTestHierarchy>(0));
    RegisterObject(door);
    return door;
}

std::vector<std::string> TriggerNames(CRttiClass& object) {
    std::vector<std::string> names;
    for (uint32_t i = 0; i < object.GetTriggerCount(); ++i) names.push_back(object.GetTrigger(i)->GetName());
    return names;
}

TEST(XmlForm, ConnectedTriggersRoundTripInListOrder) {
    ZarnelTest::TempFolder folder;
    const std::string path = folder / "triggers.xml";
    auto bell = LiveDoor("bell");
    auto chime = LiveDoor("chime");
    auto door = LiveDoor("door");
    ASSERT_TRUE(door->ConnectTriggerTo("OnClose", chime, "Ring"));
    ASSERT_TRUE(door->ConnectTriggerTo("OnOpen", bell, "Ring"));
    ASSERT_TRUE(door->ConnectTriggerTo("OnOpen", chime, "Ring"));
    // A trigger without connections is not written.
    ASSERT_TRUE(door->GetOrCreateTrigger("OnKnock"));
    const std::vector<std::string> order = TriggerNames(*door);
    SaveToFile(*door, path);

    auto root = LoadFile(path);
    ASSERT_TRUE(root);
    std::shared_ptr<IXMLNode> triggers = root->FindChild("TRIGGERS", 0);
    ASSERT_TRUE(triggers);
    ASSERT_EQ(triggers->GetChildCount(), 2);
    EXPECT_FALSE(root->FindChild("TRIGGERS", 1));

    auto loaded = LiveDoor("loaded");
    ASSERT_TRUE(loaded->Load(root, SLoadContext()));
    std::vector<std::string> connectedOrder;
    for (const std::string& name : order)
        if (name != "OnKnock") connectedOrder.push_back(name);
    EXPECT_EQ(TriggerNames(*loaded), connectedOrder);

    loaded->FireTrigger("OnOpen");
    EXPECT_EQ(bell->m_Rings, 1);
    EXPECT_EQ(chime->m_Rings, 1);
    loaded->FireTrigger("OnClose");
    EXPECT_EQ(chime->m_Rings, 2);
    for (auto* object : {bell.get(), chime.get(), door.get(), loaded.get()}) UnregisterObject(object->GetSelf());
}

TEST(XmlForm, TriggerElementsNamingNoTriggerAreSkipped) {
    ZarnelTest::TempFolder folder;
    auto bell = LiveDoor("bell");
    auto door = LiveDoor("door");
    std::shared_ptr<IXMLNode> reference = CreateXMLNode();
    {
        auto source = LiveDoor("source");
        ASSERT_TRUE(source->ConnectTriggerTo("OnOpen", bell, "Ring"));
        ASSERT_TRUE(source->Save(reference));
        UnregisterObject(source);
    }
    std::shared_ptr<IXMLNode> triggers = reference->FindChild("TRIGGERS", 0);
    ASSERT_TRUE(triggers);
    // Unknown and unnamed triggers around the real one.
    auto unknown = triggers->AddChild();
    unknown->SetName("TRIGGER");
    unknown->SetAttribute("name", "OnVanished");
    unknown->SetAttribute("connections", "0");
    auto unnamed = triggers->AddChild();
    unnamed->SetName("TRIGGER");
    ASSERT_TRUE(door->Load(reference, SLoadContext()));
    EXPECT_EQ(TriggerNames(*door), std::vector<std::string>{"OnOpen"});
    door->FireTrigger("OnOpen");
    EXPECT_EQ(bell->m_Rings, 1);
    UnregisterObject(bell);
    UnregisterObject(door);
}

}  // namespace
}  // namespace xmltest
