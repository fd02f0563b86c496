#pragma once
// CModifier: a timer that carries a timed change of one property of a target
// object, from a start value to an end value over the timer's duration. The
// scene graph creates modifiers (CHierarchyObject::CreateModifier) and their
// users set these fields before starting them.

#include "Core/Source/Objects/Timer.h"
#include "Include/Reference/ReferencePtr.h"

#include <string>

namespace zk {

class CModifier : public CTimer {
    ZK_RTTI_CLASS(CModifier)

public:
    CModifier() = default;

    reference_ptr<CHierarchyObject> m_Target;  // "Target"
    float m_StartValue = 0.0f;                 // "Start value"
    float m_EndValue = 0.0f;                   // "End value"
    std::string m_PropName;                    // "Prop name"

    // The value the change has reached at the timer's progress.
    float GetCurrentValue() const { return m_StartValue + (m_EndValue - m_StartValue) * GetProgress(); }
};

}  // namespace zk
