// The soundtrack and wallpaper exports into the XDG desktop or documents
// folder of a temporary HOME whose user-dirs file names non-default
// folders: the copy lands with the cleaned custom name and the source's
// extension, the wallpaper is a real JPEG decoded back at its resolution
// with the logos in its corners; names from data or the dictionary that
// would leave the folder are refused with a warning and nothing is
// written; an unwritable folder and a missing wallpaper answer false with
// their log lines.

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/Localization/LocaleEditor.h"
#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/Services/Services.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/StbReference.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace mapextrastest {
namespace {

using actiontest::ActionWorld;
using actiontest::LogLines;
namespace fs = std::filesystem;

// Sets an environment variable for one scope and puts the old value back.
class ExportEnvironment {
public:
    ExportEnvironment(const char* name, const std::string& value) : m_Name(name) {
        if (const char* old = std::getenv(name)) m_Old = old, m_Had = true;
        setenv(name, value.c_str(), 1);
    }
    ~ExportEnvironment() {
        if (m_Had)
            setenv(m_Name.c_str(), m_Old.c_str(), 1);
        else
            unsetenv(m_Name.c_str());
    }

private:
    std::string m_Name, m_Old;
    bool m_Had = false;
};

const char kRefused[] = "Export refused: '%s' is not a plain file or folder name";

std::string RefusedLine(const std::string& name) {
    std::string line = kRefused;
    return line.replace(line.find("%s"), 2, name);
}

// Every file below the folder, relative to it.
std::set<std::string> FilesBelow(const std::string& folder) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), folder).string());
    return files;
}

// A game with music and pictures, a HOME whose desktop is "Schreibtisch"
// and whose documents are "Dokumente", and a dictionary naming folders.
class ExportActions : public ::testing::Test {
protected:
    void SetUp() override {
        m_Home = world.Project().Root() + "/home";
        fs::create_directories(m_Home + "/.config");
        fs::create_directories(m_Home + "/Schreibtisch");
        fs::create_directories(m_Home + "/Dokumente");
        std::ofstream(m_Home + "/.config/user-dirs.dirs") << "# written by the test\n"
                                                          << "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
                                                          << "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
        m_HomeVariable = std::make_unique<ExportEnvironment>("HOME", m_Home);
        m_ConfigVariable = std::make_unique<ExportEnvironment>("XDG_CONFIG_HOME", m_Home + "/.config");

        fs::create_directories(world.Game() + "/music");
        std::ofstream(world.Game() + "/music/theme.ogg", std::ios::binary) << "OggS theme bytes";
        WritePictures();
        world.Project().fileSystem->Rescan(nullptr);

        m_PreviousLocale = zk::GetLocaleSystem();
        std::shared_ptr<zk::ILocaleSystem> locale = zk::CreateLocaleSystem();
        ASSERT_TRUE(locale && locale->GetEditor());
        locale->GetEditor()->ReplaceDictionary({{"EXTRAS_FOLDER", "Game Extras"},
                                                {"KEY WITH SPACE", "Spaced"},
                                                {"COLON_KEY", "Colon"},
                                                {"UP", ".."},
                                                {"UP_INSIDE", "a..b"},
                                                {"ABSOLUTE", "/tmp/escaped"},
                                                {"SEPARATOR", "one/two"},
                                                {"BACKSLASH", "one\\two"},
                                                {"NUL", std::string("a\0b", 3)}});
        zk::SetLocaleSystem(locale);
    }

    void TearDown() override { zk::SetLocaleSystem(m_PreviousLocale); }

    void WritePictures() {
        fs::create_directories(world.Game() + "/art");
        // A grey 1024 x 768 background, an opaque red 64 x 32 logo and an
        // opaque blue 40 x 20 one.
        std::vector<uint8_t> grey(1024 * 768 * 3, 128);
        ASSERT_TRUE(stbi_write_jpg((world.Game() + "/art/forest.jpg").c_str(), 1024, 768, 3, grey.data(), 95));
        std::vector<uint8_t> red(64 * 32 * 4), blue(40 * 20 * 4);
        for (size_t i = 0; i < red.size(); i += 4) std::memcpy(&red[i], "\xff\x00\x00\xff", 4);
        for (size_t i = 0; i < blue.size(); i += 4) std::memcpy(&blue[i], "\x00\x00\xff\xff", 4);
        ASSERT_TRUE(stbi_write_png((world.Game() + "/art/red.png").c_str(), 64, 32, 4, red.data(), 64 * 4));
        ASSERT_TRUE(stbi_write_png((world.Game() + "/art/blue.png").c_str(), 40, 20, 4, blue.data(), 40 * 4));
    }

