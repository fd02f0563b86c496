#pragma once
// CModifier: a timer whose progress drives one float or two-component field
// of another object, found by name and group through reflection: over the
// timer's interval the field moves linearly from "Start value" to "End
// value", and it ends exactly on the end value, also on fast-forward. The
// scene graph creates modifiers (CHierarchyObject::CreateModifier); their
// users set the target, the values and the field, then start them.

#include "Core/Source/Objects/Timer.h"
#include "Include/Reference/ReferencePtr.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <memory>
#include <string>

namespace zk {

class CModifier : public CTimer {
    ZK_RTTI_CLASS(CModifier)

public:
    CModifier() = default;

    // Arms and starts the timer, then applies the start value at once.
    void StartTimer() override;
    // Writes the value for the progress (clamped to 0..1) through the target's
    // property; a field that is neither float nor vec2 is left alone. Fires
    // no "OnUpdated".
    void OnTimerUpdated(float progress) override;

    // Plain setters. The float forms set the first component only.
    void SetStartValue(float value) { m_StartValue.x = value; }
    void SetStartValue(const vec2& value) { m_StartValue = value; }
    void SetEndValue(float value) { m_EndValue.x = value; }
    void SetEndValue(const vec2& value) { m_EndValue = value; }
    // The driven object and its field (an empty group for ungrouped fields).
    void SetTarget(const std::shared_ptr<CRttiClass>& target, const std::string& propName,
                   const std::string& propGroup);

    const vec2& GetStartValue() const { return m_StartValue; }
    const vec2& GetEndValue() const { return m_EndValue; }
    const std::string& GetPropName() const { return m_PropName; }
    const std::string& GetPropGroup() const { return m_PropGroup; }
    std::shared_ptr<CHierarchyObject> GetTarget() const { return m_Target.lock(); }

private:
    reference_ptr<CHierarchyObject> m_Target;  // "Target"
    vec2 m_StartValue{0.0f, 0.0f};             // "Start value"
    vec2 m_EndValue{0.0f, 0.0f};               // "End value"
    std::string m_PropName;                    // "Prop name"
    std::string m_PropGroup;                   // "Prop group"
};

}  // namespace zk
