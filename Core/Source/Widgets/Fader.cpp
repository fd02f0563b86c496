// CFader: the class definition, the random phases drawn on load, the clamps
// of an edit and the three-sine alpha of each update.
#include "Core/Source/Widgets/Fader.h"

#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Include/RTTI/ClassRegistration.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zk {

ZK_RTTI_IMPLEMENT(CFader, CPanel, 0)

namespace {

// The fader's own field names; the change handler recognises an edit by
// them (the thunder fader has its own constants of the same texts).
const std::string kFaderMinFadeName = "Min Fade";
const std::string kFaderMaxFadeName = "Max Fade";
const std::string kFaderRandomizeName = "Randomize";

constexpr float kFaderTwoPi = 3.14159265358979f * 2.0f;

}  // namespace

bool CFader::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CFader;
    FieldTable<C> fields(type);
    fields.Field(kFaderMinFadeName.c_str(), &C::m_MinFade);
    fields.Field(kFaderMaxFadeName.c_str(), &C::m_MaxFade);
    fields.Field(kFaderRandomizeName.c_str(), &C::m_Randomize);
    fields.Field("Frequency", &C::m_Frequency);
    fields.Field("Phase shift", &C::m_PhaseShift);
    fields.Field("Damping time", &C::m_DampingTime);
    fields.Bit("Active", &C::m_BoolFields, kActiveBit);
    // The stored name keeps its spelling: map files name the field so.
    fields.Field("Ampl Multipler", &C::m_AmplitudeMultiplier, kFieldFlag1);
    return true;
}

void CFader::SetActive(bool active) {
    if (active)
        m_BoolFields |= kActiveBit;
    else
        m_BoolFields &= ~kActiveBit;
}

void CFader::ApplyCreationDefaults() {
    if (GetClassName() != "CFader") return;
    if (std::shared_ptr<IProperty> noInput = FindProperty("No Input", std::string())) noInput->SetBool(true);
}

void CFader::RecomputeMultiplier() {
    // R² + R + 1 is at least 3/4 for every R, so this never divides by zero.
    m_AmplitudeMultiplier = 1.0f / (m_Randomize * m_Randomize + m_Randomize + 1.0f);
}

void CFader::OnLoad() {
    CPanel::OnLoad();
    m_SecondPhase = RandomFloat01() * kFaderTwoPi;
    m_ThirdPhase = RandomFloat01() * kFaderTwoPi;
    RecomputeMultiplier();
}

void CFader::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CPanel::OnPropertyChange(field);
    if (!field) return;
    const std::string& name = field->GetName();
    float* changed = nullptr;
    if (name == kFaderMinFadeName)
        changed = &m_MinFade;
    else if (name == kFaderMaxFadeName)
        changed = &m_MaxFade;
    else if (name == kFaderRandomizeName)
        changed = &m_Randomize;
    if (!changed) return;
    *changed = std::clamp(*changed, 0.0f, 1.0f);
    RecomputeMultiplier();
}

void CFader::Update(float timeStep) {
    CPanel::Update(timeStep);
    if (IsEditorMode() || !IsActive() || m_Frequency == 0.0f) return;
    float amplitude = m_MaxFade - m_MinFade;
    if (m_DampingTime != 0.0f) {
        // Once run out the fader stays out: elapsed no longer advances.
        if (m_Elapsed > m_DampingTime) return;
        amplitude *= 1.0f - m_Elapsed / m_DampingTime;
    }
    if (amplitude <= 0.0f) return;
    m_Elapsed += timeStep;
    const float e = (m_Elapsed * m_Frequency + m_PhaseShift) * kFaderTwoPi;
    const float r = m_Randomize;
    const float s = std::sin(e * 0.5f + m_SecondPhase) * r + std::sin(e);
    // 0.33333, not a third: the slowest wave keeps the drift it always had.
    const float t = std::sin(e * 0.33333f + m_ThirdPhase) * r * r;
    color tint = GetColor();
    tint.a = ((s + t) * m_AmplitudeMultiplier + 1.0f) * 0.5f * amplitude + m_MinFade;
    SetColor(tint);
}

}  // namespace zk
