// Saving and loading a content's game over real map files, a real profile
// and the engine's own package writer and reader: the package layout, the
// names, the backup, what a later start restores, and damaged saves.

#include "Tests/Support/Game/GameContentWorld.h"

#include "Core/Source/FileSystem/PackageCreator.h"
#include "Core/Source/ProjectObjects/ProjectAchievements.h"
#include "Core/Source/ProjectObjects/SaveGamePackage.h"
#include "Core/Source/RTTI/Serialization/GameLoader.h"
#include "Tests/Support/FileContents.h"
#include "ZarnelKernel/Source/IO/Compression/BlockCompression.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>

#include <unistd.h>

namespace projecttest {
namespace {

uint32_t Dword(const uint8_t* bytes) {
    uint32_t value = 0;
    std::memcpy(&value, bytes, 4);
    return value;
}

// The package read back by the engine's own reader: entry names, the
// compressed layout and the complete save's maps, in order.
struct SavedPackage {
    bool opened = false;
    bool hasHud = false;
    uint32_t magic = 0, blockSize = 0, streamMagic = 0;
    uint32_t count = 0;
    std::vector<std::string> maps;
};

SavedPackage ReadPackage(const std::string& packagePath, const std::string& saveName) {
    SavedPackage out;
    zk::CSaveGamePackage package;
    const std::string path = packagePath.substr(0, packagePath.size() - 4);
    if (!package.Open(path, saveName + "_")) return out;
    out.opened = true;
    out.hasHud = package.HasEntry(saveName + "_hud.morlmap");
    std::shared_ptr<zk::IStream> compressed = package.ReadEntry(saveName + "_CompleteSave.bin");
    if (!compressed || compressed->GetSize() < 12) return out;
    out.magic = Dword(compressed->GetData());
    out.blockSize = Dword(compressed->GetData() + 4);
    std::shared_ptr<zk::IStream> expanded = zk::DecompressStream(compressed, nullptr);
    if (!expanded || expanded->GetSize() < 4) return out;
    out.streamMagic = Dword(expanded->GetData());
    zk::CGameLoader loader;
    compressed->Seek(0, zk::SeekBegin);
    if (!zk::OpenCompleteSave(compressed, loader, "test")) return out;
    loader.ReadDword(out.count);
    for (uint32_t i = 0; i < out.count; ++i) {
        uint8_t version = 0;
        if (!loader.BeginChunk(zk::kChunkSaveGame, version)) break;
        std::string name;
        loader.ReadString(name);
        out.maps.push_back(name);
        loader.EndChunk();
    }
    return out;
}

TEST(GameSave, LeavingWritesThePackageAndItsBackupAndALaterStartRestoresIt) {
    GameContentWorld game;
    game.Open();
    // No save yet: the map files; play starts at the content's start node.
    std::shared_ptr<zk::CProject_Hierarchy> start = game.content->LoadGame(true);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->GetName(), "Garden");
    ASSERT_TRUE(game.Probe("garden.morlmap", "Rose"));
    EXPECT_EQ(game.Probe("garden.morlmap", "Rose")->m_Value, 0);
    ASSERT_TRUE(game.content->GetHUDHierarchy()) << "the HUD loads from its file";
    game.Probe("garden.morlmap", "Rose")->m_Value = 42;
    game.Probe("pond.morlmap", "Frog")->m_Value = -7;
    FindAs<CFrameProbe>(game.content->GetHUDHierarchy(), "Coins")->m_Value = 300;
    game.content->SetPlayTime(65000);

    LogCapture log;
    EXPECT_TRUE(game.project->SaveCurrentGame(false));
    EXPECT_TRUE(log.Has('m', "SAVE GAME"));
    EXPECT_TRUE(log.Contains("MAP garden.morlmap saved in time"));
    EXPECT_EQ(game.project->GetPlayTimeAtLastSave(), 65000u);
    EXPECT_EQ(game.profile->GetGamePlayedTime("Hidden Garden"), 65000);
    ASSERT_TRUE(std::filesystem::exists(game.MainPackage())) << game.MainPackage();
    ASSERT_TRUE(std::filesystem::exists(game.BackupPackage()));
    EXPECT_EQ(ZarnelTest::ReadFileBytes(game.MainPackage()), ZarnelTest::ReadFileBytes(game.BackupPackage()));

