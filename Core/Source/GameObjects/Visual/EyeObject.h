#pragma once
// CEyeObject: a panel (an eye, a portrait's eye, a creature's eye) whose
// pupil follows the mouse pointer. Every frame a second panel, the pupil, is
// placed at the pointer, but never farther from the eye's own position than
// "Move Radius".

#include "Core/Source/Widgets/Panel.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class CEyeObject : public CPanel {
    ZK_RTTI_CLASS(CEyeObject)

public:
    CEyeObject() noexcept = default;

    void Update(float timeStep) override;

    // Where the pupil goes for a pointer: the pointer itself within the
    // radius, else the point on the circle towards it.
    static vec2 FollowPointer(const vec2& eye, const vec2& pointer, float radius);

    float GetMoveRadius() const { return m_MoveRadius; }

private:
    reference_ptr<CPanel> m_EyePanel;  // "Eye Panel"
    float m_MoveRadius = 50.0f;        // "Move Radius"
};

}  // namespace zk
