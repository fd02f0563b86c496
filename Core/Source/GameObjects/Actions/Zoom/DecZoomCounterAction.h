#pragma once
// CDecZoomCounterAction: counts down, after a delay, the expiry counter of
// the zoom view it names or lies in (a zoom content, else a full-screen
// zoom). The pending decrement is a timer named after the view, so firing
// again before it runs restarts the wait and one decrement happens. The
// hint search's simulated firing decrements in fake form at once.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CFullscreenZoomLogic;
class CZoomContent;

class CDecZoomCounterAction : public CActionLogic {
    ZK_RTTI_CLASS(CDecZoomCounterAction)

public:
    CDecZoomCounterAction() = default;

    // Reflected "ExecuteDecrement" and "ExecuteFakeDecrement": the views are
    // looked up again, as they may have changed since the firing.
    virtual void ExecuteDecrement();
    virtual void ExecuteFakeDecrement();

    // "Target" when its identity is set, else the enclosing zoom content.
    std::shared_ptr<CZoomContent> GetTargetZoomContent();
    // The nearest ancestor that is a full-screen zoom logic.
    std::shared_ptr<CFullscreenZoomLogic> GetFullscreenZoomLogic();

    reference_ptr<CZoomContent> m_Target;   // "Target"
    float m_TimeToDecrementExpired = 0.5f;  // "Time To Decrement Expired"

protected:
    bool DoFireAction() override;
    bool DoFakeFireAction() override;
};

}  // namespace zk
