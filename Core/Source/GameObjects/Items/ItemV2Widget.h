#pragma once
// CItemV2Widget: the on-screen body of one item of the second item system,
// which the player drags or grabs. This form keeps its item, its drag and
// grab wishes, the grabbed-item mark while it is dragged or grabbed and the
// way back to its owner when the gesture is cancelled, and the scene-drag
// flag a 2D scene asks about; appearances, hover
// feedback and flights come with the rest of the class.

#include "Core/Source/Widgets/Widget.h"

#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <set>

namespace zk {

class CItemV2Instance;

class CItemV2Widget : public CWidget {
    ZK_RTTI_CLASS(CItemV2Widget)

public:
    CItemV2Widget() noexcept = default;

    // Binds the widget to its item; false for no item.
    virtual bool SetInstance(const std::shared_ptr<CItemV2Instance>& instance);
    std::shared_ptr<CItemV2Instance> GetInstance() const;

    void GetExpectedGestures(std::set<int>& kinds) override;
    void DragStart(SDragGestureEventInfo* info) override;
    void DragEnd(SDragGestureEventInfo* info) override;
    void DragCancel(SDragGestureEventInfo* info) override;
    void GrabStart(SGrabGestureEventInfo* info) override;
    void GrabEnd(SGrabGestureEventInfo* info) override;
    void GrabCancel(SGrabGestureEventInfo* info) override;

    // Under its owner at the owner's pivot, no longer held.
    void ReturnToOwner();
    // While set, a 2D scene treats the item's grab as a drag of the scene
    // itself (no target). Off unless code sets it.
    bool GetSceneDragFlag() const { return m_SceneDragFlag; }
    void SetSceneDragFlag(bool on) { m_SceneDragFlag = on; }

private:
    void MarkHeld();

    reference_ptr<CItemV2Instance> m_Instance;  // "Instance"
    bool m_AllowDrag = true;                    // "Allow Drag"
    bool m_AllowGrab = true;                    // "Allow Grab"
    bool m_AllowClick = true;                   // "Allow Click"
    bool m_SceneDragFlag = false;
};

// The process-wide hover switch the item widgets read (on at start-up); a
// cursor animation turns it off while it plays. Main thread only.
void SetItemWidgetHoverEnabled(bool enabled);
bool IsItemWidgetHoverEnabled();

}  // namespace zk
