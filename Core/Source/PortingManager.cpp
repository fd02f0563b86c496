#include "Core/Source/PortingManager.h"

namespace zk {

CPortingManager& CPortingManager::Get() {
    static CPortingManager manager;
    return manager;
}

int CPortingManager::ChooseGroup(const std::vector<std::string>& names) const {
    for (const std::string& group : m_activeGroups)
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == group) return static_cast<int>(i);
    return -1;
}

}  // namespace zk
