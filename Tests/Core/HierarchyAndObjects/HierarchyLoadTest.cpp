// Map files on disk: fields, flags and editor-only filtering, the same map
// loaded twice, the choice of the binary twin, maps poured into an object,
// and the load notifications.

#include "Core/Source/HierarchyAndObjects/GuidReplacer.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/HierarchyAndObjects/ShelfSupport.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <gtest/gtest.h>

#include <set>

namespace shelftest {
namespace {

// A map written by hand. Identities start with the given number, so that
// every test uses its own.
std::string HandWrittenMap(int id) {
    auto guid = [id](int n) { return std::to_string(id) + ":17:4:0:0:0:0:0:0:0:" + std::to_string(n); };
    return "<HIERARCHY>\n"
           "\t<OBJECT CLASSNAME=\"CHierarchyRoot\" GUID=\"" +
           guid(1) +
           "\" NAME=\"Cellar\">\n"
           "\t\t<OBJECT CLASSNAME=\"CShelfLamp\" GUID=\"" +
           guid(2) +
           "\" NAME=\"Switch\">\n"
           "\t\t\t<SCHEMA>\n"
           "\t\t\t\t<PROPERTY NAME=\"Power\">5</PROPERTY>\n"
           "\t\t\t\t<PROPERTY NAME=\"Label\">by hand</PROPERTY>\n"
           "\t\t\t\t<PROPERTY NAME=\"Target\">" +
           guid(3) +
           "</PROPERTY>\n"
           "\t\t\t</SCHEMA>\n"
           "\t\t</OBJECT>\n"
           "\t\t<OBJECT CLASSNAME=\"CShelfLamp\" GUID=\"" +
           guid(3) +
           "\" NAME=\"Bulb\" HIDDEN=\"1\"/>\n"
           "\t\t<OBJECT CLASSNAME=\"CShelfLamp\" GUID=\"" +
           guid(4) +
           "\" NAME=\"Spare\" HIDDEN=\"true\">\n"
           "\t\t\t<NOTE>elements of other names are passed over</NOTE>\n"
           "\t\t</OBJECT>\n"
           "\t\t<OBJECT CLASSNAME=\"CShelfLamp\" GUID=\"" +
           guid(5) +
           "\" NAME=\"Marker\" EDITORONLY=\"0\">\n"
           "\t\t\t<OBJECT CLASSNAME=\"CShelfLamp\" GUID=\"" +
           guid(6) +
           "\" NAME=\"MarkerChild\"/>\n"
           "\t\t</OBJECT>\n"
           "\t</OBJECT>\n"
           "</HIERARCHY>\n";
}

TEST(HierarchyLoad, MapFileLoadsFieldsFlagsAndEditorOnlyObjects) {
    struct Case {
        bool editorMode;
        const char* dump;
    };
    const Case cases[] = {
        {false,
         "/ CHierarchyRoot shown\n"
         "/Switch CShelfLamp shown power=5 label=by hand target=/Bulb here\n"
         "/Bulb CShelfLamp hidden shown power=1 label= target=-\n"
         "/Spare CShelfLamp shown power=1 label= target=-\n"},
        {true,
         "/ CHierarchyRoot shown\n"
         "/Switch CShelfLamp shown power=5 label=by hand target=/Bulb here\n"
         "/Bulb CShelfLamp hidden shown power=1 label= target=-\n"
         "/Spare CShelfLamp shown power=1 label= target=-\n"
         "/Marker CShelfLamp shown power=1 label= target=-\n"
         "/Marker/MarkerChild CShelfLamp shown power=1 label= target=-\n"},
    };
    int id = 7100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.editorMode ? "editor" : "game");
        ZarnelTest::TempFolder folder;
        const std::string path = folder / "cellar.morlmap";
        ZarnelTest::WriteFileBytes(path, HandWrittenMap(++id));
        HierarchyHolder hierarchy(c.editorMode);
        zk::TestSupport::LogCapture log;
        ASSERT_TRUE(hierarchy->Load(path, true));
        EXPECT_EQ(Dump(*hierarchy), c.dump);
        EXPECT_EQ(hierarchy->GetName(), "cellar");
        // The file's identities are free, so the objects keep them.
        EXPECT_EQ(MORL_GUID::ToString(*LampAt(*hierarchy, {"Switch"})->GetGuid()),
                  std::to_string(id) + ":17:4:0:0:0:0:0:0:0:2");
        // OnLoad runs once per object, after every object of the load exists:
        // the switch's reference finds the bulb that comes after it.
        auto switchLamp = LampAt(*hierarchy, {"Switch"});
        EXPECT_EQ(switchLamp->m_OnLoadCalls, 1);
        EXPECT_TRUE(switchLamp->m_TargetFoundOnLoad);
        for (const zk::TestSupport::CapturedLogEntry& line : log.Entries()) EXPECT_NE(line.kind, 'e') << line.message;
        // Identities of objects the load passed over are not left reserved;
        // those of loaded objects stay registered.
        auto idOf = [&](int n) {
            return CharsToGuid((std::to_string(id) + ":17:4:0:0:0:0:0:0:0:" + std::to_string(n)).c_str());
        };
        EXPECT_EQ(IsObjectRegistered(idOf(5)), c.editorMode);
        EXPECT_EQ(IsObjectRegistered(idOf(6)), c.editorMode);
        EXPECT_TRUE(IsObjectRegistered(idOf(2)));
    }
}

