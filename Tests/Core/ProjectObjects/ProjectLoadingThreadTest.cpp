// The content loading on its task thread against the main thread's frames:
// 50 maps load while 200 frames run, read the registries the loading fills
// and draw through the null renderer. Also run under ThreadSanitizer.

#include "Tests/Support/Game/ProjectWorld.h"

#include <gtest/gtest.h>

namespace projecttest {
namespace {

TEST(ProjectLoadingThread, FiftyMapsLoadWhileTwoHundredFramesRun) {
    constexpr int kMaps = 50;
    ProjectWorld world;
    std::vector<std::string> probes;
    for (int i = 0; i < 40; ++i) probes.push_back("Probe" + std::to_string(i));
    for (int i = 0; i < kMaps; ++i) world.WriteMap("map" + std::to_string(i) + ".morlmap", probes, i % 2 == 0);
    world.WriteMap("start.morlmap", {"StartProbe"});
    world.WriteMap("dialogs.morlmap", {"DialogProbe"});
    {
        ProjectBuilder file;
        auto start = file.Node<zk::CProject_Location>("Start", "start.morlmap");
        file.project->m_StartUpHierarchy = start;
        for (int i = 0; i < kMaps; ++i)
            file.Node<zk::CProject_Location>("Map" + std::to_string(i), "map" + std::to_string(i) + ".morlmap");
        file.Node<zk::CProject_Dialogs>("Dialogs", "dialogs.morlmap")->m_ContentType = 0;
        auto content = file.Add<zk::CProject_GameContent>("Content_SE");
        content->m_GameContentMigrated = true;
        file.Node<zk::CProject_Location>("Level", "map0.morlmap", content);
        file.SaveProject(world.Game());
    }
    world.Start();
    std::shared_ptr<zk::CProject> project = world.LoadProject();
    ASSERT_TRUE(project);
    LogCapture log;
    project->LoadProject();
    auto map = std::dynamic_pointer_cast<zk::CHierarchy>(project->LoadStartUpHierarchy());
    ASSERT_TRUE(map);
    auto startProbe = FindAs<CFrameProbe>(map, "StartProbe");
    ASSERT_TRUE(startProbe);
    int framesWhileLoading = 0;
    for (int frame = 0; frame < 200; ++frame) {
        const bool loading = project->IsContentLoading();
        framesWhileLoading += loading ? 1 : 0;
        // What the key handling and the console read each frame.
        const bool dialogs = project->GetDialogHierarchy(0) != nullptr;
        const size_t contents = project->GetGameContents().size();
        if (loading) {
            EXPECT_FALSE(dialogs) << "registries fill only once the loading has ended";
            EXPECT_EQ(contents, 0u);
        }
        project->UpdateProject(0.01);
        project->RenderProject();
    }
    project->FinishContentLoading(true);
    EXPECT_EQ(startProbe->updates, 200);
    EXPECT_TRUE(log.Has('m', "Project: Async loading done"));
    EXPECT_TRUE(project->GetDialogHierarchy(0));
    EXPECT_EQ(project->GetGameContents().size(), 1u);
    int loaded = 0;
    for (const auto& [id, entry] : project->GetNodeHierarchies())
        if (FindNamed(entry.hierarchy, "Probe39")) ++loaded;
    EXPECT_EQ(loaded, kMaps);
    RecordProperty("FramesWhileLoading", framesWhileLoading);
    project->Close(true);
}

}  // namespace
}  // namespace projecttest
