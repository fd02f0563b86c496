// CSliderPositionCondition: its fields and its test.

#include "Core/Source/GameObjects/Conditions/SliderPositionCondition.h"

#include "Core/Source/Widgets/Slider.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CSliderPositionCondition, CCondition, kClassCondition)

bool CSliderPositionCondition::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CSliderPositionCondition> fields(type);
    fields.Field("Slider", &CSliderPositionCondition::m_Slider);
    fields.Field("Slider value", &CSliderPositionCondition::m_SliderValue);
    return true;
}

bool CSliderPositionCondition::CheckCondition() {
    std::shared_ptr<CSlider> slider = m_Slider.lock();
    return slider && slider->GetCurrentState() == m_SliderValue;
}

}  // namespace zk
