#pragma once
// Classes: CActionLogic, CCondition
// The least of the action and condition classes that the scene graph needs:
// an action checks its "Conditions" group (all or any, by its flag), runs
// DoFireAction and, on success, fires "OnFired"; a condition answers its own
// check, inverted by its invert flag. Actions and conditions of the game
// derive from these.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

namespace zk {

class CActionLogic : public CHierarchyObject {
    ZK_RTTI_CLASS(CActionLogic)

public:
    // Bit of the flag word: "All conditions must be true".
    static constexpr uint32_t kAllConditionsBit = 1u << 29;

    CActionLogic() = default;

    // False when the conditions fail; otherwise DoFireAction's answer, with
    // "OnFired" after a success.
    virtual bool FireAction();
    // Actions are never hit.
    HierarchyObjectPtr FindObjectAt(const vec2& position, bool force, bool& hit) override;
    bool IsAllConditionsRequired() const { return (m_BoolFields & kAllConditionsBit) != 0; }

protected:
    virtual bool DoFireAction() { return true; }
};

class CCondition : public CHierarchyObject {
    ZK_RTTI_CLASS(CCondition)

public:
    // Bit of the flag word: "Invert".
    static constexpr uint32_t kInvertBit = 1u << 23;

    CCondition() = default;

    bool IsFulfilled();
    bool IsInverted() const { return (m_BoolFields & kInvertBit) != 0; }

protected:
    virtual bool CheckCondition() { return true; }
};

}  // namespace zk
