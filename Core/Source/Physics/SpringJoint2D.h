#pragma once
// CSpringJoint2D: a damped spring between two 2D objects ("Node A" and
// "Node B"). It ties itself to the bodies of the physics objects at its
// ends at load, and on its first load takes its rest length from where the
// ends stand. An end that is missing is stood in for by the joint itself.

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class CSpringJoint2D : public CHierarchyObject2D {
    ZK_RTTI_CLASS(CSpringJoint2D)

public:
    CSpringJoint2D() noexcept = default;

    // The absolute position of Node B minus that of Node A.
    vec2 GetEndVector();
    std::shared_ptr<CHierarchyObject2D> GetNodeA() const { return m_NodeA.lock(); }
    std::shared_ptr<CHierarchyObject2D> GetNodeB() const { return m_NodeB.lock(); }
    // For joints made in code: plain setters, no property change.
    void SetNodes(const std::shared_ptr<CHierarchyObject2D>& nodeA, const std::shared_ptr<CHierarchyObject2D>& nodeB);
    void SetSpring(float k, float b, float restLength);

    float GetK() const { return m_K; }
    float GetB() const { return m_B; }
    float GetRestLength() const { return m_X0; }
    bool IsInitRestFromPosition() const { return m_InitRestFromPosition; }
    bool IsRestLengthInitialized() const { return m_Initialized; }

    // Sets the rest length once (outside tool hierarchies), then ties the
    // joint to the physics objects at its ends.
    void OnLoad() override;

private:
    // The rest length from the ends' positions, when "Init rest from
    // position" asks for it and an end resolves.
    void InitRestLength();
    // The end's absolute position, or the joint's own for a missing end.
    vec2 EndPosition(const std::shared_ptr<CHierarchyObject2D>& node);

    float m_K = 2.0f;                           // "k"
    float m_B = 1.0f;                           // "b"
    float m_X0 = 0.0f;                          // "x0"
    bool m_InitRestFromPosition = true;         // "Init rest from position"
    bool m_Initialized = false;                 // "initialized"
    reference_ptr<CHierarchyObject2D> m_NodeA;  // "Node A"
    reference_ptr<CHierarchyObject2D> m_NodeB;  // "Node B"
};

}  // namespace zk
