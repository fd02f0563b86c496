#pragma once
// What a game content's save and load carry between the main thread and the
// working thread, and the timing helpers they share. Private to the content's
// saving, loading and polling units.

#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "ZarnelKernel/Source/Platform/Clock.h"
#include "ZarnelKernel/Source/Profiler/Profiler.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace zk {

class CHierarchy;
class CProject;

// Everything the write of a save package needs, computed on the main thread.
struct CProject_GameContent::SSaveJob {
    std::string saveName;
    std::string backupName;
    std::string folder;  // the profiles folder on disk, ending in '/'
    bool backupsEnabled = true;
};

// One load in progress.
struct CProject_GameContent::SLoadState {
    bool useSave = false;
    bool packageRead = false;  // a save package was read
    bool fromBackup = false;   // ... and it was the backup
    std::string entryPrefix;   // main save name + "_" when a package was read
    // Settled on the main thread before the maps are read (the profile
    // manager may make a profile for them).
    bool namesReady = false;
    std::string mainName;
    std::string backupName;
    std::string folder;
    std::shared_ptr<CProject> project;
    std::shared_ptr<CProject_Hierarchy> startNode;  // the map that holds the HUD scene
    bool hudFound = false;
    std::string hudEntry;  // the HUD's entry in the package, when it has one
    std::string hudXml;    // that entry's bytes
    uint64_t loadStart = 0;
    uint64_t postLoadStart = 0;
};

namespace GameJobs {

inline int MicrosecondsSince(uint64_t start) {
    const uint64_t frequency = GetPerformanceFrequency();
    return frequency ? static_cast<int>((GetPerformanceCounter() - start) * 1000000u / frequency) : 0;
}

inline int MillisecondsSince(uint64_t start) {
    const uint64_t frequency = GetPerformanceFrequency();
    return frequency ? static_cast<int>((GetPerformanceCounter() - start) * 1000u / frequency) : 0;
}

// The name of the complete save entry and of the zooms hierarchy's chunk.
inline constexpr const char* kCompleteSaveSuffix = "CompleteSave.bin";
inline constexpr const char* kZoomsHierarchyName = "ZoomsHierarchy.morlmap";

}  // namespace GameJobs
}  // namespace zk
