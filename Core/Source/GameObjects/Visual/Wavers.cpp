// Classes: CWaverBase, CWaver, CWaver2, CWaverElement
// The wavers: the waving function, the change queue, amplitude easing, the
// two ways of holding targets' resting states, and their fields.

#include "Core/Source/GameObjects/Visual/Wavers.h"
#include "Core/Source/GameObjects/Visual/WaveMix.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CWaverBase, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT(CWaver, CWaverBase, 0)
ZK_RTTI_IMPLEMENT(CWaver2, CWaverBase, 0)
ZK_RTTI_IMPLEMENT(CWaverElement, CHierarchyObject, 0)

namespace {

constexpr float kWaverPi = 3.14159265f;
// The random source's 0..32767 as a fraction of a turn.
constexpr float kWaverRandomScale = 1.0f / 32768.0f;
// Degrees to radians as the stored data was made: 3.14 / 180.
constexpr float kWaverDegreeToRadian = 0.017444445f;

const std::string kWaverAmplitudeName = "Amplitude";
const std::string kWaverRandomizeName = "Randomize";

CFieldRef g_waverObjectsField;

}  // namespace

template <class C>
void CWaverBase::DeclareSharedFields(FieldTable<C>& fields) {
    fields.Field(kWaverAmplitudeName.c_str(), &C::m_Amplitude);
    fields.Field(kWaverRandomizeName.c_str(), &C::m_Randomize);
    fields.Field("Frequency", &C::m_Frequency);
    fields.Field("Phase shift", &C::m_PhaseShift);
    fields.Bit("Active", &C::m_BoolFields, CWaverBase::kActiveBit);
    // The stored name keeps its spelling: map files name the field so.
    fields.Field("Ampl Multipler", &C::m_AmplMultiplier);
    fields.Field("Auto Change Time", &C::m_AutoChangeTime);
    fields.Field("New Frequency", &C::m_NewFrequency);
    fields.Field("New Amplitude", &C::m_NewAmplitude);
    fields.Field("Amplitude Offset", &C::m_AmplitudeOffset);
    static const char* const kAffectNames[8] = {"X", "Y", "Rotation", "Width", "Height", "Scale X", "Scale Y", "Alpha"};
    for (int i = 0; i < 8; ++i) fields.Bit("Affect", kAffectNames[i], &C::m_BoolFields, CWaverBase::kAffectFlags[i]);
    fields.Field("Affect", &C::m_Affect);
}

namespace {

float RandomPhase() { return static_cast<float>(Rand()) * kWaverRandomScale * 2.0f * kWaverPi; }

SWaverRestState RestStateOf(CHierarchyObject2D& target) {
    SWaverRestState rest;
    rest.Position = target.GetPosition();
    rest.Width = target.GetWidth();
    rest.Height = target.GetHeight();
    rest.Scale = target.GetScale();
    rest.Rotation = target.GetRotation();
    rest.Color = target.GetColor();
    return rest;
}

}  // namespace

void ApplyWaverValue(CHierarchyObject2D& target, const SWaverRestState& rest, float value, uint32_t affect) {
    const bool x = (affect & kWaverAffectX) != 0;
    const bool y = (affect & kWaverAffectY) != 0;
    if (x && y)
        target.SetPosition(vec2{rest.Position.x + value, rest.Position.y + value});
    else if (x)
        target.SetPosition(vec2{rest.Position.x + value, target.GetPosition().y});
    else if (y)
        target.SetPosition(vec2{target.GetPosition().x, rest.Position.y + value});
    if (affect & kWaverAffectRotation) target.SetRotation(rest.Rotation + kWaverDegreeToRadian * value);
    if (affect & kWaverAffectWidth) target.SetWidth(rest.Width + value);
    if (affect & kWaverAffectHeight) target.SetHeight(rest.Height + value);
    if (affect & kWaverAffectAlpha) {
        color tint = target.GetColor();
        tint.a = rest.Color.a + value;
        target.SetColor(tint);
    }
    const bool sx = (affect & kWaverAffectScaleX) != 0;
    const bool sy = (affect & kWaverAffectScaleY) != 0;
    if (sx && sy)
        target.SetScale(vec2{rest.Scale.x + value, rest.Scale.y + value});
    else if (sx)
        target.SetScale(vec2{rest.Scale.x + value, target.GetScale().y});
    else if (sy)
        target.SetScale(vec2{target.GetScale().x, rest.Scale.y + value});
}

