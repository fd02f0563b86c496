#pragma once
// Fans every editor notification out to the live listeners in registration
// order. Listeners are held weakly; a listener may add or remove listeners
// from inside a notification. While muted, object notifications reach
// nobody; messages always go out. Main thread only.

#include "Core/Source/Services/EditorModeListener.h"
#include "Core/Source/Services/RootEditorMode.h"

#include <vector>

namespace zk {

class CEditorModeDispatcher : public IEditorModeListner {
public:
    // The root's dispatcher while an editor listens, else null: notices
    // nobody hears are not even built.
    static CEditorModeDispatcher* OfListenedRoot(IRootEditorMode* root) {
        if (!root || !root->GetEditorModeDispatcher()->HasListeners()) return nullptr;
        return root->GetEditorModeDispatcher();
    }

    // Adds the listener once (a second add of the same one changes nothing).
    void AddListener(const std::shared_ptr<IEditorModeListner>& listener);
    void RemoveListener(const std::shared_ptr<IEditorModeListner>& listener);
    bool HasListeners() const { return !m_Listeners.empty(); }
    void SetMuted(bool muted) { m_Muted = muted; }
    bool IsMuted() const { return m_Muted; }

    void OnObjectRemoved(const std::shared_ptr<IHierarchyObject>& object) override;
    void OnObjectAdded(const std::shared_ptr<IHierarchyObject>& object) override;
    void OnPropertyChanged(const std::shared_ptr<IHierarchyObject>& object,
                           const std::shared_ptr<IProperty>& property) override;
    void OnParentChanged(const std::shared_ptr<IHierarchyObject>& object,
                         const std::shared_ptr<IHierarchyObject>& parent,
                         const std::shared_ptr<CHierarchy>& hierarchy) override;
    void OnObjectMovedUp(const std::shared_ptr<IHierarchyObject>& object) override;
    void OnObjectMovedDown(const std::shared_ptr<IHierarchyObject>& object) override;
    void OnObjectRenamed(const std::shared_ptr<IHierarchyObject>& object) override;
    void ShowMessage(int32_t kind, const std::string& title, const std::string& text) override;

private:
    void PurgeExpired();
    template <typename Call>
    void Dispatch(bool evenWhenMuted, const Call& call);

    std::vector<std::weak_ptr<IEditorModeListner>> m_Listeners;
    bool m_Muted = false;
};

}  // namespace zk
