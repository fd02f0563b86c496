// The editor-mode dispatcher: passes events to the live editor listeners.
#include "Core/Source/Services/EditorModeDispatcher.h"

#include <algorithm>

namespace zk {

void CEditorModeDispatcher::PurgeExpired() {
    m_Listeners.erase(std::remove_if(m_Listeners.begin(), m_Listeners.end(),
                                     [](const std::weak_ptr<IEditorModeListner>& weak) { return weak.expired(); }),
                      m_Listeners.end());
}

void CEditorModeDispatcher::AddListener(const std::shared_ptr<IEditorModeListner>& listener) {
    PurgeExpired();
    if (!listener) return;
    for (const auto& weak : m_Listeners)
        if (weak.lock() == listener) return;
    m_Listeners.push_back(listener);
}

void CEditorModeDispatcher::RemoveListener(const std::shared_ptr<IEditorModeListner>& listener) {
    PurgeExpired();
    m_Listeners.erase(
        std::remove_if(m_Listeners.begin(), m_Listeners.end(),
                       [&](const std::weak_ptr<IEditorModeListner>& weak) { return weak.lock() == listener; }),
        m_Listeners.end());
}

// The count is read again on every pass: a listener added during the
// dispatch is called too, and one removed shifts the rest.
template <typename Call>
void CEditorModeDispatcher::Dispatch(bool evenWhenMuted, const Call& call) {
    if (m_Muted && !evenWhenMuted) return;
    for (size_t i = 0; i < m_Listeners.size(); ++i)
        if (std::shared_ptr<IEditorModeListner> listener = m_Listeners[i].lock()) call(*listener);
}

void CEditorModeDispatcher::OnObjectRemoved(const std::shared_ptr<IHierarchyObject>& object) {
    Dispatch(false, [&](IEditorModeListner& listener) { listener.OnObjectRemoved(object); });
}

void CEditorModeDispatcher::OnObjectAdded(const std::shared_ptr<IHierarchyObject>& object) {
    Dispatch(false, [&](IEditorModeListner& listener) { listener.OnObjectAdded(object); });
}

void CEditorModeDispatcher::OnPropertyChanged(const std::shared_ptr<IHierarchyObject>& object,
                                              const std::shared_ptr<IProperty>& property) {
    Dispatch(false, [&](IEditorModeListner& listener) { listener.OnPropertyChanged(object, property); });
}

void CEditorModeDispatcher::OnParentChanged(const std::shared_ptr<IHierarchyObject>& object,
                                            const std::shared_ptr<IHierarchyObject>& parent,
                                            const std::shared_ptr<CHierarchy>& hierarchy) {
    Dispatch(false, [&](IEditorModeListner& listener) { listener.OnParentChanged(object, parent, hierarchy); });
}

void CEditorModeDispatcher::OnObjectMovedUp(const std::shared_ptr<IHierarchyObject>& object) {
    Dispatch(false, [&](IEditorModeListner& listener) { listener.OnObjectMovedUp(object); });
}

void CEditorModeDispatcher::OnObjectMovedDown(const std::shared_ptr<IHierarchyObject>& object) {
    Dispatch(false, [&](IEditorModeListner& listener) { listener.OnObjectMovedDown(object); });
}

void CEditorModeDispatcher::OnObjectRenamed(const std::shared_ptr<IHierarchyObject>& object) {
    Dispatch(false, [&](IEditorModeListner& listener) { listener.OnObjectRenamed(object); });
}

void CEditorModeDispatcher::ShowMessage(int32_t kind, const std::string& title, const std::string& text) {
    Dispatch(true, [&](IEditorModeListner& listener) { listener.ShowMessage(kind, title, text); });
}

}  // namespace zk
