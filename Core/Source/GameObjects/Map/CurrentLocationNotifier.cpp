// CCurrentLocationNotifier: the declaration and the visibility test run on
// the frame its parent turns visible.

#include "Core/Source/GameObjects/Map/CurrentLocationNotifier.h"

#include "Core/Source/GameObjects/Map/LocationGroupResolvedIndicator.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/ProjectHierarchyNode.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CCurrentLocationNotifier, CButton, 0)

bool CCurrentLocationNotifier::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CCurrentLocationNotifier;
    FieldTable<C> fields(type);
    fields.Field("Hierarchy", &C::m_Hierarchy).Description("Select a Hierarchy object.");
    return true;
}

void CCurrentLocationNotifier::Update(float timeStep) {
    CButton::Update(timeStep);
    CHierarchyObject* parent = GetParentRaw();
    const bool visible = parent && parent->IsVisible();
    if (visible && !m_ParentWasVisible) RefreshVisibility();
    m_ParentWasVisible = visible;
}

void CCurrentLocationNotifier::RefreshVisibility() {
    std::shared_ptr<CHierarchy> loaded = LoadedHierarchyOfNode(m_Hierarchy.lock());
    if (!loaded) return;
    SetVisible(loaded.get() == GetHierarchyRaw());
}

}  // namespace zk
