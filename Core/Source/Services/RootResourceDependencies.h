#pragma once
// The engine root's answer to which files a resource needs.

#include <string>
#include <vector>

namespace zk {

class IRootResourceDependencies {
public:
    virtual ~IRootResourceDependencies() = default;
    virtual bool GetResourceDependencies(const std::string& path, std::vector<std::string>& out) = 0;
    // For a sound script path (extension exactly "snd"): the sound manager
    // appends the sample files the script uses, in the target device's file
    // names when forDevice is set; true whatever it appended. False for any
    // other path or without a sound manager.
    virtual bool GetSoundDependencies(const std::string& path, std::vector<std::string>& out, bool forDevice) = 0;
};

}  // namespace zk
