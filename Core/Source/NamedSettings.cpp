#include "Core/Source/NamedSettings.h"

namespace zk {

bool CNamedSettings::HasFlag(const std::string& text) const {
    for (const std::string& flag : m_Flags)
        if (flag == text) return true;
    return false;
}

void CNamedSettings::SetValue(const std::string& name, int32_t value) {
    if (name.empty() || value == 0) return;
    m_Values[name] = value;
}

int32_t CNamedSettings::GetValue(const std::string& name) const {
    auto it = m_Values.find(name);
    return it == m_Values.end() ? 0 : it->second;
}

}  // namespace zk
