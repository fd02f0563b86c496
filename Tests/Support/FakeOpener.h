#pragma once
// A stand-in for the desktop's link opener: a script named "xdg-open" in a
// temporary folder placed first on PATH for one scope. Every run records the
// descriptors it holds open and then its arguments (NUL-separated) in files
// of its own; the arguments are written under a temporary name and renamed,
// so a run whose arguments are there has recorded everything.

#include "Tests/Support/FileContents.h"
#include "Tests/Support/TempFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace ZarnelTest {

class FakeOpener {
public:
    // With installed false the folder holds no opener, so PATH finds none.
    explicit FakeOpener(bool installed = true) {
        std::filesystem::create_directories(m_Folder + "/calls");
        if (installed) {
            const std::string script = m_Folder + "/xdg-open";
            std::ofstream(script) << "#!/bin/sh\n"
                                     "record=\""
                                  << m_Folder
                                  << "/calls/$$\"\n"
                                     "ls /proc/$$/fd > \"$record.fds\"\n"
                                     "printf '%s\\0' \"$@\" > \"$record.tmp\"\n"
                                     "mv \"$record.tmp\" \"$record\"\n";
            chmod(script.c_str(), 0755);
        }
        if (const char* path = std::getenv("PATH")) m_PreviousPath = path;
        const std::string path = m_Folder + (installed && m_PreviousPath ? ":" + *m_PreviousPath : "");
        setenv("PATH", path.c_str(), 1);
    }
    ~FakeOpener() {
        if (m_PreviousPath)
            setenv("PATH", m_PreviousPath->c_str(), 1);
        else
            unsetenv("PATH");
    }
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    // The argument lists of the finished runs.
    std::vector<std::vector<std::string>> Calls() const {
        std::vector<std::vector<std::string>> calls;
        for (const auto& entry : std::filesystem::directory_iterator(m_Folder + "/calls")) {
            if (entry.path().has_extension()) continue;  // ".tmp", ".fds"
            const std::string text = ZarnelTest::ReadFileBytes(entry.path().string());
            std::vector<std::string> arguments;
            size_t start = 0;
            for (size_t end; (end = text.find('\0', start)) != std::string::npos; start = end + 1)
                arguments.push_back(text.substr(start, end - start));
            calls.push_back(arguments);
        }
        return calls;
    }

    // The descriptor numbers each finished run held open, in no order.
    std::vector<std::vector<int>> DescriptorLists() const {
        std::vector<std::vector<int>> lists;
        for (const auto& entry : std::filesystem::directory_iterator(m_Folder + "/calls")) {
            if (entry.path().extension() != ".fds") continue;
            std::ifstream in(entry.path());
            std::vector<int> descriptors;
            for (int fd; in >> fd;) descriptors.push_back(fd);
            lists.push_back(descriptors);
        }
        return lists;
    }

    // Waits (bounded) until `count` runs have been recorded.
    std::vector<std::vector<std::string>> WaitForCalls(size_t count) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        std::vector<std::vector<std::string>> calls = Calls();
        while (calls.size() < count && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            calls = Calls();
        }
        return calls;
    }

    // Waits (bounded) for `count` runs and answers their argument lists in
    // sorted order, to compare with OneRunEach.
    std::vector<std::vector<std::string>> SortedCalls(size_t count) const {
        std::vector<std::vector<std::string>> calls = WaitForCalls(count);
        std::sort(calls.begin(), calls.end());
        return calls;
    }

    // The sorted argument lists of one run per link, each link alone.
    static std::vector<std::vector<std::string>> OneRunEach(const std::vector<std::string>& links) {
        std::vector<std::vector<std::string>> runs;
        for (const std::string& link : links) runs.push_back({link});
        std::sort(runs.begin(), runs.end());
        return runs;
    }

private:
    TempFolder m_Temp{"zarnel-opener"};
    const std::string m_Folder = m_Temp.Root();
    std::optional<std::string> m_PreviousPath;
};

// The processes whose parent is this one, zombies included, from /proc.
inline std::vector<pid_t> ChildProcesses() {
    std::vector<pid_t> children;
    const pid_t self = getpid();
    DIR* proc = opendir("/proc");
    if (!proc) return children;
    while (const dirent* entry = readdir(proc)) {
        const std::string name = entry->d_name;
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
        // Read with plain read(2): a process that ends between the listing and
        // the read makes the read fail, which iostreams would throw on.
        const std::string path = "/proc/" + name + "/stat";
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        char buffer[512];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        close(fd);
        if (got <= 0) continue;
        const std::string stat(buffer, static_cast<size_t>(got));
        // "pid (name) state ppid ...": the name may hold spaces and ")".
        const size_t close = stat.rfind(')');
        if (close == std::string::npos) continue;
        char state = 0;
        int parent = 0;
        if (std::sscanf(stat.c_str() + close + 1, " %c %d", &state, &parent) == 2 && parent == self)
            children.push_back(static_cast<pid_t>(std::stoi(name)));
    }
    closedir(proc);
    return children;
}

// Waits (bounded) until this process has no child left, running or zombie.
inline bool WaitUntilNoChildren() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!ChildProcesses().empty()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace ZarnelTest
