// Classes: CWaverBase, CWaver, CWaver2, CWaverElement
#pragma once
// Wavers make scene objects sway: every frame a waver computes one smooth
// pseudo-random oscillation and adds it to chosen properties (position,
// rotation, size, scale, alpha) of its targets, relative to each target's
// resting state. CWaver drives CWaverElement children, each naming one target
// and keeping its resting state in saved fields; CWaver2 lists its targets
// and captures their resting state anew at every load. Both share the waving
// function and a queue of gradual changes of amplitude and frequency, which
// the trigger-waver action fills at run time.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

class CClassField;
class CHierarchyObject2D;
class CWaverElement;
template <class C>
class FieldTable;

// One queued change of amplitude and/or frequency.
struct SWaverChange {
    static constexpr uint8_t kFrequency = 0x1;
    static constexpr uint8_t kAmplitude = 0x2;

    float Remaining = 0.0f;  // starts at the duration
    float TargetFrequency = 0.0f;
    float TargetAmplitude = 0.0f;
    uint8_t Kind = 0;              // kFrequency | kAmplitude
    float DelayOrDuration = 0.0f;  // the delay until it starts, then its duration
    float StartFrequency = 0.0f;   // captured when it starts
    float StartAmplitude = 0.0f;
    uint8_t Started = 0;
};

// A target's resting state (CWaver2); all zero when the target is missing.
struct SWaverRestState {
    vec2 Position{0.0f, 0.0f};
    float Width = 0.0f;
    float Height = 0.0f;
    vec2 Scale{0.0f, 0.0f};
    float Rotation = 0.0f;
    color Color{0.0f, 0.0f, 0.0f, 0.0f};
};

// Bits of the packed "Affect" word, in this order.
enum EWaverAffect : uint32_t {
    kWaverAffectX = 0x1,
    kWaverAffectY = 0x2,
    kWaverAffectRotation = 0x4,
    kWaverAffectWidth = 0x8,
    kWaverAffectHeight = 0x10,
    kWaverAffectScaleX = 0x20,
    kWaverAffectScaleY = 0x40,
    kWaverAffectAlpha = 0x80,
};

// Moves a target from its resting state by the value on the affected
// properties (what an element's Apply and CWaver2's own step do).
void ApplyWaverValue(CHierarchyObject2D& target, const SWaverRestState& rest, float value, uint32_t affect);

class CWaverBase : public CHierarchyObject {
    ZK_RTTI_CLASS(CWaverBase)

public:
    // Bits of the object flag word.
    static constexpr uint32_t kActiveBit = 0x100;
    static constexpr uint32_t kFlagX = 0x200;
    static constexpr uint32_t kFlagY = 0x400;
    static constexpr uint32_t kFlagRotation = 0x800;
    static constexpr uint32_t kFlagWidth = 0x1000;
    static constexpr uint32_t kFlagHeight = 0x2000;
    static constexpr uint32_t kFlagScaleX = 0x4000;
    static constexpr uint32_t kFlagScaleY = 0x8000;
    static constexpr uint32_t kFlagAlpha = 0x10000;
    static constexpr uint32_t kRotationFixedBit = 0x20000;
    // The eight property flags, X first; flag i packs into "Affect" bit i.
    static constexpr uint32_t kAffectFlags[8] = {kFlagX,      kFlagY,      kFlagRotation, kFlagWidth,
                                                 kFlagHeight, kFlagScaleX, kFlagScaleY,   kFlagAlpha};

    CWaverBase() noexcept { m_BoolFields |= kActiveBit; }

    // --- Operations added by the class, in their order ---
    virtual void SetActive(bool active);
    virtual void ClearChanges();
    // Queues a change that starts after the delay and lasts the duration.
    virtual void AddChange(float duration, float targetFrequency, float targetAmplitude, uint8_t kind, float delay);

    // The waving function at wave time t with amplitude a.
    float Evaluate(float t, float a) const;

    bool IsActive() const { return (m_BoolFields & kActiveBit) != 0; }
    float GetAmplitude() const { return m_Amplitude; }
    float GetFrequency() const { return m_Frequency; }
    float GetRandomize() const { return m_Randomize; }
    float GetAmplitudeMultiplier() const { return m_AmplMultiplier; }
    uint32_t GetAffect() const { return m_Affect; }
    float GetWaveTime() const { return m_WaveTime; }
    float GetLastOutput() const { return m_LastOutput; }
    float GetBlendWeight() const { return m_BlendWeight; }
    float GetFirstPhase() const { return m_Phase1; }
    float GetSecondPhase() const { return m_Phase2; }
    const std::vector<SWaverChange>& GetChanges() const { return m_Changes; }
    // Sets the fields as an edit would, without the change handling.
    void SetWaveShape(float amplitude, float randomize, float frequency, float phaseShift, float multiplier,
                      float offset);

protected:
    // The fields both wavers register after their target list.
    template <class C>
    static void DeclareSharedFields(FieldTable<C>& fields);

    // Stores the value only (what the change queue drives).
    virtual void StoreAmplitude(float amplitude) { m_Amplitude = amplitude; }
    virtual void StoreFrequency(float frequency) { m_Frequency = frequency; }

