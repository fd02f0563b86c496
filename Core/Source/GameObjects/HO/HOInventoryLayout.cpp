// The hidden-object inventory on screen: the open and close animation that
// its open behaviours show, the stretch of its labels area between the two
// snap objects after a window change, label hover, the zoom hooks and the
// getters of its scenarios, particles and sizes.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/HO/HOEffects.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/Inventory/InvOpenBehavior.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/Action.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Widgets/Widget.h"

#include <algorithm>
#include <cmath>

namespace zk {

namespace {

bool IsHOInGameMenuShown(const CHierarchyObject& object) {
    std::shared_ptr<CProject> project = FindOwningProject(object);
    return project && project->IsInGameMenuActive();
}

}  // namespace

bool CHOInventory::IsHierarchyFastForwarding() {
    CHierarchy* hierarchy = GetHierarchyRaw();
    return hierarchy && hierarchy->IsFastForwarding();
}

void CHOInventory::Open() {
    if (IsHierarchyFastForwarding() || m_OpenProgress >= 1.0f) {
        m_Opening = false;
        return;
    }
    if (IsHOInGameMenuShown(*this)) return;
    if (!m_Opening || m_OpenRate <= 0.0f) {
        m_OpenRate = m_OpenSpeed;
        m_Opening = true;
    }
}

void CHOInventory::Close() {
    if (IsHierarchyFastForwarding() || m_OpenProgress <= 0.0f) {
        m_Opening = false;
        return;
    }
    if (IsHOInGameMenuShown(*this)) return;
    if (!m_Opening || m_OpenRate >= 0.0f) {
        m_OpenRate = -m_OpenSpeed;
        m_Opening = true;
    }
}

void CHOInventory::UpdateOpenAnimation(float timeStep) {
    if (!m_Opening) return;
    m_OpenProgress += m_OpenRate * timeStep;
    if ((m_OpenRate > 0.0f && m_OpenProgress >= 1.0f) || (m_OpenRate < 0.0f && m_OpenProgress <= 0.0f))
        m_Opening = false;
    m_OpenProgress = std::clamp(m_OpenProgress, 0.0f, 1.0f);
    ApplyOpenProgress(m_OpenProgress);
}

void CHOInventory::ApplyOpenProgress(float progress) {
    std::shared_ptr<CWidget> self = rtti_pointer_cast<CWidget>(GetSelf());
    for (const std::shared_ptr<CInvOpenBehavior>& behaviour : m_OpenBehaviours) behaviour->Apply(progress, self);
}

void CHOInventory::OnWindowChanged(const vec2i&) {
    if (std::shared_ptr<CProject> project = FindOwningProject(*this))
        project->TryConnectUniqueTriggerTo("OnWindowChanged", GetSelf(), "RefreshResizing");
}

void CHOInventory::RefreshResizing() {
    if (std::shared_ptr<CProject> project = FindOwningProject(*this))
        project->DisconnectTrigger("OnWindowChanged", GetSelf(), "RefreshResizing");
    std::shared_ptr<CHierarchyObject2D> area = m_LabelsArea.lock();
    if (!area) area = rtti_pointer_cast<CHierarchyObject2D>(GetSelf());
    std::shared_ptr<CHierarchyObject2D> left = m_SnapToObjectLeft.lock();
    std::shared_ptr<CHierarchyObject2D> right = m_SnapToObjectRight.lock();
    CHierarchyObject2D* parent = area ? area->GetParent2D() : nullptr;
    if (left && right && parent) {
        const vec2 leftAt = parent->GlobalToLocal(left->GetPositionAbsolute(), false);
        const vec2 rightAt = parent->GlobalToLocal(right->GetPositionAbsolute(), false);
        const float width = std::fabs(std::trunc(rightAt.x - leftAt.x));
        if (width != area->GetWidth()) {
            area->SetWidth(width);
            area->SetPosition(vec2{leftAt.x + area->GetPivot().x, area->GetPosition().y});
        }
    }
    if (m_CurrentInstance.lock()) ActualizeLabels(nullptr);
}

void CHOInventory::OnHoItemLabelMouseEnter(const SEventCallInfo& info) {
    if (!m_Effects) return;
    // The hovered label holds the highlight until the pointer leaves it.
    m_Effects->m_HighlightTime = 0.0f;
    m_Effects->HighlightLabel(rtti_pointer_cast<CWidget>(info.sender));
}

void CHOInventory::OnHoItemLabelMouseLeave(const SEventCallInfo&) {
    if (m_Effects) m_Effects->TakeDefaultHighlight();
}

void CHOInventory::OnZoomShowed() {
    CLogicObject::OnZoomShowed();
    RefreshForZoom();
}

void CHOInventory::OnZoomClosed() {
    CLogicObject::OnZoomClosed();
    RefreshForZoom();
}

void CHOInventory::RefreshForZoom() {
    std::shared_ptr<CHOInstance> instance = m_CurrentInstance.lock();
    if (!instance || !IsActive() || instance->IsFinished(false)) return;
    // A mini game's pending effects have nothing to wait for once its zoom
    // changes; the labels of a full-screen game show the items now reachable.
    if (!m_MiniInventory) ActualizeLabels(nullptr);
}

float CHOInventory::GetLabelsAreaWidth() {
    std::shared_ptr<CHierarchyObject2D> area = m_LabelsArea.lock();
    return area ? area->GetWidth() : GetWidth();
}

float CHOInventory::GetLabelsAreaHeight() {
    std::shared_ptr<CHierarchyObject2D> area = m_LabelsArea.lock();
    return area ? area->GetHeight() : GetHeight();
}

std::shared_ptr<CPanel> CHOInventory::GetImageHintLabelBackground() const { return m_ImageHintLabelBackground.lock(); }

std::shared_ptr<CScenario> CHOInventory::GetCompleteSuperFrogItemScenario() const {
    return m_CompleteSuperFrogItemScenario.lock();
}

std::shared_ptr<CParticleEffect2D> CHOInventory::GetSuperFrogFlightParticle() const { return m_ParticleEffect.lock(); }

std::shared_ptr<CActionVec2> CHOInventory::FindPositionKey(const std::shared_ptr<CScenario>& scenario, bool first) {
    if (!scenario || scenario->GetTrackCount() < 1) return nullptr;
    std::shared_ptr<CTrack> track = scenario->GetTrack(0);
    if (!track) return nullptr;
    // The key actions of the track, from the first or from the last.
    const int32_t count = track->GetActionCount();
    for (int32_t step = 0; step < count; ++step)
        if (std::shared_ptr<CActionVec2> action =
                rtti_pointer_cast<CActionVec2>(track->GetAction(first ? step : count - 1 - step)))
            return action;
    return nullptr;
}

}  // namespace zk
