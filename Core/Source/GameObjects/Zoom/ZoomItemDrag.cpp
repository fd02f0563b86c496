// The drag record of an item over a zoom widget: the item classes that
// count, the update filter and the pressure feedback cloned from the
// project's tap settings.

#include "Core/Source/GameObjects/Zoom/ZoomItemDrag.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyClone.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectTapSettings.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Widgets/Widget.h"

#include <cmath>
#include <utility>
#include <vector>

namespace zk {

namespace {

constexpr float kCentimetresPerInch = 2.54f;
constexpr float kMoveThresholdCm = 0.4f;
constexpr float kDefaultDpi = 96.0f;

// The item classes live in the inventory and item wings, above the zoom
// widgets: they are known here by their registered names, in the order
// they are tested.
constexpr const char* kItemClassNames[] = {"CInventorySlot", "CItemBox", "CItemObject", "CItemV2Widget"};
constexpr const char* kItemV2WidgetClassName = "CItemV2Widget";

bool IsOfRegisteredClass(const CWidget& object, const char* className) {
    ClassTypeInfoPtr type = CRTTISystem::FindType(className, false);
    return type && object.IsKindOf(type.get());
}

}  // namespace

float CZoomItemDrag::GetMoveThreshold() {
    IMorl* root = GetEngineRoot();
    const float dpi = root ? root->GetDeviceDPI() : kDefaultDpi;
    return dpi / kCentimetresPerInch * kMoveThresholdCm;
}

bool CZoomItemDrag::IsItemClass(const CWidget& dragged) {
    for (const char* name : kItemClassNames)
        if (IsOfRegisteredClass(dragged, name)) return true;
    return false;
}

bool CZoomItemDrag::IsItemV2Widget(const CWidget& dragged) {
    return IsOfRegisteredClass(dragged, kItemV2WidgetClassName);
}

std::shared_ptr<CProject_TapSettings> CZoomItemDrag::FindTapSettings(const CWidget& owner) {
    std::shared_ptr<CProject> project = FindOwningProject(owner);
    return project ? project->GetTapSettings() : nullptr;
}

void CZoomItemDrag::Begin(const vec2& position) {
    m_ItemOver = true;
    m_LastPosition = position;
}

void CZoomItemDrag::End() {
    if (m_ItemOver) DestroyFeedback();
    m_ItemOver = false;
}

bool CZoomItemDrag::PassesFilter(const vec2& position, float force) const {
    if (!m_ItemOver) return false;
    const float distance = std::hypot(position.x - m_LastPosition.x, position.y - m_LastPosition.y);
    return distance > GetMoveThreshold() || force != m_LastForce;
}

void CZoomItemDrag::Store(const vec2& position, float force) {
    m_LastPosition = position;
    m_LastForce = force;
}

void CZoomItemDrag::PrepareFeedback(CWidget& owner, const vec2& position) {
    // A clone left from an earlier drag goes first: the widget holds one.
    DestroyFeedback();
    std::shared_ptr<CProject_TapSettings> settings = FindTapSettings(owner);
    std::shared_ptr<CWidget> source = settings ? settings->Get3DTouchScenario() : nullptr;
    if (!source) return;
    m_FeedbackObject = CloneObject<CHierarchyObject>(source, owner.GetObjectSelf());
    if (!m_FeedbackObject) return;
    std::vector<std::shared_ptr<CScenario>> scenarios;
    m_FeedbackObject->CollectDescendants(scenarios);
    if (!scenarios.empty()) m_FeedbackScenario = scenarios.front();
    if (!m_FeedbackScenario) return;
    m_FeedbackScenario->ComputeDuration();
    m_FeedbackScenario->SetTimeIndicator(0.0f);
    m_FeedbackScenario->ApplyTimeToTracks(0.0f);
    if (CHierarchyObject2D* moved = m_FeedbackObject->GetObject2DLink()) moved->SetPositionAbsolute(position);
    m_FeedbackStarted = false;
}

bool CZoomItemDrag::ApplyPressure(CWidget& owner) {
    std::shared_ptr<CProject_TapSettings> settings = FindTapSettings(owner);
    const bool invoke = settings && m_LastForce >= settings->m_PressureInvokeForce;
    const bool starts = settings && m_LastForce >= settings->m_PressureStartForce;
    if (m_FeedbackScenario && (starts || m_FeedbackStarted)) {
        m_FeedbackStarted = true;
        const float time = m_LastForce * m_FeedbackScenario->GetDuration();
        m_FeedbackScenario->SetTimeIndicator(time);
        m_FeedbackScenario->ApplyTimeToTracks(time);
        if (CHierarchyObject2D* moved = m_FeedbackObject ? m_FeedbackObject->GetObject2DLink() : nullptr)
            moved->SetPositionAbsolute(m_LastPosition);
    }
    return invoke;
}

void CZoomItemDrag::DestroyFeedback() {
    std::shared_ptr<CHierarchyObject> feedback = std::move(m_FeedbackObject);
    m_FeedbackScenario.reset();
    std::shared_ptr<CHierarchy> hierarchy = feedback ? feedback->GetOwnerHierarchy() : nullptr;
    if (hierarchy) hierarchy->DestroyObject(feedback->GetObjectSelf());
}

}  // namespace zk
