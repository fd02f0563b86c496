#pragma once
// Descriptions of the game's resources kept in the resources hierarchy:
// groups of descriptions and the description of one resource, which records
// its kind and the messages gathered about it.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zk {

// A plain group of resource descriptions.
class CProject_Resources : public CHierarchyObject {
    ZK_RTTI_CLASS(CProject_Resources)
public:
    CProject_Resources() = default;
};

class CProject_Resource : public CHierarchyObject {
    ZK_RTTI_CLASS(CProject_Resource)
public:
    // No kind recorded.
    static constexpr int32_t kNoResourceType = 12;

    CProject_Resource() = default;

    virtual void ClearMessages() {
        m_MessageKeys.clear();
        m_ErrorMessages.clear();
    }
    virtual int32_t GetResourceType() const { return m_ResourceType; }
    virtual void SetResourceType(int32_t type) { m_ResourceType = type; }

    const std::vector<std::string>& GetMessageKeys() const { return m_MessageKeys; }
    const std::vector<std::string>& GetErrorMessages() const { return m_ErrorMessages; }

private:
    std::vector<std::string> m_MessageKeys;    // parallel to m_ErrorMessages
    std::vector<std::string> m_ErrorMessages;
    int32_t m_ResourceType = kNoResourceType;
};

}  // namespace zk
