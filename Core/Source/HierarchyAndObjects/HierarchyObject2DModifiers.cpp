// CHierarchyObject2D: timed rotation and scaling, each a property modifier
// child of the object (CModifier) that drives one field of the group
// "Transformation".

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Objects/Modifier.h"

#include <cmath>

namespace zk {
namespace {

constexpr float kModifierPi = 3.1415927f;
constexpr float kModifierTwoPi = 6.2831855f;

// The angle wrapped into [-pi, pi).
float WrapAngle(float angle) {
    const float turns = (angle + kModifierPi) / kModifierTwoPi;
    return (turns - std::floor(turns)) * kModifierTwoPi - kModifierPi;
}

}  // namespace

void CHierarchyObject2D::RotateTo(float rotation, float duration) {
    const std::shared_ptr<CModifier> modifier = CreateModifier("rotator", duration);
    if (!modifier) return;
    modifier->SetTarget(GetSelf(), "Rotation", "Transformation");
    const float start = WrapAngle(GetRotation());
    const float end = start + WrapAngle(WrapAngle(rotation) - start);
    modifier->SetStartValue(start);
    modifier->SetEndValue(end);
    modifier->StartTimer();
}

void CHierarchyObject2D::ScaleTo(const vec2& scale, float duration) {
    const std::shared_ptr<CModifier> modifier = CreateModifier("scaler", duration);
    if (!modifier) return;
    modifier->SetTarget(GetSelf(), "Scale", "Transformation");
    modifier->SetStartValue(GetScale());
    modifier->SetEndValue(scale);
    modifier->StartTimer();
}

}  // namespace zk