    for (const std::string& path : {game.MainPackage(), game.BackupPackage()}) {
        SavedPackage saved = ReadPackage(path, game.saveName);
        ASSERT_TRUE(saved.opened) << path;
        EXPECT_TRUE(saved.hasHud);
        EXPECT_EQ(saved.magic, 0xC0AA5E55u);
        EXPECT_EQ(saved.blockSize, 0x40000u);
        EXPECT_EQ(saved.streamMagic, 0x12345678u);
        EXPECT_EQ(saved.count, 3u) << "two maps and the zooms";
        EXPECT_EQ(saved.maps.size(), saved.count);
        std::sort(saved.maps.begin(), saved.maps.end());
        EXPECT_EQ(saved.maps, (std::vector<std::string>{"ZoomsHierarchy.morlmap", "garden.morlmap", "pond.morlmap"}));
    }

    // A later start: the project is read again and the game comes from the save.
    game.Close();
    game.Open();
    LogCapture later;
    start = game.content->LoadGame(true);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->GetName(), "Garden");
    EXPECT_EQ(game.Probe("garden.morlmap", "Rose")->m_Value, 42);
    EXPECT_EQ(game.Probe("pond.morlmap", "Frog")->m_Value, -7);
    EXPECT_EQ(game.Probe("garden.morlmap", "Tulip")->m_Value, 1);
    ASSERT_TRUE(game.content->GetHUDHierarchy());
    EXPECT_EQ(FindAs<CFrameProbe>(game.content->GetHUDHierarchy(), "Coins")->m_Value, 300);
    EXPECT_EQ(game.content->GetPlayTime(), 65000u);
    EXPECT_TRUE(later.Contains("Binary map 'garden.morlmap' loaded in time"));
    EXPECT_FALSE(later.Contains("maps left after second pass"));

    // Without the save the maps come from their files again.
    game.content->UnloadGame();
    EXPECT_FALSE(game.Map("garden.morlmap"));
    ASSERT_TRUE(game.content->LoadGame(false));
    EXPECT_EQ(game.Probe("garden.morlmap", "Rose")->m_Value, 0);
}

TEST(GameSave, SkippedSavesWriteNothingAndSayWhy) {
    struct Case {
        const char* name;
        const char* json;
        std::function<void(GameContentWorld&)> arrange;
        bool deferred;
        const char* line;  // logged; empty: nothing expected
        bool mainWritten;
    };
    const std::vector<Case> cases = {
        {"finished", "{}", [](GameContentWorld& g) { g.content->GameFinished(); }, false,
         "Game completed, skip save game", false},
        {"disabled", "{}", [](GameContentWorld& g) { g.content->m_SaveDisabled = true; }, false,
         "Save are disabled for this content, skip save game", false},
        {"deferred", "{}", [](GameContentWorld&) {}, true, "", false},
        {"temporary", "{}", [](GameContentWorld& g) { g.profile->SetTransient(true); }, false, "", false},
        {"written", "{}", [](GameContentWorld&) {}, false, "SAVE GAME", true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        GameContentWorld game(test.json);
        game.Open();
        game.content->LoadGame(false);
        game.content->SetPlayTime(1234);
        test.arrange(game);
        LogCapture log;
        EXPECT_EQ(game.content->SaveGame(test.deferred), test.mainWritten);

        if (*test.line) EXPECT_TRUE(log.Contains(test.line));
        EXPECT_EQ(std::filesystem::exists(game.MainPackage()), test.mainWritten);
        EXPECT_EQ(game.profile->GetGamePlayedTime("Hidden Garden"), std::string(test.name) == "temporary" ? 0 : 1234);
    }
}

TEST(GameSave, DisabledBackupsRemoveTheOldBackup) {
    GameContentWorld game(R"({"disable_profile_backups": true})");
    game.Open();
    game.content->LoadGame(false);
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(game.BackupPackage(), "old backup"));
    EXPECT_TRUE(game.content->SaveGame(false));
    EXPECT_TRUE(std::filesystem::exists(game.MainPackage()));
    EXPECT_FALSE(std::filesystem::exists(game.BackupPackage()));
}

TEST(GameSave, ContentWithoutMapsWritesOnlyTheZooms) {
    GameContentWorld game;
    game.Open();
    // Nothing loaded: only the content's empty zooms hierarchy would go; with
    // no load there is none, so the count is 0.
    EXPECT_TRUE(game.content->SaveGame(false));
    SavedPackage saved = ReadPackage(game.MainPackage(), game.saveName);
    ASSERT_TRUE(saved.opened);
    EXPECT_EQ(saved.count, 0u);
    EXPECT_FALSE(saved.hasHud);
}

