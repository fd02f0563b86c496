// The builds file of the start-up project: made when missing, default builds
// made on demand, saved and read back by a new build system.
#include "Core/Source/BuildSystem/BuildSimulation.h"
#include "Core/Source/BuildSystem/BuildSystem.h"
#include "Core/Source/PortingManager.h"
#include "Tests/Core/BuildSystem/BuildSystemTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace buildtest;
using ZarnelTest::TempFolder;
using zk::TestSupport::LogCapture;

TEST(BuildsPath, TheProjectExtensionIsReplacedOrAppended) {
    struct Case {
        const char* project;
        const char* builds;
    } cases[] = {
        {"project_test.morlproject", "project_test.zarnelbuilds"},
        {"/games/demo/game.morlproject", "/games/demo/game.zarnelbuilds"},
        {"my.game.proj", "my.game.zarnelbuilds"},
        {"gamefile", "gamefile.zarnelbuilds"},
        {"/data.v2/project", "/data.v2/project.zarnelbuilds"},
    };
    for (const Case& c : cases) EXPECT_EQ(GetBuildsPathForProject(c.project), c.builds) << c.project;
}

TEST(BuildSystem, WithoutAStartUpProjectEveryLookupIsEmpty) {
    for (const char* value : {"", "a.morl", "1234567"}) {
        std::map<std::string, std::string> options;
        if (*value) options["STARTUP_PROJECT"] = value;
        ScopedServices services(options);
        LogCapture log;
        CBuildSystem system;
        EXPECT_TRUE(log.Has('e', "STARTUP_PROJECT not set")) << value;
        EXPECT_FALSE(system.GetHierarchy()) << value;
        EXPECT_FALSE(system.GetBuild("default")) << value;
        std::vector<std::string> names{"stale"};
        system.GetBuildNames(names);
        EXPECT_TRUE(names.empty());
        system.Save();  // nothing to write, nothing to fail
    }
}

TEST(BuildSystem, AFreshConfigurationIsWrittenBesideTheProject) {
    TempFolder folder;
    ScopedServices services({{"STARTUP_PROJECT", folder / "project_test.morlproject"}});
    {
        CBuildSystem system;
        EXPECT_EQ(system.GetBuildsPath(), folder / "project_test.zarnelbuilds");
        ASSERT_TRUE(system.GetHierarchy());
        EXPECT_EQ(system.GetHierarchy()->GetName(), "BuildSystemConfiguration");
    }
    // Read back by a hierarchy of its own.
    std::shared_ptr<CHierarchy> reread = CMorl::Morl()->CreateHierarchy(true, false);
    ASSERT_TRUE(reread->Load(folder / "project_test.zarnelbuilds", true));
    HierarchyObjectPtr root = reread->GetRoot();
    // (a load names the root after the file; the file holds the name given)
    EXPECT_NE(fstest::ReadFileBytes(folder / "project_test.zarnelbuilds").find("\"BuildSystemConfiguration\""),
              std::string::npos);
    EXPECT_EQ(CHierarchyObject::From(root)->GetClassName(), "CHierarchyRoot");
    ASSERT_EQ(root->GetChildCount(), 2u);
    auto groups = As<CBuildSettings_ResSetDefinitions>(root->GetChild(0));
    auto builds = As<CBuildSettings_BuildDefinitions>(root->GetChild(1));
    ASSERT_TRUE(groups);
    ASSERT_TRUE(builds);
    EXPECT_EQ(groups->GetName(), "ResourcesSetsDefinitons");
    EXPECT_EQ(builds->GetName(), "BuildsDefinitons");
    EXPECT_EQ(groups->GetChildCount() + builds->GetChildCount(), 0u);
    reread->Finalize();
}

TEST(BuildSystem, DefaultBuildsAreMadeOnDemandAndOthersAreNot) {
    TempFolder folder;
    ScopedServices services({{"STARTUP_PROJECT", folder / "game.morlproject"}});
    CBuildSystem system;
    struct Case {
        const char* name;
        bool made;
        int32_t platform;
    } cases[] = {
        {"default_mac", true, 1}, {"default", true, 0}, {"default_pc", true, 0}, {"default_tablet", true, 0},
        {"release", false, 0},    {"defaul", false, 0}, {"Default", false, 0},
    };
    std::vector<std::string> made;
    for (const Case& c : cases) {
        std::shared_ptr<CBuildSettings_Build> build = system.GetBuild(c.name);
        ASSERT_EQ(build != nullptr, c.made) << c.name;
        if (!build) continue;
        made.push_back(c.name);
        EXPECT_EQ(build->GetPlatform(), c.platform) << c.name;
        EXPECT_TRUE(build->GetMultivalueGroups().empty());
        std::shared_ptr<CBuildSettings_ResSetGroup> group = build->GetResourcesSetsGroup();
        ASSERT_TRUE(group) << c.name;
        EXPECT_EQ(group->GetName(), c.name);
        EXPECT_EQ(group->GetTargetPlatform(), c.platform) << c.name;
        ASSERT_EQ(build->GetResourcesSetsCount(), 1u);
        EXPECT_EQ(build->GetResourcesSetAt(0)->GetName(), "all");
        // Asking again finds the same build.
        EXPECT_EQ(system.GetBuild(c.name), build);
    }
    std::vector<std::string> names;
    system.GetBuildNames(names);
    EXPECT_EQ(names, made);
}

