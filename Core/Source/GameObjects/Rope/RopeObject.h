#pragma once
// CRopeObject: the free end of a rope or hose the player carries to a
// target. The object is that end (dragged, or grabbed by click); the other
// end is fixed at "Start Pos Widget"; between them a textured strip hangs
// and swings, driven by a CRopeSimulation. Released over "Target Widget" it
// fires "OnRopeAttached" and stays; elsewhere it flies home. A click grab
// of mode 3 pulses a glow over the rope. The "HintHook" child (made at load
// in a played hierarchy) answers the hint system for it.
//
// Files: RopeObject.cpp (class definition, building, loading, frames,
// property changes), RopeObjectGestures.cpp (drags, grabs, cursor, glow),
// RopeObjectHints.cpp (the hint questions and the attach).

#include "Core/Source/GameObjects/GameObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>

namespace zk {

class CRopeHintHook;
class CRopeSimulation;
class IGfxCustom2D;

class CRopeObject : public CGameObject {
    ZK_RTTI_CLASS(CRopeObject)

public:
    // Each frame, drag or grab move advances the rope by this fixed step,
    // whatever the frame time.
    static constexpr float kFrameStep = 0.35f;
    // Building settles the new rope with this many steps of this size.
    static constexpr int kSettleSteps = 100;
    static constexpr float kSettleStep = 0.5f;
    static constexpr float kFlyHomeSeconds = 0.5f;
    static constexpr uint8_t kRestingLayer = 7;
    static constexpr uint8_t kHeldLayer = 14;
    static constexpr int32_t kCursorLayer = 5;
    static constexpr int32_t kGlowBlendMode = 2;

    CRopeObject() noexcept;
    ~CRopeObject() override;

    void Update(float timeStep) override;
    void PreRender() override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void OnVisibilityChange() override;
    void DragStart(SDragGestureEventInfo* info) override;
    void DragUpdate(SDragGestureEventInfo* info) override;
    void DragEnd(SDragGestureEventInfo* info) override;
    void DragCancel(SDragGestureEventInfo* info) override;
    void GrabStart(SGrabGestureEventInfo* info) override;
    void GrabUpdate(SGrabGestureEventInfo* info) override;
    void GrabEnd(SGrabGestureEventInfo* info) override;
    void GrabCancel(SGrabGestureEventInfo* info) override;
    void MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) override;
    void MouseLeave(const HierarchyObjectPtr& next, const vec2& position) override;
    void GetExpectedGestures(std::set<int>& kinds) override;

    // Active, hints allowed, and a visible target that takes input (and,
    // when the target is a game object, is active).
    virtual bool IsHintAvailable();
    // Fires "OnRopeAttached" and switches the rope's input off; false for
    // an inactive rope.
    virtual bool Attach();
    // Hint effects at the free end and at the target.
    virtual bool ShowHint();
    // "CursorType" on cursor layer 5 while the pointer is over the rope.
    virtual void RefreshCursor();

    // Creates the drawables and the simulation, unless the strip exists.
    void BuildRope();
    // Takes the three drawables off their holder.
    void DestroyRope();
    void UpdateHighlightPulse(float elapsed);

    const std::shared_ptr<CRopeSimulation>& GetSimulation() const { return m_Simulation; }
    const std::shared_ptr<IGfxCustom2D>& GetStripDrawable() const { return m_Strip; }
    const std::shared_ptr<IGfxCustom2D>& GetWhiteGlowDrawable() const { return m_WhiteGlow; }
    const std::shared_ptr<IGfxCustom2D>& GetGoldGlowDrawable() const { return m_GoldGlow; }
    bool AreDrawablesInStartWidget() const { return m_DrawablesInStart; }
    const vec2& GetHomePosition() const { return m_Home; }
    bool IsGlowing() const { return m_Glowing; }
    float GetGlowPhase() const { return m_GlowPhase; }
    void SetGlowPhase(float phase) { m_GlowPhase = phase; }
    float GetGlowPeakAlpha() const { return m_GlowPeakAlpha; }
    const color& GetGlowColor() const { return m_GlowColor; }
    bool IsPointerOver() const { return m_PointerOver; }
    std::shared_ptr<CWidget> GetStartWidget() const;
    std::shared_ptr<CWidget> GetTargetWidget() const;
    std::shared_ptr<CRopeHintHook> GetHintHook() const;

    reference_ptr<CWidget> m_StartPosWidget;        // "Start Pos Widget"
    reference_ptr<CWidget> m_TargetWidget;          // "Target Widget"
    float m_RopeLength = 500.0f;                    // "Rope Length"
    float m_RopeWidth = 20.0f;                      // "Rope Width"
    uint32_t m_RopeJointsCount = 15;                // "Rope Joints Count"
    vec2 m_GravityVector{30.0f, 20.0f};             // "Gravity Vector"
    float m_UpdateTimeMultiplier = 7.0f;            // "Update Time Multiplier" (stored only)
    std::string m_RopeTexture;                      // "Rope Texture"
    bool m_Hint = true;                             // "Hint"
    std::string m_CursorType = "Use";               // "CursorType"
    reference_ptr<CRopeHintHook> m_HintHook;        // "HintHook"

private:
    struct SEnds {
        vec2 first;
        vec2 last;
    };
    // The free end and the fixed end in the drawables' holder's space.
    SEnds EndPositions();
    std::shared_ptr<CRopeSimulation> MakeSimulation();
    // Steps of the given size, then the three geometry writes.
    void Advance(int steps, float timeStep);
    void WriteAllGeometry();
    void SetDrawablesLayer(uint8_t layer);
    void SetTextureOnDrawables(const std::string& texture);
    // Picks the end up: a running flight ends, the drawables rise.
    void Lift();
    void FlyHome(const vec2& releasedAt);
    void PutHome();
    // The glow goes off with the highlighter, when it was on.
    void EndGlow();
    std::shared_ptr<CHierarchyObject2D> DrawablesHolder();

    reference_ptr<CWidget> m_WorkingStart;
    vec2 m_Home;
    std::shared_ptr<CRopeSimulation> m_Simulation;
    std::shared_ptr<IGfxCustom2D> m_Strip;
    bool m_GeometryCreated = false;
    bool m_DrawablesInStart = false;
    int m_Iterations = 8;
    int m_ConstraintType = 1;
    bool m_PointerOver = false;
    bool m_DeferredVisibility = false;
    bool m_ApplyingVisibility = false;
    std::shared_ptr<IGfxCustom2D> m_WhiteGlow;
    std::shared_ptr<IGfxCustom2D> m_GoldGlow;
    color m_GlowColor{0.75f, 0.66f, 0.008f, 1.0f};
    bool m_Glowing = false;
    float m_GlowPhase = 0.0f;
    float m_GlowPeakAlpha = 0.9f;
};

}  // namespace zk
