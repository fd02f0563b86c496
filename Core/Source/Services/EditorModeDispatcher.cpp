// The editor-mode dispatcher: passes events to the live editor listeners.
#include "Core/Source/Services/EngineRoot.h"

namespace zk {

void CEditorModeDispatcher::AddListener(const std::shared_ptr<IEditorModeListener>& listener) {
    if (listener) m_Listeners.push_back(listener);
}

void CEditorModeDispatcher::RemoveListener(const std::shared_ptr<IEditorModeListener>& listener) {
    for (size_t i = 0; i < m_Listeners.size();) {
        std::shared_ptr<IEditorModeListener> held = m_Listeners[i].lock();
        if (!held || held == listener)
            m_Listeners.erase(m_Listeners.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

std::vector<std::shared_ptr<IEditorModeListener>> CEditorModeDispatcher::LiveListeners() const {
    std::vector<std::shared_ptr<IEditorModeListener>> live;
    for (const auto& weak : m_Listeners)
        if (auto listener = weak.lock()) live.push_back(listener);
    return live;
}

void CEditorModeDispatcher::Notify(int32_t severity, const std::string& title, const std::string& text) {
    if (m_Listeners.empty()) return;
    for (const auto& listener : LiveListeners()) listener->OnNotification(severity, title, text);
}

void CEditorModeDispatcher::OnObjectCreated(const std::shared_ptr<IHierarchyObject>& object) {
    if (m_Listeners.empty()) return;
    for (const auto& listener : LiveListeners()) listener->OnObjectCreated(object);
}

void CEditorModeDispatcher::OnObjectDestroying(const std::shared_ptr<IHierarchyObject>& object) {
    if (m_Listeners.empty()) return;
    for (const auto& listener : LiveListeners()) listener->OnObjectDestroying(object);
}

void CEditorModeDispatcher::OnObjectParentChanged(const std::shared_ptr<IHierarchyObject>& object,
                                                  const std::shared_ptr<IHierarchyObject>& parent,
                                                  const std::shared_ptr<CHierarchy>& hierarchy) {
    if (m_Listeners.empty()) return;
    for (const auto& listener : LiveListeners()) listener->OnObjectParentChanged(object, parent, hierarchy);
}

void CEditorModeDispatcher::OnObjectMovedUp(const std::shared_ptr<IHierarchyObject>& object) {
    if (m_Listeners.empty()) return;
    for (const auto& listener : LiveListeners()) listener->OnObjectMovedUp(object);
}

void CEditorModeDispatcher::OnObjectMovedDown(const std::shared_ptr<IHierarchyObject>& object) {
    if (m_Listeners.empty()) return;
    for (const auto& listener : LiveListeners()) listener->OnObjectMovedDown(object);
}

void CEditorModeDispatcher::OnObjectRenamed(const std::shared_ptr<IHierarchyObject>& object) {
    if (m_Listeners.empty()) return;
    for (const auto& listener : LiveListeners()) listener->OnObjectRenamed(object);
}

}  // namespace zk
