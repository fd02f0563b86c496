// The profile manager on a real profiles folder: the list, its files and
// their numbering, the active profile, names, deletion, settings, cheat
// mode, sign-in, and a process killed while saving.

#include "Tests/Core/Profile/ProfileTestSupport.h"

#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/JSON/JSONManager.h"
#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/Morl.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <cerrno>
#include <chrono>
#include <thread>

extern char** environ;

namespace proftest {
namespace {

using zk::CProfile;
using ProfileManagerTest = ProfilesWorld;

std::vector<std::string> Names(zk::CProfileManager& manager) {
    std::vector<std::string> names;
    for (int32_t i = 0; i < manager.GetProfileCount(); ++i) names.push_back(manager.GetProfile(i)->GetName());
    return names;
}

TEST_F(ProfileManagerTest, ListSavesLoadsAndRenumbers) {
    manager->CreateDefaultProfile();
    ASSERT_TRUE(manager->CreateNewProfile("Ann", false));
    ASSERT_TRUE(manager->CreateNewProfile("Ben", false));
    ASSERT_TRUE(manager->CreateNewProfile("Cid", false));
    EXPECT_EQ(Names(*manager), (std::vector<std::string>{"Cid", "Ben", "Ann"}));
    manager->SetActiveProfile(manager->FindProfile("ben"));
    manager->SetGlobalProperty("door <&> \"x\"", "open 'now'");
    manager->SetAchievementCompletion("first", true);
    manager->SetAchievementCompletion("second", false);
    manager->SetGamePlayed(true);
    manager->SetSettingsValue(5);  // saves
    manager->SetSettingsValue(9);  // written once only
    EXPECT_NE(ZarnelTest::ReadFileBytes(FilePath("Profile_03.prf")).find("Ann"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(FilePath("Profile_03_bak.prf")));

    Start({});
    ASSERT_TRUE(manager->LoadProfiles());
    EXPECT_EQ(Names(*manager), (std::vector<std::string>{"Cid", "Ben", "Ann"}));
    ASSERT_TRUE(manager->GetActiveProfile());
    EXPECT_EQ(manager->GetActiveProfile()->GetName(), "Ben");
    EXPECT_EQ(manager->GetGlobalProperty("door <&> \"x\""), "open 'now'");
    EXPECT_TRUE(manager->IsAchievementCompleted("first"));
    EXPECT_FALSE(manager->IsAchievementCompleted("second"));
    EXPECT_TRUE(manager->HasGamePlayed());
    EXPECT_EQ(manager->GetSettingsValue(), 5);
    EXPECT_FALSE(manager->IsFirstRun());
    EXPECT_FALSE(manager->GetGlobalUserId().empty());
    const std::string userId = manager->GetGlobalUserId();

    // Deleting the middle profile moves Ann from file 3 to file 2.
    ASSERT_TRUE(manager->DeleteProfile(manager->FindProfile("Ben")));
    EXPECT_FALSE(std::filesystem::exists(FilePath("Profile_03.prf")));
    EXPECT_FALSE(std::filesystem::exists(FilePath("Profile_03_bak.prf")));
    EXPECT_NE(ZarnelTest::ReadFileBytes(FilePath("Profile_02.prf")).find("Ann"), std::string::npos);
    Start({});
    ASSERT_TRUE(manager->LoadProfiles());
    EXPECT_EQ(Names(*manager), (std::vector<std::string>{"Cid", "Ann"}));
    EXPECT_EQ(manager->GetGlobalUserId(), userId);
    // Save indexes keep naming each player's saves after renumbering.
    auto ann = std::dynamic_pointer_cast<CProfile>(manager->FindProfile("Ann"));
    auto cid = std::dynamic_pointer_cast<CProfile>(manager->FindProfile("Cid"));
    EXPECT_EQ(ann->GetSaveDataIndex(), 1);
    EXPECT_EQ(cid->GetSaveDataIndex(), 3);
}

TEST_F(ProfileManagerTest, GlobalPropertiesNeedAName) {
    EXPECT_FALSE(manager->SetGlobalProperty("", "x"));
    EXPECT_TRUE(manager->SetGlobalProperty("a", "1"));
    EXPECT_TRUE(manager->SetGlobalProperty("a", "2"));
    EXPECT_EQ(manager->GetGlobalProperty("a"), "2");
    EXPECT_TRUE(manager->HasGlobalProperty("a"));
    EXPECT_TRUE(manager->ClearGlobalProperty("a"));
    EXPECT_FALSE(manager->ClearGlobalProperty("a"));
    EXPECT_EQ(manager->GetGlobalProperty("a"), "");
}

TEST_F(ProfileManagerTest, ProfileNamesAreValidated) {
    ASSERT_TRUE(manager->CreateNewProfile("Ann", false));
    struct Case {
        std::string name;
        bool valid;
    } cases[] = {
        {" \t \n", false}, {"", false},    {"__default", false}, {"__Default", true},
        {"ANN", false},    {"Ann ", true}, {"Bo\x01", false},    {"Zoë <&>", true},
    };
    for (const Case& c : cases) EXPECT_EQ(manager->IsValidProfileName(c.name), c.valid) << c.name;
    EXPECT_FALSE(manager->CreateNewProfile("ann", false));
    EXPECT_EQ(manager->GetProfileCount(), 1);
}

TEST_F(ProfileManagerTest, ActiveProfileSkipsDamagedOnesAndAppliesPreferences) {
    manager->CreateDefaultProfile();
    EXPECT_FLOAT_EQ(SoundVolume(), 0.6f);
    auto c = manager->CreateNewProfile("C", false);
    auto b = manager->CreateNewProfile("B", false);
    auto a = manager->CreateNewProfile("A", false);
    b->SetSoundVolume(0.3f);
    b->SetGamma(0.9f);
    manager->SetActiveProfile(a);
    ASSERT_TRUE(manager->SaveProfiles());
    // File 1 (A, the active one) is damaged beyond its backup.
    ZarnelTest::WriteFileBytes(FilePath("Profile_01.prf"), "<root>");
    ZarnelTest::WriteFileBytes(FilePath("Profile_01_bak.prf"), "");
    Start({});
    ASSERT_TRUE(manager->LoadProfiles());
    ASSERT_EQ(manager->GetProfileCount(), 3);
    EXPECT_TRUE(manager->GetProfile(0)->IsCorrupted());
    ASSERT_TRUE(manager->GetActiveProfile());
    EXPECT_EQ(manager->GetActiveProfile()->GetName(), "B");
    EXPECT_FLOAT_EQ(SoundVolume(), 0.3f);
    EXPECT_FLOAT_EQ(Gamma(), 0.9f);

    // A damaged profile never becomes active: the default one does.
    auto fallback = manager->CreateDefaultProfile();
    manager->SetActiveProfile(manager->GetProfile(0));
    EXPECT_EQ(manager->GetActiveProfile(), fallback);
    EXPECT_FLOAT_EQ(SoundVolume(), 0.6f);
}

TEST_F(ProfileManagerTest, ActivePreferencesReachTheAudioRendererCursorAndVoiceOvers) {
    auto fallback = manager->CreateDefaultProfile();
    auto ann = manager->CreateNewProfile("Ann", false);
    ASSERT_TRUE(ann);
    struct Case {
        float sound, music, voice, gamma;
        bool cursor, voiceovers;
        float appliedSound, appliedMusic, appliedVoice;
    } cases[] = {
        {0.25f, 0.75f, 0.5f, 0.8f, false, false, 0.25f, 0.75f, 0.5f},
        // Out-of-range volumes from an edited profile are clamped by the
        // audio managers.
        {1.7f, -0.5f, 3.0f, 1.5f, true, false, 1.0f, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        ann->SetSoundVolume(c.sound);
        ann->SetMusicVolume(c.music);
        ann->SetVoiceoversVolume(c.voice);
        ann->SetGamma(c.gamma);
        ann->SetCustomCursor(c.cursor);
        ann->SetVoiceoversEnabled(c.voiceovers);
        manager->SetActiveProfile(fallback);
        manager->SetActiveProfile(ann);
        EXPECT_FLOAT_EQ(SoundVolume(), c.appliedSound);
        EXPECT_FLOAT_EQ(MusicVolume(), c.appliedMusic);
        EXPECT_FLOAT_EQ(zk::CSoundManager::GetInstance()->GetVoiceoverMasterVolume(), c.appliedVoice);
        EXPECT_FLOAT_EQ(Gamma(), c.gamma);
        EXPECT_EQ(zk::GetCursor()->IsCustomCursor(), c.cursor);
        EXPECT_EQ(zk::CComment::AreVoiceoversEnabled(), c.voiceovers);
    }
    // The default profile brings the project's defaults back.
    manager->SetActiveProfile(fallback);
    EXPECT_FLOAT_EQ(SoundVolume(), 0.6f);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.6f);
    EXPECT_FLOAT_EQ(zk::CSoundManager::GetInstance()->GetVoiceoverMasterVolume(), 0.6f);
    EXPECT_FLOAT_EQ(Gamma(), 1.2f);
    EXPECT_TRUE(zk::GetCursor()->IsCustomCursor());
    EXPECT_TRUE(zk::CComment::AreVoiceoversEnabled());

    // Missing services are skipped; the ones present still take the values.
    zk::CSoundManager::DestroyInstance();
    zk::ReleaseRenderer();
    zk::SetCursor(nullptr);
    ann->SetMusicVolume(0.4f);
    manager->SetActiveProfile(ann);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.4f);
    EXPECT_FALSE(zk::CComment::AreVoiceoversEnabled());
    zk::CComment::SetVoiceoversEnabled(true);
}

TEST_F(ProfileManagerTest, WithoutLookupsTheJsonStoreAndLocaleSystemAnswer) {
    ZarnelTest::TempFolder folder;
    const std::string path = folder / "game.json";
    ZarnelTest::WriteFileBytes(path, R"({"max_profiles_count": "3", "disable_profile_backups": "true"})");
    zk::SetJSONManager(std::make_shared<zk::CJSONManager>(path));
    std::shared_ptr<zk::ILocaleSystem> locale = zk::CreateLocaleSystem();
    ASSERT_TRUE(locale && locale->GetEditor());
    locale->GetEditor()->ReplaceDictionary({{"CORRUPTED_DATA", "Damaged profile"}});
    zk::SetLocaleSystem(locale);

    zk::CProfileManager::DestroyInstance();
    auto fromStore = zk::CProfileManager::CreateInstance();
    const int32_t maximum = fromStore->GetMaxProfilesCount();
    const bool backups = fromStore->AreBackupsEnabled();
    const std::string known = fromStore->Translate("CORRUPTED_DATA");
    const std::string unknown = fromStore->Translate("NO_SUCH_TEXT");
    // A lookup given by the caller still wins over the engine's services.
    fromStore->SetTextLookup([](const std::string& key) { return "[" + key + "]"; });
    const std::string overridden = fromStore->Translate("CORRUPTED_DATA");
    zk::SetJSONManager(nullptr);
    zk::SetLocaleSystem(nullptr);

    EXPECT_EQ(maximum, 3);
    EXPECT_FALSE(backups);
    EXPECT_EQ(known, "Damaged profile");
    EXPECT_EQ(unknown, "NO_SUCH_TEXT");
    EXPECT_EQ(overridden, "[CORRUPTED_DATA]");

    // Without a store the built-in limits apply and keys stand for texts.
    zk::CProfileManager::DestroyInstance();
    auto bare = zk::CProfileManager::CreateInstance();
    EXPECT_EQ(bare->GetMaxProfilesCount(), 10);
    EXPECT_TRUE(bare->AreBackupsEnabled());
    EXPECT_EQ(bare->Translate("CORRUPTED_DATA"), "CORRUPTED_DATA");
}

TEST_F(ProfileManagerTest, DeletingTheActiveProfileLeavesTheLastIntactOneActive) {
    auto c = manager->CreateNewProfile("C", false);
    auto b = manager->CreateNewProfile("B", false);
    auto a = manager->CreateNewProfile("A", false);
    manager->SetActiveProfile(a);
    ASSERT_TRUE(manager->DeleteProfile(a));
    EXPECT_EQ(manager->GetActiveProfile(), c);
    EXPECT_FALSE(manager->DeleteProfile(a));
    // Its preferences apply with the next selection.
    c->SetMusicVolume(0.1f);
    manager->SetActiveProfile(c);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.1f);
}

TEST_F(ProfileManagerTest, DeletingAProfileDeletesItsSaves) {
    auto a = std::dynamic_pointer_cast<CProfile>(manager->CreateNewProfile("A", false));
    a->StartGameContent("Main");
    for (const std::string& name : {a->GetSaveName("Main"), a->GetBackupSaveName("Main")})
        ZarnelTest::WriteFileBytes(FilePath(name + ".mor"), "not a real package");
    ZarnelTest::WriteFileBytes(FilePath(a->GetSaveName("Bonus") + ".mor"), "untouched");
    ASSERT_TRUE(manager->DeleteProfile(a));
    EXPECT_FALSE(std::filesystem::exists(FilePath(a->GetSaveName("Main") + ".mor")));
    EXPECT_FALSE(std::filesystem::exists(FilePath(a->GetBackupSaveName("Main") + ".mor")));
    EXPECT_TRUE(std::filesystem::exists(FilePath(a->GetSaveName("Bonus") + ".mor")));
    // A new player with the same save index starts without leftovers.
    auto b = std::dynamic_pointer_cast<CProfile>(manager->CreateNewProfile("B", false));
    EXPECT_EQ(b->GetSaveDataIndex(), 1);
    EXPECT_FALSE(std::filesystem::exists(FilePath(b->GetSaveName("Bonus") + ".mor")));
}

TEST_F(ProfileManagerTest, ProfilesAboveTheMaximumStayOnDisk) {
    for (const char* name : {"P5", "P4", "P3", "P2", "P1"}) manager->CreateNewProfile(name, false);
    Start({{"max_profiles_count", "3"}});
    EXPECT_EQ(manager->GetMaxProfilesCount(), 3);
    ASSERT_TRUE(manager->LoadProfiles());
    EXPECT_EQ(Names(*manager), (std::vector<std::string>{"P1", "P2", "P3"}));
    ASSERT_TRUE(manager->SaveProfiles());
    EXPECT_TRUE(std::filesystem::exists(FilePath("Profile_04.prf")));
    EXPECT_TRUE(std::filesystem::exists(FilePath("Profile_05_bak.prf")));
}

TEST_F(ProfileManagerTest, BackupsCanBeTurnedOff) {
    manager->CreateNewProfile("A", false);
    ASSERT_TRUE(std::filesystem::exists(FilePath("Profile_01_bak.prf")));
    Start({{"disable_profile_backups", "TRUE"}});
    EXPECT_FALSE(manager->AreBackupsEnabled());
    ASSERT_TRUE(manager->LoadProfiles());
    ASSERT_TRUE(manager->SaveProfiles());
    EXPECT_TRUE(std::filesystem::exists(FilePath("Profile_01.prf")));
    EXPECT_FALSE(std::filesystem::exists(FilePath("Profile_01_bak.prf")));
}

TEST_F(ProfileManagerTest, UnreadableGlobalFileNeverCostsProfiles) {
    for (const char* name : {"C", "B", "A"}) manager->CreateNewProfile(name, false);
    std::string global = ZarnelTest::ReadFileBytes(FilePath("GlobalProfile.prf"));
    ZarnelTest::WriteFileBytes(FilePath("GlobalProfile.prf"), global.substr(0, global.size() / 3));
    Start({});
    zk::TestSupport::LogCapture log;
    EXPECT_FALSE(manager->LoadProfiles());
    EXPECT_TRUE(log.Has('m', "ProfileManager: Profile loading skipped. Profiles data does not exists."));
    EXPECT_EQ(Names(*manager), (std::vector<std::string>{"A", "B", "C"}));
    ASSERT_TRUE(manager->CreateNewProfile("D", false));
    Start({});
    ASSERT_TRUE(manager->LoadProfiles());
    EXPECT_EQ(Names(*manager), (std::vector<std::string>{"D", "A", "B", "C"}));
}

TEST_F(ProfileManagerTest, ReadingTheFolderAgainListsEachPlayerOnce) {
    // The engine's start-up and the project's load both read the folder.
    for (const char* name : {"B", "A"}) ASSERT_TRUE(manager->CreateNewProfile(name, false));
    manager->SetActiveProfile(manager->FindProfile("B"));
    ASSERT_TRUE(manager->SaveProfiles());
    Start({});
    ASSERT_TRUE(manager->LoadProfiles());
    ASSERT_TRUE(manager->LoadProfiles());
    EXPECT_EQ(Names(*manager), (std::vector<std::string>{"A", "B"}));
    ASSERT_TRUE(manager->GetActiveProfile());
    EXPECT_EQ(manager->GetActiveProfile()->GetName(), "B");
    ASSERT_TRUE(manager->SaveProfiles());
    EXPECT_FALSE(std::filesystem::exists(FilePath("Profile_03.prf"))) << "two players, two files";
    // Without the global file the numbered files are listed once too.
    std::filesystem::remove(FilePath("GlobalProfile.prf"));
    Start({});
    manager->LoadProfiles();
    manager->LoadProfiles();
    EXPECT_EQ(Names(*manager), (std::vector<std::string>{"A", "B"}));
}

TEST_F(ProfileManagerTest, SavingNeedsAProject) {
    manager->SetProject({});
    zk::TestSupport::LogCapture log;
    EXPECT_FALSE(manager->SaveProfiles());
    EXPECT_TRUE(log.Has('e', "ProfileManager: Attempt to save profiles without active project."));
    EXPECT_FALSE(std::filesystem::exists(FilePath("GlobalProfile.prf")));
}

TEST_F(ProfileManagerTest, CheatModeFollowsTheConfiguredNames) {
    project->m_CheatProfileName = "Tester";
    struct Case {
        std::string code, player;
        bool cheats;
    } cases[] = {
        {"", "Anyone", false},
        {"", "tester", true},
        {"", "", false},
        {"Opensesame", "OPENSESAME", true},
        {"Opensesame", "Opensesam", false},
    };
    for (const Case& c : cases) {
        Start({}, c.code);
        manager->CreateDefaultProfile();
        auto profile = c.player.empty() ? nullptr : manager->CreateNewProfile(c.player, false);
        manager->SetActiveProfile(profile);
        EXPECT_EQ(zk::CProfileManager::AreCheatsEnabled(), c.cheats) << c.code << " / " << c.player;
        if (profile) manager->DeleteProfile(profile);
    }
    project->m_CheatProfileName.clear();
}

class ScriptedLogin : public zk::ILoginService {
public:
    ScriptedLogin(bool accepts, std::vector<std::string>& journal, std::string name)
        : m_Accepts(accepts), m_Journal(journal), m_Name(std::move(name)) {}
    bool Login(Callback callback) override {
        m_Journal.push_back("login " + m_Name);
        if (m_Accepts) pending = std::move(callback);
        return m_Accepts;
    }
    Callback pending;

private:
    bool m_Accepts;
    std::vector<std::string>& m_Journal;
    std::string m_Name;
};

TEST_F(ProfileManagerTest, SignInWalksTheConfiguredServicesInOrder) {
    std::vector<std::string> journal;
    auto steam = std::make_shared<ScriptedLogin>(true, journal, "Steam");
    auto center = std::make_shared<ScriptedLogin>(false, journal, "GameCenter");
    manager->SetLoginServiceLookup([&](zk::Credentials::Type kind) -> std::shared_ptr<zk::ILoginService> {
        if (kind == zk::Credentials::Steam) return steam;
        if (kind == zk::Credentials::GameCenter) return center;
        return nullptr;
    });
    project->m_AutoLoginCredentials = {zk::Credentials::Steam, zk::Credentials::Facebook, zk::Credentials::GameCenter};
    zk::TestSupport::LogCapture log;
    manager->AuthenticatePlayer();
    EXPECT_EQ(journal, std::vector<std::string>{"login Steam"});
    ASSERT_TRUE(steam->pending);
    steam->pending(false, "offline");
    EXPECT_EQ(journal, (std::vector<std::string>{"login Steam", "login GameCenter"}));
    EXPECT_TRUE(log.Has('e', "Failed to authenticate player in Steam with error: offline"));
    EXPECT_TRUE(log.Has('m', "Authentication was cancelled for GameCenter."));
    project->m_AutoLoginCredentials.clear();
}

// What a killed save can leave in the profiles folder: staged files, the
// commit record or its temporary.
bool HasUnfinishedSave(const std::string& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".profile-saving") != std::string::npos || name.rfind("ProfilesCommit.lst", 0) == 0) return true;
    }
    return false;
}

