#pragma once
// Classes: CChangePropertyColorAction, CChangePropertyPivotAction, CChangePropertyPositionAction,
// CChangePropertyRotationAction, CChangePropertyScaleAction The single property-change actions: each sets one transform
// or colour property of one 2D object at once when fired, and answers whether the target resolved.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

namespace zk {

class CHierarchyObject2D;

class CChangePropertyColorAction : public CActionLogic {
    ZK_RTTI_CLASS(CChangePropertyColorAction)

public:
    CChangePropertyColorAction() = default;

    reference_ptr<CHierarchyObject2D> m_Target;     // "Target"
    color m_Value = color{1.0f, 1.0f, 1.0f, 1.0f};  // "Value"

protected:
    bool DoFireAction() override;
};

class CChangePropertyPivotAction : public CActionLogic {
    ZK_RTTI_CLASS(CChangePropertyPivotAction)

public:
    CChangePropertyPivotAction() = default;

    reference_ptr<CHierarchyObject2D> m_Target;  // "Target"
    vec2 m_Value = vec2{0.0f, 0.0f};             // "Value"

protected:
    bool DoFireAction() override;
};

class CChangePropertyPositionAction : public CActionLogic {
    ZK_RTTI_CLASS(CChangePropertyPositionAction)

public:
    CChangePropertyPositionAction() = default;

    reference_ptr<CHierarchyObject2D> m_Target;  // "Target"
    vec2 m_Value = vec2{0.0f, 0.0f};             // "Value"

protected:
    bool DoFireAction() override;
};

class CChangePropertyRotationAction : public CActionLogic {
    ZK_RTTI_CLASS(CChangePropertyRotationAction)

public:
    CChangePropertyRotationAction() = default;

    reference_ptr<CHierarchyObject2D> m_Target;  // "Target"
    float m_Value = 0.0f;                        // "Value"

protected:
    bool DoFireAction() override;
};

class CChangePropertyScaleAction : public CActionLogic {
    ZK_RTTI_CLASS(CChangePropertyScaleAction)

public:
    CChangePropertyScaleAction() = default;

    reference_ptr<CHierarchyObject2D> m_Target;  // "Target"
    vec2 m_Value = vec2{0.0f, 0.0f};             // "Value"

protected:
    bool DoFireAction() override;
};

}  // namespace zk
