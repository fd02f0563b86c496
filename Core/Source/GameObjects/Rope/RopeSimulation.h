#pragma once
// CRopeSimulation: the chain of point masses behind a draggable rope. Verlet
// integration with iterative distance relaxation; both ends are pinned and
// placed by the owner each step, in the local space of the drawables'
// holder. It also turns the chain into a textured strip of constant width.
// A plain value: not reflected, not saved, sized once at construction.

#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <memory>
#include <vector>

namespace zk {

class IGfxCustom2D;

struct SRopeJoint {
    vec2 Position;
    vec2 PreviousPosition;
    vec2 EdgeA;
    vec2 EdgeB;
    vec2 Acceleration;
    float Mass = 3.0f;
    bool Pinned = false;
};

struct SRopeConstraint {
    int First = 0;
    int Second = 0;
    float RestLength = 0.0f;
};

class CRopeSimulation {
public:
    static constexpr float kJointMass = 3.0f;
    static constexpr float kVelocityRetention = 0.8f;
    static constexpr int kMinJoints = 4;
    static constexpr int kMaxJoints = 500;
    static constexpr int kMinIterations = 3;
    static constexpr int kMaxIterations = 50;
    static constexpr float kMinLength = 0.01f;
    static constexpr float kMaxLength = 10000.0f;
    static constexpr float kMaxWidth = 10000.0f;

    // Out-of-range values are clamped: length [0.01, 10000], width
    // [0, 10000], joints [4, 500], iterations [3, 50], constraint type
    // [1, 4]. The chain starts as a straight horizontal line from start.
    CRopeSimulation(const vec2& start, float length, float width, int jointCount, int iterations,
                    int constraintType, float gravityX, float gravityY);

    // Places the first and the last joint, relaxes the constraints and
    // integrates the free joints; then refreshes the strip edges. Nothing
    // for a time step of 0 or less.
    void Step(const vec2& first, float lastX, float lastY, float timeStep);
    // Two vertices a joint (edge A at v 0, edge B at v 1; u runs 0 to 1
    // along the rope) and two triangles a segment. With create false the
    // drawable's vertices are rewritten in place and its triangles kept.
    void WriteGeometry(const std::shared_ptr<IGfxCustom2D>& drawable, bool create) const;

    const std::vector<SRopeJoint>& GetJoints() const { return m_Joints; }
    const std::vector<SRopeConstraint>& GetConstraints() const { return m_Constraints; }
    int GetJointCount() const { return m_JointCount; }
    int GetIterations() const { return m_Iterations; }
    int GetConstraintType() const { return m_ConstraintType; }
    float GetWidth() const { return m_Width; }
    const vec2& GetGravity() const { return m_Gravity; }

private:
    void AddConstraints(int distance);
    void Relax(const SRopeConstraint& constraint);
    void UpdateEdges();

    std::vector<SRopeJoint> m_Joints;
    std::vector<SRopeConstraint> m_Constraints;
    int m_JointCount = 0;
    int m_Iterations = 0;
    int m_ConstraintType = 1;
    float m_Width = 0.0f;
    vec2 m_Gravity;
};

}  // namespace zk
