#pragma once
// How deep data from outside may nest. Every reader that walks nested input
// by recursion (option groups, sound containers, hierarchy objects in all
// three forms, particle effects, JSON values) refuses levels beyond this one
// limit, so that no file can run the stack of the thread that reads it out:
// loader threads run on 1 MiB, and each level costs a few frames of the
// reader and later of the walks over what it built. The XML parser itself
// keeps its own stack and reads any depth.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <cstdint>
#include <string>

namespace ZK_NS {

// The default limit: far deeper than any file the engine and its tools write
// (a hierarchy's binary twin holds at most 98 levels), and shallow enough
// that the deepest recursive reader stays well inside a 1 MiB stack.
inline constexpr uint32_t kDefaultInputNestingLimit = 256;
// Levels beyond this are never accepted, whatever is set: node depths are
// kept in 16 bits.
inline constexpr uint32_t kMaxInputNestingLimit = 65535;

// The deepest level a reader accepts; the outermost element of a document is
// level 1.
uint32_t GetInputNestingLimit();
// Sets the limit for the whole process (0 restores the default; values above
// kMaxInputNestingLimit are lowered to it). For hosts whose data nest deeper
// and for tests; readers that run meanwhile see the old or the new value.
void SetInputNestingLimit(uint32_t levels);
// Whether a level lies within the limit.
inline bool IsNestingAllowed(uint32_t level) { return level <= GetInputNestingLimit(); }

// The error every reader logs when input nests too deep: "<input>: <what>
// nested deeper than <limit> levels", followed by " - <outcome>" when an
// outcome is given. input names the file (or stream) the data came from.
void LogNestingTooDeep(const char* file, int line, const char* function, const std::string& input, const char* what,
                       const char* outcome);
// The same text, for readers that hand their reason to a caller's message.
std::string NestingTooDeepText(const char* what);

}  // namespace ZK_NS
