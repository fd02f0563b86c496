// The platform filter loaded by the real loaders from map files the engine
// wrote: a removing filter loses its content at load, except in an editing
// hierarchy that reads the XML file; its multivalue "Remove" takes the
// value of the platform group the chosen resource set activates, and on
// this Linux desktop that is the Windows desktop's set.

#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/ActionWorld.h"

#include "Core/Source/BuildSettings/BuildSettings.h"
#include "Core/Source/BuildSettings/BuildSettings_Build.h"
#include "Core/Source/BuildSettings/BuildSettings_ResourcesSet.h"
#include "Core/Source/BuildSystem/LoadInfo.h"
#include "Core/Source/GameObjects/PlatformFilter.h"
#include "Core/Source/Morl.h"
#include "Core/Source/PortingManager.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace projecttest {
namespace {

// "Keep" (not removing) and "Drop" (removing) with two children each, one
// holding a grandchild, and the empty removing filter "Empty".
void FltWritePlatformMap(const std::string& folder, const std::string& fileName, bool twin) {
    FileBuilder map;
    for (const char* name : {"Keep", "Drop"}) {
        auto filter = map.Add<zk::CPlatformFilter>(name);
        ASSERT_TRUE(filter);
        filter->SetRemoved(std::string(name) == "Drop");
        auto first = map.Add<zk::CHierarchyObject>(std::string(name) + "_A", filter->GetObjectSelf());
        map.Add<zk::CHierarchyObject>(std::string(name) + "_B", filter->GetObjectSelf());
        map.Add<zk::CHierarchyObject>(std::string(name) + "_A1", first->GetObjectSelf());
    }
    auto empty = map.Add<zk::CPlatformFilter>("Empty");
    ASSERT_TRUE(empty);
    empty->SetRemoved(true);
    map.Save(folder, fileName, twin);
}

std::shared_ptr<zk::CHierarchy> FltLoad(const std::string& path, bool creationFlag, bool secondFlag) {
    std::shared_ptr<zk::CHierarchy> read = zk::CMorl::Morl()->CreateHierarchy(creationFlag, secondFlag);
    if (!read->Load(path, true)) {
        read->Finalize();
        return nullptr;
    }
    return read;
}

std::vector<std::string> FltChildNames(const std::shared_ptr<zk::CHierarchy>& map, const std::string& name) {
    std::vector<std::string> names;
    auto filter = FindAs<zk::CPlatformFilter>(map, name);
    if (!filter) return {"(no filter)"};
    for (zk::CHierarchyObject* child : filter->GetChildren()) names.push_back(child->GetName());
    return names;
}

TEST(FltPlatformFilter, RemovingFiltersLoseTheirContentUnlessAnEditingHierarchyReadsTheXmlFile) {
    actiontest::ActionWorld world;
    FltWritePlatformMap(world.Game(), "platform.morlmap", true);
    const std::vector<std::string> kept = {"Drop_A", "Drop_B"};
    const struct {
        bool creationFlag;
        bool secondFlag;
        bool keeps;
    } cases[] = {{false, false, false}, {true, false, true}, {true, true, false}, {false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "flags " << c.creationFlag << c.secondFlag);
        actiontest::LogLines log;
        std::shared_ptr<zk::CHierarchy> map = FltLoad(world.Game() + "/platform.morlmap", c.creationFlag, c.secondFlag);
        ASSERT_TRUE(map);
        auto drop = FindAs<zk::CPlatformFilter>(map, "Drop");
        ASSERT_TRUE(drop) << "the filter itself stays";
        EXPECT_TRUE(drop->IsRemoved());
        EXPECT_EQ(FltChildNames(map, "Drop"), c.keeps ? kept : std::vector<std::string>{});
        EXPECT_EQ(FindNamed(map, "Drop_A1") != nullptr, c.keeps) << "grandchildren go with their parent";
        EXPECT_EQ(FltChildNames(map, "Keep"), (std::vector<std::string>{"Keep_A", "Keep_B"}));
        EXPECT_TRUE(FindNamed(map, "Keep_A1"));
        EXPECT_TRUE(FltChildNames(map, "Empty").empty()) << "nothing to remove";
        EXPECT_TRUE(log.Errors().empty());
        map->Finalize();
    }
}

TEST(FltPlatformFilter, RemoveIsAMultivalueFieldWithItsDescription) {
    zk::ClassTypeInfoPtr type = zk::CPlatformFilter::GetStaticTypeInfo();
    ASSERT_TRUE(type);
    zk::FieldPtr remove = type->FindField("Remove");
    ASSERT_TRUE(remove);
    EXPECT_EQ(remove->GetFlags() & 0x400000u, 0x400000u);
    EXPECT_EQ(remove->GetDescription(),
              "Check this field using multivalue groups for removing contents for some platforms");
    EXPECT_FALSE(zk::CPlatformFilter().IsRemoved());
}

// A build whose tablet set and desktop set activate groups of their own.
struct FltPlatformBuild {
    FltPlatformBuild() : hierarchy(zk::CMorl::Morl()->CreateHierarchy(true, false)) {
        zk::HierarchyObjectPtr root = hierarchy->CreateObject("CHierarchyRoot", "BuildSystemConfiguration", {});
        auto group = HeldAs<zk::CBuildSettings_ResSetGroup>(
            hierarchy->CreateObject("CBuildSettings_ResSetGroup", "release_sets", root));
        const struct {
            const char* name;
            std::vector<std::string> devices;
            const char* group;
        } sets[] = {{"tablet", {"ipad", "android_tablet"}, "Tablet"},
                    {"desktop", {"windows", "windows_900p", "windows_1080p"}, "Desktop"}};
        for (const auto& entry : sets) {
            auto set = HeldAs<zk::CBuildSettings_ResourcesSet>(
                hierarchy->CreateObject("CBuildSettings_ResourcesSet", entry.name, group->GetObjectSelf()));
            set->m_SupportedDevices = entry.devices;
            set->m_UseCustomMultivalueGroups = true;
            set->m_MultivalueGroups = {entry.group};
        }
        build = HeldAs<zk::CBuildSettings_Build>(hierarchy->CreateObject("CBuildSettings_Build", "release", root));
        build->SetResourcesSetsGroup(group);
    }
    ~FltPlatformBuild() {
        build.reset();
        hierarchy->Finalize();
        zk::GetPortingManager()->SetPreferredTags({});
    }
    // Activates the groups of the set chosen for the device, as running the
    // build on that device does.
    std::vector<std::string> RunOn(const char* device) {
        zk::CLoadInfo loadInfo;
        std::vector<std::string> groups;
        EXPECT_TRUE(loadInfo.LoadFromBuild(build, device, nullptr));
        if (loadInfo.IsValid()) loadInfo.GetResourcesSetLoadInfo()->GetMultivalueGroups(groups);
        zk::GetPortingManager()->SetPreferredTags(groups);
        return groups;
    }
    std::shared_ptr<zk::CHierarchy> hierarchy;
    std::shared_ptr<zk::CBuildSettings_Build> build;
};

TEST(FltPlatformFilter, TheLinuxDesktopReadsTheDesktopGroupsValue) {
    actiontest::ActionWorld world;
    // Only the XML form carries every group's value.
    FltWritePlatformMap(world.Game(), "multi.morlmap", false);
    const std::string path = world.Game() + "/multi.morlmap";
    std::string text = ZarnelTest::ReadFileBytes(path);
    const std::regex removeProperty(R"(<PROPERTY NAME="Remove">[^<]*</PROPERTY>)");
    ASSERT_TRUE(std::regex_search(text, removeProperty)) << text;
    // Removed on the desktop only; kept by default and on tablets.
    text = std::regex_replace(text, removeProperty,
                              R"(<PROPERTY NAME="Remove" MULTIVALUED="1"><VALUE>0</VALUE>)"
                              R"(<VALUE GROUP="Tablet">0</VALUE><VALUE GROUP="Desktop">1</VALUE></PROPERTY>)");
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(path, text));

