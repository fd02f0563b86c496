#pragma once
// Classes: CBuildSettings_Build, CBuildSettings_LoadInfo
// A build: a target platform, the build parameters and the group of resource
// sets it uses; and its load-information copy, which the build tools store in
// the main package and the running game reads at start.

#include "Core/Source/BuildSettings/BuildSettings_Parameters.h"
#include "Core/Source/BuildSettings/BuildSettings_ResourcesSet.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CBuildSettings_Build : public CBuildSettings_Parameters {
    ZK_RTTI_CLASS(CBuildSettings_Build)

public:
    CBuildSettings_Build() noexcept = default;

    bool GetEditorFlag1() const override { return true; }
    bool GetEditorFlag2() const override { return true; }
    // Warns the editor when the chosen group is made for another platform.
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    // The group's set of that name; "default" is made on demand. Empty (and
    // logged unless there is no group) when not found.
    std::shared_ptr<CBuildSettings_ResourcesSet> GetResourcesSet(const std::string& name);
    std::shared_ptr<CBuildSettings_ResSetGroup> GetResourcesSetsGroup() const;
    void SetResourcesSetsGroup(const std::shared_ptr<CBuildSettings_ResSetGroup>& group);
    // Children of the group that are resource sets.
    uint32_t GetResourcesSetsCount() const;
    // The group's child at the index when it is a resource set; else empty.
    std::shared_ptr<CBuildSettings_ResourcesSet> GetResourcesSetAt(uint32_t index) const;
    // The first load-information set (pre-order over the group) supporting
    // the device type; otherwise the last one; empty when there is none.
    std::shared_ptr<CBuildSettings_ResSetLoadInfo> GetResourcesSetForDevice(const std::string& deviceType) const;
    bool IsHDAvailable() const;

    int32_t GetPlatform() const { return m_Platform; }
    void SetPlatform(int32_t platform) { m_Platform = platform; }
    const std::vector<std::string>& GetMultivalueGroups() const { return m_MultivalueGroups; }
    void SetMultivalueGroups(const std::vector<std::string>& groups) { m_MultivalueGroups = groups; }

    int32_t m_Platform = 0;
    std::vector<std::string> m_MultivalueGroups;
    reference_ptr<CBuildSettings_ResSetGroup> m_ResourcesSetsGroup;
};

class CBuildSettings_LoadInfo : public CBuildSettings_Build {
    ZK_RTTI_CLASS(CBuildSettings_LoadInfo)

public:
    CBuildSettings_LoadInfo() noexcept = default;

    // Language -> its packages, from "Lang Packages" entries of the form
    // "language;package;package..." (a later entry for a language wins).
    void GetLangPackages(std::map<std::string, std::vector<std::string>>& packages) const;

    std::vector<std::string> m_LangPackages;
};

}  // namespace zk
