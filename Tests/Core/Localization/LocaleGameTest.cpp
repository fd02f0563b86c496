// The locale system over a mounted game folder: dictionaries of the current
// language, later files overriding earlier ones, damaged and missing files,
// language switches, the multi-language and longest-translation modes, the
// test report and dictionary dumps.

#include "Core/Source/Localization/LocaleSystem.h"
#include "Tests/Core/Localization/DictionaryFixtures.h"
#include "Tests/Core/Localization/GameDataFixture.h"
#include "ZarnelKernel/Source/Platform/Paths.h"

#include <gtest/gtest.h>

namespace {

using fstest::GameFolder;
using gdtest::MountedGame;
using loctest::Workbook;

struct DeviceDictionaries {
    explicit DeviceDictionaries(const std::string& list) { zk::SetDeviceDictionaries(list); }
    ~DeviceDictionaries() { zk::SetDeviceDictionaries(""); }
};

void MakeGame(const GameFolder& folder) {
    folder.Write("game.json", R"({"languages": "en, de", "title": {"EN": "Hi", "de": "Hallo"}})");
    folder.Write(
        "Game/text.xml",
        Workbook(
            {{"GREETING", "Hello"}, {"TITLE", "$(json:title) game"}, {"OVERRIDDEN", "from text"}, {"ONLY_TEXT", "t"}},
            false));
    folder.Write("Game/extra.xml", Workbook({{"OVERRIDDEN", "from extra"}, {"ONLY_EXTRA", "e"}}, false));
    folder.Write("Game/broken.xml", "<Workbook><Worksheet><Table><Row>");
    folder.Write("Game_de/text.xml", Workbook({{"GREETING", "Hallo Welt"}, {"TITLE", "$(json:title) Spiel"}}, true));
}

TEST(LocaleGame, DeviceListLoadsForTheCurrentLanguageAndLaterFilesWin) {
    GameFolder folder;
    MakeGame(folder);
    MountedGame game(folder, "en");
    ASSERT_TRUE(game.initialized);
    DeviceDictionaries device("text.xml, extra.xml,absent.xml,broken.xml");
    zk::TestSupport::LogCapture log;
    std::shared_ptr<zk::ILocaleSystem> system = zk::CreateLocaleSystem();
    ASSERT_TRUE(system);

    EXPECT_EQ(system->Translate("GREETING"), "Hello");
    EXPECT_EQ(system->Translate("TITLE"), "Hi game");
    EXPECT_EQ(system->Translate("OVERRIDDEN"), "from extra");
    EXPECT_EQ(system->Translate("ONLY_TEXT"), "t");
    EXPECT_EQ(system->GetEditor()->GetDictionaryPath(), "text.xml");
    EXPECT_TRUE(log.Has('m', "Loading locale files..."));
    EXPECT_TRUE(log.Has('m', "  Loading dictionary file text.xml"));
    EXPECT_TRUE(log.Has('w', "  Dictionary file doesn't exists absent.xml"));
    EXPECT_TRUE(log.Has('e', "Invalid Excel format trying OpenOffice. (broken.xml)"));
    EXPECT_TRUE(log.Has('e', "  File \"broken.xml\" is corrupted..."));
    EXPECT_TRUE(log.Has('m', "Loading locale files done."));

    // Switching the language: the German folder's dictionary replaces the
    // base one, and the JSON value follows the language too.
    game.fileSystem->SetLanguage("de");
    system->LoadDictionaries("");
    EXPECT_EQ(system->Translate("GREETING"), "Hallo Welt");
    EXPECT_EQ(system->Translate("TITLE"), "Hallo Spiel");
    EXPECT_EQ(system->Translate("ONLY_TEXT"), "ONLY_TEXT");

    // An explicit list, in its own order and trimmed.
    game.fileSystem->SetLanguage("en");
    system->LoadDictionaries(" extra.xml ;text.xml\t");
    EXPECT_EQ(system->Translate("OVERRIDDEN"), "from text");
    EXPECT_EQ(system->Translate("ONLY_EXTRA"), "e");
    // An empty piece is a missing file name; the rest still loads.
    log.Clear();
    system->LoadDictionaries("text.xml;;");
    EXPECT_TRUE(log.Has('w', "  Dictionary file doesn't exists "));
    EXPECT_EQ(system->Translate("GREETING"), "Hello");
}

TEST(LocaleGame, ADamagedFileLoadsNothingOfItself) {
    GameFolder folder;
    MakeGame(folder);
    // Well-formed rows first, then a row that never ends.
    folder.Write("Game/half.xml",
                 "<Workbook><Worksheet><Table><Row><Cell><Data>HALF</Data></Cell><Cell><Data>h</Data></Cell></Row>"
                 "<Row><Cell><Data>CUT</Data></Cell></Table></Worksheet></Workbook>");
    MountedGame game(folder, "en");
    DeviceDictionaries device("text.xml;half.xml");
    std::shared_ptr<zk::ILocaleSystem> system = zk::CreateLocaleSystem();
    zk::TestSupport::LogCapture log;
    system->LoadDictionaries("text.xml;half.xml");
    EXPECT_TRUE(log.Has('e', "  File \"half.xml\" is corrupted..."));
    EXPECT_FALSE(system->HasKey("HALF"));
    EXPECT_TRUE(system->HasKey("GREETING"));
}

TEST(LocaleGame, MultiLanguageModeLoadsEveryListedLanguageWithSuffixes) {
    GameFolder folder;
    MakeGame(folder);
    MountedGame game(folder, "en");
    zk::SetMultiLanguageDictionaries({true, {"en", "de", "fr"}});
    zk::TestSupport::LogCapture log;
    std::shared_ptr<zk::ILocaleSystem> system = zk::CreateLocaleSystem();
    system->LoadDictionaries("text.xml");
    zk::SetMultiLanguageDictionaries({});
    EXPECT_EQ(system->Translate("GREETING_en"), "Hello");
    EXPECT_EQ(system->Translate("GREETING_de"), "Hallo Welt");
    EXPECT_FALSE(system->HasKey("GREETING"));
    EXPECT_TRUE(log.Has('m', "  Loading dictionary file text.xml (language: de)"));
    EXPECT_EQ(game.fileSystem->GetLanguage(), "en");
}

TEST(LocaleGame, LongestTranslationModeTakesLongerTextsButNeverFromExcludedLanguages) {
    GameFolder folder;
    folder.Write("game.json", R"({"languages": "de, en, ru"})");
    folder.Write("Game/keep.txt", "x");
    folder.Write(
        "Game_de/text.xml",
        Workbook({{"LONG_EN", "kurz"}, {"LONG_DE", "deutlich laenger"}, {"LONG_RU", "kurz"}, {"TIE", "abcd"}}, false));
    folder.Write(
        "Game_en/text.xml",
        Workbook({{"LONG_EN", "much longer text"}, {"LONG_DE", "short"}, {"LONG_RU", "kurz"}, {"TIE", "wxyz"}}, false));
    folder.Write("Game_ru/text.xml",
                 Workbook({{"LONG_RU", "\xD0\xB4\xD0\xBB\xD0\xB8\xD0\xBD\xD0\xBD\xD1\x8B\xD0\xB9 text"}}, false));
    MountedGame game(folder, "de");
    ASSERT_EQ(game.fileSystem->GetLanguageCount(), 3);
    std::shared_ptr<zk::ILocaleSystem> system = zk::CreateLocaleSystem();
    system->SetOptions({0, 0, 1, 0});
    system->LoadDictionaries("text.xml");
    EXPECT_EQ(system->Translate("LONG_EN"), "much longer text");
    EXPECT_EQ(system->Translate("LONG_DE"), "deutlich laenger");
    EXPECT_EQ(system->Translate("LONG_RU"), "kurz");
    EXPECT_EQ(system->Translate("TIE"), "abcd");
    EXPECT_EQ(game.fileSystem->GetLanguage(), "de");
    EXPECT_FALSE(system->GetOptions());
}

// Removes what a test wrote beside the executable (where relative folders
// of the file system's writes lie).
class ExecutableFolderFiles {
public:
    explicit ExecutableFolderFiles(std::vector<std::string> names) : m_Names(std::move(names)) { Remove(); }
    ~ExecutableFolderFiles() { Remove(); }
    std::string Path(const std::string& name) const { return zk::GetExecutableFolder() + "/" + name; }

private:
    void Remove() {
        std::error_code ignored;
        for (const std::string& name : m_Names) std::filesystem::remove(Path(name), ignored);
    }
    std::vector<std::string> m_Names;
};

TEST(LocaleGame, TestReportAndDumpsAreWrittenWhereTheyBelong) {
    GameFolder folder;
    MakeGame(folder);
    MountedGame game(folder, "en");
    ExecutableFolderFiles written({"out/localization_test_report.txt", "dumps/dump.xml"});
    std::shared_ptr<zk::ILocaleSystem> system = zk::CreateLocaleSystem();
    system->WriteTestReport();
    EXPECT_EQ(fstest::ReadFileBytes(written.Path("out/localization_test_report.txt")),
              "Missing translations\n\n\nTranslations same as English\n\n");

    const zk::LocaleTextMap map = {{"K", "a<b & c"}, {"L", "plain"}};
    std::shared_ptr<zk::ILocaleEditor> editor = system->GetEditor();
    ASSERT_TRUE(editor->WriteDictionaryDump("dump.xml", "dumps/", map));
    const std::string dump = fstest::ReadFileBytes(written.Path("dumps/dump.xml"));
    EXPECT_NE(dump.find("a&lt;b &amp; c"), std::string::npos);

    // A dump inside the game folder is a file of the game and reads back.
    ASSERT_TRUE(editor->WriteDictionaryDump("dumped.xml", folder.Path("Game"), map));
    zk::LocaleTextMap back;
    ASSERT_TRUE(editor->LoadDictionaryFromXml("dumped.xml", back));
    EXPECT_EQ(back, map);

    // Folders that only mention the dumps folder are refused.
    zk::TestSupport::LogCapture log;
    for (const char* bad : {"dumps/../../escape/", "../dumps/", "/tmp/dumps/", "x/dumps/"}) {
        EXPECT_FALSE(editor->WriteDictionaryDump("evil.xml", bad, map)) << bad;
        EXPECT_TRUE(log.Has('e', std::string("Refused to write a dictionary dump to \"") + bad +
                                     "\": it lies outside the dumps folder"))
            << bad;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path("escape/evil.xml")));
}

}  // namespace