// Saves the shelf as a map (and, for the twin form, its twin), then lets its
// hierarchy go, so that the first load finds the file's identities free.
std::string SaveShelf(const ZarnelTest::TempFolder& folder, bool twin) {
    const std::string path = folder / "shelf.morlmap";
    HierarchyHolder original;
    BuildShelf(*original);
    EXPECT_TRUE(original->Save(path, ""));
    if (twin) {
        EXPECT_TRUE(original->SaveToStream(CHierarchy::GetBinaryFileName(path)));
    }
    return path;
}

TEST(HierarchyLoad, SecondCopyOfAMapGetsFreshIdentitiesAndKeepsItsLinksInside) {
    for (bool twin : {false, true}) {
        SCOPED_TRACE(twin ? "binary twin" : "map");
        ZarnelTest::TempFolder folder;
        const std::string path = SaveShelf(folder, twin);
        HierarchyHolder first;
        HierarchyHolder second;
        zk::TestSupport::LogCapture log;
        ASSERT_TRUE(first->Load(path, true));
        CHierarchy::SLoadParams params;
        params.ReturnReplacer = true;
        ASSERT_TRUE(second->Load(path, true, params));
        EXPECT_EQ(log.Has('m', "Force loading from bin: " + CHierarchy::GetBinaryFileName(path)), twin);

        // Both copies hold the same tree; every link of the second points
        // inside the second.
        const std::string dump = Dump(*second);
        EXPECT_EQ(dump, Dump(*first));
        EXPECT_EQ(dump.find("elsewhere"), std::string::npos) << dump;
        EXPECT_NE(dump.find("/Switch CShelfLamp shown power=7 label=left target=/Bulb here OnSwitch->/Bulb here.Hide"),
                  std::string::npos)
            << dump;
        // No identity of the second copy is one of the first's.
        const std::vector<MORL_GUID> firstIds = Guids(*first);
        const std::vector<MORL_GUID> secondIds = Guids(*second);
        ASSERT_EQ(firstIds.size(), secondIds.size());
        const std::set<MORL_GUID> all(firstIds.begin(), firstIds.end());
        for (const MORL_GUID& id : secondIds) EXPECT_EQ(all.count(id), 0u) << MORL_GUID::ToString(id);
        // The replacer handed back maps each stored identity to its copy's.
        ASSERT_TRUE(params.Replacer);
        for (size_t i = 0; i < firstIds.size(); ++i)
            EXPECT_EQ(params.Replacer->Replace(firstIds[i]), secondIds[i]) << i;

        // Entering the second copy's location fires its root's event, which
        // shows only the second copy's bulb; its switch hides it again.
        auto firstBulb = LampAt(*first, {"Bulb"});
        auto secondBulb = LampAt(*second, {"Bulb"});
        ASSERT_FALSE(firstBulb->IsVisible());
        ASSERT_FALSE(secondBulb->IsVisible());
        second->EnterLocation();
        EXPECT_TRUE(secondBulb->IsVisible());
        EXPECT_FALSE(firstBulb->IsVisible());
        first->EnterLocation();
        EXPECT_TRUE(firstBulb->IsVisible());
        LampAt(*second, {"Switch"})->FireTrigger("OnSwitch");
        EXPECT_FALSE(secondBulb->IsVisible());
        EXPECT_TRUE(firstBulb->IsVisible());
        for (const zk::TestSupport::CapturedLogEntry& line : log.Entries()) EXPECT_NE(line.kind, 'e') << line.message;
    }
}

