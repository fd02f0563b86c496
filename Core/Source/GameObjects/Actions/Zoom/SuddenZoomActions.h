#pragma once
// Classes: CStartSuddenZoomAction, CSuddenZoomAction
// Sudden zooms from actions: one starts a sudden-zoom object, the other
// scales any 2D object linearly from one scale to another over a short time.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

namespace zk {

class CHierarchyObject2D;
class CSuddenZoom;

class CStartSuddenZoomAction : public CActionLogic {
    ZK_RTTI_CLASS(CStartSuddenZoomAction)

public:
    CStartSuddenZoomAction() = default;

    reference_ptr<CSuddenZoom> m_Target;  // "Target"

protected:
    bool DoFireAction() override;
};

class CSuddenZoomAction : public CActionLogic {
    ZK_RTTI_CLASS(CSuddenZoomAction)

public:
    // The shortest zoom: a firing raises "Zoom time" to it.
    static constexpr float kMinZoomTime = 0.01f;

    CSuddenZoomAction() = default;

    // The children, then one step of a running zoom.
    void Update(float timeStep) override;

    bool IsRunning() const { return m_Running; }
    float GetElapsed() const { return m_Elapsed; }

    reference_ptr<CHierarchyObject2D> m_ZoomTarget;  // "Zoom target"
    vec2 m_StartScale{1.0f, 1.0f};                   // "Start scale"
    vec2 m_EndScale{2.0f, 2.0f};                     // "End scale"
    float m_ZoomTime = 0.3f;                         // "Zoom time"

protected:
    bool DoFireAction() override;

private:
    bool m_Running = false;
    float m_Elapsed = 0.0f;
};

}  // namespace zk
