#pragma once
// The engine's single receiver of high-level input. Finds the widget under
// the pointer in the input hierarchy, keeps one input events proxy per
// pointer sequence and turns keys, characters, buttons, moves, the wheel,
// taps and gestures into widget hooks; copies every event to the registered
// input listeners and every gamepad event to the gamepad listeners; decides
// which gesture kinds a sequence may recognise; turns a quick mouse drag of a
// grabbable widget into a grab; owns the active widgets filter and the touch
// grab manager.

#include "Core/Source/Input/ActiveWidgetsFilter.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Input/HighInputEventsListener.h"
#include "ZarnelKernel/Source/Threading/Mutex.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace zk {

class CHierarchy;
class CHierarchyObject;
class CInputEventsProxy;
class CTouchGrabManager;
class CWidget;

// A gesture in progress on a widget (what the debug overlay lists).
struct SActiveGesturesInfo {
    std::weak_ptr<CWidget> Widget;
    std::set<int> Gestures;
};

class IWidgetsInputManager : public IHighInputEventsListener {
public:
    virtual IActiveWidgetsFilter* GetActiveWidgetsFilter() = 0;
    virtual void SetHierarchy(const std::shared_ptr<CHierarchy>& hierarchy) = 0;
    virtual std::shared_ptr<CHierarchy> GetHierarchy() = 0;
    virtual void AddInputListener(const std::shared_ptr<CHierarchyObject>& listener, const std::set<int>& gestures) = 0;
    virtual void RemoveInputListener(const std::shared_ptr<CHierarchyObject>& listener) = 0;
    virtual void AddGamepadListener(const std::shared_ptr<CHierarchyObject>& listener) = 0;
    virtual void RemoveGamepadListener(const std::shared_ptr<CHierarchyObject>& listener) = 0;
    virtual void AddCharInputWidget(const std::shared_ptr<CWidget>& widget) = 0;
    virtual void RemoveCharInputWidget(const std::shared_ptr<CWidget>& widget) = 0;
    virtual bool RequestFastGrab(const std::shared_ptr<CWidget>& widget, bool throughRecognizers) = 0;
    virtual void AbortGrabs() = 0;
    virtual void ReleaseWidget(const std::shared_ptr<CWidget>& widget) = 0;
    virtual void BeginInputFrame() = 0;
    virtual void EndInputFrame() = 0;
    virtual void ResetInput() = 0;
    virtual int FindGestureOwner(float x, float y, bool mouse, bool second) = 0;
    virtual int FindWidgetGestureOwner(const std::shared_ptr<CWidget>& widget, bool mouse) = 0;
    virtual bool CanStartSecondDrag(int sequenceKey, const vec2& position) = 0;
    virtual void GetOwnerGestures(int sequenceKey, std::set<int>& kinds) = 0;
    virtual bool IsOwnerAlive(int sequenceKey) = 0;
    virtual void ReleaseOwner(int sequenceKey) = 0;
    virtual void DrawDebugInfo() = 0;
    virtual void GetActiveGestures(std::vector<std::shared_ptr<SActiveGesturesInfo>>& out) = 0;
    virtual void SetGrabProxyTarget(const std::shared_ptr<CWidget>& widget) = 0;
};

class CWidgetsInputManager : public IWidgetsInputManager {
public:
    // Sequence keys: the mouse's, the second (system pinch) and touch.
    static constexpr int kMainKey = 999;
    static constexpr int kSecondKey = 888;
    static constexpr int kTouchKey = 123;

    CWidgetsInputManager();
    ~CWidgetsInputManager() override;
    CWidgetsInputManager(const CWidgetsInputManager&) = delete;
    CWidgetsInputManager& operator=(const CWidgetsInputManager&) = delete;

