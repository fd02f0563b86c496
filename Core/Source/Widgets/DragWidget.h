#pragma once
// CDragWidget: a widget the player drags about. It lights up while the
// pointer is over it, while it is pressed or while it is dragged, and fires
// its "OnLightUp" actions when it lights up and its "OnTurnOff" actions when
// all three have ended, each at its next update after the change.

#include "Core/Source/Widgets/Widget.h"

#include <memory>
#include <set>

namespace zk {

class CDragWidget : public CWidget {
    ZK_RTTI_CLASS(CDragWidget)

public:
    CDragWidget() noexcept = default;

    bool IsLit() const { return m_Lit; }
    bool IsDragging() const { return m_Dragging; }
    bool IsPressed() const { return m_Pressed; }
    bool IsPointerOver() const { return m_PointerOver; }

    // --- Inherited operations ---
    // Tap, Press and Drag, so the input manager drives it with presses and
    // drags.
    void GetExpectedGestures(std::set<int>& kinds) override;
    void DragStart(SDragGestureEventInfo* info) override;
    void DragEnd(SDragGestureEventInfo* info) override;
    void DragCancel(SDragGestureEventInfo* info) override;
    void GestureStart(SGestureEventInfo* info) override;
    void GestureEnd(SGestureEventInfo* info) override;
    void GestureCancel(SGestureEventInfo* info) override;
    void MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) override;
    void MouseLeave(const HierarchyObjectPtr& next, const vec2& position) override;
    void Update(float timeStep) override;

private:
    bool m_Lit = false;
    bool m_Dragging = false;
    bool m_Pressed = false;
    bool m_PointerOver = false;
};

}  // namespace zk
