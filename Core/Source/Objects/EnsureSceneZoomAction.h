#pragma once
// CEnsureSceneZoomAction: fired, it zooms "Target Scene" (or the scene the
// action lives in) to "Zoom Factor", centred on the zooming rectangle, over
// "Time" seconds, when the scene's zoom is at most the factor ("Zoom Should
// Be Greater" set) or above it (clear). Without a scene it answers false.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CBaseScene2D;

class CEnsureSceneZoomAction : public CActionLogic {
    ZK_RTTI_CLASS(CEnsureSceneZoomAction)

public:
    CEnsureSceneZoomAction() = default;

    void SetTargetScene(const std::shared_ptr<CBaseScene2D>& scene);
    void SetZoomFactor(float factor) { m_ZoomFactor = factor; }
    void SetTime(float time) { m_Time = time; }
    void SetZoomShouldBeGreater(bool greater) { m_ZoomShouldBeGreater = greater; }

protected:
    bool DoFireAction() override;

private:
    reference_ptr<CBaseScene2D> m_TargetScene;  // "Target Scene"
    float m_ZoomFactor = 1.1f;                  // "Zoom Factor"
    float m_Time = 0.25f;                       // "Time"
    bool m_ZoomShouldBeGreater = true;          // "Zoom Should Be Greater"
};

}  // namespace zk