    // Keys down and characters go to the hierarchy's walk first; what it
    // left unhandled goes to the character widgets in turn until one takes
    // it (so a widget reached by both never hears one key twice).
    void OnKeyDown(int key, int modifiers) override;
    void OnKeyUp(int key, int modifiers) override;
    void OnChar(int code) override;
    void MouseButtonDown(const vec2& position, int button, int modifiers) override;
    void MouseButtonUp(const vec2& position, int button, int modifiers) override;
    void OnMouseMove(const vec2& position, int modifiers) override;
    void OnMouseWheel(const vec2& position, float delta, int modifiers) override;
    void OnTap(int sequenceKey, const vec2* position) override;
    void OnGestureStart(int sequenceKey, SGestureEventInfo* info) override;
    void OnGestureUpdate(int sequenceKey, SGestureEventInfo* info) override;
    void OnGestureEnd(int sequenceKey, SGestureEventInfo* info) override;
    void OnGestureCancel(int sequenceKey, SGestureEventInfo* info) override;
    void OnGesturePerformed(int sequenceKey, SGestureEventInfo* info) override;
    void OnGestureFailed(int sequenceKey, SGestureEventInfo* info) override;
    void OnIdle(unsigned timeMs) override;
    void OnGamepadConnected(int gamepad) override;
    void OnGamepadDisconnected(int gamepad) override;
    void OnGamepadButtonDown(int gamepad, int button) override;
    void OnGamepadButtonUp(int gamepad, int button) override;
    void OnGamepadTrigger(int gamepad, int index, float value) override;
    void OnGamepadStick(int gamepad, int index, const vec2& value) override;

    IActiveWidgetsFilter* GetActiveWidgetsFilter() override { return &m_ActiveWidgetsFilter; }
    // A different hierarchy resets all input first.
    void SetHierarchy(const std::shared_ptr<CHierarchy>& hierarchy) override;
    std::shared_ptr<CHierarchy> GetHierarchy() override { return m_Hierarchy.lock(); }
    // No duplicate check: a listener added twice hears everything twice.
    void AddInputListener(const std::shared_ptr<CHierarchyObject>& listener, const std::set<int>& gestures) override;
    // Removes every entry of the listener, and its mouse taps.
    void RemoveInputListener(const std::shared_ptr<CHierarchyObject>& listener) override;
    // An input listener that also hears the mouse's left clicks as taps:
    // OnTap with the clicked widget, or none for a click on no widget, once
    // per click that stays within a tap's reach of its press. Plain
    // listeners take the mouse through the pointer hooks only, so their
    // touch tap handling never sees a click twice.
    void AddTapListener(const std::shared_ptr<CHierarchyObject>& listener, const std::set<int>& gestures);
    void AddGamepadListener(const std::shared_ptr<CHierarchyObject>& listener) override;
    void RemoveGamepadListener(const std::shared_ptr<CHierarchyObject>& listener) override;
    void AddCharInputWidget(const std::shared_ptr<CWidget>& widget) override;
    void RemoveCharInputWidget(const std::shared_ptr<CWidget>& widget) override;
    // Starts a grab of the widget at the end of the input frame, directly or
    // through a tap fed to the widget's own gesture sequence; false when the
    // widget does not expect grabs.
    bool RequestFastGrab(const std::shared_ptr<CWidget>& widget, bool throughRecognizers) override;
    void AbortGrabs() override;
    // Ignored during the input frame.
    void ReleaseWidget(const std::shared_ptr<CWidget>& widget) override;
    void BeginInputFrame() override { m_InInputFrame = true; }
    void EndInputFrame() override;
    // During the input frame only marks the reset for its end.
    void ResetInput() override;
    // Key for a new pointer: main key for the mouse, else the second key
    // for a system gesture, else the touch key. Already active: unchanged.
    int FindGestureOwner(float x, float y, bool mouse, bool second) override;
    int FindWidgetGestureOwner(const std::shared_ptr<CWidget>& widget, bool mouse) override;
    bool CanStartSecondDrag(int sequenceKey, const vec2& position) override;
    // The kinds the key's widget and listeners want, narrowed by the filter;
    // never the grab for the mouse.
    void GetOwnerGestures(int sequenceKey, std::set<int>& kinds) override;
    bool IsOwnerAlive(int sequenceKey) override { return m_ActiveKeys.count(sequenceKey) != 0; }
    void ReleaseOwner(int sequenceKey) override;
    // The input state as lines of the renderer's debug text, while the
    // debug helpers 1 and 4 are on.
    void DrawDebugInfo() override;
    // The same lines, whatever the helpers; DrawDebugLines answers how many
    // were drawn.
    void CollectDebugInfo(std::vector<SInputDebugLine>& lines);
    int DrawDebugLines();
    void GetActiveGestures(std::vector<std::shared_ptr<SActiveGesturesInfo>>& out) override;
    void SetGrabProxyTarget(const std::shared_ptr<CWidget>& widget) override;

