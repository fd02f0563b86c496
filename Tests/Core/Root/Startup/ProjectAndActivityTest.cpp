// Project loading (the binary twin first, one project only), the
// low-resources decision and the root's reactions to focus, power and mute
// requests, on a started engine.

#include "Audio/Source/Audio2/AudioDeviceMuteController.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/DeviceTypeInfo.h"
#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/Input/InputHost.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Morl.h"
#include "Core/Source/MorlStartup.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Tests/Core/Root/Startup/GameFolderFixture.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

namespace startuptest {
namespace {

using zk::TestSupport::LogCapture;

TEST_F(StartedEngine, ProjectLoadingPrefersTheTwinAndRefusesTwoProjects) {
    struct Case {
        const char* what;
        std::string xml;
        std::string twin;          // empty: no twin
        const char* expectedGame;  // null: refused
    };
    const ProjectTemplates& files = Templates();
    const Case cases[] = {
        {"twin preferred", files.xml, files.twin, "TwinGame"},
        {"XML alone", files.xml, "", "XmlGame"},
        {"two projects", files.twoProjects, "", nullptr},
        {"two projects in the twin", files.xml, files.twoProjectsTwin, nullptr},
    };
    int index = 0;
    for (const Case& c : cases) {
        const std::string stem = "case" + std::to_string(index++);
        game.WriteGameFile(stem + ".morlproject", c.xml);
        if (!c.twin.empty()) game.WriteGameFile(stem + ".morlbinproj", c.twin);
        root->GetFileSystem()->Rescan(nullptr);
        LogCapture log;
        std::shared_ptr<zk::CProject> project = root->LoadProject(stem + ".morlproject", 0, false);
        if (!c.expectedGame) {
            EXPECT_FALSE(project) << c.what;
            EXPECT_TRUE(log.Has('e', "Project loading error. More than one CProject object in project hierarchy."))
                << c.what;
            continue;
        }
        ASSERT_TRUE(project) << c.what;
        EXPECT_EQ(project->GetGameName(), c.expectedGame) << c.what;
        EXPECT_EQ(log.Has('m', "Loading binary project file"), !c.twin.empty()) << c.what;
        project->Close(true);
    }
}

TEST_F(StartedEngine, ShortAndMissingProjectNames) {
    LogCapture log;
    EXPECT_FALSE(root->LoadProject("abcdef", 0, false));
    EXPECT_TRUE(log.Has('e', "Project file name too short ! name='abcdef' , size=6"));
    log.Clear();
    // Seven characters are replaced whole by "binproj"; neither file exists.
    EXPECT_FALSE(root->LoadProject("abcdefg", 0, false));
    EXPECT_FALSE(log.Contains("too short"));
    EXPECT_FALSE(log.Contains("More than one"));
    EXPECT_FALSE(root->LoadProject("absent.morlproject", 0, false));
}

TEST_F(StartedEngine, FocusPausesSoundAndShowsTheSystemCursorAbovePriorRequests) {
    auto input = std::dynamic_pointer_cast<zk::CNewInput>(root->GetInput());
    ASSERT_TRUE(input);
    std::shared_ptr<zk::CLowLevelInput> lowLevel = input->GetLowLevelInput();
    ASSERT_TRUE(lowLevel);
    auto cursor = std::dynamic_pointer_cast<zk::CCursor>(root->GetCursor());
    ASSERT_TRUE(cursor);
    cursor->SetLayerCursor(10, "hand");
    std::shared_ptr<zk::CSoundManager> sound = root->GetSoundManager();
    ASSERT_TRUE(sound);

    // The host's focus reports reach the root through the low-level input.
    lowLevel->FocusLost();
    EXPECT_TRUE(sound->IsPaused());
    EXPECT_EQ(cursor->GetLayerCursor(650000), "system");
    EXPECT_EQ(cursor->GetLayerCursor(10), "hand");
    lowLevel->FocusGained();
    EXPECT_FALSE(sound->IsPaused());
    EXPECT_EQ(cursor->GetLayerCursor(650000), "");
    EXPECT_EQ(cursor->GetLayerCursor(10), "hand");
}

TEST_F(StartedEngine, OnlyAResumeAsksForARendererReset) {
    LogCapture log;
    root->OnOSPowerChange(0);
    EXPECT_TRUE(log.Empty());
    root->OnOSPowerChange(1);
    EXPECT_EQ(log.Count("Resuming from suspend mode - request for low level renderer reset"), 1u);
    // Entering the background twice frees what is unreferenced each time.
    root->FreeUnusedRenderResources();
    root->FreeUnusedRenderResources();
}

TEST_F(StartedEngine, MuteKeysReachTheAudioDevice) {
    auto device = std::dynamic_pointer_cast<zk::CAudioDeviceMuteController>(root->GetAudioDevice());
    ASSERT_TRUE(device);
    EXPECT_FALSE(device->IsMuted());
    root->MuteAudio(7, 0.0f);
    root->MuteAudio(9, 0.0f);
    EXPECT_TRUE(device->IsMuted());
    root->UnmuteAudio(7, 0.0f);
    // Another key still mutes.
    EXPECT_TRUE(device->IsMuted());
    root->UnmuteAudio(9, 0.0f);
    EXPECT_FALSE(device->IsMuted());
}

TEST(RootActivity, WithoutServicesNothingHappens) {
    zk::CMorl root;
    root.SetApplicationActive(false);
    root.SetApplicationActive(true);
    root.MuteAudio(1, 0.5f);
    root.UnmuteAudio(1, 0.5f);
    root.OnOSPowerChange(1);
    root.FreeUnusedRenderResources();
    EXPECT_FALSE(root.GetCursor());
    EXPECT_FALSE(root.GetAudioDevice());
}

TEST(LowResources, DecidedByModeDeviceAndScreen) {
    auto device = [](const char* limit, int width, int height) {
        auto made = std::make_shared<zk::CDeviceTypeInfo>();
        made->Initialize(1, "fixture", "Fixture", {zk::SDisplayMode{width, height, 1.0f}}, 0);
        if (limit) made->SetValue("LowResourcesResolution", limit);
        return std::shared_ptr<zk::IDeviceTypeInfo>(made);
    };
    const int32_t none[2] = {0, 0};
    const int32_t requested[2] = {1024, 768};
    struct Case {
        const char* what;
        int mode;
        std::shared_ptr<zk::IDeviceTypeInfo> device;
        const int32_t* size;
        bool expected;
    };
    const Case cases[] = {
        {"limit equals the first mode", 0, device("1024:768", 1024, 768), none, true},
        {"first mode wider than the limit", 0, device("1024:768", 1280, 768), none, false},
        {"device without a limit", 0, device(nullptr, 640, 480), none, false},
        {"limit without a colon", 0, device("1024", 1024, 768), none, false},
        {"requested size wins over the mode", 0, device("1024:768", 1920, 1080), requested, true},
        {"no device: 0 and 0 against 9999", 0, nullptr, none, false},
        {"mode 1 always", 1, device(nullptr, 1920, 1080), none, true},
        {"mode 2 never", 2, device("4000:4000", 800, 600), none, false},
        {"other modes are off", 7, device("4000:4000", 800, 600), none, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zk::CMorl::DecideLowResources(c.mode, c.device, c.size), c.expected) << c.what;
}

}  // namespace
}  // namespace startuptest