TEST(BuildSystem, SavedBuildsAreReadBackInTheirOrderByTheNextService) {
    TempFolder folder;
    ScopedServices services({{"STARTUP_PROJECT", folder / "game.morlproject"}});
    std::shared_ptr<IBuildSystem> first = GetBuildSystem();
    ASSERT_TRUE(first);
    EXPECT_EQ(GetBuildSystem(), first);  // the same service while it is held
    std::shared_ptr<CBuildSettings_Build> mac = first->GetBuild("default_mac");
    ASSERT_TRUE(first->GetBuild("default_pc"));
    ASSERT_TRUE(mac);
    auto definitions = As<CBuildSettings_BuildDefinitions>(mac->GetParent());
    ASSERT_TRUE(definitions);
    definitions->m_MultivalueGroups = {"hd", "touch"};
    first->Save();
    mac.reset();
    definitions.reset();
    first.reset();

    std::shared_ptr<IBuildSystem> second = GetBuildSystem();
    std::vector<std::string> names;
    second->GetBuildNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"default_mac", "default_pc"}));
    std::vector<std::string> groups{"stale"};
    second->GetMultivalueGroups(groups);
    EXPECT_EQ(groups, (std::vector<std::string>{"hd", "touch"}));
    std::shared_ptr<CBuildSettings_Build> reread = second->GetBuild("default_mac");
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->GetPlatform(), 1);
    ASSERT_TRUE(reread->GetResourcesSetsGroup());
    EXPECT_EQ(reread->GetResourcesSetsGroup()->GetName(), "default_mac");
    EXPECT_TRUE(reread->GetResourcesSet("all"));
}

TEST(BuildSystem, ABuildsFileWithoutItsContainersAnswersNothing) {
    TempFolder folder;
    {
        std::shared_ptr<CHierarchy> other = CMorl::Morl()->CreateHierarchy(true, false);
        HierarchyObjectPtr root = other->CreateObject("CHierarchyRoot", "BuildSystemConfiguration", {});
        other->CreateObject("CBuildSettings_BuildDefinitions", "Builds", root);
        ASSERT_TRUE(other->Save(folder / "game.zarnelbuilds", ""));
        other->Finalize();
    }
    ScopedServices services({{"STARTUP_PROJECT", folder / "game.morlproject"}});
    LogCapture log;
    CBuildSystem system;
    EXPECT_TRUE(system.GetHierarchy());
    EXPECT_FALSE(system.GetBuild("default"));
    std::vector<std::string> names;
    system.GetBuildNames(names);
    EXPECT_TRUE(names.empty());
    for (const zk::TestSupport::CapturedLogEntry& line : log.Entries()) EXPECT_NE(line.kind, 'e') << line.message;
}

TEST(BuildSimulation, TheChosenSetsOrTheBuildsGroupsBecomeActive) {
    TempFolder folder;
    ScopedServices services({{"STARTUP_PROJECT", folder / "game.morlproject"}});
    std::shared_ptr<IBuildSystem> system = GetBuildSystem();
    std::shared_ptr<CHierarchy> h = system->GetHierarchy();
    HierarchyObjectPtr root = h->GetRoot();
    auto group = As<CBuildSettings_ResSetGroup>(
        h->CreateObject("CBuildSettings_ResSetGroup", "release", root->FindChild("ResourcesSetsDefinitons")));
    auto custom = As<CBuildSettings_ResourcesSet>(
        h->CreateObject("CBuildSettings_ResourcesSet", "custom", group->GetObjectSelf()));
    custom->m_SupportedDevices = {"tablet"};
    custom->m_UseCustomMultivalueGroups = true;
    custom->m_MultivalueGroups = {"touch"};
    auto plain = As<CBuildSettings_ResourcesSet>(
        h->CreateObject("CBuildSettings_ResourcesSet", "plain", group->GetObjectSelf()));
    plain->m_SupportedDevices = {"windows"};
    plain->m_MultivalueGroups = {"ignored"};  // not custom: the build's groups count
    auto build = As<CBuildSettings_Build>(
        h->CreateObject("CBuildSettings_Build", "release", root->FindChild("BuildsDefinitons")));
    build->SetMultivalueGroups({"steam", "pc"});
    build->SetResourcesSetsGroup(group);

    auto loadInfo = std::make_shared<CLoadInfo>();
    struct Case {
        const char* build;
        const char* device;
        bool enabled;
        std::vector<std::string> groups;
    } cases[] = {
        {"release", "tablet", true, {"touch"}},
        {"release", nullptr, true, {"steam", "pc"}},
        {"beta", "tablet", false, {"steam", "pc"}},  // unknown: the groups stay as they were
        {"default_mac", nullptr, true, {}},
    };
    LogCapture log;
    // Without the engine's load information nothing can be simulated.
    SetBuildServices(nullptr, nullptr);
    GetPortingManager()->SetPreferredTags({"before"});
    EXPECT_FALSE(SimulateBuild("release", "tablet", "en"));
    EXPECT_TRUE(log.Has('e', "Simulation of build release failed"));
    EXPECT_EQ(GetPortingManager()->GetPreferredTags(), std::vector<std::string>{"before"});
    EXPECT_EQ(GetSimulatedBuildName(), "");

    SetBuildServices(loadInfo, nullptr);
    GetPortingManager()->SetPreferredTags({"steam", "pc"});
    for (const Case& c : cases) {
        EXPECT_EQ(SimulateBuild(c.build, c.device, nullptr), c.enabled) << c.build;
        EXPECT_EQ(GetPortingManager()->GetPreferredTags(), c.groups) << c.build;
        EXPECT_TRUE(log.Has(c.enabled ? 'm' : 'e',
                            std::string("Simulation of build ") + c.build + (c.enabled ? " enabled" : " failed")));
        if (c.enabled) {
            EXPECT_EQ(GetSimulatedBuildName(), c.build);
        }
    }
    EXPECT_TRUE(loadInfo->IsValid());
    SetBuildServices(nullptr, nullptr);
    GetPortingManager()->SetPreferredTags({});
}

}  // namespace
