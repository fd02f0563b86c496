#pragma once
// A profiles world for the tests: a temporary data home, an option store and
// a file system installed as the engine's data services, a project, and a
// fresh profile manager with its own data folder per test.

#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/Config/Config.h"
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/FileSystem/DataServices.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Profile/Profile.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/RendererFactory.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Support/FileContents.h"
#include "ZarnelKernel/Source/Platform/Host.h"
#include "ZarnelKernel/Source/Platform/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

namespace proftest {

class CWindowHost : public zk::IHost {
public:
    int GetClientWidth() override { return 800; }
    int GetClientHeight() override { return 600; }
};

// The engine's renderer over the null back end, made through the seam the
// engine root uses.
inline std::shared_ptr<zk::IGfxRenderer> CreateNullRenderer(const zk::SRendererSetup& setup) {
    zk::SRendererSetup nullSetup = setup;
    nullSetup.type = zk::kRendererNull;
    nullSetup.backEnd.clear();
    return zk::CGfxRenderer::Create(nullSetup);
}

// Set in the environment of a saving process a test starts from this program:
// the number of the pipe end it reports finished saves through.
inline constexpr const char* kSaverReportVariable = "ZARNEL_PROFILE_SAVER_REPORT_FD";

inline bool IsSaverProcess() { return std::getenv(kSaverReportVariable) != nullptr; }

class ProfilesWorld : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // A saving process works in its parent's data home, which it inherits;
        // it is killed, so a folder of its own would never be removed.
        if (IsSaverProcess()) return;
        static ZarnelTest::TempFolder home;
        // The data folder of a host-less process is the XDG data home.
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    }

    // The services an active profile's preferences go to.
    void SetUp() override {
        zk::CSoundManager::CreateInstance(zk::CMorl::Instance()->Link());
        zk::CMusicManager::CreateInstance(zk::CMorl::Instance()->Link());
        zk::SetCursor(std::make_shared<zk::CCursor>());
        zk::SetRendererFactory(&CreateNullRenderer);
        ASSERT_TRUE(zk::CreateRenderer(&m_Host, nullptr));
        Start({});
    }

    void TearDown() override {
        zk::CProfileManager::DestroyInstance();
        zk::CSoundManager::DestroyInstance();
        zk::CMusicManager::DestroyInstance();
        zk::SetCursor(nullptr);
        zk::ReleaseRenderer();
        zk::SetRendererFactory(m_PreviousRenderer);
        zk::SetDataServices(nullptr, nullptr);
    }

    // A new manager (as after a restart) over the same data folder.
    void Start(const std::map<std::string, std::string>& settings, const std::string& cheatCode = "") {
        zk::CProfileManager::DestroyInstance();
        auto config = std::make_shared<zk::CConfig>("/nonexistent-zarnel-folder/none");
        if (!cheatCode.empty()) config->SetString("Profiles.CheatAccessCode", cheatCode);
        auto fileSystem = std::make_shared<zk::CFileSystem>(config);
        zk::SetDataServices(config, fileSystem);
        m_FileSystem = fileSystem;
        manager = zk::CProfileManager::CreateInstance([settings](const std::string& key, std::string& out) {
            auto found = settings.find(key);
            if (found == settings.end()) return false;
            out = found->second;
            return true;
        });
        manager->SetDataFolderName(DataFolderName());
        manager->SetProject(project);
    }

    static float SoundVolume() { return zk::CSoundManager::GetInstance()->GetMasterVolume(); }
    static float MusicVolume() { return zk::CMusicManager::GetInstance()->GetVolume(); }
    static float Gamma() { return zk::GetRenderer()->GetGamma(); }

    std::string DataFolderName() const {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        return name;
    }
    // The real folder the profiles live in.
    std::string Folder() const { return zk::ResolvePath(manager->GetProfilesFolder()) + "/"; }
    std::string FilePath(const std::string& name) const { return Folder() + name; }

    std::shared_ptr<zk::CProject> project = MakeProject();
    std::shared_ptr<zk::CProfileManager> manager;
    std::shared_ptr<zk::IFileSystem> m_FileSystem;
    CWindowHost m_Host;
    zk::RendererCreateFunction m_PreviousRenderer = zk::GetRendererFactory();

private:
    static std::shared_ptr<zk::CProject> MakeProject() {
        auto made = std::make_shared<zk::CProject>();
        made->m_DefaultSoundVolume = 0.6f;
        made->defaultGamma = 1.2f;
        made->AddGameContent(std::make_shared<zk::CProject_GameContent>("Main"));
        made->AddGameContent(std::make_shared<zk::CProject_GameContent>("Bonus"));
        return made;
    }
};

}  // namespace proftest
