// The slider's class definition, its loading (the knob's drag events wired to
// the slider), property changes and the constant-speed glide of the knob.

#include "Core/Source/Widgets/Slider.h"

#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Widgets/SliderElement.h"
#include "Core/Source/Widgets/WidgetNames.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <cmath>
#include <numbers>

namespace zk {

ZK_RTTI_IMPLEMENT(CSlider, CPanel, 0)

namespace {

CFieldRef g_sliderCurrentStateField;

// The knob's four drag events and the slider functions they reach, by phase.
const char* const kSliderKnobTriggers[] = {"OnSliderDragStart", "OnSliderDragUpdate", "OnSliderDragEnd",
                                           "OnSliderDragCancel"};
const char* const kSliderDragFunctions[] = {"DoDragStart", "DoDragUpdate", "DoDragEnd", "DoDragCancel"};

}  // namespace

bool CSlider::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CSlider;
    FieldTable<C> fields(type);
    FieldDeclaration current = fields.Field("Current state", &C::m_CurrentState);
    current.Description("This property specifies the current position of the slider.");
    fields.Field("Slider type", &C::m_SliderType, kFieldNamedValues).DropDown(nullptr);
    fields.Field("States count", &C::m_StatesCount)
        .Description("This property specifies the number of states in the slider.");
    fields.Field("Set sound", &C::m_SetSound).Description("The sound to be played when the slider is set.");
    fields.Field("Slider radius", &C::m_SliderRadius)
        .Description("This property specifies the radius of the slider, when moving sinuously.");
    fields.Field("Slider speed", &C::m_SliderSpeed).Description("This property specifies the sliding speed.");
    fields.Field("Slider panel", &C::m_SliderPanel);
    fields.Plain("Events", kOnSliderValueChangedTrigger.c_str(), kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    if (CClassField* field = current.Get()) g_sliderCurrentStateField.Assign(field->GetSelf());

    DeclareFunction(type, "DoDragStart", &C::DoDragStart);
    DeclareFunction(type, "DoDragUpdate", &C::DoDragUpdate);
    DeclareFunction(type, "DoDragEnd", &C::DoDragEnd);
    DeclareFunction(type, "DoDragCancel", &C::DoDragCancel);
    return true;
}

std::shared_ptr<CClassField> CSlider::GetCurrentStateField() { return g_sliderCurrentStateField.Get(); }

CSlider::~CSlider() = default;

float CSlider::GetStateValue(int32_t state) const {
    if (state < 0) return 0.0f;
    if (state >= m_StatesCount) return 1.0f;
    if (m_StatesCount > 1) return static_cast<float>(state) / static_cast<float>(m_StatesCount - 1);
    return 0.0f;
}

vec2 CSlider::GetKnobOffset(float value) const {
    switch (m_SliderType) {
        case kStraightPath:
            return vec2{0.0f, value};
        case kHalfSinePath:
            return vec2{std::sin(std::numbers::pi_v<float> * value) * m_SliderRadius, value};
        case kFullSinePath:
            return vec2{std::sin(2.0f * std::numbers::pi_v<float> * value) * m_SliderRadius, value};
        default:
            return vec2{0.0f, 0.0f};
    }
}

std::shared_ptr<CSliderElement> CSlider::GetKnob() const { return m_SliderPanel.lock(); }

bool CSlider::IsGliding() const { return std::fabs(m_Remaining) > kArrivalTolerance; }

void CSlider::SetCurrentState(int32_t state) {
    if (state == m_CurrentState) return;
    if (std::shared_ptr<IProperty> property = GetProperty(g_sliderCurrentStateField)) {
        property->SetInt32(state);
        return;
    }
    m_CurrentState = state;
    m_NeedsUpdate = true;
}

void CSlider::PlaceKnob(float value) {
    const std::shared_ptr<CSliderElement> knob = GetKnob();
    if (!knob) return;
    const vec2 offset = GetKnobOffset(value);
    knob->SetPosition(vec2{offset.x, offset.y * GetHeight()});
}

void CSlider::OnLoad() {
    CPanel::OnLoad();
    IMorl* core = GetCore();
    if (core && core->IsRunningInEditor()) return;
    const std::shared_ptr<CSliderElement> knob = GetKnob();
    if (knob) {
        const std::shared_ptr<CRttiClass> self = GetSelf();
        for (size_t i = 0; i < std::size(kSliderKnobTriggers); ++i)
            knob->ConnectUniqueTriggerTo(kSliderKnobTriggers[i], self, kSliderDragFunctions[i]);
    }
    m_Value = GetStateValue(m_CurrentState);
    PlaceKnob(m_Value);
    m_SettledState = m_CurrentState;
}

void CSlider::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CPanel::OnPropertyChange(field);
    if (g_sliderCurrentStateField.Is(field)) m_NeedsUpdate = true;
}

void CSlider::NotifyArrival() {
    FireActions(kOnSliderValueChangedTrigger);
    if (m_SetSound.empty()) return;
    IMorl* core = GetCore();
    const std::shared_ptr<CSoundManager> sounds = core ? core->GetSoundManager() : CSoundManager::GetInstance();
    if (sounds) sounds->Play(m_SetSound, false);
}

void CSlider::StepGlide(float timeStep) {
    float step = m_SliderSpeed * timeStep;
    const bool arriving = IsGliding() && step > std::fabs(m_Remaining);
    if (arriving) {
        NotifyArrival();
        step = std::fabs(m_Remaining);
    }
    if (m_Remaining > 0.0f) {
        m_Remaining -= step;
        m_Value -= step;
    } else if (m_Remaining < 0.0f) {
        m_Remaining += step;
        m_Value += step;
    } else {
        return;
    }
    // The last step ends exactly on the target state's position: the value
    // summed over the glide's steps has gathered rounding on the way.
    if (arriving) m_Value = GetStateValue(m_SettledState);
    PlaceKnob(m_Value);
    m_NeedsUpdate = true;
}

void CSlider::Update(float timeStep) {
    CPanel::Update(timeStep);
    if (!m_NeedsUpdate) return;
    m_NeedsUpdate = false;
    if (m_StatesCount <= 1) return;
    if (m_CurrentState != m_SettledState) {
        // Set from outside: the knob jumps there, without event or sound. A
        // glide it cuts short is over too, or the slider would wait for it
        // (and ignore the pointer) for ever.
        m_Value = GetStateValue(m_CurrentState);
        m_Remaining = 0.0f;
        PlaceKnob(m_Value);
        m_SettledState = m_CurrentState;
        return;
    }
    StepGlide(timeStep);
}

}  // namespace zk
