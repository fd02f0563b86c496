// The eye object: its fields and the pupil that follows the pointer.

#include "Core/Source/GameObjects/Visual/EyeObject.h"

#include "Core/Source/Input/Input.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Include/RTTI/ClassRegistration.h"

#include <cmath>

namespace zk {

ZK_RTTI_IMPLEMENT(CEyeObject, CPanel, 0)

bool CEyeObject::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CEyeObject;
    FieldTable<C> fields(type);
    fields.Field("Eye Panel", &C::m_EyePanel);
    fields.Field("Move Radius", &C::m_MoveRadius);
    return true;
}

vec2 CEyeObject::FollowPointer(const vec2& eye, const vec2& pointer, float radius) {
    const vec2 d{pointer.x - eye.x, pointer.y - eye.y};
    const float squared = d.x * d.x + d.y * d.y;
    const float length = std::sqrt(squared);
    if (!(length > radius)) return pointer;
    // A zero offset is never outside a radius of 0 or more; a negative radius
    // with the pointer on the eye keeps d as it is.
    const float scale = squared == 0.0f ? 1.0f : radius / length;
    return {eye.x + d.x * scale, eye.y + d.y * scale};
}

void CEyeObject::Update(float timeStep) {
    CPanel::Update(timeStep);
    std::shared_ptr<CPanel> pupil = m_EyePanel.lock();
    if (!pupil) return;
    IMorl* root = GetEngineRoot();
    std::shared_ptr<IInput> input = root ? root->GetInput() : nullptr;
    if (!input) return;
    pupil->SetPositionAbsolute(FollowPointer(GetPositionAbsolute(), input->GetPointerPosition(), m_MoveRadius));
}

}  // namespace zk
