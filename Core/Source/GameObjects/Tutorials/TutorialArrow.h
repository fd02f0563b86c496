#pragma once
// CTutorialArrow: a widget that draws a textured arrow from one widget (the
// anchor) to another (the target) and keeps it attached while either moves.
// The texture is cut into three pieces along its width: the tail (u 0 to
// "Start UV") and the head ("End UV" to 1) keep their pixel length, the
// middle stretches to bridge the distance. The arrow can pulse its alpha
// (the fader) and sway its position, rotation, size or scale (the waver).
// An anchor or target that is an inventory item stands for the slot that
// holds it.
//
// Files: TutorialArrow.cpp (class definition, life cycle, property
// changes), TutorialArrowMesh.cpp (update, rebuild of the mesh, hit test),
// TutorialArrowWaver.cpp (fader and waver).

#include "Core/Source/Widgets/Widget.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class IGfxCustom2D;

class CTutorialArrow : public CWidget {
    ZK_RTTI_CLASS(CTutorialArrow)

public:
    // Bits of the flag word behind "Waver Affected Fields" (and one more
    // that only "Affect" reads).
    static constexpr uint32_t kWaverXBit = 0x4000;
    static constexpr uint32_t kWaverYBit = 0x8000;
    static constexpr uint32_t kWaverRotationBit = 0x10000;
    static constexpr uint32_t kWaverWidthBit = 0x20000;
    static constexpr uint32_t kWaverHeightBit = 0x40000;
    static constexpr uint32_t kWaverScaleXBit = 0x80000;
    static constexpr uint32_t kWaverScaleYBit = 0x100000;
    static constexpr uint32_t kWaverExtraBit = 0x200000;

    // Bits of "Affect": the waver outputs the waver drives.
    static constexpr uint32_t kAffectX = 0x01;
    static constexpr uint32_t kAffectY = 0x02;
    static constexpr uint32_t kAffectRotation = 0x04;
    static constexpr uint32_t kAffectWidth = 0x08;
    static constexpr uint32_t kAffectHeight = 0x10;
    static constexpr uint32_t kAffectScaleX = 0x20;
    static constexpr uint32_t kAffectScaleY = 0x40;
    static constexpr uint32_t kAffectExtra = 0x80;

    // Mask bits of a waver change.
    static constexpr uint32_t kChangeFrequency = 0x1;
    static constexpr uint32_t kChangeAmplitude = 0x2;

    // One scheduled change of the waver's frequency and amplitude: after
    // its delay it moves them linearly from where they stood to the
    // targets over its time. Once started, the delay holds the whole time.
    struct SWaverChange {
        float remainingTime = 0.0f;
        float targetFrequency = 0.0f;
        float targetAmplitude = 0.0f;
        uint32_t mask = 0;
        float delay = 0.0f;
        float startFrequency = 0.0f;
        float startAmplitude = 0.0f;
        bool started = false;
    };

    // What the waver hands the rebuild; rotation in radians.
    struct SWaverOutputs {
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
        float scaleX = 0.0f;
        float scaleY = 0.0f;
        float rotation = 0.0f;
        float extra = 0.0f;
    };

    CTutorialArrow() noexcept;
    ~CTutorialArrow() override;

    // --- Inherited operations ---
    // With an anchor, a target and a texture: the fader and the waver run,
    // and the arrow is rebuilt when either end moved or the waver changed.
    void Update(float timeStep) override;
    // Created at run time or in the editor (loading false): the waver is
    // prepared.
    void OnCreate(bool loading) override;
    // The fader's phases and multiplier, then the waver's preparation.
    void OnLoad() override;
    // Keeps the settings in their bounds and rebuilds at once in the editor.
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    // The arrow's texture part under the point, asked of the hit map.
    bool HitTest(const vec2& point) override;

    // --- Operations added by the class, in their order ---
    // Schedules a change (mask: kChangeFrequency, kChangeAmplitude) that
    // starts after the delay and lasts the time.
    virtual void AddWaverChange(float time, float frequency, float amplitude, uint32_t mask, float delay);
    virtual void UpdateWaverChanges(float timeStep);
    // The waver's value at a time in cycles for an amplitude.
    virtual float GetWaverValue(float time, float amplitude);
    virtual void UpdateFader(float timeStep);
    // Advances the waver; true when its outputs changed and the arrow must
    // be rebuilt.
    virtual bool UpdateWaver(float timeStep);

    // Lays the arrow out between the positions of the last update and
    // builds its mesh; without an anchor, a target or a texture the mesh
    // goes.
    void Rebuild();

    const std::shared_ptr<IGfxCustom2D>& GetDrawable() const { return m_Drawable; }
    const SWaverOutputs& GetWaverOutputs() const { return m_WaverOutputs; }
    const std::vector<SWaverChange>& GetWaverChanges() const { return m_WaverChanges; }
    const vec2& GetAnchorPosition() const { return m_AnchorPosition; }
    const vec2& GetTargetPosition() const { return m_TargetPosition; }
    float GetFaderTime() const { return m_FaderTime; }
    float GetWaverTime() const { return m_WaverTime; }
    uint32_t GetAffect() const { return m_Affect; }
    float GetStartUV() const { return m_StartUV; }
    float GetEndUV() const { return m_EndUV; }
    float GetPivotUV() const { return m_PivotUV; }
    const vec2& GetOriginalScale() const { return m_OriginalScale; }
    float GetOriginalAlpha() const { return m_OriginalAlpha; }
    bool IsOriginalSaved() const { return m_OriginalSaved; }

