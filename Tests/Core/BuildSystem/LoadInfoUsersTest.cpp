// The load information as its users meet it: the file system mounting a real
// game folder whose main package holds "loadinfo.morlbin", then the atlases
// and dictionaries of the chosen resource set read from what was mounted.
#include "Core/Source/Atlas/AtlasDescriptorWriter.h"
#include "Core/Source/Atlas/MorlAtlasManager.h"
#include "Core/Source/BuildSystem/FileSystemLoadInfo.h"
#include "Core/Source/Localization/LocaleSystem.h"
#include "Tests/Core/BuildSystem/BuildSystemTestSupport.h"
#include "Tests/Core/Localization/DictionaryFixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace buildtest;
using fstest::GameFolder;

const std::vector<SetSpec> kSets = {
    {"full_hd", {"windows_1080p"}, {"Game", "Big"}, {"Voice"}, {"text_big.xml"}},
    {"standard", {"windows"}, {"Game", "Small"}, {}, {"text_small.xml"}},
};

// A one-texture atlas descriptor.
std::string Atlas(const std::string& texture) {
    CAtlasDescriptorWriter writer;
    writer.BeginData(1);
    writer.BeginPack(1);
    writer.BeginAtlas(texture + "_page.png", 1024.0f, 1024.0f, 1);
    writer.Texture(texture, 0, 256, 0, 256, false);
    writer.End();
    writer.End();
    writer.End();
    return writer.GetBytes();
}

// A game whose build has the two sets above and German and French language
// packages, of which only the German one is shipped.
class BuiltGame : public ::testing::Test {
protected:
    void SetUp() override {
        m_LoadInfoFile = MakeLoadInfoFile(kSets, {"de;Game_de.mor", "fr;Game_fr.mor"});
        ASSERT_FALSE(m_LoadInfoFile.empty());
        ASSERT_TRUE(fstest::WritePackage(m_Folder.Path("Big"),
                                         {{"big.txt", "b"},
                                          {"atlas_Big.zarnelatlas", Atlas("big_texture")},
                                          {"text_big.xml", loctest::Workbook({{"SIZE", "big"}}, false)}},
                                         false, true));
        ASSERT_TRUE(fstest::WritePackage(m_Folder.Path("Small"),
                                         {{"small.txt", "s"},
                                          {"atlas_Small.zarnelatlas", Atlas("small_texture")},
                                          {"text_small.xml", loctest::Workbook({{"SIZE", "small"}}, false)}},
                                         false, true));
        ASSERT_TRUE(fstest::WritePackage(
            m_Folder.Path("Voice_de"), {{"voice.txt", "hallo"}, {"atlas_Voice_de.zarnelatlas", Atlas("voice_texture")}},
            false, true));
        ASSERT_TRUE(fstest::WritePackage(m_Folder.Path("Game_de"), {{"de.txt", "de"}}, false, true));
    }

    // The main package: the loose "Game" folder or "Game.mor".
    void WriteMainPackage(bool packed) {
        const std::string atlas = Atlas("unlisted_texture");  // read only by games without load information
        if (packed) {
            ASSERT_TRUE(fstest::WritePackage(
                m_Folder.Path("Game"),
                {{"loadinfo.morlbin", m_LoadInfoFile}, {"g.txt", "g"}, {"atlas.zarnelatlas", atlas}}, false, true));
        } else {
            m_Folder.Write("Game/loadinfo.morlbin", m_LoadInfoFile);
            m_Folder.Write("Game/g.txt", "g");
            m_Folder.Write("Game/atlas.zarnelatlas", atlas);
        }
    }

    // Mounts the game with the engine's load information behind the file
    // system's seam and installs both as the engine's services.
    void Mount() {
        m_LoadInfo = std::make_shared<CLoadInfo>();
        m_Config = fstest::MakeConfig({{"FileSystem.RootPaths", m_Folder.Path("Game")}, {"CURRENT_LANGUAGE", "de"}});
        m_FileSystem =
            std::make_shared<CFileSystem>(m_Config, nullptr, std::make_shared<CFileSystemLoadInfo>(m_LoadInfo));
        // Every listed package must be there; a loose main folder is no
        // package, so only a packed game is checked for them.
        const bool packed = std::filesystem::exists(m_Folder.Path("Game.mor"));
        ASSERT_TRUE(m_FileSystem->Initialize(packed, false));
        SetDataServices(m_Config, m_FileSystem);
        SetBuildServices(m_LoadInfo, nullptr);
    }
    void TearDown() override {
        SetBuildServices(nullptr, nullptr);
        SetDataServices(nullptr, nullptr);
    }

    std::vector<std::string> SearchDirectories() {
        std::vector<std::string> folders;
        m_FileSystem->GetSearchDirectories(folders);
        return folders;
    }
    std::vector<std::string> Languages() {
        std::vector<std::string> codes;
        for (int i = 0; i < m_FileSystem->GetLanguageCount(); ++i) codes.push_back(m_FileSystem->GetLanguageAt(i));
        return codes;
    }

