#pragma once
// Stands between the widgets input manager and one widget: turns pointer and
// gesture notifications into the widget's hooks exactly once per transition
// (hover, buttons, running gestures, an item dragged over it), lifts and
// hides a dragged or grabbed widget from hit tests, and reports enter, over,
// leave and drop to the widget under it. Destroying a proxy sends whatever
// leave, release and cancel its widget is still owed.

#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Input/InputDebugLine.h"

#include <array>
#include <memory>
#include <set>
#include <vector>

namespace zk {

class CWidget;

class CInputEventsProxy {
public:
    static constexpr int kKindCount = 24;

    // device: 1 mouse, 8 touch. Asks the widget which gestures it expects;
    // no hook runs.
    CInputEventsProxy(const std::shared_ptr<CWidget>& widget, int device);
    ~CInputEventsProxy();
    // A copy would end the same hover, buttons and gestures a second time.
    CInputEventsProxy(const CInputEventsProxy&) = delete;
    CInputEventsProxy& operator=(const CInputEventsProxy&) = delete;

    // The widget while it lives and is initialised; otherwise empty, and the
    // proxy's state is forgotten without hooks.
    std::shared_ptr<CWidget> GetWidget();
    bool IsGestureActive(int kind);
    bool IsGestureExpected(int kind) const { return m_Expected.count(kind) != 0; }
    bool HasGestureFailed(int kind) const { return kind >= 0 && kind < kKindCount && m_Failed[kind]; }
    bool IsButtonDown(int button);
    bool IsOver();
    bool IsItemOver();
    // True once the widget is gone, or when nothing is active, hovered,
    // item-hovered or pressed.
    bool IsFinished();
    const std::set<int>& GetExpectedGestures() const { return m_Expected; }
    bool IsFastGrabBlocked() const { return m_FastGrabBlocked; }
    // The kinds running on the widget.
    std::set<int> GetActiveGestureKinds();
    // Hover, item, buttons and gestures on the widget, for the debug
    // overlay; nothing once the widget is gone.
    void AppendDebugLines(int sequenceKey, std::vector<SInputDebugLine>& lines);

    void Enter(const std::shared_ptr<CWidget>& previous, const vec2& position);
    void Leave(const std::shared_ptr<CWidget>& next, const vec2& position);
    void MoveOver(const vec2& position);
    void ButtonDown(int button, const vec2& position);
    void ButtonUp(int button, const vec2& position);
    // Only for a button that is no longer down (released already).
    void Click(int button, const vec2& position);
    void TapClick(const vec2& position);

    // A gesture record (the extended record of its kind for drags, grabs,
    // pinches and rotations).
    void DispatchGesture(SGestureEventInfo* info);

    // On the proxy of the widget under a dragged (kind 1) or grabbed (kind 2)
    // item.
    void ItemEnter(const std::shared_ptr<CWidget>& item, SGestureEventInfo* info);
    void ItemOver(const std::shared_ptr<CWidget>& item, SGestureEventInfo* info);
    void ItemLeave(const std::shared_ptr<CWidget>& item, SGestureEventInfo* info);
    void ItemDrop(const std::shared_ptr<CWidget>& item, SGestureEventInfo* info);

private:
    void ForgetState();
    void DragPath(CWidget& widget, SDragGestureEventInfo* info);
    void GrabPath(CWidget& widget, SGrabGestureEventInfo* info);
    void PinchPath(CWidget& widget, SPinchGestureEventInfo* info);
    void RotationPath(CWidget& widget, SRotationGestureEventInfo* info);
    void GenericPath(CWidget& widget, SGestureEventInfo* info);
    void Lift(CWidget& widget, int32_t& renderLayer, int& savedLayer);
    void Lower(CWidget& widget, int32_t renderLayer, int savedLayer);
    void TrackItemTarget(const std::shared_ptr<CWidget>& target, SGestureEventInfo* info);
    void LeaveItemTarget(SGestureEventInfo* info);
    void DropOnItemTarget(SGestureEventInfo* info);
    void EndEverything();

    std::weak_ptr<CWidget> m_Widget;
    std::array<bool, kKindCount> m_Active{};
    std::array<bool, kKindCount> m_Failed{};
    bool m_Over = false;
    bool m_ItemOver = false;
    int m_ItemKind = 1;
    std::array<bool, 3> m_Buttons{};
    SDragGestureEventInfo m_LastDrag;
    SGrabGestureEventInfo m_LastGrab;
    SPinchGestureEventInfo m_LastPinch;
    SRotationGestureEventInfo m_LastRotation;
    std::array<SGestureEventInfo, kKindCount> m_LastOther{};
    int m_SavedDragLayer = 7;
    int m_SavedGrabLayer = 7;
    std::shared_ptr<CInputEventsProxy> m_ItemTarget;
    std::set<int> m_Expected;
    bool m_FastGrabBlocked = false;
};

}  // namespace zk
