#include "Core/Source/HierarchyAndObjects/HierarchyBinder.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CHierarchyBinder, CHierarchyObject, 0)

void CHierarchyBinder::ReleaseHierarchy(const std::shared_ptr<CHierarchy>& hierarchy) {
    if (m_BoundHierarchy == hierarchy) m_BoundHierarchy.reset();
}

void CHierarchyBinder::EnterLocation() {
    if (m_BoundHierarchy) m_BoundHierarchy->EnterLocation();
}

void CHierarchyBinder::LeaveLocation() {
    if (m_BoundHierarchy) m_BoundHierarchy->LeaveLocation();
}

void CHierarchyBinder::Update(float timeStep) {
    CHierarchyObject::Update(timeStep);
    // Held for the call: the bound hierarchy's update may rebind the binder.
    if (std::shared_ptr<CHierarchy> bound = m_BoundHierarchy) bound->Update(m_Frozen ? 0.0f : timeStep);
}

void CHierarchyBinder::PreRender() {
    CHierarchyObject::PreRender();
    if (std::shared_ptr<CHierarchy> bound = m_BoundHierarchy) {
        // A bound hierarchy without a root has nothing to pre-render. One
        // with a root pre-renders as a hierarchy: its render controller's
        // sequences (a zoom scene's blur, say) run around its objects.
        if (bound->HasRoot()) bound->PreRender();
    }
}

void CHierarchyBinder::Uninitialize() {
    CHierarchyObject::Uninitialize();
    m_BoundHierarchy.reset();
}

HierarchyObjectPtr CHierarchyBinder::FindObjectAt(const vec2& position, bool force, bool& hit) {
    if (!m_BoundHierarchy) return HierarchyObjectPtr();
    HierarchyObjectPtr found = m_BoundHierarchy->GetWidgetAt(position, force);
    if (found) hit = true;
    return found;
}

bool CHierarchyBinder::KeyboardKeyDown(int32_t key) {
    std::shared_ptr<CHierarchy> bound = m_BoundHierarchy;
    return bound && bound->DispatchKey(key, true);
}

bool CHierarchyBinder::KeyboardKeyUp(int32_t key) {
    std::shared_ptr<CHierarchy> bound = m_BoundHierarchy;
    return bound && bound->DispatchKey(key, false);
}

bool CHierarchyBinder::KeyboardChar(const SKeyboardChar& character) {
    std::shared_ptr<CHierarchy> bound = m_BoundHierarchy;
    return bound && bound->DispatchChar(character);
}

}  // namespace zk
