#pragma once
// Classes: CChangeVectorPropertyColorAction, CChangeVectorPropertyPivotAction, CChangeVectorPropertyPositionAction,
// CChangeVectorPropertyRotationAction, CChangeVectorPropertyScaleAction The vector property-change actions: each sets
// one transform or colour property on a list of 2D objects from a parallel list of values (a shorter value list lends
// its last value to the remaining targets). Data saved for the single actions, with "Target" and "Value", loads into
// the lists.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <vector>

namespace zk {

class CHierarchyObject2D;

class CChangeVectorPropertyColorAction : public CActionLogic {
    ZK_RTTI_CLASS(CChangeVectorPropertyColorAction)

public:
    // The value a freshly loaded action with no values gets.
    static constexpr color kLoadValue = color{1.0f, 1.0f, 1.0f, 1.0f};

    CChangeVectorPropertyColorAction() = default;

    void OnLoad() override;
    std::shared_ptr<CClassField> FindLegacyField(const std::string& name, const std::string& group,
                                                 bool& wholeValue) override;

    std::vector<reference_ptr<CHierarchyObject2D>> m_Targets;  // "Targets"
    std::vector<color> m_Values;                               // "Values"

protected:
    bool DoFireAction() override;
};

class CChangeVectorPropertyPivotAction : public CActionLogic {
    ZK_RTTI_CLASS(CChangeVectorPropertyPivotAction)

public:
    // The value a freshly loaded action with no values gets.
    static constexpr vec2 kLoadValue = vec2{0.0f, 0.0f};

    CChangeVectorPropertyPivotAction() = default;

    void OnLoad() override;
    std::shared_ptr<CClassField> FindLegacyField(const std::string& name, const std::string& group,
                                                 bool& wholeValue) override;

    std::vector<reference_ptr<CHierarchyObject2D>> m_Targets;  // "Targets"
    std::vector<vec2> m_Values;                                // "Values"

protected:
    bool DoFireAction() override;
};

class CChangeVectorPropertyPositionAction : public CActionLogic {
    ZK_RTTI_CLASS(CChangeVectorPropertyPositionAction)

public:
    // The value a freshly loaded action with no values gets.
    static constexpr vec2 kLoadValue = vec2{0.0f, 0.0f};

    CChangeVectorPropertyPositionAction() = default;

    void OnLoad() override;
    std::shared_ptr<CClassField> FindLegacyField(const std::string& name, const std::string& group,
                                                 bool& wholeValue) override;

    std::vector<reference_ptr<CHierarchyObject2D>> m_Targets;  // "Targets"
    std::vector<vec2> m_Values;                                // "Values"

protected:
    bool DoFireAction() override;
};

class CChangeVectorPropertyRotationAction : public CActionLogic {
    ZK_RTTI_CLASS(CChangeVectorPropertyRotationAction)

public:
    // The value a freshly loaded action with no values gets.
    static constexpr float kLoadValue = 1.0f;

    CChangeVectorPropertyRotationAction() = default;

    void OnLoad() override;
    std::shared_ptr<CClassField> FindLegacyField(const std::string& name, const std::string& group,
                                                 bool& wholeValue) override;

    std::vector<reference_ptr<CHierarchyObject2D>> m_Targets;  // "Targets"
    std::vector<float> m_Values;                               // "Values"

protected:
    bool DoFireAction() override;
};

class CChangeVectorPropertyScaleAction : public CActionLogic {
    ZK_RTTI_CLASS(CChangeVectorPropertyScaleAction)

public:
    // The value a freshly loaded action with no values gets.
    static constexpr vec2 kLoadValue = vec2{0.0f, 0.0f};

    CChangeVectorPropertyScaleAction() = default;

    void OnLoad() override;
    std::shared_ptr<CClassField> FindLegacyField(const std::string& name, const std::string& group,
                                                 bool& wholeValue) override;

    std::vector<reference_ptr<CHierarchyObject2D>> m_Targets;  // "Targets"
    std::vector<vec2> m_Values;                                // "Values"

protected:
    bool DoFireAction() override;
};

}  // namespace zk
