#pragma once
// The engine root's answer to which files a resource needs, and which file a
// resource reference stands for.

#include <string>
#include <vector>

namespace zk {

// Selector that picks movie overrides by the current device profile; 0 to 4
// pick them by quality level.
inline constexpr int kMovieByDevice = 6;

class IRootResourceDependencies {
public:
    virtual ~IRootResourceDependencies() = default;
    virtual bool GetResourceDependencies(const std::string& path, std::vector<std::string>& out) = 0;
    // For a sound script path (extension exactly "snd"): the sound manager
    // appends the sample files the script uses, in the target device's file
    // names when forDevice is set; true whatever it appended. False for any
    // other path or without a sound manager.
    virtual bool GetSoundDependencies(const std::string& path, std::vector<std::string>& out, bool forDevice) = 0;
    // True when out names the movie to play for the reference (a movie
    // descriptor or movie file, picked by the selector); false for anything
    // else, and callers then use the reference as written.
    virtual bool ResolveMovieFile(const std::string& reference, std::string& out, int selector) = 0;
};

}  // namespace zk
