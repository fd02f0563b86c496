// Saving and loading ten player profiles: the engine's way (every file
// staged under a temporary name, committed by one rename of a commit record,
// then renamed over the old ones) against the baseline of truncating and
// rewriting each file in place, which is faster and loses the profiles when
// the process dies mid-write.

#include "Core/Source/Profile/Profile.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "ZarnelKernel/Source/Platform/Paths.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

struct ProfilesFixture {
    ProfilesFixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zarnel-profile-bench-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) home = made;
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        manager = zk::CProfileManager::CreateInstance();
        project->AddGameContent(std::make_shared<zk::CProject_GameContent>("Main"));
        manager->SetProject(project);
        manager->SetDataFolderName("bench");
        for (int i = 0; i < 10; ++i) {
            auto profile = std::dynamic_pointer_cast<zk::CProfile>(
                manager->CreateNewProfile("Player " + std::to_string(i), false));
            profile->StartGameContent("Main");
            for (int step = 0; step < i * 10; ++step) profile->PushProgress("Main", step / 100.0f);
        }
        folder = zk::ResolvePath(manager->GetProfilesFolder()) + "/";
    }
    ~ProfilesFixture() {
        zk::CProfileManager::DestroyInstance();
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }
    std::string home;
    std::string folder;
    std::shared_ptr<zk::CProject> project = std::make_shared<zk::CProject>();
    std::shared_ptr<zk::CProfileManager> manager;
};

void BM_ProfilesAtomicSaveAndLoad(benchmark::State& state) {
    ProfilesFixture world;
    for (auto _ : state) {
        if (!world.manager->SaveProfiles()) state.SkipWithError("save failed");
        world.manager->Reset();
        if (!world.manager->LoadProfiles()) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(world.manager->GetProfileCount());
    }
}
BENCHMARK(BM_ProfilesAtomicSaveAndLoad)->Unit(benchmark::kMicrosecond);

// Baseline: the same ten files written by truncating them in place and read
// back one by one.
void BM_ProfilesTruncatingSaveAndLoad(benchmark::State& state) {
    ProfilesFixture world;
    for (auto _ : state) {
        for (int n = 1; n <= 10; ++n) {
            auto profile = std::dynamic_pointer_cast<zk::CProfile>(world.manager->GetProfile(n - 1));
            const std::string text = profile->ToXML();
            for (const std::string& name :
                 {zk::CProfileManager::ProfileFileName(n), zk::CProfileManager::ProfileBackupFileName(n)}) {
                std::FILE* file = std::fopen((world.folder + name).c_str(), "wb");
                if (!file) continue;
                std::fwrite(text.data(), 1, text.size(), file);
                std::fclose(file);
            }
        }
        int loaded = 0;
        for (int n = 1; n <= 10; ++n) {
            zk::CProfile profile;
            loaded +=
                profile.LoadProfile(world.manager->GetProfilesFolder() + zk::CProfileManager::ProfileFileName(n),
                                    world.manager->GetProfilesFolder() + zk::CProfileManager::ProfileBackupFileName(n));
        }
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(BM_ProfilesTruncatingSaveAndLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
