#include "Core/Source/Input/WidgetsInputManager.h"

namespace zk {

void CWidgetsInputManager::SetHierarchy(const std::shared_ptr<CHierarchy>& hierarchy) {
    if (hierarchy != m_hierarchy.lock()) ResetInput();
    m_hierarchy = hierarchy;
}

void CWidgetsInputManager::BeginInputFrame() { m_inInputFrame = true; }

void CWidgetsInputManager::EndInputFrame() {
    m_inInputFrame = false;
    if (m_resetPending) {
        m_resetPending = false;
        ResetInput();
    }
}

void CWidgetsInputManager::ResetInput() {
    if (m_inInputFrame) {
        m_resetPending = true;
        return;
    }
    while (!m_activeKeys.empty()) ReleaseOwner(*m_activeKeys.begin());
}

int CWidgetsInputManager::FindGestureOwner(float, float, bool mouse, bool second) {
    const int key = mouse ? kMainKey : (second ? kSecondKey : kTouchKey);
    m_activeKeys.insert(key);
    return key;
}

int CWidgetsInputManager::FindWidgetGestureOwner(const std::shared_ptr<CWidget>&, bool mouse) {
    const int key = mouse ? kMainKey : kTouchKey;
    m_activeKeys.insert(key);
    return key;
}

bool CWidgetsInputManager::CanStartSecondDrag(int sequenceKey, const vec2&) {
    return m_activeKeys.count(sequenceKey) != 0;
}

void CWidgetsInputManager::GetOwnerGestures(int, std::set<int>& kinds) { kinds.clear(); }

bool CWidgetsInputManager::IsOwnerAlive(int sequenceKey) { return m_activeKeys.count(sequenceKey) != 0; }

void CWidgetsInputManager::ReleaseOwner(int sequenceKey) { m_activeKeys.erase(sequenceKey); }

}  // namespace zk
