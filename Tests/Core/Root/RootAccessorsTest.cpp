// A root started with the windowless host: the host, its accessors before
// and after services exist, the small registries and options it keeps.

#include "Core/Source/BuildSystem/IBuildSystem.h"
#include "Core/Source/Config/Config.h"
#include "Core/Source/PortingManager.h"
#include "Core/Source/RootHelpers.h"
#include "Core/Source/Services/ObjectLibrary.h"
#include "Tests/Support/Core/WindowlessRoot.h"

#include <gtest/gtest.h>

namespace roottest {
namespace {

using namespace zk;
using zk::TestSupport::LogCapture;

TEST_F(WindowlessRoot, TakesTheHostAndTheDescription) {
    EXPECT_EQ(description.root, &Root());
    EXPECT_EQ(Root().GetHost(), &host);
    EXPECT_EQ(zk::GetHost(), &host);
    EXPECT_EQ(CMorl::Morl(), &Root());
    // The windowless host base: no window, window mode 4, no modes offered.
    EXPECT_EQ(host.GetWindowMode(), 4);
    EXPECT_FALSE(host.SetWindowMode(1));
    std::vector<int> modes;
    host.GetSupportedWindowModes(modes);
    EXPECT_TRUE(modes.empty());
    EXPECT_EQ(host.GetWindowHandle(), nullptr);
    EXPECT_FALSE(host.GetWebHost());
    EXPECT_FALSE(host.BeginActivity("Input"));
    // Its six names and folders keep what they are given.
    host.SetApplicationId("com.example.game");
    host.SetProductName("Game");
    host.SetCompanyName("Company");
    host.SetDataPath("/tmp/data");
    host.SetCachePath("/tmp/cache");
    host.SetApplicationPath("/tmp/app");
    EXPECT_EQ(host.GetApplicationId(), "com.example.game");
    EXPECT_EQ(host.GetProductName(), "Game");
    EXPECT_EQ(host.GetCompanyName(), "Company");
    EXPECT_EQ(host.GetDataPath(), "/tmp/data");
    EXPECT_EQ(host.GetCachePath(), "/tmp/cache");
    EXPECT_EQ(host.GetApplicationPath(), "/tmp/app");
    EXPECT_FALSE(Root().IsRunningInEditor());
    EXPECT_FALSE(Root().IsSimulatingDevice());
    EXPECT_EQ(Root().GetRequestedWindowSize()[0], 0);
    EXPECT_EQ(Root().GetRequestedWindowSize()[1], 0);
}

TEST(RootDescription, EditorSimulationAndRequestedSize) {
    BaseHost<> host;
    HostDescription description;
    description.host = &host;
    description.editorMode = true;
    description.simulator = 1;
    description.simulatedBuild = "steam";
    description.requestedWidth = 1365.6f;
    description.requestedHeight = 767.4f;
    ZarnelTest::EngineRoot engine(description);
    CMorl& root = engine.Root();
    EXPECT_TRUE(root.IsRunningInEditor());
    EXPECT_TRUE(root.IsSimulatingDevice());
    EXPECT_EQ(root.GetSimulatedBuildName(), "steam");
    EXPECT_EQ(root.GetRequestedWindowSize()[0], 1366);
    EXPECT_EQ(root.GetRequestedWindowSize()[1], 767);
}

TEST_F(WindowlessRoot, AccessorsAreEmptyUntilServicesExist) {
    EXPECT_FALSE(Root().GetFileSystem());
    EXPECT_FALSE(Root().GetLocaleSystem());
    EXPECT_FALSE(Root().GetConfig());
    EXPECT_FALSE(Root().GetAtlasManager());
    EXPECT_FALSE(Root().GetInput());
    EXPECT_FALSE(Root().GetCursor());
    EXPECT_FALSE(Root().GetCurveManager());
    EXPECT_FALSE(Root().GetIOManager());
    EXPECT_FALSE(Root().GetTextureInformationManager());
    EXPECT_FALSE(Root().GetResourceInformationManager());
    EXPECT_FALSE(Root().GetReservedService());
    EXPECT_FALSE(Root().GetProfileManager());
    EXPECT_FALSE(Root().GetSoundManager());
    EXPECT_FALSE(Root().GetMusicManager());
    EXPECT_FALSE(Root().GetAudioDevice());
    EXPECT_FALSE(Root().GetRenderer());
    EXPECT_FALSE(Root().GetJSONManager());
    EXPECT_FALSE(Root().GetFeaturePack());
    EXPECT_FALSE(Root().GetLoadInfo(false));
    EXPECT_FALSE(Root().GetFont("Arial"));
    int32_t width = -1;
    int32_t height = -1;
    EXPECT_FALSE(Root().GetTextureSize("a.png", width, height));
    EXPECT_EQ(Root().GetLanguage(), "");
    EXPECT_EQ(Root().GetPlatform(), -1);
    EXPECT_FALSE(IsPlatform(0));
    EXPECT_FALSE(IsPCOrMacPlatform());
    EXPECT_FLOAT_EQ(Root().GetDeviceDPI(), 96.0f);

    // A service installed in the table is the one the root hands out.
    auto config = std::make_shared<CConfig>("no_such_option_file");
    SetDataServices(config, nullptr);
    EXPECT_EQ(Root().GetConfig(), config);
    SetDataServices(nullptr, nullptr);
    EXPECT_FALSE(Root().GetConfig());
}

TEST_F(WindowlessRoot, BuildSystemLivesWhileHeld) {
    std::shared_ptr<IBuildSystem> first = Root().GetBuildSystem();
    ASSERT_TRUE(first);
    EXPECT_EQ(Root().GetBuildSystem(), first);
    std::weak_ptr<IBuildSystem> weak = first;
    first.reset();
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(Root().GetBuildSystem());
}

TEST_F(WindowlessRoot, DeviceAndPlatformQuestions) {
    std::shared_ptr<IDeviceTypeInfo> device = Root().GetPortingManager()->GetDeviceTypeInfoByName("windows");
    ASSERT_TRUE(device);
    Root().SetDeviceTypeInfo(device);
    EXPECT_EQ(Root().GetDeviceTypeInfo(), device);
    EXPECT_EQ(Root().GetPlatform(), 0);
    EXPECT_TRUE(IsPlatform(0));
    EXPECT_TRUE(IsPCOrMacPlatform());
    EXPECT_FALSE(IsMobilePlatform());
    EXPECT_FALSE(IsDurangoPlatform());
    Root().SetDeviceTypeInfo(Root().GetPortingManager()->GetDeviceTypeInfoByName("iphone4"));
    EXPECT_TRUE(IsMobilePlatform());
    // Without simulation the DPI is the input source's (none here: 96).
    EXPECT_FLOAT_EQ(Root().GetDeviceDPI(), 96.0f);
}

TEST(RootDevice, SimulatedDeviceGivesItsDpi) {
    BaseHost<> host;
    HostDescription description;
    description.host = &host;
    description.simulator = 1;
    ZarnelTest::EngineRoot engine(description);
    engine.Root().SetDeviceTypeInfo(engine.Root().GetPortingManager()->GetDeviceTypeInfoByName("iphone4"));
    EXPECT_FLOAT_EQ(engine.Root().GetDeviceDPI(), 326.0f);
    engine.Root().SetDeviceTypeInfo(nullptr);
    EXPECT_FLOAT_EQ(engine.Root().GetDeviceDPI(), 96.0f);
}

TEST_F(WindowlessRoot, NamedFlagsAndValues) {
    Root().AddNamedFlag("beta");
    Root().AddNamedFlag("beta");
    EXPECT_TRUE(Root().HasNamedFlag("beta"));
    EXPECT_FALSE(Root().HasNamedFlag("Beta"));
    Root().SetNamedValue("", 5);
    Root().SetNamedValue("level", 0);
    EXPECT_EQ(Root().GetNamedValue("level"), 0);
    Root().SetNamedValue("level", 3);
    Root().SetNamedValue("level", 4);
    EXPECT_EQ(Root().GetNamedValue("level"), 4);
    EXPECT_FALSE(Root().IsHDEnabled());
}

TEST_F(WindowlessRoot, OptionDefaultsAndAtlasSwitch) {
    auto config = std::make_shared<CConfig>("no_such_option_file");
    SetDataServices(config, nullptr);
    std::string text;
    EXPECT_FALSE(Root().IsAtlasEnabled());
    ASSERT_TRUE(config->GetString("UseAtlas", text));
    EXPECT_EQ(text, "0");

    config->SetString("FONT_FILE", "other.morlfont");
    config->SetString("FileSystem.RootPaths", "Elsewhere");
    Root().SetDefaultOptions();
    const std::pair<const char*, const char*> expected[] = {{"FileSystem.RootPaths", "Game"},
                                                            {"Helpers.Enabled", "0"},
                                                            {"USE_SAVE", "1"},
                                                            {"UseAtlas", "1"},
                                                            {"NO_SOUND", "0"},
                                                            {"NO_MUSIC", "0"},
                                                            {"FONT_FILE", "fonts.morlfont"},
                                                            {"PROFILES_IN_GAME_DIR", "0"}};
    for (const auto& [name, value] : expected) {
        ASSERT_TRUE(config->GetString(name, text)) << name;
        EXPECT_EQ(text, value) << name;
    }
    EXPECT_TRUE(Root().IsAtlasEnabled());
}

class NamedLibrary : public IObjectLibrary {
public:
    NamedLibrary(std::string name, std::vector<std::string>& released)
        : m_Name(std::move(name)), m_Released(released) {}
    ~NamedLibrary() override { m_Released.push_back(m_Name); }
    const std::string& GetName() override { return m_Name; }

private:
    std::string m_Name;
    std::vector<std::string>& m_Released;
};

TEST_F(WindowlessRoot, ObjectLibrariesLoadInOrderAndUnloadLastFirst) {
    std::vector<std::string> released;
    {
        LogCapture log;
        Root().LoadExternalObjectsStaticLibrary(nullptr);
        Root().LoadExternalObjectsLibrary("minigames");
        EXPECT_TRUE(log.Empty());
        Root().LoadExternalObjectsStaticLibrary(std::make_shared<NamedLibrary>("Minigames", released));
        Root().LoadExternalObjectsStaticLibrary(std::make_shared<NamedLibrary>("Game", released));
        EXPECT_EQ(log.Messages('m'),
                  (std::vector<std::string>{"Objects static library loaded Minigames!", "Refresh BuildClasses",
                                            "Refresh BuildClasses Done", "Objects static library loaded Game!",
                                            "Refresh BuildClasses", "Refresh BuildClasses Done"}));
    }
    ASSERT_EQ(GetLoadedObjectLibraries().size(), 2u);
    EXPECT_EQ(GetLoadedObjectLibraries()[0]->GetName(), "Minigames");
    EXPECT_TRUE(released.empty());
    UnloadObjectLibraries();
    EXPECT_EQ(released, (std::vector<std::string>{"Game", "Minigames"}));
    EXPECT_TRUE(GetLoadedObjectLibraries().empty());
}

TEST_F(WindowlessRoot, PowerAndRenderEventsWithoutRenderer) {
    LogCapture log;
    Root().OnOSPowerChange(0);
    EXPECT_TRUE(log.Empty());
    Root().OnOSPowerChange(1);
    EXPECT_EQ(log.Messages('m'),
              std::vector<std::string>{"Resuming from suspend mode - request for low level renderer reset"});
    Root().FreeUnusedRenderResources();
}

TEST(DebugHelpers, FlagsSetClearAndTest) {
    ClearDebugHelperFlags(0xFFFFFFFFu);
    EXPECT_TRUE(IsDebugHelperEnabled(0));
    EXPECT_FALSE(IsDebugHelperEnabled(0x4));
    SetDebugHelperFlags(0x5);
    EXPECT_TRUE(IsDebugHelperEnabled(0x4));
    EXPECT_TRUE(IsDebugHelperEnabled(0x5));
    EXPECT_FALSE(IsDebugHelperEnabled(0x6));
    ClearDebugHelperFlags(0x1);
    EXPECT_FALSE(IsDebugHelperEnabled(0x5));
    EXPECT_TRUE(IsDebugHelperEnabled(0x4));
    ClearDebugHelperFlags(0xFFFFFFFFu);
}

TEST(FinalizeCallbacks, RunInOrderAtShutDownThenCleared) {
    std::vector<int> calls;
    {
        BaseHost<> host;
        HostDescription description;
        description.host = &host;
        ZarnelTest::EngineRoot engine(description);
        AddFinalizeCallback([&] { calls.push_back(1); });
        AddFinalizeCallback([&] { calls.push_back(2); });
        EXPECT_TRUE(calls.empty());
    }
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    RunFinalizeCallbacks();
    EXPECT_EQ(calls.size(), 2u);
}

TEST(RootLifetime, MorlLogsWithoutRoot) {
    {
        BaseHost<> host;
        HostDescription description;
        description.host = &host;
        ZarnelTest::EngineRoot engine(description);
        EXPECT_EQ(zk::GetHost(), &host);
    }
    EXPECT_EQ(zk::GetHost(), nullptr);
    LogCapture log;
    EXPECT_EQ(CMorl::Morl(), nullptr);
    EXPECT_EQ(log.Messages('e'), std::vector<std::string>{"Try to get IMorl before initialization"});
}

}  // namespace
}  // namespace roottest