// The saving process: loads the four profiles its parent made, then saves
// generation after generation of them and reports each finished save, until
// it is killed.
[[noreturn]] void RunSaver(zk::CProfileManager& manager, int report) {
    if (!manager.LoadProfiles() || manager.GetProfileCount() != 4) _exit(4);
    for (int32_t generation = 1;; ++generation) {
        for (int32_t i = 0; i < manager.GetProfileCount(); ++i)
            std::dynamic_pointer_cast<CProfile>(manager.GetProfile(i))
                ->SetName("P" + std::to_string(i + 1) + "_g" + std::to_string(generation));
        if (manager.SaveProfiles() &&
            write(report, &generation, sizeof(generation)) != static_cast<ssize_t>(sizeof(generation)))
            _exit(3);
    }
}

// Starts this program anew to run the current test as a saving process that
// reports through reportEnd. A new program, not a fork: a forked copy of this
// process has only the forking thread, and whatever lock another thread held
// at that moment (the logger's console thread, the allocator's) stays taken
// for good, so the copy could hang in its first allocation or log line.
pid_t StartSaver(int reportEnd, int readEnd) {
    std::error_code error;
    const std::string program = std::filesystem::read_symlink("/proc/self/exe", error).string();
    if (error) return -1;
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::vector<std::string> argText{
        program, std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name(), "--gtest_repeat=1"};
    std::vector<std::string> envText;
    for (char** entry = environ; *entry; ++entry) envText.emplace_back(*entry);
    envText.push_back(std::string(kSaverReportVariable) + "=" + std::to_string(reportEnd));
    std::vector<char*> argv, envp;
    for (std::string& text : argText) argv.push_back(text.data());
    argv.push_back(nullptr);
    for (std::string& text : envText) envp.push_back(text.data());
    envp.push_back(nullptr);

    // Its test report would only repeat "1 test"; errors still show.
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return -1;
    posix_spawn_file_actions_addclose(&actions, readEnd);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int result = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return result == 0 ? pid : -1;
}