// --- CWaverBase ---

void CWaverBase::SetActive(bool active) {
    if (active)
        m_BoolFields |= kActiveBit;
    else
        m_BoolFields &= ~kActiveBit;
}

void CWaverBase::ClearChanges() { m_Changes.clear(); }

void CWaverBase::AddChange(float duration, float targetFrequency, float targetAmplitude, uint8_t kind, float delay) {
    SWaverChange change;
    change.Remaining = duration;
    change.TargetFrequency = targetFrequency;
    change.TargetAmplitude = targetAmplitude;
    change.Kind = kind;
    change.DelayOrDuration = delay;
    m_Changes.push_back(change);
}

void CWaverBase::SetWaveShape(float amplitude, float randomize, float frequency, float phaseShift, float multiplier,
                              float offset) {
    m_Amplitude = amplitude;
    m_Randomize = randomize;
    m_Frequency = frequency;
    m_PhaseShift = phaseShift;
    m_AmplMultiplier = multiplier;
    m_AmplitudeOffset = offset;
}

float CWaverBase::Evaluate(float t, float a) const {
    const float c = (m_PhaseShift + t) * kWaverPi * 2.0f;
    const float s = WaveMix(c, m_Randomize, m_Phase1, m_Phase2);
    return s * m_AmplMultiplier * a + m_AmplitudeOffset;
}

uint32_t CWaverBase::PackedAffect() const {
    uint32_t packed = 0;
    for (uint32_t i = 0; i < 8; ++i)
        if (m_BoolFields & kAffectFlags[i]) packed |= 1u << i;
    return packed;
}

void CWaverBase::HandleWaverEdit(const std::shared_ptr<CClassField>& field) {
    if (field) {
        const std::string& name = field->GetName();
        if (name == kWaverRandomizeName) m_Randomize = std::clamp(m_Randomize, 0.0f, 1.0f);
        if (name == kWaverAmplitudeName || name == kWaverRandomizeName)
            m_AmplMultiplier = WaveMixMultiplier(m_Randomize);
    }
    // Rebuilding the word also drops CWaver2's applied flag.
    m_Affect = PackedAffect();
    m_BoolFields |= kRotationFixedBit;
}

void CWaverBase::PrepareOnLoad() {
    if (!m_Loaded && m_AutoChangeTime != 0.0f)
        AddChange(m_AutoChangeTime, m_NewFrequency, m_NewAmplitude, SWaverChange::kFrequency | SWaverChange::kAmplitude,
                  m_AutoChangeTime);
    m_Phase1 = RandomPhase();
    m_Phase2 = RandomPhase();
    m_Loaded = true;
    m_PreviousAmplitude = m_Amplitude;
}

