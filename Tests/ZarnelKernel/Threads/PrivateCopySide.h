#pragma once
// Threads of the private kernel copy, driven from tests that are compiled
// against the engine copy.

#include <cstdint>
#include <string>
#include <vector>

struct PrivateCopyRun {
    bool started = false;
    bool exitCodeRead = false;
    int32_t exitCode = 0;
    std::vector<std::string> errorMessages;  // the private copy's error entries
};

// Starts and joins one private-copy thread. With fault set, its routine
// reads through an invalid pointer (in PrivateCopyFaultingRead); otherwise it
// returns 11.
PrivateCopyRun RunPrivateCopyThread(bool fault);
