// CObjectiveTutorialObject: the declaration, the first activation's choice
// of target and copy of the target actions, and the arrow.

#include "Core/Source/GameObjects/Tutorials/ObjectiveTutorialObject.h"

#include "Core/Source/GameObjects/Diary/DiaryObjective.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerator.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Widgets/Label.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <string>
#include <vector>

namespace zk {

ZK_RTTI_IMPLEMENT(CObjectiveTutorialObject, CTutorialObject, 0)

namespace {

constexpr const char* kOtFirstTargetActions = "OnClickTarget1";
constexpr const char* kOtSecondTargetActions = "OnClickTarget2";

bool OtStartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The handles of the children, taken before the list changes.
std::vector<HierarchyObjectPtr> OtChildren(const CHierarchyObject& parent) {
    std::vector<HierarchyObjectPtr> children;
    children.reserve(parent.GetChildren().size());
    for (CHierarchyObject* child : parent.GetChildren()) children.push_back(child->GetObjectSelf());
    return children;
}

}  // namespace

bool CObjectiveTutorialObject::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CObjectiveTutorialObject;
    FieldTable<C> fields(type);
    fields.Field("Generator", &C::m_Generator).Description("Diary Page generator used to generate objectives");
    fields.Field("Arrow", "Widget", &C::m_Arrow)
        .Description("Arrow used to point objective to click. <br /> Tutorial Arrow is not supported.");
    fields.Field("Arrow", "Offset", &C::m_ArrowOffset)
        .Description("Additional offset used when setting position of arrow");
    fields.Field("Arrow", "Auto Move", &C::m_ArrowAutoMove)
        .Description("Automatically move arrow to match objective position");
    fields.Field("Init", &C::m_Initialized, kFieldFlag1);
    fields.Field("Target", &C::m_Target, kFieldFlag1);
    return true;
}

CObjectiveTutorialObject::~CObjectiveTutorialObject() = default;

void CObjectiveTutorialObject::Update(float timeStep) {
    CTutorialObject::Update(timeStep);
    if (IsActive()) PlaceArrow();
}

void CObjectiveTutorialObject::ActivateTutorial() {
    if (!m_Initialized) {
        if (!ChooseTarget()) return;
        m_Initialized = true;
        CopyTargetActions();
    }
    PlaceArrow();
    CTutorialObject::ActivateTutorial();
}

bool CObjectiveTutorialObject::ChooseTarget() {
    std::shared_ptr<CDiaryPageGenerator> generator = m_Generator.lock();
    if (!generator) {
        LogError(__FILE__, __LINE__, "zk::CObjectiveTutorialObject::ActivateTutorial", 0,
                 "ObjectiveTutorialObject can not find DiaryPageGenerator");
        return false;
    }
    const std::vector<CDiaryPageGenerator::EntryPtr> entries = generator->GetEntries();
    m_Targets.clear();
    // A target from an earlier search counts only when this one finds it.
    m_Target.reset();
    for (const CDiaryPageGenerator::EntryPtr& entry : entries) {
        std::shared_ptr<CDiaryObjective> objective = entry ? entry->GetObjective() : nullptr;
        if (!objective || objective->GetState() != CDiaryObjective::kStateGiven) continue;
        if (std::shared_ptr<CLabel> title = entry->GetTitleLabel()) {
            m_Target = title->GetSelf();
            m_Targets.emplace_back(title->GetSelf());
        }
        if (generator->GetDescriptionAlsoSwitches())
            if (std::shared_ptr<CLabel> description = entry->GetDescriptionLabel()) {
                m_Targets.emplace_back(description->GetSelf());
            }
        break;
    }
    if (!m_Target.lock()) {
        LogError(__FILE__, __LINE__, "zk::CObjectiveTutorialObject::ActivateTutorial", 0,
                 "ObjectiveTutorialObject can not find Objective to target");
        return false;
    }
    return true;
}

void CObjectiveTutorialObject::CopyTargetActions() {
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    if (!hierarchy) return;
    HierarchyObjectPtr first = FindChild(kOtFirstTargetActions);
    HierarchyObjectPtr second = FindChild(kOtSecondTargetActions);
    if (first && second) {
        // Action containers: the second gets copies of the first's actions.
        for (const HierarchyObjectPtr& old : OtChildren(*CHierarchyObject::From(second))) hierarchy->DestroyObject(old);
        for (const HierarchyObjectPtr& action : OtChildren(*CHierarchyObject::From(first)))
            if (!hierarchy->CloneObject(action, second))
                LogWarning(__FILE__, __LINE__, "zk::CObjectiveTutorialObject::ActivateTutorial", 0,
                           "%s: action %s not copied", GetPath().c_str(),
                           CHierarchyObject::From(action)->GetName().c_str());
        return;
    }
    // Actions named by prefix under the tutorial itself.
    const std::string firstPrefix = std::string(kOtFirstTargetActions) + "_";
    const std::string secondPrefix = std::string(kOtSecondTargetActions) + "_";
    for (const HierarchyObjectPtr& child : OtChildren(*this))
        if (OtStartsWith(CHierarchyObject::From(child)->GetName(), secondPrefix)) hierarchy->DestroyObject(child);
    const HierarchyObjectPtr self = GetObjectSelf();
    for (const HierarchyObjectPtr& child : OtChildren(*this)) {
        const std::string name = CHierarchyObject::From(child)->GetName();
        if (!OtStartsWith(name, firstPrefix)) continue;
        HierarchyObjectPtr copy = hierarchy->CloneObjectThroughStream(child, self);
        if (CHierarchyObject* made = CHierarchyObject::From(copy)) {
            made->SetName(secondPrefix + name.substr(firstPrefix.size()));
        } else {
            LogWarning(__FILE__, __LINE__, "zk::CObjectiveTutorialObject::ActivateTutorial", 0,
                       "%s: action %s not copied", GetPath().c_str(), name.c_str());
        }
    }
}

void CObjectiveTutorialObject::PlaceArrow() {
    if (!m_ArrowAutoMove) return;
    std::shared_ptr<CWidget> arrow = m_Arrow.lock();
    std::shared_ptr<CWidget> target = m_Target.lock();
    if (!arrow || !target) return;
    const vec2& pivot = target->GetPivot();
    const vec2 local{m_ArrowOffset.x + target->GetWidth() - pivot.x,
                     m_ArrowOffset.y + target->GetHeight() * 0.5f - pivot.y};
    arrow->SetPositionAbsolute(target->GetPositionAbsolute() + target->LocalToGlobalVector(local));
}

}  // namespace zk
