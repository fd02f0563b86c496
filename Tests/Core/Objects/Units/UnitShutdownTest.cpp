// The engine root's shut-down and the in-game console: the console is told
// to shut down first, before the finalize callbacks, whether or not a root
// runs; the hit-map cache is emptied on the way.

#include "Core/Source/Objects/HitMap.h"
#include "Core/Source/Objects/HitmapImage.h"
#include "Core/Source/RootHelpers.h"
#include "Tests/Core/Objects/Units/RecordingConsole.h"
#include "Tests/Core/Objects/Units/UnitEngine.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace unitstest {
namespace {

TEST(UnitShutdown, TheConsoleIsShutDownFirstAndTheHitMapCacheEmptied) {
    CInstalledConsole installed;
    CUnitEngine engine;
    ASSERT_TRUE(engine.Start());
    std::shared_ptr<CRecordingConsole> console = installed.console;
    zk::AddFinalizeCallback([console] { console->calls.emplace_back("finalize callback"); });
    auto mask = std::make_shared<zk::CHitMap>(std::shared_ptr<zk::CHitmapImage>());
    zk::CHitMap::GetCache()["door_hitmap.bmp"] = mask;
    std::weak_ptr<zk::CHitMap> cached = mask;
    mask.reset();
    EXPECT_EQ(console->Count("Shutdown"), 0u) << "nothing shuts the console down while the engine runs";

    engine.Stop();
    EXPECT_EQ(console->calls, (std::vector<std::string>{"Shutdown", "finalize callback"}));
    EXPECT_TRUE(cached.expired());
    EXPECT_TRUE(zk::CHitMap::GetCache().empty());
}

TEST(UnitShutdown, WithoutARootTheConsoleIsStillShutDown) {
    CInstalledConsole installed;
    zk::TestSupport::LogCapture log;
    zk::DestroyMorl();
    EXPECT_EQ(installed.console->calls, (std::vector<std::string>{"Shutdown"}));
    EXPECT_TRUE(log.Has('w', "Zarnel core is already finalized"));
}

}  // namespace
}  // namespace unitstest