    // The edit handling shared by both wavers.
    void HandleWaverEdit(const std::shared_ptr<CClassField>& field);
    // "Affect" packed from the eight flags.
    uint32_t PackedAffect() const;
    // Steps 2 and 3 of a load: the auto change once, the random phases.
    void PrepareOnLoad();
    // One frame of the queue.
    void AdvanceChanges(float timeStep);
    // Amplitude easing and the new output; false when this frame yields none.
    bool ComputeOutput(float previousTime);
    bool IsQueueBusy(float& remainingTime) const;
    // The queue's targets set at once, in the fast-forward order.
    void FinishChanges();

    float m_Amplitude = 0.0f;        // "Amplitude"
    float m_Randomize = 0.0f;        // "Randomize"
    float m_Frequency = 0.0f;        // "Frequency"
    float m_PhaseShift = 0.0f;       // "Phase shift"
    float m_AmplMultiplier = 0.0f;   // "Ampl Multipler"
    float m_AutoChangeTime = 0.0f;   // "Auto Change Time"
    float m_NewFrequency = 0.0f;     // "New Frequency"
    float m_NewAmplitude = 0.0f;     // "New Amplitude"
    float m_AmplitudeOffset = 0.0f;  // "Amplitude Offset"
    uint32_t m_Affect = 0;           // "Affect"

    float m_WaveTime = 0.0f;
    float m_PreviousAmplitude = 0.0f;
    float m_LastOutput = 0.0f;
    float m_BlendWeight = 0.0f;
    float m_Phase1 = 0.0f;
    float m_Phase2 = 0.0f;
    bool m_Loaded = false;
    std::vector<SWaverChange> m_Changes;
};

class CWaver : public CWaverBase {
    ZK_RTTI_CLASS(CWaver)

public:
    CWaver() noexcept = default;

    virtual void SetAmplitude(float amplitude) { m_Amplitude = amplitude; }
    virtual void SetFrequency(float frequency) { m_Frequency = frequency; }
    virtual void CollectElements(std::vector<std::weak_ptr<CWaverElement>>& elements);

    bool IsBusy(float& remainingTime) override;
    void FastForward() override;
    void Update(float timeStep) override;
    void EnterLocation() override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    bool IsRotationFixed() const { return (m_BoolFields & kRotationFixedBit) != 0; }
    const std::vector<std::weak_ptr<CWaverElement>>& GetElements() const { return m_Elements; }

protected:
    void StoreAmplitude(float amplitude) override { SetAmplitude(amplitude); }
    void StoreFrequency(float frequency) override { SetFrequency(frequency); }

private:
    std::vector<std::weak_ptr<CWaverElement>> m_Elements;
};

class CWaver2 : public CWaverBase {
    ZK_RTTI_CLASS(CWaver2)

public:
    // The applied flag: a high bit of the "Affect" word.
    static constexpr uint32_t kAppliedBit = 0x80000000u;

    CWaver2() noexcept = default;

    virtual void SetAmplitude(float amplitude) { m_Amplitude = amplitude; }
    virtual void SetFrequency(float frequency) { m_Frequency = frequency; }

    bool IsBusy(float& remainingTime) override;
    void FastForward() override;
    void Update(float timeStep) override;
    void EnterLocation() override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    std::vector<reference_ptr<CHierarchyObject2D>>& GetObjectsList() { return m_ObjectsList; }
    const std::vector<SWaverRestState>& GetRestStates() const { return m_RestStates; }
    bool IsApplied() const { return (m_Affect & kAppliedBit) != 0; }

protected:
    void StoreAmplitude(float amplitude) override { SetAmplitude(amplitude); }
    void StoreFrequency(float frequency) override { SetFrequency(frequency); }

private:
    void ApplyToTargets(float value);

    std::vector<reference_ptr<CHierarchyObject2D>> m_ObjectsList;  // "Objects List"
    std::vector<SWaverRestState> m_RestStates;
};

class CWaverElement : public CHierarchyObject {
    ZK_RTTI_CLASS(CWaverElement)

public:
    CWaverElement() noexcept = default;

    // Moves the target from the saved state by the value.
    virtual void Apply(float value, uint32_t affect);

    void OnLoad() override;

    void SetObject(const std::shared_ptr<CHierarchyObject2D>& target);
    std::shared_ptr<CHierarchyObject2D> GetObject() const;
    bool IsTargetSaved() const { return m_TargetSaved; }
    const vec2& GetSavedPos() const { return m_SavedPos; }
    float GetSavedRot() const { return m_SavedRot; }
    SWaverRestState GetSavedState() const;

private:
    reference_ptr<CHierarchyObject2D> m_Object;  // "Object"
    vec2 m_SavedPos{0.0f, 0.0f};                 // "Saved Pos"
    vec2 m_SavedSize{0.0f, 0.0f};                // "Saved Size"
    float m_SavedRot = 0.0f;                     // "Saved Rot"
    vec2 m_SavedScale{1.0f, 1.0f};               // "Saved Scale"
    color m_SavedColor{0.0f, 0.0f, 0.0f, 0.0f};  // "Saved Color"
    bool m_TargetSaved = false;                  // "Target Saved"
};

}  // namespace zk
