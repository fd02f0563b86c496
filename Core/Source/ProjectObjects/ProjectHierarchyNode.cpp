// Classes: CProject_Group, CProject_Chapter, CProject_Hierarchy

#include "Core/Source/ProjectObjects/ProjectHierarchyNode.h"

#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CProject_Group, CHierarchyObject, kClassProject)
ZK_RTTI_IMPLEMENT(CProject_Chapter, CProject_Group, kClassProject)
ZK_RTTI_IMPLEMENT(CProject_Hierarchy, CHierarchyObject, kClassProject)

bool CProject_Chapter::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CProject_Chapter> fields(type);
    fields.Field("XboxLive Section Id", &CProject_Chapter::m_XboxLiveSectionId).Category("Reporting").Description("");
    return true;
}

bool CProject_Hierarchy::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CProject_Hierarchy;
    FieldTable<C> fields(type);
    fields.Field("Filename", &C::m_FileName).FileFilter("MORL map (*.morlmap)").Description("Hierarchy filename.");
    fields.Field("Target", &C::m_Target).Description("Unused.");
    fields.Field("Custom ZoomScene", &C::m_CustomZoomScene)
        .Description("Select a ZoomScene object to use as a custom Zoom template.");
    fields.Field("Cheat", &C::m_Cheat)
        .Description("Provide an optional Cheat to forcefully switch to this location during the game.");
    fields.Field("Force No Back", &C::m_ForceNoBack)
        .Description("Select this flag if the player can switch back to this location using the BackSwitcher.");
    fields.Field("Is Main Menu", &C::m_IsMainMenu)
        .Description(
            "Select this flag if this location should be identified as the Main Menu. Only one Main Menu "
            "location in the project is currently supported.");
    fields.Field("No Res Group", &C::m_NoResGroup)
        .Description(
            "Select this flag to skip resurce generation for this location. This is recommended for copies "
            "of locations, e.g. HO Scenes or Minigames in Extras.");
    fields.Field("Back: Switch To Main Menu", &C::m_BackSwitchToMainMenu)
        .Category("Hardware Buttons")
        .Description("Select this flag if the player can switch to main menu by pressing device back button");
    fields.Field("Back: Exit Game", &C::m_BackExitGame)
        .Category("Hardware Buttons")
        .Description("Select this flag if the player can exit game by pressing device back button");
    return true;
}

void CProject_Hierarchy::OnEnter(const std::shared_ptr<CProject_GameContent>&) {}

bool CProject_Hierarchy::HandleBackButton(bool) { return false; }

std::shared_ptr<CProject> CProject_Hierarchy::GetScene() {
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    if (!hierarchy || !hierarchy->HasRoot()) return {};
    CHierarchyObject* root = CHierarchyObject::From(hierarchy->GetRoot());
    if (!root || root->GetClassName() != "CProject") return {};
    return rtti_pointer_cast<CProject>(root->GetSelf());
}

EProjectSceneKind GetSceneKindOfNode(CProject_Hierarchy* node) {
    if (!node) return EProjectSceneKind::Unspecified;
    auto is = [node](const ClassTypeInfoPtr& type) { return type && node->IsKindOf(type.get()); };
    if (is(CProject_Location::GetStaticTypeInfo())) return EProjectSceneKind::Location;
    if (is(CProject_HOGame::GetStaticTypeInfo())) return EProjectSceneKind::HO;
    // The working-thread cut-scene and the strategy guide are cut-scenes too.
    if (is(CProject_CutScene::GetStaticTypeInfo())) return EProjectSceneKind::Cutscene;
    if (is(CProject_MiniGame::GetStaticTypeInfo())) return EProjectSceneKind::Minigame;
    if (is(CProject_Diary::GetStaticTypeInfo())) return EProjectSceneKind::Diary;
    if (is(CProject_Zoom::GetStaticTypeInfo())) return EProjectSceneKind::Zoom;
    if (node->IsMainMenu()) return EProjectSceneKind::Mainmenu;
    if (is(CProject_Dialogs::GetStaticTypeInfo())) return EProjectSceneKind::Dialog;
    return EProjectSceneKind::Unspecified;
}

}  // namespace zk