    // The desktop host of this system runs as the Windows desktop device.
    std::shared_ptr<zk::IDeviceTypeInfo> desktop = zk::GetPortingManager()->GetDeviceTypeInfoByName("windows");
    ASSERT_TRUE(desktop);
    EXPECT_EQ(desktop->GetPlatform(), 0) << "the Windows desktop platform";

    FltPlatformBuild build;
    const struct {
        const char* device;
        std::vector<std::string> groups;
        bool removed;
    } runs[] = {{"windows", {"Desktop"}, true},
                {"windows_1080p", {"Desktop"}, true},
                {nullptr, {"Desktop"}, true},
                {"ipad", {"Tablet"}, false}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.device ? run.device : "(no device named)");
        EXPECT_EQ(build.RunOn(run.device), run.groups);
        std::shared_ptr<zk::CHierarchy> map = FltLoad(path, false, false);
        ASSERT_TRUE(map);
        auto drop = FindAs<zk::CPlatformFilter>(map, "Drop");
        ASSERT_TRUE(drop);
        EXPECT_EQ(drop->IsRemoved(), run.removed);
        EXPECT_EQ(FltChildNames(map, "Drop").empty(), run.removed);
        map->Finalize();
    }
    zk::GetPortingManager()->SetPreferredTags({});
    std::shared_ptr<zk::CHierarchy> plain = FltLoad(path, false, false);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(FindAs<zk::CPlatformFilter>(plain, "Drop")->IsRemoved()) << "no group active: the default value";
    plain->Finalize();
}

}  // namespace
}  // namespace projecttest