    void SetSelf(const std::weak_ptr<CWidgetsInputManager>& self) { m_Self = self; }
    bool IsInInputFrame() const { return m_InInputFrame; }
    const std::set<int>& GetActiveSequenceKeys() const { return m_ActiveKeys; }
    std::shared_ptr<CInputEventsProxy> GetMainProxy() const { return m_MainProxy; }
    std::shared_ptr<CInputEventsProxy> GetProxy(int sequenceKey) const;
    std::shared_ptr<CTouchGrabManager> GetTouchGrabManager() const { return m_TouchGrabManager; }

private:
    using Listeners = std::vector<std::shared_ptr<CHierarchyObject>>;

    std::shared_ptr<CWidget> WidgetAt(const vec2& position);
    // The live character widgets, in registration order.
    std::vector<std::shared_ptr<CWidget>> CharWidgets() const;
    Listeners SnapshotListeners(int sequenceKey);
    static Listeners Snapshot(std::vector<std::weak_ptr<CHierarchyObject>>& list);
    void SendGestureEvent(int sequenceKey, SGestureEventInfo* info);
    // OnTap of the listeners added with AddTapListener.
    void TellMouseTap(const std::shared_ptr<CWidget>& widget, const vec2& position);
    void ToggleGrab(const vec2& position, int button, int modifiers, bool fastGrab);
    void StartPendingFastGrab();
    static int CurrentModifiers();

    std::weak_ptr<CWidgetsInputManager> m_Self;
    Mutex m_ListMutex;
    CActiveWidgetsFilter m_ActiveWidgetsFilter;
    std::vector<std::weak_ptr<CHierarchyObject>> m_InputListeners;
    std::vector<std::weak_ptr<CHierarchyObject>> m_GamepadListeners;
    // The same listeners by owner: every presentation refresh of a gamepad
    // action registers it again, and a list search each grew with the stack.
    std::set<std::weak_ptr<CHierarchyObject>, std::owner_less<std::weak_ptr<CHierarchyObject>>> m_GamepadListenerIndex;
    std::vector<std::weak_ptr<CWidget>> m_CharWidgets;
    std::map<std::weak_ptr<CHierarchyObject>, std::set<int>, std::owner_less<std::weak_ptr<CHierarchyObject>>>
        m_ListenerGestures;
    std::set<std::weak_ptr<CHierarchyObject>, std::owner_less<std::weak_ptr<CHierarchyObject>>> m_MouseTapListeners;
    // The last left press: where, and whether it was on a widget.
    vec2 m_MousePressPosition{};
    bool m_MousePressOnWidget = false;
    std::set<int> m_ActiveKeys;
    std::map<int, std::vector<std::weak_ptr<CHierarchyObject>>> m_SequenceListeners;
    std::map<int, std::shared_ptr<CInputEventsProxy>> m_SequenceProxies;
    std::weak_ptr<CHierarchy> m_Hierarchy;
    std::shared_ptr<CInputEventsProxy> m_MainProxy;
    SGrabGestureEventInfo m_MouseGrab;
    bool m_ResetPending = false;
    std::shared_ptr<CWidget> m_PendingFastGrab;
    bool m_FastGrabThroughRecognizers = false;
    bool m_InInputFrame = false;
    std::shared_ptr<CTouchGrabManager> m_TouchGrabManager;
    // The current click moved on as a drag during a mouse grab: the drag's
    // end reaches the grab's end, not the release itself.
    bool m_GrabClickDragged = false;
};

// The active-widgets filter of the engine's input; null without input or
// its widgets manager.
IActiveWidgetsFilter* GetInputWidgetsFilter();

}  // namespace zk
