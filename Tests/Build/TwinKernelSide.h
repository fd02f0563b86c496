#pragma once
// The private-copy side of the twin test: compiled against the zkprv copy,
// called from a translation unit that sees only the zk copy.

#include <string>
#include <vector>

namespace twin_private {
// Logs `message` through the private copy and returns the messages its
// listeners saw while doing so.
std::vector<std::string> LogAndCapture(const std::string& message);
// Starts capturing private-copy entries / returns and stops capturing.
void StartCapture();
std::vector<std::string> StopCapture();
// Lock the private copy's mutex type from another thread: proves it works
// independently of the engine copy's.
bool MutexWorks();
}  // namespace twin_private
