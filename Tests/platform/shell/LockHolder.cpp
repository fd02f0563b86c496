// A second process for the lock tests: takes the lock named by its first
// argument and prints "acquired", "held" or "failed". With the second
// argument "hold" it keeps the lock until its standard input closes (or it
// is killed); with "spawn-sleeper" it starts a child that outlives it and
// prints that child's id before waiting.
#include "platform/shell/InstanceLock.h"

#include <spawn.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>

extern char** environ;

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    std::unique_ptr<plat::shell::InstanceLock> lock;
    const auto result = plat::shell::InstanceLock::Acquire(argv[1], lock);
    const char* word = result == plat::shell::InstanceLock::Result::Acquired        ? "acquired"
                       : result == plat::shell::InstanceLock::Result::HeldElsewhere ? "held"
                                                                                    : "failed";
    std::printf("%s\n", word);
    if (argc >= 3 && std::strcmp(argv[2], "spawn-sleeper") == 0) {
        pid_t child = 0;
        char sleepPath[] = "/bin/sleep";
        char seconds[] = "30";
        char* childArgs[] = {sleepPath, seconds, nullptr};
        if (posix_spawn(&child, sleepPath, nullptr, nullptr, childArgs, environ) != 0) return 3;
        std::printf("%d\n", static_cast<int>(child));
    }
    std::fflush(stdout);
    if (argc >= 3) {
        char buffer[16];
        while (read(STDIN_FILENO, buffer, sizeof(buffer)) > 0) {
        }
    }
    return result == plat::shell::InstanceLock::Result::Acquired ? 0 : 1;
}