    // The class-wide references of "Start UV", "End UV" and "Pivot UV".
    static std::shared_ptr<CClassField> GetStartUVField();
    static std::shared_ptr<CClassField> GetEndUVField();
    static std::shared_ptr<CClassField> GetPivotUVField();

private:
    // The anchor or target as placed: an item held by an inventory slot
    // stands for the slot.
    static std::shared_ptr<CHierarchyObject2D> PlacedEnd(const std::shared_ptr<CWidget>& end);
    // The pixel size of "Texture"; (0, 0) when the engine does not know it.
    void ReadTextureSize(float& width, float& height);
    // Removes the mesh from the widget's graphics and releases it.
    void ReleaseDrawable();
    // Rebuild's steps: the drawable made or readied for a fresh mesh, the
    // placement, the eight vertices and three quads.
    void PrepareDrawable();
    void PlaceArrow(float textureWidth, float textureHeight, float& middle);
    void BuildMesh(float textureWidth, float textureHeight, float width);
    // The rebuild of an editor change, with the root's object-creation flag
    // raised.
    void RebuildForEditor();
    // OnPropertyChange's steps for the texture cut and the pivot.
    void CheckStretchFields(const std::shared_ptr<CClassField>& field);
    void CheckPivotFields(const std::shared_ptr<CClassField>& field);
    // "Affect" from the flag word's waver bits.
    void RefreshAffect();
    // What OnLoad and OnCreate share: the original alpha and scale, the
    // scheduled automatic change, the waver's phases.
    void PrepareWaver(bool loading);
    void ResetWaverOutputs() { m_WaverOutputs = SWaverOutputs{}; }
    void RefreshFaderMultiplier();
    void RefreshWaverMultiplier();
    // Writes the waver's value to the outputs "Affect" chooses.
    void ApplyWaverValue(float value);

    // --- Fields ---
    reference_ptr<CWidget> m_Anchor;  // "Widgets" "Anchor"
    reference_ptr<CWidget> m_Target;  // "Widgets" "Target"
    float m_AnchorOffset = 0.0f;      // "Offsets" "Anchor"
    float m_TargetOffset = 0.0f;      // "Offsets" "Target"
    std::string m_Texture;            // "Texture"
    uint32_t m_AlphaBlendMode = 1;    // "Alpha Blend Mode"
    float m_StartUV = 0.0f;           // "Texture stretch" "Start UV"
    float m_EndUV = 0.0f;             // "Texture stretch" "End UV"
    float m_PivotUV = -1.0f;          // "Pivot UV"
    // "Fader Settings"
    bool m_FaderActive = false;
    float m_MinFade = 0.0f;
    float m_MaxFade = 1.0f;
    float m_FaderRandomize = 0.0f;
    float m_FaderFrequency = 1.0f;
    float m_FaderPhaseShift = 0.0f;
    float m_DampingTime = 0.0f;
    float m_FaderAmplMultiplier = 0.0f;
    // "Waver Settings"
    bool m_WaverActive = false;
    float m_Amplitude = 0.0f;
    float m_WaverRandomize = 0.0f;
    float m_WaverFrequency = 0.0f;
    float m_WaverPhaseShift = 0.0f;
    float m_AutoChangeTime = 0.0f;
    float m_NewFrequency = 0.0f;
    float m_NewAmplitude = 0.0f;
    float m_AmplitudeOffset = 0.0f;
    uint32_t m_Affect = 0;               // "Affect"
    float m_WaverAmplMultiplier = 0.0f;  // "Ampl Multipler"
    float m_OriginalAlpha = 1.0f;        // "Original alpha"
    vec2 m_OriginalScale{1.0f, 1.0f};    // "Original scale"
    bool m_OriginalSaved = false;        // "Original saved"

    // --- Run-time state ---
    vec2 m_AnchorPosition{};
    vec2 m_TargetPosition{};
    std::shared_ptr<IGfxCustom2D> m_Drawable;
    bool m_Rebuilding = false;
    float m_FaderTime = 0.0f;
    float m_FaderPhase1 = 0.0f;
    float m_FaderPhase2 = 0.0f;
    float m_WaverTime = 0.0f;  // in cycles
    float m_LastWaverAmplitude = 0.0f;
    float m_LastWaverValue = 0.0f;
    float m_BlendFactor = 0.0f;
    float m_WaverPhase1 = 0.0f;
    float m_WaverPhase2 = 0.0f;
    bool m_WaverPrepared = false;
    SWaverOutputs m_WaverOutputs;
    std::vector<SWaverChange> m_WaverChanges;
};

}  // namespace zk