    // One action of the class under a clicker, fields set by name; fired
    // through "OnClick" of the loaded hierarchy. Answers whether it fired and
    // whether "OnFired" followed.
    bool Fire(const std::string& className, const std::map<std::string, std::string>& fields, bool& onFired) {
        // Each firing has a clicker and an action of its own: the hierarchy
        // being written keeps the earlier ones.
        const std::string number = std::to_string(++m_Firings);
        zk::HierarchyObjectPtr clicker = world.Add("CWidget", "Clicker" + number);
        zk::HierarchyObjectPtr action = world.Add(className, "OnClick_export" + number, clicker);
        EXPECT_TRUE(action);
        for (const auto& [field, text] : fields) EXPECT_TRUE(world.Set(action, field, text)) << field;
        EXPECT_TRUE(world.SaveAndLoad());
        LogLines lines;
        projecttest::TriggerLog heard;
        EXPECT_TRUE(heard.Listen(zk::rtti_pointer_cast<zk::CHierarchyObject>(
                                     zk::CHierarchyObject::From(world.Find("OnClick_export" + number))->GetSelf()),
                                 {"OnFired"}));
        const bool fired = zk::CHierarchyObject::From(world.Find("Clicker" + number))->FireActions("OnClick");
        onFired = heard.Heard() == std::vector<std::string>{"OnClick_export" + number + ".OnFired"};
        if (!fired) m_LastLines = lines.Of('e'), m_LastWarnings = lines.Of('w');
        return fired;
    }

    ActionWorld world;
    std::string m_Home;
    std::unique_ptr<ExportEnvironment> m_HomeVariable, m_ConfigVariable;
    std::shared_ptr<zk::ILocaleSystem> m_PreviousLocale;
    int m_Firings = 0;
    // The errors and warnings of the last firing that answered false.
    std::vector<std::string> m_LastLines, m_LastWarnings;
};

TEST_F(ExportActions, TheSoundtrackLandsInTheChosenFolderUnderItsCleanedName) {
    const struct {
        const char* name;
        std::map<std::string, std::string> fields;
        const char* landed;  // below HOME
    } rows[] = {
        {"desktop, custom name cleaned",
         {{"Save to desktop", "true"}, {"Custom file name", "My Theme: Best"}},
         "Schreibtisch/My Theme_ Best.ogg"},
        {"documents, its own name, into the dictionary's folder",
         {{"Custom Folder Name", "EXTRAS_FOLDER"}},
         "Dokumente/Game Extras/theme.ogg"},
        {"a key with a space keeps it", {{"Custom Folder Name", "KEY WITH SPACE"}}, "Dokumente/Spaced/theme.ogg"},
        {"a colon in the key becomes an underscore before the look-up",
         {{"Custom Folder Name", "COLON:KEY"}, {"Custom file name", "Ending"}},
         "Dokumente/Colon/Ending.ogg"},
        {"a key without a text leaves the base folder",
         {{"Custom Folder Name", "NO_SUCH_KEY"}, {"Save to desktop", "true"}},
         "Schreibtisch/theme.ogg"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::map<std::string, std::string> fields = row.fields;
        fields["Soundtrack file"] = "theme.ogg";
        bool onFired = false;
        EXPECT_TRUE(Fire("CSaveSoundtrackAction", fields, onFired))
            << testing::PrintToString(m_LastLines) << testing::PrintToString(m_LastWarnings);
        EXPECT_TRUE(onFired);
        EXPECT_EQ(ZarnelTest::ReadFileBytes(m_Home + "/" + row.landed), "OggS theme bytes");
    }
}

TEST_F(ExportActions, TheWallpaperIsARealJpegAtItsResolutionWithTheLogosInItsCorners) {
    const struct {
        const char* resolution;
        const char* landed;
        int width, height;
    } rows[] = {{"2", "Schreibtisch/forest_1366x768.jpg", 1366, 768},
                {"7", "Schreibtisch/forest_1920x1080.jpg", 1920, 1080}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.resolution);
        bool onFired = false;
        EXPECT_TRUE(Fire("CSaveWallpaperAction",
                         {{"Wallpaper file", "forest.jpg"},
                          {"Logo file.Top Left", "red.png"},
                          {"Logo file.Bottom Right", "blue.png"},
                          {"Resolution", row.resolution},
                          {"Save to desktop", "true"}},
                         onFired));
        EXPECT_TRUE(onFired);
        const std::string path = m_Home + "/" + row.landed;
        int width = 0, height = 0, channels = 0;
        unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 3);
        ASSERT_TRUE(pixels) << path;
        EXPECT_EQ(width, row.width);
        EXPECT_EQ(height, row.height);
        auto pixel = [&](int x, int y) { return pixels + (size_t(y) * size_t(width) + size_t(x)) * 3; };
        auto near = [](const unsigned char* p, int r, int g, int b) {
            return std::abs(p[0] - r) < 40 && std::abs(p[1] - g) < 40 && std::abs(p[2] - b) < 40;
        };
        EXPECT_TRUE(near(pixel(16, 8), 255, 0, 0)) << "the red logo at the top left";
        EXPECT_TRUE(near(pixel(width - 10, height - 5), 0, 0, 255)) << "the blue logo at the bottom right";
        EXPECT_TRUE(near(pixel(width - 10, 5), 128, 128, 128)) << "no logo at the top right";
        EXPECT_TRUE(near(pixel(width / 2, height / 2), 128, 128, 128)) << "the background";
        stbi_image_free(pixels);
    }
}

