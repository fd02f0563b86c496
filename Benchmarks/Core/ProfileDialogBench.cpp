// One refresh of the profile dialog over ten profiles (its rows filled from
// the manager, the active profile followed, every profile saved through the
// crash-safe save) against the baseline of writing the same files' bytes
// with plain fwrite into the same folder.

#include "Core/Source/GameObjects/Dialogs/ProfileDialog.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Profile/Profile.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Widgets/Label.h"
#include "ZarnelKernel/Source/Platform/Paths.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kDialogBenchProfiles = 10;

struct ProfileDialogWorld {
    ProfileDialogWorld() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zarnel-profile-dialog-bench-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) home = made;
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        manager = zk::CProfileManager::CreateInstance();
        project->AddGameContent(std::make_shared<zk::CProject_GameContent>("Main"));
        manager->SetProject(project);
        manager->SetDataFolderName("bench");
        for (int i = 0; i < kDialogBenchProfiles; ++i) {
            auto profile = manager->CreateNewProfile("Player " + std::to_string(i), false);
            profile->StartGameContent("Main");
        }
        manager->SetActiveProfile(manager->GetProfile(3));
        map = root.CreateHierarchy(false, false);
        zk::HierarchyObjectPtr made = map->CreateObject(zk::CProfileDialog::GetStaticTypeInfo(), "Profiles", nullptr);
        zk::CHierarchyObject* held = zk::CHierarchyObject::From(made);
        dialog = held ? zk::rtti_pointer_cast<zk::CProfileDialog>(held->GetSelf()) : nullptr;
        for (int i = 0; dialog && i < kDialogBenchProfiles; ++i) {
            zk::HierarchyObjectPtr row =
                map->CreateObject(zk::CLabel::GetStaticTypeInfo(), "Row" + std::to_string(i), made);
            zk::CHierarchyObject* label = zk::CHierarchyObject::From(row);
            if (label) dialog->m_ProfileLabels.emplace_back(label->GetSelf());
        }
        folder = zk::ResolvePath(manager->GetProfilesFolder()) + "/";
    }
    ~ProfileDialogWorld() {
        dialog.reset();
        if (map) map->Finalize();
        zk::CProfileManager::DestroyInstance();
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }
    // Every file of the profiles folder with its bytes.
    std::vector<std::pair<std::string, std::string>> Files() const {
        std::vector<std::pair<std::string, std::string>> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            std::ifstream in(entry.path(), std::ios::binary);
            files.emplace_back(entry.path().string(),
                               std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        }
        return files;
    }
    zk::CMorl root;
    std::string home;
    std::string folder;
    std::shared_ptr<zk::CProject> project = std::make_shared<zk::CProject>();
    std::shared_ptr<zk::CProfileManager> manager;
    std::shared_ptr<zk::CHierarchy> map;
    std::shared_ptr<zk::CProfileDialog> dialog;
};

void BM_ProfileDialogRefresh(benchmark::State& state) {
    ProfileDialogWorld world;
    if (!world.dialog || world.dialog->GetProfileLimit() != kDialogBenchProfiles) {
        state.SkipWithError("no dialog");
        return;
    }
    for (auto _ : state) {
        world.dialog->UpdateProfilesFromManager();
        benchmark::DoNotOptimize(world.dialog->GetShownProfileCount());
    }
}
BENCHMARK(BM_ProfileDialogRefresh)->Unit(benchmark::kMicrosecond);

// Baseline: the bytes one refresh leaves in the folder, written over the
// same files with fopen, fwrite and fclose.
void BM_ProfileDialogRefreshPlainWrites(benchmark::State& state) {
    ProfileDialogWorld world;
    if (!world.dialog) {
        state.SkipWithError("no dialog");
        return;
    }
    world.dialog->UpdateProfilesFromManager();
    const std::vector<std::pair<std::string, std::string>> files = world.Files();
    for (auto _ : state) {
        size_t written = 0;
        for (const auto& [path, bytes] : files) {
            std::FILE* file = std::fopen(path.c_str(), "wb");
            if (!file) continue;
            written += std::fwrite(bytes.data(), 1, bytes.size(), file);
            std::fclose(file);
        }
        benchmark::DoNotOptimize(written);
    }
}
BENCHMARK(BM_ProfileDialogRefreshPlainWrites)->Unit(benchmark::kMicrosecond);

}  // namespace
