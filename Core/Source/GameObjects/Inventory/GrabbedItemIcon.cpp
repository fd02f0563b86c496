// CGrabbedItemIcon: the class definition (its two event entries), the live
// icon of the project, its loading outside the editor and the following of
// its object.
#include "Core/Source/GameObjects/Inventory/GrabbedItemIcon.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/InstanceRegistry.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CGrabbedItemIcon, CWidget, 0)

bool CGrabbedItemIcon::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CGrabbedItemIcon> fields(type);
    // The designer's actions for the icon's showing and hiding; the
    // inventory's classes fire neither.
    fields.Category("Events");
    for (const char* event : {"OnShowIcon", "OnHideIcon"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Category("");
    return true;
}

std::shared_ptr<CGrabbedItemIcon> CGrabbedItemIcon::GetInstance() { return FindProjectInstance<CGrabbedItemIcon>(); }

void CGrabbedItemIcon::Initialize(CHierarchy* hierarchy) {
    CWidget::Initialize(hierarchy);
    // Kept by the project rather than in a process-wide slot: the entry
    // goes with the project, so no shut-down step has to clear it.
    if (std::shared_ptr<CInstanceRegistry> registry = GetProjectRegistryOf(hierarchy))
        registry->Register(rtti_pointer_cast<CGrabbedItemIcon>(GetSelf()));
}

void CGrabbedItemIcon::Uninitialize() {
    // Taken first: the chain's step lets go of the hierarchy.
    std::shared_ptr<CInstanceRegistry> registry = GetProjectRegistryOf(GetHierarchyRaw());
    CWidget::Uninitialize();
    if (registry) registry->Unregister<CGrabbedItemIcon>(this);
}

void CGrabbedItemIcon::OnLoad() {
    const CHierarchy* hierarchy = GetHierarchyRaw();
    if (hierarchy && hierarchy->IsToolHierarchy()) {
        CWidget::OnLoad();
        return;
    }
    SetNoInput(true);
    Hide();
}

void CGrabbedItemIcon::Update(float timeStep) {
    CWidget::Update(timeStep);
    if (std::shared_ptr<CHierarchyObject2D> followed = m_FollowedObject.lock())
        SetPositionAbsolute(followed->GetPositionAbsolute());
}

}  // namespace zk
