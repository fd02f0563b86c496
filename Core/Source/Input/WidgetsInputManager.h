#pragma once
// Delivers the input state's notifications to the widgets of the input
// hierarchy and hands out the gesture sequence keys. This first form keeps
// the sequence-key bookkeeping and the input-frame bracket; the widget
// delivery builds on it.

#include "Core/Source/Input/ActiveWidgetsFilter.h"
#include "Core/Source/Input/HighInputEventsListener.h"

#include <map>
#include <memory>
#include <set>

namespace zk {

class CHierarchy;
class CWidget;

class CWidgetsInputManager : public IHighInputEventsListener {
public:
    // Sequence keys: the mouse's, the second (system pinch) and touch.
    static constexpr int kMainKey = 999;
    static constexpr int kSecondKey = 888;
    static constexpr int kTouchKey = 123;

    void OnKeyDown(int, int) override {}
    void OnKeyUp(int, int) override {}
    void OnChar(int) override {}
    void MouseButtonDown(const vec2&, int, int) override {}
    void MouseButtonUp(const vec2&, int, int) override {}
    void OnMouseMove(const vec2&, int) override {}
    void OnMouseWheel(const vec2&, float, int) override {}
    void OnTap(int, const vec2*) override {}
    void OnGestureStart(int, SGestureEventInfo*) override {}
    void OnGestureUpdate(int, SGestureEventInfo*) override {}
    void OnGestureEnd(int, SGestureEventInfo*) override {}
    void OnGestureCancel(int, SGestureEventInfo*) override {}
    void OnGesturePerformed(int, SGestureEventInfo*) override {}
    void OnGestureFailed(int, SGestureEventInfo*) override {}
    void OnIdle(unsigned) override {}
    void OnGamepadConnected(int) override {}
    void OnGamepadDisconnected(int) override {}
    void OnGamepadButtonDown(int, int) override {}
    void OnGamepadButtonUp(int, int) override {}
    void OnGamepadTrigger(int, int, float) override {}
    void OnGamepadStick(int, int, const vec2&) override {}

    void SetSelf(const std::weak_ptr<CWidgetsInputManager>& self) { m_self = self; }
    std::shared_ptr<CHierarchy> GetHierarchy() const { return m_hierarchy.lock(); }
    // A different hierarchy resets all input first.
    virtual void SetHierarchy(const std::shared_ptr<CHierarchy>& hierarchy);
    virtual void BeginInputFrame();
    virtual void EndInputFrame();
    bool IsInInputFrame() const { return m_inInputFrame; }
    // During the input frame only marks the reset for its end.
    virtual void ResetInput();
    // Key for a new pointer: main key for the mouse, else the second key
    // for a system gesture, else the touch key. Already active: unchanged.
    virtual int FindGestureOwner(float x, float y, bool mouse, bool second);
    virtual int FindWidgetGestureOwner(const std::shared_ptr<CWidget>& widget, bool mouse);
    virtual bool CanStartSecondDrag(int sequenceKey, const vec2& position);
    // The gesture kinds the key's widget accepts.
    virtual void GetOwnerGestures(int sequenceKey, std::set<int>& kinds);
    virtual bool IsOwnerAlive(int sequenceKey);
    virtual void ReleaseOwner(int sequenceKey);

    const std::set<int>& GetActiveSequenceKeys() const { return m_activeKeys; }
    IActiveWidgetsFilter* GetActiveWidgetsFilter() { return &m_activeWidgetsFilter; }

private:
    std::weak_ptr<CWidgetsInputManager> m_self;
    std::weak_ptr<CHierarchy> m_hierarchy;
    std::set<int> m_activeKeys;
    bool m_inInputFrame = false;
    bool m_resetPending = false;
    CActiveWidgetsFilter m_activeWidgetsFilter;
};

}  // namespace zk
