#include "Core/Source/Minigames/Core/Rotator.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cmath>

namespace zk {

namespace {

// Reached when the rotation is at or past the end angle in the direction of
// the speed; a speed of 0 (an angle of 0, or a time too long to turn at
// all) has always arrived. Comparisons with a NaN count as reached, so a
// rotator never turns for ever.
bool HasReached(float rotation, float targetAngle, float speed) {
    if (speed > 0.0f) return !(rotation < targetAngle);
    if (speed < 0.0f) return !(rotation > targetAngle);
    return true;
}

}  // namespace

CRotator::CRotator(std::weak_ptr<CHierarchyObject2D> target, float angle, float duration)
    : CForwarder(std::move(target)), m_Speed(angle / (duration == 0.0f ? 0.01f : duration)) {
    std::shared_ptr<CHierarchyObject2D> object = GetTarget();
    if (object && !std::isfinite(angle)) {
        LogWarning(__FILE__, __LINE__, "zk::CRotator::CRotator", 0, "Rotation of %s by a non-finite angle ignored",
                   object->GetPath().c_str());
        object.reset();
    }
    if (object)
        m_TargetAngle = object->GetRotationAbsolute() + angle;
    else
        ReleaseTarget();
}

void CRotator::Finish() {
    if (std::shared_ptr<CHierarchyObject2D> object = GetTarget()) object->SetRotationAbsolute(m_TargetAngle);
    ReleaseTarget();
}

bool CRotator::IsFinished() {
    std::shared_ptr<CHierarchyObject2D> object = GetTarget();
    return !object || HasReached(object->GetRotationAbsolute(), m_TargetAngle, m_Speed);
}

void CRotator::Update(float timeStep) {
    std::shared_ptr<CHierarchyObject2D> object = GetTarget();
    if (!object) return;
    const float rotation = object->GetRotationAbsolute();
    if (HasReached(rotation, m_TargetAngle, m_Speed)) return;
    const float step = m_Speed * timeStep;
    object->SetRotationAbsolute(rotation + step);
    // A step below the float resolution of a rotation far round (many turns)
    // moves nothing: the rotator would never arrive, so it arrives now.
    const float turned = object->GetRotationAbsolute();
    if ((step != 0.0f && turned == rotation) || HasReached(turned, m_TargetAngle, m_Speed)) {
        object->SetRotationAbsolute(m_TargetAngle);
        ReleaseTarget();
    }
}

}  // namespace zk
