#pragma once
// Classes: CBuildSettings_ResourcesSet, CBuildSettings_ResSetLoadInfo
// A resource set as the editor makes it, and its load-information copy that
// the build tools write with the packages they prepared for it.

#include "Core/Source/BuildSettings/BuildSettings_Videos.h"

#include <string>
#include <vector>

namespace zk {

class CBuildSettings_ResourcesSet : public CBuildSettings_Videos {
    ZK_RTTI_CLASS(CBuildSettings_ResourcesSet)
public:
    CBuildSettings_ResourcesSet() noexcept = default;
    bool GetEditorFlag1() const override { return true; }
    bool GetEditorFlag2() const override { return true; }
};

class CBuildSettings_ResSetLoadInfo : public CBuildSettings_ResourcesSet {
    ZK_RTTI_CLASS(CBuildSettings_ResSetLoadInfo)
public:
    CBuildSettings_ResSetLoadInfo() noexcept = default;

    const std::vector<std::string>& GetPackages() const { return m_Packages; }
    const std::vector<std::string>& GetLocPackages() const { return m_LocPackages; }

    std::vector<std::string> m_Packages;
    std::vector<std::string> m_LocPackages;
    bool m_Crop43FSVid = false;
};

}  // namespace zk