void CWaverBase::AdvanceChanges(float timeStep) {
    for (size_t i = 0; i < m_Changes.size();) {
        SWaverChange& change = m_Changes[i];
        if (!change.Started) {
            change.DelayOrDuration -= timeStep;
            if (change.DelayOrDuration > 0.0f) {
                ++i;
                continue;
            }
            change.StartAmplitude = m_Amplitude;
            change.StartFrequency = m_Frequency;
            change.DelayOrDuration = change.Remaining;
            change.Started = 1;
            // The frame it starts in only starts it: it then lasts its
            // whole duration.
            ++i;
            continue;
        }
        const float duration = change.DelayOrDuration;
        change.Remaining -= timeStep;
        const float c = duration == 0.0f ? 1.0f : std::min(1.0f - change.Remaining / duration, 1.0f);
        if (change.Kind & SWaverChange::kAmplitude)
            StoreAmplitude((1.0f - c) * change.StartAmplitude + c * change.TargetAmplitude);
        if (change.Kind & SWaverChange::kFrequency)
            StoreFrequency((1.0f - c) * change.StartFrequency + c * change.TargetFrequency);
        if (m_Changes[i].Remaining <= 0.0f)
            m_Changes.erase(m_Changes.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

bool CWaverBase::ComputeOutput(float previousTime) {
    if (m_Amplitude != m_PreviousAmplitude && m_Loaded) {
        m_PreviousAmplitude = m_Amplitude;
        if (m_BlendWeight == 0.0f) m_BlendWeight = 1.0f;
    }
    if (m_Amplitude != m_PreviousAmplitude) return false;
    const float a = m_Amplitude;
    const float w = m_BlendWeight;
    if (w == 0.0f) {
        m_LastOutput = Evaluate(m_WaveTime, a);
        return true;
    }
    const float m = Evaluate(previousTime, a);
    const float f = Evaluate(m_WaveTime, a);
    const float last = m_LastOutput;
    const float out = (1.0f - w) * f + w * (last + (f - m));
    if (w <= 0.01f || std::fabs(out - f) < 0.01f)
        m_BlendWeight = 0.0f;
    else if ((last < out && out < f) || (last > out && out > f))
        m_BlendWeight = w * 0.9995f;
    m_LastOutput = out;
    return true;
}

bool CWaverBase::IsQueueBusy(float& remainingTime) const {
    if (m_Changes.empty()) return false;
    for (const SWaverChange& change : m_Changes) remainingTime = std::min(remainingTime, change.DelayOrDuration);
    return true;
}

void CWaverBase::FinishChanges() {
    auto key = [](const SWaverChange& change) {
        return static_cast<float>(change.Started) + change.DelayOrDuration == 0.0f ? change.Remaining : 0.0f;
    };
    std::stable_sort(m_Changes.begin(), m_Changes.end(),
                     [&key](const SWaverChange& a, const SWaverChange& b) { return key(a) < key(b); });
    for (const SWaverChange& change : m_Changes) {
        if (change.Kind & SWaverChange::kAmplitude) StoreAmplitude(change.TargetAmplitude);
        if (change.Kind & SWaverChange::kFrequency) StoreFrequency(change.TargetFrequency);
    }
    m_Changes.clear();
}

// --- CWaver ---

bool CWaver::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CWaver;
    FieldTable<C> fields(type);
    FieldDeclaration objects = fields.Plain("", "Objects", kFieldDropDown);
    objects.DropDown(&ClassDropDownOf<CWaverElement>);
    if (CClassField* field = objects.Get()) g_waverObjectsField.Assign(field->GetSelf());
    DeclareSharedFields(fields);
    fields.Bit("Rotation Fixed", &C::m_BoolFields, kRotationFixedBit);
    return true;
}

void CWaver::CollectElements(std::vector<std::weak_ptr<CWaverElement>>& elements) {
    std::shared_ptr<IHierarchyObjectCollection> members =
        CollectFieldObjectsOfClass(GetObjectSelf(), g_waverObjectsField.Get(), CWaverElement::GetStaticTypeInfo());
    const int count = members ? members->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        CHierarchyObject* member = CHierarchyObject::From(members->GetObject(i));
        if (std::shared_ptr<CWaverElement> element =
                member ? rtti_pointer_cast<CWaverElement>(member->GetSelf()) : nullptr)
            elements.push_back(element);
    }
}

bool CWaver::IsBusy(float& remainingTime) { return IsQueueBusy(remainingTime); }

void CWaver::FastForward() {
    CWaverBase::FastForward();
    float remaining = 0.0f;
    if (IsQueueBusy(remaining)) FinishChanges();
}

void CWaver::Update(float timeStep) {
    CWaverBase::Update(timeStep);
    if (IsEditorMode() || !IsActive()) return;
    const float previousTime = m_WaveTime;
    m_WaveTime += m_Frequency * timeStep;
    if (m_Elements.empty()) return;
    AdvanceChanges(timeStep);
    if (!ComputeOutput(previousTime)) return;
    for (const std::weak_ptr<CWaverElement>& weak : m_Elements)
        if (std::shared_ptr<CWaverElement> element = weak.lock()) element->Apply(m_LastOutput, m_Affect);
}

void CWaver::EnterLocation() {
    CWaverBase::EnterLocation();
    m_PreviousAmplitude = m_Amplitude;
    m_BlendWeight = 0.0f;
}

void CWaver::OnLoad() {
    CWaverBase::OnLoad();
    const uint32_t others = kFlagX | kFlagY | kFlagWidth | kFlagHeight | kFlagScaleX | kFlagScaleY;
    if (!IsRotationFixed() && (m_BoolFields & kFlagRotation) && !(m_BoolFields & others))
        m_Amplitude = m_Amplitude / 3.14f * 180.0f;
    m_BoolFields |= kRotationFixedBit;
    PrepareOnLoad();
    m_Elements.clear();
    CollectElements(m_Elements);
}

void CWaver::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CWaverBase::OnPropertyChange(field);
    HandleWaverEdit(field);
}

