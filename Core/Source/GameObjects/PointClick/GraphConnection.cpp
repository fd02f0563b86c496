#include "Core/Source/GameObjects/PointClick/GraphConnection.h"

#include "Core/Source/GameObjects/PointClick/Graph.h"
#include "Core/Source/GameObjects/PointClick/GraphDebugLines.h"
#include "Core/Source/GameObjects/PointClick/GraphNode.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

#include <cmath>

namespace zk {

namespace {

CFieldRef g_graphConnectionActiveField;

vec2 Difference(const vec2& a, const vec2& b) { return vec2{a.x - b.x, a.y - b.y}; }

vec2 Between(const vec2& from, const vec2& to, float share) {
    return vec2{from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
}

}  // namespace

ZK_RTTI_IMPLEMENT(CGraphConnection, CHierarchyObject, 0)

bool CGraphConnection::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CGraphConnection;
    FieldTable<C> fields(type);
    fields.Field("Start Node", &C::m_StartNode).Description("");
    fields.Field("End Node", &C::m_EndNode).Description("");
    if (CClassField* active = fields.Field("Active", &C::m_Active).Description("").Get())
        g_graphConnectionActiveField.Assign(active->GetSelf());
    fields.Field("Bidirectional", &C::m_Bidirectional).Description("");
    fields.Field("Custom Distance", &C::m_CustomDistance).Description("");
    fields.Field("Animation", &C::m_Animation, kFieldNamedValues).Description("");
    fields.Field("Custom Animation", &C::m_CustomAnimation).Description("");
    return true;
}

CGraphConnection::~CGraphConnection() = default;

std::shared_ptr<CClassField> CGraphConnection::GetActiveField() { return g_graphConnectionActiveField.Get(); }

std::shared_ptr<CGraphNode> CGraphConnection::GetStartNode() const { return m_StartNode.lock(); }

std::shared_ptr<CGraphNode> CGraphConnection::GetEndNode() const { return m_EndNode.lock(); }

uint32_t CGraphConnection::GetDistance() const {
    if (m_CustomDistance != 0) return m_CustomDistance;
    std::shared_ptr<CGraphNode> start = GetStartNode();
    std::shared_ptr<CGraphNode> end = GetEndNode();
    if (!start || !end) return kUnusableDistance;
    const vec2 offset = start->GlobalToLocal(end->GetPositionAbsolute(), false);
    const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    const float startScale = start->GetCharacterScale();
    const float average = (end->GetCharacterScale() - startScale) * 0.5f + startScale;
    // A scale of 0 or less (or not a number) has no meaningful length, and
    // converting the quotient to unsigned would be undefined.
    if (!(average > 0.0f)) return kUnusableDistance;
    const float distance = (length + 0.5f) / average;
    if (!(distance >= 0.0f)) return kUnusableDistance;
    if (distance >= 4294967296.0f) return kUnusableDistance;
    return static_cast<uint32_t>(distance);
}

uint32_t CGraphConnection::GetForwardAnimation() const {
    if (m_Animation != EGraphCharacterAnimation::kAuto) return m_Animation;
    std::shared_ptr<CGraphNode> start = GetStartNode();
    std::shared_ptr<CGraphNode> end = GetEndNode();
    if (!start || !end) return EGraphCharacterAnimation::kNone;
    const vec2 d = Difference(end->GetPositionAbsolute(), start->GetPositionAbsolute());
    if (std::fabs(d.x) > std::fabs(d.y))
        return d.x >= 0.0f ? EGraphCharacterAnimation::kRight : EGraphCharacterAnimation::kLeft;
    return d.y >= 0.0f ? EGraphCharacterAnimation::kBackward : EGraphCharacterAnimation::kForward;
}

uint32_t CGraphConnection::GetBackwardAnimation() const {
    if (m_Animation != EGraphCharacterAnimation::kAuto) return EGraphCharacterAnimation::Opposite(m_Animation);
    std::shared_ptr<CGraphNode> start = GetStartNode();
    std::shared_ptr<CGraphNode> end = GetEndNode();
    if (!start || !end) return EGraphCharacterAnimation::kNone;
    const vec2 d = Difference(end->GetPositionAbsolute(), start->GetPositionAbsolute());
    if (std::fabs(d.x) > std::fabs(d.y))
        return d.x >= 0.0f ? EGraphCharacterAnimation::kLeft : EGraphCharacterAnimation::kRight;
    return d.y >= 0.0f ? EGraphCharacterAnimation::kForward : EGraphCharacterAnimation::kBackward;
}

void CGraphConnection::RegisterWithGraph() {
    for (CHierarchyObject* up = GetParentRaw(); up; up = up->GetParentRaw()) {
        if (!up->IsKindOf(CGraph::GetStaticTypeInfo().get())) continue;
        static_cast<CGraph*>(up)->RefreshConnection(rtti_pointer_cast<CGraphConnection>(GetSelf()));
        return;
    }
}

void CGraphConnection::OnCreate(bool loading) {
    CHierarchyObject::OnCreate(loading);
    if (!loading) RegisterWithGraph();
}

void CGraphConnection::Update(float timeStep) {
    CHierarchyObject::Update(timeStep);
    DrawDebug();
}

void CGraphConnection::DrawDebug() {
    GraphDebugLines lines;
    if (!lines) return;
    std::shared_ptr<CGraphNode> start = GetStartNode();
    std::shared_ptr<CGraphNode> end = GetEndNode();
    if (!start || !end) return;
    const vec2 from = start->GetPositionAbsolute();
    const vec2 to = end->GetPositionAbsolute();
    const vec2 quarter = Between(from, to, 0.25f);
    const vec2 threeQuarters = Between(from, to, 0.75f);
    lines.Line(from, quarter, GraphDebugColor(76, 196, 23, start->IsActive()));
    lines.Line(quarter, threeQuarters, GraphDebugColor(21, 137, 255, m_Active));
    lines.Line(threeQuarters, to,
               m_Bidirectional ? GraphDebugColor(76, 196, 23, end->IsActive())
                               : GraphDebugColor(246, 34, 23, end->IsActive()));
}

}  // namespace zk
