#include "Tests/Support/ProbeProcess.h"

#include "Tests/Support/FileContents.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

extern char** environ;

namespace fs = std::filesystem;

ProbeResult RunProbe(const std::string& program, const std::string& workingDirectory,
                     const std::vector<std::string>& environment, const std::vector<std::string>& arguments) {
    ProbeResult result;
    // Output goes to files beside the working directory, so the directory
    // itself holds only what the probe wrote there.
    static std::atomic<int> serial{0};
    const std::string stem = workingDirectory + ".probe" + std::to_string(++serial);
    const std::string outPath = stem + ".out";
    const std::string errPath = stem + ".err";

    std::vector<std::string> envText;
    for (char** entry = environ; *entry; ++entry) {
        if (std::strncmp(*entry, "ZK_LOG_CONFIG=", 14) != 0) envText.emplace_back(*entry);
    }
    envText.insert(envText.end(), environment.begin(), environment.end());
    std::vector<char*> envp;
    for (std::string& text : envText) envp.push_back(text.data());
    envp.push_back(nullptr);

    std::vector<std::string> argText;
    argText.push_back(program);
    argText.insert(argText.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : argText) argv.push_back(text.data());
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec.
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0 || chdir(workingDirectory.c_str()) != 0) _exit(126);
        dup2(out, 1);
        dup2(err, 2);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    if (pid < 0) return result;

    // Bounded wait: a hanging probe fails its test instead of the suite.
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    result.out = ZarnelTest::ReadFileBytes(outPath);
    result.err = ZarnelTest::ReadFileBytes(errPath);
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    return result;
}

std::vector<std::string> ListFolder(const std::string& path) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(path, ignored)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
