#pragma once
// CHighLight: points the player at one place of the scene. Invoked, it
// stretches over the whole screen, darkens everything but a soft square spot
// around its target widget, types a text into its label, speaks it, stays a
// while and fades away. In flashlight mode ("Follow the cursor") the spot
// follows the pointer, touch drag or gamepad cursor instead, glides to taps
// and to points the hint logic names, and reports reaching and leaving the
// target. While it shows it may live under the HUD, so that it is drawn above
// the scene.
//
// Files: HighLight.cpp (class definition, creation, loading, editing and the
// legacy fields), HighLightShow.cpp (invoking, showing, closing and hiding),
// HighLightOverlay.cpp (the darkness drawable, its geometry and alpha),
// HighLightTyping.cpp (typing, the time step, clicks, busy and
// fast-forward), HighLightFlashlight.cpp (the flashlight: pointer, gestures,
// keys, gliding and the reach tests).

#include "Core/Source/GameObjects/LogicObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CBaseScene2D;
class CLabel;
class IGfxCustom2D;

class CHighLight : public CLogicObject {
    ZK_RTTI_CLASS(CHighLight)

public:
    // The overlay: eight vertices and five quads.
    static constexpr int kOverlayVertexCount = 8;
    static constexpr int kOverlayQuadCount = 5;
    // Where the spot sits when "Target" does not resolve.
    static constexpr float kLostTargetX = 512.0f;
    static constexpr float kLostTargetY = 384.0f;
    // The engine key code of the right mouse button, which drops the flashlight.
    static constexpr int32_t kDropFlashlightKey = 2;

    CHighLight() noexcept;
    ~CHighLight() override;

    // --- Operation added by the class ---
    virtual bool IsFlashlight() { return m_FollowTheCursor; }

    // --- Public operations ---
    // Starts the highlight (actions and location entry call it); nothing
    // while it fades in.
    void Invoke();
    // While shown: completes a running typing at once, or, when nothing was
    // left to type, starts the fade-out.
    void RequestClose();
    void StartClosing();
    // The hint logic's request: every active highlight's flashlight may take
    // the global point; the first one to step glides to it.
    static void PointFlashlightAt(const vec2& global);
    static bool IsFlashlightPointPending();
    // Lowers the shared flag and answers the point when it was raised.
    static bool TakePendingFlashlightPoint(vec2& point);
    // Reflected "OnAnyItemSelected": an item picked from the inventory.
    void OnAnyItemSelected();

    // --- Inherited operations ---
    bool IsBusy(float& remainingTime) override;
    void FastForward() override;
    void Update(float timeStep) override;
    void LoadMissingField(const std::string& name, const std::string& group, const std::string& value) override;
    void EnterLocation() override;
    void LeaveLocation() override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    bool KeyboardKeyDown(int32_t key) override;
    void OnPointerMove(const std::shared_ptr<CWidget>& widget, const vec2& position, int32_t modifiers) override;
    void OnGestureUpdate(const std::shared_ptr<CWidget>& widget, SGestureEventInfo* info) override;
    void OnGestureEnd(const std::shared_ptr<CWidget>& widget, SGestureEventInfo* info) override;
    void OnGestureCancel(const std::shared_ptr<CWidget>& widget, SGestureEventInfo* info) override;
    void OnGesturePerformed(const std::shared_ptr<CWidget>& widget, SGestureEventInfo* info) override;
    void OnVisibilityChange() override;
    void UpdateGfxColor() override;
    void OnSizeChanged() override;
    void FadeOut(float dt) override;
    void MouseClick(int32_t kind, const vec2& position) override;
    bool IsActive() override { return m_HLActive; }
    bool IsHighlightable() override { return m_HLActive && m_FollowTheCursor; }

    // --- State, for the actions and the tools ---
    bool IsDelayPending() const { return m_DelayPending; }
    bool IsFadingIn() const { return m_FadingIn; }
    bool IsClosing() const { return m_Closing; }
    bool IsInReach() const { return m_InReach; }
    bool IsGliding() const { return m_Gliding; }
    bool IsFollowingDirectly() const { return m_FollowDirect; }
    float GetAlpha() const { return m_Alpha; }
    // 1 with a background texture, else "Max alpha" / 255.
    float GetTargetAlpha() const;
    float GetShowTimeLeft() const { return m_ShowTimeLeft; }
    const std::string& GetFullText() const { return m_FullText; }
    const vec2& GetFlashlightTarget() const { return m_FlashlightTarget; }
    float GetScaleReference() const { return m_ScaleReference; }
    const std::shared_ptr<IGfxCustom2D>& GetOverlay() const { return m_Overlay; }
    const float* GetBackgroundRect() const { return m_UVRect; }
    const std::string& GetLegacyText() const { return m_LegacyText; }

