// The engine root started and stopped as a host does it, on a real game
// folder: the services in their order, options with their precedence, the
// project identity pre-read, profiles and fonts, and the shut-down in order.

#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/Config/Config.h"
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/DeviceTypeInfo.h"
#include "Core/Source/EventReporter/EventReporter.h"
#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/InputHost.h"
#include "Core/Source/Morl.h"
#include "Core/Source/MorlStartup.h"
#include "Core/Source/Effects/EffectManager.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ResourceInformation/ResourceInformationManagers.h"
#include "Core/Source/RootHelpers.h"
#include "Core/Source/Services/ObjectLibrary.h"
#include "Core/Source/Services/Services.h"
#include "Tests/Core/Root/Startup/GameFolderFixture.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace startuptest {
namespace {

using zk::TestSupport::LogCapture;

// What a finalize callback saw when it ran.
struct CallbackRecord {
    int runs = 0;
    bool optionsStillThere = false;
    bool soundStillThere = false;
};
CallbackRecord g_callback;

class NamedLibrary : public zk::IObjectLibrary {
public:
    explicit NamedLibrary(std::string name) : m_Name(std::move(name)) {}
    const std::string& GetName() override { return m_Name; }

private:
    std::string m_Name;
};

// A library factory as a game hands it to the host; it registers a finalize
// callback while the engine starts.
void GameLibraryFactory(std::shared_ptr<zk::IObjectLibrary>& library, zk::IMorl* root) {
    EXPECT_EQ(root, zk::CMorl::Morl());
    library = std::make_shared<NamedLibrary>("FixtureGame");
    zk::AddFinalizeCallback([] {
        ++g_callback.runs;
        g_callback.optionsStillThere = zk::GetConfig() != nullptr;
        g_callback.soundStillThere = zk::CSoundManager::GetInstance() != nullptr;
    });
}

TEST(EngineStartUp, BuildsEveryServiceInOrderAndShutsDownInOrder) {
    GameFolder game;
    game.description.libraryFactories.push_back(&GameLibraryFactory);
    game.description.bundleIdentifier = nullptr;
    g_callback = CallbackRecord();
    const size_t mark = ReadLogFile().size();

    zk::IMorl* root = nullptr;
    zk::CreateMorl(&root, &game.description);
    ASSERT_TRUE(root);
    EXPECT_EQ(root, zk::CMorl::Morl());
    EXPECT_EQ(game.description.root, root);
    EXPECT_EQ(root->GetHost(), &game.host);

    std::string missing;
    const std::string started = LogSince(mark);
    EXPECT_TRUE(
        InOrder(started,
                {"Build stamp:         ", "Build architecture:  ", "System:              ", "Device architecture: ",
                 "BuildClasses", "BuildClasses Done", "Zarnel initialization", "Configuring for \"windows\" device.",
                 "Objects static library loaded FixtureGame!", "Refresh BuildClasses Done", "Zarnel core was created"},
                &missing))
        << missing << "\n"
        << started;

    // Every service of the registry is published.
    EXPECT_TRUE(root->GetConfig());
    EXPECT_TRUE(root->GetFileSystem());
    EXPECT_TRUE(root->GetIOManager());
    EXPECT_TRUE(root->GetJSONManager());
    EXPECT_TRUE(root->GetLoadInfo(false));
    EXPECT_TRUE(root->GetInput());
    EXPECT_TRUE(root->GetCursor());
    EXPECT_TRUE(root->GetCurveManager());
    EXPECT_TRUE(root->GetTextureInformationManager());
    EXPECT_TRUE(root->GetResourceInformationManager());
    EXPECT_TRUE(root->GetProfileManager());
    EXPECT_TRUE(root->GetLocaleSystem());
    EXPECT_TRUE(root->GetAtlasManager());
    EXPECT_TRUE(root->GetEventReporter());
    EXPECT_TRUE(root->GetRenderer());
    EXPECT_TRUE(root->GetAudioDevice());
    EXPECT_TRUE(root->GetSoundManager());
    EXPECT_TRUE(root->GetMusicManager());
    ASSERT_TRUE(root->GetDeviceTypeInfo());
    EXPECT_STREQ(root->GetDeviceTypeInfo()->GetName(), "windows");
    EXPECT_EQ(zk::GetLoadedObjectLibraries().size(), 1u);
    // The services that bypassed the table are the root's, published there.
    EXPECT_EQ(zk::CTextureInformationManager::GetInstance(), root->GetTextureInformationManager());
    EXPECT_EQ(zk::CResourceInformationManager::GetInstance(), root->GetResourceInformationManager());
    ASSERT_TRUE(zk::CEffectManager::GetInstance());
    EXPECT_EQ(zk::CEffectManager::GetInstance(), static_cast<zk::CMorl*>(root)->GetEffectManager());

    // The identity came from the binary twin, and the project is gone again.
    EXPECT_EQ(game.host.GetApplicationId(), "TwinGame");
    EXPECT_EQ(game.host.GetProductName(), "TwinGame");
    EXPECT_EQ(game.host.GetCompanyName(), "Fixture Works");
    std::string startup;
    ASSERT_TRUE(root->GetConfig()->GetString("STARTUP_PROJECT", startup));
    // The file system found the twin first.
    EXPECT_EQ(startup, "project.morlbinproj");
    EXPECT_EQ(static_cast<zk::CMorl*>(root)->GetRegisteredObjectCount(), 0u);

    // Fonts: the engine's script, then the game's, with the English section.
    EXPECT_EQ(root->GetFontNames(), (std::vector<std::string>{"body", "console", "title"}));
    zk::SFontDescription title;
    ASSERT_TRUE(root->GetFontDescription("TITLE", title));
    EXPECT_EQ(title.source, "title.ttf");
    // The dictionaries' characters are in every font.
    EXPECT_TRUE(title.characters.count(0x141u));
    EXPECT_TRUE(title.characters.count(0x17Au));

    // The project loads from its twin too and reaches the event reporter.
    {
        std::shared_ptr<zk::CProject> project = static_cast<zk::CMorl*>(root)->LoadProject(startup, 0, false);
        ASSERT_TRUE(project);
        EXPECT_EQ(project->GetGameName(), "TwinGame");
        auto reporter = std::dynamic_pointer_cast<zk::CEventReporter>(root->GetEventReporter());
        ASSERT_TRUE(reporter);
        EXPECT_EQ(reporter->GetProject(), project);
        project->Close(true);
    }

    std::shared_ptr<zk::CSoundManager> sound = zk::CSoundManager::GetInstance();
    const size_t beforeShutDown = ReadLogFile().size();
    zk::DestroyMorl();
    const std::string stopped = LogSince(beforeShutDown);
    EXPECT_TRUE(InOrder(stopped,
                        {"Zarnel finalization", "Finalizing audio...", "Finalizing renderer...", "Finalizing io...",
                         "Finalizing atlases...", "Destroying Zarnel core",
                         "  List of unfreed objects:", "Zarnel core destroying finished"},
                        &missing))
        << missing << "\n"
        << stopped;
    EXPECT_EQ(stopped.find("objects was not freed"), std::string::npos);
    // The callback ran once, before anything was released.
    EXPECT_EQ(g_callback.runs, 1);
    EXPECT_TRUE(g_callback.optionsStillThere);
    EXPECT_TRUE(g_callback.soundStillThere);

    // Nothing is left behind.
    EXPECT_FALSE(zk::CMorl::Instance());
    EXPECT_FALSE(zk::GetConfig());
    EXPECT_FALSE(zk::GetFileSystem());
    EXPECT_FALSE(zk::GetIOManager());
    EXPECT_FALSE(zk::GetJSONManager());
    EXPECT_FALSE(zk::GetLoadInfo(false));
    EXPECT_FALSE(zk::GetInput());
    EXPECT_FALSE(zk::GetCursor());
    EXPECT_FALSE(zk::GetCurveManager());
    EXPECT_FALSE(zk::GetLocaleSystem());
    EXPECT_FALSE(zk::GetAtlasManager());
    EXPECT_FALSE(zk::GetEventReporter());
    EXPECT_FALSE(zk::GetRenderer());
    EXPECT_FALSE(zk::GetAudioDevice());
    EXPECT_FALSE(zk::CSoundManager::GetInstance());
    EXPECT_FALSE(zk::CMusicManager::GetInstance());
    EXPECT_FALSE(zk::GetProfileManager());
    EXPECT_FALSE(zk::CTextureInformationManager::GetInstance());
    EXPECT_FALSE(zk::CResourceInformationManager::GetInstance());
    EXPECT_FALSE(zk::CEffectManager::GetInstance());
    EXPECT_FALSE(zk::GetInputHost());
    EXPECT_TRUE(zk::GetLoadedObjectLibraries().empty());
    // The sound manager was released by the root; only this test holds it.
    EXPECT_EQ(sound.use_count(), 1);

    LogCapture log;
    EXPECT_EQ(zk::CMorl::Morl(), nullptr);
    EXPECT_TRUE(log.Has('e', "Try to get IMorl before initialization"));
}

TEST(EngineStartUp, SecondStartUpAnswersTheRunningRootAndSecondShutDownWarns) {
    GameFolder game;
    zk::IMorl* root = nullptr;
    zk::CreateMorl(&root, &game.description);
    ASSERT_TRUE(root);

    GameFolder other;
    LogCapture log;
    zk::IMorl* again = nullptr;
    zk::CreateMorl(&again, &other.description);
    EXPECT_EQ(again, root);
    EXPECT_TRUE(log.Has('w', "Zarnel core is already initialized"));
    // The second description is left as it was, and its host is not the
    // kernel's.
    EXPECT_EQ(other.description.root, nullptr);
    EXPECT_EQ(zk::GetHost(), &game.host);
    EXPECT_FALSE(log.Contains("Zarnel initialization"));

    zk::DestroyMorl();
    log.Clear();
    zk::DestroyMorl();
    EXPECT_TRUE(log.Has('w', "Zarnel core is already finalized"));
    EXPECT_FALSE(log.Contains("Zarnel finalization"));
    EXPECT_FALSE(log.Contains("Finalizing"));
    EXPECT_EQ(zk::GetHost(), nullptr);
}

TEST(EngineStartUp, MissingPackagesGiveNullAndTheReasonWithTheRootHalfBuilt) {
    // A loose "Game" folder without the developer's NoPacks option: the main
    // package is obligatory and missing.
    GameFolder game({}, false);
    zk::SetInitFailureReason("");
    zk::IMorl* root = reinterpret_cast<zk::IMorl*>(1);
    LogCapture log;
    zk::CreateMorl(&root, &game.description);
    EXPECT_EQ(root, nullptr);
    EXPECT_EQ(zk::GetInitFailureReason(), "no_packs");
    EXPECT_TRUE(log.Contains("Obligatory package"));
    EXPECT_FALSE(log.Contains("Zarnel core was created"));
    // The half-built root answers, with the services made before the file
    // system; nothing after it exists.
    zk::IMorl* half = zk::CMorl::Morl();
    ASSERT_TRUE(half);
    EXPECT_EQ(game.description.root, half);
    EXPECT_TRUE(half->GetConfig());
    EXPECT_TRUE(half->GetIOManager());
    EXPECT_FALSE(half->GetInput());
    EXPECT_FALSE(half->GetRenderer());
    EXPECT_TRUE(half->GetDeviceTypeInfo());

    log.Clear();
    zk::DestroyMorl();
    EXPECT_TRUE(log.Has('m', "Zarnel finalization"));
    EXPECT_TRUE(log.Has('m', "Finalizing renderer..."));
    EXPECT_FALSE(zk::CMorl::Instance());
    EXPECT_FALSE(zk::GetConfig());
    zk::SetInitFailureReason("");
}

TEST(EngineStartUp, OptionsTakeDefaultsOverTheFileAndTheHostOverBoth) {
    struct Case {
        const char* what;
        int described;  // the description's "USE_SAVE", -1 none
        int expected;
    };
    for (const Case& c : {Case{"file value replaced by the default", -1, 1}, Case{"host value wins", 0, 0}}) {
        GameFolder game({{"USE_SAVE", "0"}, {"FONT_FILE", "other.morlfont"}, {"KEPT", "7"}});
        game.description.useSave = c.described;
        game.description.optionOverrides = {{"HOST_ONLY", "yes"}, {"", "ignored"}};
        zk::IMorl* root = nullptr;
        zk::CreateMorl(&root, &game.description);
        ASSERT_TRUE(root) << c.what;
        std::shared_ptr<zk::IConfig> config = root->GetConfig();
        int useSave = -1;
        ASSERT_TRUE(config->GetInt("USE_SAVE", useSave));
        EXPECT_EQ(useSave, c.expected) << c.what;
        std::string text;
        ASSERT_TRUE(config->GetString("FONT_FILE", text));
        EXPECT_EQ(text, "fonts.morlfont") << c.what;
        ASSERT_TRUE(config->GetString("KEPT", text));
        EXPECT_EQ(text, "7");
        ASSERT_TRUE(config->GetString("HOST_ONLY", text));
        EXPECT_EQ(text, "yes");
        ASSERT_TRUE(config->GetString("CURRENT_LANGUAGE", text));
        EXPECT_EQ(text, "en");
        ASSERT_TRUE(config->GetString("RendererType", text));
        EXPECT_EQ(text, "Null");
        zk::DestroyMorl();
    }
}

TEST(EngineStartUp, OnlyNoSoundOfOneSwitchesSoundOff) {
    for (int value : {0, 1, 2}) {
        GameFolder game;
        game.description.noSound = value;
        zk::IMorl* root = nullptr;
        zk::CreateMorl(&root, &game.description);
        ASSERT_TRUE(root);
        std::shared_ptr<zk::CSoundManager> sound = root->GetSoundManager();
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->AreSoundsDisabled(), value == 1) << value;
        zk::DestroyMorl();
    }
}

