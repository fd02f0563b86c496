#include "Tests/GameApp/GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace HostTest {

GameProcess::GameProcess(const std::string& program, const std::string& workingFolder, const std::string& logPath,
                         const std::vector<std::pair<std::string, std::string>>& set, const std::string& errorPath)
    : m_LogPath(logPath), m_ErrorPath(errorPath) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) {
        bool replaced = std::strncmp(*entry, "ZK_LOG_CONFIG=", 14) == 0;
        for (const auto& [name, value] : set)
            if (std::strncmp(*entry, (name + "=").c_str(), name.size() + 1) == 0) replaced = true;
        if (!replaced) env.emplace_back(*entry);
    }
    env.emplace_back("ZK_LOG_CONFIG=+stdout");
    for (const auto& [name, value] : set) env.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& text : env) envp.push_back(text.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (errorPath.empty())
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    else
        posix_spawn_file_actions_addopen(&actions, 2, errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    std::string programCopy = program;
    char* argv[] = {programCopy.data(), nullptr};
    if (posix_spawn(&m_Pid, program.c_str(), &actions, nullptr, argv, envp.data()) != 0) m_Pid = -1;
    posix_spawn_file_actions_destroy(&actions);
}

GameProcess::~GameProcess() {
    if (m_Pid > 0 && !m_Finished && !HasEnded()) {
        kill(m_Pid, SIGKILL);
        waitpid(m_Pid, nullptr, 0);
    }
}

namespace {

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::string GameProcess::Log() const { return ReadWhole(m_LogPath); }

bool GameProcess::HasEnded() {
    if (m_Pid <= 0) return true;
    if (!m_Ended && waitpid(m_Pid, &m_Status, WNOHANG) == m_Pid) m_Ended = true;
    return m_Ended;
}

void GameProcess::Signal(int signal) const {
    if (m_Pid > 0) kill(m_Pid, signal);
}

GameRun GameProcess::Finish(int timeoutMs) {
    GameRun run;
    if (m_Pid <= 0) return run;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = m_Status;
    for (;;) {
        if (m_Ended) break;
        const pid_t done = waitpid(m_Pid, &status, WNOHANG);
        if (done == m_Pid) break;
        if (std::chrono::steady_clock::now() >= end) {
            kill(m_Pid, SIGKILL);
            waitpid(m_Pid, &status, 0);
            status = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    m_Finished = true;
    run.exitCode = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.log = Log();
    if (!m_ErrorPath.empty()) run.errors = ReadWhole(m_ErrorPath);
    return run;
}

GameRun RunGame(const std::string& program, const std::string& workingFolder, const std::string& logPath,
                const std::vector<std::pair<std::string, std::string>>& set, int timeoutMs,
                const std::string& errorPath) {
    // The leak checker stops every thread of the ended game to scan them;
    // now and then its own stopping thread crashes on a loaded machine (the
    // checker's fault, not the game's: a leak reads "detected memory
    // leaks"). The game had ended by then, so it runs once more.
    const char* const kCheckerCrash = "LeakSanitizer has encountered a fatal error";
    GameRun run;
    for (int attempt = 0; attempt < 2; ++attempt) {
        GameProcess process(program, workingFolder, logPath, set, errorPath);
        run = process.Finish(timeoutMs);
        if (run.log.find(kCheckerCrash) == std::string::npos && run.errors.find(kCheckerCrash) == std::string::npos)
            break;
        std::fprintf(stderr, "The leak checker crashed at the end of %s; it runs once more.\n", program.c_str());
    }
    return run;
}

std::vector<LogLine> ParseLog(const std::string& log) {
    std::vector<LogLine> lines;
    std::istringstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        // "[  0:00.12]:I:0: message"
        if (line.size() < 2 || line[0] != '[') continue;
        const size_t close = line.find("]:");
        if (close == std::string::npos || close + 3 >= line.size()) continue;
        LogLine parsed;
        parsed.kind = line[close + 2];
        const size_t level = line.find(": ", close + 3);
        parsed.message = level == std::string::npos ? std::string() : line.substr(level + 2);
        lines.push_back(parsed);
    }
    return lines;
}

}  // namespace HostTest
