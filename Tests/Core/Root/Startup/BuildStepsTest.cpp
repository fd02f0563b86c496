// The start-up steps that follow the build the game runs as, on a started
// engine with a real "loadinfo.morlbin" in its game folder: the fonts of the
// build's resource set, the renderer's settings, the high-resolution choice
// that reads the load information again, and the localisation test's copies
// of the generated glyph files.

#include "Core/Source/BuildSettings/BuildSettings.h"
#include "Core/Source/BuildSettings/BuildSettings_Build.h"
#include "Core/Source/BuildSystem/LoadInfo.h"
#include "Core/Source/Config/Config.h"
#include "Core/Source/Morl.h"
#include "Core/Source/MorlLocalizationTestFolder.h"
#include "Core/Source/MorlStartup.h"
#include "Core/Source/MorlStartupBuildSteps.h"
#include "Core/Source/PortingManager.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "Tests/Core/Root/Startup/GameFolderFixture.h"
#include "Tests/Support/Core/LoadInfoBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace startuptest {
namespace {

struct ResourceSetSpec {
    std::string name;
    std::vector<std::string> devices;
    std::string fontScript;
    float genSizeFactor = 1.0f;
    bool bakedFonts = true;
};

// "loadinfo.morlbin" of a build "release" with those resource sets, made the
// way the build tools make it; needs a running engine.
std::string MakeLoadInfoBytes(const std::vector<ResourceSetSpec>& sets) {
    std::vector<std::string> names;
    for (const ResourceSetSpec& spec : sets) names.push_back(spec.name);
    return ZarnelTest::MakeLoadInfoBytes(names, [&sets](size_t i, zk::CBuildSettings_ResourcesSet& set) {
        set.m_SupportedDevices = sets[i].devices;
        set.m_FontsDefinitionsFile = sets[i].fontScript;
        set.m_GenSizeFactor = sets[i].genSizeFactor;
        set.m_FontUseZarnelTextureFormat = sets[i].bakedFonts;
    });
}

// The bytes, made once per process by a start-up of their own.
const std::string& BuildLoadInfo() {
    static const std::string bytes = [] {
        GameFolder folder;
        zk::IMorl* root = nullptr;
        zk::CreateMorl(&root, &folder.description);
        std::string made;
        if (root)
            made = MakeLoadInfoBytes({{"hd", {"windows_1080p"}, "hd.morlfont", 1.0f, true},
                                      {"sd", {"windows", "windows_900p"}, "sd.morlfont", 0.5f, false}});
        zk::DestroyMorl();
        return made;
    }();
    return bytes;
}

std::shared_ptr<ZK_NS::IStreamReader> LoadInfoReader() {
    return ZarnelTest::LoadInfoReaderOf(BuildLoadInfo());
}

// A game folder holding the build's load information and both sets' font
// scripts.
void AddBuildFiles(GameFolder& game) {
    ASSERT_FALSE(BuildLoadInfo().empty());
    game.WriteGameFile("loadinfo.morlbin", BuildLoadInfo());
    game.WriteGameFile("hd.morlfont",
                       "<fontscript>\n  <font name=\"Caption\" source=\"hd.ttf\" size=\"20\"/>\n</fontscript>\n");
    game.WriteGameFile("sd.morlfont",
                       "<fontscript>\n  <font name=\"Caption\" source=\"sd.ttf\" size=\"20\"/>\n</fontscript>\n");
}

std::string ChosenFontScript() {
    std::shared_ptr<zk::ILoadInfo> loadInfo = zk::GetLoadInfo(true);
    std::shared_ptr<zk::CBuildSettings_ResSetLoadInfo> set = loadInfo ? loadInfo->GetResourcesSetLoadInfo() : nullptr;
    return set ? set->m_FontsDefinitionsFile : std::string("<none>");
}

TEST(EngineStartUpBuildSteps, FontsAndRendererFollowTheBuildsResourceSet) {
    GameFolder game;
    AddBuildFiles(game);
    zk::IMorl* started = nullptr;
    zk::CreateMorl(&started, &game.description);
    ASSERT_TRUE(started);
    auto* root = static_cast<zk::CMorl*>(started);
    std::shared_ptr<zk::IGfxRenderer> renderer = root->GetRenderer();
    ASSERT_TRUE(renderer);
    // The developer's loose folder reads no load information: default fonts,
    // no flag.
    EXPECT_FALSE(root->GetLoadInfo(true));
    EXPECT_EQ(root->GetFontNames(), (std::vector<std::string>{"body", "console", "title"}));
    EXPECT_FALSE(renderer->IsDebugFlagSet(zk::StartupSteps::kRendererFlagGenerateFonts));

    // The build's load information chooses the "windows" set: its font script
    // at its generation scale, and its unbaked fonts set the renderer flag.
    ASSERT_TRUE(root->GetLoadInfo(false)->LoadFromStream(LoadInfoReader()));
    ASSERT_EQ(ChosenFontScript(), "sd.morlfont");
    zk::StartupSteps::InitializeFonts(*root);
    EXPECT_EQ(root->GetFontNames(), (std::vector<std::string>{"caption", "console"}));
    zk::SFontDescription caption;
    ASSERT_TRUE(root->GetFontDescription("Caption", caption));
    EXPECT_EQ(caption.source, "sd.ttf");
    EXPECT_FLOAT_EQ(caption.genSize, 10.0f);

    // The host's renderer setting gives way to atlases only.
    struct Case {
        int setting;
        int useAtlas;
        int expected;
    };
    for (const Case& c : {Case{1, 1, 0}, Case{0, 1, 0}, Case{1, 0, 1}, Case{2, 0, 2}}) {
        root->GetConfig()->SetInt("UseAtlas", c.useAtlas);
        game.description.rendererOption = c.setting;
        zk::StartupSteps::ConfigureRenderer(*root, game.description);
        EXPECT_EQ(game.description.rendererOption, c.expected) << c.setting << " " << c.useAtlas;
    }
    EXPECT_TRUE(renderer->IsDebugFlagSet(zk::StartupSteps::kRendererFlagGenerateFonts));
    // The renderer's flags outlive it: the next start-up begins without.
    renderer->DisableDebugFlags(zk::StartupSteps::kRendererFlagGenerateFonts);
    zk::DestroyMorl();
}

TEST(EngineStartUpBuildSteps, HighResolutionSwitchedOffReadsTheLoadInformationAgain) {
    GameFolder game;
    AddBuildFiles(game);
    game.description.deviceProfile = "windows_1080p";
    zk::IMorl* started = nullptr;
    zk::CreateMorl(&started, &game.description);
    ASSERT_TRUE(started);
    auto* root = static_cast<zk::CMorl*>(started);
    std::shared_ptr<zk::CProfileManager> profiles = zk::CProfileManager::GetInstance();
    ASSERT_TRUE(profiles);
    ASSERT_TRUE(profiles->IsHDEnabled());
    ASSERT_TRUE(root->GetLoadInfo(false)->LoadFromStream(LoadInfoReader()));
    ASSERT_EQ(ChosenFontScript(), "hd.morlfont");

    // With high resolution on, the profile's name gives the target height.
    int32_t height = -1;
    zk::StartupSteps::ApplyBuildProfiles(*root, *profiles, height);
    EXPECT_EQ(height, 1080);
    EXPECT_EQ(ChosenFontScript(), "hd.morlfont");
    // Its set's fonts are baked: the renderer reads their files.
    std::shared_ptr<zk::IGfxRenderer> renderer = root->GetRenderer();
    ASSERT_TRUE(renderer);
    zk::StartupSteps::ConfigureRenderer(*root, game.description);
    EXPECT_FALSE(renderer->IsDebugFlagSet(zk::StartupSteps::kRendererFlagGenerateFonts));

    // The player switched it off: no target height, and the load information
    // read again from the game's file chooses the standard device's set.
    profiles->SetHDEnabled(false);
    zk::StartupSteps::ApplyBuildProfiles(*root, *profiles, height);
    EXPECT_EQ(height, 0);
    EXPECT_EQ(ChosenFontScript(), "sd.morlfont");
    zk::StartupSteps::ConfigureRenderer(*root, game.description);
    EXPECT_TRUE(renderer->IsDebugFlagSet(zk::StartupSteps::kRendererFlagGenerateFonts));
    // The renderer's flags outlive it: the next start-up begins without.
    renderer->DisableDebugFlags(zk::StartupSteps::kRendererFlagGenerateFonts);
    zk::DestroyMorl();
}

TEST(EngineStartUpBuildSteps, DescriptionNamesCarryTheLanguageBeforeTheFaceKind) {
    using zk::LocalizationTestFolder::DescriptionNameForLanguage;
    const std::pair<const char*, const char*> cases[] = {
        {"Title_TTF_20.desc", "Title_fr_TTF_20.desc"},
        {"a_OTF_b_TTC_c.desc", "a_fr_OTF_b_fr_TTC_c.desc"},
        {"plain.desc", "plain.desc"},
        {"_TTF_", "_fr_TTF_"},
        {"x_TTF", "x_TTF"},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(DescriptionNameForLanguage(name, "fr"), expected) << name;
}

TEST(EngineStartUpBuildSteps, LocalisationTestCollectsTheGlyphFilesPerLanguage) {
    namespace fs = std::filesystem;
    GameFolder game({{"LOCALIZE_TEST", "1"}, {"LOCALIZE_TEST_LANG", "FR, de"}});
    game.WriteGameFile("font_title_20.vozi", "glyphs");
    game.WriteGameFile("Title_TTF_20.desc", "face");
    game.WriteGameFile("notes.txt", "not a glyph file");
    // A folder left by an earlier run is emptied first.
    fs::create_directories(zk::LocalizationTestFolder::Path());
    std::ofstream(std::string(zk::LocalizationTestFolder::Path()) + "/stale.vozi") << "old";

    zk::IMorl* started = nullptr;
    zk::CreateMorl(&started, &game.description);
    ASSERT_TRUE(started);
    auto* root = static_cast<zk::CMorl*>(started);
    ASSERT_TRUE(root->GetLocalizationTestSettings()->enabled);
    root->InitializeFonts("fonts.morlfont", "en", 1.0f);

    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(zk::LocalizationTestFolder::Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Title_de_TTF_20.desc", "Title_fr_TTF_20.desc", "font_title_20.vozi"}));
    // Every font exists once per language.
    const std::vector<std::string> fonts = root->GetFontNames();
    EXPECT_NE(std::find(fonts.begin(), fonts.end(), "title_fr"), fonts.end());
    EXPECT_NE(std::find(fonts.begin(), fonts.end(), "title_de"), fonts.end());
    zk::DestroyMorl();
    fs::remove_all(zk::LocalizationTestFolder::Path());
}

}  // namespace
}  // namespace startuptest

namespace startuptest {
namespace {

TEST(EngineStartUpBuildSteps, ASimulatedBuildHandsItsTagsToThePortingManager) {
    struct Case {
        const char* build;
        bool enabled;
    };
    for (const Case& c : {Case{"default", true}, Case{"no_such_build", false}}) {
        GameFolder game;
        game.description.simulatedBuild = c.build;
        zk::GetPortingManager()->SetPreferredTags({"before"});
        const size_t mark = ReadLogFile().size();
        zk::IMorl* started = nullptr;
        zk::CreateMorl(&started, &game.description);
        ASSERT_TRUE(started) << c.build;
        const std::string line = std::string("Simulation of build ") + c.build + (c.enabled ? " enabled" : " failed");
        std::string missing;
        EXPECT_TRUE(
            InOrder(LogSince(mark), {"Configuring for \"windows\" device.", line, "Zarnel core was created"}, &missing))
            << c.build << ": " << missing;
        EXPECT_EQ(started->GetSimulatedBuildName(), c.enabled ? c.build : "") << c.build;
        // The default build names no tags of its own: the list is replaced
        // by its empty one; a refused simulation leaves it alone.
        EXPECT_EQ(zk::GetPortingManager()->GetPreferredTags(),
                  c.enabled ? std::vector<std::string>{} : std::vector<std::string>{"before"})
            << c.build;
        zk::DestroyMorl();
    }
    zk::GetPortingManager()->SetPreferredTags({});
}

}  // namespace
}  // namespace startuptest
