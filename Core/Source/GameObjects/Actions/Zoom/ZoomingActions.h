#pragma once
// Classes: CBlockZoomingAction, CUnblockZoomingAction, CUnzoomAction, CZoomToPointAction
// The actions on a 2D scene's camera: block and unblock the player's
// zooming, zoom back out, and zoom in on a point, each over its own time.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

namespace zk {

class CBaseScene2D;

// Block and unblock share one declaration: the scene they act on.
class CBlockZoomingAction : public CActionLogic {
    ZK_RTTI_CLASS(CBlockZoomingAction)

public:
    CBlockZoomingAction() = default;

    reference_ptr<CBaseScene2D> m_Target;  // "Target"

protected:
    bool DoFireAction() override;
};

class CUnblockZoomingAction : public CActionLogic {
    ZK_RTTI_CLASS(CUnblockZoomingAction)

public:
    CUnblockZoomingAction() = default;

    reference_ptr<CBaseScene2D> m_Target;  // "Target"

protected:
    bool DoFireAction() override;
};

class CUnzoomAction : public CActionLogic {
    ZK_RTTI_CLASS(CUnzoomAction)

public:
    CUnzoomAction() = default;

    reference_ptr<CBaseScene2D> m_Target;  // "Target"
    float m_Time = 1.0f;                   // "Time"
    bool m_BlockZooming = false;           // "Block zooming"

protected:
    bool DoFireAction() override;
};

class CZoomToPointAction : public CActionLogic {
    ZK_RTTI_CLASS(CZoomToPointAction)

public:
    CZoomToPointAction() = default;

    reference_ptr<CBaseScene2D> m_Target;  // "Target"
    vec2 m_Position{0.0f, 0.0f};           // "Position"
    float m_Time = 1.0f;                   // "Time"
    bool m_BlockZooming = false;           // "Block zooming"

protected:
    bool DoFireAction() override;
};

}  // namespace zk