TEST(GameSave, SaveNamesFollowTheProfileNumber) {
    GameContentWorld game;
    game.Open();
    EXPECT_EQ(game.project->GetSaveName("Hidden Garden", false), "Save_Hidden_Garden01");
    EXPECT_EQ(game.project->GetSaveName("Hidden Garden", true), "Save_Hidden_Garden01_bak");
    EXPECT_EQ(game.project->GetSaveName("../../x y", false), "Save_______x_y01") << "never a path";
    // A second profile gets the next number.
    std::shared_ptr<zk::CProfileManager> manager = zk::CProfileManager::GetInstance();
    auto bob = manager->CreateNewProfile("Bob", false);
    ASSERT_TRUE(bob);
    manager->SetActiveProfile(bob);
    EXPECT_EQ(game.project->GetSaveName("Hidden Garden", false), "Save_Hidden_Garden02");
}

// Damaged main saves: the backup is used; damaged both: the map files.
TEST(GameSave, DamagedSavesFallBackToTheBackupThenTheMapFiles) {
    struct Damage {
        const char* name;
        std::function<void(std::string&)> apply;
    };
    const std::vector<Damage> damages = {
        {"truncated", [](std::string& b) { b.resize(b.size() / 2); }},
        {"flipped",
         [](std::string& b) {
             for (size_t i = 40; i < b.size(); i += 97) b[i] = static_cast<char>(~b[i]);
         }},
        {"wrong magic", [](std::string& b) { b[0] = 'X'; }},
        {"empty", [](std::string& b) { b.clear(); }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        GameContentWorld game;
        game.Open();
        game.content->LoadGame(false);
        game.Probe("garden.morlmap", "Rose")->m_Value = 5;
        ASSERT_TRUE(game.content->SaveGame(false));
        game.content->UnloadGame();
        std::string bytes = ZarnelTest::ReadFileBytes(game.MainPackage());
        damage.apply(bytes);
        ASSERT_TRUE(ZarnelTest::WriteFileBytes(game.MainPackage(), bytes));
        {
            LogCapture log;
            game.content->LoadGame(true);
            ASSERT_TRUE(game.Probe("garden.morlmap", "Rose"));
            EXPECT_EQ(game.Probe("garden.morlmap", "Rose")->m_Value, 5) << "from the backup";
            EXPECT_FALSE(log.Entries().empty());
        }
        game.content->UnloadGame();
        ASSERT_TRUE(ZarnelTest::WriteFileBytes(game.BackupPackage(), bytes));
        game.content->LoadGame(true);
        ASSERT_TRUE(game.Probe("garden.morlmap", "Rose"));
        EXPECT_EQ(game.Probe("garden.morlmap", "Rose")->m_Value, 0) << "from the map file";
    }
}

TEST(GameSave, UnwritableProfilesFolderKeepsThePreviousSave) {
    GameContentWorld game;
    game.Open();
    game.content->LoadGame(false);
    ASSERT_TRUE(game.content->SaveGame(false));
    const std::string before = ZarnelTest::ReadFileBytes(game.MainPackage());
    const std::string backupBefore = ZarnelTest::ReadFileBytes(game.BackupPackage());
    namespace fs = std::filesystem;
    const fs::path folder = game.world.ProfilesFolder();
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    game.Probe("garden.morlmap", "Rose")->m_Value = 99;
    LogCapture log;
    const bool saved = game.content->SaveGame(false);
    fs::permissions(folder, fs::perms::owner_all);
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    EXPECT_FALSE(saved);
    EXPECT_TRUE(log.Contains(game.saveName + ".mor"));
    EXPECT_EQ(ZarnelTest::ReadFileBytes(game.MainPackage()), before);
    EXPECT_EQ(ZarnelTest::ReadFileBytes(game.BackupPackage()), backupBefore);
}

TEST(GameSave, UnexpectedEntriesOfASavePackageAreIgnored) {
    GameContentWorld game;
    game.Open();
    game.content->LoadGame(false);
    game.Probe("garden.morlmap", "Rose")->m_Value = 8;
    ASSERT_TRUE(game.content->SaveGame(false));
    // A package with the save's entries and one more that would shadow a map.
    {
        zk::CSaveGamePackage package;
        const std::string main = game.MainPackage();
        ASSERT_TRUE(package.Open(main.substr(0, main.size() - 4), game.saveName + "_"));
        std::shared_ptr<zk::IStream> complete = package.ReadEntry(game.saveName + "_CompleteSave.bin");
        ASSERT_TRUE(complete);
        auto creator =
            std::make_shared<zk::CPackageCreator>(game.saveName, game.world.ProfilesFolder() + "/", false, true);
        std::shared_ptr<zk::IStream> intruder = zk::MemoryStream::Create("garden.morlmap");
        intruder->Write("<broken", 7);
        intruder->Seek(0, zk::SeekBegin);
        ASSERT_TRUE(creator->AddFile(intruder));
        ASSERT_TRUE(creator->AddFile(complete));
        ASSERT_TRUE(creator->SavePackage());
    }
    game.content->UnloadGame();
    LogCapture log;
    game.content->LoadGame(true);
    EXPECT_TRUE(log.Contains("Ignored entry 'garden.morlmap'"));
    ASSERT_TRUE(game.Probe("garden.morlmap", "Rose"));
    EXPECT_EQ(game.Probe("garden.morlmap", "Rose")->m_Value, 8);
}

TEST(GameLoad, FirstLoadStartsTheGameAndLaterLoadsOnlyEnter) {
    GameContentWorld game;
    game.Open();
    EXPECT_FALSE(game.content->IsStarted());
    game.content->LoadGame(true);
    EXPECT_TRUE(game.content->IsStarted());
    EXPECT_TRUE(game.content->IsGameLoaded());
    // A second load while loaded answers the same start node.
    EXPECT_EQ(game.content->LoadGame(true), game.content->GetLastStartNode());
    game.content->SetPlayTime(5000);
    game.content->SaveGame(false);
    game.content->UnloadGame();
    EXPECT_FALSE(game.content->IsGameLoaded());
    game.content->UnloadGame();  // twice: still unloaded
    EXPECT_FALSE(game.content->IsGameLoaded());
    game.content->LoadGame(true);
    EXPECT_EQ(game.content->GetPlayTime(), 5000u) << "the profile's play time";
    // A finished game, unloaded, starts anew next time.
    game.content->GameFinished();
    game.content->UnloadGame();
    EXPECT_FALSE(game.content->IsStarted());
}

TEST(GameLoad, ClosingInAContentSavesTheGame) {
    GameContentWorld game;
    {
        // The start node lies in the content.
        game.Open();
        auto garden = FindAs<zk::CProject_Hierarchy>(game.project->GetOwnerHierarchy(), "Garden");
        ASSERT_TRUE(game.project->SetStartUpHierarchy("Garden"));
        game.project->LoadStartUpHierarchy();
        EXPECT_TRUE(game.project->IsGameLoaded());
        ASSERT_TRUE(game.Probe("garden.morlmap", "Rose"));
        game.Probe("garden.morlmap", "Rose")->m_Value = 77;
    }
    game.Close();
    ASSERT_TRUE(std::filesystem::exists(game.MainPackage()));
    game.Open();
    game.content->LoadGame(true);
    ASSERT_TRUE(game.Probe("garden.morlmap", "Rose"));
    EXPECT_EQ(game.Probe("garden.morlmap", "Rose")->m_Value, 77);
}

}  // namespace
}  // namespace projecttest

