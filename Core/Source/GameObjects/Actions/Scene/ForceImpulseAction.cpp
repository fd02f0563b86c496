// CForceImpulseAction: its fields, the impulse's size and direction, and
// the push.
#include "Core/Source/GameObjects/Actions/Scene/ForceImpulseAction.h"

#include "Core/Source/Physics/PhysicsObject2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <cmath>

namespace zk {

ZK_RTTI_IMPLEMENT(CForceImpulseAction, CActionLogic, 0)

namespace {
// The random source's values run from 0 to this bound, exclusive.
constexpr float kImpulseRandomRange = static_cast<float>(kRandMax) + 1.0f;
constexpr float kImpulseTwoPi = 6.28318530717958647692f;
}  // namespace

bool CForceImpulseAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CForceImpulseAction;
    FieldTable<C> fields(type);
    fields.Field("Target", &C::m_Target).Description("The force will be applied to target PhysicsObject.");
    fields.Field("Randomize value", &C::m_RandomizeValue)
        .Description("Toggles randomization of the impulse force vector value.");
    fields.Field("Min value", &C::m_MinValue).Description("Lower bound of the random force value.");
    fields.Field("Max value", &C::m_MaxValue).Description("Upper bound of the random force value.");
    fields.Field("Value", &C::m_Value).Description("Fixed value of the generated impulse.");
    fields.Field("Randomize direction", &C::m_RandomizeDirection)
        .Description("Toggles randomization of the impulse force vector direction.");
    fields.Field("Direction", &C::m_Direction).Description("Direction vector of the generated impulse.");
    return true;
}

vec2 CForceImpulseAction::ComputeImpulse() const {
    float magnitude = m_Value;
    if (m_RandomizeValue)
        magnitude = m_MinValue + (m_MaxValue - m_MinValue) * static_cast<float>(Rand()) / kImpulseRandomRange;
    vec2 direction = m_Direction;
    if (m_RandomizeDirection) {
        const float angle = static_cast<float>(Rand()) / kImpulseRandomRange * kImpulseTwoPi;
        direction = vec2{std::cos(angle), std::sin(angle)};
    }
    const float lengthSquared = direction.x * direction.x + direction.y * direction.y;
    if (lengthSquared != 0.0f) {
        const float length = std::sqrt(lengthSquared);
        direction = vec2{direction.x / length, direction.y / length};
    }
    return vec2{direction.x * magnitude, direction.y * magnitude};
}

bool CForceImpulseAction::DoFireAction() {
    std::shared_ptr<CPhysicsObject2D> target = m_Target.lock();
    if (!target) return false;
    const vec2 impulse = ComputeImpulse();
    target->ApplyImpulse(impulse);
    ZK_LOG_MESSAGE(1, "%s [%f, %f]", "ForceImpulseAction FIRED!", static_cast<double>(impulse.x),
                   static_cast<double>(impulse.y));
    return true;
}

}  // namespace zk
