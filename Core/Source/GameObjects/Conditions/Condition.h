#pragma once
// CCondition: the base of every condition, a yes/no question about the game
// that guards actions and other objects. IsFulfilled is the answer everybody
// asks: the class's own CheckCondition, negated by "Reverse". A test that
// cannot be made answers the value of "Reverse", so the condition is never
// fulfilled; the bare base is such a condition.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <cstdint>

namespace zk {

class CCondition : public CHierarchyObject {
    ZK_RTTI_CLASS(CCondition)

public:
    // Flag word bit "Reverse".
    static constexpr uint32_t kReverseBit = 0x800000;

    CCondition() = default;
    ~CCondition() override;

    virtual bool IsFulfilled();
    // 0 no opinion on the guarded action, 1 it is progression, 2 it is not.
    virtual int GetGameProgressionStatus();
    // The class's own test, without "Reverse".
    virtual bool CheckCondition();
    bool IsReversed() const { return (m_BoolFields & kReverseBit) != 0; }

    // A condition draws nothing and passes nothing on to its children.
    void PreRender() override {}
};

}  // namespace zk
