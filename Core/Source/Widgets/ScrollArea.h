#pragma once
// CScrollArea: scrolls another 2D object, its content ("Anchor to move"),
// vertically inside the area's rectangle. The player drags the content with
// a finger or the mouse (simple-touch gestures, heard as a gesture listener
// anywhere on the screen) and lets it fly on with inertia; the wheel moves
// it by steps; a linked scroll bar shows and sets the position and an
// indicator widget slides along the right edge. Flings can end on snap
// points, and the content can scroll by itself, looping to the top or
// stopping at the end. The area draws nothing and clips nothing.
//
// The scroll position s is how far the content has moved up: -y of the
// content's pivot in the area's frame (from its top-left corner). It lies in
// [0, R], R = content height - area height; R <= 0 scrolls nothing.
//
// Files: ScrollArea.cpp (class definition, life cycle, listener, the linked
// bar), ScrollAreaMotion.cpp (positions, inertia, snapping, the frame's
// steps), ScrollAreaInput.cpp (drags and the wheel).

#include "Core/Source/Widgets/Widget.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CScrollBar;
struct SEventCallInfo;

class CScrollArea : public CWidget {
    ZK_RTTI_CLASS(CScrollArea)

public:
    static constexpr uint32_t kAutoScrollBit = 0x80;
    static constexpr uint32_t kAutoScrollLoopBit = 0x100;
    // Inertia: constant deceleration (units per second squared) and the
    // fastest fling (units per second).
    static constexpr float kDeceleration = 1000.0f;
    static constexpr float kMaxFlingSpeed = 950.0f;
    // A release slower than this (units per second) does not fling.
    static constexpr float kMinFlingSpeed = 5.0f;
    // The fling a bar change by its arrows, gamepad or glide starts.
    static constexpr float kBarFlingSpeed = 475.0f;
    // The indicator's fades and how long it stays after its last move.
    static constexpr float kIndicatorFadeInTime = 0.125f;
    static constexpr float kIndicatorFadeOutTime = 0.5f;
    static constexpr float kIndicatorVisibleTime = 0.5f;

    CScrollArea() noexcept;
    ~CScrollArea() override;

    // --- Operations of the class ---
    float GetScrollPosition();
    float GetContentHeight();
    // Moves the content; true when the position lay inside [0, R], false
    // when it was clamped or nothing can scroll. whole: rounded half up.
    bool SetScrollPosition(float position, bool whole, bool updateBar);
    // Places the indicator and sets the bar for a fraction in [0, 1].
    void AdjustScrollPosition(float fraction);
    // The glide that carries the content on after a release.
    void StartInertia(float from, float velocity);
    // Back to the top, nothing running.
    void ResetScroll();
    virtual void SetScrollBar(const std::shared_ptr<CScrollBar>& bar);
    // Reflected methods, called through trigger connections.
    void ScrollBarChangedValue();
    void OnScrollBarFadeInFinished(const SEventCallInfo& info);
    void OnScrollBarFadeOutFinished(const SEventCallInfo& info);

    // --- Inherited operations ---
    void Update(float timeStep) override;
    void OnParentMoved(const HierarchyObjectPtr& movedObject, int32_t depth) override;
    void EnterLocation() override;
    void LeaveLocation() override;
    void OnLoad() override;
    void SetParent(const HierarchyObjectPtr& parent) override;
    // Gesture-listener hooks (every wheel step and gesture of the listened
    // kinds, whatever widget is under the pointer).
    void OnMouseWheel(const std::shared_ptr<CWidget>& widget, float amount, int32_t modifiers) override;
    void OnGestureStart(const std::shared_ptr<CWidget>& widget, SGestureEventInfo* info) override;
    void OnGestureUpdate(const std::shared_ptr<CWidget>& widget, SGestureEventInfo* info) override;
    void OnGestureEnd(const std::shared_ptr<CWidget>& widget, SGestureEventInfo* info) override;
    void OnGestureCancel(const std::shared_ptr<CWidget>& widget, SGestureEventInfo* info) override;
    void OnVisibilityChange() override;
    void Show(const SEventCallInfo& info) override;
    void Show() override;
    void Hide() override;
    // The listener goes with the area.
    void Uninitialize() override;

