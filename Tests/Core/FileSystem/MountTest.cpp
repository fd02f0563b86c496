// Search roots, package mounting and languages on a game folder made on
// disk: an option file, Game/, Game.mor, language folders and packages and
// "game.json".
#include "Core/Source/FileSystem/DataServices.h"
#include "Core/Source/Morl.h"
#include "Tests/Core/FileSystem/FileSystemTestSupport.h"

#include <picojson.h>

#include <cstdlib>

namespace {

using fstest::GameFolder;
using zk::TestSupport::LogCapture;

// Stands in for the game-wide settings store: the "languages" text of the
// game folder's game.json.
zk::GameSettingLookup GameJson(const std::string& path) {
    return [path](const std::string& key, std::string& out) {
        picojson::value root;
        const std::string error = picojson::parse(root, fstest::ReadFileBytes(path));
        if (!error.empty() || !root.is<picojson::object>()) return false;
        const picojson::object& object = root.get<picojson::object>();
        auto found = object.find(key);
        if (found == object.end() || !found->second.is<std::string>()) return false;
        out = found->second.get<std::string>();
        return true;
    };
}

std::vector<std::string> SearchDirectories(zk::IFileSystem& fs) {
    std::vector<std::string> folders;
    fs.GetSearchDirectories(folders);
    return folders;
}

bool HasLine(const zk::TestSupport::LogCapture& log, const std::string& message) {
    for (const zk::TestSupport::CapturedLogEntry& line : log.Entries())
        if (line.message == message) return true;
    return false;
}

// Sets the locale variables for one test and restores them afterwards.
class SystemLanguage {
public:
    explicit SystemLanguage(const char* locale) {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            m_Saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        setenv("LANG", locale, 1);
    }
    ~SystemLanguage() {
        for (const auto& [name, value] : m_Saved) {
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
        }
    }

private:
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<const char*, std::optional<std::string>>> m_Saved;
};

// The game folder of the start-up test.
void MakeGameFolder(const GameFolder& folder) {
    folder.Write("Game/loose.txt", "loose only");
    folder.Write("Game/Shared.TXT", "loose wins");
    folder.Write("Game/game.morlproject", "<PROJECT/>");
    ASSERT_TRUE(fstest::WritePackage(folder.Path("Game"),
                                     {{"packed.txt", "packed only"}, {"shared.txt", "packed copy"}}, false, true));
    folder.Write("Game_de/de.txt", "deutsch");
    ASSERT_TRUE(
        fstest::WritePackage(folder.Path("Game_fr"), {{"fr.txt", "francais"}, {"packed.txt", "fr copy"}}, true, true));
    folder.Write("game.json", "{\"languages\": \"en, de,fr\", \"title\": \"x\"}");
    folder.Write("game.morl",
                 "<CONFIG>\n"
                 "  <OPTION NAME=\"FileSystem\">\n"
                 "    <OPTION NAME=\"RootPaths\">" +
                     folder.Path("Game") +
                     "</OPTION>\n"
                     "  </OPTION>\n"
                     "  <OPTION NAME=\"CURRENT_LANGUAGE\">FR</OPTION>\n"
                     "</CONFIG>\n");
}

TEST(GameStartUp, GameFolderMountsInOrderAndLooseFilesWin) {
    GameFolder folder;
    MakeGameFolder(folder);
    auto config = std::make_shared<zk::CConfig>(folder.Path("game").c_str());
    auto fs = std::make_shared<zk::CFileSystem>(config, GameJson(folder.Path("game.json")));
    LogCapture log;
    ASSERT_TRUE(fs->Initialize(false, false));

    EXPECT_EQ(fs->GetLanguageCount(), 3);
    EXPECT_EQ(fs->GetLanguageAt(0), "en");
    EXPECT_EQ(fs->GetLanguageAt(2), "fr");
    EXPECT_EQ(fs->GetLanguage(), "fr");
    EXPECT_TRUE(HasLine(log, "Language forced by configuration file to: fr"));
    EXPECT_EQ(SearchDirectories(*fs), (std::vector<std::string>{folder.Path("Game"), folder.Path("Game_fr")}));

    // Main package first, then the language package, then loose files.
    std::vector<std::string> mounting;
    for (const zk::TestSupport::CapturedLogEntry& line : log.Entries())
        if (line.function == "zk::CFileSystem::SearchRootDirs") mounting.push_back(line.message);
    EXPECT_EQ(mounting,
              (std::vector<std::string>{"Loading packages:", "Main package loaded: Game.mor",
                                        "Adding search directories:", "  " + folder.Path("Game"),
                                        "  " + folder.Path("Game_fr"), "Loading packages:", "  Game_fr.mor"}));
    struct Case {
        const char* name;
        const char* content;
    };
    for (const Case& c : {Case{"SHARED.txt", "loose wins"}, Case{"packed.TXT", "fr copy"},
                          Case{"loose.txt", "loose only"}, Case{"Fr.Txt", "francais"}})
        EXPECT_EQ(fstest::ReadAll(fs->ReadStream(c.name, false)), c.content) << c.name;
    EXPECT_FALSE(fs->HasFile("de.txt"));
    EXPECT_EQ(fs->GetProjectFileName(), "game.morlproject");

    // Switching language rescans: the French package goes, the German
    // folder comes.
    log.Clear();
    fs->SetLanguage("de");
    EXPECT_EQ(fs->GetLanguage(), "de");
    EXPECT_EQ(SearchDirectories(*fs), (std::vector<std::string>{folder.Path("Game"), folder.Path("Game_de")}));
    EXPECT_TRUE(HasLine(log, "Removing search directories:"));
    EXPECT_EQ(fstest::ReadAll(fs->ReadStream("de.txt", false)), "deutsch");
    EXPECT_EQ(fstest::ReadAll(fs->ReadStream("packed.txt", false)), "packed only");
    EXPECT_FALSE(fs->HasFile("fr.txt"));
    EXPECT_EQ(fs->GetLanguageCount(), 3);

    // A rescan that reports duplicates mounts no package at all.
    fs->Rescan(zk::StreamWriter::Create(zk::MemoryStream::Create("report"), false));
    EXPECT_FALSE(fs->HasFile("packed.txt"));
    EXPECT_TRUE(fs->HasFile("de.txt"));
    fs->Rescan(nullptr);
    EXPECT_TRUE(fs->HasFile("packed.txt"));

    LogCapture refused;
    fs->SetLanguage("../x");
    EXPECT_EQ(fs->GetLanguage(), "de");
    EXPECT_FALSE(refused.Empty());
}

TEST(GameStartUp, OnlyPacksWithoutTheMainPackageFails) {
    GameFolder folder;
    folder.Write("Game/loose.txt", "x");
    zk::SetInitFailureReason("");
    auto fs = std::make_shared<zk::CFileSystem>(
        fstest::MakeConfig({{"FileSystem.RootPaths", folder.Path("Game")}, {"FileSystem.OnlyPacks", "1"}}));
    LogCapture log;
    EXPECT_FALSE(fs->Initialize(false, false));
    EXPECT_TRUE(log.Has('e', "Obligatory package Game was not found."));
    EXPECT_EQ(zk::GetInitFailureReason(), "no_packs");
    EXPECT_EQ(fs->GetFileCount(), 0u);

    // With the package present the same start-up succeeds and walks no
    // loose folder.
    ASSERT_TRUE(fstest::WritePackage(folder.Path("Game"), {{"packed.txt", "p"}}, false, false));
    zk::SetInitFailureReason("");
    auto packed = std::make_shared<zk::CFileSystem>(
        fstest::MakeConfig({{"FileSystem.RootPaths", folder.Path("Game")}, {"FileSystem.OnlyPacks", "1"}}));
    EXPECT_TRUE(packed->Initialize(true, false));
    EXPECT_TRUE(packed->HasFile("packed.txt"));
    EXPECT_FALSE(packed->HasFile("loose.txt"));
    EXPECT_EQ(zk::GetInitFailureReason(), "");
}

TEST(GameStartUp, NoPacksMountsNothingAndWalksFolders) {
    GameFolder folder;
    folder.Write("Game/loose.txt", "x");
    ASSERT_TRUE(fstest::WritePackage(folder.Path("Game"), {{"packed.txt", "p"}}, false, false));
    auto fs = std::make_shared<zk::CFileSystem>(
        fstest::MakeConfig({{"FileSystem.RootPaths", folder.Path("Game")}, {"FileSystem.NoPacks", "1"}}));
    LogCapture log;
    ASSERT_TRUE(fs->Initialize(true, false));
    EXPECT_FALSE(HasLine(log, "Loading packages:"));
    EXPECT_TRUE(fs->HasFile("loose.txt"));
    EXPECT_FALSE(fs->HasFile("packed.txt"));
}

TEST(GameStartUp, CandidateFoldersOfRootResolutionAndLanguage) {
    struct Case {
        std::vector<const char*> folders;
        bool lowResources;
        std::vector<const char*> expected;
    };
    const Case cases[] = {
        {{"Data/Game", "Data/Game_lores", "Data/Game_en", "Data/Game_lores_en", "Data/Game_hires"},
         true,
         {"Data/Game", "Data/Game_lores", "Data/Game_en", "Data/Game_lores_en"}},
        {{"Data/Game", "Data/Game_hires_en", "Data/Game_lores"}, false, {"Data/Game", "Data/Game_hires_en"}},
        {{"Data/game", "Data/GAME_EN"}, false, {"Data/Game", "Data/Game_en"}},  // any letter case on disk
    };
    for (const Case& c : cases) {
        GameFolder folder;
        for (const char* name : c.folders) folder.MakeFolder(name);
        auto fs = std::make_shared<zk::CFileSystem>(
            fstest::MakeConfig({{"FileSystem.RootPaths", " " + folder.Path("Data\\Game") + " "},
                                {"FileSystem.NoPacks", "1"},
                                {"CURRENT_LANGUAGE", "en"}}));
        ASSERT_TRUE(fs->Initialize(true, c.lowResources));
        std::vector<std::string> expected;
        for (const char* name : c.expected) expected.push_back(folder.Path(name));
        EXPECT_EQ(SearchDirectories(*fs), expected);
        EXPECT_EQ(fs->IsLowResources(), c.lowResources);
    }
}

TEST(GameStartUp, ProjectFileDiscovery) {
    struct Case {
        std::vector<const char*> files;
        const char* expected;
    };
    const Case cases[] = {
        {{"a/other.morlbinproj", "b/tarnwick.morlproject"}, "tarnwick.morlproject"},
        {{"b/second.morlbinproj.bak", "c/x.morlproject"}, "second.morlbinproj.bak"},
        {{"a/game.morlbinproj", "b/tarnwick.morlbinproj"}, "game.morlbinproj"},
        {{"a/readme.txt"}, ""},
    };
    for (const Case& c : cases) {
        GameFolder folder;
        for (const char* name : c.files) folder.Write(std::string("Game/") + name, "p");
        auto fs = std::make_shared<zk::CFileSystem>(
            fstest::MakeConfig({{"FileSystem.RootPaths", folder.Path("Game")}, {"FileSystem.NoPacks", "1"}}));
        ASSERT_TRUE(fs->Initialize(false, false));
        EXPECT_EQ(fs->GetProjectFileName(), c.expected);
    }
}

TEST(GameStartUp, AutoRefreshOnlyWithTheTextOne) {
    for (const char* value : {"1", "true"}) {
        GameFolder folder;
        folder.Write("Game/a.txt", "a");
        auto fs = std::make_shared<zk::CFileSystem>(fstest::MakeConfig({{"FileSystem.RootPaths", folder.Path("Game")},
                                                                        {"FileSystem.NoPacks", "1"},
                                                                        {"FileSystem.AutoRefreshMap", value}}));
        ASSERT_TRUE(fs->Initialize(false, false));
        folder.Write("Game/late.txt", "late");
        EXPECT_EQ(fs->HasFile("late.txt"), std::string(value) == "1") << value;
        fs->SetAutoRefresh(false);
        folder.Write("Game/later.txt", "later");
        EXPECT_FALSE(fs->HasFile("later.txt"));
    }
}

TEST(RuntimePackages, AddRootDirInGameMountsPackagesAndLooseFolders) {
    GameFolder folder;
    folder.Write("Game/base.txt", "base");
    folder.Write("Extra/packageInfo.bin", "");
    folder.Write("Extra/extra.txt", "extra");
    folder.Write("NoMarker/hidden.txt", "hidden");
    ASSERT_TRUE(fstest::WritePackage(folder.Path("Bonus"), {{"bonus.txt", "bonus"}}, true, true));
    ASSERT_TRUE(fstest::WritePackage(folder.Path("Voice_en"), {{"voice.txt", "hello"}}, false, true));
    auto fs = std::make_shared<zk::CFileSystem>(
        fstest::MakeConfig({{"FileSystem.RootPaths", folder.Path("Game")}, {"CURRENT_LANGUAGE", "en"}}));
    ASSERT_TRUE(fs->Initialize(false, false));

    LogCapture log;
    EXPECT_TRUE(fs->AddRootDirInGame("Extra", false, false, false));
    EXPECT_TRUE(log.Has('m', "Loose package added to file system: Extra"));
    EXPECT_EQ(fstest::ReadAll(fs->ReadStream("extra.txt", false)), "extra");
    EXPECT_TRUE(fs->AddRootDirInGame(folder.Path("Bonus"), false, true, false));
    EXPECT_TRUE(log.Has('m', "Package added to file system: " + folder.Path("Bonus")));
    EXPECT_EQ(fstest::ReadAll(fs->ReadStream("bonus.txt", false)), "bonus");
    EXPECT_TRUE(fs->AddRootDirInGame("Voice", true, false, false));
    EXPECT_EQ(fstest::ReadAll(fs->ReadStream("voice.txt", false)), "hello");

    const std::vector<std::string> before = SearchDirectories(*fs);
    EXPECT_TRUE(fs->AddRootDirInGame("Extra", false, false, false));
    EXPECT_EQ(SearchDirectories(*fs), before);

    zk::SetInitFailureReason("");
    EXPECT_FALSE(fs->AddRootDirInGame("NoMarker", false, false, false));
    EXPECT_TRUE(log.Has('e', "Added package NoMarker was not found."));
    EXPECT_EQ(zk::GetInitFailureReason(), "no_packs");
    EXPECT_FALSE(fs->HasFile("hidden.txt"));
    EXPECT_TRUE(fs->AddRootDirInGame("Missing", false, false, true));

    // Run-time packages survive a rescan through the package list.
    fs->Rescan(nullptr);
    EXPECT_TRUE(fs->HasFile("bonus.txt"));
    fs->RemovePackage(folder.Path("Bonus"), true);
    EXPECT_FALSE(fs->HasFile("bonus.txt"));
    fs->AddPackage(folder.Path("Bonus"), true);
    EXPECT_TRUE(fs->HasFile("bonus.txt"));
}

TEST(Languages, FolderScanListsEachCodeOnce) {
    GameFolder folder;
    for (const char* name : {"Data/Game", "Data/Game_DE", "Data/Game_fr", "Data/Game_fra", "Data/Other_it"})
        folder.MakeFolder(name);
    for (const char* name : {"Data/Game_fr.mor", "Data/Game_es.MOR", "Data/Game_pt.zip", "Data/Game_nl.mor.bak"})
        folder.Write(name, "");
    auto fs = std::make_shared<zk::CFileSystem>(fstest::MakeConfig(
        {{"FileSystem.RootPaths", folder.Path("Data/Game")}, {"FileSystem.NoPacks", "1"}, {"CURRENT_LANGUAGE", "es"}}));
    LogCapture log;
    ASSERT_TRUE(fs->Initialize(false, false));
    std::vector<std::string> codes;
    for (int i = 0; i < fs->GetLanguageCount(); ++i) codes.push_back(fs->GetLanguageAt(i));
    EXPECT_EQ(codes, (std::vector<std::string>{"de", "es", "fr"}));
    EXPECT_TRUE(log.Has('m', "Available languages: de, es, fr"));
    EXPECT_EQ(fs->GetLanguageAt(7), "fr");
    EXPECT_EQ(fs->GetLanguage(), "es");
}

TEST(Languages, SelectionFromOptionSystemLanguageEnglishOrFirst) {
    struct Case {
        const char* forced;     // "CURRENT_LANGUAGE", or empty
        const char* locale;     // LANG
        const char* languages;  // "languages" of game.json
        const char* expected;
        bool forcedUnavailable;
    };
    const Case cases[] = {
        {"DE", "fr_FR.UTF-8", "de, fr", "de", false},   {"xx", "fr_FR.UTF-8", "de, fr", "fr", true},
        {"", "pt_PT.UTF-8", "pt, pp", "pp", false},     {"", "pt_BR.UTF-8", "pt, pp", "pt", false},
        {"", "zh_TW.UTF-8", "zh, zt", "zt", false},     {"", "en_US.UTF-8", "de, fr", "de", false},
        {"", "it_IT.UTF-8", "de, en, fr", "en", false}, {"", "it_IT.UTF-8", "", "en", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.forced << " / " << c.locale << " / " << c.languages);
        SystemLanguage system(c.locale);
        GameFolder folder;
        folder.MakeFolder("Game");
        folder.Write("game.json", std::string("{\"languages\": \"") + c.languages + "\"}");
        std::map<std::string, std::string> options = {{"FileSystem.RootPaths", folder.Path("Game")},
                                                      {"FileSystem.NoPacks", "1"}};
        if (*c.forced) options["CURRENT_LANGUAGE"] = c.forced;
        auto fs = std::make_shared<zk::CFileSystem>(fstest::MakeConfig(options), GameJson(folder.Path("game.json")));
        LogCapture log;
        ASSERT_TRUE(fs->Initialize(false, false));
        EXPECT_EQ(fs->GetLanguage(), c.expected);
        EXPECT_EQ(log.Has('e', "Forced language is not available. Regular detection method will be applied."),
                  c.forcedUnavailable);
        EXPECT_TRUE(log.Has('m', std::string("Selected language: ") + c.expected));
    }
}

// Stands in for the build's load information (its owner is the build
// system): a fixed resource set, and the text of the loadinfo file it was
// handed.
class FixedLoadInfo : public zk::IFileSystemLoadInfo {
public:
    bool IsValid() override { return valid; }
    void LoadFromStream(const std::shared_ptr<zk::IStreamReader>& reader) override {
        loadedText = reader->ReadAll();
        valid = loadedText == "build";
    }
    bool IsHDAvailable() override { return hd; }
    std::vector<std::string> GetPackages() override { return {"Game", "Common"}; }
    std::vector<std::string> GetLocPackages() override { return {"Voice"}; }
    std::map<std::string, std::vector<std::string>> GetLanguagePackages() override {
        return {{"de", {"Game_de.mor"}}, {"fr", {"Game_fr.mor"}}, {"it", {"Game_it.mor"}}, {"xx", {}}};
    }

