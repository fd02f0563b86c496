#pragma once
// CTouchDragProxy: the widget the touch grab manager lays over the
// inventory's hand widget while an item is held. It is dragged, never
// tapped, and forwards its drags to the item; when the drag ends it hides
// and removes itself.

#include "Core/Source/Widgets/Widget.h"

#include <memory>
#include <set>

namespace zk {

class CTouchDragProxy : public CWidget {
    ZK_RTTI_CLASS(CTouchDragProxy)

public:
    CTouchDragProxy() noexcept = default;

    void DragStart(SDragGestureEventInfo* info) override;
    void DragUpdate(SDragGestureEventInfo* info) override;
    void DragEnd(SDragGestureEventInfo* info) override;
    void DragCancel(SDragGestureEventInfo* info) override;
    void GetExpectedGestures(std::set<int>& kinds) override { kinds.insert(1); }

    void SetTarget(const std::shared_ptr<CWidget>& target) { m_Target = target; }
    std::shared_ptr<CWidget> GetTarget() const { return m_Target.lock(); }

private:
    // Hides, refuses input and hands itself to the hierarchy for removal.
    void Retire();

    std::weak_ptr<CWidget> m_Target;
};

}  // namespace zk