TEST(EngineStartUp, UnknownProfileIsAnErrorAndStartUpGoesOn) {
    GameFolder game;
    game.description.deviceProfile = "no_such_device";
    LogCapture log;
    zk::IMorl* root = nullptr;
    zk::CreateMorl(&root, &game.description);
    ASSERT_TRUE(root);
    EXPECT_TRUE(log.Has('e', "Device does not match to any known configuration."));
    EXPECT_FALSE(log.Contains("Configuring for"));
    EXPECT_FALSE(root->GetDeviceTypeInfo());
    EXPECT_EQ(root->GetPlatform(), -1);
    EXPECT_TRUE(root->GetRenderer());
    EXPECT_TRUE(log.Has('w', "Zarnel core was created"));
    zk::DestroyMorl();
}

TEST(EngineStartUp, NoProfileNameConfiguresForTheDesktop) {
    GameFolder game;
    game.description.deviceProfile = nullptr;
    LogCapture log;
    zk::IMorl* root = nullptr;
    zk::CreateMorl(&root, &game.description);
    ASSERT_TRUE(root);
    EXPECT_TRUE(log.Has('m', "Configuring for \"windows\" device."));
    zk::DestroyMorl();
}

TEST(EngineStartUp, MissingProjectLeavesTheIdentityEmpty) {
    GameFolder game({}, true, false);
    zk::IMorl* root = nullptr;
    zk::CreateMorl(&root, &game.description);
    ASSERT_TRUE(root);
    EXPECT_EQ(game.host.GetApplicationId(), "");
    EXPECT_EQ(game.host.GetCompanyName(), "");
    EXPECT_TRUE(root->GetProfileManager());
    zk::DestroyMorl();
}

