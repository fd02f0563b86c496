#pragma once
// CSetZoomingRectangleAction: fired, it binds "ZoomingRectangle to set" (or,
// when empty, no external rectangle) to "Target Scene" (or the scene the
// action lives in) and moves the camera into the new region over "Time of
// action" seconds. Without a scene it answers false.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CBaseScene2D;
class CZoomingRectangle;

class CSetZoomingRectangleAction : public CActionLogic {
    ZK_RTTI_CLASS(CSetZoomingRectangleAction)

public:
    CSetZoomingRectangleAction() = default;

    void SetTargetScene(const std::shared_ptr<CBaseScene2D>& scene);
    void SetZoomingRectangle(const std::shared_ptr<CZoomingRectangle>& rectangle);
    void SetTime(float time) { m_Time = time; }

protected:
    bool DoFireAction() override;

private:
    reference_ptr<CBaseScene2D> m_TargetScene;            // "Target Scene"
    reference_ptr<CZoomingRectangle> m_ZoomingRectangle;  // "ZoomingRectangle to set"
    float m_Time = 1.0f;                                  // "Time of action"
};

// The scene an action works on: the target when it resolves, else the
// nearest scene above the action.
std::shared_ptr<CBaseScene2D> FindActionScene(CHierarchyObject& action, const std::shared_ptr<CBaseScene2D>& target);

}  // namespace zk
