#include "Core/Source/GameObjects/PointClick/GraphNode.h"

#include "Core/Source/GameObjects/PointClick/GraphCharacter.h"
#include "Core/Source/GameObjects/PointClick/GraphDebugLines.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

namespace {

CFieldRef g_graphNodeActiveField;

}  // namespace

ZK_RTTI_IMPLEMENT(CGraphNode, CWidget, 0)

bool CGraphNode::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CGraphNode;
    FieldTable<C> fields(type);
    if (CClassField* active = fields.Field("Active", &C::m_Active).Description("").Get())
        g_graphNodeActiveField.Assign(active->GetSelf());
    fields.Field("Character Scale", &C::m_CharacterScale).Description("");
    for (const char* event : {"OnEnter", "OnLeave"}) {
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider).Description("");
        DeclareTrigger<void (*)()>(type, event);
    }
    return true;
}

CGraphNode::~CGraphNode() = default;

std::shared_ptr<CClassField> CGraphNode::GetActiveField() { return g_graphNodeActiveField.Get(); }

void CGraphNode::Update(float timeStep) {
    CWidget::Update(timeStep);
    DrawDebug();
}

void CGraphNode::DrawDebug() {
    GraphDebugLines lines;
    if (!lines) return;
    const vec2& at = GetPositionAbsolute();
    const vec2 centre{static_cast<float>(static_cast<int32_t>(at.x + 0.5f)),
                      static_cast<float>(static_cast<int32_t>(at.y + 0.5f))};
    const color lineColor = IsNoInput() ? GraphDebugColor(246, 101, 171, m_Active) : GraphDebugColor(251, 185, 23, m_Active);
    const vec2 right{centre.x + 10.0f, centre.y}, below{centre.x, centre.y + 10.0f};
    const vec2 left{centre.x - 10.0f, centre.y}, above{centre.x, centre.y - 10.0f};
    lines.Line(right, below, lineColor);
    lines.Line(below, left, lineColor);
    lines.Line(left, above, lineColor);
    lines.Line(above, right, lineColor);
}

void CGraphNode::MouseClick(int32_t kind, const vec2& position) {
    CWidget::MouseClick(kind, position);
    if (std::shared_ptr<CGraphCharacter> character = CGraphCharacter::GetInstance())
        character->MoveToNode(rtti_pointer_cast<CGraphNode>(GetSelf()));
}

void CGraphNode::FireOnEnter() {
    FireTrigger("OnEnter");
    FireActions("OnEnter");
}

void CGraphNode::FireOnLeave() {
    FireTrigger("OnLeave");
    FireActions("OnLeave");
}

}  // namespace zk
