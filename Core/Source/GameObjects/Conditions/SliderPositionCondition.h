#pragma once
// Whether a slider stands at a given state.

#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>

namespace zk {

class CSlider;

class CSliderPositionCondition : public CCondition {
    ZK_RTTI_CLASS(CSliderPositionCondition)

public:
    CSliderPositionCondition() = default;

    bool CheckCondition() override;

private:
    reference_ptr<CSlider> m_Slider;  // "Slider"
    int32_t m_SliderValue = 0;        // "Slider value"
};

}  // namespace zk