// --- CWaver2 ---

bool CWaver2::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CWaver2;
    FieldTable<C> fields(type);
    fields.Field("Objects List", &C::m_ObjectsList);
    DeclareSharedFields(fields);
    return true;
}

void CWaver2::ApplyToTargets(float value) {
    const uint32_t affect = m_Affect & 0xFFu;
    for (size_t i = 0; i < m_ObjectsList.size() && i < m_RestStates.size(); ++i)
        if (std::shared_ptr<CHierarchyObject2D> target = m_ObjectsList[i].lock())
            ApplyWaverValue(*target, m_RestStates[i], value, affect);
}

bool CWaver2::IsBusy(float& remainingTime) {
    if (IsQueueBusy(remainingTime)) return true;
    return IsApplied();
}

void CWaver2::FastForward() {
    CWaverBase::FastForward();
    float remaining = 0.0f;
    if (!IsBusy(remaining)) return;
    m_Affect &= ~kAppliedBit;
    ApplyToTargets(0.0f);
    FinishChanges();
}

void CWaver2::Update(float timeStep) {
    if (timeStep <= 0.0f) return;
    CWaverBase::Update(timeStep);
    if (IsEditorMode() || !IsActive()) return;
    const float previousTime = m_WaveTime;
    m_WaveTime += m_Frequency * timeStep;
    if (m_ObjectsList.empty()) return;
    AdvanceChanges(timeStep);
    if (!ComputeOutput(previousTime)) return;
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    if (hierarchy && hierarchy->IsFastForwarding()) return;
    m_Affect |= kAppliedBit;
    ApplyToTargets(m_LastOutput);
}

void CWaver2::EnterLocation() {
    CWaverBase::EnterLocation();
    m_PreviousAmplitude = m_Amplitude;
    m_BlendWeight = 0.0f;
}

void CWaver2::OnLoad() {
    CWaverBase::OnLoad();
    m_RestStates.clear();
    for (const reference_ptr<CHierarchyObject2D>& entry : m_ObjectsList) {
        std::shared_ptr<CHierarchyObject2D> target = entry.lock();
        m_RestStates.push_back(target ? RestStateOf(*target) : SWaverRestState{});
    }
    PrepareOnLoad();
}

void CWaver2::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CWaverBase::OnPropertyChange(field);
    HandleWaverEdit(field);
}

// --- CWaverElement ---

bool CWaverElement::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CWaverElement;
    FieldTable<C> fields(type);
    fields.Field("Object", &C::m_Object);
    fields.Field("Saved Pos", &C::m_SavedPos);
    fields.Field("Saved Size", &C::m_SavedSize);
    fields.Field("Saved Rot", &C::m_SavedRot);
    fields.Field("Saved Scale", &C::m_SavedScale);
    fields.Field("Saved Color", &C::m_SavedColor);
    fields.Field("Target Saved", &C::m_TargetSaved);
    return true;
}

std::shared_ptr<CHierarchyObject2D> CWaverElement::GetObject() const { return m_Object.lock(); }

void CWaverElement::SetObject(const std::shared_ptr<CHierarchyObject2D>& target) {
    m_Object = std::static_pointer_cast<CRttiClass>(target);
}

SWaverRestState CWaverElement::GetSavedState() const {
    SWaverRestState rest;
    rest.Position = m_SavedPos;
    rest.Width = m_SavedSize.x;
    rest.Height = m_SavedSize.y;
    rest.Scale = m_SavedScale;
    rest.Rotation = m_SavedRot;
    rest.Color = m_SavedColor;
    return rest;
}

void CWaverElement::Apply(float value, uint32_t affect) {
    if (std::shared_ptr<CHierarchyObject2D> target = m_Object.lock())
        ApplyWaverValue(*target, GetSavedState(), value, affect);
}

void CWaverElement::OnLoad() {
    CHierarchyObject::OnLoad();
    if (IsEditorMode() || m_TargetSaved) return;
    std::shared_ptr<CHierarchyObject2D> target = m_Object.lock();
    if (!target) return;
    const SWaverRestState rest = RestStateOf(*target);
    m_SavedPos = rest.Position;
    m_SavedSize = vec2{rest.Width, rest.Height};
    m_SavedRot = rest.Rotation;
    m_SavedScale = rest.Scale;
    m_SavedColor = rest.Color;
    m_TargetSaved = true;
}

}  // namespace zk