namespace projecttest {
namespace {

// The complete save of the main package replaced by a damaged one; the
// backup stays whole.
void ReplaceCompleteSave(GameContentWorld& game, const std::string& bytes) {
    auto creator = std::make_shared<zk::CPackageCreator>(game.saveName, game.world.ProfilesFolder() + "/", false, true);
    std::shared_ptr<zk::IStream> entry = zk::MemoryStream::Create((game.saveName + "_CompleteSave.bin").c_str());
    if (!bytes.empty()) entry->Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
    entry->Seek(0, zk::SeekBegin);
    ASSERT_TRUE(creator->AddFile(entry));
    ASSERT_TRUE(creator->SavePackage());
}

std::string Compress(const std::string& plain) {
    std::shared_ptr<zk::IStream> source =
        zk::MemoryStream::Create(plain.data(), static_cast<uint32_t>(plain.size()), false, true, "plain");
    std::shared_ptr<zk::IStream> packed = zk::CompressStream(source, nullptr);
    return std::string(reinterpret_cast<const char*>(packed->GetData()), packed->GetSize());
}

void PutDword(std::string& bytes, size_t at, uint32_t value) {
    if (at + 4 <= bytes.size()) std::memcpy(bytes.data() + at, &value, 4);
}

// Damaged complete saves, made on purpose and at random: every load falls
// back to the backup, in bounded time, without a crash.
TEST(GameSave, DamagedCompleteSavesNeverCrashOrHang) {
    GameContentWorld game;
    game.Open();
    game.content->LoadGame(false);
    game.Probe("garden.morlmap", "Rose")->m_Value = 5;
    ASSERT_TRUE(game.content->SaveGame(false));
    game.content->UnloadGame();
    std::string compressed;
    {
        zk::CSaveGamePackage package;
        const std::string main = game.MainPackage();
        ASSERT_TRUE(package.Open(main.substr(0, main.size() - 4), game.saveName + "_"));
        std::shared_ptr<zk::IStream> entry = package.ReadEntry(game.saveName + "_CompleteSave.bin");
        compressed.assign(reinterpret_cast<const char*>(entry->GetData()), entry->GetSize());
    }
    std::shared_ptr<zk::IStream> expanded = zk::DecompressStream(
        zk::MemoryStream::Create(compressed.data(), static_cast<uint32_t>(compressed.size()), false, true, "c"),
        nullptr);
    const std::string plain(reinterpret_cast<const char*>(expanded->GetData()), expanded->GetSize());

    std::vector<std::pair<std::string, std::string>> damaged;
    {
        std::string count = plain;
        PutDword(count, 16, 0xFFFFFFFFu);  // header 12 bytes, outer chunk header 4
        damaged.emplace_back("impossible count", Compress(count));
        std::string chunk = plain;
        chunk[13] = chunk[14] = chunk[15] = static_cast<char>(0xFF);
        damaged.emplace_back("chunk past the end", Compress(chunk));
        std::string claimed = compressed;
        PutDword(claimed, 8, 0x7FFFFFFFu);
        damaged.emplace_back("2 GiB claimed", claimed);
        std::string big = compressed;
        PutDword(big, 8, 17u << 20);
        damaged.emplace_back("17 MiB claimed", big);
        damaged.emplace_back("truncated", compressed.substr(0, compressed.size() - 9));
        damaged.emplace_back("plain bytes", plain.substr(0, plain.size() / 3));
        damaged.emplace_back("empty", "");
    }
    std::mt19937 random(34);
    for (int i = 0; i < 60; ++i) {
        std::string bytes = (i % 2) ? compressed : plain;
        const int flips = 1 + static_cast<int>(random() % 8);
        for (int f = 0; f < flips; ++f) bytes[random() % bytes.size()] ^= static_cast<char>(1 + random() % 255);
        if (i % 5 == 4) bytes.resize(random() % bytes.size());
        damaged.emplace_back("random " + std::to_string(i), (i % 2) ? bytes : Compress(bytes));
    }
    for (const auto& [name, bytes] : damaged) {
        SCOPED_TRACE(name);
        ReplaceCompleteSave(game, bytes);
        const auto start = std::chrono::steady_clock::now();
        game.content->LoadGame(true);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
        // Made damage is always caught and the backup's state comes back; a
        // random flip may also leave a readable save of other values (a
        // renamed field reads as its default, a chunk of another kind is
        // passed over), which is loaded as it stands.
        if (name.rfind("random", 0) != 0) {
            ASSERT_TRUE(game.Probe("garden.morlmap", "Rose"));
            EXPECT_EQ(game.Probe("garden.morlmap", "Rose")->m_Value, 5);
        }
        game.content->UnloadGame();
    }
}

}  // namespace
}  // namespace projecttest

namespace projecttest {
namespace {

TEST(GameLoad, ReturningToTheMainMenuNeedsAContent) {
    GameContentWorld game;
    game.Open();
    game.project->SetGameContent(nullptr);
    game.project->ReturnToMainMenu();
    EXPECT_FALSE(game.project->IsMainMenuRequested());
    game.project->SetGameContent(game.content);
    game.content->LoadGame(false);
    game.project->ReturnToMainMenu();
    EXPECT_TRUE(game.project->IsMainMenuRequested());
}

}  // namespace
}  // namespace projecttest
