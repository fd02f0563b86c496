// CDiaryMapObjective: the declaration, the stored single link and the
// judgement made when the parent turns visible.

#include "Core/Source/GameObjects/Diary/DiaryMapObjective.h"

#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectHierarchyNode.h"
#include "Core/Source/ProjectObjects/ProjectSettings.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CDiaryMapObjective, CPanel, 0)

namespace {

// "Hierarchies", for the stored "Hierarchy" FindLegacyField maps onto it.
CFieldRef g_MarkerHierarchiesField;

constexpr const char* kMarkerLegacyField = "Hierarchy";

// Without a player every marker may show; otherwise the difficulty decides.
bool MarkersAllowed() {
    std::shared_ptr<IProfile> profile = FindActiveProfile();
    return !profile || profile->GetDifficultyParameters().ShowAvailableActions;
}

// The map the project keeps loaded for the node; empty while it is not.
std::shared_ptr<CHierarchy> LoadedMapOf(CProject_Hierarchy& node) {
    std::shared_ptr<CProject> project = FindOwningProject(node);
    if (!project) project = HierarchyObjectAs<CProject>(node.FindAncestor(CProject::GetStaticTypeInfo()));
    return project ? project->GetHierarchyForNode(&node) : nullptr;
}

}  // namespace

bool CDiaryMapObjective::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CDiaryMapObjective;
    FieldTable<C> fields(type);
    if (CClassField* field = fields.Field("Hierarchies", &C::m_Hierarchies)
                                 .Description("A reference to Hierarchies, about which the information is provided.")
                                 .Get())
        g_MarkerHierarchiesField.Assign(field->GetSelf());
    return true;
}

CDiaryMapObjective::~CDiaryMapObjective() = default;

std::shared_ptr<CClassField> CDiaryMapObjective::GetHierarchiesField() { return g_MarkerHierarchiesField.Get(); }

std::shared_ptr<CClassField> CDiaryMapObjective::FindLegacyField(const std::string& name, const std::string& group,
                                                                 bool& wholeValue) {
    if (!group.empty() || name != kMarkerLegacyField) return nullptr;
    wholeValue = false;
    return g_MarkerHierarchiesField.Get();
}

void CDiaryMapObjective::Update(float timeStep) {
    CPanel::Update(timeStep);
    // The tools see the marker as placed; no profile is asked there.
    if (IsEditorMode()) return;
    if (!MarkersAllowed()) {
        if (IsVisible()) SetVisible(false);
        return;
    }
    CHierarchyObject* parent = GetParentRaw();
    const bool visible = parent && parent->IsVisible();
    if (visible && !m_ParentWasVisible) Refresh();
    m_ParentWasVisible = visible;
}

void CDiaryMapObjective::Refresh() {
    std::shared_ptr<CHintSystem> hints = CHintSystem::GetInstance();
    bool available = false;
    for (const reference_ptr<CProject_Hierarchy>& link : m_Hierarchies) {
        std::shared_ptr<CProject_Hierarchy> node = link.lock();
        if (!node || !hints) continue;
        std::shared_ptr<CHierarchy> map = LoadedMapOf(*node);
        std::shared_ptr<CHierarchyObject> root =
            map ? HierarchyObjectAs<CHierarchyObject>(map->GetExistingRoot()) : nullptr;
        if (root && hints->HasHintIn(root)) {
            available = true;
            break;
        }
    }
    SetVisible(available);
}

}  // namespace zk
