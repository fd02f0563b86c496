#pragma once
// The first class of a resource set's chain: the device types the set serves
// and the multivalue groups it prefers.

#include "Core/Source/BuildSettings/BuildSettings.h"

#include <string>
#include <vector>

namespace zk {

class CBuildSettings_ResourcesSetBase : public CBuildSettings {
    ZK_RTTI_CLASS(CBuildSettings_ResourcesSetBase)

public:
    CBuildSettings_ResourcesSetBase() noexcept = default;

    // Copies "Multivalue Groups" into the list; answers "Use custom
    // multivalue groups".
    bool GetMultivalueGroups(std::vector<std::string>& groups) const;
    // Whether a supported device type is marked "HD" in its information.
    bool IsHDSupported() const;
    const std::vector<std::string>& GetSupportedDevices() const { return m_SupportedDevices; }
    // Appends the device types of the parent group's platform.
    void SetDefaults() override;

    std::vector<std::string> m_SupportedDevices;
    bool m_UseCustomMultivalueGroups = false;
    std::vector<std::string> m_MultivalueGroups;

protected:
    // The parent's "Target platform" when the parent is a group; 0 otherwise.
    int32_t GetGroupPlatform() const;
};

}  // namespace zk