    // Fields.
    reference_ptr<CWidget> m_Target;                     // "Target"
    vec2 m_Offset{};                                     // "Offset"
    float m_Radius = 100.0f;                             // "Radius"
    float m_ShowSpeed = 50.0f;                           // "Show Speed"
    float m_TextEnterDelay = 0.0f;                       // "Text enter delay"
    float m_ShowTime = 7.0f;                             // "Show time"
    int32_t m_MaxAlpha = 200;                            // "Max alpha"
    float m_DelayTime = 0.0f;                            // "Delay time"
    reference_ptr<CLabel> m_Label;                       // "Label"
    std::string m_BackgroundTexture;                     // "Background texture"
    std::string m_SpotTexture = "spot.png";              // "Spot texture"
    float m_FadeTime = 0.3f;                             // "Fade time"
    bool m_FollowTheCursor = false;                      // "Follow the cursor"
    bool m_MoveHLToHUD = true;                           // "Move HL to HUD"
    reference_ptr<CHierarchyObject2D> m_FlashlightSpot;  // "Flashlight Spot"
    bool m_CatchInput = true;                            // "Catch input"
    float m_FlashlightFollowSpeed = 1100.0f;             // "Flashlight follow Speed"
    bool m_HLActive = false;                             // "HL Active"
    reference_ptr<CHierarchyObject> m_ParentObject;      // "ParentObject"

protected:
    // The steps the operations above are made of.
    void DelayedInvoke();
    void ShowHighlight();
    void DoHideHighlight(bool fireFinished);
    // True while the text is still being typed.
    bool TypeText(float dt);
    void UpdateState(float dt);
    void FadeInStep(float dt);
    void ApplyOverlayAlpha();
    void CreateOverlay();
    void SetupOverlay();
    void BuildOverlayGeometry(bool rebuild);
    vec2 GetSpotCenter();
    vec2 GetPointerOffset();
    void SetFlashlightSpotCenter(const vec2& global);
    void SetFlashlightTarget(const vec2& global);
    void MigrateLegacyText();

private:
    // Helpers of the steps.
    bool InEditor() const;
    void ApplyFadeColour();
    // Size, pivot (0, 0) and position of the screen the highlight covers:
    // the scene's design size at the scene's screen origin, or the native
    // resolution at (0, 0).
    void CoverScreen(const std::shared_ptr<CBaseScene2D>& scene);
    // The pointer position plus the device's drag offset, global.
    vec2 PointerWithDragOffset();
    // The target and spot at the pointer (invoke and second stage).
    void PlaceFlashlightAtPointer();
    void RegisterFlashlightInput();
    void UnregisterFlashlightInput();
    void LockInventoryBar(bool lock);
    // The two reach tests at the point.
    void TestReach(const vec2& point);
    // The glide of one step; true when the spot moved.
    bool GlideStep(float dt);
    // Shared by the click and RequestClose.
    void CompleteOrClose();
    bool IsInCurrentMap() const;

    std::string m_FullText;
    float m_Alpha = 0.0f;
    float m_DelayLeft = 0.0f;
    bool m_DelayPending = false;
    bool m_FadingIn = false;
    bool m_Closing = false;
    float m_ShowTimeLeft = 0.0f;
    float m_TypingTime = 0.0f;
    float m_TextDelayLeft = 0.0f;
    bool m_InReach = false;
    bool m_FollowDirect = false;
    bool m_FollowDirectPending = false;
    bool m_Gliding = false;
    bool m_InputRegistered = false;
    // The input state tracks the mouse pointer only: while a touch drives
    // the flashlight its gesture position stands for the pointer.
    bool m_PointerFromGesture = false;
    vec2 m_FlashlightTarget{};
    vec2 m_SpotCenter{};
    float m_ScaleReference = 100.0f;
    vec2 m_PointerPosition{-100.0f, -100.0f};
    std::shared_ptr<IGfxCustom2D> m_Overlay;
    float m_UVRect[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    std::string m_LegacyText;
    std::string m_LegacyFont;
    float m_LegacyLineSpacing = 0.0f;
    vec2 m_LegacyTextPosition{341.0f, 231.0f};
    float m_LegacyTextWidth = 450.0f;
};

}  // namespace zk
