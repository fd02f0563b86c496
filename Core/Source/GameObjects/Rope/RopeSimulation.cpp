// CRopeSimulation: building the chain, one step of relaxation and
// integration, the strip edges and the strip geometry.

#include "Core/Source/GameObjects/Rope/RopeSimulation.h"

#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"

#include <cmath>
#include <cstdint>

namespace zk {

namespace {

constexpr int kTrianglePrimitives = 1;
constexpr float kRelaxShare = 0.5f;
// The constraint families by the lowest type that has them: joints 6, 4,
// 2 and 1 apart, added in this order.
constexpr int kFamilyDistances[] = {6, 4, 2, 1};
constexpr int kFamilyTypes[] = {4, 3, 2, 1};

// A NaN request takes the low end, like any value below it.
float ClampFloat(float value, float low, float high) {
    if (!(value >= low)) return low;
    return value > high ? high : value;
}

int ClampInt(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

// The unit direction from a to b, or zero when they coincide.
vec2 Direction(const vec2& a, const vec2& b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float squared = dx * dx + dy * dy;
    if (squared == 0.0f) return vec2{0.0f, 0.0f};
    const float length = std::sqrt(squared);
    return vec2{dx / length, dy / length};
}

}  // namespace

CRopeSimulation::CRopeSimulation(const vec2& start, float length, float width, int jointCount, int iterations,
                                 int constraintType, float gravityX, float gravityY)
    : m_JointCount(ClampInt(jointCount, kMinJoints, kMaxJoints)),
      m_Iterations(ClampInt(iterations, kMinIterations, kMaxIterations)),
      m_ConstraintType(ClampInt(constraintType, 1, 4)),
      m_Width(ClampFloat(width, 0.0f, kMaxWidth)),
      m_Gravity{gravityX, gravityY} {
    const float spacing = ClampFloat(length, kMinLength, kMaxLength) / static_cast<float>(m_JointCount - 1);
    const vec2 acceleration{gravityX * (1.0f / kJointMass), gravityY * (1.0f / kJointMass)};
    m_Joints.resize(static_cast<size_t>(m_JointCount));
    for (int j = 0; j < m_JointCount; ++j) {
        SRopeJoint& joint = m_Joints[static_cast<size_t>(j)];
        joint.Position = vec2{start.x + spacing * static_cast<float>(j), start.y};
        joint.PreviousPosition = joint.Position;
        joint.Acceleration = acceleration;
        joint.Mass = kJointMass;
    }
    size_t constraints = 0;
    for (size_t f = 0; f < 4; ++f)
        if (m_ConstraintType >= kFamilyTypes[f] && m_JointCount > kFamilyDistances[f])
            constraints += static_cast<size_t>(m_JointCount - kFamilyDistances[f]);
    m_Constraints.reserve(constraints);
    for (size_t f = 0; f < 4; ++f)
        if (m_ConstraintType >= kFamilyTypes[f]) AddConstraints(kFamilyDistances[f]);
    m_Joints.front().Pinned = true;
    m_Joints.back().Pinned = true;
}

void CRopeSimulation::AddConstraints(int distance) {
    for (int k = 0; k + distance < m_JointCount; ++k) {
        const vec2& a = m_Joints[static_cast<size_t>(k)].Position;
        const vec2& b = m_Joints[static_cast<size_t>(k + distance)].Position;
        const float dx = b.x - a.x;
        const float dy = b.y - a.y;
        m_Constraints.push_back(SRopeConstraint{k, k + distance, std::sqrt(dx * dx + dy * dy)});
    }
}

void CRopeSimulation::Relax(const SRopeConstraint& constraint) {
    SRopeJoint& a = m_Joints[static_cast<size_t>(constraint.First)];
    SRopeJoint& b = m_Joints[static_cast<size_t>(constraint.Second)];
    const float dx = b.Position.x - a.Position.x;
    const float dy = b.Position.y - a.Position.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Two joints on one point have no direction to push along: the pass
    // leaves them, and the next integration or pass pulls them apart.
    if (length == 0.0f) return;
    const float share = (1.0f - constraint.RestLength / length) * kRelaxShare;
    if (!a.Pinned) {
        a.Position.x += dx * share;
        a.Position.y += dy * share;
    }
    if (!b.Pinned) {
        b.Position.x -= dx * share;
        b.Position.y -= dy * share;
    }
}

void CRopeSimulation::Step(const vec2& first, float lastX, float lastY, float timeStep) {
    if (m_JointCount < 1 || m_Joints.size() != static_cast<size_t>(m_JointCount) || !(timeStep > 0.0f)) return;
    m_Joints.front().Position = first;
    m_Joints.back().Position = vec2{lastX, lastY};
    const size_t count = m_Constraints.size();
    for (int pass = 0; pass < m_Iterations; ++pass) {
        if (pass % 2 == 0) {
            for (size_t c = 0; c < count; ++c) Relax(m_Constraints[c]);
        } else {
            for (size_t c = count; c-- > 0;) Relax(m_Constraints[c]);
        }
    }
    for (SRopeJoint& joint : m_Joints) {
        if (joint.Pinned) continue;
        const vec2 next{joint.Position.x + (joint.Position.x - joint.PreviousPosition.x) * kVelocityRetention +
                            joint.Acceleration.x * timeStep,
                        joint.Position.y + (joint.Position.y - joint.PreviousPosition.y) * kVelocityRetention +
                            joint.Acceleration.y * timeStep};
        joint.PreviousPosition = joint.Position;
        joint.Position = next;
    }
    UpdateEdges();
}

void CRopeSimulation::UpdateEdges() {
    const float halfWidth = m_Width * 0.5f;
    const size_t count = m_Joints.size();
    // The normal of joint i: its segment to the next joint turned a quarter,
    // half the width long; the last joint takes its incoming segment's.
    auto normalAt = [&](size_t i) {
        const size_t from = i + 1 < count ? i : i - 1;
        const vec2 d = Direction(m_Joints[from].Position, m_Joints[from + 1].Position);
        return vec2{-d.y * halfWidth, d.x * halfWidth};
    };
    vec2 prior = normalAt(0);
    for (size_t i = 0; i < count; ++i) {
        const vec2 normal = normalAt(i);
        const vec2 mean{(prior.x + normal.x) * 0.5f, (prior.y + normal.y) * 0.5f};
        prior = normal;
        SRopeJoint& joint = m_Joints[i];
        joint.EdgeB = vec2{joint.Position.x + mean.x, joint.Position.y + mean.y};
        joint.EdgeA = vec2{joint.Position.x - mean.x, joint.Position.y - mean.y};
    }
}

void CRopeSimulation::WriteGeometry(const std::shared_ptr<IGfxCustom2D>& drawable, bool create) const {
    if (!drawable || m_Joints.size() < 2) return;
    if (create) {
        drawable->Begin(kTrianglePrimitives);
    } else {
        drawable->BeginEdit();
    }
    const float last = static_cast<float>(m_Joints.size() - 1);
    for (size_t i = 0; i < m_Joints.size(); ++i) {
        const float u = static_cast<float>(i) / last;
        drawable->AddVertex(m_Joints[i].EdgeA);
        drawable->AddUV(u, 0.0f);
        drawable->AddVertex(m_Joints[i].EdgeB);
        drawable->AddUV(u, 1.0f);
    }
    if (create) {
        // An update keeps the triangles the drawable has: they never change.
        for (size_t i = 0; i + 1 < m_Joints.size(); ++i) {
            const auto v = static_cast<uint16_t>(2 * i);
            drawable->AddTriangle(static_cast<uint16_t>(v + 1), v, static_cast<uint16_t>(v + 2));
            drawable->AddTriangle(static_cast<uint16_t>(v + 1), static_cast<uint16_t>(v + 2),
                                  static_cast<uint16_t>(v + 3));
        }
        drawable->End();
    } else {
        drawable->EndEdit();
    }
}

}  // namespace zk
