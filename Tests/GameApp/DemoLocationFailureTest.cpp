// The real application on the demo game beside this program, laid out
// without the courtyard's map file (see CMakeLists.txt): the player gives
// the first start's name and clicks "PLAY", the switch finds no map, and
// instead of a game that does nothing the player is told (without a display
// the box's text is logged), the log names the file and the loop ends with
// -1, the window gone.
#include "Tests/GameApp/DemoHostSupport.h"
#include "Tests/Support/LogCapture.h"

#include "GameApp/Source/Application.h"
#include "ZarnelKernel/Source/Platform/Paths.h"
#include "platform/shell/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

void PushClick(Application& application, int x, int y) {
    HostTest::PushLeftClick(
        SDL_GetWindowID(static_cast<SDL_Window*>(plat::shell::GetNativeHandle(application.GetWindow()))), x, y);
}

bool Logged(const std::vector<zk::TestSupport::CapturedLogEntry>& entries, const std::string& message) {
    for (const auto& entry : entries)
        if (entry.message == message) return true;
    return false;
}

TEST(DemoLocationFailure, PlayIntoAMissingMapTellsThePlayerAndEndsTheGame) {
    HostTest::PrivateFolders folders;
    zk::TestSupport::LogCapture log;
    int exitCode = 0;
    {
        std::shared_ptr<Application> application = Application::Create(0, nullptr);
        ASSERT_TRUE(application) << "the demo game beside this program did not start";
        Application* running = application.get();
        // The first start's name given, then "PLAY".
        HostTest::AfterPlayerAtStart(*running, 10,
                                     [running] { PushClick(*running, HostTest::kPlayX, HostTest::kPlayY); });
        exitCode = application->Run();
        EXPECT_EQ(application->GetWindow(), nullptr) << "the window was left open";
    }
    EXPECT_EQ(exitCode, -1);
    const auto entries = log.Entries();
    const std::string file = zk::GetExecutableFolder() + "Game/courtyard.morlmap";
    EXPECT_TRUE(Logged(entries, "Map \"" + file + "\" did not load.")) << file;
    EXPECT_TRUE(Logged(entries, "[Error] Data corrupted. Please reinstall the application."));
}

}  // namespace
