#pragma once
// CToolBox: a panel that slides along its parent's y axis between a shown
// place and a hidden place one box-height above it. It stacks its visible
// slot roots one under the other (and resizes to them), carries a drag
// widget the player drags or clicks to pull it out or push it back, opens by
// itself when a slot appears (when asked), closes on a touch outside it, and
// reports arrivals through "OnToolBoxShow" and "OnToolBoxHide" (trigger, then
// the event list). Every tool box starts hidden once loaded.
//
// Files: ToolBox.cpp (class definition, loading, events, slot stacking),
// ToolBoxMotion.cpp (the path, the slide animation, the handle and the touch
// outside).

#include "Core/Source/Widgets/Panel.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

class CDragWidget;
struct SDragGestureEventInfo;
struct SGestureEventInfo;

class CToolBox : public CPanel {
    ZK_RTTI_CLASS(CToolBox)

public:
    // Animation states.
    static constexpr uint8_t kStill = 0;
    static constexpr uint8_t kShowing = 1;
    static constexpr uint8_t kHiding = 2;

    CToolBox() noexcept = default;
    ~CToolBox() override;

    // --- Reflected functions (connected to the handle's and slots' events) ---
    void OnWidgetDragStart(SDragGestureEventInfo* info);
    void OnWidgetDragUpdate(SDragGestureEventInfo* info);
    void OnWidgetDragEnd(SDragGestureEventInfo* info);
    void OnWidgetDragCancel(SDragGestureEventInfo* info);
    // Toggles: an open box starts closing, otherwise it starts opening.
    void OnWidgetClick(vec2 position);
    void OnSlotChanged();

    // --- Operations ---
    // The handle's click and drag events and the slots' "OnShow"/"OnHide"
    // reach the box; a slot root outside the box is reported, and connected.
    void RegisterWidgetEvents();
    // The current position is the shown end (ratio above 0.5) or the hidden
    // end; the other lies one height away. Also notes where the handle rests.
    void ComputeShowHidePositions();
    // Stacks the visible slot roots, resizes the box and may start opening.
    void ArrangeSlots();
    // Moves the box to the point of its path nearest to a point of its
    // parent's space and updates "ShowRatio"; the handle follows.
    void SetSlidePosition(const vec2& point);
    // Jumps without animation: false to the nearer end (0.5 counts as
    // hidden), true to the farther; the end's event fires.
    void SnapToEnd(bool farther);
    // A touch landed outside: the listener goes and the box starts closing.
    void StartHiding();
    void NotifyShown();
    void NotifyHidden();
    void RegisterTouchListener();
    void UnregisterTouchListener();

    // Animations towards an end from the current ratio; their length scales
    // with the distance left and the share of visible slots.
    void StartOpening();
    void StartClosing();
    // Jumps to an end at once (ratio 0 or 1, no animation), then notifies.
    void ShowInstantly();
    void HideInstantly();

    // --- State ---
    float GetShowRatio() const { return m_ShowRatio; }
    float GetShowAnimTime() const { return m_ShowAnimTime; }
    float GetHideAnimTime() const { return m_HideAnimTime; }
    bool IsShowOnSlotActivated() const { return m_ShowOnSlotActivated; }
    uint8_t GetAnimState() const { return m_AnimState; }
    uint8_t GetVisibleSlotCount() const { return m_VisibleSlotCount; }
    float GetAnimTimeFactor() const { return m_AnimTimeFactor; }
    float GetAnimDuration() const { return m_AnimDuration; }
    float GetAnimElapsed() const { return m_AnimElapsed; }
    const vec2& GetShownPosition() const { return m_ShownPosition; }
    const vec2& GetHiddenPosition() const { return m_HiddenPosition; }
    bool IsTouchListenerRegistered() const { return m_TouchListenerRegistered; }
    std::shared_ptr<CDragWidget> GetDragWidget() const;

    // --- Inherited operations ---
    bool IsBusy(float& remainingTime) override;
    void FastForward() override;
    void Update(float timeStep) override;
    void OnLoad() override;
    void OnGesturePerformed(const std::shared_ptr<CWidget>& object, SGestureEventInfo* info) override;

private:
    // The box at an end with the matching ratio, still.
    void PlaceAtEnd(bool shown);
    void StartAnimation(uint8_t state, float duration);
    void ResetAnimation();
    // The release of the handle: towards the end it is nearer to.
    void Settle();
    // The drag record's pointer in the parent's space.
    vec2 PointerInParent(const SDragGestureEventInfo* info);
    // Places an object's top at the height of the box's local point (0, y).
    void StackAt(CHierarchyObject2D& object, float y);

    reference_ptr<CDragWidget> m_DragWidget;                     // "Drag Widget"
    reference_ptr<CHierarchyObject2D> m_DragWidgetRoot;          // "Drag Widget Root"
    std::vector<reference_ptr<CHierarchyObject2D>> m_SlotRoots;  // "Slot Roots"
    bool m_ShowOnSlotActivated = true;                           // "Show On Slot Activated"
    float m_ShowAnimTime = 0.5f;                                 // "Show Anim Time"
    float m_HideAnimTime = 1.5f;                                 // "Hide Anim Time"
    float m_ShowRatio = 1.0f;                                    // "ShowRatio"

    bool m_TouchListenerRegistered = false;
    uint8_t m_AnimState = kStill;
    uint8_t m_VisibleSlotCount = 0;
    vec2 m_ShownPosition{};
    vec2 m_HiddenPosition{};
    vec2 m_DragWidgetRest{};  // in the box's local space
    vec2 m_GrabOffset{};
    float m_AnimTimeFactor = 1.0f;
    float m_AnimDuration = 0.0f;
    float m_AnimElapsed = 0.0f;
    float m_AnimStartRatio = 0.0f;
};

}  // namespace zk
