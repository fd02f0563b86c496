// The message store of a resource description and the kind it reports.

#include "Core/Source/ProjectObjects/ProjectResources.h"

#include <algorithm>

namespace zk {

void CProject_Resource::ClearMessages() {
    m_MessageKeys.clear();
    m_ErrorMessages.clear();
}

bool CProject_Resource::HasMessage(const SResourceMessageKey& key) const {
    return std::find(m_MessageKeys.begin(), m_MessageKeys.end(), key.Join()) != m_MessageKeys.end();
}

std::string CProject_Resource::GetMessage(const SResourceMessageKey& key) const {
    auto found = std::find(m_MessageKeys.begin(), m_MessageKeys.end(), key.Join());
    if (found == m_MessageKeys.end()) return {};
    const size_t index = static_cast<size_t>(found - m_MessageKeys.begin());
    // The two lists come from a file: a shorter message list has no entry.
    return index < m_ErrorMessages.size() ? m_ErrorMessages[index] : std::string();
}

void CProject_Resource::SetMessage(const std::string& message, const SResourceMessageKey& key) {
    const std::string joined = key.Join();
    auto found = std::find(m_MessageKeys.begin(), m_MessageKeys.end(), joined);
    if (found != m_MessageKeys.end()) {
        const size_t index = static_cast<size_t>(found - m_MessageKeys.begin());
        if (index >= m_ErrorMessages.size()) m_ErrorMessages.resize(index + 1);
        if (!message.empty()) {
            m_ErrorMessages[index] = message;
        } else {
            m_MessageKeys.erase(found);
            m_ErrorMessages.erase(m_ErrorMessages.begin() + static_cast<std::ptrdiff_t>(index));
        }
        return;
    }
    if (message.empty()) return;
    // Keep the lists parallel even when a file left them uneven.
    m_ErrorMessages.resize(m_MessageKeys.size());
    m_MessageKeys.push_back(joined);
    m_ErrorMessages.push_back(message);
}

int32_t CProject_TextureResources::GetTextureState(CHierarchyObject& texture) {
    for (CHierarchyObject* up = texture.GetParentRaw(); up; up = up->GetParentRaw()) {
        if (!up->IsKindOf(CProject_TextureResources::GetStaticTypeInfo().get())) continue;
        if (up->GetName() == "used") return kUsed;
        if (up->GetName() == "unused") return kUnused;
        return kMissing;
    }
    return kMissing;
}

int32_t CProject_TextureResource::GetResourceType() const {
    return m_ResourceType == kNoResourceType ? kTextureType : m_ResourceType;
}

void CProject_TextureResource::SetResourceType(int32_t type) {
    if (type == kTextureType && m_ResourceType == kNoResourceType) return;
    m_ResourceType = type;
}

int32_t CProject_VideoResource::GetResourceType() const {
    return m_ResourceType == kNoResourceType ? kVideoType : m_ResourceType;
}

void CProject_VideoResource::SetResourceType(int32_t type) {
    if (type == kVideoType && m_ResourceType == kNoResourceType) return;
    m_ResourceType = type;
}

}  // namespace zk