    GameFolder m_Folder;
    std::string m_LoadInfoFile;
    std::shared_ptr<CLoadInfo> m_LoadInfo;
    std::shared_ptr<CConfig> m_Config;
    std::shared_ptr<CFileSystem> m_FileSystem;
};

TEST_F(BuiltGame, TheChosenSetNamesTheSearchFoldersAndLanguages) {
    struct Case {
        bool packed;
        const char* device;
        std::vector<std::string> folders;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    } cases[] = {
        {false,
         "windows_1080p",
         {"Game", "Big", "Voice_de"},
         {"g.txt", "big.txt", "voice.txt"},
         {"small.txt", "de.txt"}},
        {true, "windows_1080p", {"Game", "Big", "Voice_de"}, {"g.txt", "big.txt", "voice.txt"}, {"small.txt"}},
        {true, "windows", {"Game", "Small"}, {"g.txt", "small.txt"}, {"big.txt", "voice.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device) + (c.packed ? " packed" : " loose"));
        WriteMainPackage(c.packed);
        ScopedDevice device({c.device, {}});
        Mount();
        ASSERT_TRUE(m_LoadInfo->IsValid());
        std::vector<std::string> expected;
        for (const std::string& folder : c.folders) expected.push_back(m_Folder.Path(folder));
        EXPECT_EQ(SearchDirectories(), expected);
        // Only the shipped language package counts.
        EXPECT_EQ(Languages(), std::vector<std::string>{"de"});
        for (const std::string& name : c.present) EXPECT_TRUE(m_FileSystem->HasFile(name)) << name;
        for (const std::string& name : c.absent) EXPECT_FALSE(m_FileSystem->HasFile(name)) << name;
        TearDown();
        std::filesystem::remove_all(m_Folder.Path("Game"));
        std::filesystem::remove(m_Folder.Path("Game.mor"));
    }
}

TEST_F(BuiltGame, AHighResolutionBuildSearchesTheMainPackageOnly) {
    WriteMainPackage(true);
    ScopedDevice device({"windows_1080p", {}}, {{"windows_1080p", {{"HD", "1"}}}, {"windows", {}}});
    Mount();
    ASSERT_TRUE(m_LoadInfo->IsValid());
    EXPECT_TRUE(m_LoadInfo->GetBuildLoadInfo()->IsHDAvailable());
    EXPECT_EQ(SearchDirectories(), std::vector<std::string>{m_Folder.Path("Game")});
}

TEST_F(BuiltGame, WithoutUsableLoadInformationTheRootFoldersAreSearched) {
    m_LoadInfoFile = "damaged";
    WriteMainPackage(false);
    ScopedDevice device({"windows_1080p", {}});
    Mount();
    EXPECT_FALSE(m_LoadInfo->IsValid());
    EXPECT_FALSE(m_FileSystem->HasFile("big.txt"));
    EXPECT_TRUE(m_FileSystem->HasFile("g.txt"));
}

TEST_F(BuiltGame, AtlasesComeFromTheChosenSetsPackages) {
    struct Case {
        const char* device;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    } cases[] = {
        {"windows_1080p", {"big_texture", "voice_texture"}, {"small_texture", "unlisted_texture"}},
        {"windows", {"small_texture"}, {"big_texture", "voice_texture", "unlisted_texture"}},
    };
    WriteMainPackage(true);
    for (const Case& c : cases) {
        ScopedDevice device({c.device, {}});
        Mount();
        CMorlAtlasManager atlases;
        atlases.LoadAtlases();
        for (const std::string& name : c.present) EXPECT_TRUE(atlases.HasTexture(name)) << c.device << " " << name;
        for (const std::string& name : c.absent) EXPECT_FALSE(atlases.HasTexture(name)) << c.device << " " << name;
        TearDown();
    }
    // Without load information the plain descriptor is read.
    ScopedDevice device({"windows", {}});
    Mount();
    SetBuildServices(nullptr, nullptr);
    CMorlAtlasManager atlases;
    atlases.LoadAtlases();
    EXPECT_TRUE(atlases.HasTexture("unlisted_texture"));
}

TEST_F(BuiltGame, DictionariesAreTheChosenSetsTextFiles) {
    WriteMainPackage(true);
    for (const auto& [device, text] :
         {std::pair<const char*, const char*>{"windows_1080p", "big"}, {"windows", "small"}}) {
        ScopedDevice scope({device, {}});
        Mount();
        // The default list comes from the build's load information.
        std::shared_ptr<ILocaleSystem> locale = CreateLocaleSystem();
        ASSERT_TRUE(locale);
        locale->LoadDictionaries(std::string());
        EXPECT_EQ(locale->Translate("SIZE"), text) << device;
        TearDown();
    }
}

}  // namespace
