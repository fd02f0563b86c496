// CSpringJoint2D: the class definition, the end vector and the load.

#include "Core/Source/Physics/SpringJoint2D.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Physics/PhysicsObject2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Include/RTTI/ClassRegistration.h"

#include <cmath>

namespace zk {

ZK_RTTI_IMPLEMENT(CSpringJoint2D, CHierarchyObject2D, 0)

namespace {

const char kSpringJointInitializedField[] = "initialized";

float SpringLength(const vec2& from, const vec2& to) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    return static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

}  // namespace

bool CSpringJoint2D::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CSpringJoint2D;
    FieldTable<C> fields(type);
    fields.Field("k", &C::m_K).Description("Spring constant");
    fields.Field("b", &C::m_B).Description("Spring dumping factor");
    fields.Field("x0", &C::m_X0).Description("Spring resting length");
    fields.Field("Init rest from position", &C::m_InitRestFromPosition)
        .Description("Tells to init spring rest distance from initial positions");
    fields.Field("Node A", &C::m_NodeA).Description("Object at the one end of the spring");
    fields.Field("Node B", &C::m_NodeB).Description("Object at the secont end of the spring");
    fields.Field(kSpringJointInitializedField, &C::m_Initialized, kFieldFlag1);
    return true;
}

void CSpringJoint2D::SetNodes(const std::shared_ptr<CHierarchyObject2D>& nodeA,
                              const std::shared_ptr<CHierarchyObject2D>& nodeB) {
    m_NodeA = nodeA;
    m_NodeB = nodeB;
}

void CSpringJoint2D::SetSpring(float k, float b, float restLength) {
    m_K = k;
    m_B = b;
    m_X0 = restLength;
}

vec2 CSpringJoint2D::EndPosition(const std::shared_ptr<CHierarchyObject2D>& node) {
    return node ? node->GetPositionAbsolute() : GetPositionAbsolute();
}

vec2 CSpringJoint2D::GetEndVector() {
    const vec2 a = EndPosition(m_NodeA.lock());
    const vec2 b = EndPosition(m_NodeB.lock());
    return vec2{b.x - a.x, b.y - a.y};
}

void CSpringJoint2D::InitRestLength() {
    if (!m_InitRestFromPosition) return;
    std::shared_ptr<CHierarchyObject2D> nodeA = m_NodeA.lock();
    std::shared_ptr<CHierarchyObject2D> nodeB = m_NodeB.lock();
    if (nodeA && nodeB)
        m_X0 = SpringLength(nodeA->GetPositionAbsolute(), nodeB->GetPositionAbsolute());
    else if (nodeA || nodeB)
        m_X0 = SpringLength(GetPositionAbsolute(), (nodeA ? nodeA : nodeB)->GetPositionAbsolute());
}

void CSpringJoint2D::OnLoad() {
    CHierarchyObject2D::OnLoad();
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    if ((!hierarchy || !hierarchy->IsToolHierarchy()) && !m_Initialized) {
        InitRestLength();
        // Through the property, so the change is reported and saved with
        // the joint: later loads keep this rest length.
        if (std::shared_ptr<IProperty> initialized = FindProperty(kSpringJointInitializedField, ""))
            initialized->SetBool(true);
    }
    std::shared_ptr<CSpringJoint2D> self = rtti_pointer_cast<CSpringJoint2D>(GetSelf());
    for (const reference_ptr<CHierarchyObject2D>* end : {&m_NodeA, &m_NodeB})
        if (std::shared_ptr<CPhysicsObject2D> physics = rtti_pointer_cast<CPhysicsObject2D>(end->lock()))
            physics->AddJoint(self);
}

}  // namespace zk