// Reads one report of a finished save; false when none came by the deadline.
bool ReadReport(int fd, int32_t& saved, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        using std::chrono::milliseconds;
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd ready{fd, POLLIN, 0};
        const int count = poll(&ready, 1, static_cast<int>(left.count()));
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        return read(fd, &saved, sizeof(saved)) == static_cast<ssize_t>(sizeof(saved));
    }
}

// A saving process (this program started anew) saves generation after
// generation of the same four profiles and reports each finished save through
// a pipe. Once at least one generation is on disk, the parent waits until it
// sees a save in progress (a staged file) and kills the saver; it then loads
// what is on disk. Rounds go on until several of them were killed in the
// middle of a save.
TEST_F(ProfileManagerTest, KilledWhileSavingLeavesAWholeSet) {
    if (IsSaverProcess()) RunSaver(*manager, std::atoi(std::getenv(kSaverReportVariable)));
    const int kMinRounds = 12;
    const int kInterruptedWanted = 3;
    const int kMaxRounds = 300;
    int interrupted = 0;
    int recovered = 0;
    int round = 0;
    for (; round < kMaxRounds && (round < kMinRounds || interrupted < kInterruptedWanted); ++round) {
        Start({});
        for (const char* name : {"P4", "P3", "P2", "P1"}) manager->CreateNewProfile(name, false);
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t child = StartSaver(report[1], report[0]);
        ASSERT_GT(child, 0) << "the saver did not start, round " << round;
        close(report[1]);
        int32_t saved = 0;
        // Bounded: a saver that never reports fails the round, not the run.
        const bool heard = ReadReport(report[0], saved, std::chrono::steady_clock::now() + std::chrono::seconds(60));
        // Kill during a save: when a staged file shows, after a number of
        // further looks that differs from round to round, so that the kill
        // lands in different steps of the save. The deadline only guards
        // against a saver that stopped saving.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        int looksAfterStaging = -1;
        while (heard && std::chrono::steady_clock::now() < deadline) {
            if (looksAfterStaging < 0 && HasUnfinishedSave(Folder())) looksAfterStaging = 0;
            if (looksAfterStaging >= 0 && looksAfterStaging++ >= round % 4) break;
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(report[0]);
        ASSERT_TRUE(heard) << "the saver never finished a save, round " << round;
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;
        ASSERT_GE(saved, 1);
        const bool unfinished = HasUnfinishedSave(Folder());
        interrupted += unfinished;

        zk::TestSupport::LogCapture log;
        Start({});
        ASSERT_TRUE(manager->LoadProfiles()) << "round " << round;
        recovered += log.Has('w', "Finishing an interrupted profile save in " + Folder());
        ASSERT_EQ(manager->GetProfileCount(), 4) << "round " << round;
        std::string generation;
        for (int32_t i = 0; i < 4; ++i) {
            auto profile = manager->GetProfile(i);
            EXPECT_FALSE(profile->IsCorrupted()) << "round " << round;
            const std::string name = profile->GetName();
            ASSERT_EQ(name.rfind("P" + std::to_string(i + 1) + "_g", 0), 0u) << "an older set in round " << round;
            const std::string suffix = name.substr(2);
            if (i == 0) generation = suffix;
            EXPECT_EQ(suffix, generation) << "profiles of different saves mixed in round " << round;
        }
        // A generation at least as late as the last one reported saved.
        EXPECT_GE(std::stoi(generation.substr(2)), saved) << "round " << round;
        for (const auto& entry : std::filesystem::directory_iterator(Folder()))
            EXPECT_EQ(entry.path().string().find("saving"), std::string::npos) << entry.path();
        EXPECT_FALSE(HasUnfinishedSave(Folder()));
        std::filesystem::remove_all(Folder());
    }
    // The scenario happened: saves were cut off in the middle, and loading
    // cleaned up after them (some finishing a committed set).
    EXPECT_GE(interrupted, kInterruptedWanted) << "in " << round << " rounds";
    RecordProperty("interrupted", interrupted);
    RecordProperty("recovered", recovered);
}

}  // namespace
}  // namespace proftest

namespace proftest {
namespace {

// A game that gives the manager no data folder name of its own keeps its
// profiles in the data folder's "profile": the folder resolves, and the
// profiles are written there and read back.
TEST_F(ProfileManagerTest, WithoutADataFolderNameProfilesLiveInTheDataFolder) {
    manager->SetDataFolderName("");
    EXPECT_EQ(manager->GetProfilesFolder(), "program_data:profile/");
    const std::string folder = zk::ResolvePath(manager->GetProfilesFolder());
    ASSERT_FALSE(folder.empty()) << "the file layer accepts the manager's own folder";
    EXPECT_EQ(folder.rfind(zk::ResolvePath("program_data:"), 0), 0u) << folder;
    ASSERT_TRUE(manager->CreateNewProfile("Solo", false));
    ASSERT_TRUE(manager->SaveProfiles());
    EXPECT_TRUE(std::filesystem::exists(folder + "/" + zk::CProfileManager::ProfileFileName(1)));
    Start({});
    manager->SetDataFolderName("");
    ASSERT_TRUE(manager->LoadProfiles());
    ASSERT_TRUE(manager->FindProfile("Solo"));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace proftest
