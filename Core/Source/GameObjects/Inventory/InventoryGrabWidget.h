#pragma once
// CInventoryGrabWidget: a handle by which the player pulls the bar open or
// pushes it shut with a drag, or toggles it with a click. At load it binds
// the bar's registered "TimedOpen", "Close", "GetOpenProgress" and the
// three "RemoteDrag" functions by name.

#include "Core/Source/Widgets/Widget.h"

#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <set>

namespace zk {

class CFunctionCaller;

class CInventoryGrabWidget : public CWidget {
    ZK_RTTI_CLASS(CInventoryGrabWidget)

public:
    CInventoryGrabWidget() noexcept;
    ~CInventoryGrabWidget() override;

    void OnLoad() override;
    // A bar at least half open closes, any other opens for a while.
    void MouseClick(int32_t kind, const vec2& position) override;
    void DragStart(SDragGestureEventInfo* info) override;
    void DragUpdate(SDragGestureEventInfo* info) override;
    void DragEnd(SDragGestureEventInfo* info) override;
    // As the end of the drag.
    void DragCancel(SDragGestureEventInfo* info) override;
    // Tap and drag.
    void GetExpectedGestures(std::set<int>& kinds) override;

    // Whether the load found all six of the bar's functions.
    bool IsBound() const;

    reference_ptr<CHierarchyObject> m_Inventory;  // "Inventory"

private:
    // Hands the drag to the bar's start (0), update (1) or end (2).
    void ForwardDrag(int step, SDragGestureEventInfo* info);

    struct SCallers;
    std::unique_ptr<SCallers> m_Callers;
};

}  // namespace zk
