#pragma once
// The work log of sound trees: what each node of a playing sound does, for
// finding out why a sound is silent or late. Lines go to the engine log only
// while the sound manager's work log is on, and always to its debug stream.

#include <cstdint>
#include <string>

namespace zk {

class SoundWorkLog {
public:
    // message: the line without prefix. owner: the container's address for
    // container lines (shown in the engine log), null for sample files.
    static void Write(int16_t id, uint16_t depth, bool error, const void* owner, const std::string& message);
    // A line of the manager's debug stream ("I:", "E:" or "W:" lines).
    static void Debug(const std::string& line);
};

// printf into a std::string; texts from scripts pass as arguments only.
std::string SoundFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace zk
