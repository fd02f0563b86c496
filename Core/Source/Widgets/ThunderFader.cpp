// CThunderFader: the class definition, the clamps of an edit, the drawing of
// each phase's length and the phase walk of each update.
#include "Core/Source/Widgets/ThunderFader.h"

#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Include/RTTI/ClassRegistration.h"

#include <algorithm>
#include <string>

namespace zk {

ZK_RTTI_IMPLEMENT(CThunderFader, CPanel, 0)

namespace {

// Every field name of the class, built once at start-up; the change handler
// recognises the clamped fields by them.
const std::string kThunderMinFadeName = "Min Fade";
const std::string kThunderMaxFadeName = "Max Fade";
const std::string kThunderMinTimeDownName = "Min Time Down";
const std::string kThunderMaxTimeDownName = "Max Time Down";
const std::string kThunderMinTimeUpName = "Min Time Up";
const std::string kThunderMaxTimeUpName = "Max Time Up";
const std::string kThunderMinTransitionTimeName = "Min Transition Time";
const std::string kThunderMaxTransitionTimeName = "Max Transition Time";
const std::string kThunderChanceToRepeatName = "Chance to Repeat";
const std::string kThunderActiveName = "Active";

float DrawBetween(float lowest, float highest) { return lowest + RandomFloat01() * (highest - lowest); }

}  // namespace

bool CThunderFader::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CThunderFader;
    FieldTable<C> fields(type);
    fields.Field(kThunderMinFadeName.c_str(), &C::m_MinFade);
    fields.Field(kThunderMaxFadeName.c_str(), &C::m_MaxFade);
    fields.Field(kThunderMinTimeDownName.c_str(), &C::m_MinTimeDown);
    fields.Field(kThunderMaxTimeDownName.c_str(), &C::m_MaxTimeDown);
    fields.Field(kThunderMinTimeUpName.c_str(), &C::m_MinTimeUp);
    fields.Field(kThunderMaxTimeUpName.c_str(), &C::m_MaxTimeUp);
    fields.Field(kThunderMinTransitionTimeName.c_str(), &C::m_MinTransitionTime);
    fields.Field(kThunderMaxTransitionTimeName.c_str(), &C::m_MaxTransitionTime);
    fields.Field(kThunderChanceToRepeatName.c_str(), &C::m_RepeatChance);
    fields.Bit(kThunderActiveName.c_str(), &C::m_BoolFields, kActiveBit);
    return true;
}

void CThunderFader::SetActive(bool active) {
    if (active)
        m_BoolFields |= kActiveBit;
    else
        m_BoolFields &= ~kActiveBit;
}

void CThunderFader::ApplyCreationDefaults() {
    if (GetClassName() != "CThunderFader") return;
    if (std::shared_ptr<IProperty> noInput = FindProperty("No Input", std::string())) noInput->SetBool(true);
}

void CThunderFader::OnLoad() {
    CPanel::OnLoad();
    // A loaded fader (a map or a saved game) always begins with a fresh dark
    // pause: the running phase is not stored.
    StartPhase(EThunderPhase::kDark, 0.0f);
}

void CThunderFader::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CPanel::OnPropertyChange(field);
    if (!field) return;
    const std::string& name = field->GetName();
    float* changed = nullptr;
    if (name == kThunderMinFadeName)
        changed = &m_MinFade;
    else if (name == kThunderMaxFadeName)
        changed = &m_MaxFade;
    else if (name == kThunderChanceToRepeatName)
        changed = &m_RepeatChance;
    if (changed) *changed = std::clamp(*changed, 0.0f, 1.0f);
}

float CThunderFader::TransitionFraction() const {
    // A transition drawn 0 s long is over at once (0 / 0 would put a NaN
    // into the saved colour), and an overshoot longer than the whole
    // transition stops at its end level rather than past it.
    if (!(m_PhaseLength > 0.0f)) return 1.0f;
    return std::clamp(1.0f - m_Remaining / m_PhaseLength, 0.0f, 1.0f);
}

float CThunderFader::StartPhase(EThunderPhase phase, float overshoot) {
    switch (phase) {
        case EThunderPhase::kDark:
            m_PhaseLength = DrawBetween(m_MinTimeDown, m_MaxTimeDown);
            break;
        case EThunderPhase::kLit:
            m_PhaseLength = DrawBetween(m_MinTimeUp, m_MaxTimeUp);
            break;
        default:
            m_PhaseLength = DrawBetween(m_MinTransitionTime, m_MaxTransitionTime);
            break;
    }
    m_Phase = phase;
    m_Remaining = m_PhaseLength - overshoot;
    switch (phase) {
        case EThunderPhase::kDark:
            return m_MinFade;
        case EThunderPhase::kLit:
            return m_MaxFade;
        case EThunderPhase::kRising:
            return TransitionFraction() * (m_MaxFade - m_MinFade) + m_MinFade;
        default:
            return TransitionFraction() * (m_MinFade - m_MaxFade) + m_MaxFade;
    }
}

EThunderPhase CThunderFader::DrawPhaseAfterFall() const {
    // The repeat window is the chance wide and centred on 0.5, closed below
    // and open above: the draw lies in [0, 1), so a chance of 1 always
    // repeats and a chance of 0 never does.
    const float r = RandomFloat01();
    const float half = m_RepeatChance * 0.5f;
    return r >= 0.5f - half && r < 0.5f + half ? EThunderPhase::kRising : EThunderPhase::kDark;
}

float CThunderFader::Step(float timeStep, float alpha) {
    // A phase that ends within the frame hands the rest of the frame to the
    // next one, which it shortens; the walk moves on only once per frame.
    const bool ends = timeStep >= m_Remaining;
    const float overshoot = timeStep - m_Remaining;
    switch (m_Phase) {
        case EThunderPhase::kDark:
            if (ends) return StartPhase(EThunderPhase::kRising, overshoot);
            m_Remaining -= timeStep;
            return m_MinFade;
        case EThunderPhase::kLit:
            if (ends) return StartPhase(EThunderPhase::kFalling, overshoot);
            m_Remaining -= timeStep;
            return m_MaxFade;
        case EThunderPhase::kRising:
            if (ends) return StartPhase(EThunderPhase::kLit, overshoot);
            m_Remaining -= timeStep;
            return TransitionFraction() * (m_MaxFade - m_MinFade) + m_MinFade;
        case EThunderPhase::kFalling:
            if (ends) return StartPhase(DrawPhaseAfterFall(), overshoot);
            m_Remaining -= timeStep;
            return m_MaxFade - TransitionFraction() * (m_MaxFade - m_MinFade);
        default:
            return alpha;
    }
}

void CThunderFader::Update(float timeStep) {
    CPanel::Update(timeStep);
    if (IsEditorMode() || !IsActive()) return;
    color tint = GetColor();
    tint.a = Step(timeStep, tint.a);
    SetColor(tint);
}

}  // namespace zk
