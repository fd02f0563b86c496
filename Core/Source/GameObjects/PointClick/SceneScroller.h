#pragma once
// CSceneScroller: a widget the player drags to pan a scene wider than the
// screen. It moves itself, so everything under it moves along; a drag is
// amplified by "Scroll Range Multiplier" and kept inside the parent scene's
// zooming rectangle. When the drag ends it glides back to where it stood
// when its first drag began or, with an "Autocenter Target", to where that
// target sits in the middle of the screen. A glide asked to report fires
// "OnScrollFinished" once when it stops.

#include "Core/Source/Widgets/Widget.h"

#include <memory>

namespace zk {

class CSceneScroller : public CWidget {
    ZK_RTTI_CLASS(CSceneScroller)

public:
    CSceneScroller() = default;

    // --- Inherited operations ---
    void Update(float timeStep) override;
    // Signs up for drags when "Enable Scrolling" is set.
    void EnterLocation() override;
    void LeaveLocation() override;
    void OnGestureStart(const std::shared_ptr<CWidget>& widget, SGestureEventInfo* info) override;
    void OnGestureUpdate(const std::shared_ptr<CWidget>& widget, SGestureEventInfo* info) override;
    void OnGestureEnd(const std::shared_ptr<CWidget>& widget, SGestureEventInfo* info) override;
    void OnGestureCancel(const std::shared_ptr<CWidget>& widget, SGestureEventInfo* info) override;

    // --- Centring and input switches ---
    virtual void AutocenterScreen();
    virtual void AutocenterOnTarget(bool notifyWhenDone);
    // The point is an absolute position.
    virtual void AutocenterOnPoint(bool notifyWhenDone, float x, float y);
    virtual void DisableInput();
    // Signs up even when "Enable Scrolling" is clear.
    virtual void EnableInput();
    virtual void DisableConstant();
    virtual void EnableConstant();

    // --- Steps of the drag and the glide ---
    virtual void DragScroll(float x, float y, float multiplierX, float multiplierY);
    // True when the scroller moved by less than one unit.
    virtual bool MoveWithinBounds(float dx, float dy, float left, float top, float right, float bottom);
    virtual vec2 GetScreenSize();

    void EnableGestures(bool skip);
    void DisableGestures();

    // --- State, for the tests and the editor ---
    bool IsGesturesRegistered() const { return m_GesturesRegistered; }
    bool IsAnimating() const { return m_Animating; }
    bool IsDragging() const { return m_Dragging; }
    bool IsNotifyPending() const { return m_NotifyWhenDone; }
    float GetTimer() const { return m_Timer; }
    const vec2& GetDestination() const { return m_Destination; }
    const vec2& GetLastDragPoint() const { return m_LastDragPoint; }

    // --- Fields ---
    reference_ptr<CHierarchyObject2D> m_AutocenterTarget;  // "Autocenter Target"

private:
    bool m_GesturesRegistered = false;
    // Set by every centring request and never cleared: the point of origin
    // is taken at the first accepted drag only, as scene data expects.
    bool m_Animating = false;
    bool m_Dragging = false;

public:
    bool m_ConstantAutocenter = false;  // "Constant Autocenter"
    bool m_EnableScrolling = true;      // "Enable Scrolling"

private:
    bool m_NotifyWhenDone = true;
    float m_Timer = 0.0f;

public:
    float m_Duration = 1.0f;               // "Duration"
    float m_ScrollRangeMultiplier = 2.0f;  // "Scroll Range Multiplier"

private:
    // Whether the divisors of a step (own size, zooming rectangle) allow
    // it; a bad one is logged once per scroller.
    bool HasUsableDivisor(float divisor, const char* what, const char* method);
    // One glide step towards the destination, scaled by factor; reports the
    // glide's end when the step is short.
    void GlideStep(const vec2& position, float factor);
    void NotifyIfPending();

    vec2 m_Destination{};
    vec2 m_LastDragPoint{};
    bool m_BadDivisorLogged = false;
};

}  // namespace zk