TEST_F(ExportActions, NamesThatWouldLeaveTheFolderAreRefusedAndNothingIsWritten) {
    const struct {
        const char* className;
        std::map<std::string, std::string> fields;
        std::string refused;  // the name in the warning
    } rows[] = {
        {"CSaveSoundtrackAction", {{"Custom Folder Name", "UP"}}, ".."},
        {"CSaveSoundtrackAction", {{"Custom Folder Name", "UP_INSIDE"}}, "a..b"},
        {"CSaveSoundtrackAction", {{"Custom Folder Name", "ABSOLUTE"}}, "/tmp/escaped"},
        {"CSaveSoundtrackAction", {{"Custom Folder Name", "SEPARATOR"}}, "one/two"},
        {"CSaveSoundtrackAction", {{"Custom Folder Name", "BACKSLASH"}}, "one\\two"},
        {"CSaveSoundtrackAction", {{"Custom Folder Name", "NUL"}}, "a"},  // the line ends at the NUL
        {"CSaveSoundtrackAction", {{"Custom file name", "../../escaped"}}, "../../escaped.ogg"},
        {"CSaveSoundtrackAction", {{"Custom file name", "/tmp/escaped"}}, "/tmp/escaped.ogg"},
        {"CSaveSoundtrackAction", {{"Custom file name", "..\\up"}}, "..\\up.ogg"},
        {"CSaveWallpaperAction", {{"Custom Folder Name", "UP"}}, ".."},
        {"CSaveWallpaperAction", {{"Custom Folder Name", "ABSOLUTE"}}, "/tmp/escaped"},
    };
    const std::set<std::string> before = FilesBelow(world.Project().Root());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.className + (" " + row.refused));
        std::map<std::string, std::string> fields = row.fields;
        if (std::string(row.className) == "CSaveSoundtrackAction")
            fields["Soundtrack file"] = "theme.ogg";
        else
            fields["Wallpaper file"] = "forest.jpg";
        LogLines lines;
        bool onFired = true;
        EXPECT_FALSE(Fire(row.className, fields, onFired));
        EXPECT_FALSE(onFired);
        EXPECT_EQ(lines.Count('w', RefusedLine(row.refused)), 1u);
    }
    std::set<std::string> after = FilesBelow(world.Project().Root());
    after.erase("Game/actions.morlmap");
    EXPECT_EQ(after, before) << "nothing written anywhere";
    EXPECT_FALSE(fs::exists("/tmp/escaped"));
}

TEST_F(ExportActions, AnUnwritableFolderAndAMissingFileAnswerFalseWithTheirLines) {
    // The documents folder is a file: nothing can be written into it.
    fs::remove_all(m_Home + "/Dokumente");
    std::ofstream(m_Home + "/Dokumente") << "not a folder";
    const struct {
        const char* className;
        std::map<std::string, std::string> fields;
        char kind;
        std::string line;
    } rows[] = {
        {"CSaveSoundtrackAction",
         {{"Soundtrack file", "theme.ogg"}},
         'e',
         "Copied failed! Can't create destination file: " + m_Home + "/Dokumente/theme.ogg"},
        {"CSaveSoundtrackAction",
         {{"Soundtrack file", "missing.ogg"}, {"Save to desktop", "true"}},
         'e',
         "Copied failed! Can't open source file: missing.ogg"},
        {"CSaveWallpaperAction",
         {{"Wallpaper file", "missing.jpg"}, {"Save to desktop", "true"}},
         'e',
         "File does not exist: missing.jpg"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        LogLines lines;
        bool onFired = true;
        EXPECT_FALSE(Fire(row.className, row.fields, onFired));
        EXPECT_FALSE(onFired);
        EXPECT_EQ(lines.Count(row.kind, row.line), 1u) << testing::PrintToString(lines.Of(row.kind));
    }
    LogLines lines;
    bool onFired = true;
    EXPECT_FALSE(Fire("CSaveWallpaperAction", {{"Wallpaper file", "forest.jpg"}}, onFired));
    EXPECT_FALSE(onFired);
    EXPECT_FALSE(lines.Of('e').empty()) << "the failed picture write is logged";
    EXPECT_EQ(FilesBelow(m_Home + "/Schreibtisch"), std::set<std::string>{}) << "nothing landed elsewhere";
}

}  // namespace
}  // namespace mapextrastest
