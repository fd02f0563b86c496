// Classes: CProject_Location, CProject_Zoom, CProject_HOGame, CProject_MiniGame, CProject_CutScene, CProject_HUD,
//    CProject_TypedHUD, CProject_InGameMenu, CProject_Diary, CProject_Items, CProject_LandingPage, CProject_Templates,
//    CProject_Dialogs, CProject_StructureHierarchy

#include "Core/Source/ProjectObjects/ProjectNodes.h"

#include "Core/Source/HierarchyAndObjects/HierarchyBinder.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CProject_Location, CProject_Hierarchy, kClassProject)
ZK_RTTI_IMPLEMENT(CProject_Zoom, CProject_Hierarchy, kClassProject)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CProject_HOGame, CProject_Hierarchy, kClassProject)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CProject_MiniGame, CProject_Hierarchy, kClassProject)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CProject_CutScene, CProject_Hierarchy, kClassProject)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CProject_HUD, CProject_Hierarchy, kClassProject)
ZK_RTTI_IMPLEMENT(CProject_TypedHUD, CProject_Hierarchy, kClassProject)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CProject_InGameMenu, CProject_Hierarchy, kClassProject)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CProject_Diary, CProject_Hierarchy, kClassProject)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CProject_Items, CProject_Hierarchy, kClassProject)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CProject_LandingPage, CProject_Hierarchy, kClassProject)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CProject_Templates, CProject_Hierarchy, kClassProject)
ZK_RTTI_IMPLEMENT(CProject_Dialogs, CProject_Hierarchy, kClassProject)
ZK_RTTI_IMPLEMENT(CProject_StructureHierarchy, CProject_Hierarchy, kClassProject)

bool CProject_Location::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CProject_Location;
    FieldTable<C> fields(type);
    fields.Field("Zoom Root", &C::m_ZoomRoot).Description("Select a node to attach zooms to.");
    fields.Bit("Disable InGameMenu", &C::m_BoolFields, kDisableInGameMenuBit)
        .Category("Customize")
        .Description("Select this flag to disable opening In Game Menu in this location.");
    return true;
}

bool CProject_Zoom::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CProject_Zoom> fields(type);
    fields.Field("Use Own Res Group", &CProject_Zoom::m_UseOwnResGroup);
    return true;
}

bool CProject_TypedHUD::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CProject_TypedHUD;
    FieldTable<C> fields(type);
    fields.Category("Binding");
    fields.Field("Hierarchy Binder", &C::hierarchyBinder);
    fields.Field("Location Types", &C::m_LocationTypes);
    return true;
}

bool CProject_Dialogs::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CProject_Dialogs> fields(type);
    fields.Field("Content Type", &CProject_Dialogs::m_ContentType);
    return true;
}

bool CProject_StructureHierarchy::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CProject_StructureHierarchy> fields(type);
    fields.Field("Current Hierarchy Binder", &CProject_StructureHierarchy::m_CurrentHierarchyBinder);
    return true;
}

void CProject_TypedHUD::OnLoad() {
    CProject_Hierarchy::OnLoad();
    if (std::shared_ptr<CProject> project = GetScene())
        project->RegisterTypedHUD(rtti_pointer_cast<CProject_TypedHUD>(GetSelf()));
}

void CProject_TypedHUD::Uninitialize() {
    if (std::shared_ptr<CProject> project = GetScene()) project->UnregisterTypedHUD(this);
    CProject_Hierarchy::Uninitialize();
}

}  // namespace zk