TEST(HierarchyLoad, TwinIsPreferredOutsideEditorMode) {
    ZarnelTest::TempFolder folder;
    const std::string path = folder / "choice.morlmap";
    const std::string twin = folder / "choice.morlbin";
    {
        HierarchyHolder original;
        BuildShelf(*original, "from the map");
        ASSERT_TRUE(original->Save(path, ""));
    }
    {
        HierarchyHolder original;
        BuildShelf(*original, "from the twin");
        ASSERT_TRUE(original->SaveToStream(twin));
    }
    struct Case {
        bool editorMode;
        bool forceBinary;
        bool underParent;
        const char* label;
    };
    const Case cases[] = {
        {false, false, false, "from the twin"}, {true, false, false, "from the map"},
        {true, true, false, "from the twin"},   {false, false, true, "from the twin"},
        {true, true, true, "from the map"},  // under a parent, editor mode always reads the map
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + (c.editorMode ? " editor" : "") + (c.forceBinary ? " force" : "") +
                     (c.underParent ? " parent" : ""));
        HierarchyHolder hierarchy(c.editorMode, c.forceBinary);
        zk::TestSupport::LogCapture log;
        std::shared_ptr<CShelfLamp> switchLamp;
        if (c.underParent) {
            HierarchyObjectPtr holder = hierarchy->CreateObject("CShelfLamp", "Holder", HierarchyObjectPtr());
            ASSERT_TRUE(hierarchy->Load(path, holder));
            switchLamp = LampAt(*hierarchy, {"Holder", "Switch"});
        } else {
            ASSERT_TRUE(hierarchy->Load(path, true));
            switchLamp = LampAt(*hierarchy, {"Switch"});
        }
        ASSERT_TRUE(switchLamp);
        EXPECT_EQ(switchLamp->m_Label, c.label);
        EXPECT_EQ(log.Has('m', "Force loading from bin: " + twin), std::string(c.label) == "from the twin");
    }
}

TEST(HierarchyLoad, BinaryTwinNames) {
    const std::pair<std::string, std::string> cases[] = {
        {"maps/cellar.morlmap", "maps/cellar.morlbin"},
        {"cellar.xml", ""},
        {"cellar", ""},
        {"", ""},
    };
    for (const auto& [path, twin] : cases) EXPECT_EQ(CHierarchy::GetBinaryFileName(path), twin) << path;
}

// A map poured into an object leaves its root behind: the root's children
// become the object's children, in every form.
TEST(HierarchyLoad, MapPouredIntoAnObjectLeavesItsRootBehind) {
    ZarnelTest::TempFolder folder;
    const std::string path = SaveShelf(folder, true);
    for (bool editorMode : {true, false}) {  // editor mode reads the map, game mode the twin
        SCOPED_TRACE(editorMode ? "map" : "twin");
        HierarchyHolder hierarchy(editorMode);
        HierarchyObjectPtr holder = hierarchy->CreateObject("CShelfLamp", "Holder", HierarchyObjectPtr());
        ASSERT_TRUE(hierarchy->Load(path, holder));
        std::vector<std::string> names;
        for (uint32_t i = 0; i < holder->GetChildCount(); ++i) names.push_back(holder->GetChild(i)->GetName());
        EXPECT_EQ(names, (std::vector<std::string>{"Switch", "Bulb", "Box", "Ghost", "Last"}));
        // The links inside the poured objects follow them.
        auto inner = LampAt(*hierarchy, {"Holder", "Box", "Inner"});
        ASSERT_TRUE(inner);
        EXPECT_EQ(inner->m_Target.lock(), LampAt(*hierarchy, {"Holder", "Switch"}));
    }
}

TEST(HierarchyLoad, LoadIntoHierarchyWithResourcesNotifiesEachObjectTwice) {
    ZarnelTest::TempFolder folder;
    const std::string path = SaveShelf(folder, false);
    HierarchyHolder hierarchy;
    hierarchy->LoadResources();
    ASSERT_TRUE(hierarchy->Load(path, true));
    // Once when created, once after every object of the load exists.
    for (const std::vector<std::string>& place :
         {std::vector<std::string>{"Switch"}, {"Box", "Inner", "Deep", "Deeper"}, {"Last"}}) {
        auto lamp = LampAt(*hierarchy, place);
        ASSERT_TRUE(lamp);
        EXPECT_EQ(lamp->m_LoadResourcesCalls, 2) << place.back();
        EXPECT_EQ(lamp->m_OnLoadResourcesCalls, 2) << place.back();
        EXPECT_EQ(lamp->m_OnLoadCalls, 1) << place.back();
    }
}

}  // namespace
}  // namespace shelftest
