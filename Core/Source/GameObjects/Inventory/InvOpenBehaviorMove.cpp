// CInvOpenBehaviorMove: the class definition, the move from "Start" to
// "End" (eased unless "Linear") and its inverse, which turns a pointer
// position back into a progress for dragging the bar by hand.
#include "Core/Source/GameObjects/Inventory/InvOpenBehaviorMove.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace zk {

ZK_RTTI_IMPLEMENT(CInvOpenBehaviorMove, CInvOpenBehavior, 0)

namespace {

// The shortest path the inverse divides by, so that Start = End gives 0.
constexpr float kShortestMovePath = 0.001f;

// Clamped to 0..1; a value that is not a number is taken as 0.
float ClampMoveProgress(float progress) { return progress > 0.0f ? std::min(progress, 1.0f) : 0.0f; }

}  // namespace

bool CInvOpenBehaviorMove::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CInvOpenBehaviorMove> fields(type);
    fields.Field("Time", &CInvOpenBehaviorMove::m_Time);
    fields.Field("Start", &CInvOpenBehaviorMove::m_Start);
    fields.Field("End", &CInvOpenBehaviorMove::m_End);
    fields.Field("Linear", &CInvOpenBehaviorMove::m_Linear);
    return true;
}

void CInvOpenBehaviorMove::Apply(float progress, const std::shared_ptr<CWidget>& bar) {
    if (!bar) return;
    const float p = ClampMoveProgress(progress);
    const float pi = std::numbers::pi_v<float>;
    const float eased = m_Linear ? p : (1.0f + std::sin(pi * p - pi / 2.0f)) / 2.0f;
    bar->SetPosition(vec2{m_Start.x + (m_End.x - m_Start.x) * eased, m_Start.y + (m_End.y - m_Start.y) * eased});
}

float CInvOpenBehaviorMove::GetProgressAt(const vec2& point, const std::shared_ptr<CWidget>& bar) {
    if (!bar) return 0.0f;
    const vec2 path{m_End.x - m_Start.x, m_End.y - m_Start.y};
    const float norm = std::sqrt(path.x * path.x + path.y * path.y);
    const float length = std::clamp(norm, kShortestMovePath, std::numeric_limits<float>::max());
    const vec2 direction = norm > 0.0f ? vec2{path.x / norm, path.y / norm} : path;
    vec2 local = point;
    if (CHierarchyObject* parent = bar->GetParentRaw())
        if (CHierarchyObject2D* parent2D = parent->GetObject2DLink()) local = parent2D->GlobalToLocal(point, false);
    const float along = direction.x * (local.x - m_Start.x) + direction.y * (local.y - m_Start.y);
    float t = ClampMoveProgress(along / length);
    if (!m_Linear) t = (std::asin(2.0f * t - 1.0f) + std::numbers::pi_v<float> / 2.0f) / std::numbers::pi_v<float>;
    return t;
}

}  // namespace zk
