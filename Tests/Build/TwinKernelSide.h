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
// The private copy's mutex type, held by this thread once and recursively,
// tried from another thread: it must exclude the other thread while held and
// let it in once released, independently of the engine copy's mutex.
struct MutexObservations {
    bool otherTookWhileHeldOnce = true;
    bool ownerRelocked = false;
    bool otherTookWhileHeldTwice = true;
    bool ownerTryLockWhileHeld = false;
    bool otherTookAfterOneOfTwoUnlocks = true;
    bool otherTookAfterRelease = false;
};
MutexObservations ObserveMutex();
// Registers a host with the given company name in the private copy (empty
// text: none) and returns the company name the private copy now reports.
std::string SetHostAndReadCompany(const std::string& company);
// The private copy's data folder, as its own host and layout give it.
std::string DataFolder();
}  // namespace twin_private
