#include "Tests/Support/Game/GameContentWorld.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace projecttest {

GameContentWorld::GameContentWorld(const std::string& gameJson, int probes,
                                   const std::map<std::string, std::string>& options)
    : world(options, gameJson) {
    std::vector<std::string> garden = {"Rose", "Tulip"};
    std::vector<std::string> pond = {"Frog", "Lily"};
    for (int i = 0; i < probes; ++i) {
        garden.push_back("G" + std::to_string(i));
        pond.push_back("P" + std::to_string(i));
    }
    world.WriteMap("garden.morlmap", garden);
    world.WriteMap("pond.morlmap", pond);
    world.WriteMap("hud.morlmap", {"Coins"});
    {
        ProjectBuilder file;
        auto game = file.Add<zk::CProject_GameContent>("Hidden Garden");
        game->m_GameContentMigrated = true;
        auto garden = file.Node<zk::CProject_Location>("Garden", "garden.morlmap", game);
        file.Node<zk::CProject_Location>("Pond", "pond.morlmap", game);
        file.Node<zk::CProject_HUD>("HUD", "hud.morlmap", game);
        game->m_StartupHierarchy = garden;
        // The cut-scene during which the working thread loads or saves.
        auto loading = file.Add<zk::CProject_CutSceneWorkingThread>("Loading");
        loading->m_Content = game;
        file.SaveProject(world.Game());
    }
    world.Start();
}

GameContentWorld::GameContentWorld(const std::string& existingRoot, const std::string& existingDataHome)
    : world(ProjectWorld::Existing{existingRoot, existingDataHome}) {
    world.Start();
}

GameContentWorld::~GameContentWorld() { Close(); }

void GameContentWorld::Open() {
    project = world.LoadProject();
    ASSERT_TRUE(project);
    project->LoadProject();
    project->FinishContentLoading(true);
    // The player's profile, made through the profile manager the first
    // time and read back from its file at later starts.
    std::shared_ptr<zk::CProfileManager> manager = zk::CProfileManager::GetInstance();
    profile = manager->FindProfile("Alice");
    if (!profile) profile = manager->CreateNewProfile("Alice", false);
    ASSERT_TRUE(profile);
    manager->SetActiveProfile(profile);
    content = project->FindGameContentByName("Hidden Garden");
    ASSERT_TRUE(content);
    project->SetGameContent(content);
}

void GameContentWorld::Close() {
    if (!project) return;
    project->Close(true);
    project.reset();
    content.reset();
}

::testing::AssertionResult GameContentWorld::OpenAndLoadGame() {
    Open();
    if (!content || !content->LoadGame(true)) return ::testing::AssertionFailure() << "no load";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult GameContentWorld::SaveAndClose() {
    if (!project || !project->SaveCurrentGame(false)) return ::testing::AssertionFailure() << "not saved";
    if (!std::filesystem::is_regular_file(MainPackage()))
        return ::testing::AssertionFailure() << "no save file " << MainPackage();
    Close();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult GameContentWorld::SaveAndReload() {
    ::testing::AssertionResult saved = SaveAndClose();
    return saved ? OpenAndLoadGame() : saved;
}

std::shared_ptr<zk::CHierarchy> GameContentWorld::Map(const std::string& fileName) const {
    if (!content) return nullptr;
    for (const auto& [id, entry] : content->GetCachedMaps())
        if (entry.fileName == fileName) return entry.hierarchy;
    return nullptr;
}

std::shared_ptr<CFrameProbe> GameContentWorld::Probe(const std::string& fileName, const std::string& name) const {
    return FindAs<CFrameProbe>(Map(fileName), name);
}

}  // namespace projecttest