    // --- Fields and state, for callers and checks ---
    bool IsAutoScroll() const { return (m_BoolFields & kAutoScrollBit) != 0; }
    bool IsAutoScrollLoop() const { return (m_BoolFields & kAutoScrollLoopBit) != 0; }
    float GetAutoScrollSpeed() const { return m_AutoScrollSpeed; }
    float GetBaseAutoScrollSpeed() const { return m_BaseAutoScrollSpeed; }
    std::shared_ptr<CHierarchyObject2D> GetContent() const;
    std::shared_ptr<CWidget> GetIndicator() const;
    std::shared_ptr<CScrollBar> GetScrollBar() const;
    bool IsListenerRegistered() const { return m_ListenerRegistered; }
    bool IsListenerWanted() const { return m_ListenerWanted; }
    bool IsTouching() const { return m_Touching; }
    bool IsTweenRunning() const { return m_Tween.running; }
    float GetTweenStart() const { return m_Tween.start; }
    float GetTweenEnd() const { return m_Tween.end; }
    float GetTweenDuration() const { return m_Tween.duration; }
    float GetDragVelocity() const { return m_Drag.velocity; }
    bool IsAtEnd() const { return m_AtEnd; }
    bool IsIndicatorShown() const { return m_IndicatorShown; }
    bool IsBarShown() const { return m_BarShown; }
    bool IsBarFadeRunning() const { return m_BarFadeRunning; }
    float GetBarIdleTime() const { return m_BarIdleTime; }
    float GetRestoreCountdown() const { return m_RestoreCountdown; }
    // The snap point the end of a fling goes to and the glide's duration,
    // for a content of height H; false when the end lies outside (0, H).
    bool SnapEnd(float end, float contentHeight, float& snapped, float& duration) const;

private:
    struct SDrag {
        vec2 startPoint{};
        float startScroll = 0.0f;
        float lastY = 0.0f;
        uint32_t lastTime = 0;
        float velocity = 0.0f;
    };
    struct STween {
        bool running = false;
        float start = 0.0f;
        float end = 0.0f;
        float duration = 0.0f;
        float elapsed = 0.0f;
    };

    // The content's pivot in the area's frame, and R; false without content.
    bool MeasureContent(vec2& pivot, float& range);
    // Update's steps after the widget's own.
    void StepTween(float timeStep);
    void StepAutoScroll(float timeStep);
    void StepIndicator(float timeStep);
    void StepBarFade(float timeStep);
    void StepGamepadSpeed();
    void PlaceIndicator(float fraction, bool& stop);
    void SetBarFromFraction(float fraction);
    // Drags of the content.
    void BeginDrag(const vec2& local);
    void DragSample(const vec2& local);
    void EndDrag(const vec2& local);
    void ClearDrag() { m_Drag = SDrag{}; }
    // The gesture listener: wanted from now on (registered in the next
    // update), or withdrawn and unregistered.
    void RequestListener();
    void WithdrawListener();
    void RegisterListener();
    void UnregisterListener();
    void ConnectScrollBar(const std::shared_ptr<CScrollBar>& bar);

    float m_AutoScrollSpeed = 50.0f;                   // "Auto Scroll Speed"
    float m_AutoScrollRestoreTime = 3.0f;              // "Auto Scroll Restore Time"
    bool m_SnapMode = false;                           // "Snap Mode"
    uint32_t m_SnapTopOffset = 0;                      // "Snap Top Offset"
    uint32_t m_SnapBottomOffset = 0;                   // "Snap Bottom Offset"
    uint32_t m_SnapSections = 0;                       // "Snap Sections"
    reference_ptr<CHierarchyObject2D> m_AnchorToMove;  // "Anchor to move"
    reference_ptr<CWidget> m_ScrollbarPanel;           // "Scrollbar panel"
    reference_ptr<CScrollBar> m_Scrollbar;             // "Scrollbar"
    bool m_EnableScrollbarFade = false;                // "Enable Scrollbar Fade"
    float m_ScrollbarFadeTime = 0.5f;                  // "Scrollbar FadeIn/Out Time"
    float m_ScrollbarVisibleTime = 2.0f;               // "Scrollbar Visible Time"

    bool m_ListenerWanted = false;
    bool m_ListenerRegistered = false;
    bool m_Touching = false;
    SDrag m_Drag;
    STween m_Tween;
    bool m_IndicatorShown = false;
    float m_IndicatorIdleTime = 0.0f;
    bool m_BarShown = false;
    bool m_BarFadeRunning = false;
    float m_BarIdleTime = 0.0f;
    bool m_BarDriven = false;
    bool m_Adjusting = false;
    bool m_AtEnd = false;
    bool m_EndEventFired = false;
    float m_BaseAutoScrollSpeed = 50.0f;
    float m_RestoreCountdown = 0.0f;
    // Auto scroll has reached the end and told so.
    bool m_AutoScrollArrived = false;
};

}  // namespace zk