    bool valid = false;
    bool hd = false;
    std::string loadedText;
};

TEST(LoadInformation, ItsPackagesBecomeTheSearchFoldersAndAllAreObligatory) {
    GameFolder folder;
    ASSERT_TRUE(
        fstest::WritePackage(folder.Path("Game"), {{"loadinfo.morlbin", "build"}, {"g.txt", "g"}}, false, true));
    ASSERT_TRUE(fstest::WritePackage(folder.Path("Game_de"), {{"de.txt", "de"}}, false, true));
    folder.Write("Game_it/packageInfo.bin", "");  // a loose language package
    ASSERT_TRUE(fstest::WritePackage(folder.Path("Voice_de"), {{"voice.txt", "hallo"}}, true, true));
    const auto options =
        std::map<std::string, std::string>{{"FileSystem.RootPaths", folder.Path("Game")}, {"CURRENT_LANGUAGE", "de"}};

    auto loadInfo = std::make_shared<FixedLoadInfo>();
    auto fs = std::make_shared<zk::CFileSystem>(fstest::MakeConfig(options), nullptr, loadInfo);
    LogCapture log;
    zk::SetInitFailureReason("");
    EXPECT_FALSE(fs->Initialize(true, false));
    EXPECT_EQ(loadInfo->loadedText, "build");
    std::vector<std::string> codes;
    for (int i = 0; i < fs->GetLanguageCount(); ++i) codes.push_back(fs->GetLanguageAt(i));
    EXPECT_EQ(codes, (std::vector<std::string>{"de", "it", "xx"}));
    EXPECT_EQ(SearchDirectories(*fs),
              (std::vector<std::string>{folder.Path("Game"), folder.Path("Common"), folder.Path("Voice_de")}));
    EXPECT_TRUE(log.Has('e', "Obligatory package Common was not found."));
    EXPECT_EQ(zk::GetInitFailureReason(), "no_packs");

    ASSERT_TRUE(fstest::WritePackage(folder.Path("Common"), {{"c.txt", "c"}}, false, true));
    auto complete =
        std::make_shared<zk::CFileSystem>(fstest::MakeConfig(options), nullptr, std::make_shared<FixedLoadInfo>());
    EXPECT_TRUE(complete->Initialize(true, false));
    for (const char* name : {"g.txt", "c.txt", "voice.txt"}) EXPECT_TRUE(complete->HasFile(name)) << name;
    EXPECT_FALSE(complete->HasFile("de.txt"));  // not in the resource set

    // A build with high-resolution resources searches the main package only.
    auto hd = std::make_shared<FixedLoadInfo>();
    hd->hd = true;
    auto hdFs = std::make_shared<zk::CFileSystem>(fstest::MakeConfig(options), nullptr, hd);
    EXPECT_TRUE(hdFs->Initialize(true, false));
    EXPECT_EQ(SearchDirectories(*hdFs), std::vector<std::string>{folder.Path("Game")});
}

TEST(DataServices, StartUpStoresFixedOptionsAndMountsTheGame) {
    GameFolder folder;
    folder.Write("Game/loose.txt", "x");
    ASSERT_TRUE(fstest::WritePackage(folder.Path("Game"), {{"packed.txt", "p"}}, false, true));
    folder.Write("engine.morl", "<C><OPTION NAME=\"UseAtlas\">0</OPTION><OPTION NAME=\"Mine\">kept</OPTION></C>");

    zk::SDataServicesSetup setup;
    const std::string base = folder.Path("engine");
    setup.optionBaseName = base.c_str();
    setup.overrides = {{"FileSystem.RootPaths", folder.Path("Game")}};
    setup.language = "fr";
    ASSERT_TRUE(zk::InitializeDataServices(setup));
    std::shared_ptr<zk::IConfig> config = zk::GetConfig();
    ASSERT_TRUE(config);
    struct Case {
        const char* name;
        const char* value;
    };
    for (const Case& c : {Case{"UseAtlas", "1"}, Case{"Helpers.Enabled", "0"}, Case{"USE_SAVE", "1"},
                          Case{"NO_SOUND", "0"}, Case{"NO_MUSIC", "0"}, Case{"FONT_FILE", "fonts.morlfont"},
                          Case{"PROFILES_IN_GAME_DIR", "0"}, Case{"Mine", "kept"}, Case{"CURRENT_LANGUAGE", "fr"}}) {
        std::string value;
        EXPECT_TRUE(config->GetString(c.name, value)) << c.name;
        EXPECT_EQ(value, c.value) << c.name;
    }
    std::shared_ptr<zk::IFileSystem> fs = zk::GetFileSystem();
    ASSERT_TRUE(fs);
    EXPECT_TRUE(fs->HasFile("packed.txt"));
    EXPECT_TRUE(fs->HasFile("loose.txt"));
    zk::FinalizeDataServices();
    EXPECT_FALSE(zk::GetFileSystem());
    EXPECT_FALSE(zk::GetConfig());

    setup.overrides.push_back({"FileSystem.OnlyPacks", "1"});
    std::filesystem::remove(folder.Path("Game.mor"));
    EXPECT_FALSE(zk::InitializeDataServices(setup));
    EXPECT_FALSE(zk::GetFileSystem());
    EXPECT_TRUE(zk::GetConfig());
    EXPECT_EQ(zk::GetInitFailureReason(), "no_packs");
    zk::FinalizeDataServices();
}

}  // namespace
