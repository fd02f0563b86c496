// A process saving a large content is killed at random moments; the next
// start must load the previous or the new save every time, never neither,
// and the player's profile is never marked damaged.

#include "Tests/Support/Game/GameContentWorld.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

extern char** environ;

namespace projecttest {
namespace {

constexpr char kSaverVariable[] = "ZARNEL_GAME_SAVER";  // "report fd|root|data home"

// The saving process: loads the game from the save, then saves generation
// after generation (the value of "Rose") and reports each finished one.
[[noreturn]] void RunSaver(const std::string& arguments) {
    const size_t first = arguments.find('|');
    const size_t second = arguments.find('|', first + 1);
    const int report = std::atoi(arguments.substr(0, first).c_str());
    GameContentWorld game(arguments.substr(first + 1, second - first - 1), arguments.substr(second + 1));
    game.Open();
    if (!game.content) _exit(4);
    game.content->LoadGame(true);
    std::shared_ptr<CFrameProbe> rose = game.Probe("garden.morlmap", "Rose");
    if (!rose) _exit(5);
    for (int32_t generation = rose->m_Value + 1;; ++generation) {
        rose->m_Value = generation;
        if (game.content->SaveGame(false) &&
            write(report, &generation, sizeof(generation)) != static_cast<ssize_t>(sizeof(generation)))
            _exit(3);
    }
}

pid_t StartSaver(int reportEnd, int readEnd, const std::string& root, const std::string& dataHome) {
    std::error_code error;
    const std::string program = std::filesystem::read_symlink("/proc/self/exe", error).string();
    if (error) return -1;
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::vector<std::string> argText{
        program, std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name(), "--gtest_repeat=1"};
    std::vector<std::string> envText;
    for (char** entry = environ; *entry; ++entry) envText.emplace_back(*entry);
    envText.push_back(std::string(kSaverVariable) + "=" + std::to_string(reportEnd) + "|" + root + "|" + dataHome);
    std::vector<char*> argv, envp;
    for (std::string& text : argText) argv.push_back(text.data());
    argv.push_back(nullptr);
    for (std::string& text : envText) envp.push_back(text.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return -1;
    posix_spawn_file_actions_addclose(&actions, readEnd);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int result = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return result == 0 ? pid : -1;
}

bool HasTemporaryPackage(const std::string& folder) {
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(folder, error))
        if (file.path().extension() == ".part") return true;
    return false;
}

bool ReadReport(int fd, int32_t& saved, int milliseconds) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, milliseconds) <= 0) return false;
    return read(fd, &saved, sizeof(saved)) == static_cast<ssize_t>(sizeof(saved));
}

TEST(GameSaveCrash, KilledWhileSavingLeavesThePreviousOrTheNewSave) {
    if (const char* saver = std::getenv(kSaverVariable)) RunSaver(saver);
    GameContentWorld game("{}", 3000);
    game.Open();
    game.content->LoadGame(false);
    game.Probe("garden.morlmap", "Rose")->m_Value = 1;
    ASSERT_TRUE(game.content->SaveGame(false));
    ASSERT_TRUE(zk::CProfileManager::GetInstance()->SaveProfiles());
    int32_t onDisk = 1;
    int midWrite = 0;  // rounds killed while a package was being written
    std::mt19937 random(20261217);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t child = StartSaver(report[1], report[0], game.world.Root(), game.world.DataHome());
        ASSERT_GT(child, 0);
        close(report[1]);
        int32_t first = 0, second = 0;
        const auto firstAt = std::chrono::steady_clock::now();
        ASSERT_TRUE(ReadReport(report[0], first, 120000)) << "the saver never finished a save";
        ASSERT_TRUE(ReadReport(report[0], second, 120000));
        const auto oneSave = std::chrono::steady_clock::now() - firstAt;
        if (round % 2 == 0) {
            // Somewhere inside the next save.
            std::this_thread::sleep_for(std::chrono::duration_cast<std::chrono::microseconds>(oneSave) *
                                        (random() % 1000) / 1000);
        } else {
            // While the package file is being written: once its temporary
            // file shows, a little later.
            const auto until = std::chrono::steady_clock::now() + oneSave * 3;
            while (std::chrono::steady_clock::now() < until && !HasTemporaryPackage(game.world.ProfilesFolder()))
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        }
        int32_t last = second;
        for (int32_t more = 0; ReadReport(report[0], more, 0);) last = more;
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        for (int32_t more = 0; ReadReport(report[0], more, 0);) last = more;
        close(report[0]);
        ASSERT_TRUE(WIFSIGNALED(status));
        midWrite += HasTemporaryPackage(game.world.ProfilesFolder());
        ASSERT_GT(last, onDisk);

        game.content->UnloadGame();
        game.content->LoadGame(true);
        ASSERT_TRUE(game.Probe("garden.morlmap", "Rose"));
        const int32_t loaded = game.Probe("garden.morlmap", "Rose")->m_Value;
        EXPECT_TRUE(loaded == last || loaded == last + 1) << "loaded " << loaded << ", last finished " << last;
        EXPECT_EQ(game.Probe("garden.morlmap", "G2999")->m_Value, 2 + 2999) << "the whole map";
        EXPECT_FALSE(game.profile->IsCorrupted());
        onDisk = loaded;
    }
    RecordProperty("KilledWhileWritingThePackage", midWrite);
    std::printf("killed while writing the package in %d of 20 rounds\n", midWrite);
    // The profiles read back whole as well.
    game.Close();
    game.Open();
    EXPECT_FALSE(game.profile->IsCorrupted());
}

}  // namespace
}  // namespace projecttest
