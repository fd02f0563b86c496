// CLocationGroupResolvedIndicator: the declaration, the groups built at load
// and the once-a-second evaluation with its edge-triggered events; and the
// look-up of a location node's loaded hierarchy that the current-location
// notifier shares.

#include "Core/Source/GameObjects/Map/LocationGroupResolvedIndicator.h"

#include "Core/Source/GameObjects/HierarchyPointer.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectHierarchyNode.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

#include <string>
#include <utility>

namespace zk {

ZK_RTTI_IMPLEMENT(CLocationGroupResolvedIndicator, CPanel, 0)

namespace {

const char* const kIndicateField = "indicate";
const std::string kOnNoActionsFoundEvent = "OnNoActionsFound";
const std::string kOnActionsFoundEvent = "OnActionsFound";

// The project a node belongs to: the project of its hierarchy, else the
// project object above it in the project tree.
std::shared_ptr<CProject> ProjectOfNode(CProject_Hierarchy& node) {
    if (std::shared_ptr<CProject> project = FindOwningProject(node)) return project;
    return HierarchyObjectAs<CProject>(node.FindAncestor(CProject::GetStaticTypeInfo()));
}

}  // namespace

std::shared_ptr<CHierarchy> LoadedHierarchyOfNode(const std::shared_ptr<CProject_Hierarchy>& node) {
    if (!node) return nullptr;
    std::shared_ptr<CProject> project = ProjectOfNode(*node);
    return project ? project->GetHierarchyForNode(node.get()) : nullptr;
}

bool CLocationGroupResolvedIndicator::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CLocationGroupResolvedIndicator;
    FieldTable<C> fields(type);
    fields.Field(kIndicateField, &C::m_Indicate, kFieldFlag1);
    for (const std::string* event : {&kOnNoActionsFoundEvent, &kOnActionsFoundEvent})
        fields.Plain("Events", event->c_str(), kFieldDropDown)
            .Category("Events")
            .DropDown(&ActionClassDropDownProvider);
    return true;
}

void CLocationGroupResolvedIndicator::OnLoad() {
    CPanel::OnLoad();
    m_Groups.clear();
    for (CHierarchyObject* child : GetChildren()) {
        Group& group = m_Groups.emplace_back();
        for (CHierarchyObject* member : child->GetChildren()) {
            std::shared_ptr<CHierarchyPointer> pointer = rtti_pointer_cast<CHierarchyPointer>(member->GetSelf());
            if (std::shared_ptr<CProject_Hierarchy> node = pointer ? pointer->GetTarget() : nullptr)
                group.push_back(std::move(node));
        }
    }
}

void CLocationGroupResolvedIndicator::Uninitialize() {
    CPanel::Uninitialize();
    m_Groups.clear();
}

void CLocationGroupResolvedIndicator::Update(float timeStep) {
    CPanel::Update(timeStep);
    if (!GetProject()) return;
    m_Countdown -= timeStep;
    if (m_Countdown >= 0.0f) return;
    m_Countdown = kEvaluationInterval;
    Evaluate();
}

void CLocationGroupResolvedIndicator::Evaluate() {
    const Group* current = FindCurrentGroup();
    const bool found = current && GroupHasHint(*current);
    // Edge-triggered: the event runs only when the answer is the one
    // awaited, and then the other answer is awaited.
    if (found != m_Indicate) return;
    m_Indicate = !found;
    FireActions(found ? kOnActionsFoundEvent : kOnNoActionsFoundEvent);
}

const CLocationGroupResolvedIndicator::Group* CLocationGroupResolvedIndicator::FindCurrentGroup() const {
    const CHierarchy* own = GetHierarchyRaw();
    if (!own) return nullptr;
    for (const Group& group : m_Groups)
        for (const std::shared_ptr<CProject_Hierarchy>& node : group)
            if (LoadedHierarchyOfNode(node).get() == own) return &group;
    return nullptr;
}

bool CLocationGroupResolvedIndicator::GroupHasHint(const Group& group) {
    std::shared_ptr<CHintSystem> hints = CHintSystem::GetInstance();
    if (!hints) return false;
    for (const std::shared_ptr<CProject_Hierarchy>& node : group) {
        std::shared_ptr<CHierarchy> loaded = LoadedHierarchyOfNode(node);
        std::shared_ptr<CHierarchyObject> root =
            loaded ? HierarchyObjectAs<CHierarchyObject>(loaded->GetExistingRoot()) : nullptr;
        if (root && hints->HasHintIn(root)) return true;
    }
    return false;
}

}  // namespace zk
