#pragma once
// CMinigameObject: a piece of a minigame. This form keeps where the last drag
// of the piece ended: the widget under the pointer at the end of a drag,
// held weakly until the next drag ends or a drag is cancelled. The gesture
// switches, moving rules, cursors and saved values come with the rest of the
// minigame framework.

#include "Core/Source/GameObjects/LogicObject.h"

#include <memory>

namespace zk {

class CMinigameObject : public CLogicObject {
    ZK_RTTI_CLASS(CMinigameObject)

public:
    CMinigameObject() noexcept = default;

    // Records the widget under the pointer, then the widget's own drag end.
    void DragEnd(SDragGestureEventInfo* info) override;
    // Forgets the recorded widget.
    void DragCancel(SDragGestureEventInfo* info) override;
    // The widget the last drag ended over; empty when none was recorded, the
    // drag was cancelled or the widget is gone.
    std::shared_ptr<CWidget> GetLastDropObject() const { return m_DropTarget.lock(); }

private:
    std::weak_ptr<CWidget> m_DropTarget;
};

}  // namespace zk