TEST(EngineStartUp, ApplicationIdentifierOfTheHostReplacesTheGameName) {
    GameFolder game;
    game.description.bundleIdentifier = "org.example.fixture";
    zk::IMorl* root = nullptr;
    zk::CreateMorl(&root, &game.description);
    ASSERT_TRUE(root);
    EXPECT_EQ(game.host.GetApplicationId(), "org.example.fixture");
    EXPECT_EQ(game.host.GetProductName(), "TwinGame");
    zk::DestroyMorl();
}

TEST(EngineStartUp, LocalisationTestLanguages) {
    struct Case {
        const char* list;
        bool withLanguageFolders;
        std::vector<std::string> expected;  // empty: the test switched itself off
    };
    const Case cases[] = {
        {"FR, De", false, {"fr", "de"}},
        {"all", true, {"de", "en"}},
        {"", true, {"de", "en"}},
        {"all", false, {}},
    };
    for (const Case& c : cases) {
        GameFolder game({{"LOCALIZE_TEST", "1"}, {"LOCALIZE_TEST_LANG", c.list}});
        if (c.withLanguageFolders) {
            game.folder.MakeFolder("Game_en");
            game.folder.MakeFolder("Game_DE");
        }
        zk::IMorl* root = nullptr;
        zk::CreateMorl(&root, &game.description);
        ASSERT_TRUE(root) << c.list;
        zk::SLocalizationTestSettings* test = root->GetLocalizationTestSettings();
        EXPECT_EQ(test->enabled, !c.expected.empty()) << c.list;
        EXPECT_TRUE(test->useAtlas) << c.list;
        std::vector<std::string> languages = test->languages;
        // The file system lists its language folders in the folder's order.
        if (c.withLanguageFolders) std::sort(languages.begin(), languages.end());
        EXPECT_EQ(languages, c.expected) << c.list;
        zk::DestroyMorl();
    }
}

}  // namespace
}  // namespace startuptest
