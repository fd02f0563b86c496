#pragma once
// Build simulation: when the host names a build to run as, the engine root
// derives the load information from that build's definition instead of the
// main package's "loadinfo.morlbin", and the build's variant groups become
// the porting manager's active groups.

#include <string>

namespace zk {

// Null deviceType: "windows"; null language: "en". True (logged "Simulation
// of build ... enabled") when the build exists, the engine's load
// information exists and a resource set was chosen; otherwise logged
// "... failed" and the active groups stay as they were.
bool SimulateBuild(const std::string& buildName, const char* deviceType, const char* language);
// The build being simulated; empty when none is.
std::string GetSimulatedBuildName();

}  // namespace zk
