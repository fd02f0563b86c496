// The per-name lock between real processes: a second holder is refused, and
// the lock is free again when the first one ends, also when it is killed.
#include "Tests/platform/shell/ShellTestSupport.h"

#include "platform/shell/InstanceLock.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace shelltest;
namespace fs = std::filesystem;

extern char** environ;

namespace {

// A private runtime folder for each test.
class InstanceLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/zarnel-lock-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        runtime = std::make_unique<ScopedEnvironment>("XDG_RUNTIME_DIR", folder.c_str());
    }
    void TearDown() override {
        runtime.reset();
        fs::remove_all(folder);
    }

    fs::path folder;
    std::unique_ptr<ScopedEnvironment> runtime;
};

// A LockHolder process with pipes to its standard input and output.
class Holder {
public:
    Holder(const std::string& name, const char* mode) {
        int input[2], output[2];
        EXPECT_EQ(pipe2(input, O_CLOEXEC), 0);
        EXPECT_EQ(pipe2(output, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        std::string program = LOCK_HOLDER_EXECUTABLE;
        std::string modeText = mode ? mode : "";
        char* args[] = {program.data(), const_cast<char*>(name.c_str()), mode ? modeText.data() : nullptr, nullptr};
        EXPECT_EQ(posix_spawn(&m_Pid, program.c_str(), &actions, nullptr, args, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(input[0]);
        close(output[1]);
        m_Input = input[1];
        m_Output = fdopen(output[0], "r");
    }
    ~Holder() {
        Release();
        if (m_Output) fclose(m_Output);
    }
    std::string ReadLine() {
        char line[64] = {};
        if (!m_Output || !fgets(line, sizeof(line), m_Output)) return "<none>";
        std::string text(line);
        if (!text.empty() && text.back() == '\n') text.pop_back();
        return text;
    }
    // Closes its input (it ends normally) and waits for it.
    int Release() {
        if (m_Pid <= 0) return -1;
        if (m_Input >= 0) close(m_Input), m_Input = -1;
        return Wait();
    }
    void Kill() {
        ASSERT_EQ(kill(m_Pid, SIGKILL), 0);
        Wait();
    }

private:
    int Wait() {
        int status = 0;
        waitpid(m_Pid, &status, 0);
        m_Pid = -1;
        return status;
    }
    pid_t m_Pid = -1;
    int m_Input = -1;
    FILE* m_Output = nullptr;
};

InstanceLock::Result TryHere(const std::string& name, std::unique_ptr<InstanceLock>& lock) {
    return InstanceLock::Acquire(name, lock);
}

}  // namespace

TEST_F(InstanceLockTest, SecondProcessIsRefusedUntilTheFirstExits) {
    const std::string name = "ZARNEL|Harbour";
    Holder first(name, "hold");
    ASSERT_EQ(first.ReadLine(), "acquired");

    Holder second(name, nullptr);
    EXPECT_EQ(second.ReadLine(), "held");
    std::unique_ptr<InstanceLock> lock;
    EXPECT_EQ(TryHere(name, lock), InstanceLock::Result::HeldElsewhere);
    EXPECT_EQ(lock, nullptr);

    Holder other("ZARNEL|Another game", nullptr);
    EXPECT_EQ(other.ReadLine(), "acquired") << "other names are independent";

    first.Release();
    EXPECT_EQ(TryHere(name, lock), InstanceLock::Result::Acquired);
    ASSERT_NE(lock, nullptr);
    Holder third(name, nullptr);
    EXPECT_EQ(third.ReadLine(), "held") << "now this process holds it";
    std::unique_ptr<InstanceLock> again;
    EXPECT_EQ(TryHere(name, again), InstanceLock::Result::HeldElsewhere) << "a second lock of this process too";
    lock.reset();
    EXPECT_EQ(TryHere(name, again), InstanceLock::Result::Acquired);
}

TEST_F(InstanceLockTest, TheLockDisappearsWhenTheHolderIsKilled) {
    const std::string name = "ZARNEL|Killed";
    Holder first(name, "hold");
    ASSERT_EQ(first.ReadLine(), "acquired");
    std::unique_ptr<InstanceLock> lock;
    EXPECT_EQ(TryHere(name, lock), InstanceLock::Result::HeldElsewhere);
    first.Kill();
    EXPECT_EQ(TryHere(name, lock), InstanceLock::Result::Acquired);
}

TEST_F(InstanceLockTest, ChildProcessesDoNotInheritTheLock) {
    const std::string name = "ZARNEL|Parent";
    pid_t sleeper = 0;
    {
        Holder first(name, "spawn-sleeper");
        ASSERT_EQ(first.ReadLine(), "acquired");
        sleeper = std::atoi(first.ReadLine().c_str());
        ASSERT_GT(sleeper, 0);
        first.Release();
    }
    std::unique_ptr<InstanceLock> lock;
    EXPECT_EQ(TryHere(name, lock), InstanceLock::Result::Acquired)
        << "the holder's child still runs but never had the lock";
    EXPECT_EQ(kill(sleeper, 0), 0) << "the child is still alive";
    kill(sleeper, SIGKILL);
}

TEST_F(InstanceLockTest, NamesNeverBecomePaths) {
    const std::string names[] = {
        "../../escape", "a/b/c", "/etc/passwd", "..", "", "name\nwith newline", std::string("nul\0inside", 10)};
    std::vector<std::unique_ptr<InstanceLock>> locks;
    for (const std::string& name : names) {
        std::unique_ptr<InstanceLock> lock;
        ASSERT_EQ(TryHere(name, lock), InstanceLock::Result::Acquired) << name;
        locks.push_back(std::move(lock));
        const fs::path file = InstanceLock::LockFilePath(name);
        EXPECT_EQ(file.parent_path(), folder) << name;
        EXPECT_TRUE(fs::is_regular_file(file)) << name;
    }
    // Exactly one plain file a name, all in the runtime folder.
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        EXPECT_TRUE(entry.is_regular_file()) << entry.path();
        EXPECT_EQ(entry.path().parent_path(), folder);
        ++files;
    }
    EXPECT_EQ(files, std::size(names));
    EXPECT_FALSE(fs::exists(folder.parent_path() / "escape"));
    EXPECT_NE(InstanceLock::LockFilePath("nul"), InstanceLock::LockFilePath(std::string("nul\0inside", 10)));
}

TEST_F(InstanceLockTest, WithoutARuntimeFolderAPrivateOneIsMade) {
    ScopedEnvironment noRuntime("XDG_RUNTIME_DIR", nullptr);
    ScopedEnvironment temporary("TMPDIR", folder.c_str());
    std::unique_ptr<InstanceLock> lock;
    ASSERT_EQ(TryHere("ZARNEL|Fallback", lock), InstanceLock::Result::Acquired);
    const fs::path file = InstanceLock::LockFilePath("ZARNEL|Fallback");
    EXPECT_EQ(file.parent_path(), folder / ("zarnel-" + std::to_string(getuid())));
    EXPECT_EQ(fs::status(file.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);

    // A folder of that name that others may write to is not used.
    lock.reset();
    fs::permissions(file.parent_path(), fs::perms::all);
    ScopedLogCapture log;
    EXPECT_EQ(TryHere("ZARNEL|Fallback", lock), InstanceLock::Result::Failed);
    EXPECT_EQ(log.Entries().size(), 1u);
}
